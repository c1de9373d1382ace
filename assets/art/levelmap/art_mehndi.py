"""Pictures of the two mehndi levels: the first bride's open hand, palm towards us, with tapered
fingers, a padded thumb, a lacy henna mandala on the palm and fine lace on every finger, bangles and
her red sleeve, beside a henna cone (level 4); and her foot from its inner side, heel, arch and toes
in size order, resting on a cushion under the hem of her lehenga, with henna along the side, red alta
round the sole, a toe ring and a belled anklet round the ankle (level 5). Each shape is the union of a
few rounded parts: they are stroked together first, then filled together, so the outline is one line."""

import math

import figures_path  # noqa: F401
import fig_looks as L
import festive as fx

SKIN = L.PAL[1]
HENNA = '#8A3414'


def union(parts, fill, outline, width):
    """parts drawn as one silhouette: their strokes first, then their fills over the inner halves"""
    return (f'<g fill="{outline}" stroke="{outline}" stroke-width="{width}" stroke-linejoin="round">{parts}</g>'
            f'<g fill="{fill}">{parts}</g>')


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


def finger(L, w0, w1, root=22):
    """a finger or thumb pointing up (-y) from its knuckle at (0, 0): L long to the tip, w0 wide at
    the knuckle and tapering to a round tip w1 wide; it reaches root below the knuckle, into the palm"""
    a, b, t = w0 / 2, w1 / 2, L - w1 / 2
    return (f'M {-a:.1f} {root} L {-a:.1f} 0 C {-a:.1f} {-L * 0.42:.1f} {-b - 0.8:.1f} {-L * 0.7:.1f} {-b:.1f} {-t:.1f} '
            f'A {b:.1f} {b:.1f} 0 0 1 {b:.1f} {-t:.1f} C {b + 0.8:.1f} {-L * 0.7:.1f} {a:.1f} {-L * 0.42:.1f} {a:.1f} 0 '
            f'L {a:.1f} {root} Z')


def placed(d, x, y, ang, extra=''):
    return f'<path d="{d}" transform="translate({x} {y}) rotate({ang})"{extra}/>'


# the hand, palm towards us, local units: palm centre (0, 0), wrist down at y 96, fingertips up.
# fingers: (knuckle x, y, lean in degrees, length, width at the knuckle, width at the tip)
FINGERS = [(-43, -64, -10, 116, 33, 25), (-12, -73, -2, 132, 34, 26), (20, -70, 6, 120, 32, 24), (48, -56, 15, 92, 28, 20)]
THUMB = (-66, 30, -29.4, 86, 52, 28)
"""the thumb's axis for its henna: base x, y, lean, length, widths"""
THUMB_PATH = ('M -44 98 C -62 90 -84 68 -89 43 C -96 18 -110 -12 -120 -37 A 14 14 0 0 1 -96 -51 '
              'C -88 -36 -76 -18 -60 -12 L -40 20 Z')
"""the thumb with the soft pad at its root, sweeping out from the heel of the palm"""
PALM = ('M -44 100 C -50 80 -76 60 -76 20 C -76 -16 -66 -48 -60 -64 C -40 -82 40 -80 62 -60 '
        'C 70 -30 70 20 62 50 C 56 72 50 88 46 100 Z')
ARM = 'M -46 90 L 46 90 C 48 130 50 170 52 214 L -52 214 C -50 170 -48 130 -46 90 Z'


def hand_parts():
    return (''.join(placed(finger(L, w0, w1), x, y, a) for x, y, a, L, w0, w1 in FINGERS)
            + f'<path d="{THUMB_PATH}"/>' + f'<path d="{PALM}"/>' + f'<path d="{ARM}"/>')


