"""The models' contracts, checked on rendered pixels: a blink pair differs only round the eyes, and a
figure placed on the title and character-screen canvases is never cut by the canvas edge."""

import os
import shutil
import struct
import subprocess
import sys
import unittest
import zlib

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
for folder in (HERE, os.path.join(ART, 'common'), os.path.join(ART, 'title'), os.path.join(ART, 'select')):
    sys.path.insert(0, folder)
import people  # noqa: E402
import couple  # noqa: E402  the title screen's placing of the couple
import brides  # noqa: E402  the character screen's placing of the brides

RSVG = shutil.which('rsvg-convert')


def render(svg, width, height):
    """(width, height, alpha rows, RGBA rows) of the SVG rendered at width x height"""
    png = subprocess.run([RSVG, '-w', str(width), '-h', str(height), '-f', 'png'], input=svg.encode(),
                         capture_output=True, check=True).stdout
    at, idat, head = 8, b'', None
    while at < len(png):
        n, kind = struct.unpack('>I4s', png[at:at + 8])
        body = png[at + 8:at + 8 + n]
        if kind == b'IHDR':
            head = struct.unpack('>IIBB', body[:10])
        elif kind == b'IDAT':
            idat += body
        at += 12 + n
    w, h, depth, colour = head
    bpp = 4 if colour == 6 else 3
    raw, stride, rows, prev = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    alpha = [r[3::4] if bpp == 4 else bytes([255]) * w for r in rows]
    return w, h, alpha, rows


def diff_box(a, b, bpp=4):
    """the box (x0, y0, x1, y1) of the pixels that differ between two renders, or None"""
    box = None
    for y, (ra, rb) in enumerate(zip(a, b)):
        if ra == rb:
            continue
        xs = [i // bpp for i in range(len(ra)) if ra[i] != rb[i]]
        x0, x1 = min(xs), max(xs)
        box = (x0, y, x1, y) if box is None else (min(box[0], x0), box[1], max(box[2], x1), y)
    return box


@unittest.skipUnless(RSVG, 'needs rsvg-convert (Debian package librsvg2-bin)')
class BlinkPairs(unittest.TestCase):
    # rendered at a quarter of the canvas; the eye region in those pixels (sheet units / 4), with room
    # for the lashes: full figure eyes at sheet (383, 170), close-up eyes at sheet (383, 412) on canvas A
    CASES = [('full body', people.full_body_svg, 192, 256, (72, 30, 122, 52)),
             ('close-up', people.close_up_svg, 192, 250, (50, 80, 142, 110))]

    def test_closing_the_eyes_changes_only_the_eye_region(self):
        for who in people.WHO:
            for view, make, w, h, (x0, y0, x1, y1) in self.CASES:
                with self.subTest(who=who, view=view):
                    _, _, _, opened = render(make(who, 'open'), w, h)
                    _, _, _, closed = render(make(who, 'closed'), w, h)
                    box = diff_box(opened, closed)
                    self.assertIsNotNone(box, 'the eyes did not close')
                    bx0, by0, bx1, by1 = box
                    self.assertTrue(x0 <= bx0 and bx1 <= x1 and y0 <= by0 and by1 <= y1,
                                    f'pixels changed outside the eyes: {box} not in {(x0, y0, x1, y1)}')

    def test_a_bad_person_or_eye_state_is_refused(self):
        for who, eyes in [(4, 'open'), ('bride', 'open'), (1, 'shut')]:
            with self.subTest(who=who, eyes=eyes), self.assertRaises(ValueError):
                people.full_body_svg(who, eyes)


@unittest.skipUnless(RSVG, 'needs rsvg-convert (Debian package librsvg2-bin)')
class Placement(unittest.TestCase):
    # (person, canvas width, height, scale, feet at) as the title and character screens place them
    CASES = [('groom',) + couple.POSE['groom'], (1,) + couple.POSE['bride']] + \
            [(n, brides.W, brides.H, brides.SCALE, brides.FOOT) for n in (1, 2, 3)]

    def test_placed_figures_stay_inside_their_canvases(self):
        for who, w, h, scale, foot in self.CASES:
            with self.subTest(who=who, canvas=(w, h)):
                _, _, alpha, _ = render(people.placed_svg(who, w, h, scale, foot), w // 2, h // 2)
                edges = alpha[0] + alpha[-1] + bytes(r[0] for r in alpha) + bytes(r[-1] for r in alpha)
                self.assertEqual(max(edges), 0, 'the figure touches the canvas edge')

    def test_the_title_bride_keeps_her_head_below_the_logo(self):
        # her canvas's bottom is at game y 0, so a row r from the top is game y 720 - r
        _, _, alpha, _ = render(couple.svg('bride'), 420, 720)
        top = next(r for r, row in enumerate(alpha) if max(row) > 8)
        self.assertLessEqual(720 - top, 650)

    def test_the_title_groom_fills_his_canvas_under_the_logo(self):
        # his canvas's bottom left is at game (-80, -50): pixel (x, r) is game (x - 80, 750 - r). He
        # stands from below the screen's bottom edge to just under the logo's ribbon (about game y
        # 690), so the couple stands close together, and the screen's left edge does not cut him.
        _, _, alpha, _ = render(couple.svg('groom'), 360, 800)
        rows = [r for r, row in enumerate(alpha) if max(row) > 8]
        self.assertGreaterEqual(rows[-1] - rows[0], 700, 'he is drawn small in his canvas')
        self.assertLess(750 - rows[-1], -30, 'his feet should stand below the screen edge')
        self.assertLessEqual(750 - rows[0], 700, 'his plume reaches the logo')
        left = min(x for r in rows for x in range(360) if alpha[r][x] > 8)
        self.assertGreater(left - 80, 0, 'the screen edge cuts him')


if __name__ == '__main__':
    unittest.main()
