"""The folding and posting pieces of the invitation card.

  part=open    CM_FoldCover11: the open envelope, its flap up, seen from the flap side
  part=front   CM_FoldCoverUP: only the pocket's flaps, drawn over the card sliding in
  part=closed  CM_FoldCover12: the sealed envelope, a little smaller over its drop shadow
  part=fold1   CM_FoldCard1: the card folded once (a generic cover, not the player's design)
  part=fold2   CM_FoldCard2: the card folded twice, upright

The envelope trio share one canvas (400 x 440 at game (384, 612), origin at its centre, y down): the
pocket spans y -38..216 (game 650..396) and x -190..190; its flaps rise to a shallow V whose lowest
point is y -3 (game 615), so the twice-folded card turned on its side at game (384, 500), a 280 x 200
box, lies wholly behind them.
"""

import math

import palette as pal
import svgkit as kit
from svgkit import num as n

GE = pal.GOLD_EDGE
PX, PTOP, PBOT = 190.0, -38.0, 216.0
VY = -3.0            # the lowest point of the flaps' top edge
FLAP_TIP = -212.0    # the open flap's tip
SEAL_Y = 96.0        # the closed flap's tip, where the seal sits


def defs():
    liner = ('<pattern id="e-liner" width="40" height="40" patternUnits="userSpaceOnUse">'
             '<path d="M 10 16 C 4 16 2 10 4 6 C 6 2 12 0 14 -4 C 15 2 17 6 16 10 C 15 14 13 16 10 16 Z" '
             'fill="#E8467A" opacity="0.45" transform="translate(0 8)"/>'
             '<path d="M 10 16 C 4 16 2 10 4 6 C 6 2 12 0 14 -4 C 15 2 17 6 16 10 C 15 14 13 16 10 16 Z" '
             'fill="#E8467A" opacity="0.45" transform="translate(40 28) rotate(180)"/>'
             '<circle cx="30" cy="8" r="1.8" fill="#C7861A" opacity="0.7"/><circle cx="10" cy="32" r="1.8" fill="#C7861A" opacity="0.7"/>'
             '</pattern>')
    return (kit.gold_defs() + liner +
            kit.linear('e-paper', [(0, '#FF86A6'), (0.55, '#E43A6A'), (1, '#B01C4C')]) +
            kit.linear('e-side', [(0, '#C42658'), (1, '#F0628C')], 0, 0, 1, 0) +
            kit.linear('e-sideR', [(0, '#F0628C'), (1, '#B01C4C')], 0, 0, 1, 0) +
            kit.linear('e-bottom', [(0, '#F9769A'), (1, '#C8285A')]) +
            kit.linear('e-inside', [(0, '#F2D29A'), (1, '#FFF3D6')]) +
            kit.linear('e-lining', [(0, '#FFF6DE'), (1, '#F4D08E')]) +
            kit.radial('e-wax', [(0, '#F0505E'), (0.55, '#A80C2C'), (1, '#5E0616')], 0.38, 0.3, 0.8) +
            kit.linear('e-card', [(0, '#FFFDF8'), (0.6, '#FFF1E8'), (1, '#FBDCE2')]) +
            kit.linear('e-ribbon', [(0, '#F0457E'), (0.5, '#D41E5E'), (1, '#A80F46')]) +
            kit.linear('e-satin', [(0, '#FF86B3'), (0.5, '#E23F7D'), (1, '#A8124E')]) +
            '<pattern id="e-print" width="46" height="46" patternUnits="userSpaceOnUse">'
            '<path d="M 12 18 C 6 18 4 12 6 8 C 8 4 14 2 16 -2 C 17 4 19 8 18 12 C 17 16 15 18 12 18 Z" '
            'fill="#E8B04A" opacity="0.4" transform="translate(0 8)"/>'
            '<path d="M 12 18 C 6 18 4 12 6 8 C 8 4 14 2 16 -2 C 17 4 19 8 18 12 C 17 16 15 18 12 18 Z" '
            'fill="#E8B04A" opacity="0.4" transform="translate(46 32) rotate(180)"/>'
            '<circle cx="34" cy="10" r="1.8" fill="#E23F7D" opacity="0.35"/><circle cx="12" cy="36" r="1.8" fill="#E23F7D" opacity="0.35"/>'
            '</pattern>' +
            kit.radial('e-ruby', kit.three(*pal.RUBY[:3], mid=0.5), 0.35, 0.3, 0.8) +
            kit.blur('e-soft', 3) + kit.blur('e-soft6', 6))


