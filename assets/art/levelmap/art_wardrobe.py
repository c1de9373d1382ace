"""Pictures of the two dress-up levels: the first bride's lehenga and choli on a gold hanger with her
dupatta over it (level 7), and the groom's sherwani and stole on a hanger beside his safa (level 8).
Both are the figures' own garments, drawn from the same models, so the card shows what the level dresses."""

import figures_path  # noqa: F401
import fig_bride as B
import fig_groom as G
import fig_looks as L
from fig_paint import P


def hanger(cx, y, half):
    """a gold hanger whose bar runs at y, half wide on each side of cx, its hook above"""
    return f'''
  <path d="M {cx} {y - 24} C {cx} {y - 44} {cx + 20} {y - 52} {cx + 22} {y - 66} C {cx + 24} {y - 80} {cx + 8} {y - 88} {cx - 4} {y - 82}" fill="none" stroke="#8A5A10" stroke-width="7" stroke-linecap="round"/>
  <path d="M {cx} {y - 24} C {cx} {y - 44} {cx + 20} {y - 52} {cx + 22} {y - 66} C {cx + 24} {y - 80} {cx + 8} {y - 88} {cx - 4} {y - 82}" fill="none" stroke="url(#gold)" stroke-width="4" stroke-linecap="round"/>
  <path d="M {cx - half} {y + 6} L {cx} {y - 26} L {cx + half} {y + 6} Z" fill="none" stroke="#8A5A10" stroke-width="9" stroke-linejoin="round"/>
  <path d="M {cx - half} {y + 6} L {cx} {y - 26} L {cx + half} {y + 6} Z" fill="none" stroke="url(#gold)" stroke-width="5.5" stroke-linejoin="round"/>
  <circle cx="{cx}" cy="{y - 24}" r="5" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>'''


def lehenga():
    pal = L.PAL[1]
    defs = B.fb_defs(pal) + '''
  <linearGradient id="a-inside" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#6E0A24"/><stop offset="1" stop-color="#A8143E"/>
  </linearGradient>'''
    # the choli's neckline shows its own dark lining where the bride's chest would be
    lining = '<path d="M 352 287 C 360 301 372 315 385 317 C 398 315 410 301 418 287 Z" fill="url(#a-inside)"/>'
    dress = lining + B.body(pal, B.DRESS)
    dupatta = P('''
  <path d="M 440 292 C 470 296 486 330 488 380 C 494 470 508 600 530 760 C 520 772 506 774 496 768 C 480 620 468 500 460 420 C 456 370 452 330 440 292 Z" fill="url(#f-dupatta)" opacity="0.9" stroke="@DPO@" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M 440 292 C 470 296 486 330 488 380 C 494 470 508 600 530 760 C 520 772 506 774 496 768 C 480 620 468 500 460 420 C 456 370 452 330 440 292 Z" fill="url(#f-butis)" opacity="0.8"/>
  <path d="M 496 768 C 480 620 468 500 460 420" fill="none" stroke="url(#gold)" stroke-width="5"/>
  <g fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.6"><circle cx="500" cy="778" r="3"/><circle cx="512" cy="781" r="3"/><circle cx="524" cy="778" r="3"/></g>''', pal)
    art = ('<ellipse cx="240" cy="486" rx="120" ry="12" fill="#4A0E2C" opacity="0.22" filter="url(#soft4)"/>'
           + hanger(240, 154, 66)
           + f'<g transform="translate(240 150) scale(0.5) translate(-385 -286)">{dress}{dupatta}</g>'
           + '<use xlink:href="#rose" transform="translate(214 160) scale(0.8)"/>'
           + '<use xlink:href="#twinkle" transform="translate(330 230) scale(1.2)"/><use xlink:href="#twinkle" transform="translate(140 300) scale(0.8)"/>')
    return defs, art


def sherwani():
    pal = G.PALG
    defs = B.fb_defs(pal) + P(G.G_DEFS, pal)
    lining = '<path d="M 362 272 C 372 280 396 280 406 272 L 406 290 L 362 290 Z" fill="#9A7430"/>'
    outfit = lining + G.body(pal, G.OUTFIT) + G.necklace(pal)
    art = ('<ellipse cx="240" cy="486" rx="140" ry="12" fill="#4A0E2C" opacity="0.22" filter="url(#soft4)"/>'
           + hanger(200, 164, 74)
           + f'<g transform="translate(200 160) scale(0.54) translate(-384 -282)">{outfit}</g>'
           # the safa on a little gold stand beside it
           + '<path d="M 350 470 L 350 352 M 318 478 C 330 468 370 468 382 478" fill="none" stroke="#8A5A10" stroke-width="8" stroke-linecap="round"/>'
           + '<path d="M 350 470 L 350 352 M 318 478 C 330 468 370 468 382 478" fill="none" stroke="url(#gold)" stroke-width="5" stroke-linecap="round"/>'
           + '<ellipse cx="350" cy="352" rx="30" ry="9" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6"/>'
           + f'<g transform="translate(350 352) scale(0.62) translate(-384 -150)">{G.turban(pal)}</g>'
           + '<use xlink:href="#twinkle" transform="translate(402 196) scale(1.1)"/><use xlink:href="#twinkle" transform="translate(96 260) scale(0.8)"/>')
    return defs, art
