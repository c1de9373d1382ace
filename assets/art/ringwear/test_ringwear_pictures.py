"""The ring exchange's pictures line up with the level's points (exchange.py): each ring finger is
solid at the ring's seat and ends before the drop spot, the plate's cushion holds the ring's rest
point, and the mandap is opaque (the drag probe and target lie under it)."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'common'))
sys.path.insert(0, str(HERE))
import picture_probe as probe  # noqa: E402


def picture_point(game, centre, size):
    """a game point in a picture of size centred at game point centre (picture y down)"""
    return round(game[0] - centre[0] + size[0] / 2), round(size[1] / 2 - (game[1] - centre[1]))


class Exchange(unittest.TestCase):
    def test_each_ring_finger_holds_its_seat_and_ends_before_its_drop_spot(self):
        for name, centre, seat, tip_side, drop in (('RW_Woman1.png', (130, 512), (260, 505), 1, (400, 510)),
                                                   ('RW_Man1.png', (630, 512), (500, 470), -1, (420, 470))):
            pic = probe.render(HERE, name)
            x, y = picture_point(seat, centre, (pic.w, pic.h))
            self.assertGreater(pic.alpha(x, y), 200, f'{name}: the seat is on the finger')
            self.assertGreater(pic.alpha(x + 40 * tip_side, y), 200, f'{name}: the finger goes on past the seat')
            dx, dy = picture_point(drop, centre, (pic.w, pic.h))
            beyond = [pic.alpha(px, dy) for px in range(dx - 5, dx + 6) if 0 <= px < pic.w]
            self.assertLess(max(beyond, default=0), 40, f'{name}: the drop spot lies past the fingertip')

    def test_a_worn_ring_is_as_tall_as_the_finger_with_its_stone_in_place(self):
        # the bride's pink stone sits on the finger's centre line, the groom's diamond on its top edge
        for name, half, stone in (('RW_WomanRing1.png', 12, -6), ('RW_ManRing1.png', 14, -18)):
            pic = probe.render(HERE, name)
            cx, cy = pic.w // 2, pic.h // 2
            self.assertGreater(pic.alpha(cx, cy + half - 2), 200, f'{name}: the band crosses the finger')
            self.assertGreater(pic.alpha(cx, cy + stone), 200, f'{name}: the stone in its place')
            if name == 'RW_WomanRing1.png':
                r, g, b, _ = pic.rgba[((cy + stone) * pic.w + cx) * 4:((cy + stone) * pic.w + cx) * 4 + 4]
                self.assertGreater(r - g, 60, f'{name}: the pink stone on the centre line')
            self.assertLess(max(pic.box_alpha(0, cy + half + 6, pic.w, pic.h)), 20, f'{name}: hangs below the finger')

    def test_no_sherwani_cuff_shows_on_the_grooms_hand(self):
        # whatever sherwani he chose, the screen shows his bare wrist up to its right edge (game x 768)
        pic = probe.render(HERE, 'RW_Man1.png')
        edge = picture_point((768, 470), (630, 512), (pic.w, pic.h))[0]
        row = [pic.rgba[(192 * pic.w + x) * 4:(192 * pic.w + x) * 4 + 4] for x in range(edge - 120, edge)]
        cloth = [px for px in row if px[3] > 200 and px[1] > 200 and px[2] > 150]  # cream or ivory, not skin
        self.assertLess(len(cloth), 10, 'a cuff shows on screen')

    def test_the_cushion_holds_the_rings_rest_inside_the_dish(self):
        pic = probe.render(HERE, 'RW_Plate.png')
        # the bride's plate: its right edge on the screen's, the ring 198 left of it and 50 above the middle
        x, y = pic.w - 198, pic.h // 2 - 50
        self.assertGreater(pic.alpha(x, y), 200)
        self.assertGreater(pic.alpha(pic.w // 2, pic.h // 2), 200)
        # the ring lies well inside the dish, not on its back rim: the dish's solid rows at that column
        solid = [row for row in range(pic.h) if pic.alpha(x, row) > 200]
        top, bottom = solid[0], solid[-1]
        self.assertTrue(0.3 < (y - top) / (bottom - top) < 0.55, f'the ring lies at {y} in the dish {top}-{bottom}')

    def test_the_mandap_is_opaque(self):
        self.assertEqual(min(probe.render(HERE, 'RingWear_BG.png').box_alpha(0, 0, 768, 1024)), 255)


if __name__ == '__main__':
    unittest.main()
