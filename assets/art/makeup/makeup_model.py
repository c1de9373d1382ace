"""The bride's makeup and jewellery, twelve families of variants, drawn from one model of the close-up
face (figures/fig_face.py: eye openings, brows, lips, ears, neck, hairline) in its sheet units:
768 x 1024, y down, game y = 1024 - sheet y. Nothing here knows a canvas: a picture cuts its canvas
out of the sheet (canvas A is the sheet box (0, 24, 768, 1000), the eye canvas (208, 341, 360, 120)).

    item(family, n)       -> (defs, body): variant n on the close-up sheet
    full_body(family, n)  -> (defs, body): the same variant on the full-body figure's sheet, through
                             the figures' head transform (the close-up head scaled by 0.38, eyes on
                             game (383, 854)), so variant n looks the same in every scene

Landmarks used (sheet): eye centres (293, 412) and (474, 412) in openings 106 x 72; the upper lid
edge; brows x 258..333 and 447..522 on y 334..352; cheeks (294, 516) and (472, 516); lips (383, 574);
nose ring hole (410, 508) on her left nostril; ear lobes (190, 494) and (578, 494); the neck 336..432
from the chin (634) to the neckline (766); the parting (384, 118..252) and the bindi spot (387, 352).
The right side is the left side mirrored about each feature's own axis.

Hue families (eyes, eye shadow, blush, lips, hair) are painted in saturated colours so the slider turns
them visibly; what must not turn (pearls, jasmine, glints) is white or grey. Ids carry an 'm-' prefix.
"""

import math

import figures_path  # noqa: F401
import fig_face as F
from fig_hair import HEAD_T, wave_lock as _wave_lock, _braid, TOP as HAIR_TOP
from fig_looks import FACE_OVAL, FACE_HEART, FACE_ROUND
from fig_paint import GOLD_DEFS, mirror

FAMILIES = ('hair', 'eyes', 'eye_shadow', 'eyelash', 'close_eyelash', 'eyebrow', 'blush', 'lips', 'erring',
            'necklace', 'bindi', 'nathdi', 'tikka')
# Fifteen designs a family, twelve of hair and bindi: the game's paging never reaches a thirteenth of
# those two (their thumbnails 13 to 15 are loaded all the same, and stay blank cards).
COUNT = {f: 12 if f in ('hair', 'bindi') else 15 for f in FAMILIES}
EYE_FAMILIES = ('eyes', 'eye_shadow', 'eyelash', 'close_eyelash')  # on the eye canvas

EYE_AXIS, BROW_AXIS, CHEEK_AXIS, EAR_AXIS = 767, 780, 766, 768
EYES = ((293, 412), (474, 412))
LIDS_UP = ((240, 405), (247, 383), (268, 369), (294, 369), (320, 369), (338, 386), (346, 413))  # two cubics
LID_CLOSED = ((240, 408), (254, 428), (274, 437), (295, 437), (316, 437), (334, 429), (346, 415))
LOBE = (190, 494)
NOSE = (410, 508)
BINDI = (387, 352)


# ------------------------------------------------------------------ small tools
def n_(v):
    return f'{v:.1f}'.rstrip('0').rstrip('.')


def hexrgb(c):
    c = c.lstrip('#')
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    ra, rb = hexrgb(a), hexrgb(b)
    return '#' + ''.join(f'{round(x + (y - x) * t):02X}' for x, y in zip(ra, rb))


def light(c, t=0.45):
    return mix(c, '#FFFFFF', t)


def dark(c, t=0.4):
    return mix(c, '#000000', t)


def bez(p, t):
    """a point on the cubic p0..p3"""
    u = 1 - t
    return (u ** 3 * p[0][0] + 3 * u * u * t * p[1][0] + 3 * u * t * t * p[2][0] + t ** 3 * p[3][0],
            u ** 3 * p[0][1] + 3 * u * u * t * p[1][1] + 3 * u * t * t * p[2][1] + t ** 3 * p[3][1])


def curve_points(c, k):
    """k points evenly in t along a chain of cubics given as (p0, c1, c2, p1, c1, c2, p2, ...)"""
    segs = [c[i:i + 4] for i in range(0, len(c) - 1, 3)]
    pts = []
    for j in range(k):
        t = j / (k - 1) * len(segs)
        s = min(int(t), len(segs) - 1)
        pts.append(bez(segs[s], t - s))
    return pts


def path_of(c):
    d = f'M {n_(c[0][0])} {n_(c[0][1])}'
    for i in range(1, len(c), 3):
        d += ' C ' + ' '.join(f'{n_(x)} {n_(y)}' for x, y in c[i:i + 3])
    return d


def mirrored(body, axis):
    return body + f'<g transform="matrix(-1 0 0 1 {axis} 0)">{body}</g>'


