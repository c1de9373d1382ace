"""The completion screen: part = frame | button. The frame (a scalloped gold-rimmed card with a ribbon
banner and "Level Complete!", stars over it) holds the button in its lower part: the button stands
102 below the frame's centre in the game."""

import svgkit as kit

import spa_defs


def frame(w, h):
    hw, hh = w / 2 - 16, h / 2 - 30
    card = (f'M {-hw + 40} {-hh} L {hw - 40} {-hh} C {hw - 10} {-hh} {hw} {-hh + 10} {hw} {-hh + 40} L {hw} {hh - 40} '
            f'C {hw} {hh - 10} {hw - 10} {hh} {hw - 40} {hh} L {-hw + 40} {hh} C {-hw + 10} {hh} {-hw} {hh - 10} {-hw} {hh - 40} '
            f'L {-hw} {-hh + 40} C {-hw} {-hh + 10} {-hw + 10} {-hh} {-hw + 40} {-hh} Z')
    ribbon = ('M -230 -150 L 230 -150 L 210 -118 L 230 -86 L -230 -86 L -210 -118 Z')
    stars = ''.join(f'<g transform="translate({x} {y}) scale({s})"><path d="M 0 -20 L 6 -6 L 21 -6 L 9 3 L 13 18 L 0 9 L -13 18 L -9 3 L -21 -6 L -6 -6 Z" '
                    'fill="url(#g-gold)" stroke="#8A5A10" stroke-width="2" stroke-linejoin="round"/></g>'
                    for x, y, s in ((-90, -30, 1.3), (0, -46, 1.8), (90, -30, 1.3)))
    return f'''
  <path d="{card}" fill="#6B1E3A" opacity="0.35" transform="translate(0 10)" filter="url(#x-soft8)"/>
  <path d="{card}" fill="url(#g-gold)" stroke="#8A5A10" stroke-width="3"/>
  <path d="{card}" fill="#FFF6F9" stroke="#F6A5C0" stroke-width="4" transform="scale(0.95)"/>
  <path d="{card}" fill="none" stroke="#F27BA8" stroke-width="3" stroke-dasharray="2 10" stroke-linecap="round" transform="scale(0.9)"/>
  <path d="M {-hw + 30} {hh - 150} C -100 {hh - 170} 100 {hh - 170} {hw - 30} {hh - 150}" fill="none" stroke="#FCE0EA" stroke-width="40" opacity="0.6"/>
  {stars}
  <path d="{ribbon}" fill="#A81A58" transform="translate(0 6)" opacity="0.4" filter="url(#x-soft2)"/>
  <path d="{ribbon}" fill="url(#x-magenta)" stroke="#8E0F3E" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M -200 -142 L 200 -142" stroke="#FFFFFF" stroke-width="2" stroke-dasharray="0 8" stroke-linecap="round" opacity="0.8"/>
  <g font-family="Lobster Two" font-weight="bold" font-style="italic" font-size="46" text-anchor="middle">
    <text x="0" y="-102" fill="#6B1E3A" opacity="0.5" transform="translate(0 3)">Level Complete!</text>
    <text x="0" y="-102" fill="#FFFFFF">Level Complete!</text>
  </g>
  <g font-family="Quicksand" font-weight="bold" font-size="28" text-anchor="middle">
    <text x="0" y="38" fill="#A81A58">Glowing and fresh!</text>
  </g>
  {kit.twinkle(-hw + 40, -hh + 40, 1.0)}{kit.twinkle(hw - 44, -hh + 50, 0.8)}{kit.twinkle(hw - 60, hh - 60, 0.7, '#FFE58A')}
  {kit.twinkle(-hw + 56, hh - 70, 0.6, '#FFE58A')}'''


def button(w, h):
    hw, hh = w / 2 - 6, h / 2 - 8
    pill = f'M {-hw + hh} {-hh} L {hw - hh} {-hh} A {hh} {hh} 0 0 1 {hw - hh} {hh} L {-hw + hh} {hh} A {hh} {hh} 0 0 1 {-hw + hh} {-hh} Z'
    return f'''
  <path d="{pill}" fill="#6B1E3A" opacity="0.35" transform="translate(0 5)" filter="url(#x-soft2)"/>
  <path d="{pill}" fill="url(#g-gold)" stroke="#8A5A10" stroke-width="2.5"/>
  <path d="{pill}" fill="url(#x-magenta)" transform="scale(0.9 0.8)"/>
  <path d="M {-hw + hh} {-hh * 0.6} L {hw - hh} {-hh * 0.6}" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.35"/>
  <g font-family="Quicksand" font-weight="bold" font-size="34" text-anchor="middle">
    <text x="-14" y="12" fill="#6B1E3A" opacity="0.5" transform="translate(0 2)">Next</text>
    <text x="-14" y="12" fill="#FFFFFF">Next</text>
  </g>
  <path d="M 52 -12 L 66 0 L 52 12" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'''


def svg(**a):
    w, h = kit.canvas(__file__, a)
    body = frame(w, h) if a['part'] == 'frame' else button(w, h)
    return kit.doc(w, h, body, spa_defs.DEFS)
