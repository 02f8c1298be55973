#!/usr/bin/env bash
# Times `tessaron-cli air gif` of KFM's longest action (the one of most frames)
# against ImageMagick's `convert` building a GIF of the same frames, exported
# beforehand as PNG with their places and delays by `tessaron-cli air frames`
# (not timed), side by side. Each runs RUNS times (default 10); the least wall
# time counts. Usage: bench/gif_vs_convert.sh [CLI]
# (default: the Release build of `scripts/dev bench`).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
cli=${1:-$root/build/bench/src/cli/tessaron-cli}
runs=${RUNS:-10}
py=${PYTHON:-/usr/bin/python3}
kfm="$root/../shared/corpus/kfm"
if [ ! -f "$kfm/kfm.air" ]; then
    echo "gif_vs_convert: no corpus at $kfm; skipped"
    exit 0
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-gif.XXXXXX")
trap 'rm -rf "$work"' EXIT

action=$("$cli" air info "$kfm/kfm.air" | "$py" -c '
import json, sys
actions = json.load(sys.stdin)["actions"]
print(max(actions, key=lambda a: len(a["frames"]))["number"])')

# The frames as PNG, and convert's arguments placing each as the GIF does.
"$cli" air frames "$kfm/kfm.air" "$kfm/kfm.sff" "$action" "$work/frames" > "$work/frames.json"
"$py" - "$work/frames.json" "$work/frames" > "$work/convert.args" <<'PY'
import json, sys
gif = json.load(open(sys.argv[1]))
args = ["-loop", "0", "-dispose", "Previous"]
for f in gif["frames"]:
    args += ["-delay", str(f["delay"]), "-page", "%dx%d+%d+%d" % (gif["width"], gif["height"], f["left"], f["top"])]
    args += [sys.argv[2] + "/" + f["file"]] if f["file"] else ["-size", "1x1", "xc:none"]
print("\n".join(args))
PY
mapfile -t convert_args < "$work/convert.args"
frames=$("$py" -c "import json; print(len(json.load(open('$work/frames.json'))['frames']))")

ours() { "$cli" air gif "$kfm/kfm.air" "$kfm/kfm.sff" "$action" "$1" >/dev/null; }
magick() { convert "${convert_args[@]}" "$1"; }

best() {  # best FUNCTION OUTFILE: the least wall time of $runs runs, in seconds
    local b=1e9 start end
    for _ in $(seq "$runs"); do
        rm -f "$2"
        start=$(date +%s.%N)
        "$1" "$2"
        end=$(date +%s.%N)
        b=$("$py" -c "print(min($b, $end - $start))")
    done
    echo "$b"
}

t_ours=$(best ours "$work/ours.gif")
t_convert=$(best magick "$work/convert.gif")
printf '%-16s %7s %11s %11s %9s %10s %10s\n' action frames tessaron convert speed-up "our bytes" "its bytes"
printf '%-16s %7d %10.3fs %10.3fs %8.2fx %10d %10d\n' "kfm $action" "$frames" "$t_ours" "$t_convert" \
    "$("$py" -c "print($t_convert / $t_ours)")" "$(stat -c %s "$work/ours.gif")" "$(stat -c %s "$work/convert.gif")"
