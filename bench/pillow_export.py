#!/usr/bin/python3
"""The export of tessaron-cli sff export FILE DIR --format png, done with
Pillow: every sprite with a picture, shown as a character's sprites are shown
right after opening (a global file takes sprite 0's palette for every sprite
outside group 9000; an individual file the nearest earlier own palette),
written as DIR/<group>-<image>.png (linked sprites are left out here)."""
import io
import os
import struct
import sys

from PIL import Image


def main():
    path, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    with open(path, 'rb') as f:
        data = f.read()
    count = struct.unpack_from('<I', data, 20)[0]
    glob = data[32] == 1
    pos, held, names = 512, None, set()
    for i in range(count):
        nxt, length, _, _, group, image, _, same, _ = struct.unpack_from('<IIhhHHHBB', data, pos)
        body = data[pos + 32:nxt] if length else None
        pos = nxt if length else pos + 32
        if body is None:
            continue
        if not same:
            own = body[-768:]
            if held is None or not glob:
                held = own
            if group != 9000:
                body = body[:-768]
        shown = body + held if (same or group != 9000) else body
        name = f'{group}-{image}'
        if name in names:
            name += f'-{i}'
        names.add(name)
        Image.open(io.BytesIO(shown)).save(os.path.join(out, name + '.png'))


if __name__ == '__main__':
    main()