def finger_lace(L, w0, w1):
    """the henna on one finger, pointing up from its knuckle: a cap of fine lace round the tip (an
    outline, a scallop and dots, not a solid tip), a flower on the middle joint and a band of lines
    and dots at the base"""
    h, b, a = HENNA, w1 / 2, w0 / 2
    t = L - b
    mid = L * 0.52
    wm = (a + b) / 2
    return f'''
  <g fill="none" stroke="{h}" stroke-linecap="round" stroke-linejoin="round">
    <path d="M {-b + 2.2:.1f} {-t + 4:.1f} A {b - 2.2:.1f} {b - 2.2:.1f} 0 0 1 {b - 2.2:.1f} {-t + 4:.1f}" stroke-width="1.6"/>
    <path d="M {-b + 1.5:.1f} {-t + 9:.1f} q {b / 2:.1f} 5 {b:.1f} 0 q {b / 2:.1f} 5 {b:.1f} 0" stroke-width="1.5"/>
    <path d="M {-wm + 3:.1f} {-mid - 13:.1f} L {wm - 3:.1f} {-mid - 13:.1f} M {-wm + 3:.1f} {-mid + 13:.1f} L {wm - 3:.1f} {-mid + 13:.1f}" stroke-width="1.5"/>
    <path d="M {-a + 4:.1f} {-L * 0.16:.1f} q {a / 2 - 2:.1f} 6 {a - 4:.1f} 0 q {a / 2 - 2:.1f} 6 {a - 4:.1f} 0" stroke-width="1.6"/>
    <path d="M {-a + 3:.1f} {-L * 0.06:.1f} L {a - 3:.1f} {-L * 0.06:.1f}" stroke-width="1.4"/>
  </g>
  <g fill="{h}">
    <circle cx="0" cy="{-t:.1f}" r="2.6"/>
    <circle cx="{-b * 0.45:.1f}" cy="{-t + 14:.1f}" r="1.3"/><circle cx="0" cy="{-t + 15:.1f}" r="1.3"/><circle cx="{b * 0.45:.1f}" cy="{-t + 14:.1f}" r="1.3"/>
    {petal_ring(0, -mid, 5.2, 6, 2.2, 3.6, h)}
    <circle cx="0" cy="{-mid:.1f}" r="2"/>
    {''.join(f'<circle cx="{x:.1f}" cy="{-L * 0.25:.1f}" r="1.2"/>' for x in (-a * 0.5, 0, a * 0.5))}
  </g>'''


def palm_lace():
    """a lacy mandala in the palm: rings of petals and dots inside a scalloped lace edge"""
    h = HENNA
    cx, cy = 0, 8
    lace = ''.join(
        f'<path d="M {cx + 52 * math.cos(a0):.1f} {cy + 52 * math.sin(a0):.1f} '
        f'A 7 7 0 0 1 {cx + 52 * math.cos(a0 + math.pi / 12):.1f} {cy + 52 * math.sin(a0 + math.pi / 12):.1f}"/>'
        for a0 in [i * math.pi / 12 for i in range(24)])
    return f'''
  {mandala(cx, cy, 0.86)}
  <g fill="none" stroke="{h}" stroke-width="1.6" stroke-linecap="round">{lace}</g>
  {dot_ring(cx, cy, 60, 24, 1.5, h)}
  <g fill="none" stroke="{h}" stroke-width="1.6" stroke-linecap="round">
    <path d="M -58 -50 C -40 -60 40 -60 58 -48"/>
    <path d="M -54 -42 q 6 6 12 0 q 6 6 12 0 q 6 6 12 0 q 6 6 12 0 q 6 6 12 0 q 6 6 12 0 q 6 6 12 0 q 6 6 12 0 q 6 6 12 0"/>
  </g>'''