def grad_v(gid, top, bottom, y1, y2, extra=''):
    return (f'<linearGradient id="{gid}" x1="0" y1="{y1}" x2="0" y2="{y2}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{top}"/>{extra}<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def ball(gid, c):
    return (f'<radialGradient id="{gid}" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="{light(c, 0.6)}"/>'
            f'<stop offset="0.5" stop-color="{c}"/><stop offset="1" stop-color="{dark(c, 0.45)}"/></radialGradient>')


def twinkle(x, y, s=1.0, op=1.0):
    return f'<use xlink:href="#twinkle" transform="translate({n_(x)} {n_(y)}) scale({s})" opacity="{op}"/>'


def beads(pts, r, fill, stroke='#8A5A10', sw=1.0):
    return ''.join(f'<circle cx="{n_(x)}" cy="{n_(y)}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'
                   for x, y in pts)


def gold_line(d, w, dotted=False):
    if dotted:
        return (f'<path d="{d}" fill="none" stroke="#8A5A10" stroke-width="{w + 1.6}" stroke-dasharray="0 {w * 1.9:.1f}" stroke-linecap="round"/>'
                f'<path d="{d}" fill="none" stroke="url(#goldBall)" stroke-width="{w}" stroke-dasharray="0 {w * 1.9:.1f}" stroke-linecap="round"/>')
    return (f'<path d="{d}" fill="none" stroke="#8A5A10" stroke-width="{w + 3}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="url(#gold)" stroke-width="{w}" stroke-linecap="round"/>')


STONES = {'ruby': '#E0264A', 'emerald': '#21A369', 'sapphire': '#2F5BD9', 'amethyst': '#8E3FD0',
          'topaz': '#F28C1C', 'diamond': '#DCE6F2', 'pink': '#F0509A', 'turquoise': '#1CB5B0'}


def stone_defs():
    return ''.join(ball(f'm-{k}', c) for k, c in STONES.items())


def gem(x, y, r, kind, shape='round'):
    c = STONES[kind]
    edge = dark(c, 0.5)
    if shape == 'drop':
        d = (f'M {n_(x)} {n_(y - r * 1.5)} C {n_(x + r * 0.5)} {n_(y - r * 0.6)} {n_(x + r)} {n_(y - r * 0.1)} '
             f'{n_(x + r)} {n_(y + r * 0.35)} C {n_(x + r)} {n_(y + r * 0.95)} {n_(x + r * 0.5)} {n_(y + r * 1.2)} {n_(x)} {n_(y + r * 1.2)} '
             f'C {n_(x - r * 0.5)} {n_(y + r * 1.2)} {n_(x - r)} {n_(y + r * 0.95)} {n_(x - r)} {n_(y + r * 0.35)} '
             f'C {n_(x - r)} {n_(y - r * 0.1)} {n_(x - r * 0.5)} {n_(y - r * 0.6)} {n_(x)} {n_(y - r * 1.5)} Z')
        body = f'<path d="{d}" fill="url(#m-{kind})" stroke="{edge}" stroke-width="1.1"/>'
    elif shape == 'square':
        body = (f'<rect x="{n_(x - r)}" y="{n_(y - r)}" width="{n_(2 * r)}" height="{n_(2 * r)}" rx="{n_(r * 0.2)}" '
                f'transform="rotate(45 {n_(x)} {n_(y)})" fill="url(#m-{kind})" stroke="{edge}" stroke-width="1.1"/>')
    else:
        body = f'<circle cx="{n_(x)}" cy="{n_(y)}" r="{n_(r)}" fill="url(#m-{kind})" stroke="{edge}" stroke-width="1.1"/>'
    return body + f'<circle cx="{n_(x - r * 0.35)}" cy="{n_(y - r * 0.35)}" r="{n_(max(0.8, r * 0.28))}" fill="#FFFFFF" opacity="0.85"/>'


def setting(x, y, r, kind, shape='round'):
    """a stone in a gold bezel"""
    if shape == 'square':
        rim = (f'<rect x="{n_(x - r - 2.2)}" y="{n_(y - r - 2.2)}" width="{n_(2 * r + 4.4)}" height="{n_(2 * r + 4.4)}" '
               f'transform="rotate(45 {n_(x)} {n_(y)})" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/>')
    else:
        rim = f'<circle cx="{n_(x)}" cy="{n_(y)}" r="{n_(r + 2.4)}" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/>'
    return rim + gem(x, y, r, kind, shape)


def flower(x, y, r, petal, centre='url(#goldBall)', k=6, rot=0):
    ps = ''.join(f'<ellipse cx="{n_(x + r * 0.55 * math.cos(a))}" cy="{n_(y + r * 0.55 * math.sin(a))}" rx="{n_(r * 0.5)}" '
                 f'ry="{n_(r * 0.32)}" transform="rotate({n_(math.degrees(a))} {n_(x + r * 0.55 * math.cos(a))} {n_(y + r * 0.55 * math.sin(a))})"/>'
                 for a in [rot + i * 2 * math.pi / k for i in range(k)])
    return (f'<g fill="{petal}" stroke="{dark(petal, 0.35) if petal.startswith("#") else "#8A5A10"}" stroke-width="0.9">{ps}</g>'
            f'<circle cx="{n_(x)}" cy="{n_(y)}" r="{n_(r * 0.3)}" fill="{centre}" stroke="#8A5A10" stroke-width="0.8"/>')


def common_defs():
    return GOLD_DEFS + stone_defs() + (
        f'<clipPath id="m-eyeL"><path d="{F.EYE_L}"/></clipPath><clipPath id="m-eyeR"><path d="{F.EYE_R}"/></clipPath>')


# ------------------------------------------------------------------ lips
# Lipsticks differ mainly by colour, as real ones do, and then by finish.
LIPSTICKS = ['#E8336E', '#FF5A4E', '#D5122E', '#B5246A', '#F02DA0', '#8E1E6E', '#FF7F50', '#E0115F',
             '#C71585', '#E65C7A', '#FF3B30', '#9B1B3A', '#FF6FAE', '#B0103A', '#D94FC0']
LIP_FINISH = ['gloss', 'matte', 'ombre', 'shimmer', 'liner']


def lips(n):
    c = LIPSTICKS[n - 1]
    finish = LIP_FINISH[(n - 1) % 5]
    top, bot, edge = light(c, 0.25), dark(c, 0.25), dark(c, 0.5)
    defs = grad_v('m-lip', top, bot, 560, 606)
    if finish == 'ombre':
        defs = (f'<radialGradient id="m-lip" cx="383" cy="575" r="40" gradientUnits="userSpaceOnUse">'
                f'<stop offset="0" stop-color="{dark(c, 0.45)}"/><stop offset="0.55" stop-color="{c}"/>'
                f'<stop offset="1" stop-color="{light(c, 0.35)}"/></radialGradient>')
    sheen = {'gloss': '<path d="M 372 600.5 C 378 603 390 603 396 600.5" fill="none" stroke="#FFFFFF" stroke-width="3.2" stroke-linecap="round" opacity="0.85"/>'
                      '<ellipse cx="366" cy="566" rx="5.5" ry="1.6" fill="#FFFFFF" opacity="0.7"/><ellipse cx="401" cy="566" rx="3.5" ry="1.2" fill="#FFFFFF" opacity="0.5"/>',
             'matte': '',
             'ombre': '<path d="M 376 601.5 C 380 602.5 388 602.5 392 601.5" fill="none" stroke="#FFFFFF" stroke-width="1.8" stroke-linecap="round" opacity="0.5"/>',
             'shimmer': ''.join(f'<circle cx="{x}" cy="{y}" r="0.9" fill="#FFFFFF" opacity="0.9"/>' for x, y in
                                ((362, 568), (372, 566), (394, 566), (404, 568), (366, 590), (376, 596), (390, 597), (400, 591), (383, 600)))
                        + '<path d="M 374 601.5 C 379 603 389 603 394 601.5" fill="none" stroke="#FFFFFF" stroke-width="2.2" stroke-linecap="round" opacity="0.7"/>',
             'liner': '<path d="M 374 601.5 C 379 603 389 603 394 601.5" fill="none" stroke="#FFFFFF" stroke-width="2.2" stroke-linecap="round" opacity="0.6"/>'}[finish]
    sw = 2.6 if finish == 'liner' else 1.5
    o = dark(c, 0.6) if finish == 'liner' else edge
    body = (f'<g transform="translate(383 571) scale(1.22 1.06) translate(-383 -578)">'
            f'<path d="{F.LIP_UP}" fill="url(#m-lip)" stroke="{o}" stroke-width="{sw}" stroke-linejoin="round"/>'
            f'<path d="{F.LIP_LO}" fill="url(#m-lip)" stroke="{o}" stroke-width="{sw}" stroke-linejoin="round"/>'
            f'{sheen}</g>')
    return defs, body


# ------------------------------------------------------------------ blush
BLUSHES = ['#FF4F86', '#FF6F61', '#FF3D9A', '#F2506E', '#FF8A5C', '#E8457F', '#FF5FA8', '#FF7196', '#F0407A',
           '#FF6680', '#E0338F', '#FF7A70', '#FF4A6E', '#F5559C', '#FF5A5A']
BLUSH_SHAPES = ['round', 'lifted', 'apple', 'hearts', 'sparkle', 'wide', 'freckles', 'stars', 'sunkissed',
                'double', 'petals', 'glow', 'moons', 'draping', 'butterfly']


def heart(x, y, s):
    return (f'<path transform="translate({n_(x)} {n_(y)}) scale({s})" d="M 0 3 C -2 0 -6 -1 -6 -4 C -6 -7 -2 -8 0 -5 '
            f'C 2 -8 6 -7 6 -4 C 6 -1 2 0 0 3 Z"/>')


def star(x, y, r):
    pts = ' '.join(f'{n_(x + (r if i % 2 == 0 else r * 0.45) * math.sin(i * math.pi / 5))},'
                   f'{n_(y - (r if i % 2 == 0 else r * 0.45) * math.cos(i * math.pi / 5))}' for i in range(10))
    return f'<polygon points="{pts}"/>'


def blush(n):
    c = BLUSHES[n - 1]
    shape = BLUSH_SHAPES[n - 1]
    strength = 0.55 + 0.04 * (n % 4)
    defs = ('<filter id="m-blushSoft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="7"/></filter>'
            f'<radialGradient id="m-blush" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{c}" stop-opacity="{strength:.2f}"/>'
            f'<stop offset="0.6" stop-color="{c}" stop-opacity="0.24"/><stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient>')
    x, y = 294, 516
    base = {'round': f'<ellipse cx="{x}" cy="{y}" rx="54" ry="32" fill="url(#m-blush)"/>',
            'lifted': f'<ellipse cx="{x - 6}" cy="{y - 6}" rx="62" ry="26" transform="rotate(-18 {x - 6} {y - 6})" fill="url(#m-blush)"/>',
            'apple': f'<circle cx="{x + 4}" cy="{y + 2}" r="40" fill="url(#m-blush)"/>',
            'wide': f'<ellipse cx="{x - 4}" cy="{y}" rx="68" ry="24" fill="url(#m-blush)"/>',
            'double': f'<ellipse cx="{x}" cy="{y - 10}" rx="50" ry="18" fill="url(#m-blush)"/><ellipse cx="{x + 4}" cy="{y + 14}" rx="40" ry="16" fill="url(#m-blush)"/>',
            'glow': f'<ellipse cx="{x}" cy="{y}" rx="72" ry="44" fill="url(#m-blush)" opacity="0.85"/>'}
    deco = ''
    if shape in ('hearts',):
        deco = f'<g fill="{c}" opacity="0.9">' + heart(x - 20, y - 4, 1.5) + heart(x + 4, y + 8, 1.9) + heart(x + 24, y - 8, 1.3) + '</g>'
    elif shape == 'sparkle':
        deco = twinkle(x - 16, y - 10, 0.8) + twinkle(x + 20, y + 4, 0.6) + twinkle(x + 2, y - 24, 0.45)
    elif shape == 'freckles':
        deco = f'<g fill="{dark(c, 0.3)}" opacity="0.55">' + ''.join(
            f'<circle cx="{x + dx}" cy="{y + dy}" r="1.8"/>' for dx, dy in ((-22, -8), (-10, -14), (4, -10), (16, -16), (-14, 4), (10, 2), (24, -4))) + '</g>'
    elif shape == 'stars':
        deco = f'<g fill="{light(c, 0.1)}" stroke="{dark(c, 0.3)}" stroke-width="0.8">' + star(x - 14, y - 4, 6) + star(x + 14, y + 6, 4.5) + star(x + 8, y - 18, 3.5) + '</g>'
    elif shape == 'petals':
        deco = f'<g opacity="0.85">{flower(x + 6, y - 2, 16, light(c, 0.2), "#FFFFFF", 5)}</g>'
    elif shape == 'moons':
        deco = f'<g fill="{c}" opacity="0.8">' + ''.join(
            f'<path transform="translate({x + dx} {y + dy}) scale({k})" d="M -5 -6 C -10 1 -3 9 6 6 C -1 4 -4 -1 -5 -6 Z"/>'
            for dx, dy, k in ((-20, -6, 1.5), (2, 6, 1.9), (20, -10, 1.3))) + '</g>'
    elif shape == 'butterfly':
        wing = f'<ellipse cx="0" cy="-9" rx="7" ry="11" transform="rotate(-30)"/><ellipse cx="0" cy="7" rx="5" ry="7" transform="rotate(-60)"/>'
        deco = (f'<g transform="translate({x + 6} {y - 2})" fill="{light(c, 0.1)}" stroke="{dark(c, 0.3)}" stroke-width="0.8" opacity="0.9">'
                f'{wing}<g transform="scale(-1 1)">{wing}</g><path d="M 0 -10 L 0 12" stroke="{dark(c, 0.4)}" stroke-width="2"/></g>')
    body = base.get(shape, base['round']) + deco
    if shape == 'draping':  # a soft sweep from the apple of the cheek up the cheekbone to the temple
        body = (f'<path d="M 316 536 C 290 530 254 506 232 468 C 262 486 296 500 326 506 C 336 516 330 534 316 536 Z" fill="{c}" '
                f'opacity="0.34" filter="url(#m-blushSoft)"/><ellipse cx="{x}" cy="{y + 4}" rx="44" ry="26" fill="url(#m-blush)"/>')
    whole = mirrored(body, CHEEK_AXIS)
    if shape == 'sunkissed':  # wide cheeks and a few freckles across the bridge of the nose
        whole = base['wide'] + mirrored(base['wide'], CHEEK_AXIS) + \
            f'<g fill="{dark(c, 0.3)}" opacity="0.45">' + ''.join(f'<circle cx="{x}" cy="{y}" r="1.5"/>' for x, y in ((366, 476), (376, 472), (390, 472), (400, 476))) + '</g>'
    return defs, whole


# ------------------------------------------------------------------ eye shadow (eye canvas)
SHADOWS = [('#E84393', '#FF9ECF'), ('#7B2FF7', '#C49BFF'), ('#00A7A0', '#7FF0E0'), ('#1E6FE0', '#8FC4FF'),
           ('#2DB34A', '#A8F0A0'), ('#F5A300', '#FFE08A'), ('#D2691E', '#FFB070'), ('#C2187C', '#FF7AC6'),
           ('#00B8D9', '#A0F4FF'), ('#8E24AA', '#E59AF5'), ('#FF5A36', '#FFB199'), ('#3F51D8', '#B1BBFF'),
           ('#E91E63', '#FFD54F'), ('#009E73', '#FFE066'), ('#6A1B9A', '#4FC3F7')]
SHADOW_STYLES = ['lid', 'wing', 'halo', 'crease', 'smoky', 'twotone', 'glitter', 'cat', 'lid', 'halo',
                 'wing', 'smoky', 'twotone', 'twotone', 'glitter']
LID_WASH = ('M 216 416 C 210 362 250 346 294 346 C 340 346 376 362 372 420 C 362 424 352 421 346 415 '
            'C 334 429 316 437 295 437 C 274 437 254 428 240 408 C 232 412 222 416 214 416 Z')


def eye_shadow(n):
    deep, pale = SHADOWS[n - 1]
    style = SHADOW_STYLES[n - 1]
    gx, gy = (294, 382) if style != 'halo' else (294, 378)
    if style == 'halo':
        stops = (f'<stop offset="0" stop-color="{pale}" stop-opacity="0.95"/><stop offset="0.45" stop-color="{pale}" stop-opacity="0.7"/>'
                 f'<stop offset="0.75" stop-color="{deep}" stop-opacity="0.75"/><stop offset="1" stop-color="{deep}" stop-opacity="0"/>')
    else:
        stops = (f'<stop offset="0.25" stop-color="{deep}" stop-opacity="0.72"/><stop offset="0.62" stop-color="{pale}" stop-opacity="0.55"/>'
                 f'<stop offset="0.88" stop-color="{pale}" stop-opacity="0.2"/><stop offset="1" stop-color="{pale}" stop-opacity="0"/>')
    defs = f'<radialGradient id="m-shadow" cx="{gx}" cy="{gy}" r="76" gradientUnits="userSpaceOnUse">{stops}</radialGradient>'
    defs += (f'<linearGradient id="m-shadow2" x1="214" y1="0" x2="374" y2="0" gradientUnits="userSpaceOnUse">'
             f'<stop offset="0" stop-color="{deep}" stop-opacity="0.9"/><stop offset="0.4" stop-color="{deep}" stop-opacity="0.55"/>'
             f'<stop offset="0.62" stop-color="{pale}" stop-opacity="0.7"/><stop offset="1" stop-color="{pale}" stop-opacity="0.5"/></linearGradient>')
    defs += ('<filter id="m-soft3" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="3"/></filter>'
             '<filter id="m-soft5" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="5"/></filter>')
    fill = 'url(#m-shadow2)' if style == 'twotone' else 'url(#m-shadow)'
    body = f'<path d="{LID_WASH}" fill="{fill}" filter="url(#m-soft5)"/>'
    if style in ('wing', 'cat'):
        tip = (216, 372) if style == 'wing' else (212, 362)
        body += (f'<path d="M 246 392 C 236 398 222 396 {tip[0]} {tip[1]} C 214 386 228 404 244 408 Z" fill="{deep}" opacity="0.85" filter="url(#m-soft3)"/>')
    if style == 'crease':
        body += f'<path d="M 236 384 C 254 356 324 348 352 384" fill="none" stroke="{deep}" stroke-width="9" stroke-linecap="round" opacity="0.8" filter="url(#m-soft3)"/>'
    if style == 'smoky':
        body += f'<path d="M 244 430 C 262 448 322 450 344 424" fill="none" stroke="{deep}" stroke-width="7" stroke-linecap="round" opacity="0.7" filter="url(#m-soft3)"/>'
    if style == 'glitter':
        body += ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.95"/>' for x, y, r in
                        ((262, 372, 1.7), (280, 362, 1.3), (298, 358, 1.9), (316, 362, 1.4), (334, 372, 1.6), (270, 384, 1.1),
                         (306, 350, 1.1), (324, 384, 1.2), (252, 388, 1.3), (288, 348, 1.0)))
        body += twinkle(318, 356, 0.5)
    else:
        body += ''.join(f'<circle cx="{x}" cy="{y}" r="1.4" fill="#FFFFFF" opacity="0.8"/>' for x, y in ((282, 362), (300, 358), (318, 364)))
    # the wash fades out upward towards the brow: soft over the open eye's lid and over the closed lid
    defs += (grad_v('m-lidFadeG', '#000000', '#FFFFFF', 344, 384) +
             '<mask id="m-lidFade" maskUnits="userSpaceOnUse" x="-10" y="300" width="800" height="200">'
             '<rect x="-10" y="300" width="800" height="200" fill="url(#m-lidFadeG)"/></mask>')
    return defs, mirrored(f'<g mask="url(#m-lidFade)">{body}</g>', EYE_AXIS)


# ------------------------------------------------------------------ irises (eye canvas)
IRISES = ['#8B4513', '#3FA34D', '#2E7BE8', '#8E44D8', '#C98A1B', '#11A3A3', '#5A7DB0', '#B5651D', '#2EB872',
          '#1848C8', '#A040A0', '#D4A017', '#0E8C7A', '#6B8E23', '#7A5CE0']
IRIS_STYLES = ['plain', 'spokes', 'ring', 'flecks', 'star', 'heart', 'double', 'big', 'spokes', 'ring',
               'sparkle', 'flecks', 'star', 'heart', 'double']


def irises(n):
    c = IRISES[n - 1]
    style = IRIS_STYLES[n - 1]
    r = 36 if style != 'big' else 38
    defs = (f'<radialGradient id="m-iris" cx="0.5" cy="0.7" r="0.62"><stop offset="0" stop-color="{light(c, 0.55)}"/>'
            f'<stop offset="0.55" stop-color="{c}"/><stop offset="1" stop-color="{dark(c, 0.55)}"/></radialGradient>')

    def one(cx, clip):
        cy = 412
        pupil = 17 if style == 'big' else 14
        s = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#m-iris)"/>'
        if style in ('spokes', 'sparkle'):
            s += f'<g stroke="{light(c, 0.5)}" stroke-width="1.6" opacity="0.65" stroke-linecap="round">' + ''.join(
                f'<path d="M {n_(cx + 17 * math.cos(a))} {n_(cy + 17 * math.sin(a))} L {n_(cx + 31 * math.cos(a))} {n_(cy + 31 * math.sin(a))}"/>'
                for a in [i * math.pi / 9 for i in range(18)]) + '</g>'
        if style == 'ring':
            s += f'<circle cx="{cx}" cy="{cy}" r="{r - 2.5}" fill="none" stroke="{dark(c, 0.6)}" stroke-width="5"/>'
        else:
            s += f'<circle cx="{cx}" cy="{cy}" r="{r - 1}" fill="none" stroke="{dark(c, 0.5)}" stroke-width="2" opacity="0.7"/>'
        if style == 'flecks':
            s += f'<g fill="{light(c, 0.65)}" opacity="0.8">' + ''.join(
                f'<circle cx="{n_(cx + 24 * math.cos(a))}" cy="{n_(cy + 24 * math.sin(a))}" r="2.2"/>' for a in [i * math.pi / 4 + 0.3 for i in range(8)]) + '</g>'
        s += f'<circle cx="{cx}" cy="{cy + 1}" r="{pupil}" fill="{dark(c, 0.85)}"/>'
        s += f'<ellipse cx="{cx}" cy="378" rx="46" ry="12" fill="{dark(c, 0.6)}" opacity="0.35" filter="url(#soft2)"/>'
        if style == 'star':
            s += f'<g fill="#FFFFFF">{star(cx - 12, cy - 13, 11)}</g><circle cx="{cx + 14}" cy="{cy + 13}" r="4" fill="#FFFFFF"/>'
        elif style == 'heart':
            s += f'<g fill="#FFFFFF">{heart(cx - 12, cy - 12, 1.7)}</g><circle cx="{cx + 14}" cy="{cy + 13}" r="4" fill="#FFFFFF"/>'
        elif style == 'double':
            s += (f'<ellipse cx="{cx - 13}" cy="{cy - 14}" rx="10" ry="11" fill="#FFFFFF"/><circle cx="{cx + 6}" cy="{cy - 17}" r="4.5" fill="#FFFFFF"/>'
                  f'<circle cx="{cx + 14}" cy="{cy + 13}" r="4.6" fill="#FFFFFF"/>')
        elif style == 'sparkle':
            s += (f'<ellipse cx="{cx - 13}" cy="{cy - 14}" rx="10.5" ry="12" fill="#FFFFFF"/>' + twinkle(cx + 12, cy + 12, 0.8)
                  + twinkle(cx + 14, cy - 18, 0.4))
        else:
            s += f'<ellipse cx="{cx - 13}" cy="{cy - 14}" rx="10.5" ry="12" fill="#FFFFFF"/><circle cx="{cx + 14}" cy="{cy + 13}" r="4.6" fill="#FFFFFF"/>'
        s += (f'<path d="M {cx - 21} {cy + 16} C {cx - 11} {cy + 27} {cx + 11} {cy + 27} {cx + 21} {cy + 18}" fill="none" '
              'stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round" opacity="0.35"/>')
        return f'<g clip-path="url(#{clip})">{s}</g>'

    return defs, one(EYES[0][0], 'm-eyeL') + one(EYES[1][0], 'm-eyeR')


