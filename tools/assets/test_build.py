"""Tests of the asset build: pictures from templates and generators, the checks that fail a build,
incremental rebuilds, the measure of what shows of each picture, particles, the manifest and report, and the contact sheet.
Run: python3 -m unittest discover -s tools/assets -p 'test_*.py'"""

import contextlib
import io
import os
import plistlib
import struct
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import build  # noqa: E402
import particles  # noqa: E402
import pictures  # noqa: E402
import sheet  # noqa: E402

BALL = ('<svg xmlns="http://www.w3.org/2000/svg" width="{{size}}" height="{{size}}" viewBox="0 0 10 10">'
        '<circle cx="5" cy="5" r="4" fill="{{fill}}"/><text>{{label}}</text></svg>')
GENERATOR = ('from shape import square\nfrom svgkit import doc\n'  # runs in its own folder
             'def svg(side="24"):\n    fill = open("colour.txt").read().strip()\n'
             '    return doc(int(side), square(int(side), fill))\n')
SHAPE = 'def square(side, fill):\n    return f\'<rect width="{side}" height="{side}" rx="4" fill="{fill}"/>\'\n'
SVGKIT = ('def doc(side, body):\n    return (f\'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" \'\n'
          '            f\'height="{side}">{body}</svg>\')\n')
# Opaque and noisy: librsvg writes it as RGB, with every PNG row filter in use.
NOISE = ('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><filter id="n" x="0" y="0" '
         'width="100%" height="100%"><feTurbulence baseFrequency="0.2" numOctaves="3"/>'
         '<feColorMatrix values="1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 0 1"/></filter>'
         '<rect width="40" height="30" fill="#FFB300"/><rect width="40" height="30" filter="url(#n)"/></svg>')
GOOD_TABLE = ('# a comment, then the rows\n'
              'home.png\tball.svg\t32\t32\tsize=32;fill=#E23F7D;label=Tom & Jerry\'s\n'
              'next btn.png\tball.svg\t20\t20\tsize=20;fill=#FFB300;label=\n'
              'square.png\tgen.py\t24\t24\t\n'
              'bg.png\tnoise.svg\t40\t30\n')


def write_tree(root: Path, files: dict):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding='utf-8')


def good_tree(root: Path):
    write_tree(root, {'art/good/ball.svg': BALL, 'art/good/gen.py': GENERATOR, 'art/good/shape.py': SHAPE,
                      'art/good/noise.svg': NOISE, 'art/common/svgkit.py': SVGKIT, 'art/good/colour.txt': '#17A2A0',
                      'art/good/pictures.tsv': GOOD_TABLE})


def png(width, height, colour, pixels: bytes, depth=8):
    """A PNG written by hand: one filter-0 row after another."""
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    row = len(pixels) // height
    raw = b''.join(b'\0' + pixels[y * row:(y + 1) * row] for y in range(height))
    return (pictures.PNG_SIGNATURE + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, depth, colour, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))


def decode(data: bytes):
    """Reference decoder for 8-bit RGB/RGBA PNGs: (channels, pixel bytes), written plainly."""
    width, height, _, colour = pictures.png_header(data)
    n = 3 if colour == 2 else 4
    chunks, at = [], len(pictures.PNG_SIGNATURE)
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        chunks.append((kind, data[at + 8:at + 8 + length]))
        at += 12 + length
    raw = zlib.decompress(b''.join(body for kind, body in chunks if kind == b'IDAT'))
    stride, out, prev = width * n, bytearray(), bytearray(width * n)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - n] if i >= n else 0
            b = prev[i]
            c = prev[i - n] if i >= n else 0
            p = a + b - c
            predict = [0, a, b, (a + b) // 2,
                       a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c]
            line[i] = (line[i] + predict[kind]) & 255
        out += line
        prev = line
    return n, bytes(out)


