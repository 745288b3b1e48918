#!/usr/bin/env bash
# Builds and runs the settings-file fuzzer (needs clang++ with libFuzzer).
# Usage: tools/fuzz.sh [seconds] [workers]   (default 180 s, 6 workers);
# the corpus and any crash inputs land in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang++ >/dev/null || { echo "clang++ not found: fuzzing skipped"; exit 0; }
out=build-fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined,float-cast-overflow \
  -fno-sanitize-recover=undefined,float-cast-overflow \
  -I. fuzz/settings_fuzz.cpp core/*.cpp -o "$out/settings_fuzz"
cp -n tests/fixtures/*.dat "$out/corpus/" 2>/dev/null || true
cd "$out"
n="${2:-6}"
./settings_fuzz -max_total_time="${1:-180}" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
  -dict=../fuzz/settings.dict -jobs="$n" -workers="$n" -print_final_stats=1 corpus
