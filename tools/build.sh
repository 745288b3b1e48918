#!/usr/bin/env bash
# Configures and builds everything into build/, in unity batches: a whole
# build is the point here. ZELVORN_WERROR=ON makes any compiler warning fail
# the build (the test command sets it); unset, the build folder keeps its last
# choice, so nothing is rebuilt for it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVORN_UNITY=ON \
  ${ZELVORN_WERROR:+-DZELVORN_WERROR="$ZELVORN_WERROR"} >/dev/null
cmake --build build --parallel "$(nproc)"
