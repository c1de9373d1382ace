"""The hint hand: a child's hand pointing up and to the left, in a pink cuff.

The game anchors the picture at its top-left corner and treats that corner as
the touch point, so the index fingertip is drawn right into that corner.
The hand is drawn upright round its fingertip, then tilted and pushed into
the corner; a white sticker edge keeps it readable over any scene.
"""

import math

import palette as pal
import svgkit as kit

n = kit.num
LIGHT, BASE, SHADE, EDGE, HIGH = pal.SKIN
TILT = -33.0   # degrees: the finger leans up and to the left
SCALE = 0.93
TIP_R = 11.0   # radius of the fingertip, centred at (0, TIP_R) before the tilt
HALO = 3.0     # the white sticker edge round the whole hand

# Upright, fingertip at the top (0, 0), y down; the knuckles lean right.
FINGER = 'M -11 50 L -11 11 A 11 11 0 0 1 11 11 L 11 50 Z'
FIST = ('M -13 46 C -13 40 -8 37 -2 38 L 10 40 C 13 34 21 34 23 40 C 26 36 33 37 34 44 '
        'C 38 42 44 46 43 54 C 45 66 44 84 38 94 C 32 103 4 105 -6 98 C -14 92 -17 70 -13 46 Z')
THUMB = ('M -14 52 C -22 50 -27 58 -24 66 C -21 74 -12 82 -2 84 C 6 85 10 78 5 73 '
         'C 0 69 -6 64 -9 58 Z')
KNUCKLE_LINES = ('M 10 41 C 12 48 12 54 11 58 M 23 41 C 25 48 25 54 24 59 '
                 'M 34 45 C 35 51 35 55 34 60')
WRIST = 'M -8 92 L 36 92 L 35 110 L -7 110 Z'
CUFF = 'M -12 106 C 2 103 28 103 40 106 L 42 134 C 28 138 0 138 -14 134 Z'
CUFF_BAND = 'M -12.3 106 C 2 103 28 103 40 106 L 40.8 114 C 28 111 2 111 -12.8 114 Z'
NAIL = 'M -6 8 C -6 3 6 3 6 8 L 6 15 C 6 17 -6 17 -6 15 Z'


def _place():
    """the transform that tilts the upright hand and puts its fingertip in the corner"""
    a = math.radians(TILT)
    cx = -TIP_R * math.sin(a) * SCALE
    cy = TIP_R * math.cos(a) * SCALE
    margin = TIP_R * SCALE + HALO + 0.6
    return f'translate({n(margin - cx)} {n(margin - cy)}) rotate({n(TILT)}) scale({n(SCALE)})'


def svg(**args):
    w, h = kit.canvas(__file__, args)
    skin = f'fill="url(#f-skin)" stroke="{EDGE}" stroke-width="2.6" stroke-linejoin="round"'
    hand = ''.join(f'<path d="{d}"/>' for d in (FINGER, FIST, THUMB, WRIST, CUFF))
    defs = (kit.gold_defs() +
            kit.radial('f-skin', [(0, LIGHT), (0.6, BASE), (1, SHADE)], 0.4, 0.2, 0.9) +
            kit.linear('f-cuff', [(0, '#FF9EC2'), (0.5, '#E8478A'), (1, '#B3185A')], 0, 0, 1, 0) +
            kit.shadow_filter('x-drop', 2.2, 2.5, 3.5, pal.SHADOW, 0.35) +
            kit.blur('x-soft', 2.5) +
            f'<clipPath id="x-fist"><path d="{FIST}"/></clipPath>')
    body = f'''
<g transform="{_place()}">
  <g filter="url(#x-drop)">
    <g fill="#FFFFFF" stroke="#FFFFFF" stroke-width="{n(2 * HALO / SCALE + 2.6)}" stroke-linejoin="round">{hand}</g>
  </g>
  <path d="{CUFF}" fill="url(#f-cuff)" stroke="#8E0F40" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="M -7 124 C 8 121 26 121 37 124" fill="none" stroke="#FFE58A"
        stroke-width="2.6" stroke-dasharray="0 7" stroke-linecap="round"/>
  <path d="{CUFF_BAND}" fill="url(#g-gold)" stroke="{pal.GOLD_EDGE}" stroke-width="1.6" stroke-linejoin="round"/>
  <path d="{WRIST}" {skin}/>
  <path d="{FINGER}" {skin}/>
  <path d="{FIST}" {skin}/>
  <g clip-path="url(#x-fist)">
    <ellipse cx="30" cy="88" rx="18" ry="14" fill="{SHADE}" opacity="0.5" filter="url(#x-soft)"/>
    <path d="{THUMB}" fill="{SHADE}" opacity="0.45" filter="url(#x-soft)" transform="translate(4 4)"/>
  </g>
  <ellipse cx="14" cy="102.5" rx="23" ry="5.2" fill="url(#g-goldH)" stroke="{pal.GOLD_EDGE}" stroke-width="1.5"/>
  <circle cx="14" cy="103" r="3.2" fill="url(#f-ruby)" stroke="{pal.RUBY[3]}" stroke-width="0.8"/>
  <path d="{KNUCKLE_LINES}" fill="none" stroke="{EDGE}" stroke-width="2" stroke-linecap="round" opacity="0.6"/>
  <path d="{THUMB}" {skin}/>
  <path d="M -17 60 C -15 66 -10 72 -4 76" fill="none" stroke="{HIGH}" stroke-width="2.4"
        stroke-linecap="round" opacity="0.7"/>
  <path d="{NAIL}" fill="#FFE6DE" stroke="{SHADE}" stroke-width="1.2" opacity="0.95"/>
  <path d="M -3 9 L -3 13" stroke="#FFFFFF" stroke-width="1.8" stroke-linecap="round" opacity="0.9"/>
  <path d="M -6 30 C -2 32 2 32 6 30 M -6 39 C -2 41 2 41 6 39" fill="none" stroke="{EDGE}"
        stroke-width="1.6" stroke-linecap="round" opacity="0.5"/>
  <path d="M -6.5 20 L -6.5 44" stroke="{HIGH}" stroke-width="2.6" stroke-linecap="round" opacity="0.55"/>
  <ellipse cx="12" cy="52" rx="9" ry="5" fill="{HIGH}" opacity="0.45" filter="url(#x-soft)"/>
</g>'''
    defs += kit.radial('f-ruby', kit.three(*pal.RUBY[:3], mid=0.5), 0.35, 0.3, 0.8)
    return kit.doc(w, h, body, defs, centred=False)
