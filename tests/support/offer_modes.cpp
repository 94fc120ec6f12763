// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// Offers more modes on the display's first output, as plugging in a projector or another
// panel does, so `xrandr --fb WxH --output OUTPUT --mode WxH` can switch the screen under a
// running program. Xvfb itself knows only the mode it started with, and its screen cannot
// shrink below the mode in use:
//     offer_modes 1366x768 1024x768
// Prints the output's name and "ready" once the output has the modes, then holds them until
// its standard input closes or it gets SIGTERM or SIGINT, and takes them away again, all but
// one the screen still shows. The server keeps modes on an output after their client is gone,
// as long as any other client is connected.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "hold_until_ended.h"

namespace {

int errors = 0;
int countError(Display* /*display*/, XErrorEvent* /*error*/) {
    ++errors;
    return 0;
}

// The mode of the given size on the screen, made if there is none yet; a virtual screen has
// no timings, only the refresh they make.
RRMode modeOfSize(Display* display, Window root, const XRRScreenResources* resources, int width,
                  int height) {
    std::string name = std::to_string(width) + 'x' + std::to_string(height);
    for (int i = 0; i < resources->nmode; ++i) {
        if (name == resources->modes[i].name) {
            return resources->modes[i].id;
        }
    }
    XRRModeInfo mode{};
    mode.width = static_cast<unsigned>(width);
    mode.height = static_cast<unsigned>(height);
    mode.hSyncStart = mode.hSyncEnd = mode.hTotal = mode.width;
    mode.vSyncStart = mode.vSyncEnd = mode.vTotal = mode.height;
    mode.dotClock = 60UL * mode.hTotal * mode.vTotal;
    mode.name = name.data();
    mode.nameLength = static_cast<unsigned>(name.size());
    return XRRCreateMode(display, root, &mode);
}

bool hasMode(const XRROutputInfo* output, RRMode mode) {
    return std::find(output->modes, output->modes + output->nmode, mode) !=
           output->modes + output->nmode;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: offer_modes WxH ...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "offer_modes: cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSetErrorHandler(countError);
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
    if (resources == nullptr || resources->noutput < 1) {
        std::fprintf(stderr, "offer_modes: the screen has no output\n");
        return 1;
    }
    const RROutput output = resources->outputs[0];
    XRROutputInfo* info = XRRGetOutputInfo(display, resources, output);
    if (info == nullptr) {
        std::fprintf(stderr, "offer_modes: the output cannot be read\n");
        return 1;
    }
    const std::string name(info->name, static_cast<std::size_t>(info->nameLen));
    std::vector<RRMode> offered;
    for (int i = 1; i < argc; ++i) {
        int width = 0;
        int height = 0;
        char end = 0;
        if (std::sscanf(argv[i], "%dx%d%c", &width, &height, &end) != 2 || width <= 0 ||
            height <= 0) {
            std::fprintf(stderr, "usage: offer_modes WxH ...  (bad: %s)\n", argv[i]);
            return 2;
        }
        const RRMode mode = modeOfSize(display, root, resources, width, height);
        if (!hasMode(info, mode)) {
            XRRAddOutputMode(display, output, mode);
            offered.push_back(mode);
        }
    }
    XSync(display, False);
    XRRFreeOutputInfo(info);
    XRRFreeScreenResources(resources);
    if (errors != 0) {
        std::fprintf(stderr, "offer_modes: the server refused the modes\n");
        return 1;
    }

    sansu::test::hold::announceAndHoldUntilEnded((name + "\nready\n").c_str());
    // The one the screen shows stays: the server refuses to take it, and says so.
    for (const RRMode mode : offered) {
        XRRDeleteOutputMode(display, output, mode);
        XRRDestroyMode(display, mode);
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
