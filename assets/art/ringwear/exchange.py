"""The ring exchange's pictures (screen units, y down; each picture's centre is its game position):
the two hands, the plate that brings a ring, the rings held up and lying on the plate, and the
mandap behind them. The geometry lines up with the level's table (game/levels/ringwear):

- RW_Woman1 (520 x 300, centre at game (130, 512)): the bride's left hand from the left edge, back
  up, fingers pointing right, hennaed, bangles at the wrist. Her ring finger runs along picture y 157
  (game 505); the ring's seat on it is picture x 390 (game 260), its tip x 480 (game 350), so the drop
  spot at game 400 lies just past it.
- RW_Man1 (520 x 300, centre at game (630, 512)): the groom's right hand from the right edge, a gold
  kada at the bare wrist, his ivory kurta cuff beyond the screen's edge (game x 780), pointing left. Ring finger along picture y 192 (game 470), seat x 130 (game 500),
  tip x 60 (game 430), drop spot at game 420 just past it.
- RW_Plate (380 x 220, centre line y 110): a gold thali seen from the front with a red cloth, petals,
  a kumkum bowl and a diya, its dish in the canvas's top part (rim y 15-135); its little velvet
  cushion sits inside the dish, 45 % down it, and holds the ring at picture (182, 60), 198 from the
  right edge and 50 above the centre line (the groom's copy is mirrored: 198 from the left).
- the rings: 1 held up and worn (upright: the band crossing the finger, as tall as it, the stone on
  top; canvas centre on the finger's axis at the seat), 2 lying on the
  cushion (flat); the bride's with a big pink stone, the groom's a broad band with a small diamond.
- RingWear_BG (768 x 1024, opaque): the mandap, calm in the middle where the hands meet and the
  couple will stand.
svg(kind=...)."""

import math
import random

import figures_path  # noqa: F401
import backdrop_kit as bk
import festive as fx
import svgkit as kit
from fig_looks import SKIN
from fig_paint import GOLD_DEFS, MARIGOLDS

HENNA = '#8A2E12'
PLATE = (380, 220)


def _finger(x0, y, length, width, taper=0.76):
    """a finger along y from x0 (its knuckle) for length to the right: it narrows to taper times its
    width at the rounded tip"""
    w0, w1 = width / 2, width * taper / 2
    x1 = x0 + length
    return (f'M {x0} {y - w0} C {x0 + length * 0.45:.1f} {y - w0 * 0.98:.1f} {x1 - w1 * 2.2:.1f} {y - w1 * 1.04:.1f} {x1 - w1:.1f} {y - w1:.1f} '
            f'A {w1:.1f} {w1:.1f} 0 0 1 {x1 - w1:.1f} {y + w1:.1f} '
            f'C {x1 - w1 * 2.2:.1f} {y + w1 * 1.04:.1f} {x0 + length * 0.45:.1f} {y + w0 * 0.98:.1f} {x0} {y + w0} Z')


def _half_width(width, at, taper=0.76):
    """the finger's half width at a share of its length from the knuckle (0) to the tip (1)"""
    return width / 2 * (1 - (1 - taper) * at)


def _nail(x1, y, width, colour, outline, taper=0.76):
    """the nail on the back of a fingertip at x1: its free edge follows the tip, its cuticle curves
    back towards the knuckle"""
    w1 = width * taper / 2
    h, length = w1 * 0.7, width * 0.62
    xa, xb = x1 - length, x1 - w1 * 0.45
    return (f'<path d="M {xa:.1f} {y - h:.1f} L {xb:.1f} {y - h:.1f} A {h:.1f} {h:.1f} 0 0 1 {xb:.1f} {y + h:.1f} '
            f'L {xa:.1f} {y + h:.1f} Q {xa - h * 0.7:.1f} {y:.1f} {xa:.1f} {y - h:.1f} Z" fill="{colour}" stroke="{outline}" stroke-width="1.1"/>'
            f'<path d="M {xb + h * 0.35:.1f} {y - h * 0.75:.1f} A {h * 0.9:.1f} {h * 0.9:.1f} 0 0 1 {xb + h * 0.35:.1f} {y + h * 0.75:.1f}" '
            f'fill="none" stroke="#FFFFFF" stroke-width="1.6" opacity="0.75"/>'
            f'<path d="M {xa + length * 0.25:.1f} {y - h * 0.45:.1f} L {xb - h * 0.2:.1f} {y - h * 0.45:.1f}" stroke="#FFFFFF" '
            f'stroke-width="{h * 0.35:.1f}" stroke-linecap="round" opacity="0.55"/>')