def trim(d, w=3.0):
    return (f'<path d="{d}" fill="none" stroke="{GE}" stroke-width="{n(w + 2)}" stroke-linejoin="round" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="url(#g-goldH)" stroke-width="{n(w)}" stroke-linejoin="round" stroke-linecap="round"/>')


def ground_shadow():
    return (f'<rect x="{n(-PX + 4)}" y="{n(PTOP + 10)}" width="{n(2 * PX - 8)}" height="{n(PBOT - PTOP - 6)}" rx="10" '
            f'fill="{pal.SHADOW}" opacity="0.32" filter="url(#e-soft)" transform="translate(2 3)"/>')


SEALED_K, SEALED_SHIFT = 0.94, (-3.0, -4.0)
"""the sealed envelope is drawn a little smaller, about the pocket's middle, and nudged up and left,
so its drop shadow has canvas to fall on"""


def sealed(body):
    """body (the sealed envelope) shrunk by SEALED_K over a soft drop shadow to its lower right, so
    waiting at the post office it reads as lying on the wall and grille rather than stuck in them"""
    k, (dx, dy) = SEALED_K, SEALED_SHIFT
    my = (PTOP + PBOT) / 2
    x0, x1 = -PX * k + dx, PX * k + dx
    y0, y1 = my + (PTOP - my) * k + dy, my + (PBOT - my) * k + dy
    shadow = (f'<rect x="{n(x0 + 8)}" y="{n(y0 + 9)}" width="{n(x1 - x0)}" height="{n(y1 - y0)}" rx="12" '
              f'fill="{pal.SHADOW}" opacity="0.62" filter="url(#e-soft)"/>')
    return shadow + f'<g transform="translate({n(dx)} {n(my + dy)}) scale({n(k)}) translate(0 {n(-my)})">{body}</g>'


def back_wall():
    """the inside of the envelope, above the flaps, and its lining"""
    r = 8
    return (f'<path d="M {n(-PX)} {n(PBOT - r)} L {n(-PX)} {n(PTOP)} L {n(PX)} {n(PTOP)} L {n(PX)} {n(PBOT - r)} '
            f'Q {n(PX)} {n(PBOT)} {n(PX - r)} {n(PBOT)} L {n(-PX + r)} {n(PBOT)} Q {n(-PX)} {n(PBOT)} {n(-PX)} {n(PBOT - r)} Z" '
            'fill="url(#e-inside)" stroke="#9E1446" stroke-width="2"/>'
            f'<rect x="{n(-PX + 10)}" y="{n(PTOP + 4)}" width="{n(2 * PX - 20)}" height="60" fill="url(#e-liner)" opacity="0.6"/>'
            f'<rect x="{n(-PX + 2)}" y="{n(PTOP + 2)}" width="{n(2 * PX - 4)}" height="22" fill="#8A4A10" opacity="0.3" filter="url(#e-soft)"/>')


def open_flap():
    d = (f'M {n(-PX)} {n(PTOP)} L {n(-24)} {n(FLAP_TIP + 14)} Q 0 {n(FLAP_TIP)} 24 {n(FLAP_TIP + 14)} '
         f'L {n(PX)} {n(PTOP)} Z')
    inner = (f'M {n(-PX + 26)} {n(PTOP - 4)} L {n(-18)} {n(FLAP_TIP + 30)} Q 0 {n(FLAP_TIP + 20)} 18 {n(FLAP_TIP + 30)} '
             f'L {n(PX - 26)} {n(PTOP - 4)} Z')
    return (f'<path d="{d}" fill="url(#e-paper)" stroke="#9E1446" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="{inner}" fill="url(#e-lining)"/>'
            f'<path d="{inner}" fill="url(#e-liner)"/>'
            + trim(inner, 2.4) +
            f'<path d="M {n(-PX + 40)} {n(PTOP - 10)} L {n(-30)} {n(FLAP_TIP + 34)}" stroke="#FFFFFF" stroke-width="3" '
            'opacity="0.35" stroke-linecap="round"/>')


