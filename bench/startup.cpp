// Start-up time and memory of the program against its floor, a window of the same stock widgets
// and fonts with nothing of the program's own, on an X server: each is started in turn, the time
// from exec to the first complete picture of its window is taken from the X server's damage events
// (no polling of the screen), and its peak resident memory is read at that moment. Prints the
// medians as JSON.
//
//   startup RUNS PROGRAM FLOOR_WINDOW
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Width = 956, Height = 649;

struct Picture {
    std::vector<std::uint32_t> Pixels; // 0x00RRGGBB
    std::uint32_t At(int x, int y) const {
        return Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(Width)) +
                      static_cast<std::size_t>(x)] &
               0xffffffu;
    }
    bool Dark(int x, int y) const {
        const std::uint32_t p = At(x, y);
        return ((p >> 16) & 0xff) < 96 && ((p >> 8) & 0xff) < 96 && (p & 0xff) < 96;
    }
    bool AnyDark(int left, int top, int right, int bottom) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (Dark(x, y)) {
                    return true;
                }
            }
        }
        return false;
    }
};

// The program's window is complete when the chart's white ground, a picture, the last line
// drawn (Neptune's date) and the birth date in its picker are all there.
bool ProgramComplete(const Picture& p) {
    return p.At(3, 3) == 0xffffff && p.Dark(59 + 20, 48 + 5) && p.AnyDark(733, 548, 933, 575) &&
           p.AnyDark(130, 612, 270, 632);
}

// The floor window is complete when its white area, both of its lines and the date in its first
// field are there.
bool FloorComplete(const Picture& p) {
    return p.At(3, 3) == 0xffffff && p.At(Width / 2, Height / 2) == 0xffffff &&
           p.AnyDark(20, 20, 300, 45) && p.AnyDark(20, 60, 300, 85) &&
           p.AnyDark(130, 612, 270, 632);
}

bool Grab(xcb_connection_t* x, xcb_window_t window, Picture& picture) {
    const auto geometry = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
    if (!geometry || geometry->width != Width || geometry->height != Height) {
        return false;
    }
    const auto image = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>(
        xcb_get_image_reply(
            x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, Width, Height, ~0u),
            nullptr),
        &std::free);
    if (!image || xcb_get_image_data_length(image.get()) != Width * Height * 4) {
        return false;
    }
    picture.Pixels.resize(static_cast<std::size_t>(Width) * Height);
    std::memcpy(picture.Pixels.data(), xcb_get_image_data(image.get()), picture.Pixels.size() * 4);
    return true;
}

long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

struct Run {
    double Milliseconds;
    long PeakKb;
    double CpuMilliseconds; // the process's time on a CPU until then, all its threads
};

// The time the process and all its threads have been on a CPU so far, from the scheduler's
// own nanosecond count.
double CpuMilliseconds(pid_t pid) {
    double ns = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream stat(task.path() / "schedstat");
        double onCpu = 0;
        if (stat >> onCpu) {
            ns += onCpu;
        }
    }
    return ns / 1e6;
}

Run StartOnce(xcb_connection_t* x, std::uint8_t damageEvent, const char* program,
              bool (*complete)(const Picture&)) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::map<xcb_window_t, xcb_damage_damage_t> watched;
    std::set<xcb_window_t> damaged;
    Picture picture;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (event == nullptr) {
            if (xcb_connection_has_error(x) != 0) {
                std::fprintf(stderr, "startup: lost the X server\n");
                std::exit(1);
            }
            if (!damaged.empty()) {
                // Every damage the server has reported so far is in, so what the windows show
                // now is the picture of this moment: time, memory and CPU are taken here, before
                // the grabs, which take the bench itself a few milliseconds.
                const Run now{std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - start)
                                  .count(),
                              PeakResidentKb(pid), CpuMilliseconds(pid)};
                bool done = false;
                for (const xcb_window_t window : damaged) {
                    done = done || (Grab(x, window, picture) && complete(picture));
                }
                damaged.clear();
                if (done) {
                    kill(pid, SIGKILL);
                    waitpid(pid, nullptr, 0);
                    // Damage objects go with their windows; the ones of windows that live on
                    // are dropped here.
                    for (const auto& [window, damage] : watched) {
                        xcb_damage_destroy(x, damage);
                    }
                    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
                    while (xcb_generic_event_t* late = xcb_poll_for_event(x)) {
                        std::free(late);
                    }
                    return now;
                }
                continue;
            }
            // Waits for the next event from the server, at most 20 s.
            if (poll(&fd, 1, 20000) <= 0) {
                std::fprintf(stderr, "startup: %s showed no complete picture\n", program);
                kill(pid, SIGKILL);
                std::exit(1);
            }
            continue;
        }
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            const xcb_damage_damage_t damage = xcb_generate_id(x);
            xcb_damage_create(x, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(x);
            watched[created->window] = damage;
        } else if (type == damageEvent + XCB_DAMAGE_NOTIFY) {
            damaged.insert(reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable);
        }
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup RUNS PROGRAM FLOOR_WINDOW\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) {
        std::fprintf(stderr, "startup: no X server (DISPLAY)\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        std::fprintf(stderr, "startup: the X server has no DAMAGE extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<double> programMs, floorMs, programKb, floorKb, programCpu, floorCpu;
    // Alternating, so that whatever else the machine does falls on both alike; one unmeasured
    // start of each first fills the page cache.
    StartOnce(x, damage->first_event, argv[2], ProgramComplete);
    StartOnce(x, damage->first_event, argv[3], FloorComplete);
    for (int i = 0; i < runs; ++i) {
        const Run program = StartOnce(x, damage->first_event, argv[2], ProgramComplete);
        const Run floor = StartOnce(x, damage->first_event, argv[3], FloorComplete);
        programMs.push_back(program.Milliseconds);
        floorMs.push_back(floor.Milliseconds);
        programKb.push_back(static_cast<double>(program.PeakKb));
        floorKb.push_back(static_cast<double>(floor.PeakKb));
        programCpu.push_back(program.CpuMilliseconds);
        floorCpu.push_back(floor.CpuMilliseconds);
    }
    std::printf("{\"runs\": %d, \"startup_ms\": %.2f, \"floor_startup_ms\": %.2f, "
                "\"startup_cpu_ms\": %.2f, \"floor_startup_cpu_ms\": %.2f, "
                "\"peak_rss_kb\": %.0f, \"floor_peak_rss_kb\": %.0f}\n",
                runs, Median(programMs), Median(floorMs), Median(programCpu), Median(floorCpu),
                Median(programKb), Median(floorKb));
    xcb_disconnect(x);
    return 0;
}