def _creases(k, tip, dy, w, colour):
    """the wrinkles across the back of a finger at its two joints"""
    out = ''
    for at, n in ((0.6, 3), (0.83, 2)):
        x = k + (tip - k) * at
        half = _half_width(w, at) * 0.55
        for i in range(n):
            cx = x + (i - (n - 1) / 2) * 3.2
            out += (f'<path d="M {cx - 1.5:.1f} {dy - half:.1f} Q {cx + 1.8:.1f} {dy:.1f} {cx - 1.5:.1f} {dy + half:.1f}" '
                    f'fill="none" stroke="{colour}" stroke-width="1.2" stroke-linecap="round" opacity="{0.55 - i * 0.08:.2f}"/>')
    return out


def hand(who):
    """the hand in a local frame: ring finger along y 0, pointing right, its tip at x 0; the arm goes
    off to the left (x -560). Returns (defs, body)."""
    sk = SKIN[1] if who == 'bride' else SKIN['groom']
    fw = 27 if who == 'bride' else 33
    defs = (kit.linear(f'h-skin', [(0, sk['SKL']), (0.5, sk['SKB']), (1, sk['SKS'])], 0, 0, 0, 1) +
            kit.linear(f'h-arm', [(0, sk['SKL']), (0.45, sk['SKB']), (1, sk['SKS'])], 0, 0, 0, 1) +
            kit.blur('h-soft', 3))
    # (offset of the axis, knuckle x, tip x, width, turn) for thumb side to little finger
    fingers = [(-60, -165, -22, fw * 0.98, -5), (-30, -160, 8, fw * 1.02, -2), (0, -160, 0, fw, 0), (28, -150, -40, fw * 0.88, 6)]
    body = ''
    # the forearm, the wrist and the back of the hand in one outline: narrow at the wrist, widening to
    # the knuckles, whose line bows out a little where each finger starts
    back = ('M -560 -70 C -440 -71 -330 -70 -272 -62 C -240 -70 -200 -84 -168 -86 '
            'C -151 -84 -143 -74 -144 -62 C -140 -50 -142 -40 -142 -31 C -139 -20 -141 -8 -141 0 '
            'C -139 12 -141 22 -143 30 C -142 40 -145 46 -152 48 '
            'C -190 56 -236 54 -272 46 C -330 54 -440 58 -560 60 Z')
    thumb = ('M -246 -68 C -226 -96 -196 -110 -160 -113 C -140 -115 -128 -106 -131 -97 '
             'C -134 -89 -146 -87 -160 -86 C -186 -82 -204 -74 -214 -58 Z')
    body += f'<path d="{thumb}" fill="url(#h-skin)" stroke="{sk["SKO"]}" stroke-width="2" stroke-linejoin="round"/>'
    body += _nail(-129, -101, 25, '#E0305A' if who == 'bride' else '#F6D3C4', sk['SKO'])
    body += f'<path d="M -168 -108 Q -164 -100 -168 -92" fill="none" stroke="{sk["SKO"]}" stroke-width="1.2" opacity="0.5"/>'
    for dy, k, tip, w, turn in fingers:
        henna = ''
        if who == 'bride':
            # a filled henna cap on the fingertip, two bands below it and a little vine of leaves
            leaves = ''.join(f'<path d="M {x} {dy} q 5 -6 10 0 q -5 6 -10 0 Z" fill="{HENNA}" opacity="0.85"/>'
                             for x in range(k + 22, tip - 40, 16))
            henna = (f'<path d="{_finger(tip - 20, dy, 20, w * 0.8, 0.95)}" fill="{HENNA}" opacity="0.85"/>'
                     f'<g fill="none" stroke="{HENNA}" stroke-width="2" stroke-linecap="round" opacity="0.9">'
                     f'<path d="M {k + 14} {dy} L {tip - 36} {dy}"/>'
                     f'<path d="M {tip - 27} {dy - w * 0.3:.1f} L {tip - 27} {dy + w * 0.3:.1f} M {tip - 32} {dy - w * 0.32:.1f} L {tip - 32} {dy + w * 0.32:.1f}"/></g>'
                     + leaves)
        body += (f'<g transform="rotate({turn} {k} {dy})">'
                 f'<path d="{_finger(k, dy, tip - k, w)}" fill="url(#h-skin)" stroke="{sk["SKO"]}" stroke-width="2" stroke-linejoin="round"/>'
                 f'<path d="M {k + 6} {dy + w * 0.3:.1f} L {tip - w * 0.6:.1f} {dy + w * 0.2:.1f}" stroke="{sk["SKS"]}" stroke-width="{w * 0.18:.1f}" stroke-linecap="round" opacity="0.45"/>'
                 f'<path d="M {k + 6} {dy - w * 0.22:.1f} L {tip - w * 0.8:.1f} {dy - w * 0.16:.1f}" stroke="#FFFFFF" stroke-width="{w * 0.12:.1f}" stroke-linecap="round" opacity="0.35"/>'
                 + (_creases(k, tip, dy, w, sk['SKO']) if who != 'bride' else '')
                 + henna + _nail(tip, dy, w, '#E0305A' if who == 'bride' else '#F6D3C4', '#9A1E3C' if who == 'bride' else sk['SKO'])
                 + '</g>')
    body += f'<path d="{back}" fill="url(#h-arm)" stroke="{sk["SKO"]}" stroke-width="2.2" stroke-linejoin="round"/>'
    # the light on the back of the hand, and the knuckles: a soft bump at each finger's root
    body += f'<ellipse cx="-205" cy="-22" rx="46" ry="34" fill="{sk["SKL"]}" opacity="0.55" filter="url(#h-soft)"/>'
    for dy, k, _, w, _ in fingers:
        body += (f'<ellipse cx="{k - 9}" cy="{dy}" rx="6" ry="{w * 0.26:.1f}" fill="{sk["SKL"]}" opacity="0.6" filter="url(#h-soft)"/>'
                 f'<path d="M {k - 13} {dy - w * 0.2:.1f} Q {k - 8} {dy:.1f} {k - 13} {dy + w * 0.2:.1f}" fill="none" stroke="{sk["SKO"]}" stroke-width="1" opacity="0.3"/>')
    if who != 'bride':
        # the tendons running from the wrist to the knuckles
        body += ''.join(f'<path d="M -262 {dy * 0.3:.1f} C -230 {dy * 0.5:.1f} -200 {dy * 0.8:.1f} {k - 16} {dy}" fill="none" stroke="{sk["SKS"]}" stroke-width="2" stroke-linecap="round" opacity="0.18"/>'
                        for dy, k, *_ in fingers)
    if who == 'bride':
        # henna on the back of the hand and up the fingers
        body += (f'<g fill="none" stroke="{HENNA}" stroke-width="2.2" stroke-linecap="round" opacity="0.9">'
                 '<circle cx="-208" cy="-14" r="22"/><circle cx="-208" cy="-14" r="12"/>'
                 + ''.join(f'<path d="M {-208 + 22 * math.cos(a):.1f} {-14 + 22 * math.sin(a):.1f} Q {-208 + 34 * math.cos(a + 0.3):.1f} {-14 + 34 * math.sin(a + 0.3):.1f} {-208 + 30 * math.cos(a + 0.5):.1f} {-14 + 30 * math.sin(a + 0.5):.1f}"/>' for a in [i * math.pi / 4 for i in range(8)])
                 + '</g>'
                 f'<circle cx="-208" cy="-14" r="4" fill="{HENNA}"/>'
                 # a petal ring round the mandala and a lace band at the wrist
                 + ''.join(f'<ellipse cx="{-208 + 40 * math.cos(a):.1f}" cy="{-14 + 40 * math.sin(a):.1f}" rx="7" ry="3.6" fill="{HENNA}" opacity="0.8" '
                           f'transform="rotate({math.degrees(a):.0f} {-208 + 40 * math.cos(a):.1f} {-14 + 40 * math.sin(a):.1f})"/>'
                           for a in [i * math.pi / 6 + 0.26 for i in range(12)] if -60 < -14 + 40 * math.sin(a) < 44)
                 + f'<path d="M -252 -64 L -252 46" fill="none" stroke="{HENNA}" stroke-width="2.4" stroke-dasharray="2 5" stroke-linecap="round"/>'
                 + ''.join(f'<path d="M -252 {y} q 8 5 0 10" fill="none" stroke="{HENNA}" stroke-width="1.8"/>' for y in range(-60, 40, 12)))
        # bangles and the choli's sleeve edge
        for i, x in enumerate(range(-330, -262, 11)):
            col = '#E0264A' if i % 2 == 0 else 'url(#gold)'
            body += (f'<rect x="{x}" y="-80" width="9" height="142" rx="4.5" fill="#5A1020" opacity="0.35" transform="translate(2 3)"/>'
                     f'<rect x="{x}" y="-80" width="9" height="142" rx="4.5" fill="{col}" stroke="#8A5A10" stroke-width="1"/>')
        body += ('<path d="M -560 -84 L -400 -84 C -392 -40 -392 30 -400 76 L -560 76 Z" fill="#B8143E" stroke="#6E0A24" stroke-width="2"/>'
                 '<path d="M -400 -84 C -392 -40 -392 30 -400 76" fill="none" stroke="url(#gold)" stroke-width="10"/>')
    else:
        # his kurta's ivory cuff (it goes with every sherwani) lies beyond the screen's edge at the hand's
        # place (local x -350 is game 780); what shows is his bare wrist with a gold kada
        body += ('<path d="M -560 -92 L -350 -92 C -340 -40 -340 40 -350 82 L -560 82 Z" fill="#FBF3E2" stroke="#C9B38A" stroke-width="2"/>'
                 '<path d="M -350 -92 C -340 -40 -340 40 -350 82" fill="none" stroke="#D9C49C" stroke-width="6"/>'
                 '<rect x="-308" y="-78" width="17" height="146" rx="8.5" fill="#5A3A10" opacity="0.3" transform="translate(2 3)"/>'
                 '<rect x="-308" y="-78" width="17" height="146" rx="8.5" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.6"/>'
                 '<path d="M -303 -70 L -303 58" stroke="#FFF6C8" stroke-width="2.4" stroke-linecap="round" opacity="0.7"/>'
                 + ''.join(f'<circle cx="-299.5" cy="{y}" r="1.8" fill="#8A5A10" opacity="0.7"/>' for y in range(-62, 60, 14)))
    return defs, body


