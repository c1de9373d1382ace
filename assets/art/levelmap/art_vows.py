"""The ring ceremony's picture (level 9), seen from above: the groom's open hand, palm up, comes in from
the right in his sherwani cuff; the bride's hennaed hand rests palm down on it, her fingers on his
palm and his thumb over them, and a ruby ring sits on her ring finger. Hearts float up round them.

Each hand is built pointing up (-y) from the middle of its knuckles and then turned into place: tapered
fingers on a palm, the thumb with its pad, the arm, stroked together and filled together so the
outline is one line."""

import math

import figures_path  # noqa: F401
import fig_looks as L
import festive as fx
from art_mehndi import union, mandala, finger, placed, petal_ring, HENNA
from art_paper import heart

BRIDE, GROOM = L.PAL[1], L.PAL['groom']

# her left hand, back towards us: fingers (knuckle x, y, lean, length, width at the knuckle, at the tip),
# little finger first; the thumb lies along the right of the hand
HER_FINGERS = [(-35, -46, -13, 70, 22, 17), (-13, -55, -4, 90, 25, 19), (11, -57, 3, 98, 26, 20), (34, -49, 11, 86, 25, 19)]
RING_FINGER = 1
HER_PALM = 'M -40 64 C -48 30 -50 -24 -46 -48 C -30 -64 30 -66 46 -52 C 54 -28 56 20 44 64 Z'
HER_THUMB = 'M 40 50 C 54 40 64 20 70 0 C 74 -12 78 -26 76 -36 A 10 10 0 0 0 57 -38 C 56 -22 50 -6 40 6 Z'
HER_ARM = 'M -42 50 L 44 50 C 46 120 48 200 50 300 L -50 300 C -48 200 -46 120 -42 50 Z'

# his right hand, palm towards us, a little curled: little finger first, the thumb on the right
HIS_FINGERS = [(-38, -50, -12, 64, 27, 21), (-13, -60, -4, 80, 31, 24), (13, -61, 3, 84, 32, 25), (38, -53, 11, 76, 31, 24)]
HIS_PALM = 'M -50 80 C -60 30 -60 -30 -54 -54 C -34 -72 34 -72 56 -58 C 66 -30 68 30 54 80 Z'
HIS_THUMB = 'M 44 62 C 64 50 78 30 86 6 C 90 -8 94 -26 90 -40 A 14 14 0 0 0 64 -40 C 62 -22 56 -4 40 14 Z'
HIS_ARM = 'M -52 70 L 54 70 C 56 140 58 220 60 320 L -60 320 C -58 220 -56 140 -52 70 Z'

HER_AT = 'translate(160 282) rotate(118)'
HIS_AT = 'translate(318 388) rotate(-90) scale(1.05)'
"""where the hands lie on the card: hers comes down from the upper left and points down to the right,
his comes in from the right and points left; her fingertips lie on his palm"""


def skin(gid, pal, cx, cy, r):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{pal["SKL"]}"/><stop offset="0.55" stop-color="{pal["SKB"]}"/>'
            f'<stop offset="1" stop-color="{pal["SKS"]}"/></radialGradient>')


def parts(fingers, palm, arm, thumb=''):
    return (''.join(placed(finger(L_, w0, w1), x, y, a) for x, y, a, L_, w0, w1 in fingers)
            + (f'<path d="{thumb}"/>' if thumb else '') + f'<path d="{palm}"/><path d="{arm}"/>')


def along(f, t, dx=0.0):
    """the transform onto finger f's axis: t = 0 at its knuckle, 1 at its tip"""
    x, y, a, L_, w0, w1 = f
    return f'translate({x} {y}) rotate({a}) translate({dx} {-L_ * t:.1f})'


