"""The spa's tools, on the shelf and in the hand, drawn round their canvas centre (SVG units, y down:
a game offset (dx, dy) is the SVG point (dx, -dy)). The tips the game tests sit where its probes are:
the tweezers' points at (-80, -10), the extractor's loop in the hand at (+70, +18), the applier's cream
at the bottom, the brush's bristles at the top, the steamer's nozzle at the top, the shower's spray at
(-30, -55) of the head seen from behind. The watch's hub is 1 right of and 5 below the dial's centre.

part names the tool; cream = clay | rose | honey for the lotions; state = open | closed for the
tweezers, holding | pressing for the hand; side = left | right for the patches."""

import math

import svgkit as kit

import face_marks
import spa_defs

SHADOW = '#5A2A10'


def ground(y, rx, ry=8, opacity=0.3):
    return f'<ellipse cx="0" cy="{y}" rx="{rx}" ry="{ry}" fill="{SHADOW}" opacity="{opacity}" filter="url(#x-soft4)"/>'


def flower_emboss(stroke='#E0689A'):
    return (f'<g fill="none" stroke="{stroke}" stroke-width="2"><circle r="5"/><ellipse cx="0" cy="-9" rx="4" ry="5"/>'
            '<ellipse cx="0" cy="9" rx="4" ry="5"/><ellipse cx="-9" cy="0" rx="5" ry="4"/><ellipse cx="9" cy="0" rx="5" ry="4"/></g>')


def soap_bar(w=100, h=46, rot=-6):
    return f'''<g transform="rotate({rot})">
  <rect x="{-w / 2}" y="{-h / 2 + 5}" width="{w}" height="{h}" rx="20" fill="#C9557F"/>
  <rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="20" fill="url(#x-soapPink)" stroke="#B83A6A" stroke-width="2.5"/>
  <path d="M {-w / 2 + 10} {-h / 2 + 10} C {-w / 4} {-h / 2 + 2} {w / 5} {-h / 2 + 1} {w / 2 - 10} {-h / 2 + 8}" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>
  <g transform="translate(0 1)">{flower_emboss()}</g></g>'''


def bubbles(points):
    return ('<g fill="url(#x-bubble)" stroke="#FFFFFF" stroke-width="1.6">' +
            ''.join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in points) + '</g>' +
            '<g fill="#FFFFFF" opacity="0.9">' + ''.join(f'<circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.35:.1f}" r="{max(1.2, r * 0.25):.1f}"/>'
                                                        for x, y, r in points) + '</g>')


def soap_tray():
    return (ground(18, 72, 10) +
            '<path d="M -72 -2 C -70 16 -44 24 0 24 C 44 24 70 16 72 -2 Z" fill="url(#x-dish)" stroke="#3E9C8C" stroke-width="2.5" stroke-linejoin="round"/>'
            '<ellipse cx="0" cy="-2" rx="72" ry="15" fill="#E8FBF6" stroke="#3E9C8C" stroke-width="2.5"/>'
            '<ellipse cx="0" cy="-1" rx="58" ry="9" fill="#B9EBE0"/>'
            '<g fill="#7FD0C0" opacity="0.8"><circle cx="-40" cy="-1" r="2"/><circle cx="-20" cy="2" r="2"/><circle cx="0" cy="3" r="2"/><circle cx="20" cy="2" r="2"/><circle cx="40" cy="-1" r="2"/></g>')


def soap_down():
    return soap_bar(96, 40, -4) + bubbles([(-34, -18, 7), (30, -20, 6)])


def soap_up():
    return (soap_bar(92, 42, 12) +
            '<path d="M -48 6 C -40 -6 -20 -10 0 -4 C 20 2 40 0 50 12 C 40 24 -36 26 -48 6 Z" fill="#FFFFFF" opacity="0.85" filter="url(#x-soft1)"/>' +
            bubbles([(-38, -20, 9), (-20, -28, 7), (6, -24, 10), (30, -16, 8), (44, 2, 6), (-46, 8, 6), (-8, 20, 7), (22, 22, 6)]))


