"""The groom dress-up pictures' rules, checked on rendered pixels: the blink pair differs only in the
eyes, every costume variant is its own design, each family dresses its own part of him and leaves the
rest clear (the turban his crown, not his eyes; the sherwani his body, not his face or feet; the juttis
his feet, above the canvas's bottom rows that the couple's layer cuts off; the necklace his chest),
and the rooms are opaque. Sheet units: y down, game y = 1024 - sheet y."""

import hashlib
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'common'))
sys.path.insert(0, str(HERE))
import picture_probe as probe  # noqa: E402

EYES = (283, 120, 483, 220)


class Groom(unittest.TestCase):
    def test_the_blink_pair_differs_only_in_the_eyes(self):
        a, b = probe.render(HERE, 'man_character_1.png'), probe.render(HERE, 'man_character_2.png')
        x0, y0, x1, y1 = EYES
        changed = [(x, y) for y in range(0, 1024, 2) for x in range(0, 768, 2)
                   if a.rgba[(y * 768 + x) * 4:(y * 768 + x) * 4 + 4] != b.rgba[(y * 768 + x) * 4:(y * 768 + x) * 4 + 4]]
        self.assertTrue(changed)
        self.assertEqual([p for p in changed if not (x0 <= p[0] < x1 and y0 <= p[1] < y1)], [])

    def test_each_family_has_twelve_designs_that_dress_their_own_part(self):
        rules = {
            'safa': ([(384, 60), (384, 120)], [(349, 170), (417, 170), (384, 230)]),
            'dress': ([(384, 400), (300, 560), (470, 560), (384, 700)], [(384, 196), (340, 962), (428, 962)]),
            'shoes': ([(340, 962), (428, 962)], [(384, 600), (384, 196)]),
            'necklace': ([], [(384, 240), (384, 196), (384, 700)]),
        }
        for family, (opaque, clear) in rules.items():
            seen = set()
            for n in range(1, 13):
                pic = probe.render(HERE, f'boy_{family}_{n}.png')
                seen.add(hashlib.sha256(bytes(pic.rgba)).hexdigest())
                for p in opaque:
                    self.assertGreater(pic.alpha(*p), 200, f'{family} {n} at {p}')
                for p in clear:
                    self.assertLess(pic.alpha(*p), 40, f'{family} {n} over {p}')
                self.assertLess(max(pic.box_alpha(0, 984, 768, 1024)), 20, f'{family} {n} in the cut-off rows')
                if family == 'safa':
                    self.assertLess(max(pic.box_alpha(0, 0, 768, 10)), 8, f'turban {n} runs off the top')
                if family == 'shoes':
                    self.assertLess(max(pic.box_alpha(0, 974, 768, 1024)), 8, f'shoes {n} below game y 50')
                if family == 'necklace':
                    self.assertGreater(max(pic.box_alpha(340, 290, 430, 560)), 200, f'necklace {n} on his chest')
            self.assertEqual(len(seen), 12, f'{family}: some variants are the same picture')

    def test_every_pair_of_shoes_covers_his_bare_feet(self):
        # below the churidar's gathers (sheet row 952) nothing of him may show past a closed shoe's
        # outline; the sandal (pair 4) shows his foot between its straps but not past its sole
        body = probe.render(HERE, 'man_character_1.png')
        for n in range(1, 13):
            shoes = probe.render(HERE, f'boy_shoes_{n}.png')
            rows = range(966 if n == 4 else 952, 1024)
            shown = [(x, y) for y in rows for x in range(260, 508)
                     if body.alpha(x, y) > 60 and shoes.alpha(x, y) < 150]
            self.assertEqual(shown, [], f'shoes {n} leave his foot showing')

    def test_the_metal_trims_are_exact_greys_the_hue_slider_leaves_alone(self):
        # the slider turns colours about the grey axis: only R = G = B stays put, so a sherwani's hem
        # band and a turban's brim must be exact greys (a warm ivory would tint with the cloth)
        import costume as C
        brim = {'wide': 118, 'small': 125}
        for n in range(1, 13):
            hem_y = C.SHERWANIS[n - 1][4] + 8
            for name, points in ((f'boy_dress_{n}.png', [(340, hem_y), (384, hem_y), (430, hem_y)]),
                                 (f'boy_safa_{n}.png', [(384, brim.get(C.SAFAS[n - 1][1], 120))])):
                pic = probe.render(HERE, name)
                for x, y in points:
                    r, g, b, a = pic.rgba[(y * 768 + x) * 4:(y * 768 + x) * 4 + 4]
                    self.assertEqual((a, r - g, g - b), (255, 0, 0), f'{name} at {(x, y)}: ({r}, {g}, {b})')

    def test_rooms_are_opaque(self):
        for n in range(1, 5):
            pic = probe.render(HERE, f'Boy_Dressup_bg_{n}.png')
            self.assertEqual(min(pic.box_alpha(0, 0, 768, 1024)), 255, f'room {n}')

    def test_he_stands_on_ground_not_water(self):
        # the courtyard's basins and the lake keep off the strip under his feet (sheet x 300-470, y 950-1024)
        for n in (2, 4):
            pic = probe.render(HERE, f'Boy_Dressup_bg_{n}.png')
            for x in range(300, 471, 10):
                for y in range(950, 1024, 8):
                    r, g, b, _ = pic.rgba[(y * 768 + x) * 4:(y * 768 + x) * 4 + 4]
                    self.assertGreater(r, b, f'room {n}: water under his feet at ({x}, {y})')


if __name__ == '__main__':
    unittest.main()