def hand():
    defs = f'''
  <radialGradient id="m-skin" cx="-34" cy="-70" r="250" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="{SKIN['SKL']}"/><stop offset="0.5" stop-color="{SKIN['SKB']}"/><stop offset="1" stop-color="{SKIN['SKS']}"/>
  </radialGradient>
  <clipPath id="m-handClip">{hand_parts()}</clipPath>
  <linearGradient id="m-cone" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#2E7A3A"/><stop offset="0.4" stop-color="#8ED07A"/><stop offset="1" stop-color="#2E6A30"/>
  </linearGradient>
  <linearGradient id="m-sleeve" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#8E0F31"/><stop offset="0.35" stop-color="#D9224E"/><stop offset="0.7" stop-color="#C81A46"/><stop offset="1" stop-color="#8E0F31"/>
  </linearGradient>'''
    h = HENNA
    fingers = ''.join(f'<g transform="translate({x} {y}) rotate({a})">{finger_lace(L, w0, w1)}</g>' for x, y, a, L, w0, w1 in FINGERS)
    tx, ty, ta, tl, tw0, tw1 = THUMB
    thumb = f'''
  <g transform="translate({tx} {ty}) rotate({ta})" fill="none" stroke="{h}" stroke-linecap="round">
    <path d="M {-tw1 / 2 + 2.5} {-tl + tw1 / 2 + 4} A {tw1 / 2 - 2.5} {tw1 / 2 - 2.5} 0 0 1 {tw1 / 2 - 2.5} {-tl + tw1 / 2 + 4}" stroke-width="1.6"/>
    <path d="M 0 -12 L 0 {-tl + 30}" stroke-width="1.6"/>
    {''.join(f'<path d="M 0 {-20 - 11 * i} c {5 if i % 2 else -5} -2 {8 if i % 2 else -8} -7 {7 if i % 2 else -7} -11 c {-3 if i % 2 else 3} 1 {-6 if i % 2 else 6} 5 {-7 if i % 2 else 7} 11 Z" fill="{h}" stroke="none"/>' for i in range(5))}
    <circle cx="0" cy="{-tl + tw1 / 2}" r="2.4" fill="{h}" stroke="none"/>
  </g>'''
    wrist = f'''
  {scallops(-46, 46, 88, 5.5, h, 1.8)}
  <path d="M -46 98 L 46 98" stroke="{h}" stroke-width="1.6"/>
  <g fill="{h}">{''.join(f'<circle cx="{x}" cy="106" r="1.8"/>' for x in range(-40, 44, 10))}</g>
  <path d="M -44 114 L -33 124 L -22 114 L -11 124 L 0 114 L 11 124 L 22 114 L 33 124 L 44 114" fill="none" stroke="{h}" stroke-width="1.5" stroke-linejoin="round"/>'''
    shade = f'''
  <path d="M 40 -60 C 70 -30 70 30 50 96 L 70 96 L 80 -60 Z" fill="{SKIN['SKS']}" opacity="0.55" filter="url(#soft8)"/>
  <ellipse cx="6" cy="14" rx="34" ry="30" fill="{SKIN['SKS']}" opacity="0.35" filter="url(#soft8)"/>
  <ellipse cx="-70" cy="36" rx="16" ry="34" fill="{SKIN['SKH']}" opacity="0.55" filter="url(#soft4)" transform="rotate(-28 -70 36)"/>
  <path d="M -40 20 L -60 -12 C -50 -8 -44 4 -40 20 Z" fill="{SKIN['SKS']}" opacity="0.5" filter="url(#soft2)"/>
  {''.join(f'<g transform="translate({x} {y}) rotate({a})"><ellipse cx="{-w1 * 0.12:.1f}" cy="{-L + w1 * 0.75:.1f}" rx="{w1 * 0.24:.1f}" ry="{w1 * 0.4:.1f}" fill="{SKIN["SKH"]}" opacity="0.55"/></g>' for x, y, a, L, w0, w1 in FINGERS)}
  <g fill="none" stroke="{SKIN['SKC']}" stroke-width="2" stroke-linecap="round" opacity="0.6">
    <path d="M -52 -14 C -50 20 -46 56 -34 90"/>
    <path d="M -92 -22 q 8 6 18 0" transform="rotate(-29 -83 -22)"/>
    <path d="M 60 -36 C 30 -30 0 -38 -30 -56"/>
  </g>'''
    creases = ''.join(
        f'<g transform="translate({x} {y}) rotate({a})" fill="none" stroke="{SKIN["SKC"]}" stroke-width="1.8" stroke-linecap="round" opacity="0.55">'
        f'<path d="M {-w0 * 0.3:.1f} {-L * 0.36:.1f} q {w0 * 0.3:.1f} 3 {w0 * 0.6:.1f} 0"/><path d="M {-w1 * 0.32:.1f} {-L * 0.66:.1f} q {w1 * 0.32:.1f} 3 {w1 * 0.64:.1f} 0"/></g>'
        for x, y, a, L, w0, w1 in FINGERS)
    bangles = ''
    for i, y in enumerate(range(146, 196, 10)):
        col = 'url(#gold)' if i % 2 == 0 else 'url(#ruby)'
        w = 50 + i * 0.4
        bangles += (f'<path d="M {-w:.1f} {y} A {w:.1f} 11 0 0 0 {w:.1f} {y}" fill="none" stroke="#5A2A08" stroke-width="10" stroke-linecap="round"/>'
                    f'<path d="M {-w:.1f} {y} A {w:.1f} 11 0 0 0 {w:.1f} {y}" fill="none" stroke="{col}" stroke-width="7" stroke-linecap="round"/>'
                    f'<path d="M {-w + 8:.1f} {y + 5} A {w - 4:.1f} 9 0 0 0 -10 {y + 10}" fill="none" stroke="#FFFFFF" stroke-width="1.8" stroke-linecap="round" opacity="0.55"/>')
    # her red sleeve ends the arm, so nothing runs on behind the card's plaque
    sleeve = (f'<path d="M -60 200 C -30 192 30 192 60 200 L 63 226 C 30 220 -30 220 -63 226 Z" fill="url(#m-sleeve)" stroke="#6E0A24" stroke-width="2.4" stroke-linejoin="round"/>'
              '<path d="M -60 200 C -30 192 30 192 60 200" fill="none" stroke="#8A5A10" stroke-width="9" stroke-linecap="round"/>'
              '<path d="M -60 200 C -30 192 30 192 60 200" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>'
              + ''.join(f'<circle cx="{x}" cy="211" r="2" fill="#F7C948"/>' for x in range(-48, 52, 16)))
    hand_ = (union(hand_parts(), 'url(#m-skin)', SKIN['SKO'], 5)
             + f'<g clip-path="url(#m-handClip)">{shade}{creases}{palm_lace()}{fingers}{thumb}{wrist}</g>'
             + bangles + sleeve)
    cone = f'''
  <g transform="translate(372 200) rotate(35)">
    <ellipse cx="6" cy="10" rx="14" ry="50" fill="#1E5A22" opacity="0.25" filter="url(#soft4)"/>
    <path d="M -16 -70 C -20 -74 20 -74 16 -70 L 2 40 C 1 46 -1 46 -2 40 Z" fill="url(#m-cone)" stroke="#1E5A22" stroke-width="2" stroke-linejoin="round"/>
    <path d="M -14 -50 L 13 -46 M -12 -26 L 10 -22 M -9 -2 L 7 2" stroke="#FFD86A" stroke-width="3" stroke-linecap="round"/>
    <path d="M -20 -82 C -20 -90 20 -90 20 -82 L 16 -70 L -16 -70 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6"/>
    <path d="M -8 -62 L -4 20" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.45"/>
    <circle cx="0" cy="52" r="5" fill="{h}"/>
  </g>'''
    art = ('<ellipse cx="240" cy="300" rx="170" ry="200" fill="#FFFFFF" opacity="0.3" filter="url(#soft8)"/>'
           + f'<g transform="translate(228 290) rotate(-4) scale(0.9)">{hand_}</g>' + cone
           + fx.sparkle(96, 200, 1.0) + fx.sparkle(110, 420, 0.7) + fx.sparkle(392, 330, 0.8))
    return defs, art