def shower_head(r=42):
    nozzles = ''.join(f'<circle cx="{x}" cy="{y}" r="2.4"/>' for x, y in
                      [(0, -2), (0, -14), (0, 10), (-12, -2), (12, -2), (-9, -11), (9, -11), (-9, 7), (9, 7),
                       (0, -25), (0, 21), (-23, -2), (23, -2), (-16, -19), (16, -19), (-16, 15), (16, 15)])
    return f'''<ellipse cx="0" cy="0" rx="{r}" ry="{r}" fill="#B83A6A"/>
    <ellipse cx="0" cy="-2" rx="{r}" ry="{r}" fill="url(#x-chrome)" stroke="#6E8394" stroke-width="2"/>
    <ellipse cx="0" cy="-2" rx="{r - 8}" ry="{r - 8}" fill="url(#x-showerFace)" stroke="#F27BA8" stroke-width="4"/>
    <g fill="#7FA6C0">{nozzles}</g>
    <ellipse cx="-14" cy="-22" rx="14" ry="6" fill="#FFFFFF" opacity="0.7" transform="rotate(-20 -14 -22)"/>'''


def hose(d):
    return (f'<path d="{d}" fill="none" stroke="#6E8394" stroke-width="15" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="url(#x-chrome)" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="11" stroke-dasharray="2 5" opacity="0.5"/>')


def shower():
    return (ground(44, 86, 10) + hose('M 56 30 C 84 46 92 10 74 -4 C 58 -16 70 -40 92 -48') +
            '<path d="M -8 -4 L 54 30" stroke="#B83A6A" stroke-width="24" stroke-linecap="round"/>'
            '<path d="M -8 -4 L 54 30" stroke="#F7A3C2" stroke-width="18" stroke-linecap="round"/>'
            '<path d="M -4 -10 L 50 20" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
            f'<g transform="translate(-38 -12) rotate(-25)">{shower_head()}</g>'
            '<g fill="#8FD8F0" stroke="#FFFFFF" stroke-width="1.2"><path d="M -86 -44 C -82 -38 -82 -34 -86 -32 C -90 -34 -90 -38 -86 -44 Z"/>'
            '<path d="M -72 -54 C -68 -48 -68 -44 -72 -42 C -76 -44 -76 -48 -72 -54 Z"/></g>')


def shower_back():
    # the head seen from behind, tilted so its face sprays down-left; the handle runs to the lower right
    return (hose('M 40 70 C 60 86 70 80 76 90') +
            '<path d="M -8 -20 L 44 74" stroke="#B83A6A" stroke-width="26" stroke-linecap="round"/>'
            '<path d="M -8 -20 L 44 74" stroke="#F7A3C2" stroke-width="20" stroke-linecap="round"/>'
            '<path d="M -2 -22 L 46 64" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
            '<g transform="translate(-22 -42) rotate(35)">'
            '<ellipse cx="0" cy="4" rx="50" ry="44" fill="#6E8394" opacity="0.5"/>'
            '<ellipse cx="0" cy="0" rx="50" ry="44" fill="url(#x-chromeH)" stroke="#6E8394" stroke-width="2.5"/>'
            '<ellipse cx="0" cy="0" rx="36" ry="31" fill="none" stroke="#F27BA8" stroke-width="6"/>'
            '<ellipse cx="-12" cy="-14" rx="18" ry="8" fill="#FFFFFF" opacity="0.7" transform="rotate(-20 -12 -14)"/>'
            '<circle cx="0" cy="0" r="8" fill="url(#x-magenta)" stroke="#A81A58" stroke-width="1.5"/></g>')


