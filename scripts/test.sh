#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root), builds, and runs every
# test headless: once in the normal build, and again in a build under
# AddressSanitizer and UndefinedBehaviorSanitizer (the application and
# dialog tests included; no benchmarks there).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPM_SANITIZE=ON -DPM_BUILD_GUI=ON -DPM_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"

export QT_QPA_PLATFORM=offscreen
# Leak reports of Qt's and the font libraries' own start-up allocations are
# suppressed (see the file); every other report fails the test.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
