#pragma once

#include <QImage>

// A picture carried inside the program, read as the one format it is stored in. Naming the
// format spares Qt the search for a reader: without it Qt loads every image-format plugin (GIF,
// ICO, JPEG and the JPEG library) at start-up to ask each whether it can read the picture.
QImage readEmbeddedImage(const char* path, const char* format);
