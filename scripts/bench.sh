#!/usr/bin/env bash
# Installs what is missing, builds a release build and runs every benchmark on a virtual
# X display of 1920x1080. Prints one figure a line, "name: value unit", each beside its
# baseline measured in the same run; build output and remarks go to standard error.
# SANSU_BENCH_QUICK=1 makes a short smoke run with few repetitions.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh >&2
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSANSU_BUILD_TESTS=OFF -DSANSU_BUILD_BENCH=ON >&2
cmake --build build-bench -j "$(nproc)" >&2

# Qt wants a private runtime directory; without one it warns on every start.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime}
export QT_QPA_PLATFORM=xcb

xvfb-run -a -s "-screen 0 1920x1080x24" bash -c 'set -e; for b in "$@"; do "$b"; done' _ \
  build-bench/bench/bench_startup \
  build-bench/bench/bench_pause_cpu \
  build-bench/bench/bench_responsiveness \
  build-bench/bench/bench_virtual_run
# The whole run once more where the tests run it, without an X server.
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_virtual_run
