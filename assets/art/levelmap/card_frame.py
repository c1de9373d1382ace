"""A level card of the map, 480 x 600 (centred at game (384, 512); its lock sits at the lower-right
corner, card centre + (216, -212), which is the card's pixel (456, 512)): a gold-rimmed card in the
level's own colours with a soft mandala and a gold rivet in each corner, a ribbon saying "Level n" at
the top, the level's picture in the middle and its name on a plaque centred under it. The plaque is
narrow enough to end short of the lock (100 x 120 round LOCK_AT), so the lock never covers a letter."""

import math

import figures_path  # noqa: F401
from fig_paint import svg_doc
import festive as fx
import art_paper
import art_spa
import art_mehndi
import art_beauty
import art_wardrobe
import art_vows

W, H = 480, 600
LOCK_AT = (456, 512)
"""the card pixel under the lock's centre: nothing the child must see goes within about 60 of it"""

# level: (name on the plaque, card light, card base, card deep, ribbon light, ribbon deep, picture)
LEVELS = {
    1: ('Invitation', '#FFF4F7', '#FFD3E1', '#F59AB9', '#F0457E', '#A80F46', art_paper.invitation),
    2: ('Ring Design', '#F8F0FF', '#E3D0FA', '#B896E8', '#9B5BD6', '#5E2A9A', art_paper.ring),
    3: ('Spa Facial', '#F2FFFB', '#C9F0E6', '#86D3C2', '#1FA6A0', '#0B6466', art_spa.facial),
    4: ('Hand Mehndi', '#FFF8EC', '#FFE0B8', '#F5B070', '#F2711C', '#A8420E', art_mehndi.hand),
    5: ('Foot Mehndi', '#FFF6F0', '#FFD6C6', '#F39C84', '#E2452A', '#8E2010', art_mehndi.foot),
    6: ('Makeup', '#FFF2F8', '#FBD0E6', '#EE8FBF', '#E23F9A', '#8E0F5E', art_beauty.makeup),
    7: ('Bride Dress-up', '#FFF6EC', '#FFDCC8', '#F2A08C', '#D9224E', '#6E0A24', art_wardrobe.lehenga),
    8: ('Groom Dress-up', '#FFFBEE', '#FCEBC0', '#E8C27A', '#C9861A', '#7A4A08', art_wardrobe.sherwani),
    9: ('Ring Ceremony', '#FFF3F6', '#FFCFDC', '#F58AA8', '#E0264A', '#7A0C24', art_vows.exchange),
}


def mandala(cx, cy, r, colour):
    petals = ''.join(f'<ellipse cx="0" cy="{-r * 0.72:.1f}" rx="{r * 0.13:.1f}" ry="{r * 0.28:.1f}" transform="rotate({i * 22.5})"/>'
                     for i in range(16))
    dots = ''.join(f'<circle cx="{r * 0.98 * math.cos(i * math.pi / 16):.1f}" cy="{r * 0.98 * math.sin(i * math.pi / 16):.1f}" r="{r * 0.025:.1f}"/>'
                   for i in range(32))
    return (f'<g transform="translate({cx} {cy})" fill="{colour}">'
            f'<circle r="{r * 0.4:.1f}" fill="none" stroke="{colour}" stroke-width="{r * 0.02:.1f}"/>{petals}{dots}'
            f'<circle r="{r * 0.86:.1f}" fill="none" stroke="{colour}" stroke-width="{r * 0.012:.1f}"/></g>')


def frame_defs(level):
    name, light, base, deep, rl, rd, _ = LEVELS[level]
    return f'''
  <radialGradient id="k-face" cx="200" cy="220" r="420" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="{light}"/><stop offset="0.55" stop-color="{base}"/><stop offset="1" stop-color="{deep}"/>
  </radialGradient>
  <linearGradient id="k-ribbon" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="{rl}"/><stop offset="1" stop-color="{rd}"/>
  </linearGradient>
  <linearGradient id="k-rim" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#FFF3B8"/><stop offset="0.35" stop-color="#F4C03E"/><stop offset="0.7" stop-color="#D99A2A"/><stop offset="1" stop-color="#B87714"/>
  </linearGradient>
  <clipPath id="k-faceClip"><rect x="24" y="22" width="432" height="552" rx="26"/></clipPath>
'''


