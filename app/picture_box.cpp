#include "app/picture_box.h"

#include <utility>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setVisible(false);
}

void PictureBox::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    resize(picture_.size());
}
