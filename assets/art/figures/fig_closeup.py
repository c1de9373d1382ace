"""Close-up faces (spa, makeup, and any screen that shows a face big) on canvas A: 768 x 1000 centred
at game (384, 500), the sheet box (0, 24, 768, 1000). A bride's close-up is her layers in makeup order;
the groom's is his face under the safa over a sherwani collar. Closing the eyes swaps the whites, irises
and lashes for the lids and leaves every other pixel alone."""

import re

from fig_paint import GOLD_DEFS, MARIGOLDS, P
import fig_face as F
import fig_looks as L
import fig_groom as G

# the full figure's head transform, undone: body units -> close-up units (the safa is drawn on the body)
FROM_BODY = 'translate(383.5 412) scale(2.6316) translate(-383 -170)'


def scale_strokes(svg, k):
    return re.sub(r'stroke-width="([\d.]+)"', lambda m: f'stroke-width="{float(m.group(1)) * k:.2f}"', svg)


def layers(n, eyes='open'):
    """bride n's close-up as (name, svg) layers, back to front in makeup order"""
    b = L.BRIDES[n]
    pal = b.pal
    if eyes == 'open':
        eye = [('eyeshadow', F.eyeshadow(pal)), ('eye_white', F.eye_white(pal)), ('blush', F.blush(pal)),
               ('irises', F.irises(pal)), ('lashes', b.lashes(pal))]
    else:
        eye = [('closed_eyes', F.closed_eyes(pal)), ('blush', F.blush(pal))]
    return ([('face_base', F.base(pal))] + eye +
            [('brows', b.brows(pal)), ('lips', F.lips(pal)), ('necklace', F.necklace(pal)), ('bindi', F.bindi(pal)),
             ('nose_ring', F.nose_ring(pal)), ('hair', b.hair.closeup(pal)), ('earrings', F.earrings(pal)),
             ('forehead_jewel', F.tikka(pal))])


def bride_defs(n):
    pal = L.BRIDES[n].pal
    return GOLD_DEFS + MARIGOLDS + F.defs(pal) + F.extra_defs()


# ------------------------------------------------------------------ the groom's close-up
SHERWANI = ('M 336 694 C 300 712 250 734 198 752 C 128 774 78 818 64 900 L 50 1024 L 718 1024 L 704 900 '
            'C 690 818 640 774 570 752 C 518 734 468 712 432 694 Z')
COLLAR = 'M 328 662 C 356 680 412 680 440 662 L 446 712 C 414 730 354 730 322 712 Z'
STOLE = ('M 492 728 C 556 716 640 744 684 800 C 710 846 726 940 740 1024 L 584 1024 '
         'C 588 960 580 880 552 830 C 536 796 514 758 492 728 Z')
STOLE_EDGE = 'M 584 1024 C 588 960 580 880 552 830 C 536 796 514 758 492 728'