# ------------------------------------------------------------------ eyelashes (eye canvas)
# (lash count, length, curl, liner width, wing length, lower lashes, colour)
LASHES = [(7, 12, 0.5, 5, 0, 0, '#1A0B06'), (9, 15, 0.6, 5, 10, 0, '#1A0B06'), (5, 18, 0.8, 6, 0, 3, '#140A05'),
          (11, 10, 0.3, 4, 0, 0, '#2A130A'), (9, 17, 0.6, 7, 8, 0, '#1A0B06'), (12, 20, 0.7, 5, 14, 4, '#0B0503'),
          (6, 16, 0.9, 4, 6, 0, '#3A1A0E'), (10, 13, 0.4, 8, 22, 0, '#0B0503'), (7, 22, 0.8, 5, 0, 5, '#1A0B06'),
          (14, 12, 0.5, 4, 0, 3, '#1A0B06'), (9, 17, 0.6, 7, 16, 0, '#1C1040'), (6, 24, 1.0, 5, 0, 0, '#0B0503'),
          (10, 16, 0.6, 5, 8, 4, '#3A1A0E'), (8, 19, 0.7, 9, 26, 2, '#0B0503'), (13, 18, 0.8, 5, 12, 5, '#1A0B06')]


def _lash_strands(base, normals, count, length, curl, colour, width, down=False):
    """tapered strands from points along a lid line; longer towards the outer corner (low x)"""
    out = []
    for j in range(count):
        t = (j + 0.5) / count
        k = int(t * (len(base) - 1))
        (x, y), (nx, ny) = base[k], normals[k]
        L = length * (0.55 + 0.6 * (1 - t))  # the outer lashes are the long ones
        out_x = -(0.35 + 0.5 * (1 - t))       # they sweep out, away from the nose
        tipx = x + (nx + out_x) * L * 0.6
        tipy = min(max(y + ny * L, 344), 458)  # inside the eye canvas
        cx, cy = x + nx * L * 0.5 + out_x * L * curl * 0.9, y + ny * L * 0.5
        w = width * (0.9 if down else 1.0)
        out.append(f'<path d="M {n_(x - w)} {n_(y)} Q {n_(cx)} {n_(cy)} {n_(tipx)} {n_(tipy)} Q {n_(cx + w * 0.5)} {n_(cy + (0 if down else 1))} {n_(x + w)} {n_(y)} Z" fill="{colour}"/>')
    return ''.join(out)


def _line_normals(pts, up=True):
    ns = []
    for i in range(len(pts)):
        a, b = pts[max(0, i - 1)], pts[min(len(pts) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1
        nx, ny = dy / L, -dx / L
        if (ny > 0) == up:
            nx, ny = -nx, -ny
        ns.append((nx, ny))
    return ns


# the full figure thickens every outline of the small head by this much (fig_bride.fatten); the lid line
# of the lashes is drawn thinner by as much there, so it weighs over the eye what it does in the close-up
# (the dress-up lays its own fine liner on it)
FULL_OUTLINE_GAIN = 1.6


def eyelash(n, closed=False, reach='close'):
    count, length, curl, liner, wing, lower, colour = LASHES[n - 1]
    if not closed:
        lid = curve_points(LIDS_UP, 24)
        band = path_of(LIDS_UP)
        strands = _lash_strands(lid, _line_normals(lid, up=True), count, length * 1.2, curl, colour, 3.0)
        band_w = (liner + 1.5) / (FULL_OUTLINE_GAIN if reach == 'full' else 1)
        body = (f'<path d="{band}" fill="none" stroke="{colour}" stroke-width="{band_w:.2f}" stroke-linecap="round"/>' + strands)
        if wing:
            body += (f'<path d="M 244 400 C 236 394 {244 - wing * 0.7:.1f} {388 - wing * 0.35:.1f} {240 - wing:.1f} {382 - wing * 0.55:.1f} '
                     f'C {246 - wing * 0.6:.1f} {392 - wing * 0.2:.1f} 240 402 246 408 Z" fill="{colour}"/>')
        # the lower lash line
        body += ('<path d="M 346 413 C 336 431 316 441 295 441 C 270 441 250 428 240 405" fill="none" stroke="#8A5040" '
                 'stroke-width="2.4" stroke-linecap="round" opacity="0.85"/>')
        if lower:
            low = curve_points(((244, 419), (258, 434), (276, 442), (296, 442), (315, 442), (331, 434), (341, 422)), 12)
            ln = _line_normals(low, up=False)
            body += _lash_strands(low[1:-3], ln[1:-3], lower, 7, 0.3, colour, 1.0, down=True)
    else:
        lid = curve_points(LID_CLOSED, 24)
        band = path_of(LID_CLOSED)
        strands = _lash_strands(lid, _line_normals(lid, up=False), count, length * 0.8, curl * 0.7, colour, 2.6, down=True)
        body = f'<path d="{band}" fill="none" stroke="{colour}" stroke-width="{liner}" stroke-linecap="round"/>' + strands
        if wing:
            body += (f'<path d="M 244 410 C 236 408 {240 - wing * 0.8:.1f} {402 - wing * 0.3:.1f} {238 - wing:.1f} {396 - wing * 0.5:.1f} '
                     f'C {244 - wing * 0.6:.1f} {406 - wing * 0.15:.1f} 238 414 246 416 Z" fill="{colour}"/>')
    return '', mirrored(body, EYE_AXIS)


# ------------------------------------------------------------------ eyebrows
# (arch height, peak position 0..1 from the inner end, inner width, tail width, lift of the tail, colour, feathered)
BROWS = [(8, 0.55, 11, 3.5, 0, '#3A2012', False), (11, 0.6, 10, 3, -3, '#2A170F', True), (4, 0.5, 12, 5, 2, '#5A3420', False),
         (9, 0.65, 7, 2, -4, '#3A2416', False), (6, 0.5, 13, 4, 0, '#1C100A', True), (13, 0.62, 9, 2.5, -2, '#6E4630', False),
         (3, 0.45, 10, 6, 3, '#3A2416', True), (8, 0.7, 11, 3, -6, '#24140C', False), (10, 0.55, 6, 2, -1, '#7A4A2A', False),
         (5, 0.6, 14, 4, 1, '#2A170F', False), (12, 0.5, 8, 3, 0, '#4E2E1F', True), (7, 0.68, 12, 2, -5, '#5A3420', False),
         (9, 0.52, 10, 5, -2, '#1A0E08', False), (6, 0.62, 8, 3, 2, '#8A5A3A', True), (14, 0.58, 11, 3, -3, '#3A2416', False)]


def eyebrow(n):
    arch, peak, wi, wt, lift, colour, feathered = BROWS[n - 1]
    xi, yi, xt, yt = 333, 348, 258, 348 + lift
    pts = []
    for j in range(21):
        t = j / 20
        x = xi + (xt - xi) * t
        bump = arch * math.sin(math.pi * min(1.0, t / (2 * peak))) if t <= peak else arch * (1 - ((t - peak) / (1 - peak)) ** 1.6)
        y = yi + (yt - yi) * t - bump
        w = wi + (wt - wi) * t ** 0.8
        pts.append((x, y, w))
    upper = [(x, y - w * 0.55) for x, y, w in pts]
    lower = [(x, y + w * 0.45) for x, y, w in pts]
    d = 'M ' + ' L '.join(f'{n_(x)} {n_(y)}' for x, y in upper) + ' L ' + ' L '.join(f'{n_(x)} {n_(y)}' for x, y in reversed(lower)) + ' Z'
    defs = (f'<linearGradient id="m-brow" x1="333" y1="0" x2="258" y2="0" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{light(colour, 0.3)}"/><stop offset="0.4" stop-color="{colour}"/>'
            f'<stop offset="1" stop-color="{colour}"/></linearGradient>')
    body = f'<path d="{d}" fill="url(#m-brow)" stroke="{colour}" stroke-width="0.8" stroke-linejoin="round"/>'
    if feathered:
        hairs = ''.join(f'<path d="M {n_(x + 2)} {n_(y + w * 0.4)} L {n_(x - 3)} {n_(y - w * 0.5)}"/>' for x, y, w in pts[1:14:2])
        body += f'<g fill="none" stroke="{light(colour, 0.35)}" stroke-width="1.1" stroke-linecap="round" opacity="0.7">{hairs}</g>'
    return defs, mirrored(body, BROW_AXIS)


# ------------------------------------------------------------------ bindi
BINDIS = ['dot', 'drop', 'moon', 'vee', 'star', 'flower', 'cluster', 'line', 'heart', 'diamond', 'paisley', 'arch',
          'trio', 'sun', 'pearldrop']
BINDI_STONES = ['ruby', 'ruby', 'emerald', 'ruby', 'sapphire', 'pink', 'ruby', 'amethyst', 'pink', 'emerald', 'topaz', 'ruby',
                'turquoise', 'topaz', 'ruby']


def bindi(n):
    shape, st = BINDIS[n - 1], BINDI_STONES[n - 1]
    x, y = BINDI
    c = STONES[st]
    edge = dark(c, 0.45)
    if shape == 'dot':
        b = f'<circle cx="{x}" cy="{y}" r="8" fill="url(#m-{st})" stroke="{edge}" stroke-width="1.2"/><circle cx="{x - 2.5}" cy="{y - 2.5}" r="2.2" fill="#FFFFFF" opacity="0.8"/>'
    elif shape == 'drop':
        b = gem(x, y + 2, 7.5, st, 'drop') + beads([(x, y - 16)], 2.8, 'url(#goldBall)')
    elif shape == 'moon':
        b = (f'<path d="M {x - 10} {y - 10} C {x - 14} {y + 2} {x - 4} {y + 12} {x + 8} {y + 8} C {x - 2} {y + 6} {x - 8} {y - 2} {x - 10} {y - 10} Z" '
             f'fill="url(#gold)" stroke="#8A5A10" stroke-width="1"/>' + gem(x + 3, y - 3, 4.5, st))
    elif shape == 'vee':
        b = (f'<path d="M {x - 11} {y - 14} L {x} {y + 6} L {x + 11} {y - 14}" fill="none" stroke="{c}" stroke-width="3.6" stroke-linecap="round" stroke-linejoin="round"/>'
             + beads([(x - 11, y - 14), (x + 11, y - 14)], 2.6, 'url(#goldBall)') + gem(x, y + 9, 4.5, st))
    elif shape == 'star':
        b = f'<g fill="url(#m-{st})" stroke="{edge}" stroke-width="1">{star(x, y, 11)}</g>' + beads([(x, y)], 2.4, 'url(#goldBall)')
    elif shape == 'flower':
        b = flower(x, y, 14, c, 'url(#goldBall)', 6)
    elif shape == 'cluster':
        b = beads([(x, y - 12), (x - 7, y - 4), (x + 7, y - 4)], 2.4, 'url(#pearl)', '#C9B79A', 0.7) + gem(x, y + 5, 6.5, st)
    elif shape == 'line':
        b = (f'<path d="M {x} {y - 22} L {x} {y - 4}" stroke="{c}" stroke-width="4" stroke-linecap="round"/>'
             + gem(x, y + 4, 5.5, st) + beads([(x, y - 26)], 2.2, 'url(#goldBall)'))
    elif shape == 'heart':
        b = f'<g fill="url(#m-{st})" stroke="{edge}" stroke-width="0.6">{heart(x, y, 1.7)}</g>' + beads([(x, y - 16)], 2.2, 'url(#goldBall)')
    elif shape == 'diamond':
        b = setting(x, y, 6.5, st, 'square') + beads([(x, y - 17), (x - 12, y), (x + 12, y)], 2.2, 'url(#pearl)', '#C9B79A', 0.6)
    elif shape == 'paisley':
        b = (f'<path d="M {x + 2} {y + 10} C {x - 12} {y + 10} {x - 12} {y - 8} {x - 2} {y - 12} C {x + 4} {y - 15} {x + 8} {y - 22} {x + 6} {y - 26} '
             f'C {x + 16} {y - 18} {x + 14} {y + 10} {x + 2} {y + 10} Z" fill="url(#m-{st})" stroke="{edge}" stroke-width="1.1"/>'
             + beads([(x + 1, y - 1)], 2.6, 'url(#goldBall)'))
    elif shape == 'trio':
        b = ''.join(gem(x, y + dy, r, st) for dy, r in ((-14, 3.2), (-3, 4.4), (10, 5.8)))
    elif shape == 'sun':
        rays = ''.join(f'<path d="M {n_(x + 8 * math.cos(a))} {n_(y + 8 * math.sin(a))} L {n_(x + 14 * math.cos(a))} {n_(y + 14 * math.sin(a))}"/>'
                       for a in [i * math.pi / 4 for i in range(8)])
        b = f'<g stroke="#C7861A" stroke-width="3" stroke-linecap="round">{rays}</g>' + setting(x, y, 5.5, st)
    elif shape == 'pearldrop':
        b = beads([(x, y - 12)], 3.6, 'url(#pearl)', '#C9B79A', 0.7) + gold_line(f'M {x} {y - 8} L {x} {y - 3}', 1.2) + gem(x, y + 5, 7, st, 'drop')
    else:  # arch of small stones over a dot
        b = (beads([(x + 12 * math.cos(a), y + 4 - 12 * math.sin(a)) for a in [math.pi * (i + 0.5) / 6 for i in range(6)]], 1.9, 'url(#goldBall)')
             + gem(x, y + 3, 5.5, st))
    return '', b


# ------------------------------------------------------------------ nose ring (her left nostril)
# (kind, ring radius, stone, chain)
NATHS = [('stud', 0, 'diamond', False), ('hoop', 13, 'ruby', False), ('nath', 16, 'ruby', True), ('pearls', 14, 'pink', False),
         ('flower', 0, 'pink', False), ('leaf', 0, 'emerald', True), ('crescent', 15, 'ruby', False), ('cluster', 0, 'emerald', False),
         ('starpin', 0, 'ruby', False), ('double', 12, 'sapphire', False), ('dropring', 12, 'ruby', True), ('heart', 0, 'emerald', True),
         ('sun', 0, 'turquoise', True), ('bell', 0, 'amethyst', False), ('bignath', 20, 'sapphire', True)]


# the chain from the nostril to the hair, and its pearls: the close-up hooks it in above the ear; the
# full-body figure's eyes are larger, so there it runs low under the eye to the hair at the top of the ear
NATH_CHAIN = {'close': ('M 423 500 C 470 498 536 470 566 392', [(452, 496), (490, 484), (522, 462), (548, 430)]),
              'full': ('M 423 500 C 475 503 565 488 606 444', [(458, 500), (502, 493), (545, 481), (581, 464)])}


def nathdi(n, reach='close'):
    kind, r, st, chain = NATHS[n - 1]
    x, y = NOSE
    b = ''
    if chain:
        d, pearls = NATH_CHAIN[reach]
        b += gold_line(d, 2.4, dotted=True) + beads(pearls, 3.2, 'url(#pearl)', '#C9B79A', 0.7)
        if r == 0:  # a pin: the chain runs on to it
            b += gold_line(f'M {x - 4} {y - 9} C {x + 4} {y - 6} {x + 8} {y - 8} 424 500', 2.4, dotted=True)
    if kind == 'stud':
        b += setting(x - 6, y - 10, 4.2, st)
    elif kind == 'flower':
        b += flower(x - 6, y - 10, 11, STONES[st], 'url(#goldBall)', 6)
    elif kind == 'leaf':  # a gold leaf pin with a stone down its middle
        b += (f'<path d="M {x - 14} {y - 4} C {x - 12} {y - 16} {x - 2} {y - 20} {x + 4} {y - 18} C {x + 2} {y - 8} {x - 6} {y - 2} {x - 14} {y - 4} Z" '
              f'fill="url(#gold)" stroke="#8A5A10" stroke-width="1"/><path d="M {x - 13} {y - 5} L {x + 2} {y - 17}" stroke="#8A5A10" stroke-width="0.8"/>'
              + gem(x - 5, y - 11, 3, st))
    elif kind == 'starpin':  # a little gold star pin with a stone at its heart
        b += f'<g fill="url(#gold)" stroke="#8A5A10" stroke-width="1" stroke-linejoin="round">{star(x - 6, y - 10, 10)}</g>' + gem(x - 6, y - 10, 3.2, st)
    elif kind == 'heart':  # a gold heart pin set with a stone
        b += (f'<g fill="url(#gold)" stroke="#8A5A10" stroke-width="0.5">{heart(x - 6, y - 10, 1.9)}</g>'
              f'<g fill="url(#m-{st})">{heart(x - 6, y - 10.6, 1.15)}</g>')
    elif kind == 'sun':  # a sunburst pin, gold rays round a stone
        rays = ''.join(f'<path d="M {n_(x - 6 + 5 * math.cos(a))} {n_(y - 10 + 5 * math.sin(a))} L {n_(x - 6 + 11 * math.cos(a))} {n_(y - 10 + 11 * math.sin(a))}"/>'
                       for a in [i * math.pi / 6 for i in range(12)])
        b += f'<g stroke="#C7861A" stroke-width="2.4" stroke-linecap="round">{rays}</g>' + setting(x - 6, y - 10, 4, st)
    elif kind == 'dropring':  # a fine ring with one big stone drop hanging from its lowest point
        b += (f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 1.12:.1f}" fill="none" stroke="#8A5A10" stroke-width="4"/>'
              f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 1.12:.1f}" fill="none" stroke="url(#goldH)" stroke-width="2"/>'
              + beads([(x, y + r * 1.12 + 2)], 2.6, 'url(#goldBall)') + gem(x, y + r * 1.12 + 12, 5.5, st, 'drop')
              + f'<circle cx="{x - 13}" cy="{y - 13}" r="3.2" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>')
    elif kind == 'cluster':  # a stone ringed by tiny pearls, a wee drop under it
        b += (beads([(x - 6 + 8.5 * math.cos(a), y - 10 + 8.5 * math.sin(a)) for a in [i * math.pi / 4 for i in range(8)]], 2.3, 'url(#pearl)', '#C9B79A', 0.5)
              + setting(x - 6, y - 10, 4, st) + gold_line(f'M {x - 6} {y - 1} L {x - 6} {y + 3}', 0.8) + gem(x - 6, y + 7, 2.6, st, 'drop'))
    elif kind == 'bell':  # a pin with a tiny jhumka bell swinging below the nostril
        b += (setting(x - 6, y - 10, 3.6, st) + gold_line(f'M {x - 6} {y - 6} L {x - 6} {y + 2}', 0.9)
              + f'<path d="M {x - 15} {y + 14} C {x - 15} {y + 5} {x - 11} {y + 1} {x - 6} {y + 1} C {x - 1} {y + 1} {x + 3} {y + 5} {x + 3} {y + 14} Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1"/>'
              + beads([(x - 14 + i * 4, y + 16) for i in range(5)], 1.7, 'url(#pearl)', '#C9B79A', 0.4) + gem(x - 6, y + 21, 2.4, st, 'drop'))
    elif kind == 'bignath':  # a wide bridal ring, a gold peacock fan at its lowest point and a pearl drop
        b += (f'<ellipse cx="{x}" cy="{y + 4}" rx="{r}" ry="{r * 1.05:.1f}" fill="none" stroke="#8A5A10" stroke-width="5"/>'
              f'<ellipse cx="{x}" cy="{y + 4}" rx="{r}" ry="{r * 1.05:.1f}" fill="none" stroke="url(#gold)" stroke-width="2.8"/>')
        fx, fy = x - r * 0.5, y + 4 + r * 0.9
        b += ''.join(f'<ellipse cx="{n_(fx + 9 * math.cos(a))}" cy="{n_(fy + 9 * math.sin(a))}" rx="3" ry="6" transform="rotate({n_(math.degrees(a) + 90)} {n_(fx + 9 * math.cos(a))} {n_(fy + 9 * math.sin(a))})" '
                     f'fill="url(#gold)" stroke="#8A5A10" stroke-width="0.8"/>' for a in [math.pi * (1.1 + 0.16 * i) for i in range(6)])
        b += setting(fx, fy, 4.4, st) + beads([(fx, fy + 9)], 3.2, 'url(#pearl)', '#C9B79A', 0.6) + gem(fx, fy + 17, 3.4, 'ruby', 'drop')
        b += beads([(x + r * math.cos(a), y + 4 + r * 1.05 * math.sin(a)) for a in (0.5, 0.9, 1.3, 2.5, 2.9)], 2.4, 'url(#pearl)', '#C9B79A', 0.5)
        b += f'<circle cx="{x - 13}" cy="{y - 13}" r="3.2" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>'
    elif kind in ('hoop', 'double', 'nath', 'pearls', 'crescent'):
        b += (f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 1.12:.1f}" fill="none" stroke="#8A5A10" stroke-width="5.5"/>'
              f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 1.12:.1f}" fill="none" stroke="url(#gold)" stroke-width="3.2"/>')
        if kind == 'double':
            b += (f'<ellipse cx="{x + 2}" cy="{y + 4}" rx="{r + 5}" ry="{(r + 5) * 1.1:.1f}" fill="none" stroke="#8A5A10" stroke-width="4"/>'
                  f'<ellipse cx="{x + 2}" cy="{y + 4}" rx="{r + 5}" ry="{(r + 5) * 1.1:.1f}" fill="none" stroke="url(#goldH)" stroke-width="2.2"/>')
        if kind == 'nath':
            b += beads([(x - r * math.cos(a), y + r * 1.12 * math.sin(a)) for a in (0.35, 0.75, 1.15, 1.55, 1.95, 2.35)], 2.6, 'url(#pearl)', '#C9B79A', 0.6)
            b += setting(x + r * 0.85, y + r * 0.6, 4.4, st)
        if kind == 'pearls':
            b += beads([(x - r * 0.7 + i * r * 0.35, y + r * 1.12 + 2 - abs(i - 2) * 1.5) for i in range(5)], 2.9, 'url(#pearl)', '#C9B79A', 0.6)
            b += gem(x, y + r * 1.12 + 9, 3.8, st, 'drop')
        if kind == 'crescent':
            b += (f'<path d="M {x - r} {y + 2} C {x - r} {y + r * 1.5:.1f} {x + r} {y + r * 1.5:.1f} {x + r} {y + 2} C {x + r * 0.6:.1f} {y + r:.1f} '
                  f'{x - r * 0.6:.1f} {y + r:.1f} {x - r} {y + 2} Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/>' + gem(x, y + r * 1.05, 3.6, st))
        b += f'<circle cx="{x - 13}" cy="{y - 13}" r="3.2" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>'
    b += twinkle(x + 16, y - 14, 0.5)
    return '', b


# ------------------------------------------------------------------ earrings (at the lobe, mirrored)
EARRINGS = [('jhumka', 'ruby'), ('chandbali', 'emerald'), ('hoop', 'pink'), ('drop', 'sapphire'), ('studdrop', 'ruby'),
            ('chandelier', 'emerald'), ('pearls', 'pink'), ('peacock', 'turquoise'), ('square', 'ruby'), ('tiers', 'emerald'),
            ('tassel', 'ruby'), ('leaf', 'emerald'), ('flower', 'pink'), ('filigree', 'ruby'), ('long', 'amethyst')]


def _jhumka(x, y, s, st):
    c = STONES[st]
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'{setting(0, 0, 4.5, st)}'
            f'<path d="M 0 6 L 0 12" stroke="#8A5A10" stroke-width="2.4"/>'
            f'<path d="M -15 34 C -15 18 -8 11 0 11 C 8 11 15 18 15 34 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>'
            f'<path d="M -12 27 C -6 24 6 24 12 27" fill="none" stroke="{c}" stroke-width="2.4" stroke-linecap="round"/>'
            + beads([(-14 + i * 4.7, 37) for i in range(7)], 2.3, 'url(#pearl)', '#C9B79A', 0.5)
            + gem(0, 44, 3, st, 'drop') + '</g>')


