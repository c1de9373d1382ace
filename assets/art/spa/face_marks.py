"""What lies on the bride's face in the spa: the four masks, the two dirt layers, the dark circles, the
slices and gel patches laid on the eyes, the pimples and their squeeze frames, the marks they leave,
water drops and stray brow hairs.

part = mask (cream = soap | clay | rose | honey) | dirt (layer = 1 | 2) | dark_circle | cuke_on_eye |
patch_on_eye | pimple (frame = 1..5) | mark | drop | hair (v = 1..4); side = left | right where a part
has two.

The masks and the dirt are drawn in the close-up's sheet units (figures/fig_face: eyes at sheet
(293, 412) and (474, 412), lips at (383, 574)) and cut to their canvases, centred on their game points,
so they keep the eyes and lips clear on every bride; a mask is also cut to the area that the three
brides' face outlines share, so one mask stays on every bride's skin. A mask's canvas is its rub area.
The small parts are drawn round their canvas centre."""

import random

import svgkit as kit
from svgkit import num as n

import figures_path  # noqa: F401
import fig_looks

import spa_defs

# the three brides' face outlines in sheet units
FACES = [fig_looks.PAL[bride]['FACE'] for bride in (1, 2, 3)]

SCREEN_H = 1024


def cut(w, h, at, body):
    gx, gy = at
    x0, y0 = gx - w / 2, SCREEN_H - gy - h / 2
    return kit.doc(w, h, f'<g transform="translate({n(-x0)} {n(-y0)})">{body}</g>', spa_defs.DEFS, centred=False)


def ellipse_path(cx, cy, rx, ry):
    return (f'M {n(cx - rx)} {n(cy)} A {n(rx)} {n(ry)} 0 1 0 {n(cx + rx)} {n(cy)} '
            f'A {n(rx)} {n(ry)} 0 1 0 {n(cx - rx)} {n(cy)} Z')


# sheet units: the face from the forehead under the towel to the chin, with the eyes and mouth left out
# (narrow enough at the jaw for the heart-shaped face of the second bride)
MASK_OUTLINE = ('M 381 266 C 468 266 534 298 540 378 C 546 440 540 496 516 550 C 492 604 440 630 381 633 '
                'C 322 630 270 604 246 550 C 222 496 216 440 222 378 C 228 298 294 266 381 266 Z')
HOLES = (ellipse_path(290, 402, 70, 52) + ' ' + ellipse_path(477, 402, 70, 52) + ' ' + ellipse_path(383, 578, 52, 32))


# the pimples' game points (the game places them there)
PIMPLES = [(364, 729), (384, 630), (442, 533), (470, 470), (324, 452), (265, 535)]


def on_every_face(body):
    """body clipped to the common area of the three brides' face outlines (slightly drawn in), so a
    shared mask stays on the skin of the oval, the heart-shaped and the round face alike"""
    clips, g = [], body
    for k, face in enumerate(FACES):
        clips.append(f'<clipPath id="x-face{k}"><path d="{face}" transform="translate(384 400) scale(0.985) translate(-384 -400)"/></clipPath>')
        g = f'<g clip-path="url(#x-face{k})">{g}</g>'
    return ''.join(clips) + g


