"""The mehndi pictures fit the hand and the foot: every layer of a limb is cut on its model's canvas,
every henna design lies on the skin and leaves the nails bare, every polish covers every nail, and
the rings, bangles and anklets sit where the model puts them.
Run: python3 -m unittest discover -s assets/art/mehndi -p 'test_*.py'"""

import subprocess
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'common'))
sys.path.insert(0, str(HERE))

import picture_probe as probe  # noqa: E402
from models import LIMBS  # noqa: E402

ROWS = probe.table(HERE)
ZOOM = 0.25  # the checks look at a quarter-size render: fast, and still one pixel per 4 units
NAMES = {'hand': {'body': 'hand_body.png', 'design': 'hand_mehandi_0{}.png', 'nail': 'hand_big_nail_0{}.png',
                  'ring': 'hand_ring_0{}.png', 'bangle': 'hand_bangles_0{}.png'},
         'foot': {'body': 'lag_body.png', 'design': 'lag_mehandi_0{}.png', 'nail': 'lag_nail_0{}.png',
                  'ring': 'lag_ring_0{}.png', 'bangle': 'lag_payal_0{}.png'}}


def small(name):
    row, svg = probe.svg_of(HERE, name)
    png = subprocess.run(['rsvg-convert', '-z', str(ZOOM), '-f', 'png'], input=svg.encode('utf-8'),
                         capture_output=True, check=True, cwd=str(HERE)).stdout
    w, h = int(round(row.w * ZOOM)), int(round(row.h * ZOOM))
    return probe.Picture(w, h, probe.decode_rgba(png))


def on_canvas(limb, screen_point):
    """a screen point (y down) as a pixel of the quarter-size layer canvas"""
    x0, y0, _, _ = limb.box()
    return int((screen_point[0] - x0) * ZOOM), int((screen_point[1] - y0) * ZOOM)


class Canvases(unittest.TestCase):
    def test_every_layer_of_a_limb_is_on_its_models_canvas(self):
        for limb_name, names in NAMES.items():
            limb = LIMBS[limb_name]
            rows = [ROWS[names['body']]] + [ROWS[f.format(v)] for k, f in names.items() if k != 'body'
                                             for v in range(1, 11)]
            with self.subTest(limb=limb_name):
                self.assertEqual(len(rows), 41)
                self.assertEqual({(r.w, r.h) for r in rows}, {limb.canvas})
                self.assertEqual({r.args['limb'] for r in rows}, {limb_name})


class OnTheSkin(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.body = {k: small(n['body']) for k, n in NAMES.items()}

    def test_henna_lies_on_the_skin_and_leaves_the_nails_bare(self):
        for limb_name, names in NAMES.items():
            limb, body = LIMBS[limb_name], self.body[limb_name]
            for v in range(1, 11):
                design = small(names['design'].format(v))
                with self.subTest(limb=limb_name, design=v):
                    off = sum(1 for i in range(3, len(design.rgba), 4)
                              if design.rgba[i] > 24 and body.rgba[i] < 128)
                    self.assertEqual(off, 0, 'henna off the skin')
                    inked = sum(1 for i in range(3, len(design.rgba), 4) if design.rgba[i] > 128)
                    self.assertGreater(inked, 150, 'a design worth the name')
                    for d in limb.digits:
                        cx, cy, *_ = d.nail()
                        self.assertEqual(design.alpha(*on_canvas(limb, (cx, cy))), 0, d.name)

    def test_polish_covers_every_nail_and_only_the_nails(self):
        for limb_name, names in NAMES.items():
            limb, body = LIMBS[limb_name], self.body[limb_name]
            for v in (1, 6, 10):
                nails = small(names['nail'].format(v))
                with self.subTest(limb=limb_name, polish=v):
                    for d in limb.digits:
                        cx, cy, *_ = d.nail()
                        self.assertEqual(nails.alpha(*on_canvas(limb, (cx, cy))), 255, d.name)
                    off = sum(1 for i in range(3, len(nails.rgba), 4) if nails.rgba[i] > 24 and body.rgba[i] < 128)
                    self.assertEqual(off, 0)

    def test_the_ring_the_bangles_and_the_anklet_sit_on_their_landmarks(self):
        for limb_name, names in NAMES.items():
            limb = LIMBS[limb_name]
            d = limb.digit(limb.ring_digit)
            bx, by, hw, _ = limb.band
            for v in (1, 5, 10):
                ring, band = small(names['ring'].format(v)), small(names['bangle'].format(v))
                with self.subTest(limb=limb_name, v=v):
                    self.assertGreater(ring.alpha(*on_canvas(limb, d.at(limb.ring_t))), 200)
                    # across the wrist or ankle: something worn at its middle and near both edges
                    rows = range(int((by - 40) * ZOOM) - int(limb.box()[1] * ZOOM),
                                 int((by + 70) * ZOOM) - int(limb.box()[1] * ZOOM))
                    for x in (bx - hw * 0.8, bx, bx + hw * 0.8):
                        cx, _ = on_canvas(limb, (x, by))
                        self.assertTrue(any(band.alpha(cx, y) > 200 for y in rows), x)


if __name__ == '__main__':
    unittest.main()