def _fringe(points, length):
    """a pearl on a short gold link below each point of an edge"""
    return ''.join(gold_line(f'M {n_(x)} {n_(y - 1)} L {n_(x)} {n_(y + length)}', 0.9) for x, y in points) + \
        beads([(x, y + length + 2.2) for x, y in points], 2.4, 'url(#pearl)', '#C9B79A', 0.5)


def earring_one(kind, st):
    x, y = LOBE
    c = STONES[st]
    if kind == 'jhumka':
        return _jhumka(x, y, 1.35, st)
    if kind == 'chandbali':
        return (setting(x, y + 2, 4, st) +
                f'<path d="M {x - 22} {y + 16} C {x - 22} {y + 52} {x + 22} {y + 52} {x + 22} {y + 16} C {x + 12} {y + 34} {x - 12} {y + 34} {x - 22} {y + 16} Z" '
                f'fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>'
                + beads([(x - 14, y + 36), (x, y + 42), (x + 14, y + 36)], 3, f'url(#m-{st})', dark(c, 0.5))
                + _fringe(curve_points(((x - 22, y + 16), (x - 22, y + 52), (x + 22, y + 52), (x + 22, y + 16)), 9)[1:-1], 5))
    if kind == 'tiers':  # three jhumka bells one under another, each smaller bell hung from the one above
        out = flower(x, y + 2, 8, c, 'url(#goldBall)', 6)
        for k, (dy, w) in enumerate(((12, 8), (30, 11), (52, 15))):
            ty = y + dy
            top = ty - (2 if k == 0 else 4)
            out += gold_line(f'M {x} {top - 6} L {x} {ty}', 1.2)
            out += (f'<path d="M {x - w} {ty + w * 1.1:.1f} C {x - w} {ty + 2} {x - w * 0.5:.1f} {ty - 2} {x} {ty - 2} C {x + w * 0.5:.1f} {ty - 2} {x + w} {ty + 2} {x + w} {ty + w * 1.1:.1f} Z" '
                    f'fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/>'
                    f'<path d="M {x - w * 0.7:.1f} {ty + w * 0.7:.1f} L {x + w * 0.7:.1f} {ty + w * 0.7:.1f}" stroke="{c}" stroke-width="2" stroke-linecap="round"/>')
            out += beads([(x - w + i * w / 2, ty + w * 1.1 + 2.4) for i in range(5)], 1.9 + k * 0.3, 'url(#pearl)', '#C9B79A', 0.5)
        return out + gem(x, y + 76, 3.2, st, 'drop')
    if kind == 'filigree':  # a jhumka bell hung from an open gold wheel of lace round a stone
        spokes = ''.join(f'<path d="M {n_(x + 4 * math.cos(a))} {n_(y + 14 + 4 * math.sin(a))} L {n_(x + 10 * math.cos(a))} {n_(y + 14 + 10 * math.sin(a))}"/>'
                         for a in [i * math.pi / 5 for i in range(10)])
        return (setting(x, y + 2, 3.2, 'diamond')
                + f'<circle cx="{x}" cy="{y + 14}" r="10.5" fill="none" stroke="#8A5A10" stroke-width="4.4"/>'
                + f'<circle cx="{x}" cy="{y + 14}" r="10.5" fill="none" stroke="url(#gold)" stroke-width="2.6"/>'
                + f'<g stroke="url(#gold)" stroke-width="1.4" stroke-linecap="round">{spokes}</g>'
                + setting(x, y + 14, 3.4, st)
                + _jhumka(x, y + 22, 1.05, st).replace(setting(0, 0, 4.5, st), '', 1))
    if kind == 'hoop':
        return (f'<circle cx="{x}" cy="{y + 22}" r="22" fill="none" stroke="#8A5A10" stroke-width="6.5"/>'
                f'<circle cx="{x}" cy="{y + 22}" r="22" fill="none" stroke="url(#gold)" stroke-width="4"/>' + gem(x, y + 44, 4, st))
    if kind == 'drop':
        return setting(x, y + 2, 3.6, 'diamond') + f'<path d="M {x} {y + 6} L {x} {y + 20}" stroke="#C7861A" stroke-width="2"/>' + gem(x, y + 32, 8, st, 'drop')
    if kind == 'studdrop':
        return flower(x, y + 2, 12, c, 'url(#goldBall)', 6) + gem(x, y + 22, 4.4, 'diamond', 'drop')
    if kind == 'chandelier':
        return (setting(x, y + 2, 4, st) + gold_line(f'M {x - 16} {y + 14} C {x - 8} {y + 8} {x + 8} {y + 8} {x + 16} {y + 14}', 2.2)
                + ''.join(gold_line(f'M {x + dx} {y + 13} L {x + dx} {y + 20 + ln}', 1.6) + gem(x + dx, y + 26 + ln, 3.4, st, 'drop')
                          for dx, ln in ((-16, 6), (-8, 16), (0, 24), (8, 16), (16, 6))))
    if kind == 'pearls':
        return (beads([(x, y + 2)], 5, 'url(#pearl)', '#C9B79A', 0.7) +
                beads([(x - 8, y + 14), (x + 8, y + 14), (x, y + 20), (x - 4, y + 30), (x + 4, y + 30), (x, y + 40)], 4.2, 'url(#pearl)', '#C9B79A', 0.7)
                + gem(x, y + 50, 4, st, 'drop'))
    if kind == 'peacock':
        feather = ''.join(
            f'<ellipse cx="{n_(x + 18 * math.cos(a))}" cy="{n_(y + 30 + 18 * math.sin(a))}" rx="5" ry="9" transform="rotate({n_(math.degrees(a) + 90)} {n_(x + 18 * math.cos(a))} {n_(y + 30 + 18 * math.sin(a))})" '
            f'fill="url(#m-{st})" stroke="{dark(c, 0.5)}" stroke-width="0.8"/>' for a in [math.pi * (0.15 + 0.14 * i) for i in range(6)])
        return (setting(x, y + 2, 3.6, 'sapphire') + feather +
                f'<path d="M {x - 12} {y + 26} C {x - 12} {y + 10} {x + 12} {y + 10} {x + 12} {y + 26} C {x + 12} {y + 40} {x} {y + 46} {x} {y + 46} C {x} {y + 46} {x - 12} {y + 40} {x - 12} {y + 26} Z" '
                f'fill="url(#gold)" stroke="#8A5A10" stroke-width="1.3"/>' + gem(x, y + 28, 5, 'sapphire'))
    if kind == 'square':
        return setting(x, y + 4, 6, st, 'square') + gold_line(f'M {x} {y + 14} L {x} {y + 22}', 1.6) + setting(x, y + 32, 8, st, 'square') + beads([(x, y + 48)], 3, 'url(#pearl)', '#C9B79A', 0.6)
    if kind == 'tassel':
        return (setting(x, y + 2, 4, st) + f'<path d="M {x - 8} {y + 18} C {x - 8} {y + 8} {x + 8} {y + 8} {x + 8} {y + 18} Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/>'
                + f'<g stroke="{c}" stroke-width="2.6" stroke-linecap="round">' + ''.join(f'<path d="M {x + dx} {y + 19} L {x + dx * 1.6:.1f} {y + 50}"/>' for dx in (-6, -3, 0, 3, 6)) + '</g>')
    if kind == 'leaf':
        return (setting(x, y + 2, 3.6, 'diamond') +
                f'<path d="M {x} {y + 8} C {x + 16} {y + 20} {x + 14} {y + 42} {x} {y + 54} C {x - 14} {y + 42} {x - 16} {y + 20} {x} {y + 8} Z" fill="url(#m-{st})" stroke="{dark(c, 0.5)}" stroke-width="1.3"/>'
                f'<path d="M {x} {y + 12} L {x} {y + 50}" stroke="url(#gold)" stroke-width="1.8"/>' + gold_line(f'M {x} {y + 30} L {x - 7} {y + 22} M {x} {y + 40} L {x + 7} {y + 32}', 1))
    if kind == 'flower':
        return flower(x, y + 4, 16, c, 'url(#goldBall)', 8) + beads([(x, y + 20), (x, y + 28)], 2.6, 'url(#pearl)', '#C9B79A', 0.6) + flower(x, y + 40, 10, light(c, 0.3), 'url(#goldBall)', 6)
    # long danglers
    return (setting(x, y + 2, 3.6, st) + ''.join(gold_line(f'M {x + dx} {y + 6} L {x + dx} {y + 60}', 1.4) + gem(x + dx, y + 64, 3.4, st, 'drop') for dx in (-4, 4))
            + beads([(x - 4, y + 30), (x + 4, y + 40)], 2.6, 'url(#pearl)', '#C9B79A', 0.6))


