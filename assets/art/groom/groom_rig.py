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

# his hair on the crown when no turban hides it (close-up sheet units): parted on his right (the
# picture's left) with the scalp showing along the parting, swept across the forehead in locks whose
# tips stop 4-6 figure pixels above the brows, one loose lock curling down over the forehead, and a
# short lock falling the other way at the parting; it covers the model's band and joins its temple
# locks
_TIPS = [(580, 342), (532, 324), (472, 316), (412, 312)]
_DIPS = [(554, 300), (502, 294), (442, 292)]


def _crown_path():
    d = 'M 186 352 C 172 220 262 116 386 112 C 506 110 596 214 586 352 '
    px, py = _TIPS[0]
    for (tx, ty), (vx, vy) in zip(_TIPS[1:], _DIPS):
        # each lock: from the last tip up into the dip, then sweeping down and across to the next tip
        d += f'C {px - 4} {py - 22} {vx + 12} {vy + 8} {vx} {vy} C {vx - 16} {vy + 6} {tx + 22} {ty - 22} {tx} {ty} '
        px, py = tx, ty
    # up to the parting, then two locks falling the other way to the left temple
    d += ('C 404 308 390 298 372 294 C 356 306 332 320 300 328 C 290 318 278 310 264 308 '
          'C 254 322 240 334 222 342 C 210 346 196 350 186 352 Z')
    return d


CROWN = _crown_path()
CROWN_LOCKS = ('M 372 292 C 350 220 358 160 392 128 M 384 290 C 420 240 480 220 546 240 '
               'M 446 296 C 474 276 514 274 552 300 M 362 290 C 326 256 276 250 232 272 '
               'M 480 306 C 500 296 524 296 540 312')

PARTING = 'M 374 290 C 356 226 360 168 390 130'
LOCK = 'M 364 280 C 404 276 442 294 450 322 C 454 336 444 346 430 344 C 436 332 428 322 412 318 C 396 314 380 314 362 312 Z'
"""the loose lock curling from the parting down over his forehead, its tip above his left brow"""


def defs():
    return G.defs(PALG)


def doc(body):
    return kit.doc(W, H, body, defs(), centred=False)


def _crown():
    return P(f'''
  <path d="{CROWN}" fill="url(#c-hair)" stroke="@HRO@" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="{CROWN_LOCKS}" fill="none" stroke="@HRS@" stroke-width="3" stroke-linecap="round" opacity="0.55"/>
  <path d="{PARTING}" fill="none" stroke="@SKB@" stroke-width="3.2" stroke-linecap="round" opacity="0.75"/>
  <path d="{LOCK}" fill="url(#c-hair)" stroke="@HRO@" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M 384 288 C 410 290 432 302 440 322" fill="none" stroke="#FFFFFF" stroke-width="3.4" stroke-linecap="round" opacity="0.32"/>
  <path d="M 300 170 C 340 140 420 136 470 162" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.18"/>''', PALG)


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
    """bare feet below the churidar's gathers, seen from the side with the toes outward: the instep
    curving down from the ankle to the toes, a rounded heel, the big toe in front with its nail and the
    four small toes stepping back behind it, the ankle bone and a soft shade along the sole. The foot
    stays inside every pair of juttis' outline (toe tip at sheet x 308, sole at row 968), so no toe or
    skin shows under a shoe."""
    foot = ('M 351 941 C 338 941 326 946 318 952 C 314 956 310 958 308 962 C 307 965.5 310 968 315 968 '
            'L 370 968 C 381 968 386 963 384 955 C 383 949 381 944 377 940 Z')
    toes = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.85:.1f}" fill="url(#f-hand)" stroke="@SKO@" stroke-width="1.1"/>'
                   for x, y, r in ((333, 965.8, 2.3), (329, 965.6, 2.7), (324.5, 965.2, 3.1), (319.5, 964.6, 3.5)))
    one = (f'<path d="{foot}" fill="url(#f-hand)" stroke="@SKO@" stroke-width="2" stroke-linejoin="round"/>'
           + toes +
           '<ellipse cx="313" cy="963.4" rx="5.4" ry="4.2" fill="url(#f-hand)" stroke="@SKO@" stroke-width="1.4"/>'
           '<path d="M 309.2 962 C 309.6 959.8 311.8 959 313.6 959.6 C 313.8 961.6 312 963 309.2 962 Z" fill="@SKH@" stroke="@SKD@" stroke-width="0.6"/>'
           '<path d="M 324 961 C 328 959 333 957 338 956" fill="none" stroke="@SKD@" stroke-width="1.2" opacity="0.45" stroke-linecap="round"/>'
           '<ellipse cx="372" cy="950" rx="4.4" ry="3.6" fill="@SKD@" opacity="0.35"/>'
           '<path d="M 348 944.5 C 337 945 327 950 319 955" fill="none" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round" opacity="0.4"/>'
           '<path d="M 336 967 C 348 965 360 965 378 967" fill="none" stroke="@SKD@" stroke-width="2.2" opacity="0.4" stroke-linecap="round"/>')
    return P(one + f'<g transform="translate(768 0) scale(-1 1)">{one}</g>', PALG)


def _hands():
    """his hands hang from the cuffs as the model's loose fists, turned a little outward so the
    sherwanis' flaring side panels do not cover their inner half"""
    return G.FIST.svg((G.AXIS2 - 272, 588), -11, -1, PALG) + G.FIST.svg((272, 588), 11, 1, PALG)


def body(eyes):
    """the man under the costume, back to front: legs, feet, kurta, neck, hands, head and hair"""
    back, inner = G.head_pieces(PALG, eyes, big_eyes=True)
    return ('<g id="groom_body">' + P(G._legs(), PALG) + _feet() + G.piece('neck', PALG) + _kurta()
            + _hands() + FB.in_head(back) + FB.in_head(inner) + FB.in_head(_crown()) + '</g>')
