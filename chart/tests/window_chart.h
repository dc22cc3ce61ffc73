#pragma once

#include "chart/chart.h"

#include <QImage>
#include <QPainter>
#include <QSize>

#include <cmath>
#include <new>

namespace chart_test {

// The paint surface at the window's fixed size: the 956 x 649 client area less its 54-pixel bar.
inline constexpr QSize WindowChartSize(956, 595);

// The inputs of a chart as the window draws it, for the two dates: at 96 pixels per inch and one
// device pixel per pixel unless the caller changes them.
inline chart::ChartInputs WindowChart(planets::SerialDate birth, planets::SerialDate target,
                                      const QImage& sheet,
                                      const planets::LocaleDateSettings& dates) {
    return chart::ChartInputs(birth, target, WindowChartSize, sheet, dates);
}

// The chart of in on a fresh Format_RGB32 image of the surface's device pixels, with the
// devicePixelRatio of in; a null image for a surface without area.
inline QImage ChartImage(const chart::ChartInputs& in) {
    if (in.Width <= 0 || in.Height <= 0) {
        // Throws as any drawing would, and draws nothing.
        QImage none(1, 1, QImage::Format_RGB32);
        QPainter painter(&none);
        chart::ComposeChart(painter, in);
        return QImage();
    }
    auto device = [&in](int logical) {
        return static_cast<int>(std::ceil(logical * in.DevicePixelRatio - 1e-6));
    };
    QImage image(device(in.Width), device(in.Height), QImage::Format_RGB32);
    if (image.isNull()) {
        throw std::bad_alloc();
    }
    image.setDevicePixelRatio(in.DevicePixelRatio);
    {
        QPainter painter(&image);
        chart::ComposeChart(painter, in);
    }
    return image;
}

} // namespace chart_test
