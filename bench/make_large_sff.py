#!/usr/bin/python3
"""Writes an SFF v1 sprite file of N sprites of W x H pixels, each a stage's
backdrop of bands of colour with a few shapes in them (all indices below 32,
so that LZ5 may take them), each with the same colours:
make_large_sff.py N W H OUT. The PCX data is small beside the pixels, which
is what the memory benchmark of saving changed sprites wants."""
import struct
import sys


def line(width, y, seed):
    out = bytearray(width)
    for x in range(width):
        band = (y // 24 * 7 + seed) % 31
        out[x] = 1 + (band + (3 if (x // 40 + y // 30) % 5 == 0 else 0)) % 31
    return out


def rle(px):
    body = bytearray()
    x = 0
    while x < len(px):
        v, n = px[x], 1
        while n < 63 and x + n < len(px) and px[x + n] == v:
            n += 1
        if n > 1 or v >= 0xC0:
            body.append(0xC0 + n)
        body.append(v)
        x += n
    return body


def pcx(width, height, seed, palette):
    header = struct.pack('<BBBBHHHHHH48sBBHH58s', 10, 5, 1, 8, 0, 0, width - 1, height - 1, 0, 0,
                         bytes(48), 0, 1, width, 1, bytes(58))
    # The bands repeat every 24 lines and the shapes every 150: lines repeat with a period of 600.
    lines = [bytes(rle(line(width, y, seed))) for y in range(min(height, 600))]
    body = b''.join(lines[y % 600] for y in range(height))
    return header + body + b'\x0c' + palette


def main():
    count, width, height, out = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    palette = bytes((i * 7 + c * 50) % 256 for i in range(256) for c in range(3))
    pictures = [pcx(width, height, seed, palette) for seed in range(4)]
    header = bytearray(512)
    header[0:12] = b'ElecbyteSpr\x00'
    header[12:16] = bytes([0, 1, 0, 1])
    struct.pack_into('<IIII', header, 16, 1, count, 512, 32)
    with open(out, 'wb') as f:
        f.write(header)
        pos = 512
        for i in range(count):
            data = pictures[i % len(pictures)]
            nxt = pos + 32 + len(data)
            f.write(struct.pack('<IIhhHHHB13s', nxt, len(data), 0, 0, i, 0, 0, 0, bytes(13)))
            f.write(data)
            pos += 32 + len(data)


main()
