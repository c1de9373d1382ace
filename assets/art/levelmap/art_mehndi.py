"""Pictures of the two mehndi levels: the first bride's open hand with a henna mandala on the palm,
dipped fingertips and a stack of bangles, beside a henna cone (level 4); and her foot from above with
henna on the instep and toes, a toe ring and a belled anklet (level 5). Each shape is the union of a
few rounded parts: they are stroked together first, then filled together, so the outline is one line."""

import math

import figures_path  # noqa: F401
import fig_looks as L
import festive as fx

SKIN = L.PAL[1]
HENNA = '#8A3414'


def skin_defs(prefix, box):
    x0, y0, x1, y1 = box
    return f'''
  <linearGradient id="{prefix}-skin" x1="{x0}" y1="{y0}" x2="{x1}" y2="{y1}" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="{SKIN['SKL']}"/><stop offset="0.55" stop-color="{SKIN['SKB']}"/><stop offset="1" stop-color="{SKIN['SKS']}"/>
  </linearGradient>'''


def union(parts, fill, outline, width):
    """parts drawn as one silhouette: their strokes first, then their fills over the inner halves"""
    return (f'<g fill="{outline}" stroke="{outline}" stroke-width="{width}" stroke-linejoin="round">{parts}</g>'
            f'<g fill="{fill}">{parts}</g>')


def capsule(x, y, w, h, rot=0, cx=None, cy=None):
    """a finger or toe: a w x h rectangle with round ends, top-left at (x, y), turned rot about (cx, cy)"""
    t = f' transform="rotate({rot} {cx if cx is not None else x + w / 2} {cy if cy is not None else y + h})"' if rot else ''
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{w / 2}"{t}/>'


def petal_ring(cx, cy, r, n, rx, ry, colour, phase=0.0):
    return ''.join(f'<ellipse cx="{cx + r * math.cos(phase + i * 2 * math.pi / n):.1f}" cy="{cy + r * math.sin(phase + i * 2 * math.pi / n):.1f}" '
                   f'rx="{rx}" ry="{ry}" transform="rotate({math.degrees(phase + i * 2 * math.pi / n) + 90:.1f} '
                   f'{cx + r * math.cos(phase + i * 2 * math.pi / n):.1f} {cy + r * math.sin(phase + i * 2 * math.pi / n):.1f})" fill="{colour}"/>'
                   for i in range(n))


def dot_ring(cx, cy, r, n, dr, colour):
    return ''.join(f'<circle cx="{cx + r * math.cos(i * 2 * math.pi / n):.1f}" cy="{cy + r * math.sin(i * 2 * math.pi / n):.1f}" r="{dr}" fill="{colour}"/>'
                   for i in range(n))


def mandala(cx, cy, s):
    h = HENNA
    return f'''
  <g>
    <circle cx="{cx}" cy="{cy}" r="{7 * s:.1f}" fill="{h}"/>
    <circle cx="{cx}" cy="{cy}" r="{13 * s:.1f}" fill="none" stroke="{h}" stroke-width="{2.2 * s:.1f}"/>
    {petal_ring(cx, cy, 20 * s, 10, 4 * s, 7.5 * s, h)}
    <circle cx="{cx}" cy="{cy}" r="{29 * s:.1f}" fill="none" stroke="{h}" stroke-width="{2 * s:.1f}"/>
    {petal_ring(cx, cy, 37 * s, 14, 4.2 * s, 8 * s, 'none')}
    <g fill="none" stroke="{h}" stroke-width="{1.8 * s:.1f}">{petal_ring(cx, cy, 37 * s, 14, 4.2 * s, 8 * s, 'none')}</g>
    {dot_ring(cx, cy, 48 * s, 24, 1.9 * s, h)}
  </g>'''


def scallops(x0, x1, y, r, colour, width):
    n = max(2, int((x1 - x0) / (2 * r)))
    step = (x1 - x0) / n
    d = f'M {x0:.1f} {y}' + ''.join(f' a {step / 2:.1f} {r} 0 0 0 {step:.1f} 0' for _ in range(n))
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'


# ------------------------------------------------------------------ the hand (local units, palm centre at 0 0)
HAND = (capsule(-60, -168, 34, 150, -7, -43, -20) + capsule(-22, -190, 36, 168) + capsule(16, -172, 34, 150, 6, 33, -22)
        + capsule(50, -128, 28, 110, 14, 64, -18) + capsule(-19, -104, 38, 104, -48, 0, 0).replace('<rect ', '<rect data-thumb="1" ', 1)
        .replace('transform="rotate(-48 0 0)"', 'transform="translate(-52 34) rotate(-48 0 0)"')
        + '<rect x="-64" y="-62" width="142" height="142" rx="46"/>' + '<rect x="-42" y="40" width="84" height="190" rx="20"/>')


