// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "platform/memory_pages.h"

namespace sansu::platform {

void bringPagesIn(unsigned char* bytes, qsizetype count) {
    if (count <= 0) {
        return;
    }
    const long pageSize = sysconf(_SC_PAGESIZE);
    const std::uintptr_t page = pageSize > 0 ? static_cast<std::uintptr_t>(pageSize) : 4096;
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t end = begin + static_cast<std::uintptr_t>(count);
    const std::uintptr_t firstPage = begin - begin % page;
#ifdef MADV_POPULATE_WRITE
    // All at once, somewhat faster than a fault a page; kernels before 5.14 refuse it.
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the page the first byte lies on
    if (madvise(reinterpret_cast<void*>(firstPage), end - firstPage, MADV_POPULATE_WRITE) == 0) {
        return;
    }
#endif
    // A write to each page, of the byte already there.
    for (std::uintptr_t at = firstPage; at < end; at += page) {
        volatile unsigned char* const byte = bytes + (std::max(at, begin) - begin);
        *byte = *byte;
    }
}

}  // namespace sansu::platform