def erring(n):
    kind, st = EARRINGS[n - 1]
    x, y = LOBE
    one = f'<g transform="translate({x} {y}) scale(1.25) translate({-x} {-y})">{earring_one(kind, st)}</g>'
    return '', mirrored(one, EAR_AXIS)


# ------------------------------------------------------------------ necklace
# (choker: stone or None, strands: list of (depth, bead, radius), pendant, pendant stone)
NECKLACES = [('ruby', [(96, 'gold', 6.5)], 'drop', 'ruby'),
             (None, [(60, 'pearl', 4.2), (84, 'pearl', 4.6), (108, 'pearl', 5)], 'round', 'pink'),
             ('ruby', [], 'drops', 'ruby'),
             (None, [(130, 'gold', 5)], 'rani', 'emerald'),
             ('kundan', [], 'kundan', 'emerald'),
             (None, [(80, 'coin', 7), (110, 'coin', 8)], 'round', 'ruby'),
             (None, [(100, 'chain', 3.4)], 'heart', 'pink'),
             ('hasli', [], 'hasli', 'ruby'),
             ('pink', [], 'flowers', 'pink'),
             (None, [(110, 'gold', 4.4)], 'peacock', 'sapphire'),
             (None, [(54, 'emerald', 3.4), (76, 'pearl', 3.4), (98, 'emerald', 3.8)], 'medallion', 'emerald'),
             (None, [(96, 'gold', 4.8)], 'paisleys', 'ruby'),
             (None, [(96, 'lotus', 6)], 'lotus', 'sapphire'),
             (None, [(56, 'fringe', 3)], None, 'ruby'),
             (None, [(110, 'black', 3.6)], 'mangal', 'diamond')]


def _neck_curve(depth, y0=706, spread=48):
    """a strand hanging from both sides of the neck, depth below its ends"""
    return ((384 - spread, y0), (384 - spread - 34, y0 + depth * 0.7), (384 - 40, y0 + depth), (384, y0 + depth),
            (384 + 40, y0 + depth), (384 + spread + 34, y0 + depth * 0.7), (384 + spread, y0))


# the full-body figure's neck is short: there the strands hang deeper, onto the bodice, in finer beads
NECK_DRAPE = {'close': (1.0, 1.0), 'full': (1.6, 0.75)}


def necklace(n, reach='close'):
    choker, strands, pendant, pst = NECKLACES[n - 1]
    deeper, finer = NECK_DRAPE[reach]
    strands = [(depth * deeper, kind, r * finer) for depth, kind, r in strands]
    b = ''
    for depth, kind, r in sorted(strands, reverse=True):
        c = _neck_curve(depth)
        d = path_of(c)
        if kind == 'chain':
            b += gold_line(d, r, dotted=True)
            continue
        if kind == 'black':
            # black beads on a gold thread; on the full figure the beads are finer, or the strand reads as a collar
            w = 2 * r + 1 if reach == 'close' else 1.2 * r
            b += f'<path d="{d}" fill="none" stroke="#C7861A" stroke-width="1.2"/>' if reach != 'close' else ''
            b += f'<path d="{d}" fill="none" stroke="#1A1A22" stroke-width="{w:.1f}" stroke-dasharray="0 {w + 2.5:.1f}" stroke-linecap="round"/>'
            b += beads(curve_points(c, 9)[1:-1:2], 3.2 * finer, 'url(#goldBall)')
            continue
        if kind == 'fringe':  # a gold band with short strings of pearls and a ruby all round it
            b += gold_line(d, 4)
            for x, y in curve_points(c, 15)[1:-1]:
                b += (gold_line(f'M {n_(x)} {n_(y + 2)} L {n_(x)} {n_(y + 14)}', 0.9) + beads([(x, y + 8), (x, y + 15)], 2.8, 'url(#pearl)', '#C9B79A', 0.5)
                      + gem(x, y + 22, 3, 'ruby', 'drop'))
            continue
        b += gold_line(d, 2.2)
        k = max(7, int(depth / (r * 0.9)))
        pts = curve_points(c, k)[1:-1]
        if kind == 'gold':
            b += beads(pts, r, 'url(#goldBall)')
        elif kind == 'lotus':
            b += ''.join(flower(x, y, r * 1.6, STONES['pink'], 'url(#goldBall)', 5, 0.3) for x, y in pts[::2])
        elif kind == 'pearl':
            b += beads(pts, r, 'url(#pearl)', '#C9B79A', 0.7)
        elif kind == 'coin':
            b += ''.join(f'<circle cx="{n_(x)}" cy="{n_(y + r * 0.6)}" r="{r}" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/>'
                         f'<circle cx="{n_(x)}" cy="{n_(y + r * 0.6)}" r="{r * 0.55:.1f}" fill="none" stroke="#B8751A" stroke-width="1"/>' for x, y in pts[::2])
        else:
            b += ''.join(setting(x, y, r, kind) for x, y in pts[::2])
    if choker == 'hasli':  # a rigid polished gold torque, engraved, with a knob at each end
        b += (f'<path d="M 326 698 C 340 782 428 782 442 698 L 430 700 C 420 756 348 756 338 700 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>'
              + f'<path d="M 334 706 C 348 770 420 770 434 706" fill="none" stroke="#B8751A" stroke-width="1.4" stroke-dasharray="1.5 4" stroke-linecap="round"/>'
              + f'<path d="M 346 730 C 362 752 380 756 392 756" fill="none" stroke="#FFF6C8" stroke-width="2.4" stroke-linecap="round" opacity="0.7"/>'
              + beads([(332, 696), (436, 696)], 6, 'url(#goldBall)') + beads([(332, 696), (436, 696)], 2.4, f'url(#m-{pst})', '#7A0C24'))
    elif choker == 'kundan':  # a broad collar of gold set with square stones, a fringe of drops under it
        b += (f'<path d="M 330 694 C 344 760 424 760 438 694 L 456 704 C 442 792 326 792 312 704 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>')
        outer = curve_points(((320, 708), (338, 780), (430, 780), (448, 708)), 11)
        inner = curve_points(((334, 702), (350, 756), (418, 756), (434, 702)), 7)
        b += ''.join(gem(x, y, 5, 'emerald', 'square') for x, y in curve_points(((327, 704), (344, 768), (424, 768), (441, 704)), 9)[1:-1])
        b += beads(inner[1:-1], 2.4, 'url(#pearl)', '#C9B79A', 0.5)
        b += ''.join(gem(x, y + 9, 3.2, 'ruby', 'drop') for x, y in outer[1:-1])
    elif choker:
        d = 'M 338 698 C 354 738 414 738 430 698'
        b += gold_line(d, 14)
        cpts = curve_points(((338, 698), (354, 738), (414, 738), (430, 698)), 9)[1:-1]
        if choker == 'pearlruby':
            b += ''.join(gem(x, y, 3.6, 'ruby') if i % 2 else beads([(x, y)], 3.6, 'url(#pearl)', '#C9B79A', 0.6) for i, (x, y) in enumerate(cpts))
        elif choker == 'pink':
            b += ''.join(flower(x, y, 7, STONES['pink'], 'url(#goldBall)', 5) for x, y in cpts[::2])
        else:
            b += ''.join(gem(x, y, 3.8, choker) for x, y in cpts[::2])
    deep = max([s[0] for s in strands] or [30])
    py = 706 + deep + 4
    if not strands:
        py = 732
    if pendant == 'drop':
        b += setting(384, py + 6, 7, pst) + gem(384, py + 24, 6, pst, 'drop')
    elif pendant == 'round':
        b += setting(384, py + 8, 9, pst) + beads([(384, py + 24)], 3.6, 'url(#pearl)', '#C9B79A', 0.7)
    elif pendant == 'drops':
        cpts = curve_points(((338, 698), (354, 738), (414, 738), (430, 698)), 7)[1:-1]
        b += ''.join(gold_line(f'M {n_(x)} {n_(y + 4)} L {n_(x)} {n_(y + 12)}', 1.2) + gem(x, y + 18, 4.4, pst, 'drop') for x, y in cpts)
    elif pendant == 'rani':
        b += (f'<path d="M 384 {py - 6} C 410 {py - 6} 420 {py + 16} 418 {py + 34} C 416 {py + 54} 398 {py + 66} 384 {py + 72} C 370 {py + 66} 352 {py + 54} 350 {py + 34} C 348 {py + 16} 358 {py - 6} 384 {py - 6} Z" '
              f'fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>' + setting(384, py + 28, 11, pst) + beads([(366, py + 52), (384, py + 60), (402, py + 52)], 3.4, 'url(#m-ruby)', '#7A0C24'))
    elif pendant == 'square':
        b += setting(384, py + 10, 10, pst, 'square') + gem(384, py + 34, 5, pst, 'drop')
    elif pendant == 'heart':
        b += (f'<g fill="url(#m-{pst})" stroke="{dark(STONES[pst], 0.5)}" stroke-width="0.5">{heart(384, py + 10, 2.6)}</g>'
              f'<g fill="none" stroke="url(#gold)" stroke-width="0.6">{heart(384, py + 10, 2.9)}</g>')
    elif pendant == 'flowers':
        b += flower(384, 740, 14, STONES['pink'], 'url(#goldBall)', 6)
    elif pendant == 'peacock':
        b += f'<g transform="translate({384 - LOBE[0] * 1.4:.1f} {py - 2 - LOBE[1] * 1.4:.1f}) scale(1.4)">{earring_one("peacock", "turquoise")}</g>'
    elif pendant == 'paisleys':
        for x in (344, 384, 424):
            yy = py - 4 - (0 if x == 384 else 22)
            b += (f'<path d="M {x} {yy + 26} C {x - 16} {yy + 22} {x - 14} {yy + 4} {x} {yy} C {x + 8} {yy - 2} {x + 12} {yy - 8} {x + 10} {yy - 12} '
                  f'C {x + 22} {yy + 2} {x + 16} {yy + 26} {x} {yy + 26} Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>' + gem(x + 1, yy + 12, 4.6, pst))
    elif pendant == 'kundan':
        b += setting(384, 788, 9, pst, 'square') + gem(384, 810, 5, 'ruby', 'drop')
    elif pendant == 'medallion':  # a round gold medallion set with a stone, where the long strings meet
        b += (f'<circle cx="384" cy="{py + 14}" r="19" fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>'
              f'<circle cx="384" cy="{py + 14}" r="14" fill="none" stroke="#B8751A" stroke-width="1.4" stroke-dasharray="2 3"/>'
              + setting(384, py + 14, 8, pst) + beads([(384 + 19 * math.cos(a), py + 14 + 19 * math.sin(a)) for a in [i * math.pi / 5 + 0.3 for i in range(10)]],
                                                     2.4, 'url(#pearl)', '#C9B79A', 0.5)
              + gem(384, py + 42, 4.4, pst, 'drop'))
    elif pendant == 'lotus':
        b += (flower(384, py + 14, 20, STONES['pink'], 'url(#goldBall)', 8) + flower(384, py + 14, 11, light(STONES['pink'], 0.4), 'url(#goldBall)', 6, 0.4)
              + setting(384, py + 14, 4.5, pst) + gem(384, py + 40, 4.6, pst, 'drop'))
    elif pendant == 'hasli':  # rubies set round the torque's front and a drop hung from its lowest point, so
        # the polished gold reads as a jewel and not as a dress's neckline trim
        b += ''.join(setting(x, y, 5, pst) for x, y in curve_points(((332, 712), (348, 764), (420, 764), (436, 712)), 7)[1:-1])
        b += gold_line('M 384 758 L 384 770', 1.6) + setting(384, 774, 6.5, 'emerald') + gem(384, 792, 6, pst, 'drop')
    elif pendant == 'mangal':
        b += (f'<path d="M 370 {py} L 398 {py} L 392 {py + 22} L 376 {py + 22} Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>'
              + gem(384, py + 10, 4, pst))
    b += twinkle(404, 760, 0.8)
    return '', b


