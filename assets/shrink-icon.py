#!/usr/bin/env python3
"""Rewrites an icon file with its large images PNG-compressed, pixel for pixel.

    shrink-icon.py ICON [MIN_SIZE]

Images of MIN_SIZE pixels (default 64) and larger, stored as 32-bit
bitmaps, become PNG images (read by every Windows since Vista), and every
PNG image is squeezed with zopflipng, which keeps every pixel. The small
images stay bitmaps: the window's icons at 100 % to 150 % (16 to 48 pixels)
load without a PNG decoder.
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def bitmap_to_png(dib):
    """A 32-bit icon bitmap (BITMAPINFOHEADER, bottom-up BGRA, then the AND
    mask, which a 32-bit image with alpha does not use) as an RGBA PNG."""
    header_size, width, height2, planes, bits = struct.unpack_from("<IiiHH", dib)
    if bits != 32 or header_size != 40:
        return None
    height = height2 // 2
    stride = width * 4
    pixels = dib[header_size:header_size + stride * height]
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray(pixels[y * stride:(y + 1) * stride])
        row[0::4], row[2::4] = row[2::4], row[0::4]  # BGRA -> RGBA
        rows.append(b"\0" + bytes(row))
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def squeeze(png):
    with tempfile.TemporaryDirectory() as work:
        source, target = os.path.join(work, "in.png"), os.path.join(work, "out.png")
        with open(source, "wb") as f:
            f.write(png)
        subprocess.run(["zopflipng", "-y", "-m", source, target], check=True,
                       stdout=subprocess.DEVNULL)
        with open(target, "rb") as f:
            squeezed = f.read()
    return squeezed if len(squeezed) < len(png) else png


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    path = sys.argv[1]
    min_size = int(sys.argv[2]) if len(sys.argv) == 3 else 64
    with open(path, "rb") as f:
        data = f.read()
    reserved, kind, count = struct.unpack_from("<HHH", data)
    if reserved != 0 or kind != 1:
        sys.exit(f"{path}: not an icon file")
    entries = []
    for i in range(count):
        fields = list(struct.unpack_from("<BBBBHHII", data, 6 + 16 * i))
        size, offset = fields[6], fields[7]
        image = data[offset:offset + size]
        pixels = fields[0] or 256
        if not image.startswith(b"\x89PNG") and pixels >= min_size:
            image = bitmap_to_png(image) or image
        if image.startswith(b"\x89PNG"):
            image = squeeze(image)
        entries.append((fields, image))
    out = bytearray(struct.pack("<HHH", 0, 1, count))
    offset = 6 + 16 * count
    for fields, image in entries:
        fields[6], fields[7] = len(image), offset
        out += struct.pack("<BBBBHHII", *fields)
        offset += len(image)
    for _, image in entries:
        out += image
    with open(path, "wb") as f:
        f.write(out)
    print(f"{path}: {len(data)} -> {len(out)} bytes")


if __name__ == "__main__":
    main()
