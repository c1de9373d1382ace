"""The invitation card's layers fit together: one canvas per stack, the wording and the icon on clear
paper inside every frame, the topper rising over the card and resting on every frame's edge, no
ornament cut by its canvas, wording colours that tell apart, the envelope's pocket hiding the card
slid into it, and the post box's front hiding the envelope as it sinks into the slot.
Run: python3 -m unittest discover -s assets/art/card -p 'test_*.py'"""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'common'))
sys.path.insert(0, str(HERE))

import picture_probe as probe  # noqa: E402

ROWS = probe.table(HERE)
CARD = (384, 450)          # the card's game point: paper and frame share a canvas centred on it
CARD_TOP = 744             # the card's top edge at its centre, in game y
TOPPER_AT = 820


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
        groups.append([f'C_icon_{i}.png' for i in range(1, 7)])
        groups.append([f'C_M_icon_{m}.png' for m in range(1, 7)])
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

    def test_icon_box_sits_between_the_wording_and_the_card_top(self):
        icon, text = ROWS['C_icon_1.png'], ROWS['C_txt_11.png']
        self.assertGreaterEqual(640 - icon.h / 2, 430 + text.h / 2)     # clear of the wording's box
        self.assertLessEqual(640 + icon.h / 2, CARD_TOP)
        self.assertLessEqual(icon.w, ROWS['C_frame_1.png'].w)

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


class Ornaments(unittest.TestCase):
    def test_ornaments_are_not_cut_by_their_canvas(self):
        # an icon or a topper lies whole on its canvas (a topper's lower part is hidden by the card
        # on the card, but not in its thumbnail)
        for name in [f'C_icon_{i}.png' for i in range(1, 7)] + [f'C_M_icon_{m}.png' for m in range(1, 7)]:
            pic = probe.render(HERE, name)
            edges = {'top': pic.box_alpha(0, 0, pic.w, 1), 'left': pic.box_alpha(0, 0, 1, pic.h),
                     'right': pic.box_alpha(pic.w - 1, 0, pic.w, pic.h)}
            edges['bottom'] = pic.box_alpha(0, pic.h - 1, pic.w, pic.h)
            for side, alphas in edges.items():
                with self.subTest(name=name, side=side):
                    self.assertLessEqual(max(alphas), 40)

    def test_toppers_rest_on_every_frames_edge(self):
        # wherever a topper comes down to a straight top edge, it also reaches a curved one (arch,
        # temple, oval) in that column: no background shows between the topper and the card
        tops = {}
        for f in range(1, 7):
            paper, frame = probe.render(HERE, f'C_bg_{f}1.png'), probe.render(HERE, f'C_frame_{f}.png')
            column = [next((y for y in range(paper.h) if max(paper.alpha(x, y), frame.alpha(x, y)) > 128), paper.h)
                      for x in range(paper.w)]
            # the edge's line at the scale of a topper: the notches between lace scallops don't count
            tops[f] = [min(column[max(0, x - 14):x + 15]) for x in range(paper.w)], paper
        for m in range(1, 7):
            pic = probe.render(HERE, f'C_M_icon_{m}.png')
            left = CARD[0] - pic.w // 2
            flat = pic.h // 2 + (TOPPER_AT - CARD_TOP) - 1
            for f, (top, paper) in tops.items():
                gaps = []
                for x in range(0, pic.w, 2):
                    if pic.alpha(x, flat) < 128:
                        continue
                    px = x + left - (CARD[0] - paper.w // 2)
                    edge = top[px] + (TOPPER_AT - CARD[1]) - (paper.h // 2) + pic.h // 2
                    gap = run = 0
                    for y in range(flat, min(edge, pic.h)):
                        run = run + 1 if pic.alpha(x, y) < 128 else 0
                        gap = max(gap, run)
                    if gap > 3:
                        gaps.append((x - pic.w // 2, gap))
                with self.subTest(topper=m, frame=f):
                    self.assertEqual(gaps[:5], [])


class Wording(unittest.TestCase):
    def test_wording_colours_tell_apart(self):
        # every pair of colours is far apart (CIE Lab distance of their base shades), so even the
        # small colour blobs of the strip read as six different colours
        import wording

        def lab(hex_colour):
            rgb = [int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
            lin = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb]
            xyz = [sum(m * c for m, c in zip(row, lin)) for row in
                   ((0.4124 / 0.9505, 0.3576 / 0.9505, 0.1805 / 0.9505), (0.2126, 0.7152, 0.0722),
                    (0.0193 / 1.089, 0.1192 / 1.089, 0.9505 / 1.089))]
            f = [t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116 for t in xyz]
            return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])

        shades = {c: lab(v[1]) for c, v in wording.COLOURS.items()}
        for a in shades:
            for b in shades:
                if a < b:
                    with self.subTest(pair=(a, b)):
                        self.assertGreater(sum((p - q) ** 2 for p, q in zip(shades[a], shades[b])) ** 0.5, 30)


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
        self.assertEqual(max(pic.box_alpha(x0, 0, x1, slot)), 0)
        self.assertEqual(min(pic.box_alpha(x0, slot + 1, x1, low)), 255)


if __name__ == '__main__':
    unittest.main()
