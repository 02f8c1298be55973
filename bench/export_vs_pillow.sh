#!/usr/bin/env bash
# Times `tessaron-cli sff export FILE DIR --format png` against the same export
# done by Pillow (pillow_export.py), side by side, on KFM and on a generated
# file of 5,000 sprites. Each runs RUNS times (default 5) into a fresh folder;
# the least wall time counts. Usage: bench/export_vs_pillow.sh [CLI]
# (default: the Release build of `scripts/dev bench`). LOAD=1 runs both
# while another program writes to the same file system (a file of 256 MB
# written again and again beside the outputs), as a user's downloads or
# builds would.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
cli=${1:-$root/build/bench/src/cli/tessaron-cli}
runs=${RUNS:-5}
# Debian's own Python, where python3-pil installs Pillow.
py=${PYTHON:-/usr/bin/python3}
work=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-export.XXXXXX")
writer=""
trap '[ -n "$writer" ] && kill $(pgrep -P "$writer") "$writer" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

"$py" "$here/make_sample_sff.py" 5000 "$work/many.sff"
files=("$work/many.sff")
kfm="$root/../shared/corpus/kfm/kfm.sff"
[ -f "$kfm" ] && files=("$kfm" "${files[@]}")

ours() { "$cli" sff export "$1" "$2" --format png >/dev/null; }
pillow() { "$py" "$here/pillow_export.py" "$1" "$2"; }

best() {  # best FUNCTION FILE OUTDIR: the least wall time of $runs runs, in seconds
    local b=1e9 start end
    for _ in $(seq "$runs"); do
        rm -rf "$3"
        start=$(date +%s.%N)
        "$1" "$2" "$3"
        end=$(date +%s.%N)
        b=$("$py" -c "print(min($b, $end - $start))")
    done
    echo "$b"
}

if [ "${LOAD:-0}" = 1 ]; then
    (while :; do dd if=/dev/zero of="$work/load" bs=1M count=256 status=none; done) &
    writer=$!
    echo "under load: another program writes 256 MB again and again beside the outputs"
fi

printf '%-12s %8s %11s %11s %9s\n' file pictures tessaron pillow speed-up
for f in "${files[@]}"; do
    t_ours=$(best ours "$f" "$work/ours")
    t_pillow=$(best pillow "$f" "$work/pillow")
    printf '%-12s %8d %10.3fs %10.3fs %8.2fx\n' "$(basename "$f")" "$(ls "$work/ours" | wc -l)" \
        "$t_ours" "$t_pillow" "$("$py" -c "print($t_pillow / $t_ours)")"
done
