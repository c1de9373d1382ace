"""The spa pictures' rules, checked on rendered pixels: the close-up layers lie in register (the eyes
open where the whites and irises are, the closed lids hide the open lash line), and the canvases the
game hit-tests have the sizes its rules need."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'common'))
import picture_probe as probe  # noqa: E402

# game point -> canvas-A pixel (the canvas is centred at game (384, 500), y down)
def on_a(x, y):
    return int(x - 384 + 384), int(500 - y + 500)


class CloseUp(unittest.TestCase):
    def test_each_bride_has_see_through_eye_openings_over_the_whites_and_irises(self):
        whites, irises = probe.render(HERE, 'eye_white.png'), probe.render(HERE, 'spa_eyes.png')
        for n in (1, 2, 3):
            face = probe.render(HERE, f'spa_char_{n}.png')
            for eye in ((293, 612), (474, 612)):
                x, y = on_a(*eye)
                self.assertEqual(face.alpha(x, y), 0, f'bride {n} eye {eye}')
                self.assertGreater(irises.alpha(x, y), 200)
                self.assertGreater(whites.alpha(x + 40, y), 200)
            lips = on_a(383, 450)
            self.assertGreater(face.alpha(*lips), 200)  # the face behind the lips
            self.assertGreater(face.alpha(*on_a(384, 745)), 200, 'the forehead')

    def test_the_closed_lids_of_every_bride_hide_the_open_lash_line(self):
        lash = probe.render(HERE, 'spa_eyes_back.png')
        ox, oy = on_a(388 - lash.w / 2, 623 + lash.h / 2)
        for n in (1, 2, 3):
            lids = probe.render(HERE, f'spa_close_{n}.png')
            shown = [(x, y) for y in range(lash.h) for x in range(lash.w)
                     if lash.alpha(x, y) > 40 and lids.alpha(ox + x, oy + y) < 250]
            self.assertEqual(shown, [], f'bride {n}: {len(shown)} lash pixels show through the lids')


# drops and blemish marks that the rub, shower and towel reach: they lie inside every mask's box
DROPS = [(272, 705), (328, 739), (462, 728), (390, 683), (378, 579), (416, 555), (511, 543), (477, 483),
         (404, 420), (284, 474), (332, 500), (300, 543)]
MARKS = [(354, 729), (374, 630), (432, 533), (460, 470), (314, 452), (255, 535)]
MASKS = {'spasection_soap_mask.png': (380, 597), 'spasection_lotion_mask.png': (381, 594),
         'spasection_lostion-2_mask.png': (381, 594), 'spasection_lotion-3_mask.png': (381, 594)}


def at(pic, centre, point):
    """canvas pixel of a game point for a picture placed at game centre"""
    return int(point[0] - centre[0] + pic.w / 2), int(centre[1] - point[1] + pic.h / 2)


class Spa(unittest.TestCase):
    def test_every_mask_covers_the_drops_and_marks_and_leaves_the_eyes_and_mouth_clear(self):
        for name, centre in MASKS.items():
            pic = probe.render(HERE, name)
            for p in DROPS + MARKS:
                x, y = at(pic, centre, p)
                self.assertTrue(0 <= x < pic.w and 0 <= y < pic.h, f'{name}: {p} outside the rub area')
            for p in ((293, 612), (474, 612), (383, 450)):
                self.assertEqual(pic.alpha(*at(pic, centre, p)), 0, f'{name} covers {p}')
            self.assertGreater(pic.alpha(*at(pic, centre, (383, 530))), 150, f'{name}: the nose is bare')

    def test_every_mask_stays_on_the_skin_of_each_bride(self):
        faces = [probe.render(HERE, f'spa_char_{n}.png') for n in (1, 2, 3)]
        for name, centre in MASKS.items():
            pic = probe.render(HERE, name)
            for n, face in enumerate(faces, 1):
                off = [(x, y) for y in range(0, pic.h, 3) for x in range(0, pic.w, 3) if pic.alpha(x, y) > 30
                       and face.alpha(*on_a(x - pic.w / 2 + centre[0], centre[1] - (y - pic.h / 2))) < 200]
                self.assertEqual(off, [], f'{name} lies off bride {n}\'s face at {len(off)} points')

    def test_the_dirt_lies_inside_its_canvas(self):
        # a smudge cut by its canvas shows as a straight edge on the face
        for name in ('spasection_dirty-face.png', 'Spa_dirty_face_2.png'):
            self.assertLess(probe.render(HERE, name).edge_alpha(), 8, name)

    def test_the_laid_slices_hide_the_whole_eye_and_its_lashes(self):
        whites, lash = probe.render(HERE, 'eye_white.png'), probe.render(HERE, 'spa_eyes_back.png')
        lash_left, lash_top = 388 - lash.w / 2, 623 + lash.h / 2
        slices = [(probe.render(HERE, 'cukeTake.png'), (300.1521, 607.84259)),
                  (probe.render(HERE, 'cukeTake2.png'), (477.845398, 605.845886))]
        for pic, centre in slices:
            shown = []
            for gy in range(int(centre[1]) - 60, int(centre[1]) + 60):
                for gx in range(int(centre[0]) - 80, int(centre[0]) + 80):
                    lx, ly = int(gx - lash_left), int(lash_top - gy)
                    eye = whites.alpha(*on_a(gx, gy)) > 40 or (0 <= lx < lash.w and 0 <= ly < lash.h and lash.alpha(lx, ly) > 40)
                    x, y = at(pic, centre, (gx, gy))
                    if eye and not (0 <= x < pic.w and 0 <= y < pic.h and pic.alpha(x, y) > 200):
                        shown.append((gx, gy))
            self.assertEqual(shown, [], f'{len(shown)} eye pixels show beside the slice at {centre}')

    def test_the_tools_tips_lie_where_the_probes_are(self):
        tweezers = [probe.render(HERE, f'spasection_twizzer_{s}.png') for s in ('open', 'close')]
        for t in tweezers:  # the points at (-80, +10) of the centre: within a few pixels of the left end
            x, y = at(t, (0, 0), (-80, 10))
            self.assertTrue(any(t.alpha(x + dx, y + dy) > 200 for dx in range(-6, 7) for dy in range(-5, 6)))
        for name in ('pimple_hand_01.png', 'pimple_hand_02.png'):
            hand = probe.render(HERE, name)
            x, y = at(hand, (0, 0), (70, -18))
            self.assertEqual(hand.alpha(x, y), 0, f'{name}: the loop is open over the pimple')
            self.assertTrue(any(hand.alpha(x + d, y) > 200 for d in (-9, 9)), f'{name}: no loop round the tip')

    def test_the_frames_of_each_animation_share_one_canvas(self):
        rows = probe.table(HERE)
        for family in (['pimple_0%d.png' % f for f in range(1, 6)], ['pimple_hand_01.png', 'pimple_hand_02.png'],
                       ['spasection_twizzer_open.png', 'spasection_twizzer_close.png']):
            self.assertEqual(len({(rows[n].w, rows[n].h) for n in family}), 1, family)


if __name__ == '__main__':
    unittest.main()