# ------------------------------------------------------------------ the foot
# Her right foot seen from above as it rests on a cushion: local units, the cushion's top on y 0, the
# leg coming down from the hem of her lehenga (which crosses the card's upper-left corner) to the ankle,
# the foot reaching right and a little down to five toes in a fan, the big toe nearest us. The foot is
# the union of the leg-and-foot shape and the toes (stroked together, then filled together), so the
# outline is one line and each toe is its own rounded part with its nail.
FOOT = ('M -250 -400 C -214 -330 -172 -262 -148 -200 C -132 -160 -136 -120 -138 -86 '
        'C -140 -50 -132 -24 -104 -16 C -70 -8 -30 -8 14 -10 C 50 -12 84 -14 106 -20 '
        'C 112 -50 104 -84 92 -104 C 60 -126 20 -138 -20 -152 C -50 -164 -70 -186 -84 -214 '
        'C -104 -260 -126 -330 -150 -420 Z')
"""the leg and the foot to the roots of the toes"""
SOLE = 'M -138 -86 C -140 -50 -132 -24 -104 -16 C -70 -8 -30 -8 14 -10 C 50 -12 84 -14 106 -20'
"""the inner edge of the sole, painted with red alta"""
# the toes, big toe first: (root x, root y, turn in degrees from +x, length, width)
TOES = [(94, -34, 14, 50, 37), (96, -68, 4, 42, 25), (90, -92, -6, 37, 22), (78, -111, -16, 31, 19), (62, -126, -26, 25, 16)]