def towel_folded():
    return (ground(44, 80, 10) + '''
  <path d="M -74 2 C -74 -6 -68 -10 -60 -10 L 62 -10 C 72 -10 76 -4 76 4 L 76 30 C 76 40 70 44 60 44 L -60 44 C -70 44 -74 38 -74 30 Z" fill="url(#x-towelMint)" stroke="#3E9C8C" stroke-width="2.5"/>
  <path d="M -74 20 C -60 26 60 26 76 20" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.8"/>
  <path d="M -74 27 C -60 33 60 33 76 27" fill="none" stroke="#3E9C8C" stroke-width="2" opacity="0.6"/>
  <path d="M -66 -26 C -66 -36 -60 -40 -50 -40 L 54 -40 C 64 -40 70 -34 70 -26 L 70 -6 C 70 4 62 8 54 8 L -50 8 C -60 8 -66 2 -66 -6 Z" fill="url(#x-towelPink)" stroke="#C45B84" stroke-width="2.5"/>
  <path d="M -66 -26 C -66 -36 -60 -40 -50 -40 L 54 -40 C 64 -40 70 -34 70 -26 L 70 -6 C 70 4 62 8 54 8 L -50 8 C -60 8 -66 2 -66 -6 Z" fill="url(#x-terry)"/>
  <path d="M -66 -12 C -50 -6 52 -6 70 -12" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.85"/>
  <path d="M -66 -5 C -50 1 52 1 70 -5" fill="none" stroke="#7FD0C0" stroke-width="2.5"/>
  <rect x="14" y="-41" width="16" height="50" fill="#F27BA8" stroke="#B83A6A" stroke-width="1.6"/>''' +
            '<g transform="translate(22 -44)"><g fill="#FFFFFF" stroke="#E3B0C2" stroke-width="1.2">' +
            ''.join(f'<ellipse cx="0" cy="-9" rx="6" ry="9" transform="rotate({a})"/>' for a in (0, 72, 144, 216, 288)) +
            '</g><circle r="4.5" fill="#FFD75A"/></g>')


def towel_crumpled():
    d = ('M -70 -20 C -78 -46 -40 -64 -10 -56 C 10 -70 50 -66 62 -40 C 84 -30 82 0 70 14 C 78 40 52 62 24 56 '
         'C 6 70 -30 68 -44 52 C -72 50 -84 20 -70 -20 Z')
    folds = ['M -50 -30 C -30 -20 -10 -26 6 -40', 'M -56 10 C -30 0 0 8 20 -6', 'M -30 40 C -8 30 20 36 44 22',
             'M 30 -44 C 40 -24 56 -16 66 -14', 'M 8 -10 C 18 6 36 10 56 8']
    return (f'<path d="{d}" fill="#7A3050" opacity="0.25" transform="translate(2 6)" filter="url(#x-soft4)"/>'
            f'<path d="{d}" fill="url(#x-towelPink)" stroke="#C45B84" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="url(#x-terry)"/>'
            '<g fill="none" stroke="#D46A92" stroke-width="3" stroke-linecap="round" opacity="0.7">' +
            ''.join(f'<path d="{f}"/>' for f in folds) + '</g>'
            '<g fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.75">'
            '<path d="M -48 -38 C -34 -48 -18 -50 -6 -46"/><path d="M -44 -2 C -30 -10 -12 -8 4 -16"/></g>'
            '<path d="M -60 30 C -40 36 -10 40 20 34" fill="none" stroke="#F27BA8" stroke-width="7" stroke-linecap="round"/>')


def jar(cream):
    light, base, deep = spa_defs.CREAMS[cream]
    label = {'clay': '#2F7A3C', 'rose': '#B83A6A', 'honey': '#B8751A'}[cream]
    return (ground(50, 44, 7) + f'''
  <path d="M -40 -20 L -38 44 C -38 52 -30 56 -22 56 L 22 56 C 30 56 38 52 38 44 L 40 -20 Z" fill="url(#x-porcelain)" stroke="#B8A898" stroke-width="2.5"/>
  <path d="M -40 -6 L 40 -6 L 39 30 L -39 30 Z" fill="url(#x-{cream})" opacity="0.9"/>
  <path d="M -39 8 L 39 8" stroke="{label}" stroke-width="3" opacity="0.6"/>
  <g transform="translate(0 13)">{flower_emboss('#FFFFFF')}</g>
  <path d="M -30 -14 L -30 48" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.6"/>
  <ellipse cx="0" cy="-22" rx="42" ry="11" fill="url(#g-gold)" stroke="#8A5A10" stroke-width="2.5"/>
  <ellipse cx="0" cy="-23" rx="35" ry="7" fill="url(#x-{cream}R)"/>
  <path d="M -14 -25 C -6 -32 6 -32 12 -26 C 6 -22 -6 -21 -14 -25 Z" fill="{light}" stroke="{deep}" stroke-width="1.2"/>
  <path d="M -4 -30 C 0 -40 8 -44 12 -40" fill="none" stroke="{base}" stroke-width="5" stroke-linecap="round"/>''' +
            kit.twinkle(26, -36, 0.5))


