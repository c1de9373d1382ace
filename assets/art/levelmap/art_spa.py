"""The spa level's picture (level 3): the first bride's own close-up face (the figures' model, without
her jewellery and hairstyle) with her big eyes and smile, peeking from under a cucumber slice on one
eye, dabs of mint mask on her cheeks and brow, her hair wrapped in a towel and a towel round her
shoulders, framed in an arched spa niche that ends well above the card's name plaque, with bubbles and
a lotus round it."""

import math

import figures_path  # noqa: F401
import fig_closeup as C
import fig_face as F
import fig_looks as L
from fig_paint import P

SPA_DEFS = '''
  <linearGradient id="towelPink" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFE6EF"/>
    <stop offset="0.6" stop-color="#FFC7DA"/>
    <stop offset="1" stop-color="#F4A6C2"/>
  </linearGradient>
  <radialGradient id="towelDome" cx="320" cy="150" r="320" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#FFFFFF"/>
    <stop offset="0.5" stop-color="#FFF3F6"/>
    <stop offset="0.85" stop-color="#F6D2DE"/>
    <stop offset="1" stop-color="#E7A9C0"/>
  </radialGradient>
  <linearGradient id="towelRoll" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFFFFF"/>
    <stop offset="0.55" stop-color="#FBE3EB"/>
    <stop offset="1" stop-color="#EBB3C7"/>
  </linearGradient>
  <linearGradient id="towelMint" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#E2FAF4"/>
    <stop offset="1" stop-color="#8FD3C4"/>
  </linearGradient>
  <pattern id="terry" width="7" height="7" patternUnits="userSpaceOnUse">
    <circle cx="2" cy="2" r="1.1" fill="#FFFFFF" opacity="0.55"/>
    <circle cx="5.5" cy="5.5" r="1.1" fill="#D87A9E" opacity="0.25"/>
  </pattern>
  <radialGradient id="a-mask" cx="0.42" cy="0.35" r="0.7">
    <stop offset="0" stop-color="#D6F7D8"/><stop offset="0.6" stop-color="#9EDDA8"/><stop offset="1" stop-color="#6FC488"/>
  </radialGradient>
  <radialGradient id="a-cucumber" cx="0.45" cy="0.4" r="0.6">
    <stop offset="0" stop-color="#F4FFD8"/><stop offset="0.7" stop-color="#C9EE9A"/><stop offset="1" stop-color="#9CD26C"/>
  </radialGradient>
  <pattern id="a-paste" width="18" height="18" patternUnits="userSpaceOnUse">
    <circle cx="4" cy="5" r="1.6" fill="#FFFFFF" opacity="0.45"/><circle cx="13" cy="13" r="1.4" fill="#4E9E62" opacity="0.3"/>
  </pattern>
'''



def towel():
    return '<g id="head_towel">' + C.head_towel('towelDome', 'terry', 'towelRoll', 'soft2', 'soft4') + '</g>'


def cucumber(cx, cy, r):
    seeds = ''.join(f'<ellipse cx="{cx + r * 0.45 * math.cos(k * 0.785):.1f}" cy="{cy + r * 0.45 * math.sin(k * 0.785):.1f}" '
                    f'rx="{r * 0.07:.1f}" ry="{r * 0.13:.1f}" fill="#F8FFE8" stroke="#A8D27A" stroke-width="1" '
                    f'transform="rotate({k * 45 + 90} {cx + r * 0.45 * math.cos(k * 0.785):.1f} {cy + r * 0.45 * math.sin(k * 0.785):.1f})"/>'
                    for k in range(8))
    return f'''
  <circle cx="{cx + 3}" cy="{cy + 6}" r="{r}" fill="#2E5A1E" opacity="0.3" filter="url(#soft4)"/>
  <circle cx="{cx}" cy="{cy}" r="{r}" fill="#3E8A2E" stroke="#1E5A18" stroke-width="3"/>
  <circle cx="{cx}" cy="{cy}" r="{r - 7}" fill="url(#a-cucumber)"/>
  <circle cx="{cx}" cy="{cy}" r="{r * 0.62:.1f}" fill="none" stroke="#B8E08A" stroke-width="2" opacity="0.8"/>
  {seeds}
  <ellipse cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.4:.1f}" rx="{r * 0.22:.1f}" ry="{r * 0.12:.1f}" fill="#FFFFFF" opacity="0.6" transform="rotate(-30 {cx - r * 0.35:.1f} {cy - r * 0.4:.1f})"/>'''