# ------------------------------------------------------------------ tikka (the parting, y 118..252, pendant below)
TIKKAS = [('drop', 'ruby', False), ('round', 'emerald', True), ('moon', 'ruby', False), ('sun', 'pink', True),
          ('flower', 'ruby', False), ('square', 'emerald', False), ('heart', 'pink', True), ('peacock', 'sapphire', False),
          ('layered', 'ruby', True), ('pearl', 'diamond', False), ('paisley', 'emerald', True), ('triad', 'amethyst', False),
          ('lotus', 'ruby', False), ('bell', 'ruby', True), ('star', 'emerald', True)]


def tikka(n):
    shape, st, side = TIKKAS[n - 1]
    c = STONES[st]
    b = gold_line('M 384 118 L 384 250', 3.2, dotted=True)
    if side:  # a maang chain to each temple
        b += gold_line('M 384 160 C 342 166 300 186 262 222', 3.4, dotted=True) + gold_line('M 384 160 C 426 166 468 186 506 222', 3.4, dotted=True)
        b += ''.join(gem(x, y, 4.2, st) for x, y in ((262, 222), (506, 222)))
        b += beads([(350, 166), (418, 166), (316, 181), (452, 181), (288, 200), (480, 200)], 3.6, 'url(#pearl)', '#C9B79A', 0.7)
    b += beads([(384, 184), (384, 216)], 3.2, 'url(#pearl)', '#C9B79A', 0.7) + beads([(384, 252)], 4.8, 'url(#goldBall)')
    y = 282
    if shape == 'drop':
        b += (f'<path d="M 384 259 C 399 259 405 272 403 283 C 401 294 392 300 384 302 C 376 300 367 294 365 283 C 363 272 369 259 384 259 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>'
              + gem(384, y, 9, st) + beads([(384, 308)], 4.2, 'url(#pearl)', '#C9B79A', 0.7))
    elif shape == 'round':
        b += setting(384, y - 2, 13, st) + beads([(384 + 17 * math.cos(a), y - 2 + 17 * math.sin(a)) for a in [i * math.pi / 6 for i in range(12)]], 2.4, 'url(#pearl)', '#C9B79A', 0.5)
    elif shape == 'moon':
        b += (f'<path d="M 362 266 C 358 290 372 306 384 306 C 396 306 410 290 406 266 C 400 284 368 284 362 266 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6"/>'
              + gem(384, 272, 6.5, st) + beads([(370, 300), (384, 310), (398, 300)], 3, 'url(#pearl)', '#C9B79A', 0.6))
    elif shape == 'sun':
        rays = ''.join(f'<path d="M {n_(384 + 13 * math.cos(a))} {n_(y + 13 * math.sin(a))} L {n_(384 + 21 * math.cos(a))} {n_(y + 21 * math.sin(a))}" />'
                       for a in [i * math.pi / 6 for i in range(12)])
        b += f'<g stroke="#C7861A" stroke-width="4" stroke-linecap="round">{rays}</g>' + setting(384, y, 10, st)
    elif shape == 'flower':
        b += flower(384, y, 24, c, 'url(#goldBall)', 8) + gem(384, y, 5, 'diamond') + gem(384, y + 22, 4.6, st, 'drop')
    elif shape == 'square':
        b += setting(384, y, 13, st, 'square') + beads([(384, y + 24)], 3.6, 'url(#pearl)', '#C9B79A', 0.6)
    elif shape == 'heart':
        b += f'<g fill="url(#gold)" stroke="#8A5A10" stroke-width="0.5">{heart(384, y, 3.4)}</g><g fill="url(#m-{st})">{heart(384, y - 1, 2.3)}</g>'
    elif shape == 'peacock':
        b += f'<g transform="translate({384 - LOBE[0] * 1.3:.1f} {y - 28 - LOBE[1] * 1.3:.1f}) scale(1.3)">{earring_one("peacock", st)}</g>'
    elif shape == 'paisley':  # a mango-shaped pendant, its tip curling to the side
        b += (f'<path d="M 386 256 C 408 264 414 302 386 308 C 362 306 358 284 370 274 C 378 268 386 266 386 256 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.8"/>'
              + gem(386, 288, 7, st) + _fringe([(386, 306)], 5))
    elif shape == 'triad':  # a gold triangle, point down, set with three stones
        b += (f'<path d="M 362 262 L 406 262 L 384 304 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="2" stroke-linejoin="round"/>'
              + gem(373, 270, 4.6, st) + gem(395, 270, 4.6, st) + gem(384, 288, 5.4, 'ruby') + _fringe([(384, 304)], 4))
    elif shape == 'lotus':  # five gold petals opening upward round a stone
        petals = ''.join(f'<ellipse cx="384" cy="282" rx="7" ry="16" transform="rotate({d} 384 298)"/>' for d in (-64, 64, -32, 32, 0))
        b += (gold_line('M 384 255 L 384 272', 1.4) + f'<g fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4" stroke-linejoin="round">{petals}</g>'
              + f'<path d="M 366 296 C 372 306 396 306 402 296 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>'
              + gem(384, 290, 5, st) + _fringe([(372, 303), (384, 305), (396, 303)], 4))
    elif shape == 'bell':  # a little jhumka bell with a pearl fringe
        b += (f'<path d="M 364 300 C 364 278 372 262 384 262 C 396 262 404 278 404 300 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.8"/>'
              + f'<path d="M 368 290 C 376 286 392 286 400 290" fill="none" stroke="{c}" stroke-width="3" stroke-linecap="round"/>'
              + setting(384, 276, 5, st) + _fringe([(364 + i * 5, 300) for i in range(9)], 3) + gem(384, 314, 3.6, st, 'drop'))
    elif shape == 'star':  # an eight-pointed gold star with a stone at its heart
        b += (f'<g fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4" stroke-linejoin="round">{star(384, y, 20)}</g>'
              + f'<g fill="url(#gold)" stroke="#8A5A10" stroke-width="1" transform="rotate(36 384 {y})" opacity="0.9">{star(384, y, 14)}</g>'
              + setting(384, y, 6, st) + gold_line(f'M 384 {y + 17} L 384 {y + 23}', 1) + gem(384, y + 28, 3.8, st, 'drop'))
    elif shape == 'layered':
        b += setting(384, 266, 6, st) + setting(384, 286, 9, st) + gem(384, 308, 5, st, 'drop')
    else:  # pearl cluster
        b += (beads([(384, 262), (374, 272), (394, 272), (384, 282), (370, 288), (398, 288)], 4.6, 'url(#pearl)', '#C9B79A', 0.7)
              + gem(384, 298, 5.2, st, 'drop'))
    b += twinkle(402, 266, 0.8)
    return '', b


# ------------------------------------------------------------------ hair
# Every style covers the scalp and leaves the face, the bindi spot and the lips uncovered; whatever lies
# behind the head is masked by all three brides' faces, necks, ears and clothes.
# (top: 'centre' sweeps or a parting x; back: straight | waves | short | none; extras; colour light, dark, sheen)
HAIRS = [('centre', 'straight', ['braid_r'], ('#7A3A1C', '#3E1A0A', '#C9783E')),
         (346, 'short', ['bun_high'], ('#5A2A18', '#2A1008', '#B0603A')),
         (366, 'waves', [], ('#A0441E', '#5A1E08', '#E08A4A')),
         ('centre', 'short', ['bun_low'], ('#6E2A3A', '#34101A', '#C06A80')),
         (420, 'straight', ['pony_l'], ('#8A4A12', '#462006', '#E0A050')),
         ('centre', 'none', ['braid_r', 'braid_l'], ('#4A2418', '#1E0C06', '#A0604A')),
         (350, 'curls', ['curls'], ('#9A3A2A', '#4E140C', '#E88060')),
         ('centre', 'straight', ['straight_locks'], ('#3A2A4A', '#140C1E', '#8A70B0')),
         (330, 'short', ['fringe', 'braid_l'], ('#B05A1A', '#602806', '#F0A860')),
         ('centre', 'short', ['crown', 'pearls'], ('#5E3020', '#2A120A', '#B07050')),
         ('centre', 'flip', ['gajra'], ('#7E2E20', '#3C0E08', '#D07A5A')),
         (372, 'short', ['buns_two'], ('#A04A30', '#521E10', '#F09070'))]

BACK_STRAIGHT = F.BACKHAIR
BACK_WAVES = ('M 384 100 C 522 100 612 194 612 330 C 614 440 630 540 640 640 C 650 720 640 780 620 800 L 148 800 '
              'C 128 780 118 720 128 640 C 138 540 154 440 156 330 C 156 194 246 100 384 100 Z')
BACK_SHORT = ('M 384 96 C 530 96 614 200 612 336 C 612 420 606 470 596 520 C 560 540 210 540 172 520 '
              'C 162 470 156 420 156 336 C 154 200 238 96 384 96 Z')
# an updo or braids seen from the front: the hair gathered behind the nape shows beside the neck under
# the jaw (the full-body figure's)
BACK_NAPE = ('M 384 96 C 530 96 614 200 612 336 C 612 420 608 490 600 540 C 592 600 552 648 490 668 L 278 668 '
             'C 216 648 176 600 168 540 C 160 490 156 420 156 336 C 154 200 238 96 384 96 Z')
BACK_FLIP = ('M 384 100 C 522 100 612 194 612 330 C 612 420 616 500 622 560 C 628 594 640 606 652 600 '
             'C 646 630 620 644 596 636 L 172 636 C 148 644 122 630 116 600 C 128 606 140 594 146 560 '
             'C 152 500 156 420 156 330 C 156 194 246 100 384 100 Z')  # shoulder length, the ends flicked out
BACK_CURLS = ('M 384 80 C 540 70 640 190 636 340 C 652 420 630 470 652 540 C 668 600 640 660 646 700 '
              'C 648 740 620 760 596 748 C 560 770 208 770 172 748 C 148 760 120 740 122 700 '
              'C 128 660 100 600 116 540 C 138 470 116 420 132 340 C 128 190 228 70 384 80 Z')


def hair_defs(light_c, dark_c, sheen):
    faces = ''.join(f'<path d="{d}"/>' for d in (FACE_OVAL, FACE_HEART, FACE_ROUND))
    return (grad_v('m-hair', light_c, dark_c, 100, 840) + grad_v('m-hairBack', dark_c, dark(dark_c, 0.3), 100, 780) +
            f'<linearGradient id="m-sheenL" x1="372" y1="112" x2="210" y2="330" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{sheen}" stop-opacity="0"/><stop offset="0.3" stop-color="{sheen}" stop-opacity="0.95"/>'
            f'<stop offset="0.65" stop-color="{sheen}" stop-opacity="0.7"/><stop offset="1" stop-color="{sheen}" stop-opacity="0"/></linearGradient>'
            f'<linearGradient id="m-sheenR" x1="396" y1="112" x2="558" y2="330" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{sheen}" stop-opacity="0"/><stop offset="0.3" stop-color="{sheen}" stop-opacity="0.95"/>'
            f'<stop offset="0.65" stop-color="{sheen}" stop-opacity="0.7"/><stop offset="1" stop-color="{sheen}" stop-opacity="0"/></linearGradient>'
            f'<radialGradient id="m-bun" cx="0.36" cy="0.3" r="0.8"><stop offset="0" stop-color="{sheen}"/><stop offset="0.35" stop-color="{light_c}"/>'
            f'<stop offset="1" stop-color="{dark_c}"/></radialGradient>'
            '<mask id="m-behind" maskUnits="userSpaceOnUse" x="0" y="0" width="768" height="1024"><rect width="768" height="1024" fill="#FFFFFF"/>'
            f'<g fill="#000000">{faces}<path d="{F.NECK}"/><path d="{F.CHEST}"/><path d="{F.BLOUSE}"/><path d="{F.DUPATTA}"/>'
            f'<path d="{F.EAR_L}"/><path d="{F.EAR_R}"/></g></mask>'
            '<mask id="m-earFront" maskUnits="userSpaceOnUse" x="0" y="0" width="768" height="1024"><rect width="768" height="1024" fill="#FFFFFF"/>'
            f'<path d="{F.EAR_R}" fill="#000000"/></mask>'
            # the full figure's long locks hang below the close-up's sheet
            '<mask id="m-earsFront" maskUnits="userSpaceOnUse" x="0" y="0" width="768" height="1400"><rect width="768" height="1400" fill="#FFFFFF"/>'
            f'<path d="{F.EAR_L}" fill="#000000"/><path d="{F.EAR_R}" fill="#000000"/></mask>'
            f'<clipPath id="m-topClip"><path d="{HAIR_TOP}"/></clipPath>')