def applier(cream):
    light, base, deep = spa_defs.CREAMS[cream]
    return f'''
  <path d="M -9 -70 C -9 -74 9 -74 9 -70 L 7 24 L -7 24 Z" fill="url(#x-magenta)" stroke="#A81A58" stroke-width="2"/>
  <path d="M -4 -66 L -3 18" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" opacity="0.6"/>
  <circle cx="0" cy="-58" r="4" fill="url(#g-goldBall)" stroke="#8A5A10" stroke-width="1"/>
  <rect x="-10" y="20" width="20" height="10" rx="3" fill="url(#g-gold)" stroke="#8A5A10" stroke-width="1.6"/>
  <path d="M -14 30 L 14 30 L 16 58 C 16 70 -16 70 -16 58 Z" fill="#FFFFFF" stroke="#B8A898" stroke-width="1.8"/>
  <path d="M -16 48 C -16 70 16 70 16 48 C 10 52 -10 52 -16 48 Z" fill="url(#x-{cream})" stroke="{deep}" stroke-width="1.5"/>
  <path d="M -10 58 C -4 62 4 62 10 58" fill="none" stroke="{light}" stroke-width="2.5" stroke-linecap="round"/>'''


def tweezers(state):
    """two sprung arms lying a little tilted: the hinge at the lower right, the steel points at the left
    end, 10 above the centre (SVG y -10), together (closed) or apart (open); pink enamel grips"""
    gap = 7 if state == 'open' else 0.8

    def arm(s):
        # s = -1 the upper arm, +1 the lower one; the points stand s * gap / 2 off the tip line
        tip = (-84, -10 + s * gap / 2)
        d = f'M 80 {8 + s * 4} C 40 {4 + s * (gap + 6)} -20 {-4 + s * (gap + 5)} -56 {-8 + s * (gap / 2 + 2.5)} L {tip[0]} {tip[1]:.1f}'
        grip = f'M 62 {6.5 + s * 4.6} C 40 {4.5 + s * (gap + 6)} 10 {0 + s * (gap + 5.5)} -22 {-4.5 + s * (gap + 4)}'
        return (f'<path d="{d}" fill="none" stroke="#5E7080" stroke-width="7.5" stroke-linecap="round" stroke-linejoin="round"/>'
                f'<path d="{d}" fill="none" stroke="url(#x-chrome)" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
                f'<path d="{grip}" fill="none" stroke="#A81A58" stroke-width="8" stroke-linecap="round"/>'
                f'<path d="{grip}" fill="none" stroke="#F05A94" stroke-width="5.5" stroke-linecap="round"/>'
                f'<path d="{grip}" fill="none" stroke="#FFFFFF" stroke-width="1.4" stroke-linecap="round" opacity="0.55" transform="translate(0 -1)"/>')
    return (ground(14, 82, 4, 0.22) + arm(1) + arm(-1) +
            '<circle cx="82" cy="8" r="7" fill="url(#x-chrome)" stroke="#5E7080" stroke-width="1.6"/>'
            '<circle cx="82" cy="8" r="2.4" fill="#5E7080"/>' + kit.twinkle(-74, -16, 0.3))