def flaps():
    """the pocket: two side flaps under a bottom flap, whose top edges make the shallow V"""
    r = 8
    left = f'M {n(-PX)} {n(PTOP)} L {n(-10)} {n(VY + 34)} L {n(-PX)} {n(PBOT - r)} Z'
    right = f'M {n(PX)} {n(PTOP)} L {n(10)} {n(VY + 34)} L {n(PX)} {n(PBOT - r)} Z'
    bottom = (f'M {n(-PX)} {n(PBOT - r)} L {n(-PX)} {n(PTOP)} L {n(-30)} {n(VY + 6)} Q 0 {n(VY - 8)} 30 {n(VY + 6)} '
              f'L {n(PX)} {n(PTOP)} L {n(PX)} {n(PBOT - r)} Q {n(PX)} {n(PBOT)} {n(PX - r)} {n(PBOT)} '
              f'L {n(-PX + r)} {n(PBOT)} Q {n(-PX)} {n(PBOT)} {n(-PX)} {n(PBOT - r)} Z')
    edge = (f'M {n(-PX + 4)} {n(PTOP + 4)} L -30 {n(VY + 7)} Q 0 {n(VY - 6)} 30 {n(VY + 7)} '
            f'L {n(PX - 4)} {n(PTOP + 4)}')
    fold_l = f'M {n(-PX + 6)} {n(PBOT - 10)} L {n(-34)} {n(VY + 30)}'
    fold_r = f'M {n(PX - 6)} {n(PBOT - 10)} L {n(34)} {n(VY + 30)}'
    return (f'<path d="{bottom}" fill="url(#e-bottom)" stroke="#9E1446" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="{left}" fill="url(#e-side)" opacity="0.9"/>'
            f'<path d="{right}" fill="url(#e-sideR)" opacity="0.9"/>'
            f'<path d="{fold_l} {fold_r}" fill="none" stroke="#9E1446" stroke-width="1.6" opacity="0.8"/>'
            f'<path d="{fold_l} {fold_r}" fill="none" stroke="#FFFFFF" stroke-width="1.4" opacity="0.7" transform="translate(1.5 0)"/>'
            + trim(edge, 6) +
            f'<path d="M {n(-PX + 14)} {n(PBOT - 14)} L {n(PX - 14)} {n(PBOT - 14)}" stroke="#FFE08A" stroke-width="6" '
            'stroke-dasharray="0 16" stroke-linecap="round" opacity="0.95"/>'
            + trim(f'M {n(-PX + 7)} {n(PTOP + 8)} L {n(-PX + 7)} {n(PBOT - 7)} L {n(PX - 7)} {n(PBOT - 7)} L {n(PX - 7)} {n(PTOP + 8)}', 3)
            + marigold_corner(-PX + 24, PBOT - 30, 1) + marigold_corner(PX - 24, PBOT - 30, -1))


def marigold_corner(x, y, s):
    petals = ''.join(f'<ellipse cx="0" cy="-7" rx="4.2" ry="6.4" transform="rotate({a})"/>' for a in range(0, 360, 40))
    return (f'<g transform="translate({n(x)} {n(y)}) scale({s} 1)">'
            f'<path d="M 4 6 C 14 6 20 12 22 18 C 14 18 8 14 4 6 Z" fill="#3E9C55" stroke="#1E6B33" stroke-width="1"/>'
            f'<g fill="#FF9A1F" stroke="#B94E00" stroke-width="0.8">{petals}</g>'
            '<circle r="4.6" fill="#FFC928" stroke="#B97800" stroke-width="0.8"/></g>')


def closed_flap():
    d = (f'M {n(-PX)} {n(PTOP)} L {n(PX)} {n(PTOP)} L 24 {n(SEAL_Y - 10)} Q 0 {n(SEAL_Y + 8)} -24 {n(SEAL_Y - 10)} Z')
    edge = f'M {n(-PX + 6)} {n(PTOP + 4)} L -22 {n(SEAL_Y - 14)} Q 0 {n(SEAL_Y + 2)} 22 {n(SEAL_Y - 14)} L {n(PX - 6)} {n(PTOP + 4)}'
    return (f'<path d="{d}" fill="#4A0E2C" opacity="0.25" filter="url(#e-soft)" transform="translate(0 6)"/>'
            f'<path d="{d}" fill="url(#e-paper)" stroke="#9E1446" stroke-width="2" stroke-linejoin="round"/>'
            + trim(edge, 6) +
            f'<path d="M {n(-PX + 30)} {n(PTOP + 8)} L -40 {n(SEAL_Y - 30)}" stroke="#FFFFFF" stroke-width="3" opacity="0.5" '
            'stroke-linecap="round"/>')