def _top(part, o, s, d_):
    """the hair over the scalp: two sweeps from a centre parting, or a smooth top parted at x"""
    if part == 'centre':
        return (f'<path d="{F.SWEEP_L}" fill="url(#m-hair)" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
                f'<g mask="url(#m-earFront)"><path d="{F.SWEEP_R}" fill="url(#m-hair)" stroke="{o}" stroke-width="3" stroke-linejoin="round"/></g>'
                f'<path d="M 372 112 C 300 122 236 170 214 250 C 236 200 290 150 372 140 Z" fill="url(#m-sheenL)"/>'
                f'<path d="M 396 112 C 468 122 532 170 554 250 C 532 200 478 150 396 140 Z" fill="url(#m-sheenR)"/>'
                f'<g fill="none" stroke="{o}" stroke-width="2" stroke-linecap="round" opacity="0.35"><path d="M 372 150 C 320 160 270 200 246 270"/>'
                f'<path d="M 396 150 C 448 160 498 200 522 270"/><path d="M 370 190 C 330 200 290 236 266 300"/><path d="M 398 190 C 438 200 478 236 502 300"/></g>'
                f'<path d="M 384 104 L 384 250" stroke="{d_}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>')
    p = part
    strands = ''.join(f'<path d="{d}"/>' for d in (f'M {p} 150 C 330 158 264 200 240 270', f'M {p} 196 C 326 204 270 240 248 300',
                                                   f'M {p} 150 C 440 158 504 200 528 270', f'M {p} 196 C 442 204 498 240 520 300'))
    return (f'<path d="{HAIR_TOP}" fill="url(#m-hair)" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
            f'<g clip-path="url(#m-topClip)">'
            f'<path d="M {p - 10} 112 C {p - 80} 122 244 170 222 250 C 216 270 218 290 222 300 C 236 246 278 192 {p - 38} 164 C {p - 22} 156 {p - 10} 138 {p - 10} 112 Z" fill="url(#m-sheenL)"/>'
            f'<path d="M {p + 10} 112 C {p + 90} 122 524 170 546 250 C 552 270 550 290 546 300 C 532 246 490 192 {p + 40} 164 C {p + 24} 156 {p + 10} 138 {p + 10} 112 Z" fill="url(#m-sheenR)"/>'
            f'<g fill="none" stroke="{o}" stroke-width="2" stroke-linecap="round" opacity="0.32">{strands}</g></g>'
            f'<path d="M {p} 108 C {p - 2} 160 {p + 4} 210 {p + 12} 252" fill="none" stroke="{d_}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>')


def _back(kind, o, s):
    d = {'straight': BACK_STRAIGHT, 'waves': BACK_WAVES, 'short': BACK_SHORT, 'curls': BACK_CURLS, 'flip': BACK_FLIP,
         'nape': BACK_NAPE}.get(kind)
    if not d:
        return ''
    lines = {'straight': 'M 596 380 C 602 470 594 560 608 660 M 172 380 C 166 470 174 560 162 660',
             'waves': 'M 170 420 C 160 480 176 520 164 580 C 154 640 172 680 160 740 M 598 420 C 608 480 592 520 604 580 C 614 640 596 680 608 740',
             'short': 'M 176 380 C 172 430 174 470 180 500 M 592 380 C 596 430 594 470 588 500',
             'nape': 'M 176 380 C 172 430 174 470 182 520 M 592 380 C 596 430 594 470 586 520',
             'flip': 'M 170 420 C 164 480 166 540 150 596 M 598 420 C 604 480 602 540 618 596',
             'curls': 'M 140 420 C 120 460 150 500 130 540 C 112 580 144 620 128 660 M 628 420 C 648 460 618 500 638 540 C 656 580 624 620 640 660'}[kind]
    # the shine lines are clipped to the hair they lie on, so none shows where the back hair does not reach
    if kind in ('straight', 'waves', 'flip', 'curls'):  # and strands in the mass behind her neck
        lines += (' M 224 540 C 228 600 240 660 256 720 M 262 570 C 268 620 280 670 296 712'
                  ' M 544 540 C 540 600 528 660 512 720 M 506 570 C 500 620 488 670 472 712')
    # dark strands with a soft sheen beside them, towards the light
    return (f'<clipPath id="m-backClip"><path d="{d}"/></clipPath>'
            f'<g mask="url(#m-behind)"><path d="{d}" fill="url(#m-hairBack)" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
            f'<g fill="none" stroke-linecap="round" clip-path="url(#m-backClip)">'
            f'<path d="{lines}" stroke="{o}" stroke-width="3.4" opacity="0.5"/>'
            f'<path d="{lines}" stroke="{s}" stroke-width="3" opacity="0.22" transform="translate(-7 2)"/></g></g>')


def _bun(x, y, r, o, s, jasmine=True):
    turns = ''.join(f'<path d="M {x - r * 0.8:.1f} {y + r * k:.1f} C {x - r * 0.3:.1f} {y - r * 0.9 + r * k:.1f} {x + r * 0.5:.1f} {y - r * 0.7 + r * k:.1f} {x + r * 0.85:.1f} {y + r * 0.1 + r * k:.1f}"/>'
                    for k in (-0.3, 0.1, 0.45))
    flowers = ''
    if jasmine:
        flowers = ''.join(flower(x + r * 1.02 * math.cos(a), y + r * 1.02 * math.sin(a), 9, '#FFFFFF', '#F4E9C8', 5)
                          for a in [math.pi * (0.55 + 0.22 * i) for i in range(7)])
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#m-bun)" stroke="{o}" stroke-width="3"/>'
            f'<g fill="none" stroke="{s}" stroke-width="3" stroke-linecap="round" opacity="0.6">{turns}</g>{flowers}')


# on the full-body figure the right braid goes on down past her shoulder to the waist, ending in a tassel
AXIS = 768     # the braids' mirror: her left braid runs as her right one does
BRAID_R_TO_WAIST = [(207, 872), (207, 916), (206, 960), (205, 1004), (204, 1048), (203, 1092)]


def _tassel(x, y):
    """a gold cap with red threads hanging from it, the braid's end at (x, y)"""
    threads = ''.join(f'<path d="M {x + dx} {y + 10} C {x + dx * 1.2} {y + 30} {x + dx * 1.5} {y + 50} {x + dx * 1.6} {y + 66}"/>'
                      for dx in (-9, -5, -1, 3, 7, 10))
    return (f'<g fill="none" stroke="#C8203E" stroke-width="4" stroke-linecap="round">{threads}</g>'
            f'<path d="M {x - 14} {y - 6} C {x - 14} {y + 8} {x + 14} {y + 8} {x + 14} {y - 6} L {x + 10} {y + 14} '
            f'C {x + 4} {y + 18} {x - 4} {y + 18} {x - 10} {y + 14} Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6"/>'
            + beads([(x, y - 8)], 6, 'url(#goldBall)'))


# On the full-body figure the hair layer lies over the dress, so the open styles fall on past her
# shoulders to the chest (sheet y about 1000, game y 620-640) in a long lock over each shoulder, drawn
# in front of the dress; her left lock stays inside her left upper arm, clear of the armlet.
LOCK_TOP, LOCK_END = 470, 1000


def _lock_outline(centre, widths):
    """the closed outline of a lock round a centreline (points top to bottom) with a half width at each
    point"""
    left, right = [], []
    for i, ((x, y), w) in enumerate(zip(centre, widths)):
        (xa, ya), (xb, yb) = centre[max(0, i - 1)], centre[min(len(centre) - 1, i + 1)]
        dx, dy = xb - xa, yb - ya
        ln = math.hypot(dx, dy) or 1
        nx, ny = dy / ln, -dx / ln
        left.append((x - nx * w, y - ny * w))
        right.append((x + nx * w, y + ny * w))
    return left, right


def long_lock(centre, widths, o, s, end='point', curl=1):
    """a long lock of hair: its outline round the centreline, three strands along it, a shine along the
    side the light comes from and a thin white streak, all clipped to it; end 'point' tapers to a soft
    tip, 'curl' turns up in a curl towards curl (-1 her right, 1 her left), 'flip' flicks out"""
    left, right = _lock_outline(centre, widths)
    ex, ey = centre[-1]
    w = widths[-1]
    if end == 'curl':
        tip = (f' C {n_(ex - curl * w * 0.2)} {n_(ey + w * 2.2)} {n_(ex + curl * w * 2.2)} {n_(ey + w * 2.0)} '
               f'{n_(ex + curl * w * 1.8)} {n_(ey + w * 0.4)} ')
    elif end == 'flip':
        tip = (f' C {n_(ex - curl * w * 0.4)} {n_(ey + w * 1.4)} {n_(ex - curl * w * 2.0)} {n_(ey + w * 1.5)} '
               f'{n_(ex - curl * w * 2.3)} {n_(ey + w * 0.2)} ')
    elif end == 'fray':  # straight hair ending in a few uneven points
        # (across, down) in half widths: the points, and the notches between them
        pts_ = [(-0.7, 1.4), (-0.45, 0.5), (-0.15, 2.1), (0.1, 0.7), (0.4, 1.6), (0.62, 0.5), (0.85, 1.1)]
        tip = ' ' + ' '.join(f'Q {n_(ex + (a - 0.08) * w)} {n_(ey + b * w * 0.8)} {n_(ex + a * w)} {n_(ey + b * w)}'
                             for a, b in pts_)
        tip += f' Q {n_(ex + w)} {n_(ey + w * 0.6)} {n_(right[-1][0])} {n_(right[-1][1])} '
    else:
        tip = f' Q {n_(ex)} {n_(ey + w * 2.4)} '
    pts = lambda ps: ' L '.join(f'{n_(x)} {n_(y)}' for x, y in ps)
    if end == 'fray':
        d = f'M {pts(left)}{tip}L {pts(reversed(right))} Z'
    elif end == 'point':
        d = f'M {pts(left)}{tip}{n_(right[-1][0])} {n_(right[-1][1])} L {pts(reversed(right))} Z'
    else:
        d = f'M {pts(left)}{tip}L {pts(reversed(right))} Z'
    cid = f'm-lock{int(centre[0][0])}'

    def along(k):
        return 'M ' + pts([(x + (xr - xl) / 2 * k, y + (yr - yl) / 2 * k)
                           for (x, y), (xl, yl), (xr, yr) in zip(centre, left, right)][1:])
    strands = ''.join(f'<path d="{along(k)}"/>' for k in (-0.55, 0.05, 0.6))
    lit = -0.3 if centre[0][0] < 384 else -0.35
    return (f'<path d="{d}" fill="url(#m-hair)" stroke="{o}" stroke-width="2.6" stroke-linejoin="round"/>'
            f'<clipPath id="{cid}"><path d="{d}"/></clipPath><g clip-path="url(#{cid})" fill="none" stroke-linecap="round" stroke-linejoin="round">'
            f'<path d="{along(0.75)}" stroke="{o}" stroke-width="9" opacity="0.35"/>'
            f'<g stroke="{o}" stroke-width="2" opacity="0.45">{strands}</g>'
            f'<g stroke="{s}" stroke-width="1.6" opacity="0.4" transform="translate(4 0)">{strands}</g>'
            f'<path d="{along(lit)}" stroke="{s}" stroke-width="7" opacity="0.6"/>'
            f'<path d="{along(lit - 0.12)}" stroke="#FFFFFF" stroke-width="1.8" opacity="0.35"/></g>')


def _centre(x0, x1, y0=LOCK_TOP, y1=LOCK_END, wave=0.0, period=150, step=10):
    """a centreline from (x0, y0) to (x1, y1), eased in at the top, waving by wave"""
    out = []
    for y in range(y0, y1 + 1, step):
        t = (y - y0) / (y1 - y0)
        x = x0 + (x1 - x0) * t * t * (3 - 2 * t) + wave * math.sin((y - y0) / period * 2 * math.pi) * min(1, t * 4)
        out.append((x, y))
    return out


def _pair(one):
    """her right lock and its mirror on her left"""
    return mirrored(one, AXIS)


def _full_locks(kind, o, s):
    """the long locks of an open style, each growing from under the hair over the scalp behind the ear
    (the ears stay in front)"""
    root = 370
    if kind == 'waves':     # open waves, the ends turned up in a curl
        c = _centre(172, 208, y0=root, y1=880, wave=13)   # the curls end above her upper arm's armlet
        n = len(c)
        lock = _pair(long_lock(c, [22 + 14 * min(1, i / 10) - 10 * max(0, i - n * 0.75) / (n * 0.25) for i in range(n)],
                               o, s, end='curl', curl=1))
    elif kind == 'straight':  # straight and sleek, ending in a few uneven points
        c = _centre(176, 204, y0=root, y1=900)   # the points end above the armlet
        n = len(c)
        lock = _pair(long_lock(c, [24 + 14 * min(1, i / 10) - 16 * max(0, i - n * 0.6) / (n * 0.4) for i in range(n)],
                               o, s, end='fray'))
    elif kind == 'lock_left':
        # beside a braid on her right: one long lock from behind her left ear, in over her collarbone to
        # end on the bodice above her upper arm, so an armlet shows whole beside it
        c = _centre(172, 214, y0=root, y1=830)
        n = len(c)
        lock = long_lock(c, [20 + 14 * min(1, i / 10) - 20 * max(0, i - n * 0.6) / (n * 0.4) for i in range(n)], o, s)
        lock = f'<g transform="matrix(-1 0 0 1 {AXIS} 0)">{lock}</g>'
    elif kind == 'flip':      # long and smooth, the ends turned under in a round curl
        c = _centre(172, 196, y0=root, y1=920)
        n = len(c)
        lock = _pair(long_lock(c, [22 + 14 * min(1, i / 10) - 8 * max(0, i - n * 0.7) / (n * 0.3) for i in range(n)],
                               o, s, end='curl', curl=1))
    else:
        raise ValueError(kind)
    return f'<g mask="url(#m-earsFront)">{lock}</g>'


