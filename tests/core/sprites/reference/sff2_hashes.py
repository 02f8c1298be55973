#!/usr/bin/python3
"""Hashes of decoded SFF v2 sprites, made without the program's own code.

Prints, for each sprite named on the command line as FILE:INDEX, the SHA-256
of its pixel indices (width x height bytes, top row first) and of the 768
bytes of its palette (red, green, blue per colour, unused colours black).
LZ5, RLE8, RLE5 and raw pixels are decoded by the plain loops below, PNG
pixels by Pillow (Debian package python3-pil). Run it with Debian's own
python3:  /usr/bin/python3 sff2_hashes.py ../shared/corpus/sffv2/stage1.sff:0
"""
import hashlib
import io
import struct
import sys


def rle8(src, size):
    out = bytearray()
    i = 0
    while i < len(src) and len(out) < size:
        b = src[i]
        i += 1
        if b & 0xC0 == 0x40:
            out += bytes([src[i]]) * (b & 0x3F)
            i += 1
        else:
            out.append(b)
    return out


def rle5(src, size):
    out = bytearray()
    i = 0
    while i < len(src) and len(out) < size:
        run = src[i]
        count = src[i + 1]
        i += 2
        colour = 0
        if count & 0x80:
            colour = src[i]
            i += 1
        out += bytes([colour]) * (run + 1)
        for _ in range(count & 0x7F):
            b = src[i]
            i += 1
            out += bytes([b & 0x1F]) * ((b >> 5) + 1)
    return out


def lz5(src, size):
    out = bytearray()
    i = 0
    control = 0
    packet = 8  # read a control byte first
    recycled = 0
    recycled_count = 0
    while i < len(src) and len(out) < size:
        if packet == 8:
            control = src[i]
            i += 1
            packet = 0
            continue
        b = src[i]
        i += 1
        if control & (1 << packet):
            if b & 0x3F == 0:
                distance = (((b & 0xC0) << 2) | src[i]) + 1
                length = src[i + 1] + 3
                i += 2
            else:
                length = (b & 0x3F) + 1
                recycled |= (b & 0xC0) >> (2 * recycled_count)
                recycled_count += 1
                if recycled_count < 4:
                    distance = src[i] + 1
                    i += 1
                else:
                    distance = recycled + 1
                    recycled = 0
                    recycled_count = 0
            for _ in range(length):
                out.append(out[len(out) - distance])
        else:
            if b & 0xE0 == 0:
                length = src[i] + 8
                i += 1
            else:
                length = b >> 5
            out += bytes([b & 0x1F]) * length
        packet += 1
    return out


def palette_bytes(f, header, index):
    offset, count = struct.unpack_from('<II', header, 44)
    ldata = struct.unpack_from('<I', header, 52)[0]
    seen = 0
    while True:
        group, item, colours, link, off, length = struct.unpack_from('<HHHHII', f, offset + 16 * index)
        if length != 0 or seen > count:
            break
        index = link
        seen += 1
    raw = f[ldata + off: ldata + off + length]
    out = bytearray(768)
    for c in range(min(colours, 256, length // 4)):
        out[3 * c: 3 * c + 3] = raw[4 * c: 4 * c + 3]
    return out


def sprite(path, index):
    f = open(path, 'rb').read()
    header = f[:512]
    nodes = struct.unpack_from('<I', header, 36)[0]
    while True:
        group, image, w, h, ax, ay, link, fmt, depth, off, length, pal, flags = struct.unpack_from(
            '<HHHHhhHBBIIHH', f, nodes + 28 * index)
        if length != 0:
            break
        index = link
    base = struct.unpack_from('<I', header, 60 if flags & 1 else 52)[0]
    data = f[base + off: base + off + length]
    size = w * h
    if fmt == 0:
        pixels = data[:size]
    elif fmt == 2:
        pixels = rle8(data[4:], size)
    elif fmt == 3:
        pixels = rle5(data[4:], size)
    elif fmt == 4:
        pixels = lz5(data[4:], size)
    else:
        from PIL import Image
        im = Image.open(io.BytesIO(data[4:]))
        if fmt == 10:
            pixels = im.tobytes() if im.mode == 'P' else im.convert('P').tobytes()
        else:
            pixels = im.convert('RGB').tobytes()
    pixels = bytes(pixels[:size]).ljust(size, b'\0') if fmt < 11 else bytes(pixels)
    return pixels, palette_bytes(f, header, pal) if fmt < 11 else b''


for arg in sys.argv[1:]:
    path, index = arg.rsplit(':', 1)
    pixels, palette = sprite(path, int(index))
    print(arg, hashlib.sha256(pixels).hexdigest(), hashlib.sha256(palette).hexdigest())