def _groom_chest(pal):
    strands = ''
    for dy, r in ((0, 6.4), (30, 6.8), (60, 7.2)):
        d = f'M 330 714 C 300 {790 + dy} 340 {830 + dy} 384 {836 + dy} C 428 {830 + dy} 468 {790 + dy} 438 714'
        strands += (f'<path d="{d}" fill="none" stroke="#C9B79A" stroke-width="{2 * r + 2:.1f}" stroke-dasharray="0 {2 * r + 2:.1f}" stroke-linecap="round"/>'
                    f'<path d="{d}" fill="none" stroke="url(#pearl)" stroke-width="{2 * r:.1f}" stroke-dasharray="0 {2 * r + 2:.1f}" stroke-linecap="round"/>')
    buttons = ''.join(f'<circle cx="384" cy="{y}" r="8" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1.6"/>'
                      for y in (760, 850, 940))
    return P(f'''
  <path d="{SHERWANI}" fill="url(#c-blouse)" stroke="@BSO@" stroke-width="3" stroke-linejoin="round"/>
  <path d="{SHERWANI}" fill="url(#g-brocadeC)" opacity="0.8"/>
  <clipPath id="g-sherClip"><path d="{SHERWANI}"/></clipPath>
  <g clip-path="url(#g-sherClip)">
    <path d="M 300 800 C 330 830 360 840 384 840 C 408 840 438 830 468 800 L 480 1030 L 288 1030 Z" fill="@BSO@" opacity="0.22" filter="url(#soft8)"/>
    <path d="M 84 860 C 110 812 150 786 200 774" fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round" opacity="0.3" filter="url(#soft4)"/>
    <path d="M 140 820 C 168 880 176 950 172 1030 M 628 820 C 600 880 592 950 596 1030" fill="none" stroke="@BSO@" stroke-width="3" opacity="0.3"/>
  </g>
  <path d="M 384 718 L 384 1024" stroke="#8A5A10" stroke-width="24"/>
  <path d="M 384 718 L 384 1024" stroke="url(#goldH)" stroke-width="19"/>
  {buttons}
  <path d="{COLLAR}" fill="url(#c-blouse)" stroke="@BSO@" stroke-width="3" stroke-linejoin="round"/>
  <path d="{COLLAR}" fill="url(#g-brocadeC)" opacity="0.7"/>
  <path d="M 324 710 C 354 728 414 728 444 710" fill="none" stroke="#8A5A10" stroke-width="13" stroke-linecap="round"/>
  <path d="M 324 710 C 354 728 414 728 444 710" fill="none" stroke="url(#gold)" stroke-width="9" stroke-linecap="round"/>
  <path d="M 330 664 C 356 682 412 682 438 664" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>
  <!-- stole over his left shoulder -->
  <path d="{STOLE}" fill="url(#c-dupatta)" stroke="@DPO@" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M 606 790 C 630 850 646 940 654 1024" fill="none" stroke="#FF7A9C" stroke-width="6" stroke-linecap="round" opacity="0.45"/>
  <path d="{STOLE_EDGE}" fill="none" stroke="#8A5A10" stroke-width="14"/>
  <path d="{STOLE_EDGE}" fill="none" stroke="url(#gold)" stroke-width="10"/>
  {strands}
  <path d="M 384 900 C 406 900 418 918 418 934 C 418 956 400 968 384 978 C 368 968 350 956 350 934 C 350 918 362 900 384 900 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="2.4"/>
  <path d="M 384 914 C 398 914 404 924 404 934 C 404 948 394 956 384 962 C 374 956 364 948 364 934 C 364 924 370 914 384 914 Z" fill="url(#emerald)" stroke="#0C5A37" stroke-width="1.6"/>
  <ellipse cx="377" cy="928" rx="4" ry="6" fill="#FFFFFF" opacity="0.8"/>
  <use xlink:href="#twinkle" transform="translate(404 910) scale(0.9)"/>
''', pal)


def _neck(pal):
    body_part, _ = F._split_base(pal)
    return body_part[body_part.index('  <!-- neck -->'):]


def groom(eyes='open'):
    pal = G.PALG
    back, inner = G.head_pieces(pal, eyes)
    safa = scale_strokes(G.turban(pal, tail=False), 0.55).replace('id="g-turbanClip"', 'id="g-turbanClipC"').replace('#g-turbanClip)', '#g-turbanClipC)')
    tail = scale_strokes(G.turban_tail(pal), 0.55)
    return ('<g id="groom_closeup">' + f'<g transform="{FROM_BODY} translate(0 -14)">{tail}</g>' + back + _neck(pal)
            + _groom_chest(pal) + inner + f'<g transform="{FROM_BODY} translate(0 -14)">{safa}</g></g>')


def groom_defs():
    pal = G.PALG
    brocade = P('''
  <pattern id="g-brocadeC" width="56" height="56" patternUnits="userSpaceOnUse">
    <path d="M 28 10 C 35 19 35 28 28 37 C 21 28 21 19 28 10 Z" fill="#D9B25C" opacity="0.75"/>
    <circle cx="0" cy="0" r="3.4" fill="#D9B25C"/><circle cx="56" cy="0" r="3.4" fill="#D9B25C"/>
    <circle cx="0" cy="56" r="3.4" fill="#D9B25C"/><circle cx="56" cy="56" r="3.4" fill="#D9B25C"/>
  </pattern>''', pal)
    return G.defs() + brocade


