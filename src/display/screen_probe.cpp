/*
 * Measures the player's screen in the desktop's own units by speaking to the X server or the
 * Wayland compositor directly. The platform name picks one probe, which opens a connection of its
 * own, reads a size in pixels, divides it by the desktop's scale and closes the connection again.
 * On X11 the values come as replies to requests, on Wayland through callbacks that fill one struct
 * during two round trips. Another platform, a failed connection or a Wayland output without a size
 * gives nullopt.
 */
#include <wayland-client.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QList>
#include <cstring>
#include <memory>
#include <string>

#include "window_scale.h"

// The screen asked of the display server before Qt starts, on X11 and on Wayland: Qt's scale
// factor is fixed when the application starts, so the scale must be known first.

namespace zandrel {

namespace {

// Qt's choice of platform: QT_QPA_PLATFORM, else Wayland in a Wayland session, else X11.
QByteArray QtPlatform() {
  QByteArray named = qgetenv("QT_QPA_PLATFORM");
  // The variable may list fallbacks and carry options: of "wayland;xcb" the first name counts, and
  // "xcb:option" is cut to "xcb".
  if (!named.isEmpty()) return named.split(';').front().split(':').front();
  if (qgetenv("XDG_SESSION_TYPE") == "wayland" && qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
    return "wayland";
  }
  return "xcb";
}

// Qt's own scale on X11: Xft.dpi over 96, unless high-DPI scaling is switched off.
double XftScale(const std::string& resources) {
  if (qgetenv("QT_ENABLE_HIGHDPI_SCALING") == "0") return 1.0;
  const std::string key = "Xft.dpi:";
  const std::size_t at = resources.find(key);
  if (at == std::string::npos || (at != 0 && resources[at - 1] != '\n')) return 1.0;
  // atof skips blanks after the colon and stops at the end of the number: 144 gives a scale of
  // 1.5. Text that is no number reads as 0 and so falls back to 1.
  const double dpi = std::atof(resources.c_str() + at + key.size());
  return dpi > 0 ? dpi / 96.0 : 1.0;
}

// Empty when the request fails or the property is not set, which XftScale turns into a scale of 1.
// The length limit counts units of four bytes, so at most 256 KiB come back.
std::string RootResources(xcb_connection_t* connection, xcb_window_t root) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (!reply) return {};
  const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return std::string(text, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The primary monitor, else the first, as Qt opens its windows there; nullopt without RandR 1.5.
std::optional<PixelSize> PrimaryMonitor(xcb_connection_t* connection, xcb_window_t root) {
  // This answer belongs to the connection and must not be freed, unlike the replies below, which
  // are the caller's to free.
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
  if (randr == nullptr || randr->present == 0) return std::nullopt;
  std::unique_ptr<xcb_randr_query_version_reply_t, decltype(&std::free)> version(
      xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 5), nullptr),
      &std::free);
  if (!version || (version->major_version == 1 && version->minor_version < 5)) return std::nullopt;
  std::unique_ptr<xcb_randr_get_monitors_reply_t, decltype(&std::free)> monitors(
      xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, root, 1),
                                   nullptr),
      &std::free);
  if (!monitors) return std::nullopt;
  std::optional<PixelSize> found;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem > 0;
       xcb_randr_monitor_info_next(&it)) {
    // The first monitor stands in until a primary one turns up, which replaces it and ends the
    // loop.
    if (!found || it.data->primary != 0) found = PixelSize{it.data->width, it.data->height};
    if (it.data->primary != 0) break;
  }
  return found;
}

std::optional<DesktopScreen> ProbeX11() {
  int number = 0;
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
      xcb_connect(nullptr, &number), &xcb_disconnect);
  if (xcb_connection_has_error(connection.get()) != 0) return std::nullopt;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
  // xcb_connect has set number to the screen that DISPLAY names, so the iterator moves on that
  // many times: once for ":0.1".
  for (; it.rem > 0 && number > 0; --number) xcb_screen_next(&it);
  if (it.rem == 0) return std::nullopt;
  // Without a monitor list the size of the whole X screen serves instead. A monitor of 2560 x 1440
  // at 144 dpi comes out as about 1707 x 960.
  const PixelSize size =
      PrimaryMonitor(connection.get(), it.data->root)
          .value_or(PixelSize{it.data->width_in_pixels, it.data->height_in_pixels});
  const double scale = XftScale(RootResources(connection.get(), it.data->root));
  return DesktopScreen{size.width / scale, size.height / scale};
}

// The first output's current mode and its scale.
struct WaylandOutput {
  wl_output* output = nullptr;
  int width = 0;
  int height = 0;
  int scale = 1;
};

void OutputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
  // An output may announce several modes; the one in use is the one that counts.
  if ((flags & WL_OUTPUT_MODE_CURRENT) == 0) return;
  auto* out = static_cast<WaylandOutput*>(data);
  out->width = width;
  out->height = height;
}
void OutputScale(void* data, wl_output*, int32_t factor) {
  static_cast<WaylandOutput*>(data)->scale = factor > 0 ? factor : 1;
}
void OutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                    const char*, int32_t) {}
void OutputDone(void*, wl_output*) {}
void OutputText(void*, wl_output*, const char*) {}
// libwayland aborts on an event whose listener entry is null, so the events of no interest get
// empty functions.
const wl_output_listener kOutputListener = {OutputGeometry, OutputMode, OutputDone,
                                            OutputScale,    OutputText, OutputText};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t version) {
  auto* out = static_cast<WaylandOutput*>(data);
  if (out->output != nullptr || std::strcmp(interface, wl_output_interface.name) != 0) return;
  // The scale event came with version 2 of wl_output, and nothing newer is needed here. An output
  // of version 1 sends none, and its scale stays 1.
  out->output = static_cast<wl_output*>(
      wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 2u)));
  wl_output_add_listener(out->output, &kOutputListener, out);
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

std::optional<DesktopScreen> ProbeWayland() {
  std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(wl_display_connect(nullptr),
                                                                        &wl_display_disconnect);
  if (!display) return std::nullopt;
  WaylandOutput out;
  wl_registry* registry = wl_display_get_registry(display.get());
  wl_registry_add_listener(registry, &kRegistryListener, &out);
  // The output is bound while this first round trip delivers the globals, so its own events are
  // certain to have arrived only after the second.
  wl_display_roundtrip(display.get());  // the globals
  wl_display_roundtrip(display.get());  // the output's mode and scale
  // The proxies must go before the connection they belong to, which closes when display leaves
  // scope.
  if (out.output != nullptr) wl_output_destroy(out.output);
  wl_registry_destroy(registry);
  // The size is still 0 when no output was announced or none of its modes was marked current.
  if (out.width <= 0 || out.height <= 0) return std::nullopt;
  return DesktopScreen{static_cast<double>(out.width) / out.scale,
                       static_cast<double>(out.height) / out.scale};
}

}  // namespace

std::optional<DesktopScreen> ProbeDesktopScreen() {
  const QByteArray platform = QtPlatform();
  if (platform == "xcb") return ProbeX11();
  if (platform.startsWith("wayland")) return ProbeWayland();
  return std::nullopt;
}

}  // namespace zandrel
