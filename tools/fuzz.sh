#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer into build-fuzz/ and fuzzes
# one, starting from its seeds in fuzz/seeds.txt.
# Usage: tools/fuzz.sh [seconds] [workers] [target]
#   target: settings (default), profile, play or picture; 180 s and 6 workers by default.
# The corpus and any crash inputs land in build-fuzz/run-<target>/; an input
# that crashed a target is kept in fuzz/crashes/<target>/ once mended, and the
# test command runs it again.
# Extra compile flags may come in ZEL_FUZZ_FLAGS (e.g. -fno-sanitize=vptr).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang++ >/dev/null || { echo "clang++ not found: fuzzing skipped"; exit 0; }
seconds="${1:-180}" n="${2:-6}" target="${3:-settings}"
case "$target" in settings|profile|play|picture) ;; *) echo "unknown target: $target" >&2; exit 2 ;; esac
san="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None \
  -DZELVORN_TESTS=OFF -DZELVORN_BENCH=OFF -DZELVORN_FUZZ=ON -DZELVORN_LIBFUZZER=ON "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=fuzzer-no-link $san ${ZEL_FUZZ_FLAGS:-}" \
  -DCMAKE_EXE_LINKER_FLAGS="$san" >/dev/null
cmake --build build-fuzz --parallel "${ZEL_JOBS:-$(nproc)}" --target "${target}_fuzz"
out="build-fuzz/run-$target"
mkdir -p "$out/corpus"
# The seeds, which the test command runs the targets over too.
while read -r name pattern; do
  [ "$name" = "$target" ] || continue
  seeds=$(compgen -G "$pattern") || { echo "fuzz/seeds.txt: $pattern names no file" >&2; exit 1; }
  while IFS= read -r seed; do
    [ -e "$out/corpus/${seed##*/}" ] || cp "$seed" "$out/corpus/"
  done <<<"$seeds"
done <fuzz/seeds.txt
dict=(-dict="../../fuzz/$target.dict")
[ "$target" = play ] && dict=(-dict=../../fuzz/settings.dict)
cd "$out"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=../../fuzz/lsan.supp
# A picture is judged in well under a second (a few under the sanitizers on a
# loaded machine) and within the decoder's memory limit, which the target
# lowers to 32 MB: an input slower or greedier than that fails the run. The
# other targets run whole games and keep wide limits.
limits=(-timeout=30 -rss_limit_mb=4096)
[ "$target" = picture ] && limits=(-timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=64)
"../bin/${target}_fuzz" -max_total_time="$seconds" -max_len=65536 "${limits[@]}" \
  "${dict[@]}" -jobs="$n" -workers="$n" -print_final_stats=1 corpus
