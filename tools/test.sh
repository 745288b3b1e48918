#!/usr/bin/env bash
# Set-up, build and every test. Widget tests run without a display; the
# display tests (ctest label "display") start their own X servers and give
# the programs under test the xcb platform themselves. ZEL_JOBS sets the
# parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${ZEL_JOBS:-$(nproc)}"
bash tools/setup.sh
bash tools/format_check.sh
# The tests' own build, in build-ci/, apart from the build/ the programs run
# from: a whole build compiled a few sources to a unit (unity batches), which
# parses the Qt, gtest and standard headers once per batch and keeps the run
# short on two cores. A Release build, so this one build with warnings as
# errors is also the Release warning check, the fuzz targets' included.
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVORN_UNITY=ON -DZELVORN_UNITY_TESTS=ON \
  -DZELVORN_WERROR=ON -DZELVORN_FUZZ=ON >/dev/null
cmake --build build-ci --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build-ci --output-on-failure --parallel "$jobs" --timeout 300

# The same unit and widget tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-san/.
bash tools/sanitize.sh "$jobs"