def seal(x, y, r, ribbon=True):
    lumps = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        rr = r + (3 if i % 2 else 0)
        lumps.append(f'{n(x + rr * math.cos(a))} {n(y + rr * math.sin(a))}')
    heart = (f'M {n(x)} {n(y + 9)} C {n(x - 13)} {n(y + 1)} {n(x - 11)} {n(y - 10)} {n(x - 5)} {n(y - 10)} '
             f'C {n(x - 2)} {n(y - 10)} {n(x)} {n(y - 7)} {n(x)} {n(y - 5)} C {n(x)} {n(y - 7)} {n(x + 2)} {n(y - 10)} '
             f'{n(x + 5)} {n(y - 10)} C {n(x + 11)} {n(y - 10)} {n(x + 13)} {n(y + 1)} {n(x)} {n(y + 9)} Z')
    tails = (f'<path d="M {n(x - 8)} {n(y + 10)} L {n(x - 22)} {n(y + 44)} L {n(x - 12)} {n(y + 40)} L {n(x - 6)} {n(y + 50)} '
              f'L {n(x + 2)} {n(y + 14)} Z" fill="url(#g-gold)" stroke="{GE}" stroke-width="1.2"/>'
              f'<path d="M {n(x + 8)} {n(y + 10)} L {n(x + 24)} {n(y + 42)} L {n(x + 13)} {n(y + 40)} L {n(x + 8)} {n(y + 50)} '
              f'L {n(x - 2)} {n(y + 14)} Z" fill="url(#g-goldH)" stroke="{GE}" stroke-width="1.2"/>')
    return ((tails if ribbon else '') +
            f'<ellipse cx="{n(x + 2)}" cy="{n(y + 5)}" rx="{n(r + 3)}" ry="{n(r + 1)}" fill="#4A0E2C" opacity="0.35" filter="url(#e-soft)"/>'
            f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r + 6)}" fill="url(#g-gold)" stroke="{GE}" stroke-width="1.4"/>'
            f'<path d="M {" L ".join(lumps)} Z" fill="url(#e-wax)" stroke="#4A0410" stroke-width="1.4" stroke-linejoin="round"/>'
            f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r - 7)}" fill="none" stroke="#8E0F2B" stroke-width="2" opacity="0.6"/>'
            f'<path d="{heart}" fill="url(#g-gold)" stroke="{GE}" stroke-width="1.2"/>'
            f'<ellipse cx="{n(x - r * 0.42)}" cy="{n(y - r * 0.45)}" rx="{n(r * 0.3)}" ry="{n(r * 0.15)}" fill="#FFFFFF" '
            f'opacity="0.55" transform="rotate(-35 {n(x - r * 0.42)} {n(y - r * 0.45)})"/>')


# ---- the folded card ---------------------------------------------------------------------------

def bow(x, y, s):
    """a satin bow in magenta with a gold knot"""
    loop = 'M 0 0 C -10 -16 -34 -20 -36 -6 C -38 8 -14 10 0 0 Z'
    tail = 'M -2 2 C -8 12 -14 20 -20 28 L -11 29 L -8 36 C -3 25 0 14 2 4 Z'
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(s)})" stroke="#7E0C3A" stroke-width="1.4" stroke-linejoin="round">'
            f'<path d="{tail}" fill="#C2185B"/><path d="{tail}" fill="#C2185B" transform="scale(-1 1)"/>'
            f'<path d="{loop}" fill="url(#e-satin)"/><path d="{loop}" fill="url(#e-satin)" transform="scale(-1 1)"/>'
            '<path d="M -28 -7 C -24 -13 -16 -13 -10 -7 M 28 -7 C 24 -13 16 -13 10 -7" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.55"/>'
            '</g>')


