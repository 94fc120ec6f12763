// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <dlfcn.h>

#include <QGuiApplication>

#include "platform/xlib_answers.h"

namespace sansu::platform {
namespace {

// A library the toolkit has already loaded, or none: nothing is loaded here.
void* loaded(const char* soname) {
    return dlopen(soname, RTLD_LAZY | RTLD_NOLOAD);
}

template <typename Function>
Function symbol(void* library, const char* name) {
    // dlsym names functions through an object pointer.
    return library != nullptr ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

}  // namespace

XlibAnswersAhead::XlibAnswersAhead() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) {
        return;
    }
    // Xlib serialises threads on one display (libX11 1.8 and the toolkit both enable it), and
    // it and libXcursor make their records of a display once, whichever thread asks first.
    void* x11Library = loaded("libX11.so.6");
    void* xcursor = loaded("libXcursor.so.1");
    void* xfixes = loaded("libXfixes.so.3");
    const auto internAtom =
        symbol<unsigned long (*)(Display*, const char*, int)>(x11Library, "XInternAtom");
    const auto defaultSize = symbol<int (*)(Display*)>(xcursor, "XcursorGetDefaultSize");
    const auto fixesVersion = symbol<int (*)(Display*, int*, int*)>(xfixes, "XFixesQueryVersion");
    if (internAtom != nullptr || defaultSize != nullptr) {
        asking_ = std::thread([=] {
            if (internAtom != nullptr) {
                // Needed first, by the window's creation. Xlib keeps the atoms it interned.
                (void)internAtom(display, "COMPOUND_TEXT", 0);
            }
            if (defaultSize != nullptr) {
                (void)defaultSize(display);
            }
            if (fixesVersion != nullptr) {
                int major = 0;
                int minor = 0;
                (void)fixesVersion(display, &major, &minor);
            }
        });
    }
    // The toolkit holds these libraries for the whole run; these handles only count along.
    for (void* library : {x11Library, xcursor, xfixes}) {
        if (library != nullptr) {
            dlclose(library);
        }
    }
}

XlibAnswersAhead::~XlibAnswersAhead() {
    if (asking_.joinable()) {
        asking_.join();
    }
}

}  // namespace sansu::platform
