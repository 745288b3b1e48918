#!/usr/bin/env bash
# Configures build/, the folder the programs run from, and builds there file
# by file: a one-file edit rebuilds that file alone, and the
# compile_commands.json the configure writes names every source for clangd
# and clang-tidy. Without arguments it builds everything; with targets
# (trevix, zelvorn) only those and the application tree beside them, as the
# play and edit commands do. Both unity options are set, so a build/ once
# configured in batches leaves them. The test command builds in folders of
# its own (tools/test.sh). ZEL_JOBS sets the parallel jobs (all cores by
# default).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVORN_UNITY=OFF -DZELVORN_UNITY_TESTS=OFF \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
targets=()
(($#)) && targets=(--target "$@")
cmake --build build --parallel "${ZEL_JOBS:-$(nproc)}" "${targets[@]}"
