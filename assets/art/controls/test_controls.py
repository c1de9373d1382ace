"""The shared buttons' contract, checked on rendered pixels: the game hit-tests a button's whole canvas,
so the button and its soft shadow must end inside it. A shadow cut by the canvas edge shows as a hard
line under the button on every screen."""

import os
import shutil
import struct
import subprocess
import sys
import unittest
import zlib

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(os.path.dirname(HERE), 'common')]
import svgkit  # noqa: E402

RSVG = shutil.which('rsvg-convert')
SHADOWED = ('button.py', 'hue.py')


def alpha_rows(svg):
    """the alpha channel of the SVG rendered at its own size, one bytes object per row"""
    png = subprocess.run([RSVG, '-f', 'png'], input=svg.encode(), capture_output=True, check=True).stdout
    at, idat, head = 8, b'', None
    while at < len(png):
        n, kind = struct.unpack('>I4s', png[at:at + 8])
        if kind == b'IHDR':
            head = struct.unpack('>IIBB', png[at + 8:at + 18])
        elif kind == b'IDAT':
            idat += png[at + 8:at + 8 + n]
        at += 12 + n
    w, h, _, colour = head
    assert colour == 6, 'expected RGBA'
    raw, stride, rows, prev = zlib.decompress(idat), w * 4, [], bytearray(w * 4)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[3::4]))
        prev = line
    return rows


def shadowed_rows():
    """(name, module, args) of every picture in the table drawn with the button shell"""
    with open(os.path.join(HERE, 'pictures.tsv'), encoding='utf-8') as table:
        for line in table:
            fields = line.rstrip('\n').split('\t')
            if line.startswith('#') or len(fields) < 4 or fields[1] not in SHADOWED:
                continue
            args = svgkit._table_args(fields[4] if len(fields) > 4 else '')
            if fields[1] == 'hue.py' and args.get('part') != 'knob':
                continue
            yield fields[0], fields[1][:-3], args


@unittest.skipUnless(RSVG, 'needs rsvg-convert (Debian package librsvg2-bin)')
class ButtonsInsideTheirCanvas(unittest.TestCase):
    def test_button_and_shadow_fade_out_before_the_canvas_edge(self):
        names = []
        for name, module, args in shadowed_rows():
            names.append(name)
            with self.subTest(name=name):
                rows = alpha_rows(__import__(module).svg(**args))
                edge = list(rows[0]) + list(rows[-1]) + [r[0] for r in rows] + [r[-1] for r in rows]
                self.assertLessEqual(max(edge), 8, f'{name}: something reaches the canvas edge')
                # and the shadow is really there: a clear blur below the button, not a faint rim
                below = max(rows[len(rows) * 9 // 10])
                self.assertGreaterEqual(below, 24, f'{name}: no shadow shows under the button')
        self.assertIn('hue_slider_scroll_btn_sel.png', names)


if __name__ == '__main__':
    unittest.main()
