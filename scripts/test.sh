#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root), builds, and runs every
# test headless: once in the normal build, each case in a process of its
# own; again under AddressSanitizer and UndefinedBehaviorSanitizer, each
# test binary as one process (no benchmarks there); and the row runner's
# own test under ThreadSanitizer. The builds carry no debug information,
# which would cost a quarter of the compile time.
#
# On a machine of fewer than four cores the sanitizer pass leaves out the
# application and dialog tests, whose Qt-heavy build would take as long as
# everything else together; it still covers the row runner, the engine, the
# imaging modules and every filter family's pixel code, the thread-equality
# tests among them. PM_SANITIZE_GUI=ON or OFF overrides the choice.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
if [ -z "${PM_SANITIZE_GUI:-}" ]; then
  if [ "$jobs" -ge 4 ]; then PM_SANITIZE_GUI=ON; else PM_SANITIZE_GUI=OFF; fi
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPM_DEBUG_INFO=OFF
cmake --build build -j "$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPM_DEBUG_INFO=OFF -DPM_SANITIZE=ON \
  -DPM_BUILD_GUI="$PM_SANITIZE_GUI" -DPM_BUILD_BENCH=OFF -DPM_TEST_EACH_CASE=OFF
cmake --build build-asan -j "$jobs"
# ThreadSanitizer: the row runner's test alone, linked with the core library only.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPM_DEBUG_INFO=OFF -DPM_SANITIZE_THREAD=ON \
  -DPM_BUILD_GUI=OFF -DPM_BUILD_BENCH=OFF
cmake --build build-tsan -j "$jobs" --target pm_runner_tests

export QT_QPA_PLATFORM=offscreen
# Leak reports of Qt's and the font libraries' own start-up allocations are
# suppressed (see the file); every other report fails the test.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs"
TSAN_OPTIONS=halt_on_error=1 build-tsan/bin/pm_runner_tests --gtest_brief=1
ctest --test-dir build --output-on-failure -j "$jobs"
