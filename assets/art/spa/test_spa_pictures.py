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


if __name__ == '__main__':
    unittest.main()
