#!/usr/bin/python3
"""Writes an SFF v2 file of N sprite records that all name one 640 x 480 RLE8
block (a character-like picture with runs of colour), with one palette, for
the memory benchmark: make_shared_sff2.py N OUT."""
import random
import struct
import sys

WIDTH, HEIGHT = 640, 480


def pixels(seed=5):
    rng = random.Random(seed)
    out = bytearray(WIDTH * HEIGHT)
    for y in range(40, HEIGHT - 40):
        x = 60
        while x < WIDTH - 60:
            n = rng.randrange(1, 12)
            out[y * WIDTH + x:y * WIDTH + min(x + n, WIDTH - 60)] = bytes([rng.randrange(1, 64)]) * (min(x + n, WIDTH - 60) - x)
            x += n
    return out


def rle8(px):
    out = bytearray()
    i = 0
    while i < len(px):
        n = 1
        while n < 63 and i + n < len(px) and px[i + n] == px[i]:
            n += 1
        if n > 1 or px[i] & 0xC0 == 0x40:
            out += bytes([0x40 | n, px[i]])
        else:
            out.append(px[i])
        i += n
    return out


def main():
    count, path = int(sys.argv[1]), sys.argv[2]
    data = struct.pack('<I', WIDTH * HEIGHT) + rle8(pixels())
    palette = b''.join(bytes([i, 255 - i, 9, 0]) for i in range(64))
    palette_at, sprites_at = 512, 512 + 16
    literal_at = sprites_at + 28 * count
    literal = palette + data
    header = bytearray(512)
    header[0:12] = b'ElecbyteSpr\0'
    header[12:16] = bytes([0, 1, 0, 2])
    header[24:28] = bytes([0, 1, 0, 2])
    struct.pack_into('<8I', header, 36, sprites_at, count, palette_at, 1, literal_at, len(literal),
                     literal_at + len(literal), 0)
    nodes = struct.pack('<HHHHII', 1, 1, 64, 0, 0, len(palette))
    record = b''.join(struct.pack('<HHHHhhHBBIIHH', i // 100, i % 100, WIDTH, HEIGHT, 320, 470, 0, 2, 8,
                                  len(palette), len(data), 0, 0) for i in range(count))
    with open(path, 'wb') as f:
        f.write(header + nodes + record + literal)


main()