def close_up(who, eyes='open'):
    if who == 'groom':
        return groom_defs(), groom(eyes)
    return bride_defs(who), ''.join(svg for _, svg in layers(who, eyes))


# ------------------------------------------------------------------ the layered close-up
# The spa and the makeup level stack the close-up from separate pictures, all on canvas A (768 x 1000,
# centred at game (384, 500)) except the eye-line layers, which share the smaller eye canvas centred at
# game (388, 623). Every layer is drawn in the same sheet units, so any two lie in register.
#   face    the bride's head, neck and shoulders with transparent eye openings (per bride)
#   whites  the eye whites, seen through the openings from beneath the face
#   irises  irises and pupils, clipped to the openings
#   lash_line  the upper lash line, flicks and lower lashes (eye canvas)
#   brows   natural brows;  lips  natural lips
#   lids    the closed lids (per bride): skin over the openings and the lash line, a closed lash line
# The brides differ in skin and face outline only; the eyes, brows and lips are bride 1's, shared.
CANVAS_A = (768, 1000)
CANVAS_A_BOX = (0, 24, 768, 1000)
EYE_CANVAS = (360, 120)
EYE_CANVAS_BOX = (208, 341, 360, 120)      # sheet box of the eye canvas: centre (388, 401) = game (388, 623)
EYE_CENTRES = ((293, 612), (474, 612))      # game units
LIPS_AT = (383, 450)
LAYERS = ('face', 'whites', 'irises', 'lash_line', 'brows', 'lips', 'lids')
PER_BRIDE = ('face', 'lids')

# the lash line's extent, covered by the closed lids so no open lash shows through a blink
_LID_COVER_L = ('M 222 388 C 226 372 234 357 246 353 C 258 349 266 346 276 349 C 306 348 342 362 352 410 '
                'C 342 436 320 448 295 448 C 262 450 240 442 234 410 C 230 402 226 397 222 388 Z')


# the spa's towel round the head, in sheet units: the wrapped dome, the rolled band over the hairline
# (its lower middle edge at sheet y 266, game 758, above the forehead) and the twist on top
HEAD_TOWEL = ('M 186 404 C 168 340 168 262 200 206 C 236 142 304 110 381 110 C 458 110 526 142 562 206 '
              'C 594 262 594 340 576 404 C 568 410 558 408 552 400 C 550 352 538 318 514 294 '
              'C 478 270 434 266 381 266 C 328 266 284 270 248 294 C 224 318 212 352 210 400 C 204 408 194 410 186 404 Z')
HEAD_TOWEL_BAND = ('M 210 400 C 212 352 224 318 248 294 C 284 270 328 266 381 266 C 434 266 478 270 514 294 '
                   'C 538 318 550 352 552 400 C 560 404 568 404 576 400 C 572 330 546 280 502 254 C 462 234 424 228 381 228 '
                   'C 338 228 300 234 260 254 C 216 280 190 330 186 400 C 194 404 202 404 210 400 Z')
HEAD_TOWEL_TWIST = ('M 296 176 C 290 130 340 100 400 104 C 456 108 500 136 500 170 C 500 196 474 210 446 204 '
                    'C 420 198 414 176 392 172 C 364 168 348 196 326 198 C 306 198 298 190 296 176 Z')