def toe(x, y, turn, length, width):
    """one toe from its root along turn: a rounded capsule, and its nail near the tip"""
    r = width / 2
    d = f'M 0 {-r:.1f} L {length - r:.1f} {-r * 0.92:.1f} A {r * 0.95:.1f} {r * 0.95:.1f} 0 0 1 {length - r:.1f} {r * 0.92:.1f} L 0 {r:.1f} Z'
    nail = (f'<ellipse cx="{length - r * 0.95:.1f}" cy="{-r * 0.08:.1f}" rx="{r * 0.55:.1f}" ry="{r * 0.6:.1f}" fill="#F0385E" stroke="#8E0F2B" stroke-width="0.9"/>'
            f'<ellipse cx="{length - r * 1.05:.1f}" cy="{-r * 0.3:.1f}" rx="{r * 0.2:.1f}" ry="{r * 0.14:.1f}" fill="#FFFFFF" opacity="0.8"/>')
    t = f'translate({x} {y}) rotate({turn})'
    return d, t, nail


LEHENGA = 'M -380 -640 L 40 -640 L 20 -440 C -80 -390 -150 -330 -240 -250 C -290 -206 -330 -184 -380 -170 Z'
HEM = 'M 20 -440 C -80 -390 -150 -330 -240 -250 C -290 -206 -330 -184 -380 -170'


