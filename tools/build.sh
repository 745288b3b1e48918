#!/usr/bin/env bash
# Configures and builds everything into build/, the folder the programs run
# from, file by file: a one-file edit rebuilds that file alone, and the
# compile_commands.json the configure writes there names every source for
# clangd and clang-tidy. Both unity options are set, so a build/ once
# configured in batches leaves them. The test command builds in batches in a
# folder of its own (tools/test.sh). ZEL_JOBS sets the parallel jobs (all
# cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVORN_UNITY=OFF -DZELVORN_UNITY_TESTS=OFF \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build build --parallel "${ZEL_JOBS:-$(nproc)}"