def mask(cream):
    light, base, deep = spa_defs.CREAMS[cream]
    rnd = random.Random(sorted(spa_defs.CREAMS).index(cream) + 7)
    clip = f'<clipPath id="x-maskClip"><path d="{MASK_OUTLINE} {HOLES}" clip-rule="evenodd"/></clipPath>'
    if cream == 'soap':
        dots = []
        for _ in range(170):
            x, y, r = rnd.uniform(222, 540), rnd.uniform(268, 640), rnd.uniform(5, 15)
            dots.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#FFFFFF" stroke="#C9D6EA" stroke-width="1.2" opacity="0.95"/>'
                        f'<circle cx="{x - r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.28:.1f}" fill="#FFFFFF"/>')
        texture = ''.join(dots)
    else:
        swirls = []
        for _ in range(26):
            x, y = rnd.uniform(240, 520), rnd.uniform(290, 630)
            swirls.append(f'<path d="M {x:.0f} {y:.0f} c 14 -10 34 -8 44 4" fill="none" stroke="{light}" stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
                          f'<path d="M {x + 4:.0f} {y + 7:.0f} c 12 -6 28 -4 36 4" fill="none" stroke="{deep}" stroke-width="2.5" stroke-linecap="round" opacity="0.35"/>')
        texture = ''.join(swirls)
    # the pimples and the dirt are drawn over a mask: round each pimple the cream lies thinner, a pale
    # dimple with a soft rim, so a pimple reads as a bump poking through the cream, not a stain on it
    dimples = ''.join(f'<circle cx="{x}" cy="{SCREEN_H - y}" r="15" fill="{light}" opacity="0.9" filter="url(#x-soft2)"/>'
                      f'<circle cx="{x}" cy="{SCREEN_H - y}" r="15" fill="none" stroke="{deep}" stroke-width="2" opacity="0.3"/>'
                      for x, y in PIMPLES)
    body = f'''{clip}
  <g clip-path="url(#x-maskClip)">
    <path d="{MASK_OUTLINE}" fill="url(#x-{cream}R)" opacity="0.96"/>
    {texture}
    {dimples}
    <path d="M 260 330 C 300 290 360 280 420 286" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.5" filter="url(#x-soft2)"/>
  </g>
  <path d="{MASK_OUTLINE} {HOLES}" fill-rule="evenodd" fill="none" stroke="{deep}" stroke-width="2" opacity="0.45"/>'''
    return on_every_face(body)


DIRT = {
    # (x, y, rx, ry) blobs in sheet units, clear of the eyes (y 360-450 beside x 230-540) and the lips,
    # and with their soft edges at least 20 inside the canvas (sheet x 232-532, y 229-629), so no blob is
    # cut straight by it
    1: [(330, 300, 34, 16), (440, 306, 30, 14), (384, 318, 22, 12), (280, 500, 24, 22), (484, 494, 24, 22),
        (304, 540, 18, 13), (466, 548, 20, 13), (300, 592, 16, 9), (466, 590, 16, 9)],
    2: [(384, 468, 14, 26), (286, 470, 22, 18), (482, 468, 22, 18), (296, 598, 16, 8), (470, 598, 16, 8),
        (384, 290, 40, 12)],
}
DIRT_MARGIN = 20
DIRT_COLOUR = {1: ('#8A6A4A', '#6A4A30'), 2: ('#7E828A', '#5A5E66')}


def dirt(layer):
    """soft smudges, a few grains in each, lighter at the edges"""
    base, speck = DIRT_COLOUR[layer]
    rnd = random.Random(layer * 31)
    out = []
    for (x, y, rx, ry) in DIRT[layer]:
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{base}" opacity="0.42" filter="url(#x-soft8)"/>'
                   f'<ellipse cx="{x + rx * 0.1:.1f}" cy="{y}" rx="{rx * 0.6:.1f}" ry="{ry * 0.6:.1f}" fill="{base}" opacity="0.35" filter="url(#x-soft4)"/>')
        for _ in range(3):
            sx, sy = rnd.uniform(x - rx * 0.6, x + rx * 0.6), rnd.uniform(y - ry * 0.5, y + ry * 0.5)
            out.append(f'<circle cx="{sx:.1f}" cy="{sy:.1f}" r="{rnd.uniform(1.0, 1.8):.1f}" fill="{speck}" opacity="0.45"/>')
    return ''.join(out)


def dark_circle(side):
    """a soft grey-violet crescent that hugs the lower lid"""
    d = 'M -42 -13 C -30 0 -14 5 0 5 C 14 5 30 0 42 -13 C 38 6 22 15 0 15 C -22 15 -38 6 -42 -13 Z'
    flip = ' scale(-1 1)' if side == 'right' else ''
    return (f'<g transform="translate(0 -1){flip}"><path d="{d}" fill="#6A4868" opacity="0.62" filter="url(#x-soft2)"/>'
            f'<path d="M -30 -2 C -16 6 16 6 30 -2 C 24 8 12 11 0 11 C -12 11 -24 8 -30 -2 Z" fill="#4E3450" opacity="0.3" filter="url(#x-soft1)"/></g>')


