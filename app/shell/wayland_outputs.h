#pragma once

#include <QPoint>
#include <QSize>

#include <vector>

namespace app {

// A Wayland output as the compositor itself describes it: where it stands in the compositor's
// space, its current mode in device pixels and the scale it asks windows on it to draw at.
struct WaylandOutput {
    QPoint Position;
    QSize Pixels;
    int Scale = 1;
};

// The outputs of the compositor that WAYLAND_DISPLAY names, read over a connection of our own
// that is closed again before this returns; none where there is no such compositor. Qt keeps
// the output's mode to itself, and only the mode tells in which pixels the compositor lays out
// its screen.
[[nodiscard]] std::vector<WaylandOutput> waylandOutputs();

} // namespace app
