#!/usr/bin/env bash
# The memory and time of saving an SFF v1 file of large sprites as 2.00 and
# as 2.01 (`tessaron-cli sff save IN OUT --version V`), where every sprite is
# a changed one the save encodes: peak resident size, as /usr/bin/time gives
# it, against the decoded pixels of all the sprites and the file's own size.
#   bench/v2_save_memory.sh [CLI] [SPRITES] [WIDTH] [HEIGHT]
# (default: the Release build of `scripts/dev bench`, 200 sprites of 1280 x 720).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
cli=${1:-$root/build/bench/src/cli/tessaron-cli}
sprites=${2:-200}
width=${3:-1280}
height=${4:-720}
work=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-v2save.XXXXXX")
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 "$here/make_large_sff.py" "$sprites" "$width" "$height" "$work/in.sff"
file_mb=$(/usr/bin/python3 -c "print(f'{$(stat -c %s "$work/in.sff") / 1048576:.1f}')")
pixels_mb=$(/usr/bin/python3 -c "print(f'{$sprites * $width * $height / 1048576:.1f}')")
printf '%d sprites of %d x %d: file %s MB, pixels %s MB\n' "$sprites" "$width" "$height" "$file_mb" "$pixels_mb"
for version in 2.00 2.01; do
    measured=$(/usr/bin/time -f '%M %e' "$cli" sff save "$work/in.sff" "$work/out.sff" --version "$version" 2>&1 >/dev/null | tail -1)
    read -r peak_kb seconds <<<"$measured"
    printf 'as %s: peak %d MB, %s s, written %d KB\n' "$version" $(( peak_kb / 1024 )) "$seconds" $(( $(stat -c %s "$work/out.sff") / 1024 ))
done