def extractor(x0, y0, x1, y1, loop_r=7, grip=True):
    """a steel stick with an open loop at (x1, y1), a small lance at (x0, y0) and a teal grip between"""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    length = math.hypot(x1 - x0, y1 - y0)
    ex, ey = x1 - (x1 - x0) * loop_r / length, y1 - (y1 - y0) * loop_r / length  # the stick meets the loop
    g = (f'<g transform="translate({mx:.1f} {my:.1f}) rotate({ang:.1f})">'
         '<rect x="-30" y="-8" width="60" height="16" rx="7" fill="url(#x-teal)" stroke="#1A7A6E" stroke-width="1.6"/>'
         '<g stroke="#FFFFFF" stroke-width="1.4" opacity="0.6">' + ''.join(f'<path d="M {x} -5 L {x} 5"/>' for x in range(-20, 24, 8)) +
         '</g><path d="M -26 -4 L 26 -4" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" opacity="0.5"/></g>') if grip else ''
    return (f'<path d="M {x0} {y0} L {ex:.1f} {ey:.1f}" stroke="#5E7080" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M {x0} {y0} L {ex:.1f} {ey:.1f}" stroke="url(#x-chrome)" stroke-width="5" stroke-linecap="round"/>'
            f'<circle cx="{x1}" cy="{y1}" r="{loop_r}" fill="none" stroke="#5E7080" stroke-width="4.2"/>'
            f'<circle cx="{x1}" cy="{y1}" r="{loop_r}" fill="none" stroke="#E6EEF4" stroke-width="1.8"/>' + g)


def remover_on_desk():
    return ground(16, 74, 6, 0.25) + extractor(-70, 8, 64, -6, 9)


# how far right of the canvas's left part the hand grips the extractor: its fingertips end about 20
# short of the loop, so while the loop rings the pimple they press the skin beside it
HAND_REACH = 30


def hand(state):
    """a hand from the left holding the extractor near its loop; the loop at (+70, +18) is open so the
    pimple shows"""
    press = state == 'pressing'
    dy = 4 if press else 0
    tool = extractor(-12, -14 + dy, 70, 18, 9, grip=False)
    palm = (f'M -100 -6 C -90 -30 -62 -40 -40 -34 C -24 -30 -12 -22 -2 -14 C 6 -8 8 {2 + dy} 0 {8 + dy} '
            f'C -8 {14 + dy} -22 {12 + dy} -32 {6 + dy} C -44 {24 + dy} -70 30 -100 22 Z')
    thumb = f'M -40 -30 C -28 -40 -10 -40 4 -32 C 14 -26 18 {-18 + dy} 12 {-14 + dy} C 2 -12 -16 -16 -30 -18 Z'
    finger = f'M -34 {4 + dy} C -20 {6 + dy} -2 {10 + dy} 10 {16 + dy} C 18 {20 + dy} 16 {28 + dy} 8 {28 + dy} C -6 {28 + dy} -24 {22 + dy} -38 {18 + dy} Z'
    sleeve = '<path d="M -100 -12 L -84 -14 L -80 30 L -100 32 Z" fill="url(#x-teal)" stroke="#1A7A6E" stroke-width="2"/>'
    squeeze = ('<g stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" opacity="0.9">'
               '<path d="M 84 4 L 92 -2"/><path d="M 88 18 L 98 18"/><path d="M 84 32 L 92 38"/></g>') if press else ''
    return (f'{tool}<g transform="translate({HAND_REACH} 0)"><path d="{palm}" fill="url(#x-skinHand)" stroke="#AE6B45" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="{finger}" fill="url(#x-skinHand)" stroke="#AE6B45" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="{thumb}" fill="url(#x-skinHand)" stroke="#AE6B45" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<ellipse cx="6" cy="{-22 + dy * 0.5}" rx="6" ry="4" fill="#FFE8EE" stroke="#D89AA8" stroke-width="1"/>'
            f'<path d="M -60 -20 C -50 -26 -40 -26 -30 -22" fill="none" stroke="#FFF1E2" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
            # knuckles, the second finger curled under, a nail on the first finger
            f'<path d="M -30 {10 + dy} C -38 {22 + dy} -56 {26 + dy} -72 {22 + dy}" fill="none" stroke="#AE6B45" stroke-width="2" stroke-linecap="round" opacity="0.7"/>'
            f'<g fill="none" stroke="#C98460" stroke-width="1.6" stroke-linecap="round" opacity="0.7">'
            f'<path d="M -52 -10 C -48 -4 -48 2 -52 6"/><path d="M -40 -8 C -36 -2 -36 4 -40 8"/><path d="M -14 {12 + dy} C -12 {16 + dy} -12 {20 + dy} -14 {24 + dy}"/></g>'
            f'<ellipse cx="10" cy="{22 + dy}" rx="5" ry="3.4" fill="#FFE8EE" stroke="#D89AA8" stroke-width="1"/>'
            f'{sleeve}</g>{squeeze}')


