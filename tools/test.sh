#!/usr/bin/env bash
# Set-up, build and every test. Widget tests run without a display; the
# display tests (ctest label "display") start their own X servers and give
# the programs under test the xcb platform themselves.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/format_check.sh
# build/ is the Release build, so this one build with warnings as errors is
# also the Release warning check.
ZELVORN_WERROR=ON bash tools/build.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300

# The same unit and widget tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-san/.
bash tools/sanitize.sh