def her_hand():
    h, o = HENNA, BRIDE['SKO']
    sil = parts(HER_FINGERS, HER_PALM, HER_ARM, HER_THUMB)
    nails = ''
    for f in HER_FINGERS:
        w1 = f[5]
        nails += (f'<g transform="{along(f, 1)}"><ellipse cx="0" cy="{w1 * 0.7:.1f}" rx="{w1 * 0.3:.1f}" ry="{w1 * 0.48:.1f}" '
                  f'fill="#E0264A" stroke="#8E0F2B" stroke-width="0.9"/>'
                  f'<ellipse cx="{-w1 * 0.1:.1f}" cy="{w1 * 0.55:.1f}" rx="{w1 * 0.08:.1f}" ry="{w1 * 0.18:.1f}" fill="#FFFFFF" opacity="0.8"/></g>')
    nails += ('<g transform="translate(67 -34) rotate(24)"><ellipse cx="0" cy="4" rx="5" ry="7" fill="#E0264A" stroke="#8E0F2B" stroke-width="0.9"/>'
              '<ellipse cx="-1.2" cy="2" rx="1.2" ry="2.6" fill="#FFFFFF" opacity="0.8"/></g>')
    # henna on the back of the hand: a mandala, a vine to each finger, lace bands at the middle joints
    lace = ''
    for f in HER_FINGERS:
        w0 = f[4]
        lace += (f'<g transform="{along(f, 0.45)}" fill="none" stroke="{h}" stroke-width="1.4" stroke-linecap="round">'
                 f'<path d="M {-w0 * 0.38:.1f} -6 L {w0 * 0.38:.1f} -6 M {-w0 * 0.38:.1f} 6 L {w0 * 0.38:.1f} 6"/>'
                 f'<path d="M {-w0 * 0.36:.1f} 10 q {w0 * 0.18:.1f} 5 {w0 * 0.36:.1f} 0 q {w0 * 0.18:.1f} 5 {w0 * 0.36:.1f} 0"/></g>'
                 f'<g transform="{along(f, 0.72)}" fill="{h}"><circle r="1.6" cx="-4"/><circle r="1.6" cx="4"/><circle r="2" cy="-5"/></g>')
    mehndi = (f'<g clip-path="url(#v-herClip)">{mandala(0, 8, 0.62)}'
              f'<g fill="{h}">{petal_ring(0, 8, 36, 16, 1.8, 3, h)}</g>{lace}'
              f'<g fill="none" stroke="{h}" stroke-width="1.5" stroke-linecap="round">'
              f'<path d="M -40 56 q 5 6 10 0 q 5 6 10 0 q 5 6 10 0 q 5 6 10 0 q 5 6 10 0 q 5 6 10 0 q 5 6 10 0 q 5 6 10 0"/>'
              f'<path d="M -42 66 L 44 66"/></g></g>')
    knuckles = ''.join(f'<g transform="{along(f, 0.5)}"><path d="M {-f[4] * 0.22:.1f} 0 q {f[4] * 0.22:.1f} -3 {f[4] * 0.44:.1f} 0" '
                       f'fill="none" stroke="{BRIDE["SKC"]}" stroke-width="1.6" stroke-linecap="round" opacity="0.5"/></g>' for f in HER_FINGERS)
    bangles = ''.join(f'<path d="M -48 {y} A 48 12 0 0 0 50 {y}" fill="none" stroke="#5A2A08" stroke-width="10" stroke-linecap="round"/>'
                      f'<path d="M -48 {y} A 48 12 0 0 0 50 {y}" fill="none" stroke="{"url(#gold)" if i % 2 == 0 else "url(#ruby)"}" stroke-width="7" stroke-linecap="round"/>'
                      f'<path d="M -40 {y + 5} A 44 9 0 0 0 -8 {y + 11}" fill="none" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round" opacity="0.55"/>'
                      for i, y in enumerate(range(92, 150, 10)))
    # the ring on her ring finger, between the knuckle and the middle joint, its ruby towards us
    f = HER_FINGERS[RING_FINGER]
    ring = (f'<g transform="{along(f, 0.22)} scale(1.5)">'
            f'<circle r="16" fill="#FFF3A8" opacity="0.7" filter="url(#soft4)"/>'
            f'<path d="M -13.5 -2 C -8 3 8 3 13.5 -2" fill="none" stroke="#8A5A10" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M -13.5 -2 C -8 3 8 3 13.5 -2" fill="none" stroke="url(#gold)" stroke-width="5" stroke-linecap="round"/>'
            f'<circle cx="0" cy="0" r="9.5" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.4"/>'
            f'<path d="M 0 -8 L 7.5 0 L 0 8 L -7.5 0 Z" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="M -2 -4 L 0 -6 L 2 -4 L 0 -1 Z" fill="#FFFFFF" opacity="0.9"/>'
            f'<use xlink:href="#twinkle" transform="translate(9 -9) scale(0.9)"/></g>')
    shade = (f'<g clip-path="url(#v-herClip)">'
             f'<ellipse cx="-30" cy="10" rx="18" ry="60" fill="{BRIDE["SKS"]}" opacity="0.45" filter="url(#soft8)"/>'
             f'<ellipse cx="20" cy="-10" rx="22" ry="34" fill="{BRIDE["SKH"]}" opacity="0.45" filter="url(#soft8)"/></g>')
    return (union(sil, 'url(#v-herSkin)', o, 4.5) + shade + knuckles + mehndi + nails + bangles, ring)


