#pragma once

namespace sansu::test {

// CPU time the whole process has spent, every thread, in seconds.
[[nodiscard]] double processCpuSeconds();

}  // namespace sansu::test