def foot():
    defs = f'''
  <radialGradient id="f-skin" cx="-40" cy="-150" r="260" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="{SKIN['SKL']}"/><stop offset="0.55" stop-color="{SKIN['SKB']}"/><stop offset="1" stop-color="{SKIN['SKS']}"/>
  </radialGradient>
  <clipPath id="f-footClip"><path d="{FOOT}"/></clipPath>
  <radialGradient id="f-silver" cx="0.35" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#FFFFFF"/><stop offset="0.5" stop-color="#E8E4EC"/><stop offset="1" stop-color="#A8A0B4"/>
  </radialGradient>
  <linearGradient id="f-hem" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#8E0F31"/><stop offset="0.45" stop-color="#D9224E"/><stop offset="0.8" stop-color="#C81A46"/><stop offset="1" stop-color="#8E0F31"/>
  </linearGradient>
  <linearGradient id="f-cushion" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FF86B3"/><stop offset="0.5" stop-color="#E23F7D"/><stop offset="1" stop-color="#A8124E"/>
  </linearGradient>'''
    h = HENNA
    o = SKIN['SKO']
    parts = [toe(*t) for t in TOES]
    shapes = ''.join(f'<path d="{d}" transform="{t}"/>' for d, t, _ in parts) + f'<path d="{FOOT}"/>'
    creases = ''.join(f'<path d="{d}" transform="{t}" fill="none" stroke="{SKIN["SKC"]}" stroke-width="1.6" opacity="0.8"/>'
                      for d, t, _ in parts[1:])
    nails = ''.join(f'<g transform="{t}">{n}</g>' for _, t, n in parts)
    toe_fills = ''.join(f'<path d="{d}" transform="{t}"/>' for d, t, _ in reversed(parts))
    body = (f'<g fill="{o}" stroke="{o}" stroke-width="5" stroke-linejoin="round">{shapes}</g>'
            f'<g fill="url(#f-skin)">{toe_fills}</g>{creases}<path d="{FOOT}" fill="url(#f-skin)"/>'
            f'<path d="M 96 -54 C 100 -44 100 -30 96 -20" fill="none" stroke="{SKIN["SKC"]}" stroke-width="1.6" opacity="0.8"/>')
    toes = ''
    mehndi = f'''
  <g clip-path="url(#f-footClip)">
    <path d="{SOLE}" fill="none" stroke="#D9243E" stroke-width="12" stroke-linecap="round" transform="translate(0 1)"/>
    <ellipse cx="-128" cy="-140" rx="15" ry="12" fill="{SKIN['SKS']}" opacity="0.45" filter="url(#soft4)"/>
    <ellipse cx="-133" cy="-146" rx="7" ry="5" fill="{SKIN['SKH']}" opacity="0.6" filter="url(#soft2)"/>
    <path d="M -120 -30 C -60 -22 20 -22 100 -30 L 120 0 L -140 0 Z" fill="{SKIN['SKS']}" opacity="0.4" filter="url(#soft8)"/>
    <path d="M -206 -330 C -160 -250 -150 -180 -150 -110" fill="none" stroke="{SKIN['SKS']}" stroke-width="16" opacity="0.45" filter="url(#soft8)"/>
    <path d="M -130 -330 C -100 -270 -80 -220 -60 -170 C -40 -140 0 -128 50 -118" fill="none" stroke="{SKIN['SKH']}" stroke-width="9" stroke-linecap="round" opacity="0.45" filter="url(#soft4)"/>
    <!-- henna: a mandala on the top of the foot, vines to the toes, a lace band above the ankle -->
    {mandala(-34, -76, 0.6)}
    <g fill="none" stroke="{h}" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round">
      <path d="M -4 -56 C 30 -50 60 -44 92 -38"/>
      <path d="M 0 -90 C 34 -94 62 -90 90 -78"/>
      <path d="M -70 -116 C -76 -140 -84 -158 -100 -172"/>
    </g>
    <g fill="{h}">
      {''.join(f'<path d="M {8 + 18 * i} {-50 + 1.6 * i:.1f} c 3 -6 9 -8 12 -6 c -2 5 -7 8 -12 6 Z"/>' for i in range(4))}
      {''.join(f'<circle cx="{-150 + 10 * i}" cy="{-206 - (i % 2) * 2}" r="1.8"/>' for i in range(8))}
      <circle cx="-86" cy="-150" r="3"/>
    </g>
    {scallops(-150, -84, -220, 4.5, h, 1.6)}
  </g>'''
    # henna dots on each toe, between its root and its nail
    toe_dots = ''.join(f'<g transform="{t}"><circle cx="{tl * 0.34:.1f}" cy="0" r="2.4" fill="{h}"/>'
                       f'<circle cx="{tl * 0.5:.1f}" cy="0" r="1.5" fill="{h}"/></g>'
                       for (_, t, _), (_, _, _, tl, _) in zip(parts, TOES))
    nail = nails + toe_dots
    toe_ring = ('<g transform="translate(96 -72) rotate(-4)">'
                '<path d="M 14 -14 C 10 -4 10 6 14 14" fill="none" stroke="#8A5A10" stroke-width="6.5" stroke-linecap="round"/>'
                '<path d="M 14 -14 C 10 -4 10 6 14 14" fill="none" stroke="url(#gold)" stroke-width="4" stroke-linecap="round"/>'
                '<circle cx="11" cy="0" r="4" fill="url(#pearl)" stroke="#C9B79A" stroke-width="0.8"/></g>')
    # the anklet wraps the narrow of the ankle: its front half crosses the leg, bells hang from it
    pts = [(-156 + 84 * t, -196 + 14 * math.sin(math.pi * t) + 4 * t) for t in [i / 9 for i in range(10)]]
    chain = 'M ' + ' L '.join(f'{x:.1f} {y:.1f}' for x, y in pts)
    beads = ''.join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4.2" fill="url(#f-silver)" stroke="#7A7088" stroke-width="0.9"/>' for x, y in pts)
    bells = ''.join(f'<g transform="translate({x:.1f} {y + 4:.1f})"><path d="M 0 0 L 0 5" stroke="#7A7088" stroke-width="1.3"/>'
                    f'<circle cy="9.5" r="4.6" fill="url(#f-silver)" stroke="#7A7088" stroke-width="0.9"/>'
                    f'<path d="M -2 10.5 L 2 10.5" stroke="#5A5068" stroke-width="1.1"/></g>' for x, y in pts[1::2])
    anklet = (f'<path d="{chain}" fill="none" stroke="#7A7088" stroke-width="2.2"/>' + bells + beads
              + f'<circle cx="{pts[5][0]:.1f}" cy="{pts[5][1] + 1:.1f}" r="5.2" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1"/>')
    lehenga = (f'<path d="{LEHENGA}" fill="url(#f-hem)" stroke="#6E0A24" stroke-width="2.5" stroke-linejoin="round"/>'
               '<clipPath id="f-skirtClip"><path d="' + LEHENGA + '"/></clipPath>'
               '<g clip-path="url(#f-skirtClip)"><g fill="#F7C948">' + ''.join(f'<path d="M {x} {y} l 3 6 l -3 6 l -3 -6 Z"/>' for x in range(-370, 40, 30) for y in range(-560, -200, 40)) + '</g>'
               '<path d="M -40 -640 C -80 -560 -140 -460 -220 -330 M -240 -640 C -270 -520 -300 -400 -340 -240" fill="none" stroke="#6E0A24" stroke-width="12" opacity="0.25" filter="url(#soft4)"/>'
               '<path d="M -120 -640 C -150 -540 -200 -430 -260 -300" fill="none" stroke="#FF7A9C" stroke-width="14" opacity="0.3" filter="url(#soft4)"/></g>'
               f'<path d="{HEM}" fill="none" stroke="#6E0A24" stroke-width="3" opacity="0.35" transform="translate(-7 -9)"/>'
               f'<path d="{HEM}" fill="none" stroke="#8A5A10" stroke-width="17" stroke-linecap="round"/>'
               f'<path d="{HEM}" fill="none" stroke="url(#gold)" stroke-width="13" stroke-linecap="round"/>'
               f'<path d="{HEM}" fill="none" stroke="#8E0F31" stroke-width="3" stroke-dasharray="0 10" stroke-linecap="round"/>'
               + ''.join(f'<g transform="translate({x} {y})"><path d="M 0 4 L 0 16" stroke="#8A5A10" stroke-width="1.4"/>'
                         f'<circle cy="20" r="4.4" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="0.9"/></g>'
                         for x, y in ((-30, -414), (-104, -368), (-270, -226), (-336, -192))))
    cushion = ('<ellipse cx="0" cy="26" rx="180" ry="24" fill="#4A0E2C" opacity="0.25" filter="url(#soft4)"/>'
               '<path d="M -170 4 C -170 -14 -112 -22 0 -22 C 112 -22 170 -14 170 4 C 170 22 112 32 0 32 C -112 32 -170 22 -170 4 Z" '
               'fill="url(#f-cushion)" stroke="#8E0F40" stroke-width="2.4"/>'
               '<path d="M -170 4 C -170 22 -112 32 0 32 C 112 32 170 22 170 4" fill="none" stroke="#8A5A10" stroke-width="6"/>'
               '<path d="M -170 4 C -170 22 -112 32 0 32 C 112 32 170 22 170 4" fill="none" stroke="url(#gold)" stroke-width="3.6"/>'
               '<path d="M -150 -6 C -110 -16 -40 -18 20 -18" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.4"/>'
               + ''.join(f'<g transform="translate({x} {y})"><circle r="5" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>'
                         f'<path d="M -4 4 L -5 20 L 5 20 L 4 4 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1"/></g>'
                         for x, y in ((-170, 6), (170, 6))))
    foot_ = (cushion + toes + body + mehndi + nail + toe_ring + anklet + f'<g transform="translate(44 52)">{lehenga}</g>')
    art = ('<ellipse cx="240" cy="300" rx="170" ry="200" fill="#FFFFFF" opacity="0.3" filter="url(#soft8)"/>'
           + f'<g transform="translate(262 446) scale(0.94 1)">{foot_}</g>'
           + '<use xlink:href="#marigold" transform="translate(356 236) scale(1.3)"/><use xlink:href="#marigoldY" transform="translate(384 266) scale(0.9)"/>'
           + '<use xlink:href="#marigoldR" transform="translate(334 270) scale(0.8)"/>'
           + fx.sparkle(300, 160, 1.0) + fx.sparkle(414, 200, 0.7) + fx.sparkle(60, 420, 0.6) + fx.sparkle(410, 360, 0.6))
    return defs, art
