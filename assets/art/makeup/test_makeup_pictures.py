"""The makeup pictures' rules, checked on rendered pixels: layers that must fit the face do (irises inside
the eye openings, eye-canvas layers not cut by their canvas, every hairstyle over the scalp and clear of
the face), and the canvases the game hit-tests keep the targets apart."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'common'))
import picture_probe as probe  # noqa: E402

SPA = HERE.parent / 'spa'


def on_a(x, y):
    """game point -> canvas-A pixel (the canvas is centred at game (384, 500), y down)"""
    return int(x), int(1000 - y)


def b_to_a(x, y):
    """eye-canvas pixel -> canvas-A pixel (the eye canvas's top-left is sheet (208, 341), canvas A's (0, 24))"""
    return x + 208, y + 341 - 24


class Layers(unittest.TestCase):
    def test_irises_stay_inside_the_eye_openings(self):
        whites = probe.render(SPA, 'eye_white.png')
        for n in (1, 6, 8, 13):
            irises = probe.render(HERE, f'makeup_eyes_{n}.png')
            outside = [(x, y) for y in range(irises.h) for x in range(irises.w)
                       if irises.alpha(x, y) > 60 and whites.alpha(*b_to_a(x, y)) == 0]
            self.assertEqual(outside, [], f'irises {n}: {len(outside)} pixels outside the openings')

    def test_eye_canvas_layers_fade_out_before_its_edges(self):
        for name in ('makeup_eye_shadow_8.png', 'makeup_eye_shadow_11.png', 'makeup_eyelash_12.png',
                     'makeup_eyelash_14.png', 'makeup_close_eyelash_12.png'):
            self.assertLess(probe.render(HERE, name).edge_alpha(), 40, name)

    def test_every_hairstyle_covers_the_scalp_and_leaves_the_face_clear(self):
        for n in range(1, 13):
            hair = probe.render(HERE, f'makeup_hair_{n}.png')
            for crown in ((384, 880), (300, 850), (468, 850)):
                self.assertGreater(hair.alpha(*on_a(*crown)), 200, f'hair {n} at {crown}')
            for clear in ((293, 612), (474, 612), (391, 669), (383, 450), (384, 540)):
                self.assertEqual(hair.alpha(*on_a(*clear)), 0, f'hair {n} over the face at {clear}')

    def test_lips_cover_the_natural_lips(self):
        natural = probe.render(SPA, 'spa_lips.png')
        for n in (1, 7, 15):
            lips = probe.render(HERE, f'makeup_lips_{n}.png')
            bare = [(x, y) for y in range(540, 640) for x in range(320, 450)
                    if natural.alpha(x, y) > 200 and lips.alpha(x, y) < 200]
            self.assertEqual(bare, [], f'lips {n}')


class FullBody(unittest.TestCase):
    def test_a_variant_lands_on_the_full_body_figures_own_landmarks(self):
        import subprocess
        sys.path.insert(0, str(HERE))
        import makeup_model as M
        from fig_paint import svg_doc
        # dress-up points (game units, canvas 768 x 1024): the nose ring and the forehead jewel
        for family, n, (x, y) in (('nathdi', 2, (391, 818)), ('tikka', 1, (384, 917))):
            defs, body = M.full_body(family, n)
            png = subprocess.run(['rsvg-convert', '-f', 'png'], input=svg_doc(768, 1024, body, defs).encode(),
                                 capture_output=True, check=True).stdout
            pic = probe.Picture(768, 1024, probe.decode_rgba(png))
            near = pic.box_alpha(x - 6, 1024 - y - 6, x + 7, 1024 - y + 7)
            self.assertGreater(max(near), 150, f'{family} {n} near game ({x}, {y})')


class Canvases(unittest.TestCase):
    def test_thumbnails_fit_the_side_desk_pitch_and_desks_the_shelf(self):
        rows = probe.table(HERE)
        for name, row in rows.items():
            if '_thumb_' in name:
                self.assertLessEqual(max(row.w, row.h), 150, name)
            if row.source == 'desk.py':
                self.assertLessEqual(row.w, 220, name)
                self.assertLessEqual(row.h, 220, name)
        # the two desks nearest the shelf arrows stay clear of them (arrows 80 wide at x 55 and 714)
        self.assertLess(55 + 40, 210 - rows['eyelesh_desk.png'].w / 2)
        self.assertGreater(714 - 40, 545 + rows['lips_desk.png'].w / 2)

    def test_the_lash_and_brow_buttons_sit_level_and_the_eye_shadow_button_centred(self):
        rows = probe.table(HERE)

        def button(name, x, y):  # a desk's place in the level (y up) -> its button's centre
            dx, dy = (float(v) for v in rows[name].args.get('disc', '0,0').split(','))
            return x + dx, y - dy
        self.assertEqual(button('eyelesh_desk.png', 210, 120)[1], button('eyebrow_desk.png', 515, 60)[1])
        self.assertEqual(button('eye_shadow.png', 350, 70)[0], 384)
        for name in ('eyelesh_desk.png', 'eyebrow_desk.png', 'eye_shadow.png'):
            p = probe.render(HERE, name)
            x, y = button(name, p.w / 2, p.h / 2)
            self.assertGreater(p.alpha(int(x), int(p.h - y)), 200, f'{name}: the button is where its disc says')

    def test_each_family_has_fifteen_different_thumbnails(self):
        rows = probe.table(HERE)
        families = {}
        for name, row in rows.items():
            if row.source == 'thumb.py':
                families.setdefault(row.args['family'], []).append(name)
        self.assertEqual(len(families), 12)
        for family, names in families.items():
            self.assertEqual(len(names), 15, family)
            shown = [name for name in names if int(rows[name].args['n']) <= (12 if family in ('hair', 'bindi') else 15)]
            svgs = {probe.svg_of(HERE, name)[1] for name in shown}
            self.assertEqual(len(svgs), len(shown), f'{family}: two thumbnails are drawn alike')


if __name__ == '__main__':
    unittest.main()
