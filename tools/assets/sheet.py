#!/usr/bin/env python3
"""Contact sheet: lays built pictures side by side, each scaled down to fit a checkered cell with its
name and pixel size underneath, and names that are not built as red 'missing' cells.
  python3 tools/assets/sheet.py --assets BUILD/assets --out sheet.png [--cols N] [--cell 200] NAME_OR_GLOB...
  python3 tools/assets/sheet.py --assets BUILD/assets --out sheet.png --section "Spa" """

import argparse
import fnmatch
import math
import os
import subprocess
import sys
import tempfile
from pathlib import Path
from urllib.parse import quote
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import manifest  # noqa: E402
import pictures  # noqa: E402

FONT = 'Quicksand'
PAD, CAPTION = 12, 38
XML_QUOTES = {'"': '&quot;', "'": '&apos;'}


def pick_names(assets: Path, patterns) -> list:
    """Names in the order asked; a glob stands for the matching files, sorted."""
    files = sorted(p.name for p in assets.iterdir() if p.is_file() and not p.name.startswith('.'))
    names = []
    for pattern in patterns:
        if any(c in pattern for c in '*?['):
            found = fnmatch.filter(files, pattern)
            if not found:
                print(f'warning: nothing in {assets} matches {pattern!r}', file=sys.stderr)
            names += found
        else:
            names.append(pattern)
    return list(dict.fromkeys(names))


def shorten(text: str, size: float, room: float) -> str:
    """Cut the middle out of a caption that would not fit (Quicksand is about 0.56 em a letter)."""
    fits = int(room / (size * 0.56))
    return text if len(text) <= fits else text[:fits // 2 - 1] + '…' + text[-(fits - fits // 2):]


def cell_svg(assets: Path, name: str, x: int, y: int, cell: int) -> str:
    text = lambda ty, size, colour, words: (
        f'<text x="{x + cell / 2}" y="{ty}" font-family="{FONT}" font-size="{size}" fill="{colour}" '
        f'text-anchor="middle">{escape(words)}</text>')
    path = assets / name
    size_line = ''
    try:
        width, height = pictures.png_header(path.read_bytes())[:2]
    except (OSError, pictures.PictureError):
        width = height = None
    if width:
        scale = min(1.0, cell / width, cell / height)
        w, h = width * scale, height * scale
        body = (f'<rect x="{x}" y="{y}" width="{cell}" height="{cell}" fill="url(#checker)"/>'
                f'<image href="{escape(quote(name), XML_QUOTES)}" x="{x + (cell - w) / 2:.2f}" '
                f'y="{y + (cell - h) / 2:.2f}" width="{w:.2f}" height="{h:.2f}" preserveAspectRatio="none"/>'
                # the canvas edge: a canvas size is a game rule, so show where it is
                f'<rect x="{x + (cell - w) / 2:.2f}" y="{y + (cell - h) / 2:.2f}" width="{w:.2f}" '
                f'height="{h:.2f}" fill="none" stroke="#6A5A62" stroke-width="1" stroke-dasharray="3 3"/>')
        size_line = f'{width} × {height}' + ('' if scale == 1 else f'  (shown at {scale:.0%})')
    else:
        why = 'missing' if not path.is_file() else 'not a PNG'
        body = (f'<rect x="{x + 1}" y="{y + 1}" width="{cell - 2}" height="{cell - 2}" rx="8" fill="#FDE4E4" '
                f'stroke="#D32F2F" stroke-width="2" stroke-dasharray="8 5"/>'
                + text(y + cell / 2 + 7, 20, '#C62828', why))
    return (body + text(y + cell + 16, 13, '#3A2A30', shorten(name, 13, cell))
            + text(y + cell + 32, 11, '#8A7078', size_line))


def sheet_svg(assets: Path, names, cols: int, cell: int, title: str) -> str:
    rows = max(1, math.ceil(len(names) / cols))
    top = 44 if title else PAD
    width = cols * (cell + PAD) + PAD
    height = top + rows * (cell + CAPTION + PAD)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">',
             '<defs><pattern id="checker" width="16" height="16" patternUnits="userSpaceOnUse">'
             '<rect width="16" height="16" fill="#E9E5E7"/><rect width="8" height="8" fill="#C9C3C6"/>'
             '<rect x="8" y="8" width="8" height="8" fill="#C9C3C6"/></pattern></defs>',
             f'<rect width="{width}" height="{height}" fill="#FFF8EE"/>']
    if title:
        parts.append(f'<text x="{PAD}" y="30" font-family="{FONT}" font-weight="bold" font-size="20" '
                     f'fill="#A8124E">{escape(title)}</text>')
    for i, name in enumerate(names):
        x = PAD + (i % cols) * (cell + PAD)
        y = top + (i // cols) * (cell + CAPTION + PAD)
        parts.append(cell_svg(assets, name, x, y, cell))
    parts.append('</svg>')
    return '\n'.join(parts)


def warn_without_font():
    try:
        families = subprocess.run(['fc-list', ':', 'family'], capture_output=True, text=True).stdout
    except OSError:
        return
    if FONT not in families:
        print(f'warning: the {FONT} font is missing (Debian fonts-quicksand): captions fall back', file=sys.stderr)


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--assets', type=Path, required=True, help='the built asset folder')
    parser.add_argument('--out', type=Path, required=True, help='the PNG to write')
    parser.add_argument('--cols', type=int)
    parser.add_argument('--cell', type=int, default=200, help='cell size in pixels (default 200)')
    parser.add_argument('--section', help='take the names from this section of names.txt')
    parser.add_argument('--names', type=Path, default=HERE.parent.parent / 'assets' / 'names.txt')
    parser.add_argument('patterns', nargs='*', metavar='NAME_OR_GLOB')
    args = parser.parse_args(argv)
    assets = args.assets.resolve()
    if not assets.is_dir():
        sys.exit(f'no asset folder {assets}')
    names, title = pick_names(assets, args.patterns), ' '.join(args.patterns)
    if args.section:
        title, section = manifest.find_section(manifest.read_sections(args.names), args.section)
        names += [n for n in section if n not in names]
    if not names:
        sys.exit('no names given: pass names, globs or --section')
    cols = args.cols or min(len(names), 8)
    warn_without_font()
    # librsvg loads images only from the SVG's own folder, so the SVG lives there for the moment.
    handle, svg_path = tempfile.mkstemp(dir=assets, prefix='.sheet-', suffix='.svg')
    try:
        with os.fdopen(handle, 'w', encoding='utf-8') as f:
            f.write(sheet_svg(assets, names, cols, args.cell, title))
        subprocess.run(['rsvg-convert', '-o', str(args.out.resolve()), svg_path], check=True)
    finally:
        os.unlink(svg_path)
    made = sum((assets / n).is_file() for n in names)
    print(f'{args.out}: {len(names)} names, {made} built, {len(names) - made} missing')
    return 0


if __name__ == '__main__':
    sys.exit(main())
