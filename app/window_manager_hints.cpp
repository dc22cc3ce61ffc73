#include "app/window_manager_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace app {

namespace {

// The Motif window-manager hints as window managers read them: flags, functions, decorations,
// input mode, status.
constexpr std::uint32_t MwmHintsFunctions = 1U << 0;
constexpr std::uint32_t MwmHintsDecorations = 1U << 1;
constexpr std::uint32_t MwmFuncMove = 1U << 2;
constexpr std::uint32_t MwmFuncClose = 1U << 5;
constexpr std::uint32_t MwmDecorBorder = 1U << 1;
constexpr std::uint32_t MwmDecorTitle = 1U << 3;
constexpr std::uint32_t MwmDecorMenu = 1U << 4;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit items of a property, empty when it is missing or of another format.
std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type) {
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
    return {first, first + count};
}

// A window manager that follows the EWMH names a child window of its own on the root window and
// the same window on that child; a stale root property left by a window manager that has gone
// names a window that no longer says so.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto onRoot = Property32(connection, root, check, XCB_ATOM_WINDOW);
    if (onRoot.size() != 1) {
        return false;
    }
    const auto onChild = Property32(connection, onRoot[0], check, XCB_ATOM_WINDOW);
    return onChild.size() == 1 && onChild[0] == onRoot[0];
}

bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    const auto supported =
        Property32(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

void RestrictToMovingAndClosing(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
    const std::array<std::uint32_t, 5> hints{MwmHintsFunctions | MwmHintsDecorations,
                                             MwmFuncMove | MwmFuncClose,
                                             MwmDecorBorder | MwmDecorTitle | MwmDecorMenu, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, motif, motif, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
}

// Waits for the window manager to write _NET_FRAME_EXTENTS on window (left, right, top, bottom).
std::optional<std::array<std::uint32_t, 4>> AwaitFrameExtents(xcb_connection_t* connection,
                                                              xcb_window_t window,
                                                              xcb_atom_t extents,
                                                              std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pollfd channel{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (
            const ReplyPtr<xcb_generic_event_t> event{xcb_poll_for_event(connection), &std::free}) {
            if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
                continue;
            }
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (change->window != window || change->atom != extents) {
                continue;
            }
            const auto values = Property32(connection, window, extents, XCB_ATOM_CARDINAL);
            if (values.size() != 4) {
                return std::nullopt;
            }
            return std::array<std::uint32_t, 4>{values[0], values[1], values[2], values[3]};
        }
        if (xcb_connection_has_error(connection) != 0) {
            return std::nullopt;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&channel, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
    }
}

} // namespace

namespace {

// Qt's own connection uses the same display, as the program takes no -display option. A
// connection of our own, because Qt's event reader would take the window manager's answer away.
Connection OwnConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return nullptr;
    }
    return connection;
}

} // namespace

void PrepareForWindowManager(QWidget* window) {
    const Connection connection = OwnConnection();
    if (!connection) {
        return;
    }
    xcb_connection_t* const c = connection.get();
    RestrictToMovingAndClosing(c, static_cast<xcb_window_t>(window->winId()));
    // The hints must be on the server before Qt, on its own connection, maps the window.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

std::optional<QMargins> FrameExtentsInAdvance(std::chrono::milliseconds timeout) {
    const Connection connection = OwnConnection();
    if (!connection) {
        return std::nullopt;
    }
    xcb_connection_t* const c = connection.get();
    const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t root = screen->root;
    if (!WindowManagerRuns(c, root)) {
        return QMargins();
    }
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!Supports(c, root, request)) {
        return std::nullopt;
    }

    // A stand-in that is never mapped, with the hints the window manager works out the frame
    // from; its size does not matter to the frame.
    const xcb_window_t probe = xcb_generate_id(c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    RestrictToMovingAndClosing(c, probe);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = request;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    const auto extents = AwaitFrameExtents(c, probe, Atom(c, "_NET_FRAME_EXTENTS"), timeout);
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    if (!extents) {
        return std::nullopt;
    }
    auto width = [](std::uint32_t pixels) { return static_cast<int>(pixels); };
    return QMargins(width((*extents)[0]), width((*extents)[2]), width((*extents)[1]),
                    width((*extents)[3]));
}

} // namespace app