# the open styles and how their long locks fall on the full figure
FULL_LOCKS = {1: 'lock_left', 3: 'waves', 8: 'straight', 11: 'flip'}


# what the full-body figure wears in the hair besides: hair 1's red rose above her right ear
FULL_EXTRAS = {1: ['rose_r']}


def _rose(x, y, r):
    """a red rose seen from above, two leaves under it"""
    leaves = ''.join(f'<path d="M {x} {y} C {x + dx * 0.9} {y + r * 0.2} {x + dx * 1.5} {y + r * 0.9} {x + dx * 1.7} {y + r * 1.1} '
                     f'C {x + dx * 1.1} {y + r * 1.2} {x + dx * 0.5} {y + r * 0.7} {x} {y} Z"/>' for dx in (-r, r))
    petals = ''.join(f'<circle cx="{n_(x + r * 0.55 * math.cos(a))}" cy="{n_(y + r * 0.55 * math.sin(a))}" r="{r * 0.55:.1f}"/>'
                     for a in [i * math.pi * 2 / 5 - 0.3 for i in range(5)])
    return (f'<g fill="#3E8A2E" stroke="#1E5A16" stroke-width="1.6">{leaves}</g>'
            f'<g fill="#D81E4C" stroke="#8E0F2B" stroke-width="1.8">{petals}</g>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.5:.1f}" fill="#B8123A" stroke="#8E0F2B" stroke-width="1.6"/>'
            f'<path d="M {x - r * 0.25:.1f} {y} C {x - r * 0.2:.1f} {y - r * 0.3:.1f} {x + r * 0.3:.1f} {y - r * 0.25:.1f} {x + r * 0.25:.1f} {y + r * 0.1:.1f} '
            f'C {x + r * 0.15:.1f} {y + r * 0.3:.1f} {x - r * 0.1:.1f} {y + r * 0.2:.1f} {x} {y}" fill="none" stroke="#FF7A9A" stroke-width="2"/>')


def _extra(kind, o, s, reach='close'):
    if kind == 'rose_r':
        return _rose(152, 356, 30)
    if kind == 'braid_r':
        pts = [(178, 520), (181, 564), (186, 608), (192, 652), (198, 696), (203, 740), (206, 784), (207, 828)]
        if reach == 'full':
            pts += BRAID_R_TO_WAIST
            end = _tassel(pts[-1][0], pts[-1][1] + 24)
        else:
            end = beads([(207, 850)], 6, 'url(#pearl)', '#C9B79A', 0.7)
        return (_braid(pts, 54, 40, 50, 'url(#m-hair)', o, s) + end
                + ''.join(flower(x - 26, y + 4, 9, '#FFFFFF', '#F4E9C8', 5) for x, y in pts[1:-1:2]))
    if kind == 'braid_l':
        pts = [(590, 520), (587, 564), (582, 608), (576, 652), (570, 696), (565, 740), (562, 784), (561, 828)]
        if reach == 'full':
            pts += [(AXIS - x, y) for x, y in BRAID_R_TO_WAIST]
            end = _tassel(pts[-1][0], pts[-1][1] + 24)
        else:
            end = beads([(561, 850)], 6, 'url(#pearl)', '#C9B79A', 0.7)
        return _braid(pts, 54, 40, 50, 'url(#m-hair)', o, s) + end
    if kind == 'fishtail_l':  # a thick rope braid over her left shoulder, pearls woven down its middle
        pts = [(584, 480), (588, 522), (588, 564), (585, 606), (580, 648), (574, 690), (568, 732), (563, 774), (560, 816)]
        return (_braid(pts, 66, 44, 46, 'url(#m-hair)', o, s) + beads(pts[1:-1], 3.4, 'url(#pearl)', '#C9B79A', 0.7)
                + beads([(560, 840)], 7, 'url(#pearl)', '#C9B79A', 0.7))
    if kind == 'bun_high':  # high on the crown on her right, clear of the side desk and the next button
        return _bun(220, 124, 58, o, s)
    if kind == 'bun_low':  # at the nape, peeping out beside her right jaw
        return f'<g mask="url(#m-earFront)">{_bun(184, 562, 40, o, s, jasmine=False)}</g>' + flower(164, 532, 11, '#FFFFFF', '#F4E9C8', 6) + \
            flower(152, 554, 8, '#FFFFFF', '#F4E9C8', 5)
    if kind == 'buns_two':  # two round buns high on the crown, a jasmine flower on each
        return ''.join(_bun(x, 122, 50, o, s, jasmine=False) + flower(x + dx, 86, 11, '#FFFFFF', '#F4E9C8', 5)
                       for x, dx in ((258, -24), (510, 24)))
    if kind == 'gajra':  # a jasmine string from the half-up knot down her left side
        path = ((552, 206), (600, 236), (616, 330), (612, 420), (608, 510), (600, 580), (610, 640))
        buds = curve_points(path, 22)
        string = gold_line(path_of(path), 1.2)
        return (string + ''.join(f'<ellipse cx="{n_(x)}" cy="{n_(y)}" rx="5.2" ry="7.5" fill="#FFFFFF" stroke="#C9C2B0" stroke-width="1"/>'
                                 f'<path d="M {n_(x - 1.6)} {n_(y - 4)} L {n_(x + 1.2)} {n_(y + 3)}" stroke="#E6E0CC" stroke-width="1.2"/>'
                                 for x, y in buds[1:])
                + ''.join(flower(x, y, 11, '#FFFFFF', '#F4E9C8', 5) for x, y in ((540, 196), (560, 214), (546, 222)))
                + f'<circle cx="550" cy="210" r="3" fill="{STONES["pink"]}"/>')
    if kind == 'crown':
        return _bun(384, 88, 58, o, s, jasmine=False)
    if kind == 'pearls':
        return ''.join(beads([(384 + 90 * math.cos(a), 150 - 60 * math.sin(a))], 4.4, 'url(#pearl)', '#C9B79A', 0.7) for a in [math.pi * (0.12 + 0.076 * i) for i in range(11)])
    if kind == 'locks':
        return _wave_lock(178) + _wave_lock(590, flip=True)
    if kind == 'jasmine':
        return ''.join(flower(x, y, 10, '#FFFFFF', '#F4E9C8', 5) for x, y in ((548, 236), (562, 262), (572, 290), (578, 318)))
    if kind == 'pony_l':
        d = ('M 560 280 C 640 300 660 380 640 470 C 624 560 650 640 640 720 C 632 780 610 820 590 840 '
             'C 600 780 602 720 594 660 C 584 580 600 500 602 430 C 604 370 590 320 560 300 Z')
        return (f'<path d="{d}" fill="url(#m-hair)" stroke="{o}" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M 620 360 C 628 440 612 520 622 600 C 628 660 620 720 606 780" fill="none" stroke="{s}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
                f'<ellipse cx="582" cy="292" rx="16" ry="10" fill="#E8E8EE" stroke="#9A9AA6" stroke-width="1.5"/>')
    if kind == 'curls':  # springy ringlets falling from both temples; on the full figure on to the chest
        out = ''
        for x0, drift in ((150, -4), (182, 2), (618, 4), (586, -2)):
            pts = [(x0 + drift * i + (5 if i % 2 else -5), 440 + 34 * i) for i in range(8)]
            if reach == 'full':  # past the shoulder they curve in over the bodice, her left ones inside the arm
                turn = 1 if x0 < 384 else -1
                pts = [(x0 + drift * min(i, 7) + turn * 4.2 * max(0, i - 7) ** 1.3 + (5 if i % 2 else -5), 440 + 34 * i)
                       for i in range(16 if x0 in (182, 586) else 15)]
            if reach == 'full':  # the curls of a ringlet overlap on a dark core of hair, so it reads as one
                core = 'M ' + ' L '.join(f'{n_(x)} {n_(y)}' for x, y in pts)
                out += (f'<path d="{core}" fill="none" stroke="{o}" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>'
                        f'<path d="{core}" fill="none" stroke="url(#m-hairBack)" stroke-width="25" stroke-linecap="round" stroke-linejoin="round"/>')
                out += _braid(pts, 36, 24, 44, 'url(#m-hair)', o, s)
            else:
                out += _braid(pts, 30, 22, 32, 'url(#m-hair)', o, s)
        return out
    if kind == 'straight_locks':
        return ''.join(f'<path d="{d}" fill="url(#m-hair)" stroke="{o}" stroke-width="2.6" stroke-linejoin="round"/>' for d in (
            'M 204 330 C 186 440 184 620 196 720 C 202 770 214 810 226 840 C 196 836 164 806 152 762 C 140 680 140 520 160 340 Z',
            mirror('M 204 330 C 186 440 184 620 196 720 C 202 770 214 810 226 840 C 196 836 164 806 152 762 C 140 680 140 520 160 340 Z', 768))) + \
            f'<path d="M 172 480 C 166 580 168 680 182 780 M 596 480 C 602 580 600 680 586 780" fill="none" stroke="{s}" stroke-width="3.5" stroke-linecap="round" opacity="0.6"/>'
    if kind == 'fringe':
        d = 'M 330 110 C 260 130 214 190 204 270 C 200 300 204 330 210 352 C 226 300 262 262 300 248 C 330 236 356 226 372 206 C 362 170 350 130 330 110 Z'
        return f'<path d="{d}" fill="url(#m-hair)" stroke="{o}" stroke-width="2.6" stroke-linejoin="round"/><path d="M 320 140 C 280 170 240 220 226 300" fill="none" stroke="{s}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
    raise ValueError(kind)


def hair(n, reach='close'):
    part, back, extras, (lc, dc, sc) = HAIRS[n - 1]
    if reach == 'full' and back == 'flip':  # the long locks hang on where the flip turned out
        back = 'straight'
    if reach == 'full' and back in ('short', 'none'):  # hair behind the nape meets the jaw's shadow
        back = 'nape'
    o = dark(dc, 0.45)
    body = _back(back, o, sc)
    under_top = ('bun_high', 'crown', 'buns_two', 'straight_locks')  # these come out from under the hair over the scalp
    body += ''.join(_extra(e, o, sc, reach) for e in extras if e in under_top)
    if reach == 'full' and n in FULL_LOCKS:  # the long locks' roots lie under the top
        body += _full_locks(FULL_LOCKS[n], o, sc)
    body += _top(part, o, sc, dark(dc, 0.2))
    body += ''.join(_extra(e, o, sc, reach) for e in extras if e not in under_top)
    if reach == 'full':
        body += ''.join(_extra(e, o, sc, reach) for e in FULL_EXTRAS.get(n, []))
    return hair_defs(lc, dc, sc), body.replace('@HRO@', o).replace('@HRS@', sc)


# ------------------------------------------------------------------ the families
DRAW = {'hair': hair, 'eyes': irises, 'eye_shadow': eye_shadow, 'eyelash': eyelash,
        'close_eyelash': lambda n: eyelash(n, closed=True), 'eyebrow': eyebrow, 'blush': blush, 'lips': lips,
        'erring': erring, 'necklace': necklace, 'bindi': bindi, 'nathdi': nathdi, 'tikka': tikka}

# where each family sits on the sheet: (x, y, w, h) around the item, for thumbnails
REGION = {'hair': (120, 60, 528, 800), 'eyes': (240, 374, 110, 76), 'eye_shadow': (206, 330, 172, 120),
          'eyelash': (214, 344, 140, 110), 'close_eyelash': (196, 380, 166, 80), 'eyebrow': (252, 314, 86, 56),
          'blush': (230, 470, 130, 96), 'lips': (334, 548, 98, 66), 'erring': (138, 476, 104, 126),
          'necklace': (270, 684, 228, 236), 'bindi': (362, 318, 50, 50), 'nathdi': (386, 476, 56, 60),
          'tikka': (330, 196, 108, 124)}


NECK_PENDANT_BELOW = {'drop': 34, 'round': 30, 'drops': 30, 'rani': 76, 'square': 42, 'heart': 22, 'flowers': 20,
                      'peacock': 70, 'paisleys': 30, 'mangal': 26, 'kundan': 96, 'medallion': 48, 'lotus': 48, 'hasli': 92,
                      None: 30}


def region(family, n):
    """(x, y, w, h) on the sheet that variant n's thumbnail shows: the family's region, fitted to the
    necklace's own length, widened to show a forehead jewel's side chains"""
    if family == 'necklace':
        choker, strands, pendant, _ = NECKLACES[n - 1]
        deep = max([s[0] for s in strands] or [0])
        bottom = 706 + deep + NECK_PENDANT_BELOW[pendant] if strands else 700 + NECK_PENDANT_BELOW[pendant]
        # the jewel fills the disc: as wide as the widest necklace (a kundan collar is wider still), or
        # as tall as this one hangs, centred on it
        top, side = 692, max(150 if choker == 'kundan' else 132, (bottom - 692) * 1.08)
        return 384 - side / 2, (top + bottom) / 2 - side / 2, side, side
    if family == 'tikka' and TIKKAS[n - 1][2]:
        return 300, 150, 168, 168
    return REGION[family]


# the families drawn a little differently for the full-body figure
FULL_DRAW = {'nathdi': lambda n: nathdi(n, 'full'), 'necklace': lambda n: necklace(n, 'full'),
             'hair': lambda n: hair(n, 'full'), 'eyelash': lambda n: eyelash(n, reach='full')}


def item(family, n, full=False):
    """(defs, body) of variant n of a family, in close-up sheet units; full: as the full-body figure
    wears it"""
    if family not in DRAW:
        raise ValueError(f'no makeup family {family!r}')
    if not 1 <= n <= COUNT[family]:
        raise ValueError(f'{family} has variants 1..{COUNT[family]}, not {n}')
    defs, body = (FULL_DRAW.get(family, DRAW[family]) if full else DRAW[family])(n)
    return common_defs() + defs, f'<g id="{family}_{n}">{body}</g>'


def full_body(family, n):
    """the same variant on the full-body figure's sheet (768 x 1024, y down): the close-up head scaled
    by 0.38 with the eyes on game (383, 854)"""
    defs, body = item(family, n, full=True)
    return defs, f'<g transform="{HEAD_T}">{body}</g>'
