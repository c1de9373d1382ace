"""Renders a picture of an art folder straight from its table row and reads its alpha, so a test can
check the rules that make layers fit: what must be opaque, what must stay clear, what must line up.

    rows = table(folder)                 # name -> Row(source, w, h, args)
    pic = render(folder, 'C_frame_1.png')
    pic.alpha(x, y)                      # 0..255 at canvas pixel (x, y), y down

Needs rsvg-convert, as the build does.
"""

import importlib
import subprocess
import sys
import zlib
from collections import namedtuple
from pathlib import Path

Row = namedtuple('Row', 'source w h args')
COMMON = Path(__file__).resolve().parent


def table(folder):
    rows = {}
    for line in (Path(folder) / 'pictures.tsv').read_text(encoding='utf-8').splitlines():
        fields = line.split('\t')
        if line.lstrip().startswith('#') or len(fields) < 4:
            continue
        args = {}
        for part in (fields[4] if len(fields) > 4 else '').split(';'):
            if part.strip():
                key, value = part.split('=', 1)
                args[key.strip()] = value
        rows[fields[0]] = Row(fields[1], int(fields[2]), int(fields[3]), args)
    return rows


class Picture:
    def __init__(self, w, h, rgba):
        self.w, self.h, self.rgba = w, h, rgba

    def alpha(self, x, y):
        return self.rgba[(y * self.w + x) * 4 + 3]

    def box_alpha(self, x0, y0, x1, y1):
        """every alpha in the box x0 <= x < x1, y0 <= y < y1 (clamped to the canvas)"""
        out = []
        for y in range(max(0, y0), min(self.h, y1)):
            row = self.rgba[(y * self.w) * 4:(y * self.w + self.w) * 4]
            out.extend(row[x * 4 + 3] for x in range(max(0, x0), min(self.w, x1)))
        return out

    def edge_alpha(self):
        """the highest alpha on the canvas's outermost rows and columns (a layer cut by its canvas shows
        there)"""
        w, h = self.w, self.h
        return max(self.box_alpha(0, 0, w, 1) + self.box_alpha(0, h - 1, w, h) +
                   self.box_alpha(0, 0, 1, h) + self.box_alpha(w - 1, 0, w, h))


def svg_of(folder, name):
    folder = str(Path(folder).resolve())
    row = table(folder)[name]
    for p in (str(COMMON), folder):
        if p in sys.path:
            sys.path.remove(p)
        sys.path.insert(0, p)
    module = importlib.import_module(row.source[:-3])
    return row, module.svg(**row.args)


def render(folder, name):
    row, svg = svg_of(folder, name)
    png = subprocess.run(['rsvg-convert', '-f', 'png'], input=svg.encode('utf-8'), capture_output=True,
                         check=True, cwd=str(folder)).stdout
    return Picture(row.w, row.h, decode_rgba(png))


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def _unfilter(f, line, prev, bpp):
    if f == 0:
        return line
    if f == 2:
        return bytearray((x + y) & 0xFF for x, y in zip(line, prev))
    if f == 1:
        for i in range(bpp, len(line)):
            line[i] = (line[i] + line[i - bpp]) & 0xFF
        return line
    for i in range(len(line)):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], (prev[i - bpp] if i >= bpp else 0)
        line[i] = (line[i] + ((a + b) // 2 if f == 3 else _paeth(a, b, c))) & 0xFF
    return line


def decode_rgba(data):
    """the pixels of an 8-bit RGBA (or RGB, made opaque) non-interlaced PNG"""
    at, idat = 8, b''
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], 'big')
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            w, h, colour = int.from_bytes(body[0:4], 'big'), int.from_bytes(body[4:8], 'big'), body[9]
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    bpp = 4 if colour == 6 else 3
    raw, stride = zlib.decompress(idat), w * bpp
    out, prev = bytearray(), bytearray(stride)
    for y in range(h):
        start = y * (stride + 1)
        prev = _unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), prev, bpp)
        out += prev
    if bpp == 3:
        out = bytearray(b for i in range(0, len(out), 3) for b in (out[i], out[i + 1], out[i + 2], 255))
    return bytes(out)
