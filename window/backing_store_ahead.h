// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>
#include <vector>

class QBackingStore;
class QWidget;

namespace sansu::window {

// Gives a top-level window its backing store at its present size, and has the system give
// every page of it on threads of their own, while the window is mapped and its fonts are
// read. A full-screen backing store is 8 MiB at 1920x1080 and 32 MiB at 3840x2160: its first
// paint would otherwise fault in each page on the GUI thread, some 15 ms at 4K, longer than
// the rest of the wait; where cores are spare a few threads share it. Keeps the store's
// paint begun until it ends, so nothing else may paint the window meanwhile: end it before
// the event loop runs. Makes the native window. Where the window is resized before its
// first paint, the store is made anew then, as it would have been.
class BackingStoreTouchedAhead final {
  public:
    explicit BackingStoreTouchedAhead(QWidget& window);
    // Waits for the pages, then ends the paint; no pixel is changed.
    ~BackingStoreTouchedAhead();
    BackingStoreTouchedAhead(const BackingStoreTouchedAhead&) = delete;
    BackingStoreTouchedAhead& operator=(const BackingStoreTouchedAhead&) = delete;

  private:
    QBackingStore* store_ = nullptr;
    std::vector<std::thread> touching_;
};

}  // namespace sansu::window
