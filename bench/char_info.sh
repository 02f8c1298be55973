#!/usr/bin/env bash
# Times "tessaron-cli char info DEF" as a process, side by side with "cat" of
# the files the character names (the cost of only reading them).
#   bench/char_info.sh [DEF] [RUNS]
# Builds tessaron-cli in build/bench (Release, as "scripts/dev bench" does).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
def=${1:-$root/../shared/corpus/kfm/kfm.def}
runs=${2:-50}
build=$root/build/bench

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARON_BUILD_BENCH=ON \
        -DTESSARON_BUILD_TESTS=OFF -DTESSARON_BUILD_APP=OFF >/dev/null
fi
cmake --build "$build" --target tessaron-cli >/dev/null
cli=$build/src/cli/tessaron-cli

# The files that char info opens, as it resolves them (the "files" list,
# before "other_files").
mapfile -t files < <("$cli" char info "$def" | sed -n '1,/"other_files"/ s/^ *"path": "\(.*\)",$/\1/p')

# Milliseconds per run of the command, the best of three rounds of $runs runs.
time_ms() {
    local best="" round start end ms
    for round in 1 2 3; do
        start=$(date +%s%N)
        for ((i = 0; i < runs; i++)); do "$@" >/dev/null; done
        end=$(date +%s%N)
        ms=$(( (end - start) / runs / 1000 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    printf '%d.%03d' $((best / 1000)) $((best % 1000))
}

bytes=$(cat "$def" "${files[@]}" | wc -c)
echo "character: $def (the DEF and ${#files[@]} files, $bytes bytes)"
echo "runs per round: $runs, best of 3 rounds"
printf '%-34s %10s ms\n' "tessaron-cli char info" "$(time_ms "$cli" char info "$def")"
printf '%-34s %10s ms\n' "cat of the DEF and its files" "$(time_ms cat "$def" "${files[@]}")"