def magnifier():
    """a gold lens on a magenta handle; the glass shows the pimple under it at twice its size. The lens
    opens at the remover's probe, which sits on the mark, 10 left of the pimple: through the glass
    the mark fills the middle and the pimple swells at (+20, 0)"""
    big_pimple = ('<g transform="translate(20 0) scale(2)">' + face_marks.pimple(1) + '</g>')
    big_mark = '<g transform="scale(2)">' + face_marks.mark() + '</g>'
    return ('<path d="M 36 36 L 68 68" stroke="#8A5A10" stroke-width="16" stroke-linecap="round"/>'
            '<path d="M 36 36 L 68 68" stroke="url(#x-magenta)" stroke-width="12" stroke-linecap="round"/>'
            '<clipPath id="x-lens"><circle cx="0" cy="0" r="46"/></clipPath>'
            '<g clip-path="url(#x-lens)">'
            f'{big_mark}{big_pimple}'
            '<circle cx="0" cy="0" r="50" fill="url(#x-glass)"/></g>'
            '<circle cx="0" cy="0" r="50" fill="none" stroke="#8A5A10" stroke-width="11"/>'
            '<circle cx="0" cy="0" r="50" fill="none" stroke="url(#g-goldH)" stroke-width="8"/>'
            '<path d="M -32 -20 C -26 -32 -14 -38 -2 -40" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.75"/>'
            '<path d="M 30 18 C 26 26 20 32 12 36" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.5"/>' +
            kit.twinkle(-40, -44, 0.6))


def plate(w, h, face='#FFF6F9', edge='#D98CA8', rim='url(#x-dish)'):
    rx, ry = w / 2 - 6, h / 2 - 12
    return (ground(ry * 0.6, rx * 0.9, 8) +
            f'<ellipse cx="0" cy="4" rx="{rx}" ry="{ry + 4}" fill="{edge}" opacity="0.6"/>'
            f'<ellipse cx="0" cy="0" rx="{rx}" ry="{ry}" fill="{rim}" stroke="{edge}" stroke-width="2.5"/>'
            f'<ellipse cx="0" cy="0" rx="{rx - 12}" ry="{ry - 6}" fill="{face}" stroke="{edge}" stroke-width="1.2" opacity="0.9"/>'
            f'<path d="M {-rx + 16} {-ry + 6} C {-rx / 2} {-ry - 1} {rx / 3} {-ry - 1} {rx - 20} {-ry + 4}" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.8"/>')


def powder_desk():
    return (ground(32, 58, 8) + '''
  <path d="M -56 0 C -56 22 56 22 56 0 L 56 14 C 56 36 -56 36 -56 14 Z" fill="url(#g-gold)" stroke="#8A5A10" stroke-width="2"/>
  <ellipse cx="0" cy="0" rx="56" ry="18" fill="url(#g-gold)" stroke="#8A5A10" stroke-width="2"/>
  <ellipse cx="0" cy="0" rx="46" ry="13" fill="#F8D2C0"/>
  <ellipse cx="-6" cy="-2" rx="30" ry="7" fill="#FFE6DA" opacity="0.9"/>
  <path d="M -52 -6 C -52 -40 52 -40 52 -6" fill="none" stroke="#8A5A10" stroke-width="2" opacity="0"/>
  <path d="M -48 -10 C -50 -34 -30 -42 0 -42 C 30 -42 50 -34 48 -10 C 30 -18 -30 -18 -48 -10 Z" fill="url(#x-magenta)" stroke="#A81A58" stroke-width="2"/>
  <ellipse cx="0" cy="-26" rx="30" ry="8" fill="#FFFFFF" opacity="0.2"/>''' +
            '<g transform="translate(0 -28)">' + flower_emboss('#FFD0E2') + '</g>' +
            '<ellipse cx="22" cy="2" rx="16" ry="7" fill="#FFFFFF" stroke="#F0C8D8" stroke-width="1.2"/>' + kit.twinkle(-36, -30, 0.5))