BROCADE = '''<pattern id="g-brocade" width="26" height="26" patternUnits="userSpaceOnUse">
    <path d="M 13 5 C 16 9 16 13 13 17 C 10 13 10 9 13 5 Z" fill="#D9B25C" opacity="0.75"/></pattern>'''


def hand_svg(who):
    d, body = hand(who)
    if who == 'bride':
        w, h, at = 520, 300, 'translate(480 157)'
    else:
        w, h, at = 520, 300, 'translate(60 192) scale(-1 1)'
    return kit.doc(w, h, f'<g transform="{at}">{body}</g>', GOLD_DEFS + BROCADE + d, centred=False)


# ------------------------------------------------------------------ the plate
def plate_svg():
    """the thali seen from the front, its dish filling the top of the canvas (rim y 15-135) and clear
    below; the cushion sits inside the dish, 45 % down it, where the ring rests (picture (182, 60):
    198 from the right edge, 50 above the centre line)"""
    w, h = PLATE
    cy = 75  # the dish's centre
    rnd = random.Random(4)
    defs = (kit.linear('p-rim', [(0, '#FFF3B8'), (0.4, '#F4C03E'), (1, '#A86E14')]) +
            kit.radial('p-cloth', [(0, '#E8303A'), (1, '#8E0A14')], 0.5, 0.4, 0.7) +
            kit.radial('p-velvet', [(0, '#FF5A7A'), (1, '#8E0A2E')], 0.4, 0.3, 0.8) + kit.blur('p-soft', 3))
    ring_x, ring_y = w - 198, h // 2 - 50
    cushion_y = ring_y + 9
    # petals strewn on the cloth, clear of the cushion, the kumkum bowl and the diya
    clear = [(ring_x, cushion_y, 66, 28), (96, cy + 26, 30, 16), (284, cy + 20, 30, 22)]
    pts = []
    while len(pts) < 22:
        x, y = rnd.uniform(50, 330), rnd.uniform(cy - 36, cy + 40)
        on_cloth = (x - 190) ** 2 / 150 ** 2 + (y - cy) ** 2 / 44 ** 2 < 1
        if on_cloth and all((x - a) ** 2 / rx ** 2 + (y - b) ** 2 / ry ** 2 > 1 for a, b, rx, ry in clear):
            pts.append((x, y))
    petals = ''.join(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="7" ry="4" transform="rotate({rnd.uniform(0, 180):.0f} {x:.0f} {y:.0f})" '
                     f'fill="{rnd.choice(["#FF8A1F", "#FFC928", "#FF6FA0", "#FFFFFF"])}" stroke="#8A2A10" stroke-width="0.6"/>' for x, y in pts)
    scallops = ''.join(f'<circle cx="{190 + 182 * math.cos(a):.1f}" cy="{cy + 60 * math.sin(a):.1f}" r="5" fill="url(#p-rim)" stroke="#8A5A10" stroke-width="0.8"/>'
                       for a in [i * 2 * math.pi / 40 for i in range(40)])
    body = f'''
  <ellipse cx="190" cy="{cy + 14}" rx="184" ry="56" fill="#3A0A10" opacity="0.3" filter="url(#p-soft)"/>
  <ellipse cx="190" cy="{cy}" rx="182" ry="60" fill="url(#p-rim)" stroke="#8A5A10" stroke-width="2"/>
  {scallops}
  <ellipse cx="190" cy="{cy - 1}" rx="160" ry="49" fill="url(#p-cloth)" stroke="#8A5A10" stroke-width="2"/>
  <ellipse cx="190" cy="{cy - 1}" rx="146" ry="42" fill="none" stroke="#F4C03E" stroke-width="2.4" stroke-dasharray="8 6"/>
  {petals}
  <!-- kumkum bowl and a lit diya, its flame glowing, at the front -->
  <ellipse cx="96" cy="{cy + 26}" rx="22" ry="10" fill="url(#p-rim)" stroke="#8A5A10" stroke-width="1.4"/>
  <ellipse cx="96" cy="{cy + 23}" rx="16" ry="6" fill="#D80E2A"/>
  {fx.diya(280, cy + 38, 0.7)}
  <!-- the velvet cushion that holds the ring, in the middle of the dish -->
  <ellipse cx="{ring_x}" cy="{cushion_y + 6}" rx="52" ry="20" fill="#5A0A1E" opacity="0.35" filter="url(#p-soft)"/>
  <path d="M {ring_x - 52} {cushion_y} C {ring_x - 52} {cushion_y - 20} {ring_x + 52} {cushion_y - 20} {ring_x + 52} {cushion_y} C {ring_x + 52} {cushion_y + 18} {ring_x - 52} {cushion_y + 18} {ring_x - 52} {cushion_y} Z" fill="url(#p-velvet)" stroke="#6E0A24" stroke-width="2"/>
  <path d="M {ring_x - 42} {cushion_y - 4} C {ring_x - 22} {cushion_y - 14} {ring_x + 22} {cushion_y - 14} {ring_x + 42} {cushion_y - 4}" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.4"/>
  <g fill="url(#p-rim)" stroke="#8A5A10" stroke-width="0.8"><circle cx="{ring_x - 52}" cy="{cushion_y}" r="4"/><circle cx="{ring_x + 52}" cy="{cushion_y}" r="4"/></g>'''
    return kit.doc(w, h, body, GOLD_DEFS + defs, centred=False)


