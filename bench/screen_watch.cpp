// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_watch.h"

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "figures.h"

namespace sansu::bench {
namespace {

// Turns the X server's event stream into mapped, moved and damaged events, and reads pixels back
// from the root window. The constructor subscribes to damage and to changes among the root's
// children; next() then takes events off the connection's queue and passes them through
// translate(), which drops the kinds it has no use for. Everything shares one connection, so
// waiting for a reply can also bring events into that queue. Call next() only when usable() is
// true, since the damage event number is zero until the extension is found. xcb hands out replies
// and events from malloc, hence the deleter with free().
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

}  // namespace

ScreenWatch::ScreenWatch() {
    if (!display_.connected()) {
        return;
    }
    const xcb_query_extension_reply_t* damage =
        xcb_get_extension_data(display_.connection(), &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        return;
    }
    // The server assigns extension event numbers at run time, so translate() adds
    // XCB_DAMAGE_NOTIFY to this base.
    damageEvent_ = damage->first_event;
    // DAMAGE expects the version exchange before its other requests.
    const Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        display_.connection(), xcb_damage_query_version(display_.connection(), 1, 1), nullptr));
    if (!version) {
        return;
    }
    // Every rectangle as it is drawn, so nothing needs acknowledging between reports.
    xcb_damage_create(display_.connection(), xcb_generate_id(display_.connection()),
                      display_.root(), XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // Substructure events on the root concern its direct children, the top-level windows. Checking
    // the request waits for the server's verdict; every earlier return leaves usable_ false.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const Reply<xcb_generic_error_t> error(
        xcb_request_check(display_.connection(),
                          xcb_change_window_attributes_checked(
                              display_.connection(), display_.root(), XCB_CW_EVENT_MASK, &events)));
    usable_ = !error;
}

std::optional<ScreenWatch::Event> ScreenWatch::next(std::int64_t deadlineNs) {
    for (;;) {
        // The queue comes before the clock and before poll(): an event already read from the
        // socket would not wake poll(), and one already queued is returned even after the
        // deadline.
        xcb_generic_event_t* raw = xcb_poll_for_event(display_.connection());
        if (raw == nullptr) {
            if (xcb_connection_has_error(display_.connection()) != 0) {
                return std::nullopt;
            }
            // Whole milliseconds, rounded down: 0.9 ms left counts as none. With 2.7 s left and no
            // traffic, the waits are at most 1000, 1000 and about 700 ms.
            const std::int64_t leftMs = (deadlineNs - steadyNanoseconds()) / 1000000;
            if (leftMs <= 0) {
                return std::nullopt;
            }
            pollfd p{xcb_get_file_descriptor(display_.connection()), POLLIN, 0};
            poll(&p, 1, static_cast<int>(std::min<std::int64_t>(leftMs, 1000)));
            continue;
        }
        // Taken before translate(), which may wait on a round trip for a window's geometry and
        // would make the time late.
        const std::int64_t seen = steadyNanoseconds();
        const Reply<xcb_generic_event_t> event(raw);
        if (std::optional<Event> e = translate(raw, seen)) {
            return e;
        }
    }
}

std::optional<ScreenWatch::Event> ScreenWatch::translate(void* raw, std::int64_t seenNs) {
    const auto* event = static_cast<xcb_generic_event_t*>(raw);
    // The top bit only marks events sent by another client; the rest is the type.
    const int type = event->response_type & 0x7f;
    if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
        const auto* damage = static_cast<xcb_damage_notify_event_t*>(raw);
        const xcb_rectangle_t& a = damage->area;
        return Event{Event::Kind::Damaged, 0, QRect(a.x, a.y, a.width, a.height), seenNs};
    }
    if (type == XCB_MAP_NOTIFY) {
        const auto* map = static_cast<xcb_map_notify_event_t*>(raw);
        if (map->override_redirect != 0) {
            return std::nullopt;  // menus and tooltips, not a program's window
        }
        // A map event carries no position or size, so they are asked for here.
        const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
            display_.connection(), xcb_get_geometry(display_.connection(), map->window), nullptr));
        if (!geometry) {
            return std::nullopt;  // gone again already
        }
        return Event{Event::Kind::Mapped, map->window,
                     QRect(geometry->x, geometry->y, geometry->width, geometry->height), seenNs};
    }
    // Resizing and restacking arrive as this type too, so raise() can itself lead to a Moved
    // event.
    if (type == XCB_CONFIGURE_NOTIFY) {
        const auto* configure = static_cast<xcb_configure_notify_event_t*>(raw);
        return Event{Event::Kind::Moved, configure->window,
                     QRect(configure->x, configure->y, configure->width, configure->height),
                     seenNs};
    }
    return std::nullopt;
}

void ScreenWatch::raise(unsigned window) {
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(display_.connection(), window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    // No reply is awaited, so without the flush the request could stay in the output buffer.
    xcb_flush(display_.connection());
}

void ScreenWatch::discardPending() {
    // A round trip: whatever the server sent before its reply is then in the queue.
    std::free(xcb_get_input_focus_reply(display_.connection(),
                                        xcb_get_input_focus(display_.connection()), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(display_.connection())) {
        std::free(event);
    }
}

std::vector<std::uint32_t> ScreenWatch::pixels(QRect area) {
    std::vector<std::uint32_t> out;
    const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        display_.connection(),
        xcb_get_image(display_.connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, display_.root(),
                      static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                      static_cast<std::uint16_t>(area.width()),
                      static_cast<std::uint16_t>(area.height()), 0x00ffffff),
        nullptr));
    // A failed request, such as for an area reaching off the screen, gives an empty vector, which
    // oneColour() takes as false.
    if (!image) {
        return out;
    }
    // A 24-bit screen keeps 32 bits a pixel, rows without padding at that size.
    const int length = xcb_get_image_data_length(image.get());
    const std::uint8_t* data = xcb_get_image_data(image.get());
    out.resize(static_cast<std::size_t>(length) / 4);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::uint8_t* p = data + 4 * i;
        // The bytes lie blue, green, red, unused: 30 20 10 ff in hex becomes 0x00102030.
        out[i] = (std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0]) & 0x00ffffffU;
    }
    return out;
}

bool ScreenWatch::oneColour(QRect area) {
    // About 65536 pixels a band, but at least one row. An area 1920 wide and 1080 high gives 34
    // rows a band: 31 full bands and a last one of 26.
    const int rowsPerBand = std::max(1, 65536 / std::max(1, area.width()));
    std::optional<std::uint32_t> colour;
    for (int top = area.top(); top <= area.bottom(); top += rowsPerBand) {
        const QRect band(area.left(), top, area.width(),
                         std::min(rowsPerBand, area.bottom() + 1 - top));
        const std::vector<std::uint32_t> p = pixels(band);
        if (p.empty()) {
            return false;
        }
        if (!colour) {
            colour = p.front();
        }
        if (std::any_of(p.begin(), p.end(), [&](std::uint32_t c) { return c != *colour; })) {
            return false;
        }
    }
    return true;
}

}  // namespace sansu::bench