def powder_brush():
    # bristles at the top; the probe sits at (-20, +50) of the centre once the brush is turned 10 degrees
    return '''
  <path d="M -6 -10 L -8 78 C -8 84 8 84 8 78 L 6 -10 Z" fill="url(#x-magenta)" stroke="#A81A58" stroke-width="2"/>
  <path d="M -2 -6 L -3 74" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" opacity="0.6"/>
  <path d="M -9 -22 L 9 -22 L 7 -6 L -7 -6 Z" fill="url(#g-gold)" stroke="#8A5A10" stroke-width="1.6"/>
  <path d="M -9 -22 C -24 -34 -26 -62 -14 -78 C -6 -86 6 -86 14 -78 C 26 -62 24 -34 9 -22 Z" fill="#F4D8C8" stroke="#C89A84" stroke-width="1.8"/>
  <path d="M -14 -70 C -6 -80 6 -80 14 -70 C 18 -62 18 -56 16 -52 C 6 -60 -6 -60 -16 -52 C -18 -58 -18 -64 -14 -70 Z" fill="#F7C0B0"/>
  <g stroke="#E0B4A0" stroke-width="1" opacity="0.8"><path d="M -6 -26 L -10 -70"/><path d="M 0 -26 L 0 -76"/><path d="M 6 -26 L 10 -70"/></g>'''


def steamer():
    """a hand-held facial steamer: a round porcelain tank to hold at the bottom, a slim neck and a flared
    nozzle at the top, its mouth at the canvas's top edge, where the steam comes out (the game lets the
    smoke rise from 20 above it). Slim, so that held up to the face it hides little of it"""
    wisps = ''.join(f'<path d="M {x} -97 C {x - 4} -101 {x + 4} -105 {x} -110" fill="none" stroke="#FFFFFF" stroke-width="3" '
                    f'stroke-linecap="round" opacity="0.8"/>' for x in (-8, 0, 8))
    return (ground(102, 40, 6) + '''
  <path d="M -10 20 C -12 -10 -8 -40 -6 -66 L 6 -66 C 8 -40 12 -10 10 20 Z" fill="url(#x-chromeH)" stroke="#6E8394" stroke-width="2"/>
  <path d="M -20 -64 L 20 -64 L 26 -92 C 16 -98 -16 -98 -26 -92 Z" fill="url(#x-chrome)" stroke="#6E8394" stroke-width="2" stroke-linejoin="round"/>
  <ellipse cx="0" cy="-93" rx="26" ry="6" fill="#E6EEF4" stroke="#6E8394" stroke-width="1.8"/>
  <ellipse cx="0" cy="-93" rx="18" ry="3.4" fill="#BFD6E4"/>
  <path d="M -20 -70 L 20 -70" stroke="#F27BA8" stroke-width="4" stroke-linecap="round"/>
  <path d="M -44 56 C -48 20 -28 10 0 10 C 28 10 48 20 44 56 C 42 88 26 100 0 100 C -26 100 -42 88 -44 56 Z" fill="url(#x-porcelain)" stroke="#B8A898" stroke-width="2.5"/>
  <path d="M -42 44 C -20 52 20 52 42 44" fill="none" stroke="#F27BA8" stroke-width="6"/>
  <rect x="-16" y="58" width="32" height="22" rx="7" fill="#DDF2FF" stroke="#7FA6C0" stroke-width="1.5"/>
  <path d="M -10 72 L 10 72" stroke="#7CC4F0" stroke-width="4" stroke-linecap="round" opacity="0.8"/>
  <circle cx="-26" cy="30" r="4.5" fill="url(#x-magenta)" stroke="#A81A58" stroke-width="1"/>
  <circle cx="26" cy="30" r="4.5" fill="url(#x-teal)" stroke="#1A7A6E" stroke-width="1"/>
  <path d="M -32 66 C -32 40 -20 24 -6 20" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.8"/>
  <path d="M -3 -60 L -4 14" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" opacity="0.7"/>''' +
            wisps + kit.twinkle(30, 14, 0.5))