def hand():
    defs = skin_defs('m', (-100, -200, 100, 200)) + f'''
  <clipPath id="m-handClip">{HAND}</clipPath>
  <linearGradient id="m-cone" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#2E7A3A"/><stop offset="0.4" stop-color="#8ED07A"/><stop offset="1" stop-color="#2E6A30"/>
  </linearGradient>'''
    h = HENNA
    tips = ''.join(capsule(x, y, w, 30, r, cx, cy) for x, y, w, r, cx, cy in
                   [(-60, -168, 34, -7, -43, -20), (-22, -190, 36, 0, None, None), (16, -172, 34, 6, 33, -22), (50, -128, 28, 14, 64, -18)])
    # finger bands: lines and dots across each finger at its middle joint
    bands = ''
    for x, y, w, r, cx, cy in [(-60, -110, 34, -7, -43, -20), (-22, -128, 36, 0, 0, 0), (16, -112, 34, 6, 33, -22), (50, -84, 28, 14, 64, -18)]:
        t = f'rotate({r} {cx} {cy})' if r else ''
        bands += (f'<g transform="{t}" stroke="{h}" fill="none" stroke-width="2.2" stroke-linecap="round">'
                  f'<path d="M {x + 3} {y} L {x + w - 3} {y} M {x + 3} {y + 10} L {x + w - 3} {y + 10}"/>'
                  f'<path d="M {x + 5} {y + 22} Q {x + w / 2} {y + 34} {x + w - 5} {y + 22}"/>'
                  f'<circle cx="{x + w / 2}" cy="{y + 5}" r="1.8" fill="{h}" stroke="none"/></g>')
    vine = f'''
  <g transform="translate(-52 34) rotate(-48)" fill="{h}">
    <path d="M 0 -8 L 0 -92" stroke="{h}" stroke-width="2" fill="none"/>
    {''.join(f'<path d="M 0 {-20 - 16 * i} c {6 if i % 2 else -6} -4 {10 if i % 2 else -10} -10 {8 if i % 2 else -8} -16 c {-4 if i % 2 else 4} 2 {-8 if i % 2 else 8} 8 {-8 if i % 2 else 8} 16 Z"/>' for i in range(5))}
    <rect x="-19" y="-104" width="38" height="26" rx="19"/>
  </g>'''
    mehndi = f'''
  <g clip-path="url(#m-handClip)">
    <g fill="{h}">{tips}</g>
    {bands}
    {vine}
    {mandala(8, 8, 1.05)}
    {scallops(-46, 46, 86, 6, h, 2.4)}
    <path d="M -44 98 L 44 98" stroke="{h}" stroke-width="2"/>
    <g fill="{h}">{''.join(f'<circle cx="{x}" cy="108" r="2"/>' for x in range(-36, 40, 12))}</g>
    <g fill="none" stroke="{h}" stroke-width="1.8"><path d="M -40 118 L -20 138 L 0 118 L 20 138 L 40 118"/></g>
  </g>'''
    creases = (f'<g fill="none" stroke="{SKIN["SKC"]}" stroke-width="2" stroke-linecap="round" opacity="0.55">'
               '<path d="M -46 -24 C -20 -10 20 -14 56 -30"/><path d="M -30 40 C -8 50 20 50 44 36"/></g>')
    bangles = ''
    for i, y in enumerate(range(150, 212, 11)):
        col = 'url(#gold)' if i % 2 == 0 else 'url(#ruby)'
        bangles += (f'<path d="M -50 {y} A 50 11 0 0 0 50 {y}" fill="none" stroke="#5A2A08" stroke-width="10" stroke-linecap="round"/>'
                    f'<path d="M -50 {y} A 50 11 0 0 0 50 {y}" fill="none" stroke="{col}" stroke-width="7" stroke-linecap="round"/>'
                    f'<path d="M -42 {y + 5} A 46 9 0 0 0 -10 {y + 10}" fill="none" stroke="#FFFFFF" stroke-width="1.8" stroke-linecap="round" opacity="0.55"/>')
    ring = ('<path d="M 17 -62 C 24 -58 42 -58 50 -64" fill="none" stroke="#8A5A10" stroke-width="8" stroke-linecap="round"/>'
            '<path d="M 17 -62 C 24 -58 42 -58 50 -64" fill="none" stroke="url(#gold)" stroke-width="5" stroke-linecap="round"/>'
            '<circle cx="34" cy="-62" r="6" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1.2"/>')
    hand_ = (union(HAND, 'url(#m-skin)', SKIN['SKO'], 5) + creases + mehndi + ring + bangles
             + f'<ellipse cx="-30" cy="-20" rx="14" ry="30" fill="{SKIN["SKH"]}" opacity="0.3" filter="url(#soft4)"/>')
    cone = f'''
  <g transform="translate(366 196) rotate(35)">
    <path d="M -16 -70 C -20 -74 20 -74 16 -70 L 2 40 C 1 46 -1 46 -2 40 Z" fill="url(#m-cone)" stroke="#1E5A22" stroke-width="2" stroke-linejoin="round"/>
    <path d="M -14 -50 L 13 -46 M -12 -26 L 10 -22 M -9 -2 L 7 2" stroke="#FFD86A" stroke-width="3" stroke-linecap="round"/>
    <path d="M -20 -82 C -20 -90 20 -90 20 -82 L 16 -70 L -16 -70 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6"/>
    <path d="M -8 -62 L -4 20" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.45"/>
    <circle cx="0" cy="52" r="5" fill="{h}"/>
  </g>'''
    art = ('<ellipse cx="240" cy="300" rx="170" ry="200" fill="#FFFFFF" opacity="0.3" filter="url(#soft8)"/>'
           + f'<g transform="translate(226 306) scale(0.92)">{hand_}</g>' + cone
           + fx.sparkle(100, 180, 1.0) + fx.sparkle(120, 420, 0.7) + fx.sparkle(396, 330, 0.8))
    return defs, art