# ------------------------------------------------------------------ rings
# half the worn band's height, the ring finger's half width at its seat (the hands' finger widths, 27 and 33)
RING_HALF = {'bride': 12, 'groom': 14}

def ring_svg(who, state):
    """state 1 held up (upright, the band edge on), 2 lying on the cushion"""
    defs = (kit.linear('r-band', [(0, '#FFF6C8'), (0.4, '#F4C03E'), (0.75, '#C7861A'), (1, '#FFE58A')], 0, 0, 1, 0) +
            kit.radial('r-pink', [(0, '#FFE6F0'), (0.45, '#FF5A9A'), (1, '#A8124E')], 0.35, 0.3, 0.8) +
            kit.radial('r-diamond', [(0, '#FFFFFF'), (0.6, '#E4F2FF'), (1, '#9AB4D8')], 0.35, 0.3, 0.8))
    bride = who == 'bride'
    band = 6 if bride else 9
    if state == 1:
        # worn (and held, the same picture): the band crosses the finger, its canvas centre on the finger's
        # axis at the seat; it is as tall as the finger there, the front arc bowed a little towards the
        # fingertip, the back arc faint behind it
        w, h = (56, 84) if bride else (60, 84)
        cx, cy, ry, bow = w / 2, h / 2, RING_HALF['bride' if bride else 'groom'], 3 if bride else 4
        arc = f'M {cx - 1} {cy - ry} C {cx + bow} {cy - ry * 0.5} {cx + bow} {cy + ry * 0.5} {cx - 1} {cy + ry}'
        # the back arc closes the loop faintly, so the ring reads as a ring held in the air and, on the
        # finger, as a band going round it: a thin arc close behind the front one, so on the finger it
        # reads as the band's far edge rather than a loop lying on the skin
        back_arc = f'M {cx - 1} {cy - ry} C {cx - bow * 1.6} {cy - ry * 0.55} {cx - bow * 1.6} {cy + ry * 0.55} {cx - 1} {cy + ry}'
        back = (f'<path d="{back_arc}" fill="none" stroke="#8A5A10" stroke-width="{band * 0.5 + 1.2}" stroke-linecap="round" opacity="0.3"/>'
                f'<path d="{back_arc}" fill="none" stroke="url(#r-band)" stroke-width="{band * 0.5}" stroke-linecap="round" opacity="0.4"/>')
        front = (f'<path d="{arc}" fill="none" stroke="#8A5A10" stroke-width="{band + 2}" stroke-linecap="round"/>'
                 f'<path d="{arc}" fill="none" stroke="url(#r-band)" stroke-width="{band}" stroke-linecap="round"/>'
                 f'<path d="M {cx + 1} {cy - ry * 0.6} C {cx + bow - 0.5} {cy - ry * 0.2} {cx + bow - 0.5} {cy + ry * 0.2} {cx + 1} {cy + ry * 0.6}" '
                 'fill="none" stroke="#FFFBE6" stroke-width="1.4" stroke-linecap="round" opacity="0.8"/>')
        # the bride's stone sits on the middle of the finger's back, the groom's small diamond on its top
        gem_at = (cx, cy + 3) if bride else (cx, cy - ry - 4)
    else:
        w, h = (64, 48) if bride else (66, 46)
        cx, cy, rx, ry = w / 2, 30, 22 if bride else 24, 9
        back = (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#8A5A10" stroke-width="{band + 2}"/>'
                f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="url(#r-band)" stroke-width="{band}"/>')
        front = f'<path d="M {cx - rx + 4} {cy + 3} C {cx - rx * 0.5} {cy + ry} {cx + rx * 0.5} {cy + ry} {cx + rx - 4} {cy + 3}" fill="none" stroke="#FFFFFF" stroke-width="1.6" opacity="0.7"/>'
        gem_at = (cx, cy - ry - 4)
    gx, gy = gem_at
    if bride:
        gem = (f'<path d="M {gx - 8} {gy + 8} L {gx - 5} {gy + 2} L {gx + 5} {gy + 2} L {gx + 8} {gy + 8} Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="1"/>'
               f'<path d="M {gx} {gy - 14} L {gx + 11} {gy - 4} L {gx} {gy + 6} L {gx - 11} {gy - 4} Z" fill="url(#r-pink)" stroke="#7A0A3A" stroke-width="1.2"/>'
               f'<path d="M {gx - 11} {gy - 4} L {gx + 11} {gy - 4} M {gx} {gy - 14} L {gx - 4} {gy - 4} L {gx} {gy + 6} M {gx} {gy - 14} L {gx + 4} {gy - 4} L {gx} {gy + 6}" fill="none" stroke="#FFFFFF" stroke-width="0.8" opacity="0.7"/>'
               f'<use xlink:href="#twinkle" transform="translate({gx + 8} {gy - 12}) scale(0.55)"/>')
    else:
        gem = (f'<circle cx="{gx}" cy="{gy + 4}" r="6" fill="url(#gold)" stroke="#8A5A10" stroke-width="1"/>'
               f'<circle cx="{gx}" cy="{gy + 3}" r="4.2" fill="url(#r-diamond)" stroke="#6A7A9A" stroke-width="0.8"/>'
               f'<use xlink:href="#twinkle" transform="translate({gx + 6} {gy - 3}) scale(0.45)"/>')
    if bride and state == 1:
        # on the finger's centre line, a little smaller, so the band shows round it when held up
        gem = f'<g transform="translate({gx} {gy - 4}) scale(0.78) translate({-gx} {-(gy - 4)})">{gem}</g>'
    body = back + front + gem
    return kit.doc(w, h, body, GOLD_DEFS + defs, centred=False)


# ------------------------------------------------------------------ the mandap
def background_svg():
    W, H = 768, 1024
    defs = (kit.linear('b-wall', [(0, '#FFE0EC'), (0.55, '#FFF0E4'), (1, '#FFE6C8')]) +
            kit.radial('b-glow', [(0, '#FFFDF4', 0.95), (0.6, '#FFF6E4', 0.5), (1, '#FFF6E4', 0)], 0.5, 0.5, 0.5) +
            kit.linear('b-floor', [(0, '#F4B86A'), (1, '#C97A3A')]) +
            kit.linear('b-canopy', [(0, '#B8143E'), (0.5, '#E0305A'), (1, '#8E0A2E')], 0, 0, 1, 0) +
            kit.linear('b-pillar', [(0, '#C7861A'), (0.4, '#FFE58A'), (1, '#A86E14')], 0, 0, 1, 0))
    swags = ''.join(f'<path d="M {x} 120 Q {x + 48} 176 {x + 96} 120" fill="url(#b-canopy)" stroke="url(#gold)" stroke-width="5"/>'
                    for x in range(0, 768, 96))
    pillars = ''.join(f'<rect x="{x}" y="120" width="34" height="780" fill="url(#b-pillar)" stroke="#8A5A10" stroke-width="2"/>'
                      f'<rect x="{x - 8}" y="880" width="50" height="26" fill="url(#b-pillar)" stroke="#8A5A10" stroke-width="2"/>'
                      + fx.strand(x + 17, 130, 860, 0.8, 22, seed=x) for x in (30, 704))
    body = f'''
  <rect width="{W}" height="{H}" fill="url(#b-wall)"/>
  <rect width="{W}" height="{H}" fill="url(#k-damask)" opacity="0.3"/>
  <ellipse cx="384" cy="560" rx="360" ry="470" fill="url(#b-glow)"/>
  {fx.bokeh(26, (80, 200, 690, 800), 7)}
  <path d="M 0 900 L 768 900 L 768 1024 L 0 1024 Z" fill="url(#b-floor)"/>
  <path d="M 0 900 L 768 900" stroke="#8A4A1A" stroke-width="4"/>
  {bk.rangoli(384, 980, 90, ('#E0305A', '#FFC928', '#3EBA6E', '#FF7A45'), seed=2)}
  {pillars}
  <rect x="0" y="0" width="{W}" height="124" fill="url(#b-canopy)"/>
  <path d="M 0 120 L 768 120" stroke="url(#gold)" stroke-width="10"/>
  {swags}
  {fx.garland((0, 150), (384, 260), (768, 150), 0.9, seed=8)}
  {bk.brass_lantern(200, 124, 200, 0.7)}{bk.brass_lantern(568, 124, 200, 0.7)}
  {''.join(fx.diya(x, 930, 1.3) for x in (120, 648))}
  {fx.petals(24, (40, 910, 728, 1020), 6)}'''
    return kit.doc(W, H, body, GOLD_DEFS + MARIGOLDS + bk.DEFS + bk.damask('k-damask', '#FFFFFF')
                   + fx.FESTIVE_DEFS.replace(GOLD_DEFS + MARIGOLDS, '') + defs, centred=False)


def svg(kind):
    if kind == 'bg':
        return background_svg()
    if kind in ('bride_hand', 'groom_hand'):
        return hand_svg(kind.split('_')[0])
    if kind == 'plate':
        return plate_svg()
    if kind.startswith('ring'):  # ring_bride_1
        _, who, state = kind.split('_')
        return ring_svg(who, int(state))
    raise ValueError(f'no ring-exchange picture {kind!r}')