def watch_main():
    # the crown on top puts the dial's centre 5 below the picture's centre and the hand's hub 1 right
    cx, cy = 1, 5
    ticks = ''.join(f'<path d="M {cx} {cy - 48} L {cx} {cy - (40 if i % 3 == 0 else 44)}" stroke="#8A5A10" stroke-width="{3 if i % 3 == 0 else 1.6}" '
                    f'stroke-linecap="round" transform="rotate({i * 30} {cx} {cy})"/>' for i in range(12))
    return (f'<rect x="{cx - 10}" y="{cy - 74}" width="20" height="14" rx="4" fill="url(#g-gold)" stroke="#8A5A10" stroke-width="2"/>'
            f'<rect x="{cx - 5}" y="{cy - 62}" width="10" height="8" fill="url(#g-gold)" stroke="#8A5A10" stroke-width="1.5"/>'
            f'<path d="M {cx + 40} {cy - 48} l 10 -10" stroke="#8A5A10" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M {cx + 40} {cy - 48} l 10 -10" stroke="url(#g-gold)" stroke-width="5" stroke-linecap="round"/>'
            f'<circle cx="{cx + 1}" cy="{cy + 4}" r="60" fill="#5A2A10" opacity="0.25" filter="url(#x-soft4)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="60" fill="url(#x-magenta)" stroke="#A81A58" stroke-width="2.5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="52" fill="#FFFDF8" stroke="url(#g-goldH)" stroke-width="5"/>'
            f'<path d="M {cx} {cy} L {cx} {cy - 48} A 48 48 0 0 1 {cx + 41.6} {cy - 24} Z" fill="#C8F0E8" opacity="0.7"/>'
            f'{ticks}<path d="M {cx - 34} {cy - 38} C {cx - 20} {cy - 50} {cx} {cy - 54} {cx + 14} {cy - 50}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.8"/>')


def watch_second():
    return ('<path d="M 0 27 L 0 -25" stroke="#A81A58" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M 0 27 L 0 -25" stroke="#FF5C8A" stroke-width="2" stroke-linecap="round"/>')


def watch_center():
    return '<circle r="5.5" fill="url(#g-goldBall)" stroke="#8A5A10" stroke-width="1.2"/>'


def cuke_slice():
    return face_marks.cucumber(40)


def patch_on_desk(side, w, h):
    return face_marks.gel_patch(w, h, side)


def svg(**a):
    w, h = kit.canvas(__file__, a)
    part = a['part']
    body = {
        'soap_tray': soap_tray, 'soap_down': soap_down, 'soap_up': soap_up,
        'shower': shower, 'shower_back': shower_back, 'towel': towel_folded, 'towel_in_hand': towel_crumpled,
        'jar': lambda: jar(a['cream']), 'applier': lambda: applier(a['cream']),
        'tweezers': lambda: tweezers(a['state']), 'remover': remover_on_desk, 'hand': lambda: hand(a['state']),
        'magnifier': magnifier,
        'cuke_tray': lambda: plate(w, h, '#F2FBE6', '#6FB05A', 'url(#x-towelMint)'), 'cuke': cuke_slice,
        'powder_desk': powder_desk, 'powder_brush': powder_brush,
        'patch_tray': lambda: plate(w, h), 'patch': lambda: patch_on_desk(a['side'], w, h),
        'steamer': steamer,
        'watch_main': watch_main, 'watch_second': watch_second, 'watch_center': watch_center,
    }[part]()
    return kit.doc(w, h, body, spa_defs.DEFS)
