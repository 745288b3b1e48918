#!/usr/bin/env bash
# Builds the tree with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-san/ and runs every unit and widget test there without a display.
# Any report fails the run. Usage: tools/sanitize.sh [parallel jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:-$(nproc)}"
san="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# -O1 and line tables only keep the build and the run short; the test
# programs' own files are compiled at -O0, which halves their compile time. GCC's
# may-be-uninitialized check misfires inside <regex> with the sanitizers at
# -O1; the test command's Release build (build-ci/) keeps it, with warnings as
# errors.
# Every file is compiled alone here, as build/ compiles it, and every header
# alone too: what build-ci/ batches, a missing include another file of the
# batch brings, fails here. So the display tests are built, though they do
# not run here (-LE display); the benchmarks are each one file, compiled alone
# in build-ci/ too, and are left out. A helper or a using that takes another
# file's place in a batch likewise fails a test in one of the two trees.
# The fuzz targets are built here over the driver that runs each file once,
# and each runs over its seeds and the crash inputs kept in fuzz/crashes/
# (ctest label fuzz): a target that no longer builds, or a seed that now
# fails it, fails the test command, with clang installed or not.
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=None -DZELVORN_BENCH=OFF -DZELVORN_DISPLAY_TESTS=ON \
  -DZELVORN_UNITY=OFF -DZELVORN_UNITY_TESTS=OFF -DZELVORN_HEADER_CHECK=ON -DZELVORN_FUZZ=ON \
  "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="-O1 -g1 $san -Wno-maybe-uninitialized" \
  -DCMAKE_EXE_LINKER_FLAGS="$san" -DZELVORN_TEST_COMPILE_OPTIONS=-O0 >/dev/null
cmake --build build-san --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-san --output-on-failure --parallel "$jobs" --timeout 600 -LE display