def cucumber(r, tilt=0):
    """a slice of radius r seen from above, rind, pale flesh, a star of seeds"""
    seeds = []
    for i in range(8):
        seeds.append(f'<ellipse cx="0" cy="{-r * 0.3:.1f}" rx="{r * 0.055:.1f}" ry="{r * 0.11:.1f}" fill="#F6FFE8" stroke="#9CC46A" stroke-width="0.8" transform="rotate({i * 45})"/>')
    return f'''<g transform="rotate({tilt})">
  <ellipse cx="2" cy="{r * 0.1:.1f}" rx="{r}" ry="{r * 0.95:.1f}" fill="#1E4A1C" opacity="0.3" filter="url(#x-soft2)"/>
  <circle r="{r}" fill="url(#x-cukeRind)" stroke="#1F5A1E" stroke-width="1.6"/>
  <circle r="{r * 0.9:.1f}" fill="#E8F7C4"/>
  <circle r="{r * 0.84:.1f}" fill="url(#x-cukeFlesh)"/>
  <circle r="{r * 0.5:.1f}" fill="#E9F8C8" opacity="0.8"/>
  <g stroke="#B8D98A" stroke-width="1.2" opacity="0.7">{''.join(f'<path d="M 0 0 L 0 {-r * 0.8:.1f}" transform="rotate({i * 60 + 30})"/>' for i in range(6))}</g>
  {''.join(seeds)}
  <ellipse cx="{-r * 0.35:.1f}" cy="{-r * 0.45:.1f}" rx="{r * 0.28:.1f}" ry="{r * 0.12:.1f}" fill="#FFFFFF" opacity="0.6" transform="rotate(-30 {-r * 0.35:.1f} {-r * 0.45:.1f})"/>
</g>'''


# where the eye with its lashes (about 124 x 90, the top flicks included) has its middle, from the laid
# slice's game point, in canvas units; a slice of this radius hides all of it
EYE_FROM_SLICE = {'left': (-12, -19), 'right': (1, -21)}
SLICE_ON_EYE_R = 70


def cuke_on_eye(side):
    """a slice big enough to hide the whole eye and its lashes, centred on the eye rather than on the
    slice's game point"""
    dx, dy = EYE_FROM_SLICE[side]
    return (f'<g transform="translate({dx} {dy})">'
            f'{cucumber(SLICE_ON_EYE_R, -8 if side == "left" else 8)}</g>')


def gel_patch(w, h, side):
    """a crescent gel patch that hugs the lower lid, rose-gold with a sheen"""
    hw, hh = w / 2 - 3, h / 2 - 3
    d = (f'M {-hw} {-hh * 0.7:.1f} C {-hw * 0.5:.1f} {-hh * 0.05:.1f} {hw * 0.5:.1f} {-hh * 0.05:.1f} {hw} {-hh * 0.7:.1f} '
         f'C {hw * 0.96:.1f} {hh * 0.5:.1f} {hw * 0.5:.1f} {hh} 0 {hh} C {-hw * 0.5:.1f} {hh} {-hw * 0.96:.1f} {hh * 0.5:.1f} {-hw} {-hh * 0.7:.1f} Z')
    flip = ' scale(-1 1)' if side == 'right' else ''
    return f'''<g transform="rotate({-6 if side == 'left' else 6}){flip}">
  <path d="{d}" fill="#8E2A52" opacity="0.25" transform="translate(1 3)" filter="url(#x-soft2)"/>
  <path d="{d}" fill="url(#x-gel)" stroke="#C8507E" stroke-width="2"/>
  <path d="{d}" fill="url(#g-gold)" opacity="0.3"/>
  <path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="1.2" opacity="0.7" transform="scale(0.86)"/>
  <path d="M {-hw * 0.6:.1f} {hh * 0.1:.1f} C {-hw * 0.3:.1f} {hh * 0.45:.1f} {hw * 0.2:.1f} {hh * 0.5:.1f} {hw * 0.5:.1f} {hh * 0.2:.1f}" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.8"/>
  {kit.twinkle(hw * 0.55, -hh * 0.25, 0.35)}
</g>'''