def his_hand():
    o = GROOM['SKO']
    sil = parts(HIS_FINGERS, HIS_PALM, HIS_ARM)
    pads = ''.join(f'<g transform="{along(f, 1)}"><ellipse cx="{-f[5] * 0.1:.1f}" cy="{f[5] * 0.8:.1f}" rx="{f[5] * 0.26:.1f}" ry="{f[5] * 0.4:.1f}" '
                   f'fill="{GROOM["SKH"]}" opacity="0.55"/></g>' for f in HIS_FINGERS)
    creases = ''.join(f'<g transform="{along(f, t)}"><path d="M {-f[4] * 0.3:.1f} 0 q {f[4] * 0.3:.1f} 3 {f[4] * 0.6:.1f} 0" fill="none" '
                      f'stroke="{GROOM["SKC"]}" stroke-width="1.8" stroke-linecap="round" opacity="0.6"/></g>'
                      for f in HIS_FINGERS for t in (0.38, 0.68))
    lines = (f'<g clip-path="url(#v-hisClip)" fill="none" stroke="{GROOM["SKC"]}" stroke-width="2" stroke-linecap="round" opacity="0.55">'
             '<path d="M -50 -30 C -20 -20 20 -26 56 -40"/><path d="M 40 -6 C 30 20 30 50 40 76"/></g>'
             f'<g clip-path="url(#v-hisClip)"><ellipse cx="-20" cy="10" rx="30" ry="34" fill="{GROOM["SKS"]}" opacity="0.35" filter="url(#soft8)"/>'
             f'<ellipse cx="50" cy="40" rx="14" ry="30" fill="{GROOM["SKH"]}" opacity="0.4" filter="url(#soft4)"/></g>')
    cuff = ('<path d="M -68 104 L 68 104 L 72 330 L -72 330 Z" fill="url(#v-cuff)" stroke="#9A7430" stroke-width="2.5" stroke-linejoin="round"/>'
            '<path d="M -68 104 L 68 104" stroke="#8A5A10" stroke-width="13" stroke-linecap="round"/>'
            '<path d="M -68 104 L 68 104" stroke="url(#gold)" stroke-width="9" stroke-linecap="round"/>'
            '<path d="M -62 104 L 62 104" stroke="#FFF3B8" stroke-width="2" stroke-dasharray="0 8" stroke-linecap="round" opacity="0.9"/>'
            '<g fill="#D9B25C">' + ''.join(f'<path d="M {x} {y} l 4 7 l -4 7 l -4 -7 Z"/>' for x in (-40, 0, 40) for y in (124, 150)) + '</g>'
            '<path d="M -70 116 L -70 330" stroke="#9A7430" stroke-width="2" opacity="0.5"/>')
    return union(sil, 'url(#v-hisSkin)', o, 4.5) + lines + pads + creases + cuff


def his_thumb():
    o = GROOM['SKO']
    return (union(f'<path d="{HIS_THUMB}"/>', 'url(#v-hisSkin)', o, 4.5)
            + f'<path d="M 50 20 C 56 30 66 36 76 34" fill="none" stroke="{GROOM["SKC"]}" stroke-width="1.8" stroke-linecap="round" opacity="0.55"/>'
            + '<g transform="translate(79 -33) rotate(20)"><ellipse cx="0" cy="4" rx="7" ry="9" fill="#F3D2C0" stroke="#B8774F" stroke-width="1"/>'
              '<ellipse cx="-1.6" cy="1.6" rx="1.6" ry="3.2" fill="#FFFFFF" opacity="0.7"/></g>')


def exchange():
    defs = (skin('v-herSkin', BRIDE, -20, -60, 200) + skin('v-hisSkin', GROOM, -30, -50, 230)
            + f'<clipPath id="v-herClip">{parts(HER_FINGERS, HER_PALM, HER_ARM, HER_THUMB)}</clipPath>'
            + f'<clipPath id="v-hisClip">{parts(HIS_FINGERS, HIS_PALM, HIS_ARM)}</clipPath>'
            + '<linearGradient id="v-cuff" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#E2C27A"/>'
              '<stop offset="0.4" stop-color="#FFF6DE"/><stop offset="1" stop-color="#C9A050"/></linearGradient>')
    hearts = (heart(306, 190, 2.6, '#F0385E', '#8E0F2B') + heart(214, 150, 1.0, '#FF6F9C', '#B8145A', -16)
              + heart(386, 150, 1.2, '#FF6F9C', '#B8145A', 14) + heart(96, 360, 0.8, '#FFB3CA', '#D94A7E', -8)
              + heart(404, 250, 0.8, '#FFB3CA', '#D94A7E', 10) + heart(150, 440, 0.7, '#FFB3CA', '#D94A7E', 6))
    glow = '<circle cx="306" cy="180" r="74" fill="#FFE27A" opacity="0.45" filter="url(#soft14)"/>'
    her, ring = her_hand()
    shadow = f'<g transform="{HER_AT} translate(6 10)" opacity="0.3" filter="url(#soft4)"><g fill="#6E2A14">{parts(HER_FINGERS, HER_PALM, HER_ARM, HER_THUMB)}</g></g>'
    art = ('<ellipse cx="240" cy="300" rx="190" ry="190" fill="#FFFFFF" opacity="0.35" filter="url(#soft8)"/>' + glow + hearts
           + f'<g transform="{HIS_AT}">{his_hand()}</g>'
           + shadow
           + f'<g transform="{HER_AT}">{her}</g>'
           + f'<g transform="{HIS_AT}">{his_thumb()}</g>'
           + f'<g transform="{HER_AT}">{ring}</g>'
           + '<ellipse cx="296" cy="176" rx="8" ry="5" fill="#FFFFFF" opacity="0.6" transform="rotate(-35 296 176)"/>'
           + fx.sparkle(120, 330, 0.7) + fx.sparkle(400, 300, 0.8))
    return defs, art
