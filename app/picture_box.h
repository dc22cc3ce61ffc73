#pragma once

#include <QImage>
#include <QWidget>

// Keeps a picture for others to read; it is never shown and paints nothing. It takes the size
// of its picture.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }
    void SetPicture(QImage picture);

private:
    QImage picture_;
};
