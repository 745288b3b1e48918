#!/usr/bin/env bash
# Builds everything as Release with compiler warnings as errors into
# build-release/. The test command's build (tools/build.sh) already inlines
# as deeply (-O3) and meets the same warnings; this one leaves out the
# debug information.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVORN_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build build-release --parallel "$(nproc)"