def shoulder_towel():
    # wide enough to cover her blouse and dupatta from shoulder to shoulder
    return '''<g transform="translate(384 0) scale(1.14 1) translate(-384 0)">  <path d="M 50 1024 L 64 900 C 78 818 128 774 198 758 C 250 746 300 736 340 728 C 370 760 398 760 428 728 C 468 736 518 746 570 758 C 640 774 690 818 704 900 L 718 1024 Z" fill="url(#towelRoll)" stroke="#C8658C" stroke-width="3" stroke-linejoin="round"/>
  <path d="M 50 1024 L 64 900 C 78 818 128 774 198 758 C 250 746 300 736 340 728 C 370 760 398 760 428 728 C 468 736 518 746 570 758 C 640 774 690 818 704 900 L 718 1024 Z" fill="url(#terry)" opacity="0.8"/>
  <path d="M 340 728 C 360 800 420 860 520 900 L 560 1024 L 330 1024 C 320 920 326 820 340 728 Z" fill="url(#towelPink)" stroke="#C8658C" stroke-width="3" stroke-linejoin="round"/>
  <path d="M 340 728 C 360 800 420 860 520 900" fill="none" stroke="#F27BA8" stroke-width="8"/>
  <path d="M 120 820 C 160 790 210 776 260 770" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.8"/>
  <g fill="none" stroke="#E29AB4" stroke-width="3" stroke-linecap="round" opacity="0.6"><path d="M 140 900 C 180 860 240 840 300 836"/><path d="M 600 860 C 630 900 650 960 660 1020"/></g></g>'''


NICHE = (72, 122, 408, 484)
"""the arched niche on the card, x0, y0 (the arch's top), x1, y1: clear of the ribbon above, the plaque
below and the card's sides"""
HEAD_AT, HEAD_SCALE = (240, 128), 0.56
"""where the top of her towel (close-up sheet point (384, 104)) lands on the card, and her scale"""
SPA_FACE = ('face_base', 'eye_white', 'irises', 'lashes', 'blush', 'brows')
"""the layers of her close-up that the spa shows: no jewellery, no hairstyle (the towel hides it)"""


def bubble(x, y, r):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.28" stroke="#FFFFFF" stroke-width="1.6" opacity="0.9"/>'
            f'<path d="M {x - r * 0.55:.1f} {y - r * 0.2:.1f} A {r * 0.6:.1f} {r * 0.6:.1f} 0 0 1 {x - r * 0.1:.1f} {y - r * 0.6:.1f}" '
            f'fill="none" stroke="#FFFFFF" stroke-width="{max(1.2, r * 0.16):.1f}" stroke-linecap="round"/>')


def lotus(x, y, s):
    petal = 'M 0 0 C -9 -10 -9 -26 0 -36 C 9 -26 9 -10 0 0 Z'
    back = ''.join(f'<path d="{petal}" transform="rotate({a})" fill="#F7A8C6" stroke="#D9639A" stroke-width="1.2"/>' for a in (-60, 60))
    mid = ''.join(f'<path d="{petal}" transform="rotate({a})" fill="#FBC4D8" stroke="#D9639A" stroke-width="1.2"/>' for a in (-32, 32))
    return (f'<g transform="translate({x} {y}) scale({s})">'
            '<ellipse cx="0" cy="2" rx="38" ry="8" fill="#5FA95A" stroke="#3E7A3A" stroke-width="1.4"/>'
            '<path d="M -30 0 C -20 -4 -8 -4 0 2 C 8 -4 20 -4 30 0" fill="none" stroke="#A5D98A" stroke-width="2" opacity="0.8"/>'
            f'{back}{mid}<path d="{petal}" fill="#FFE0EC" stroke="#D9639A" stroke-width="1.2"/>'
            '<circle cx="0" cy="-8" r="4" fill="#FFD75A"/></g>')


