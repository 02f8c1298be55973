#!/usr/bin/env bash
# Sizes of the GIFs `tessaron-cli air gif` writes for every action of the
# corpus AIR files (and stage definitions with action blocks) that have their
# sprite file, beside what `gifsicle -O1` makes of the same GIF. Prints one
# line per file (actions, our bytes, gifsicle's bytes, our share of them, the
# actions where ours is larger) and the actions where ours is larger.
# Usage: bench/gif_vs_gifsicle.sh [CLI] (default: the Release build of
# `scripts/dev bench`); OLD_CLI=path adds the bytes another build writes.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
cli=${1:-$root/build/bench/src/cli/tessaron-cli}
old=${OLD_CLI:-}
py=${PYTHON:-/usr/bin/python3}
corpus="$root/../shared/corpus"
if [ ! -d "$corpus" ]; then
    echo "gif_vs_gifsicle: no corpus at $corpus; skipped"
    exit 0
fi
if ! command -v gifsicle >/dev/null; then
    echo "gif_vs_gifsicle: gifsicle is not installed; skipped"
    exit 0
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-gifsize.XXXXXX")
trap 'rm -rf "$work"' EXIT

pairs=(
    "kfm/kfm.air kfm/kfm.sff"
    "data/fightfx.air data/fightfx.sff"
    "mugen10/kfm/kfm.air mugen10/kfm/kfm.sff"
    "mugen10/stages/kfm.def mugen10/stages/kfm.sff"
    "mugen10/stages/stage0.def mugen10/stages/stage0.sff"
)

printf '%-28s %7s %11s %11s %7s %7s' file actions "our bytes" "gifsicle" share larger
[ -n "$old" ] && printf ' %11s' "old bytes"
printf '\n'
larger_list=()
for pair in "${pairs[@]}"; do
    read -r air sff <<< "$pair"
    [ -f "$corpus/$air" ] && [ -f "$corpus/$sff" ] || continue
    mapfile -t actions < <("$cli" air info "$corpus/$air" 2>/dev/null | "$py" -c '
import json, sys
for a in json.load(sys.stdin)["actions"]:
    if a["frames"]:
        print(a["number"])' | sort -n -u)
    n=0 ours=0 theirs=0 olds=0 larger=0
    for a in "${actions[@]}"; do
        "$cli" air gif "$corpus/$air" "$corpus/$sff" "$a" "$work/ours.gif" >/dev/null 2>&1 || continue
        gifsicle -O1 "$work/ours.gif" -o "$work/theirs.gif"
        o=$(stat -c %s "$work/ours.gif") t=$(stat -c %s "$work/theirs.gif")
        n=$((n + 1)) ours=$((ours + o)) theirs=$((theirs + t))
        if [ "$o" -gt "$t" ]; then
            larger=$((larger + 1))
            larger_list+=("$air action $a: $o > $t")
        fi
        if [ -n "$old" ]; then
            "$old" air gif "$corpus/$air" "$corpus/$sff" "$a" "$work/old.gif" >/dev/null 2>&1
            olds=$((olds + $(stat -c %s "$work/old.gif")))
        fi
    done
    printf '%-28s %7d %11d %11d %6.1f%% %7d' "$air" "$n" "$ours" "$theirs" "$("$py" -c "print(100 * $ours / max($theirs, 1))")" "$larger"
    [ -n "$old" ] && printf ' %11d' "$olds"
    printf '\n'
done
for l in "${larger_list[@]}"; do echo "larger: $l"; done
