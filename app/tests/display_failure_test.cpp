#include "app/shell/display_failure.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(noDisplayText, NamesWhatIsMissingForTheDisplaysTheEnvironmentNames) {
    const struct {
        const char* Name;
        DisplayEnvironment Environment;
        const char* Text;
    } cases[] = {
        {"X display without a server",
         {"", ":99", ""},
         "umlaufuhr: Die Anzeige \":99\" lässt sich nicht öffnen: Dort läuft kein X-Server."},
        {"nothing set",
         {"", "", ""},
         "umlaufuhr: Keine Anzeige angegeben: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt; das "
         "Programm braucht eine grafische Sitzung."},
        {"Wayland asked for, no compositor, no name",
         {"wayland", "", ""},
         "umlaufuhr: Die Wayland-Anzeige \"wayland-0\" lässt sich nicht öffnen: Dort läuft kein "
         "Wayland-Compositor."},
        {"Wayland display named by the session",
         {"", "", "wayland-1"},
         "umlaufuhr: Die Wayland-Anzeige \"wayland-1\" lässt sich nicht öffnen: Dort läuft kein "
         "Wayland-Compositor."},
        {"a Wayland and an X display, neither there",
         {"", ":1", "wayland-1"},
         "umlaufuhr: Weder die Wayland-Anzeige \"wayland-1\" noch die Anzeige \":1\" lässt sich "
         "öffnen: Dort läuft kein Wayland-Compositor und kein X-Server."},
        {"xcb asked for without DISPLAY",
         {"xcb", "", ""},
         "umlaufuhr: Keine X-Anzeige angegeben: DISPLAY ist nicht gesetzt."},
        {"xcb with arguments",
         {"xcb:nodpi", ":5", ""},
         "umlaufuhr: Die Anzeige \":5\" lässt sich nicht öffnen: Dort läuft kein X-Server."},
        {"Wayland asked for, an X display named but not asked for",
         {"wayland", ":0", ""},
         "umlaufuhr: Die Wayland-Anzeige \"wayland-0\" lässt sich nicht öffnen: Dort läuft kein "
         "Wayland-Compositor."},
        {"X11 or else Wayland asked for, only an X display named",
         {"xcb;wayland", ":3", ""},
         "umlaufuhr: Weder die Wayland-Anzeige \"wayland-0\" noch die Anzeige \":3\" lässt sich "
         "öffnen: Dort läuft kein Wayland-Compositor und kein X-Server."},
        {"another platform",
         {"eglfs", ":0", ""},
         "umlaufuhr: Qts Plattform \"eglfs\" lässt sich nicht starten."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(noDisplayText(c.Environment).toStdString(), c.Text);
    }
}

} // namespace
} // namespace app