def card_cover(w, h, fold_side):
    """a closed invitation w x h round (0, 0): an ivory cover printed with gold paisleys, gilt page
    edges peeking out opposite the fold, a gold border, and a magenta ribbon tied in a bow round it
    with a wax seal on the knot; fold_side is where the fold runs ('top' or 'left')"""
    x0, y0 = -w / 2, -h / 2
    cw, ch = w - 3, h - 3
    out = [f'<rect x="{n(x0 + 3)}" y="{n(y0 + 6)}" width="{n(w)}" height="{n(h)}" rx="8" fill="{pal.SHADOW}" opacity="0.3" filter="url(#e-soft)"/>',
           # the gilt edges of the pages
           f'<rect x="{n(x0 + 3)}" y="{n(y0 + 3)}" width="{n(w - 3)}" height="{n(h - 3)}" rx="7" fill="url(#g-goldH)" stroke="{GE}" stroke-width="1.4"/>',
           f'<rect x="{n(x0)}" y="{n(y0)}" width="{n(cw)}" height="{n(ch)}" rx="7" fill="url(#e-card)" stroke="{GE}" stroke-width="1.6"/>',
           f'<rect x="{n(x0)}" y="{n(y0)}" width="{n(cw)}" height="{n(ch)}" rx="7" fill="url(#e-print)"/>',
           # a gilt edge round the cover and a dotted inner border with studs at its corners
           f'<rect x="{n(x0 + 4)}" y="{n(y0 + 4)}" width="{n(cw - 8)}" height="{n(ch - 8)}" rx="5" fill="none" stroke="{GE}" stroke-width="7"/>',
           f'<rect x="{n(x0 + 4)}" y="{n(y0 + 4)}" width="{n(cw - 8)}" height="{n(ch - 8)}" rx="5" fill="none" stroke="url(#g-goldH)" stroke-width="4.4"/>']
    ix, iy, iw, ih = x0 + 17, y0 + 17, cw - 34, ch - 34
    out.append(f'<rect x="{n(ix)}" y="{n(iy)}" width="{n(iw)}" height="{n(ih)}" rx="4" fill="none" stroke="#E23F7D" '
               'stroke-width="2.6" stroke-dasharray="0 8" stroke-linecap="round"/>')
    for cx, cy in ((ix, iy), (ix + iw, iy), (ix, iy + ih), (ix + iw, iy + ih)):
        out.append(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="5.5" fill="url(#g-goldBall)" stroke="{GE}" stroke-width="1"/>')
    if fold_side == 'top':
        out.append(f'<path d="M {n(x0 + 4)} {n(y0 + 1.5)} L {n(x0 + cw - 4)} {n(y0 + 1.5)}" stroke="#FFFFFF" stroke-width="2.4" opacity="0.9"/>'
                   f'<rect x="{n(x0)}" y="{n(y0)}" width="{n(cw)}" height="10" rx="4" fill="#C98A4A" opacity="0.2"/>')
    else:
        out.append(f'<path d="M {n(x0 + 1.5)} {n(y0 + 4)} L {n(x0 + 1.5)} {n(y0 + ch - 4)}" stroke="#FFFFFF" stroke-width="2.4" opacity="0.9"/>'
                   f'<rect x="{n(x0)}" y="{n(y0)}" width="10" height="{n(ch)}" rx="4" fill="#C98A4A" opacity="0.2"/>')
    # the ribbon runs round the card across its middle, gold-edged satin with a soft shadow
    k = min(w, h) / 200
    rh = 26 * k
    ry = y0 + ch * (0.5 if fold_side == 'top' else 0.58) - rh / 2
    out.append(f'<rect x="{n(x0)}" y="{n(ry + 3)}" width="{n(cw)}" height="{n(rh)}" fill="#4A0E2C" opacity="0.25" filter="url(#e-soft)"/>'
               f'<rect x="{n(x0)}" y="{n(ry)}" width="{n(cw)}" height="{n(rh)}" fill="url(#e-ribbon)"/>'
               f'<path d="M {n(x0)} {n(ry + 1.5)} L {n(x0 + cw)} {n(ry + 1.5)} M {n(x0)} {n(ry + rh - 1.5)} L {n(x0 + cw)} {n(ry + rh - 1.5)}" '
               'stroke="#F4C03E" stroke-width="2.6"/>'
               f'<path d="M {n(x0)} {n(ry + rh * 0.34)} L {n(x0 + cw)} {n(ry + rh * 0.34)}" stroke="#FFFFFF" stroke-width="{n(2 * k)}" opacity="0.35"/>')
    bx, by = -1.5, ry + rh / 2
    out.append(bow(bx, by, 1.5 * k))
    out.append(seal(bx, by, 17 * k, ribbon=False))
    out.append(kit.twinkle(x0 + cw * 0.8, y0 + ch * 0.22, 0.85, opacity=0.9))
    out.append(kit.twinkle(x0 + cw * 0.16, y0 + ch * 0.8, 0.6, opacity=0.85))
    return ''.join(out)


def svg(**args):
    w, h = kit.canvas(__file__, args)
    part = args['part']
    if part == 'open':
        body = ground_shadow() + open_flap() + back_wall() + flaps()
    elif part == 'front':
        body = flaps()
    elif part == 'closed':
        body = sealed(ground_shadow() + back_wall() + flaps() + closed_flap() + seal(0, SEAL_Y - 6, 30))
    elif part == 'fold1':
        body = card_cover(w - 24, h - 26, 'top')
    else:
        body = card_cover(w - 20, h - 22, 'left')
    return kit.doc(w, h, body, defs())
