"""The full-body groom of the groom dress-up cut into the layers the game stacks on him, all drawn from
the figures' one model (assets/art/figures/fig_groom.py) on its canvas: 768 x 1024, centred at game
(384, 512), so a sheet point (x, y) is game (x, 1024 - y). The ring exchange draws the same pictures in
its couple, so they must register there too (canvas centred at game (384, 470)).

His own layer (man_character_1, open eyes; _2 closed, otherwise identical) is the man without the
costume: bare head with its hair, a plain cream kurta under the sherwani, churidar legs, bare feet,
hands. The costume layers go over it:
- dress: the sherwani with its sleeves and collar (shoulders sheet 278, hem 700-840, cuffs 580-594),
  clear of the feet (the couple draws the shoes over it, the dress-up under it);
- turban: over the crown, brim at sheet 120-140, clear of the eyes (sheet 160-180), closed below the
  canvas's top 10 rows (the screen's top edge);
- necklace: round the collar, sheet 286-520;
- shoes: on the feet, sheet 928-973, sole and shadow above the canvas's bottom 50 (the couple cuts it
  there; game y 50 is the ground line).
Landmarks (game): turban (384, 940), necklace (384, 700), dress (384, 512), shoes (384, 60).
"""

import figures_path  # noqa: F401
import svgkit as kit

import fig_bride as FB
import fig_groom as G
from fig_looks import PAL
from fig_paint import P, mirror

W, H = 768, 1024
PALG = PAL['groom']

# his hair on the crown when no turban hides it (close-up sheet units): a soft side parting with
# volume over the forehead; the model's band and temple locks finish it under any turban's brim
CROWN = ('M 182 352 C 172 220 262 116 386 112 C 506 110 596 214 586 352 C 572 326 548 306 514 300 '
         'C 470 292 420 294 396 304 C 372 290 318 286 276 298 C 234 310 200 328 182 352 Z')
CROWN_LOCKS = ('M 396 262 C 430 236 500 236 548 270 M 392 264 C 360 236 300 232 250 262 '
               'M 300 170 C 340 140 420 136 470 162')


def defs():
    return G.defs(PALG)


def doc(body):
    return kit.doc(W, H, body, defs(), centred=False)


def _crown():
    return P(f'''
  <path d="{CROWN}" fill="url(#c-hair)" stroke="@HRO@" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="{CROWN_LOCKS}" fill="none" stroke="@HRS@" stroke-width="3" stroke-linecap="round" opacity="0.55"/>''', PALG)


def _kurta():
    """the cream kurta he wears under every sherwani: a plain straight shirt to the knee"""
    return '''
  <path d="M 334 282 C 360 276 408 276 434 282 C 458 288 470 302 472 322 C 474 400 474 560 478 748
           C 430 760 338 760 290 748 C 294 560 294 400 296 322 C 298 302 310 288 334 282 Z"
        fill="#FBF3E2" stroke="#C9B38A" stroke-width="2.2"/>
  <path d="M 384 286 L 384 420" stroke="#D9C49C" stroke-width="2"/>
  <path d="M 302 300 C 284 306 278 330 276 360 C 272 420 266 500 258 588 L 288 594 C 294 520 302 452 310 392
           C 314 360 318 328 314 306 Z" fill="#FBF3E2" stroke="#C9B38A" stroke-width="2"/>
  <path d="M 466 300 C 484 306 490 330 492 360 C 496 420 502 500 510 588 L 480 594 C 474 520 466 452 458 392
           C 454 360 450 328 454 306 Z" fill="#FBF3E2" stroke="#C9B38A" stroke-width="2"/>'''


def _feet():
    """bare feet below the churidar's gathers, toes forward"""
    foot = ('M 338 944 C 326 946 310 950 304 958 C 300 966 308 972 322 972 L 376 972 C 382 966 382 954 378 944 Z')
    toes = ''.join(f'<circle cx="{310 + i * 7}" cy="{966 - abs(i - 1) * 1.5}" r="3.4" fill="url(#f-hand)" stroke="@SKO@" stroke-width="1"/>' for i in range(4))
    one = (f'<path d="{foot}" fill="url(#f-hand)" stroke="@SKO@" stroke-width="2" stroke-linejoin="round"/>' + toes)
    return P(one + f'<g transform="translate(768 0) scale(-1 1)">{one}</g>', PALG)


def body(eyes):
    """the man under the costume, back to front: legs, feet, kurta, neck, hands, head and hair"""
    back, inner = G.head_pieces(PALG, eyes, big_eyes=True)
    return ('<g id="groom_body">' + P(G._legs(), PALG) + _feet() + G.piece('neck', PALG) + _kurta()
            + G.piece('hands', PALG) + FB.in_head(back) + FB.in_head(inner) + FB.in_head(_crown()) + '</g>')
