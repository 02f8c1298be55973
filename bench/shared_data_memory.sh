#!/usr/bin/env bash
# The memory `tessaron-cli sff info` takes for an SFF v2 file of 20,000
# records that all name one 640 x 480 RLE8 block (make_shared_sff2.py), above
# what it takes for the same file of one record (the program's own): peak
# resident size, as /usr/bin/time gives it, against the file's size. The
# bound is 4 times the file's size.
#   bench/shared_data_memory.sh [CLI] [RECORDS]
# (default: the Release build of `scripts/dev bench`, 20000).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
cli=${1:-$root/build/bench/src/cli/tessaron-cli}
records=${2:-20000}
work=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-shared.XXXXXX")
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 "$here/make_shared_sff2.py" 1 "$work/one.sff"
/usr/bin/python3 "$here/make_shared_sff2.py" "$records" "$work/many.sff"

peak_kb() { /usr/bin/time -f %M "$cli" sff info "$1" 2>&1 >/dev/null | tail -1; }

own=$(peak_kb "$work/one.sff")
many=$(peak_kb "$work/many.sff")
file_kb=$(( $(stat -c %s "$work/many.sff") / 1024 ))
above=$(( many - own ))
printf 'records %d, file %d KB\n' "$records" "$file_kb"
printf 'peak of one record %d KB, of %d records %d KB: %d KB above, %.2f times the file (bound 4)\n' \
    "$own" "$records" "$many" "$above" "$(/usr/bin/python3 -c "print($above / $file_kb)")"