def facial():
    pal = L.PAL[1]
    # dabs of mint mask on her brow and cheeks, clear of her eyes and smile
    dab = 'M 0 -20 C 16 -22 26 -10 24 4 C 22 18 8 24 -6 22 C -20 20 -28 8 -24 -6 C -20 -16 -10 -19 0 -20 Z'
    dabs = ''.join(f'<g transform="translate({x} {y}) rotate({a}) scale({k})"><path d="{dab}" fill="url(#a-mask)" stroke="#6FC488" stroke-width="2.5"/>'
                   f'<path d="{dab}" fill="url(#a-paste)"/><ellipse cx="-6" cy="-8" rx="8" ry="4" fill="#FFFFFF" opacity="0.6"/></g>'
                   for x, y, a, k in ((384, 306, 10, 1.0), (258, 522, -20, 1.2), (510, 522, 30, 1.2)))
    layers = dict(C.layers(1, 'open'))
    missing = [name for name in SPA_FACE if name not in layers]
    if missing:
        raise KeyError(f'the close-up model has no layer {missing}')
    face = ''.join(layers[name] for name in SPA_FACE)
    face += F.lips(pal) + dabs + cucumber(474, 410, 62)
    head = face + shoulder_towel() + towel()
    x0, y0, x1, y1 = NICHE
    r = (x1 - x0) / 2
    cx = (x0 + x1) / 2
    arch = f'M {x0} {y1 - 16} L {x0} {y0 + r} A {r} {r} 0 0 1 {x1} {y0 + r} L {x1} {y1 - 16} Q {x1} {y1} {x1 - 16} {y1} L {x0 + 16} {y1} Q {x0} {y1} {x0} {y1 - 16} Z'
    hx, hy = HEAD_AT
    niche = f'''
  <path d="{arch}" fill="#0B6466" opacity="0.25" transform="translate(0 6)" filter="url(#soft8)"/>
  <path d="{arch}" fill="none" stroke="#8A5A10" stroke-width="17" stroke-linejoin="round"/>
  <path d="{arch}" fill="url(#a-niche)" stroke="url(#gold)" stroke-width="13" stroke-linejoin="round"/>
  <g clip-path="url(#a-nicheClip)">
    <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#a-tiles)"/>
    <circle cx="{cx - 40}" cy="{y0 + r}" r="{r * 0.8:.0f}" fill="#FFFFFF" opacity="0.5" filter="url(#soft14)"/>
    <g transform="translate({hx} {hy}) scale({HEAD_SCALE}) translate(-384 -104)">{head}</g>
  </g>
  <path d="{arch}" fill="none" stroke="#FFF3B8" stroke-width="1.4" opacity="0.9" transform="translate({cx} {(y0 + y1) / 2}) scale(1.025 1.018) translate({-cx} {-(y0 + y1) / 2})"/>
  <path d="{arch}" fill="none" stroke="#9ED9CC" stroke-width="2.6" stroke-dasharray="0 9" stroke-linecap="round" opacity="0.9" transform="translate({cx} {(y0 + y1) / 2}) scale(0.95 0.965) translate({-cx} {-(y0 + y1) / 2})"/>'''
    bubbles = ''.join(bubble(x, y, rr) for x, y, rr in
                      [(62, 150, 11), (104, 132, 6), (420, 156, 10), (380, 128, 6), (46, 300, 7), (438, 320, 8), (46, 440, 6), (438, 396, 5)])
    art = (niche + lotus(cx, y0 - 2, 0.9) + bubbles
           + '<use xlink:href="#twinkle" transform="translate(438 236) scale(0.9)"/><use xlink:href="#twinkle" transform="translate(44 230) scale(0.7)"/>')
    defs = (C.bride_defs(1) + SPA_DEFS
            + f'<clipPath id="a-nicheClip"><path d="{arch}"/></clipPath>'
            + f'''<radialGradient id="a-niche" cx="{cx - 50}" cy="{y0 + r - 40}" r="{r * 1.5:.0f}" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#FFF9F2"/><stop offset="0.6" stop-color="#E6F8F4"/><stop offset="1" stop-color="#B6E3DA"/></radialGradient>
  <pattern id="a-tiles" width="34" height="34" patternUnits="userSpaceOnUse">
    <rect x="1.5" y="1.5" width="31" height="31" rx="5" fill="#FFFFFF" opacity="0.22"/></pattern>''')
    return defs, art