# ------------------------------------------------------------------ the foot (local units, instep at 0 0)
FOOT = ('<rect x="-44" y="-200" width="88" height="160" rx="30"/>'
        '<path d="M -44 -110 C -50 -50 -72 10 -82 64 C -88 100 -80 124 -62 134 L 76 134 C 90 122 94 98 88 64 C 78 10 52 -50 46 -110 Z"/>')
# toes from the little one to the big one, so each overlaps the next: (x, y, rx, ry)
TOES = [(76, 134, 14, 17), (54, 148, 16, 20), (26, 156, 17, 23), (-6, 158, 18, 25), (-50, 150, 30, 34)]
TOES_SVG = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}"/>' for x, y, rx, ry in TOES)


def foot():
    defs = skin_defs('f', (-100, -200, 100, 200)) + f'''
  <clipPath id="f-footClip">{FOOT}{TOES_SVG}</clipPath>
  <radialGradient id="f-silver" cx="0.35" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#FFFFFF"/><stop offset="0.5" stop-color="#E8E4EC"/><stop offset="1" stop-color="#A8A0B4"/>
  </radialGradient>
  <linearGradient id="f-hem" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#8E0F31"/><stop offset="0.35" stop-color="#D9224E"/><stop offset="0.7" stop-color="#C81A46"/><stop offset="1" stop-color="#8E0F31"/>
  </linearGradient>'''
    h = HENNA
    toes = ''
    for x, y, rx, ry in TOES:
        toes += (f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="url(#f-skin)" stroke="{SKIN["SKO"]}" stroke-width="2.6"/>'
                 f'<g clip-path="url(#f-toe{x})"><ellipse cx="{x}" cy="{y + ry * 0.45:.1f}" rx="{rx + 2}" ry="{ry * 0.7:.1f}" fill="{h}"/></g>'
                 f'<clipPath id="f-toe{x}"><ellipse cx="{x}" cy="{y}" rx="{rx - 1.3:.1f}" ry="{ry - 1.3:.1f}"/></clipPath>'
                 f'<ellipse cx="{x}" cy="{y + ry * 0.38:.1f}" rx="{rx * 0.5:.1f}" ry="{ry * 0.36:.1f}" fill="#F0385E" stroke="#8E0F2B" stroke-width="1"/>'
                 f'<ellipse cx="{x - rx * 0.15:.1f}" cy="{y + ry * 0.26:.1f}" rx="{rx * 0.16:.1f}" ry="{ry * 0.1:.1f}" fill="#FFFFFF" opacity="0.75"/>')
    body = (f'<g fill="{SKIN["SKO"]}" stroke="{SKIN["SKO"]}" stroke-width="5" stroke-linejoin="round">{FOOT}</g>'
            f'<g fill="url(#f-skin)">{FOOT}</g>')
    mehndi = f'''
  <clipPath id="f-bodyClip">{FOOT}</clipPath>
  <g clip-path="url(#f-bodyClip)">
    {mandala(4, 36, 1.0)}
    <g fill="none" stroke="{h}" stroke-width="2.2" stroke-linecap="round">
      <path d="M 4 -16 L 4 -84"/>
      <path d="M -66 112 C -30 96 40 96 80 112"/>
      <path d="M -44 -96 L 46 -96 M -44 -88 L 46 -88"/>
    </g>
    <g fill="{h}">{''.join(f'<path d="M 4 {-26 - 14 * i} c {7 if i % 2 else -7} -3 {11 if i % 2 else -11} -9 {9 if i % 2 else -9} -14 c {-5 if i % 2 else 5} 2 {-9 if i % 2 else 9} 8 {-9 if i % 2 else 9} 14 Z"/>' for i in range(4))}</g>
    {scallops(-44, 46, -78, 5, h, 2.2)}
    <g fill="{h}">{''.join(f'<circle cx="{x}" cy="122" r="2.2"/>' for x in range(-60, 80, 12))}</g>
  </g>'''
    anklet_y = -132
    arc = lambda x: anklet_y + 14 * (1 - (x / 46) ** 2)
    beads = ''.join(f'<circle cx="{x}" cy="{arc(x):.1f}" r="4.4" fill="url(#f-silver)" stroke="#7A7088" stroke-width="0.9"/>' for x in range(-44, 48, 9))
    bells = ''.join(f'<g transform="translate({x} {arc(x) + 6:.1f})"><path d="M 0 0 L 0 6" stroke="#7A7088" stroke-width="1.4"/>'
                    f'<circle cy="11" r="5.2" fill="url(#f-silver)" stroke="#7A7088" stroke-width="1"/><path d="M -2.5 12 L 2.5 12" stroke="#5A5068" stroke-width="1.2"/></g>'
                    for x in range(-36, 40, 18))
    anklet = bells + beads + f'<circle cx="0" cy="{anklet_y + 14}" r="6" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1"/>'
    toe_ring = ('<path d="M -22 150 C -16 156 4 156 10 150" fill="none" stroke="#8A5A10" stroke-width="7" stroke-linecap="round"/>'
                '<path d="M -22 150 C -16 156 4 156 10 150" fill="none" stroke="url(#gold)" stroke-width="4.4" stroke-linecap="round"/>'
                '<circle cx="-6" cy="154" r="4" fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.8"/>')
    lines = (f'<g fill="none" stroke="{SKIN["SKC"]}" stroke-width="2" stroke-linecap="round" opacity="0.5">'
             '<path d="M -36 -150 C -40 -138 -42 -128 -42 -118"/><path d="M 38 -150 C 42 -138 44 -128 44 -118"/></g>')
    # the hem of her lehenga over the ankle
    hem = ('<path d="M -120 -230 L 120 -230 L 124 -170 C 60 -150 -60 -150 -124 -170 Z" fill="url(#f-hem)" stroke="#6E0A24" stroke-width="2.5" stroke-linejoin="round"/>'
           '<path d="M -124 -170 C -60 -150 60 -150 124 -170" fill="none" stroke="#8A5A10" stroke-width="16" stroke-linecap="round"/>'
           '<path d="M -124 -170 C -60 -150 60 -150 124 -170" fill="none" stroke="url(#gold)" stroke-width="12" stroke-linecap="round"/>'
           '<path d="M -124 -170 C -60 -150 60 -150 124 -170" fill="none" stroke="#8E0F31" stroke-width="3" stroke-dasharray="0 10" stroke-linecap="round"/>'
           '<g fill="#F7C948">' + ''.join(f'<path d="M {x} -214 l 3 6 l -3 6 l -3 -6 Z"/>' for x in range(-100, 110, 25)) + '</g>')
    foot_ = (toes + body + lines + mehndi + toe_ring + anklet + hem
             + f'<ellipse cx="-30" cy="6" rx="14" ry="40" fill="{SKIN["SKH"]}" opacity="0.3" filter="url(#soft4)"/>')
    art = ('<ellipse cx="240" cy="300" rx="170" ry="200" fill="#FFFFFF" opacity="0.3" filter="url(#soft8)"/>'
           + '<ellipse cx="244" cy="486" rx="120" ry="12" fill="#4A0E2C" opacity="0.2" filter="url(#soft4)"/>'
           + f'<g transform="translate(240 318) scale(0.92)">{foot_}</g>'
           + '<use xlink:href="#marigold" transform="translate(98 420) scale(1.3)"/><use xlink:href="#marigoldY" transform="translate(126 446) scale(0.9)"/>'
           + '<use xlink:href="#marigoldR" transform="translate(80 452) scale(0.8)"/>'
           + fx.sparkle(96, 250, 1.0) + fx.sparkle(390, 270, 0.8) + fx.sparkle(370, 400, 0.6))
    return defs, art