def pimple(frame):
    f = int(frame)
    if f == 1:  # a red bump
        return ('<circle r="11" fill="#F4A39A" opacity="0.6" filter="url(#x-soft2)"/>'
                '<circle r="8" fill="url(#x-pimple)"/><ellipse cx="-2.5" cy="-3" rx="2.6" ry="2" fill="#FFFFFF" opacity="0.8"/>')
    if f == 2:  # pressed: wider, a white head shows
        return ('<ellipse rx="12" ry="10" fill="#F4A39A" opacity="0.65" filter="url(#x-soft2)"/>'
                '<ellipse rx="10" ry="7" fill="url(#x-pimple)"/><circle cy="-1" r="3.4" fill="#FFF8E6" stroke="#F2D8A8" stroke-width="0.8"/>')
    if f == 3:  # popping
        return ('<ellipse rx="12" ry="9" fill="#F4A39A" opacity="0.6" filter="url(#x-soft2)"/>'
                '<ellipse rx="9" ry="6" fill="#E86A6E"/>'
                '<g fill="#FFFFFF" stroke="#F2D8A8" stroke-width="0.6"><circle cy="-2" r="2.6"/><circle cx="-6" cy="-8" r="1.6"/>'
                '<circle cx="5" cy="-9" r="1.4"/><circle cx="8" cy="-3" r="1.2"/></g>'
                '<g stroke="#FFFFFF" stroke-width="1.2" stroke-linecap="round"><path d="M -9 -5 L -11 -7"/><path d="M 9 -6 L 11 -8"/><path d="M 0 -7 L 0 -11"/></g>')
    if f == 4:  # flattened
        return '<ellipse rx="10" ry="7" fill="#F09A98" opacity="0.75" filter="url(#x-soft1)"/><ellipse rx="5" ry="3.5" fill="#E07A80" opacity="0.6"/>'
    return '<ellipse rx="9" ry="6" fill="#F2B0AA" opacity="0.45" filter="url(#x-soft2)"/>'  # settling


def mark():
    return ('<ellipse rx="13" ry="11" fill="#B8706A" opacity="0.5" filter="url(#x-soft2)"/>'
            '<ellipse cx="1" cy="1" rx="7" ry="6" fill="#9E5652" opacity="0.45" filter="url(#x-soft1)"/>')


def drop():
    d = 'M 0 -10 C 3 -5 7 -1 7 4 C 7 8 4 10 0 10 C -4 10 -7 8 -7 4 C -7 -1 -3 -5 0 -10 Z'
    return (f'<path d="{d}" fill="#7CC4F0" opacity="0.5"/><path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="1.4" opacity="0.9"/>'
            '<ellipse cx="-2.5" cy="3" rx="1.6" ry="3" fill="#FFFFFF" opacity="0.9"/><circle cx="2.6" cy="6" r="1" fill="#FFFFFF" opacity="0.7"/>')


HAIRS = {
    1: 'M 1 8 C 0 3 -1 -2 -2 -8',
    2: 'M -1 8 C 1 3 2 -1 1 -8',
    3: 'M -1 8 C -1 2 1 -3 2 -8',
    4: 'M 1 8 C 2 3 0 -2 -1 -8',
}


def hair(v):
    return (f'<path d="{HAIRS[int(v)]}" fill="none" stroke="#3A2014" stroke-width="1.5" stroke-linecap="round"/>'
            f'<path d="{HAIRS[int(v)]}" fill="none" stroke="#7A5038" stroke-width="0.6" stroke-linecap="round" opacity="0.7"/>')


def svg(**a):
    w, h = kit.canvas(__file__, a)
    part = a['part']
    if part == 'mask':
        return cut(w, h, (380, 597) if a['cream'] == 'soap' else (381, 594), mask(a['cream']))
    if part == 'dirt':
        return cut(w, h, (382, 595) if a['layer'] == '1' else (383, 594), dirt(int(a['layer'])))
    body = {
        'dark_circle': lambda: dark_circle(a['side']),
        'cuke_on_eye': lambda: cuke_on_eye(a['side']),
        'patch_on_eye': lambda: gel_patch(w, h, a['side']),
        'pimple': lambda: pimple(a['frame']),
        'mark': mark,
        'drop': drop,
        'hair': lambda: hair(a['v']),
    }[part]()
    return kit.doc(w, h, body, spa_defs.DEFS)
