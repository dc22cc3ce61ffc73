#include "app/shell/wayland_outputs.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <utility>

namespace app {

namespace {

// Version 2 brings the scale; later versions only add names, which are not needed.
constexpr std::uint32_t OutputVersion = 2;

struct Reading {
    // A deque keeps each output where it is while more are added: the compositor's events
    // write into them through the listener's data pointer.
    std::deque<std::pair<wl_output*, WaylandOutput>> Outputs;
};

void outputGeometry(void* data, wl_output* /*output*/, std::int32_t x, std::int32_t y,
                    std::int32_t /*widthMm*/, std::int32_t /*heightMm*/, std::int32_t /*subpixel*/,
                    const char* /*make*/, const char* /*model*/, std::int32_t /*transform*/) {
    static_cast<WaylandOutput*>(data)->Position = QPoint(x, y);
}

void outputMode(void* data, wl_output* /*output*/, std::uint32_t flags, std::int32_t width,
                std::int32_t height, std::int32_t /*refresh*/) {
    if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
        static_cast<WaylandOutput*>(data)->Pixels = QSize(width, height);
    }
}

void outputDone(void* /*data*/, wl_output* /*output*/) {}

void outputScale(void* data, wl_output* /*output*/, std::int32_t factor) {
    static_cast<WaylandOutput*>(data)->Scale = factor;
}

void outputName(void* /*data*/, wl_output* /*output*/, const char* /*name*/) {}

constexpr wl_output_listener OutputListener = {
    .geometry = outputGeometry,
    .mode = outputMode,
    .done = outputDone,
    .scale = outputScale,
    .name = outputName,
    .description = outputName,
};

void registryGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                    std::uint32_t version) {
    if (std::strcmp(interface, wl_output_interface.name) != 0) {
        return;
    }
    auto& outputs = static_cast<Reading*>(data)->Outputs;
    auto* output = static_cast<wl_output*>(
        wl_registry_bind(registry, name, &wl_output_interface, std::min(version, OutputVersion)));
    auto& [proxy, described] = outputs.emplace_back(output, WaylandOutput());
    wl_output_add_listener(proxy, &OutputListener, &described);
}

void registryGlobalRemove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener RegistryListener = {
    .global = registryGlobal,
    .global_remove = registryGlobalRemove,
};

} // namespace

std::vector<WaylandOutput> waylandOutputs() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return {};
    }
    Reading reading;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &reading);
    // The first round trip brings the outputs, the second what each says of itself.
    const bool read = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
    std::vector<WaylandOutput> outputs;
    for (const auto& [proxy, described] : reading.Outputs) {
        if (read) {
            outputs.push_back(described);
        }
        wl_output_destroy(proxy);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return outputs;
}

} // namespace app
