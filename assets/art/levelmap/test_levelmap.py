"""The level map's layout contracts: the card (and its swing) never cuts an ornament of the board, the
lock never covers a card's name, and the floor stays plain behind the three buttons."""

import math
import os
import re
import sys
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(os.path.dirname(HERE), 'common')]
import board  # noqa: E402
import card_frame  # noqa: E402
import festive  # noqa: E402
import hall  # noqa: E402

MARIGOLD_R = 15     # the marigold symbol's radius at scale 1
SWING = 7           # how far a corner of the card moves as it swings a degree either way


def outside(x, y, box):
    """how far (x, y) lies outside the rounded box (x0, y0, x1, y1, r); negative inside"""
    x0, y0, x1, y1, r = box
    cx, cy = min(max(x, x0 + r), x1 - r), min(max(y, y0 + r), y1 - r)
    if x0 + r <= x <= x1 - r or y0 + r <= y <= y1 - r:
        return max(x0 - x, x - x1, y0 - y, y - y1)
    return math.hypot(x - cx, y - cy) - r


class BoardAroundTheCard(unittest.TestCase):
    def test_every_marigold_stays_clear_of_the_swinging_card(self):
        flowers = [(p, board.GARLAND_SCALE) for g in board.GARLANDS
                   for p in festive.along_quad(*g, board.GARLAND_STEP)]
        flowers += [((x, board.STRANDS_Y[0]), 0.62) for x in board.STRANDS_X]
        for (x, y), scale in flowers:
            with self.subTest(flower=(round(x), round(y))):
                self.assertGreaterEqual(outside(x, y, board.CARD_RIM), MARIGOLD_R * scale + SWING)

    def test_the_window_fits_the_card_with_a_narrow_margin(self):
        (w0, w1), (c0, c1) = [(b[:2], b[2:4]) for b in (board.WINDOW, board.CARD_RIM)]
        margins = [c0[0] - w0[0], c0[1] - w0[1], w1[0] - c1[0], w1[1] - c1[1]]
        self.assertTrue(all(SWING < m <= 20 for m in margins), margins)


class CardAndLock(unittest.TestCase):
    def test_every_name_plaque_is_centred_and_ends_short_of_the_lock(self):
        lock_left = card_frame.LOCK_AT[0] - 50      # the lock is 100 wide
        for level in card_frame.LEVELS:
            with self.subTest(level=level):
                x, w = map(float, re.search(r'<rect x="([\d.]+)" y="[\d.]+" width="([\d.]+)"',
                                            card_frame.plaque(level)).groups())
                self.assertAlmostEqual(x + w / 2, card_frame.W / 2)
                self.assertLessEqual(x + w + SWING, lock_left)


class FloorBehindTheButtons(unittest.TestCase):
    def test_no_rangoli_flower_behind_a_button(self):
        for x in hall.RANGOLI_X:
            for b in hall.BUTTONS_X:
                self.assertGreaterEqual(abs(x - b), 48 + 13 + 8, (x, b))


if __name__ == '__main__':
    unittest.main()
