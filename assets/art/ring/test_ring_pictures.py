"""The ring parts fit together in the box: the stacked pictures share their canvases, every part is
cut round its own placement point, every stone rests on the band, every setting holds together with
its stone on the band, and the box's front hides each band below the cushion's slit.
Run: python3 -m unittest discover -s assets/art/ring -p 'test_*.py'"""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'common'))

import picture_probe as probe  # noqa: E402

ROWS = probe.table(HERE)
SCREEN_H = 1024
BAND_AT = (389, 480)
STONE_AT = {'RS2': (350, 520), 'RS1': (348, 524)}
BOX_AT = (384, 530)
SLIT_GAME_Y = 408


def to_screen(at, pic, x, y):
    """a canvas pixel of a picture centred on game point at, as a screen pixel (y down)"""
    return at[0] - pic.w / 2 + x, SCREEN_H - at[1] - pic.h / 2 + y


def from_screen(at, pic, sx, sy):
    return int(round(sx - (at[0] - pic.w / 2))), int(round(sy - (SCREEN_H - at[1] - pic.h / 2)))


class Canvases(unittest.TestCase):
    def test_parts_are_cut_round_their_placement_points(self):
        for prefix in ('RS1', 'RS2'):
            for v in range(1, 7):
                band, stone, setting = (ROWS[f'{prefix}_Use{c}{v}.png'] for c in (1, 2, 3))
                with self.subTest(prefix=prefix, v=v):
                    self.assertEqual(band.args['at'], '%d,%d' % BAND_AT)
                    self.assertEqual(stone.args['at'], '%d,%d' % STONE_AT[prefix])
                    self.assertEqual(setting.args['at'], stone.args['at'])
                    self.assertEqual((stone.w, stone.h), (setting.w, setting.h))
        self.assertEqual((ROWS['RS_RingBox1.png'].w, ROWS['RS_RingBox1.png'].h),
                         (ROWS['RS_RingBox2.png'].w, ROWS['RS_RingBox2.png'].h))

    def test_strip_buttons_fit_the_strip_band(self):
        for name, row in ROWS.items():
            if '_Main' in name or '_Panel' in name:
                with self.subTest(name=name):
                    self.assertLessEqual(row.h, 132 if '_Main' in name else 112)
                    self.assertLessEqual(row.w, 170)


class InTheBox(unittest.TestCase):
    def test_front_hides_every_band_below_the_slit(self):
        front = probe.render(HERE, 'RS_RingBox2.png')
        for prefix in ('RS1', 'RS2'):
            for v in range(1, 7):
                band = probe.render(HERE, f'{prefix}_Use1{v}.png')
                showing = []
                for y in range(0, band.h, 2):
                    for x in range(0, band.w, 2):
                        sx, sy = to_screen(BAND_AT, band, x, y)
                        if band.alpha(x, y) > 0 and sy > SCREEN_H - SLIT_GAME_Y + 4:
                            if front.alpha(*from_screen(BOX_AT, front, sx, sy)) < 255:
                                showing.append((sx, sy))
                with self.subTest(prefix=prefix, band=v):
                    self.assertEqual(showing[:5], [])

    def test_every_stone_rests_on_the_band(self):
        for prefix in ('RS1', 'RS2'):
            band = probe.render(HERE, f'{prefix}_Use11.png')
            for v in range(1, 7):
                stone = probe.render(HERE, f'{prefix}_Use2{v}.png')
                sx, _ = to_screen(STONE_AT[prefix], stone, 0, 0)
                column = int(384 - sx)
                lowest = max(y for y in range(stone.h) if stone.alpha(column, y) > 128)
                touch = to_screen(STONE_AT[prefix], stone, column, lowest)
                bx, by = from_screen(BAND_AT, band, *touch)
                with self.subTest(prefix=prefix, stone=v):
                    self.assertGreater(max(band.box_alpha(bx - 1, by - 1, bx + 2, by + 4)), 128)

    def test_every_setting_holds_together(self):
        # a setting with its stone on the band is one piece: no part of it (a side stone, a
        # baguette, a claw) floats apart; only glints smaller than a small stone may stand alone
        for prefix in ('RS1', 'RS2'):
            band = probe.render(HERE, f'{prefix}_Use11.png')
            stone = probe.render(HERE, f'{prefix}_Use23.png')
            for v in range(1, 7):
                setting = probe.render(HERE, f'{prefix}_Use3{v}.png')
                solid = set()
                for pic, at in ((band, BAND_AT), (stone, STONE_AT[prefix]), (setting, STONE_AT[prefix])):
                    for y in range(pic.h):
                        for x in range(pic.w):
                            if pic.alpha(x, y) > 128:
                                sx, sy = to_screen(at, pic, x, y)
                                if sy < SCREEN_H - SLIT_GAME_Y:
                                    solid.add((int(sx), int(sy)))
                pieces, seen = [], set()
                for p in solid:
                    if p in seen:
                        continue
                    piece, todo = [], [p]
                    seen.add(p)
                    while todo:
                        x, y = todo.pop()
                        piece.append((x, y))
                        for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                            if q in solid and q not in seen:
                                seen.add(q)
                                todo.append(q)
                    pieces.append(len(piece))
                with self.subTest(prefix=prefix, setting=v):
                    self.assertEqual(sorted(size for size in pieces if size >= 120)[:-1], [])


if __name__ == '__main__':
    unittest.main()
