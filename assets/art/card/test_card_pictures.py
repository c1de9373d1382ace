"""The invitation card's layers fit together: one canvas per stack, the wording and the icon on clear
paper inside every frame, the topper rising over the card, the envelope's pocket hiding the card
slid into it, and the post box's front hiding the envelope as it sinks into the slot.
Run: python3 -m unittest discover -s assets/art/card -p 'test_*.py'"""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'common'))

import picture_probe as probe  # noqa: E402

ROWS = probe.table(HERE)
CARD = (384, 450)          # the card's game point: paper and frame share a canvas centred on it


def card_px(pic, x, y):
    """card units (origin at the card's centre, y down) to canvas pixels"""
    return int(pic.w / 2 + x), int(pic.h / 2 + y)


class Canvases(unittest.TestCase):
    def size(self, name):
        return ROWS[name].w, ROWS[name].h

    def test_stacked_layers_share_one_canvas(self):
        groups = [[f'C_frame_{f}.png'] + [f'C_bg_{f}{b}.png' for b in range(1, 7)] for f in range(1, 7)]
        groups.append([f'C_frame_{f}.png' for f in range(1, 7)])
        groups.append([f'C_txt_{t}{c}.png' for t in range(1, 7) for c in range(1, 7)])
        groups.append(['CM_FoldCover11.png', 'CM_FoldCoverUP.png', 'CM_FoldCover12.png'])
        groups.append(['Post_Box.png', 'Post_Box_UP.png'])
        for group in groups:
            with self.subTest(group=group[0]):
                self.assertEqual({self.size(n) for n in group}, {self.size(group[0])})

    def test_strip_buttons_fit_the_strip_band(self):
        names = [n for n in ROWS if n.startswith('Thumb_')]
        self.assertEqual(len(names), 42)
        for name in names:
            w, h = self.size(name)
            with self.subTest(name=name):
                self.assertLessEqual(h, 112)
                self.assertLessEqual(w, 170)

    def test_backdrops_fill_the_screen(self):
        for name in ['Card_Main_BG.png', 'Post_BG.png'] + [f'Card_BG_{i}.png' for i in range(1, 10)]:
            with self.subTest(name=name):
                self.assertEqual(self.size(name), (768, 1024))

    def test_post_box_fits_the_screen_edge(self):
        w, h = self.size('Post_Box.png')
        self.assertLessEqual(600 + w / 2, 768)     # anchored at its bottom centre on game x 600
        self.assertGreaterEqual(h, 700)


class CardLayers(unittest.TestCase):
    @staticmethod
    def content_points(prefix, centre_y):
        """card-unit points covered by any variant of a layer centred at card (0, centre_y)"""
        points = set()
        for v in range(1, 7):
            name = f'{prefix}{v}1.png' if prefix == 'C_txt_' else f'{prefix}{v}.png'
            pic = probe.render(HERE, name)
            for y in range(0, pic.h, 2):
                for x in range(0, pic.w, 2):
                    if pic.alpha(x, y) > 32:
                        points.add((x - pic.w // 2, y - pic.h // 2 + centre_y))
        return points

    def test_wording_and_icon_lie_on_clear_paper_in_every_frame(self):
        # the wording sits at game (384, 430) and the icon at (384, 640): card y +20 and -190
        covered = self.content_points('C_txt_', 450 - 430) | self.content_points('C_icon_', 450 - 640)
        for f in range(1, 7):
            frame = probe.render(HERE, f'C_frame_{f}.png')
            paper = probe.render(HERE, f'C_bg_{f}{f}.png')
            hits = sorted(p for p in covered if frame.alpha(*card_px(frame, *p)) > 32)
            bare = sorted(p for p in covered if paper.alpha(*card_px(paper, *p)) < 255)
            with self.subTest(frame=f):
                self.assertEqual(hits[:5], [])
                self.assertEqual(bare[:5], [])

    def test_toppers_rise_over_the_card(self):
        # the card's top edge crosses the topper canvas (centred at game 820) at game 744
        for m in range(1, 7):
            pic = probe.render(HERE, f'C_M_icon_{m}.png')
            edge = pic.h // 2 + (820 - 744)
            above = sum(a > 128 for a in pic.box_alpha(0, 0, pic.w, edge))
            below = sum(a > 128 for a in pic.box_alpha(0, edge, pic.w, pic.h))
            with self.subTest(topper=m):
                self.assertGreater(above, 4 * below)
                self.assertGreater(above, 0.15 * pic.w * edge)


class Posting(unittest.TestCase):
    def test_pocket_front_hides_the_card_turned_into_it(self):
        # the twice-folded card turned on its side at game (384, 500) covers game x 244..524, y 400..600
        pic = probe.render(HERE, 'CM_FoldCoverUP.png')
        left, top = 384 - pic.w / 2, 612 + pic.h / 2
        box = (int(244 - left), int(top - 600), int(524 - left), int(top - 400))
        self.assertEqual(min(pic.box_alpha(*box)), 255)

    def test_box_front_hides_the_envelope_from_the_slot_down(self):
        # the envelope at 0.3 spans game x 546..660 and sinks from the slot (game 595) to a top at 334
        pic = probe.render(HERE, 'Post_Box_UP.png')
        left, ground = 600 - pic.w / 2, pic.h

        def px(gx, gy):
            return int(gx - left), int(ground - gy)

        x0, slot = px(546, 595)
        x1, low = px(660, 334)
        self.assertEqual(max(pic.box_alpha(0, 0, pic.w, slot)), 0)
        self.assertEqual(min(pic.box_alpha(x0, slot + 1, x1, low)), 255)


if __name__ == '__main__':
    unittest.main()
