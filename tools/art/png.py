"""Minimal PNG writer and reader: 8-bit RGBA, standard library only.

The writer picks a filter per row (the one with the smallest sum of absolute values, the usual
heuristic) and compresses at level 9, so the same pixels always give the same bytes.
"""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _filter_row(row, prev, bpp):
    """Returns (filter type, filtered bytes) with the smallest sum of signed magnitudes."""
    n = len(row)
    cands = []
    cands.append((0, bytes(row)))
    sub = bytearray(n)
    for i in range(n):
        left = row[i - bpp] if i >= bpp else 0
        sub[i] = (row[i] - left) & 0xFF
    cands.append((1, bytes(sub)))
    up = bytearray(n)
    for i in range(n):
        up[i] = (row[i] - prev[i]) & 0xFF
    cands.append((2, bytes(up)))
    avg = bytearray(n)
    for i in range(n):
        left = row[i - bpp] if i >= bpp else 0
        avg[i] = (row[i] - ((left + prev[i]) >> 1)) & 0xFF
    cands.append((3, bytes(avg)))
    pae = bytearray(n)
    for i in range(n):
        left = row[i - bpp] if i >= bpp else 0
        upleft = prev[i - bpp] if i >= bpp else 0
        pae[i] = (row[i] - _paeth(left, prev[i], upleft)) & 0xFF
    cands.append((4, bytes(pae)))

    def cost(data):
        return sum(b if b < 128 else 256 - b for b in data)

    return min(cands, key=lambda c: (cost(c[1]), c[0]))


def write_png(path, width, height, rgba):
    """Writes `rgba` (bytes-like, width*height*4, rows top first) as an RGBA PNG."""
    stride = width * 4
    raw = bytearray()
    prev = bytes(stride)
    for y in range(height):
        row = rgba[y * stride:(y + 1) * stride]
        ftype, data = _filter_row(row, prev, 4)
        raw.append(ftype)
        raw += data
        prev = row
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", ihdr) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) \
        + _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def read_png(path):
    """Reads an 8-bit RGBA, non-interlaced PNG (what write_png makes): (width, height, bytearray)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG: " + path)
    pos = 8
    idat = b""
    width = height = 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype != 6 or interlace != 0:
                raise ValueError("only 8-bit RGBA non-interlaced PNGs are read: " + path)
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * 4
    out = bytearray(stride * height)
    prev = bytearray(stride)
    pos = 0
    for y in range(height):
        ftype = raw[pos]
        row = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = row[i - 4] if i >= 4 else 0
            upleft = prev[i - 4] if i >= 4 else 0
            if ftype == 1:
                row[i] = (row[i] + left) & 0xFF
            elif ftype == 2:
                row[i] = (row[i] + prev[i]) & 0xFF
            elif ftype == 3:
                row[i] = (row[i] + ((left + prev[i]) >> 1)) & 0xFF
            elif ftype == 4:
                row[i] = (row[i] + _paeth(left, prev[i], upleft)) & 0xFF
        out[y * stride:(y + 1) * stride] = row
        prev = row
    return width, height, out