def head_towel(dome, terry, roll, soft2, soft4):
    """the towel wrapped round the head, in sheet units, painted with the caller's paint and filter ids:
    a terry dome with folds, a twist on top, the rolled band with a pink stripe and a tucked frangipani"""
    stripe = ('M 196 376 C 204 326 230 290 268 268 C 304 248 342 243 381 243 C 420 243 458 248 494 268 '
              'C 532 290 558 326 566 376')
    petals = ''.join(f'<ellipse cx="0" cy="-10" rx="7" ry="10" transform="rotate({a})"/>' for a in (0, 72, 144, 216, 288))
    return f'''
  <path d="{HEAD_TOWEL}" fill="#7A3050" opacity="0.28" transform="translate(0 6)" filter="url(#{soft4})"/>
  <path d="M 214 396 C 216 350 228 318 252 298 C 288 276 330 272 381 272 C 432 272 474 276 510 298 C 534 318 546 350 548 396" fill="none" stroke="#7A3A30" stroke-width="7" opacity="0.22" filter="url(#{soft2})"/>
  <path d="{HEAD_TOWEL}" fill="url(#{dome})" stroke="#C8658C" stroke-width="3" stroke-linejoin="round"/>
  <path d="{HEAD_TOWEL}" fill="url(#{terry})" opacity="0.8"/>
  <g fill="none" stroke="#E29AB4" stroke-width="3.2" stroke-linecap="round" opacity="0.7">
    <path d="M 206 236 C 250 196 310 180 372 182"/><path d="M 188 300 C 214 250 266 222 330 214"/>
    <path d="M 574 296 C 552 248 506 222 452 214"/><path d="M 560 228 C 540 204 516 190 496 182"/>
  </g>
  <path d="M 226 190 C 262 150 316 128 366 126" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.9"/>
  <path d="{HEAD_TOWEL_TWIST}" fill="#B94E78" opacity="0.25" transform="translate(2 5)" filter="url(#{soft2})"/>
  <path d="{HEAD_TOWEL_TWIST}" fill="url(#{roll})" stroke="#C8658C" stroke-width="3" stroke-linejoin="round"/>
  <path d="{HEAD_TOWEL_TWIST}" fill="url(#{terry})" opacity="0.8"/>
  <g fill="none" stroke-linecap="round">
    <path d="M 318 150 C 340 124 392 116 430 126 C 462 134 482 150 488 168" stroke="#F27BA8" stroke-width="6"/>
    <path d="M 332 178 C 356 156 392 150 418 160" stroke="#E29AB4" stroke-width="3"/>
    <path d="M 322 134 C 340 118 372 112 400 112" stroke="#FFFFFF" stroke-width="4" opacity="0.9"/>
  </g>
  <path d="{HEAD_TOWEL_BAND}" fill="url(#{roll})" stroke="#C8658C" stroke-width="3" stroke-linejoin="round"/>
  <path d="{HEAD_TOWEL_BAND}" fill="url(#{terry})" opacity="0.8"/>
  <path d="{stripe}" fill="none" stroke="#F27BA8" stroke-width="9"/>
  <path d="{stripe}" fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-dasharray="0 8" stroke-linecap="round"/>
  <path d="M 214 310 C 240 278 292 258 350 254" fill="none" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round" opacity="0.9"/>
    <g transform="translate(522 252) rotate(15)"><g fill="#FFFFFF" stroke="#E3A0BA" stroke-width="1.3">{petals}</g>
    <circle r="5.5" fill="#FFD75A"/></g>'''


def _lid_cover(pal):
    from fig_paint import mirror
    return ''.join(f'<path d="{d}" fill="url(#c-skinFace)" stroke="url(#c-skinFace)" stroke-width="4" stroke-linejoin="round"/>'
                   for d in (_LID_COVER_L, mirror(_LID_COVER_L, 767)))


def closeup_layer(name, n=1):
    """(defs, body) of one close-up layer in sheet units; n picks the bride for the per-bride layers"""
    if name not in LAYERS:
        raise ValueError(f'no close-up layer {name!r}: the layers are {LAYERS}')
    who = n if name in PER_BRIDE else 1
    pal = L.BRIDES[who].pal
    body = {
        'face': lambda: F.base(pal),
        'whites': lambda: F.eye_white(pal),
        'irises': lambda: F.irises(pal),
        'lash_line': lambda: L.BRIDES[1].lashes(pal),
        'brows': lambda: F.brows(pal),
        'lips': lambda: F.lips(pal, natural=True),
        'lids': lambda: '<g id="lids">' + _lid_cover(pal) + F.closed_lids(pal) + '</g>',
    }[name]()
    return bride_defs(who), body


def closeup_layer_svg(name, n=1):
    """one close-up layer as a whole SVG document on its own canvas"""
    from fig_paint import svg_doc
    defs, body = closeup_layer(name, n)
    if name == 'lash_line':
        x, y, w, h = EYE_CANVAS_BOX
    else:
        x, y, w, h = CANVAS_A_BOX
    return svg_doc(w, h, body, defs, viewbox=f'{x} {y} {w} {h}')
