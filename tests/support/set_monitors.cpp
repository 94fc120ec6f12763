// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Defines RandR monitors on the current display's one screen, for tests of several
// monitors on one wide Xvfb screen:
//     set_monitors 1280x1024+0+0 1920x1080+1280+0*      ('*' marks the primary)
//     set_monitors eDP-1=1280x1024+0+0 HDMI-1=1920x1080+1280+0*
// The monitors are named as given, else MONITOR-1, MONITOR-2, ... in the order given, and
// replace any monitors other clients set. A monitor keeps its name from one set to the next
// as an output does; toolkits tell monitors apart by name. Prints "ready" once the server has them,
// then holds them until its standard input closes or it gets SIGTERM or SIGINT, and deletes them.
// The server keeps a client's monitors after it disconnects, as long as any client is
// connected, and forgets them when it resets after its last client: hence the deletion,
// and the connection held meanwhile, which keeps an Xvfb without other clients from resetting.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "hold_until_ended.h"

namespace {

struct Monitor {
    std::string name;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    bool primary = false;
};

bool parse(const char* argument, Monitor& m, int index) {
    const char* text = argument;
    if (const char* equals = std::strchr(argument, '='); equals != nullptr) {
        m.name.assign(argument, equals);
        text = equals + 1;
    } else {
        m.name = "MONITOR-" + std::to_string(index + 1);
    }
    if (m.name.empty()) {
        return false;
    }
    char star = 0;
    int used = 0;
    const int n =
        std::sscanf(text, "%dx%d+%d+%d%n%c", &m.width, &m.height, &m.x, &m.y, &used, &star);
    if (n < 4 || m.width <= 0 || m.height <= 0 || m.x < 0 || m.y < 0) {
        return false;
    }
    m.primary = star == '*';
    return text[used] == '\0' || (m.primary && text[used + 1] == '\0');
}

int errors = 0;
int countError(Display* /*display*/, XErrorEvent* /*error*/) {
    ++errors;
    return 0;
}

int millimetres(int pixels) {
    return pixels * 254 / 960;  // at 96 dpi
}

// The server's monitors as the argument syntax writes them, to compare and to report.
std::vector<std::string> monitorsOnServer(Display* display, Window root) {
    std::vector<std::string> found;
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, root, False, &count);
    for (int i = 0; i < count; ++i) {
        const XRRMonitorInfo& m = monitors[i];
        char* name = XGetAtomName(display, m.name);
        found.push_back(std::string(name) + ' ' + std::to_string(m.width) + 'x' +
                        std::to_string(m.height) + '+' + std::to_string(m.x) + '+' +
                        std::to_string(m.y) + (m.primary ? "*" : ""));
        XFree(name);
    }
    XRRFreeMonitors(monitors);
    return found;
}

// Deletes the monitors clients set; the server's own, one per unclaimed output, stay.
void deleteClientMonitors(Display* display, Window root) {
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, root, False, &count);
    for (int i = 0; i < count; ++i) {
        if (monitors[i].automatic == False) {
            XRRDeleteMonitor(display, root, monitors[i].name);
        }
    }
    XRRFreeMonitors(monitors);
    XSync(display, False);
}

std::string describe(const Monitor& m) {
    return m.name + ' ' + std::to_string(m.width) + 'x' + std::to_string(m.height) + '+' +
           std::to_string(m.x) + '+' + std::to_string(m.y) + (m.primary ? "*" : "");
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<Monitor> wanted;
    for (int i = 1; i < argc; ++i) {
        Monitor m;
        if (!parse(argv[i], m, i - 1)) {
            std::fprintf(stderr, "usage: set_monitors [NAME=]WxH+X+Y[*] ...  (bad: %s)\n", argv[i]);
            return 2;
        }
        wanted.push_back(m);
    }
    if (wanted.empty()) {
        std::fprintf(stderr, "usage: set_monitors [NAME=]WxH+X+Y[*] ...\n");
        return 2;
    }

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "set_monitors: cannot open the display\n");
        return 1;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
        !XRRQueryVersion(display, &major, &minor) || major * 100 + minor < 105) {
        std::fprintf(stderr, "set_monitors: the server lacks RandR 1.5 monitors\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSetErrorHandler(countError);
    // The server takes monitors beyond its screen too; that is always a test's mistake.
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const Monitor& w = wanted[i];
        if (w.x + w.width > screenWidth || w.y + w.height > screenHeight) {
            std::fprintf(stderr, "set_monitors: %s does not fit the %dx%d screen\n", argv[i + 1],
                         screenWidth, screenHeight);
            XCloseDisplay(display);
            return 1;
        }
    }

    deleteClientMonitors(display, root);
    // The server adds a monitor of its own for every output no monitor claims; handing the
    // outputs to the new monitors leaves only those.
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const Monitor& w = wanted[i];
        const bool claims = resources != nullptr && static_cast<int>(i) < resources->noutput;
        XRRMonitorInfo* m = XRRAllocateMonitor(display, claims ? 1 : 0);
        m->name = XInternAtom(display, w.name.c_str(), False);
        m->primary = w.primary ? True : False;
        m->automatic = False;
        m->x = w.x;
        m->y = w.y;
        m->width = w.width;
        m->height = w.height;
        m->mwidth = millimetres(w.width);
        m->mheight = millimetres(w.height);
        if (claims) {
            m->outputs[0] = resources->outputs[i];
        }
        XRRSetMonitor(display, root, m);
        XRRFreeMonitors(m);
    }
    if (resources != nullptr) {
        XRRFreeScreenResources(resources);
    }
    XSync(display, False);

    std::vector<std::string> expected;
    expected.reserve(wanted.size());
    for (const Monitor& w : wanted) {
        expected.push_back(describe(w));
    }
    std::vector<std::string> found = monitorsOnServer(display, root);
    std::vector<std::string> sortedFound = found;
    std::vector<std::string> sortedExpected = expected;
    std::sort(sortedFound.begin(), sortedFound.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    if (errors != 0 || sortedFound != sortedExpected) {
        std::fprintf(stderr, "set_monitors: the server refused the monitors; it has:\n");
        for (const std::string& f : found) {
            std::fprintf(stderr, "  %s\n", f.c_str());
        }
        deleteClientMonitors(display, root);
        XCloseDisplay(display);
        return 1;
    }

    sansu::test::hold::announceAndHoldUntilEnded("ready\n");
    deleteClientMonitors(display, root);
    XCloseDisplay(display);
    return 0;
}