def plainly(data):
    """The visible box and opacity, read pixel by pixel."""
    n, px = decode(data)
    width, height = pictures.png_header(data)[:2]
    alpha = [px[i + 3] if n == 4 else 255 for i in range(0, len(px), n)]
    shown = [(i % width, i // width) for i, a in enumerate(alpha) if a]
    if not shown:
        return [width, height, 0, 0, 0, 0, 0], alpha
    xs, ys = [x for x, _ in shown], [y for _, y in shown]
    return [width, height, min(xs), min(ys), max(xs) + 1, max(ys) + 1, int(min(alpha) == 255)], alpha



class Tree(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = Path(self.tmp.name) / 'assets'
        self.out = Path(self.tmp.name) / 'out'

    def tearDown(self):
        self.tmp.cleanup()

    def build(self, out=None, stamp='pictures'):
        folders = sorted(p.parent for p in (self.src / 'art').glob('*/pictures.tsv'))
        return pictures.build_tables(folders, out or self.out, self.src, 4, stamp)


class PictureTest(Tree):
    def test_good_rows_then_incremental(self):
        good_tree(self.src)
        first = self.build()
        self.assertEqual(first.failed, [])
        self.assertEqual(sorted(first.made), ['bg.png', 'home.png', 'next btn.png', 'square.png'])
        for name, size in (('home.png', 32), ('next btn.png', 20), ('square.png', 24)):
            pictures.check_png((self.out / name).read_bytes(), size, size)
        pictures.check_png((self.out / 'bg.png').read_bytes(), 40, 30)
        self.assertFalse(list(self.src.rglob('__pycache__')), 'the build wrote into the sources')

        again = self.build()
        self.assertEqual((again.made, again.failed), ([], []))
        self.assertEqual(len(again.uptodate), 4)

        square_before = (self.out / 'square.png').stat().st_mtime_ns
        (self.src / 'art/good/ball.svg').write_text(BALL.replace('r="4"', 'r="3"'))
        self.assertEqual(sorted(self.build().made), ['home.png', 'next btn.png'])
        self.assertEqual((self.out / 'square.png').stat().st_mtime_ns, square_before)

        (self.src / 'art/common/svgkit.py').write_text(SVGKIT + '# a shared helper changed\n')
        self.assertEqual(self.build().made, ['square.png'])
        (self.src / 'art/good/shape.py').write_text(SHAPE.replace('rx="4"', 'rx="6"'))
        self.assertEqual(self.build().made, ['square.png'])
        (self.src / 'art/good/colour.txt').write_text('#E8367A')  # read, not imported
        self.assertEqual(self.build().made, ['square.png'])

        (self.out / 'home.png').write_bytes(b'spoiled by hand')
        self.assertEqual(self.build().made, ['home.png'])

        (self.src / 'art/good/pictures.tsv').write_text(GOOD_TABLE.replace('next btn.png\t', 'next_btn.png\t'))
        self.assertEqual(self.build().made, ['next_btn.png'])
        self.assertFalse((self.out / 'next btn.png').exists(), 'a name no row makes any more is removed')

    def test_same_sources_same_bytes(self):
        good_tree(self.src)
        self.build(self.out)
        self.build(self.out.with_name('again'))
        for name in ('home.png', 'square.png', 'bg.png'):
            self.assertEqual((self.out / name).read_bytes(), (self.out.with_name('again') / name).read_bytes(), name)

    def test_failures(self):
        ok = 'ok.png\tball.svg\t10\t10\tsize=10;fill=red;label=\n'
        cases = [
            ('drop shadow', {'a.svg': '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">'
                                      '<filter id="f"><feDropShadow dx="1" dy="1"/></filter></svg>'},
             'bad.png\ta.svg\t10\t10\n', 'feDropShadow'),
            ('declared size', {}, 'bad.png\tball.svg\t12\t10\tsize=10;fill=red;label=\n', 'declares'),
            ('unreplaced key', {}, 'bad.png\tball.svg\t10\t10\tsize=10;label=\n', '{{fill}}'),
            ('name twice', {}, ok.replace('ok.png', 'bad.png') * 2, 'listed twice'),
            ('generator raises', {'g.py': 'def svg():\n    return 1 / 0\n'}, 'bad.png\tg.py\t10\t10\n',
             'ZeroDivisionError'),
            ('generator takes no such arg', {'g.py': 'def svg():\n    return ""\n'}, 'bad.png\tg.py\t10\t10\tx=1\n',
             "unexpected keyword argument 'x'"),
            ('not XML', {'a.svg': '<svg width="10" height="10">'}, 'bad.png\ta.svg\t10\t10\n', 'well-formed'),
            ('missing source', {}, 'bad.png\tnone.svg\t10\t10\n', 'is not in'),
            ('too few fields', {}, 'bad.png\tball.svg\t10\n', 'expected 4 or 5'),
            ('bad args', {}, 'bad.png\tball.svg\t10\t10\tsize\n', 'not key=value'),
            ('name with a folder', {}, 'a/bad.png\tball.svg\t10\t10\tsize=10;fill=red;label=\n', 'plain file name'),
        ]
        for label, files, rows, message in cases:
            with self.subTest(label):
                self.tearDown()
                self.setUp()
                write_tree(self.src, {'art/g/ball.svg': BALL, 'art/g/pictures.tsv': ok + rows,
                                      **{'art/g/' + k: v for k, v in files.items()}})
                result = self.build()
                self.assertEqual(result.made, ['ok.png'], 'a failed row must not stop the others')
                self.assertEqual(len(result.failed), 1, result.failed)
                where, name, why = result.failed[0]
                self.assertIn(message, why)
                self.assertTrue(where.startswith('art/g/pictures.tsv:'), where)
                self.assertFalse((self.out / 'bad.png').exists())
                with self.assertRaises(pictures.BuildError), contextlib.redirect_stdout(io.StringIO()):
                    result.finish(label)

    def test_failed_row_loses_its_old_picture(self):
        write_tree(self.src, {'art/g/ball.svg': BALL, 'art/g/pictures.tsv': 'a.png\tball.svg\t10\t10\tsize=10;fill=red;label=\n'})
        self.build()
        (self.src / 'art/g/pictures.tsv').write_text('a.png\tball.svg\t10\t10\tsize=10;label=\n')
        self.assertEqual(len(self.build().failed), 1)
        self.assertFalse((self.out / 'a.png').exists())


def opaque_boxes(text):
    """The further opaque boxes of a measure, as lists of four numbers."""
    return [] if text == '-' else [list(map(int, box.split(','))) for box in text.split(';')]


class PngTest(unittest.TestCase):
    def test_checker(self):
        rgba = png(2, 2, 6, bytes(range(16)))
        pictures.check_png(rgba, 2, 2)
        pictures.check_png(png(2, 2, 2, bytes(12)), 2, 2)  # opaque pictures stay RGB
        cases = [(png(2, 2, 0, b'\x10\x20\x30\x40'), 'is 8-bit grey, not 8-bit RGBA'),
                 (png(2, 2, 6, bytes(32), depth=16), 'is 16-bit RGBA, not 8-bit RGBA'),
                 (png(2, 2, 4, bytes(16)), 'is 8-bit grey with alpha, not 8-bit RGBA or RGB'),
                 (png(3, 2, 6, bytes(24)), 'is 3 x 2, the table wants 2 x 2'),
                 (rgba[:-20], 'cut short'),
                 (rgba[:40] + bytes([rgba[40] ^ 1]) + rgba[41:], 'damaged'),
                 (b'GIF89a' + rgba[6:], 'not a PNG')]
        for data, message in cases:
            with self.subTest(message), self.assertRaises(pictures.PictureError) as caught:
                pictures.check_png(data, 2, 2)
            self.assertIn(message, str(caught.exception))

    def test_measure_matches_a_plain_reading_of_the_pixels(self):
        ball = BALL.replace('{{size}}', '40').replace('{{fill}}', '#E23F7D').replace('{{label}}', '')
        off_centre = ball.replace('cx="5" cy="5" r="4"', 'cx="7" cy="3" r="1.5"')
        clear = ball.replace('fill="#E23F7D"', 'fill="none"')
        corner = png(3, 2, 6, bytes(4 * 5) + b'\x10\x20\x30\x01')  # one faint pixel, bottom right
        cases = [('opaque, written as RGB', pictures.rasterise(NOISE, 40, 30), [40, 30, 0, 0, 40, 30, 1]),
                 ('a ball with clear corners', pictures.rasterise(ball, 40, 40), None),
                 ('off centre', pictures.rasterise(off_centre, 40, 40), None),
                 ('nothing shows', pictures.rasterise(clear, 40, 40), [40, 40, 0, 0, 0, 0, 0]),
                 ('one faint pixel', corner, [3, 2, 2, 1, 3, 2, 0]),
                 ('opaque RGBA', png(2, 1, 6, b'\1\2\3\xff\4\5\6\xff'), [2, 1, 0, 0, 2, 1, 1])]
        for label, data, expected in cases:
            with self.subTest(label):
                measured = pictures.measure(data)
                reference, alpha = plainly(data)
                self.assertEqual(measured[:7], reference)
                if expected:
                    self.assertEqual(measured[:7], expected)
                width = measured[0]
                for left, top, right, bottom in [measured[7:11]] + opaque_boxes(measured[12]):  # wholly opaque inside
                    self.assertTrue(all(alpha[y * width + x] == 255 for y in range(top, bottom) for x in range(left, right)))
        self.assertEqual(pictures.png_header(cases[0][1])[3], 2, 'librsvg writes an opaque picture as RGB')
        self.assertEqual(pictures.measure(cases[0][1])[7:], [0, 0, 40, 30, '-', '-'])
        left, top, right, bottom = pictures.measure(cases[2][1])[2:6]  # the dot spans 22..34 x 6..18
        self.assertTrue(20 <= left and right <= 36 and 4 <= top and bottom <= 20, (left, top, right, bottom))
        ball_inside = pictures.measure(cases[1][1])[7:11]
        self.assertGreater((ball_inside[2] - ball_inside[0]) * (ball_inside[3] - ball_inside[1]), 15 * 15)

    def test_opaque_boxes_hold_most_of_a_round_shape(self):
        # A disc and a cross: no one box holds much of either, a few together do.
        shapes = {'disc': '<circle cx="160" cy="160" r="150" fill="#E23F7D"/>',
                  'cross': '<rect x="130" y="0" width="60" height="320" fill="#E23F7D"/>'
                           '<rect x="0" y="130" width="320" height="60" fill="#E23F7D"/>'}
        for label, body in shapes.items():
            with self.subTest(label):
                data = pictures.rasterise(f'<svg xmlns="http://www.w3.org/2000/svg" width="320" height="320">{body}'
                                          '</svg>', 320, 320)
                measured = pictures.measure(data)
                boxes = [measured[7:11]] + opaque_boxes(measured[12])
                _, alpha = plainly(data)
                inside = {(x, y) for left, top, right, bottom in boxes
                          for y in range(top, bottom) for x in range(left, right)}
                self.assertTrue(all(alpha[y * 320 + x] == 255 for x, y in inside))
                first = (boxes[0][2] - boxes[0][0]) * (boxes[0][3] - boxes[0][1])
                self.assertGreater(len(inside), max(0.75 * alpha.count(255), 1.25 * first), boxes)

    def test_showing_cells_hold_everything_that_can_show(self):
        # A thick ring: clear in the middle and at the corners, so its cells save much over its box; thin
        # dots: finer cells save much more.
        ring = ('<svg xmlns="http://www.w3.org/2000/svg" width="192" height="160"><circle cx="96" cy="80" r="60" '
                'fill="none" stroke="#E23F7D" stroke-width="24"/></svg>')
        dots = ('<svg xmlns="http://www.w3.org/2000/svg" width="192" height="160">' +
                ''.join(f'<circle cx="{x}" cy="{y}" r="1.5" fill="#E23F7D"/>'
                        for x in range(10, 192, 24) for y in range(10, 160, 24)) + '</svg>')
        for label, svg, side in (('ring', ring, None), ('dots', dots, 4)):
            with self.subTest(label):
                self.check_cells(pictures.rasterise(svg, 192, 160), side)

    def check_cells(self, data, side):
        cells = pictures.measure(data)[11]
        self.assertNotEqual(cells, '-')
        cell = int(cells.split(':')[0]) if ':' in cells else 16
        if side:
            self.assertEqual(cell, side)
        cols, rows = -(-192 // cell), -(-160 // cell)
        bits = ''.join(format(int(d, 16), '04b') for d in cells.split(':')[-1])[:cols * rows]
        self.assertLess(bits.count('1'), cols * rows, 'the middle shows nothing')
        _, alpha = plainly(data)
        for y in range(160):
            for x in range(192):
                if not alpha[y * 192 + x]:
                    continue
                # Every shown pixel's cell, and any cell it touches by one pixel, is listed.
                for cy in {(y - 1) // cell, y // cell, (y + 1) // cell} & set(range(rows)):
                    for cx in {(x - 1) // cell, x // cell, (x + 1) // cell} & set(range(cols)):
                        self.assertEqual(bits[cy * cols + cx], '1', (x, y, cx, cy))


class BoundsTableTest(Tree):
    def test_the_table_lists_every_picture_there_and_follows_changes(self):
        good_tree(self.src)
        self.build()

        def table():
            lines = (self.out / pictures.BOUNDS_TABLE).read_text(encoding='utf-8').splitlines()
            return {line.split('\t')[0]: line.split('\t')[1:] for line in lines}

        first = table()
        self.assertEqual(sorted(first), ['bg.png', 'home.png', 'next btn.png', 'square.png'])
        self.assertEqual(first['bg.png'], ['40', '30', '0', '0', '40', '30', '1', '0', '0', '40', '30', '-', '-'])
        self.assertEqual(first['home.png'][:2], ['32', '32'])
        self.assertEqual(first['home.png'][6], '0')
        self.build()
        self.assertEqual(table(), first, 'an up-to-date build keeps every line')

        (self.src / 'art/good/ball.svg').write_text(BALL.replace('r="4"', 'r="2"'))
        (self.src / 'art/good/pictures.tsv').write_text(GOOD_TABLE.replace('square.png\t', 'square2.png\t'))
        self.build()
        after = table()
        self.assertNotIn('square.png', after, 'a picture no longer made leaves the table')
        self.assertIn('square2.png', after)
        left, top, right, bottom = map(int, after['home.png'][2:6])
        self.assertLess(right - left, int(first['home.png'][4]) - int(first['home.png'][2]), 'a smaller ball')


class ParticleTest(Tree):
    def test_plists_and_textures(self):
        write_tree(self.src, {'particles/textures/dot.svg': BALL,
                              'particles/textures/pictures.tsv': 'dot.png\tdot.svg\t16\t16\tsize=16;fill=white;label=\n'})
        (self.src / 'particles/Sparkle one.plist').write_bytes(plistlib.dumps({'textureFileName': 'dot.png', 'duration': 0.4}))
        (self.src / 'particles/Stars.plist').write_bytes(plistlib.dumps({'textureImageData': b'embedded', 'duration': -1.0}))
        with contextlib.redirect_stdout(io.StringIO()):
            names = particles.build_particles(self.src, self.out, 2)
        self.assertEqual(names, ['Sparkle one.plist', 'Stars.plist', 'dot.png'])
        self.assertEqual((self.out / 'Stars.plist').read_bytes(), (self.src / 'particles/Stars.plist').read_bytes())

        (self.src / 'particles/Stars.plist').write_bytes(plistlib.dumps({'textureFileName': 'nothing.png'}))
        (self.src / 'particles/Sparkle one.plist').unlink()
        with contextlib.redirect_stdout(io.StringIO()) as printed, self.assertRaises(pictures.BuildError) as caught:
            particles.build_particles(self.src, self.out, 2)
        self.assertIn("names texture 'nothing.png'", printed.getvalue())
        self.assertEqual(caught.exception.names, ['dot.png'])
        self.assertFalse((self.out / 'Stars.plist').exists())
        self.assertFalse((self.out / 'Sparkle one.plist').exists())


class CommandTest(Tree):
    def run_build(self, *args):
        with contextlib.redirect_stdout(io.StringIO()) as printed, contextlib.redirect_stderr(io.StringIO()):
            code = build.main(['--src', str(self.src), '--out', str(self.out), *args])
        return code, printed.getvalue()

    def test_build_manifest_report_and_sheet(self):
        good_tree(self.src)
        write_tree(self.src, {'names.txt': '# Every file the game asks its asset folder for.\n\n'
                                           '# Buttons\nhome.png\nnext btn.png\nmore.png\n\n'
                                           '# Screens\nbg.png\n'})
        code, printed = self.run_build('--only', 'pictures', '-j', '3')
        self.assertEqual(code, 0, printed)
        self.assertIn('pictures: 4 made, 0 up to date, 0 failed', printed)
        self.assertIn('warning: 1 made names are not in names.txt: square.png', printed)
        self.assertEqual((self.out / 'manifest.txt').read_text().splitlines(),
                         ['bg.png', 'home.png', 'next btn.png', 'square.png'])

        code, printed = self.run_build('--report')
        self.assertRegex(printed, r'Buttons\s+2 made\s+1 missing')
        self.assertRegex(printed, r'Screens\s+1 made\s+0 missing')
        code, printed = self.run_build('--missing', 'butt')
        self.assertEqual(printed.splitlines()[1:], ['more.png'])

        with contextlib.redirect_stdout(io.StringIO()):
            sheet.main(['--assets', str(self.out), '--out', str(self.out.with_name('sheet.png')), '--cell', '60',
                        '--cols', '3', '--names', str(self.src / 'names.txt'), '--section', 'Buttons', '*.png'])
        self.assertEqual(pictures.png_header(self.out.with_name('sheet.png').read_bytes())[:2], (3 * 72 + 12, 44 + 2 * 110))
        self.assertFalse([p for p in self.out.iterdir() if p.name.startswith('.sheet')])

        (self.src / 'art/good/pictures.tsv').write_text(GOOD_TABLE + 'x.png\tball.svg\t9\t9\n')
        code, printed = self.run_build('--only', 'pictures')
        self.assertEqual(code, 1)
        self.assertIn("FAILED art/good/pictures.tsv:6 'x.png'", printed)
        self.assertIn('pictures: 0 made, 4 up to date, 1 failed', printed)


if __name__ == '__main__':
    unittest.main()
