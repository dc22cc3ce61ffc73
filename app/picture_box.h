#pragma once

#include <QImage>
#include <QWidget>

#include <utility>

namespace app {

// Keeps a picture for others to read; it is never shown and paints nothing. It takes the size
// of its picture. A second version of the picture at twice the resolution can travel with it,
// for screens with more than one device pixel per pixel.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }
    void SetPicture(QImage picture);

    const QImage& Picture2x() const { return picture2x_; }
    void SetPicture2x(QImage picture) { picture2x_ = std::move(picture); }

private:
    QImage picture_;
    QImage picture2x_;
};

} // namespace app
