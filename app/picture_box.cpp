/*
 * Holds a picture in a hidden widget of its size.
 */
#include "app/picture_box.h"

#include <utility>

namespace app {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setVisible(false);
}

void PictureBox::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    // The size comes from picture_, as picture is already moved from.
    resize(picture_.size());
}

} // namespace app