def frame_back(level):
    name, light, base, deep, rl, rd, _ = LEVELS[level]
    return f'''
  <rect x="14" y="18" width="452" height="572" rx="36" fill="#4A0E2C" opacity="0.35" filter="url(#soft8)"/>
  <rect x="12" y="10" width="456" height="576" rx="36" fill="url(#k-rim)" stroke="#8A5A10" stroke-width="2.5"/>
  <rect x="17" y="15" width="446" height="566" rx="32" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.6"/>
  <rect x="24" y="22" width="432" height="552" rx="26" fill="url(#k-face)" stroke="#B87714" stroke-width="2"/>
  <g clip-path="url(#k-faceClip)">
    <g opacity="0.16">{mandala(240, 300, 230, deep)}</g>
    <path d="M 24 22 L 456 22 L 456 140 C 330 110 150 110 24 140 Z" fill="#FFFFFF" opacity="0.18"/>
  </g>
'''


def rivets():
    """a gold rivet in each corner, over the picture, as part of the frame"""
    return ('<g fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1">'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="6"/>' for x in (44, 436) for y in (42, 554)) + '</g>')


def ribbon(level):
    return f'''
  <g>
    <path d="M 122 46 L 78 54 L 94 78 L 78 102 L 122 96 Z" fill="url(#k-ribbon)" stroke="#4A0E2C" stroke-width="2" stroke-linejoin="round" opacity="0.95"/>
    <path d="M 358 46 L 402 54 L 386 78 L 402 102 L 358 96 Z" fill="url(#k-ribbon)" stroke="#4A0E2C" stroke-width="2" stroke-linejoin="round" opacity="0.95"/>
    <path d="M 112 40 Q 240 22 368 40 L 368 92 Q 240 74 112 92 Z" fill="url(#k-ribbon)" stroke="#4A0E2C" stroke-width="2.5" stroke-linejoin="round"/>
    <path d="M 118 47 Q 240 30 362 47" fill="none" stroke="url(#gold)" stroke-width="3.5"/>
    <path d="M 118 86 Q 240 68 362 86" fill="none" stroke="url(#gold)" stroke-width="3.5"/>
    <g font-family="Lobster Two" font-weight="bold" font-style="italic" font-size="40" text-anchor="middle">
      <text x="240" y="80" fill="#3A0A1E" opacity="0.45" transform="translate(0 3)">Level {level}</text>
      <text x="240" y="80" fill="#FFFFFF" stroke="#4A0E2C" stroke-width="2" paint-order="stroke">Level {level}</text>
    </g>
  </g>'''


PLAQUE_W, PLAQUE_Y = 296, 506
"""the name plaque: centred on the card, its right end well left of the lock's box (x 406 up)"""


def plaque(level):
    name = LEVELS[level][0]
    size = 30 if len(name) <= 12 else 27
    x0 = (W - PLAQUE_W) / 2
    return f'''
  <g>
    <rect x="{x0}" y="{PLAQUE_Y}" width="{PLAQUE_W}" height="52" rx="26" fill="#4A0E2C" opacity="0.25" transform="translate(0 4)" filter="url(#soft2)"/>
    <rect x="{x0}" y="{PLAQUE_Y}" width="{PLAQUE_W}" height="52" rx="26" fill="#FFFFFF" opacity="0.94" stroke="url(#gold)" stroke-width="3"/>
    <rect x="{x0 + 6}" y="{PLAQUE_Y + 6}" width="{PLAQUE_W - 12}" height="40" rx="20" fill="none" stroke="url(#k-ribbon)" stroke-width="1.4" stroke-dasharray="0 6" stroke-linecap="round" opacity="0.55"/>
    <text x="{W / 2}" y="{PLAQUE_Y + 36}" font-family="Quicksand" font-weight="bold" font-size="{size}" text-anchor="middle" fill="url(#k-ribbon)">{name}</text>
  </g>'''


def svg(level):
    level = int(level)
    picture = LEVELS[level][6]
    art_defs, art = picture()
    body = (frame_back(level) + f'<g clip-path="url(#k-faceClip)">{art}</g>' + rivets() + ribbon(level) + plaque(level))
    return svg_doc(W, H, body, fx.FESTIVE_DEFS + frame_defs(level) + art_defs)
