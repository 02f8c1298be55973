#!/usr/bin/python3
"""Writes a sprite file of N sprites for the export benchmark: a global-palette
file whose sprite 0 carries the palette, the others sharing it, pictures of
about 100 x 120 pixels with a transparent border and runs of colour."""
import random
import struct
import sys


def pcx(width, height, seed, palette):
    rng = random.Random(seed)
    header = struct.pack('<BBBBHHHHHH48sBBHH58s', 10, 5, 1, 8, 0, 0, width - 1, height - 1, 0, 0,
                         bytes(48), 0, 1, width, 1, bytes(58))
    body = bytearray()
    left, right = rng.randrange(5, 20), width - rng.randrange(5, 20)
    for y in range(height):
        line = bytearray(width)
        if 8 < y < height - 8:
            x = left
            while x < right:
                n = rng.randrange(1, 12)
                line[x:min(x + n, right)] = bytes([rng.randrange(1, 255)]) * (min(x + n, right) - x)
                x += n
        x = 0
        while x < width:
            v, n = line[x], 1
            while n < 63 and x + n < width and line[x + n] == v:
                n += 1
            if n > 1 or v >= 0xC0:
                body.append(0xC0 + n)
            body.append(v)
            x += n
    return header + bytes(body) + b'\x0c' + palette


def main():
    count, out = int(sys.argv[1]), sys.argv[2]
    palette = bytes((i * 7 + c * 50) % 256 for i in range(256) for c in range(3))
    pictures = [pcx(90 + i % 20, 110 + i % 20, i, palette) for i in range(64)]
    header = bytearray(512)
    header[0:12] = b'ElecbyteSpr\0'
    header[12:16] = bytes([0, 1, 0, 1])
    struct.pack_into('<IIII', header, 16, 0, count, 512, 32)
    header[32] = 1
    with open(out, 'wb') as f:
        f.write(header)
        pos = 512
        for i in range(count):
            data = pictures[i % len(pictures)]
            same = 0 if i == 0 else 1
            if same:
                data = data[:-768]
            nxt = pos + 32 + len(data)
            f.write(struct.pack('<IIhhHHHBB12s', nxt, len(data), 40, 100, i // 10, i % 10, 0, same, 0, bytes(12)))
            f.write(data)
            pos = nxt


if __name__ == '__main__':
    main()
