"""The dress-up pictures' rules, checked on rendered pixels: the closed lids hide the open eye, the
dresses cover her body but leave the arms and hands in front of them, the bangles sit on the wrists,
the hair leaves her face and her left upper arm (the armlet) clear, the eye-canvas layers stay inside
their canvas, and the rooms are opaque. Sheet units: y down, game y = 1024 - sheet y."""

import itertools
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'common'))
sys.path.insert(0, str(HERE))
import picture_probe as probe  # noqa: E402

E_X, E_Y = 283, 120   # the eye canvas's top-left on the figure's sheet


class Bride(unittest.TestCase):
    def test_closed_lids_cover_the_open_eye_of_each_bride(self):
        whites = probe.render(HERE, 'DU_white_eyes.png')
        liner = probe.render(HERE, 'DU_liner.png')
        for who in (1, 2, 3):
            lids = probe.render(HERE, f'dressup_close_{who}.png')
            bare = [(x, y) for y in range(120, 220) for x in range(283, 483)
                    if (whites.alpha(x, y) > 60 or liner.alpha(x - E_X, y - E_Y) > 60) and lids.alpha(x, y) < 200]
            self.assertEqual(bare, [], f'bride {who}: {len(bare)} pixels of the open eye show')

    def test_eye_canvas_layers_fade_out_before_its_edges(self):
        for name in ('DU_liner.png', 'dressup_eye_shadow_8.png', 'dressup_eyelash_12.png',
                     'dressup_close_eyelash_14.png', 'dressup_eye_6.png'):
            self.assertLess(probe.render(HERE, name).edge_alpha(), 40, name)

    def test_hair_leaves_the_face_and_the_armlet_clear(self):
        for n in range(1, 13):
            hair = probe.render(HERE, f'dressup_hair_{n}.png')
            self.assertGreater(hair.alpha(384, 62), 200, f'hair {n} on her crown')
            for clear in ((349, 170), (417, 170), (384, 196), (384, 223), (462, 388), (471, 388), (384, 300)):
                self.assertLess(hair.alpha(*clear), 40, f'hair {n} over {clear}')

    def test_no_background_shows_between_her_jaw_and_the_hair_behind_it(self):
        # the shared hair is cut round all three faces; under each bride's jaw her body fills the rest
        under_jaw = [(x, y) for x in (330, 345, 360, 408, 423, 438) for y in (240, 248)]
        bodies = {who: probe.render(HERE, f'dressup_character_{who}.png') for who in (1, 2, 3)}
        for n in (1, 2, 6, 7):   # long hair, a bun, braids, curls
            hair = probe.render(HERE, f'dressup_hair_{n}.png')
            for who, body in bodies.items():
                gaps = [p for p in under_jaw if max(body.alpha(*p), hair.alpha(*p)) < 200]
                self.assertEqual(gaps, [], f'bride {who} in hair {n}')


class Dresses(unittest.TestCase):
    ON_HER = ((385, 345), (385, 400), (385, 600), (300, 900), (470, 900))
    ARMS_IN_FRONT = ((352, 520), (420, 520), (322, 492), (450, 492), (386, 530))

    def test_each_dress_covers_her_and_leaves_her_arms_and_hands_in_front(self):
        for n in range(1, 13):
            cloth = probe.render(HERE, f'dressup_dress_{n}.png')
            for p in self.ON_HER:
                self.assertGreater(cloth.alpha(*p), 200, f'dress {n} at {p}')
            gold = probe.render(HERE, f'dressup_dressup_{n}.png')
            for p in self.ARMS_IN_FRONT:
                self.assertEqual(cloth.alpha(*p), 0, f'dress {n} over her arm or hand at {p}')
                self.assertEqual(gold.alpha(*p), 0, f'gold of dress {n} over her arm or hand at {p}')

    def test_no_gold_of_a_dress_lies_on_her_bare_forearms_and_hands(self):
        # below the longest sleeve's cuff the arms and hands hang in front of the dress: wherever the
        # cloth leaves her skin bare, its gold overlay must leave it bare too (a motif printed across
        # her forearms is the fault this finds)
        body = probe.render(HERE, 'dressup_character_1.png')
        inside = lambda x, y: min(body.box_alpha(x - 3, y - 3, x + 4, y + 4)) > 200   # not her outline
        skin = [(x, y) for y in range(452, 562, 2) for x in range(270, 500, 2) if inside(x, y)]
        for n in range(1, 13):
            cloth = probe.render(HERE, f'dressup_dress_{n}.png')
            gold = probe.render(HERE, f'dressup_dressup_{n}.png')
            on_skin = [p for p in skin if cloth.alpha(*p) < 10 and gold.alpha(*p) > 40]
            self.assertEqual(on_skin, [], f'gold of dress {n} on her bare arms or hands')

    def test_every_dress_is_its_own_design(self):
        import dresses as D
        shape = lambda d: (d.skirt, d.bodice, d.sleeves, d.dupatta, d.motif, d.border)
        for (i, a), (j, b) in itertools.combinations(enumerate(D.DESIGNS, 1), 2):
            differ = sum(x != y for x, y in zip(shape(a), shape(b)))
            self.assertGreaterEqual(differ, 3, f'dresses {i} and {j} differ in {differ} ways only')
        self.assertEqual(len({d.cloth for d in D.DESIGNS}), len(D.DESIGNS))


class Jewels(unittest.TestCase):
    def test_bangles_sit_on_both_wrists(self):
        for n in (1, 4, 8, 10, 15):
            b = probe.render(HERE, f'dressup_bottom_{n}.png')
            for wrist in ((342, 512), (432, 512)):
                self.assertGreater(b.alpha(*wrist), 150, f'bangles {n} at {wrist}')

    def test_armlets_sit_on_her_left_upper_arm(self):
        for n in (1, 7, 12):
            a = probe.render(HERE, f'dressup_accessories_{n}.png')
            self.assertGreater(a.alpha(471, 388), 150, f'armlet {n}')
            self.assertEqual(max(a.box_alpha(0, 0, 420, 1024)), 0, f'armlet {n} strays from the arm')


class Rooms(unittest.TestCase):
    def test_rooms_are_opaque(self):
        for n in range(1, 6):
            r = probe.render(HERE, f'dressup_bg_{n}.png')
            self.assertEqual(min(r.box_alpha(0, 0, r.w, r.h)[::97]), 255, f'room {n}')


if __name__ == '__main__':
    unittest.main()
