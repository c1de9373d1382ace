"""The open ring box the rings are built in, drawn in the rings' own frame (screen units, y down).

  part=back   RS_RingBox1: the whole box: the open lid lined with velvet, the cushion and the base
  part=front  RS_RingBox2: only what lies in front of the ring: the cushion's front roll below its
              slit and the base, drawn over the ring's lower part so the ring stands in the slit

The cushion is two plump satin rolls, lit from the upper left, with a dark crease between them: the
back roll behind the ring carries the ring's soft shadow, the front roll dimples where the band
goes in (at about 54..93 units either side of the axis, for both rings).

Both are cut on one canvas centred on the box's game point (384, 530), so they register. The ring
stands in the cushion's slit at game y 408; the front roll shows below it down to the base's gold
rim at game y 376, which hides the rest of the band.
"""

import palette as pal
import svgkit as kit
from svgkit import num as n

import ring_model as rm
from ring_part import cut

GE = pal.GOLD_EDGE
CX = rm.AXIS_X
SLIT = rm.SLIT_Y
LID = (176.0, 228.0, 592.0, 600.0)      # the lid's outer box: x0, top, x1, hinge line
BASE = (168.0, 628.0, 600.0, 774.0)     # the base: x0, top of its rim, x1, bottom


def defs():
    return (kit.gold_defs() +
            kit.linear('x-shell', [(0, '#E8456E'), (0.5, '#B3123A'), (1, '#7E0C2A')]) +
            kit.linear('x-shellH', [(0, '#7E0C2A'), (0.2, '#C81A46'), (0.45, '#E8456E'), (0.8, '#A8123A'), (1, '#6E0A24')], 0, 0, 1, 0) +
            kit.radial('x-lining', [(0, '#D63A86'), (0.6, '#9E1460'), (1, '#5E0A3A')], 0.42, 0.4, 0.75) +
            kit.linear('x-satin', [(0, '#F2B3C9'), (0.28, '#FFF0F5'), (0.6, '#EE9FBD'), (1, '#93325E')]) +
            kit.linear('x-rollF', [(0, '#A8476F'), (0.15, '#FFEFF4'), (0.45, '#F0A9C2'), (1, '#8E3560')]) +
            kit.linear('x-baseTop', [(0, '#6E0A24'), (1, '#A8123A')]) +
            kit.blur('x-soft', 3) + kit.blur('x-soft8', 8) +
            f'<clipPath id="x-lidIn"><path d="{lid_inner()}"/></clipPath>')


def lid_outer():
    x0, top, x1, hinge = LID
    r = 46
    return (f'M {n(x0)} {n(hinge)} L {n(x0)} {n(top + r)} Q {n(x0)} {n(top)} {n(x0 + r)} {n(top)} L {n(x1 - r)} {n(top)} '
            f'Q {n(x1)} {n(top)} {n(x1)} {n(top + r)} L {n(x1)} {n(hinge)} Z')


def lid_inner():
    x0, top, x1, hinge = LID
    i, r = 20, 32
    return (f'M {n(x0 + i)} {n(hinge)} L {n(x0 + i)} {n(top + i + r)} Q {n(x0 + i)} {n(top + i)} {n(x0 + i + r)} {n(top + i)} '
            f'L {n(x1 - i - r)} {n(top + i)} Q {n(x1 - i)} {n(top + i)} {n(x1 - i)} {n(top + i + r)} L {n(x1 - i)} {n(hinge)} Z')


def lid():
    x0, top, x1, hinge = LID
    tufts = []
    for row, y in enumerate(range(int(top) + 70, int(hinge) - 20, 74)):
        for k in range(5):
            x = x0 + 62 + k * 74 + (37 if row % 2 else 0)
            if x < x1 - 40:
                tufts.append((x, y))
    pleats = ''.join(f'<path d="M {n(x - 37)} {n(y - 37)} L {n(x)} {n(y)} L {n(x + 37)} {n(y - 37)} M {n(x - 37)} {n(y + 37)} L {n(x)} {n(y)} L {n(x + 37)} {n(y + 37)}" '
                     'fill="none" stroke="#4A0628" stroke-width="2.4" opacity="0.35"/>' for x, y in tufts)
    buttons = ''.join(f'<circle cx="{n(x)}" cy="{n(y)}" r="4.2" fill="url(#g-goldBall)" stroke="{GE}" stroke-width="0.9"/>' for x, y in tufts)
    return (f'<path d="{lid_outer()}" fill="#2A0410" opacity="0.35" filter="url(#x-soft8)" transform="translate(6 10)"/>'
            f'<path d="{lid_outer()}" fill="url(#x-shell)" stroke="#5E0822" stroke-width="2.6"/>'
            f'<path d="{lid_inner()}" fill="url(#x-lining)" stroke="{GE}" stroke-width="5"/>'
            f'<path d="{lid_inner()}" fill="none" stroke="url(#g-goldH)" stroke-width="3"/>'
            f'<g clip-path="url(#x-lidIn)">{pleats}'
            f'<ellipse cx="{n(CX - 90)}" cy="{n(top + 90)}" rx="120" ry="60" fill="#FF8CC0" opacity="0.22" filter="url(#x-soft8)"/></g>'
            + buttons +
            f'<path d="M {n(x0 + 14)} {n(top + 60)} Q {n(x0 + 14)} {n(top + 14)} {n(x0 + 60)} {n(top + 12)}" fill="none" stroke="#FFFFFF" '
            'stroke-width="5" opacity="0.35" stroke-linecap="round"/>'
            + kit.twinkle(x1 - 40, top + 40, 0.9, opacity=0.9))


def back_roll():
    """the cushion's back roll: a plump satin pillow rising behind the ring, darkening into the slit"""
    x0, x1 = BASE[0] + 18, BASE[2] - 18
    pillow = (f'M {n(x0)} {n(SLIT + 2)} C {n(x0 - 4)} {n(SLIT - 30)} {n(x0 + 30)} {n(SLIT - 40)} {n(CX)} {n(SLIT - 40)} '
              f'C {n(x1 - 30)} {n(SLIT - 40)} {n(x1 + 4)} {n(SLIT - 30)} {n(x1)} {n(SLIT + 2)} Z')
    sheen = (f'M {n(x0 + 40)} {n(SLIT - 24)} C {n(CX - 90)} {n(SLIT - 36)} {n(CX + 40)} {n(SLIT - 37)} {n(x1 - 70)} {n(SLIT - 27)}')
    return (f'<path d="{pillow}" fill="url(#x-satin)" stroke="#93325E" stroke-width="2.2"/>'
            f'<clipPath id="x-pillow"><path d="{pillow}"/></clipPath>'
            f'<g clip-path="url(#x-pillow)">'
            f'<rect x="{n(x0)}" y="{n(SLIT - 14)}" width="{n(x1 - x0)}" height="20" fill="#6A1E3E" opacity="0.6" filter="url(#x-soft)"/>'
            f'<path d="{sheen}" fill="none" stroke="#FFFFFF" stroke-width="7" opacity="0.55" stroke-linecap="round" filter="url(#x-soft)"/>'
            f'<path d="{sheen}" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.8" stroke-linecap="round"/>'
            # soft folds of the satin towards the box's sides
            f'<path d="M {n(x0 + 24)} {n(SLIT - 6)} C {n(x0 + 40)} {n(SLIT - 22)} {n(x0 + 70)} {n(SLIT - 30)} {n(x0 + 110)} {n(SLIT - 34)} '
            f'M {n(x1 - 24)} {n(SLIT - 6)} C {n(x1 - 40)} {n(SLIT - 22)} {n(x1 - 70)} {n(SLIT - 30)} {n(x1 - 110)} {n(SLIT - 34)}" '
            'fill="none" stroke="#C77E9C" stroke-width="3" opacity="0.5" stroke-linecap="round"/>'
            # the ring's shadow falls to its lower right on the pillow
            + ''.join(f'<ellipse cx="{n(CX + dx)}" cy="{n(SLIT - 8)}" rx="16" ry="10" fill="#6A1E3E" opacity="0.3" filter="url(#x-soft)"/>'
                      for dx in (-60, 88)) + '</g>'
            # the dark crease of the slit the ring stands in
            f'<path d="M {n(x0 + 4)} {n(SLIT)} C {n(x0 + 60)} {n(SLIT + 3)} {n(x1 - 60)} {n(SLIT + 3)} {n(x1 - 4)} {n(SLIT)}" '
            'fill="none" stroke="#5E1434" stroke-width="5" stroke-linecap="round"/>')


def front():
    """the front roll and the base: everything the ring sinks behind"""
    bx0, btop, bx1, bbot = BASE
    x0, x1 = bx0 + 18, bx1 - 18
    # the front roll's top edge runs just above the slit, so it hides the band from the slit down
    roll = (f'M {n(x0)} {n(SLIT)} C {n(x0 - 6)} {n(SLIT + 48)} {n(x1 + 6)} {n(SLIT + 48)} {n(x1)} {n(SLIT)} '
            f'C {n(x1 - 40)} {n(SLIT - 3)} {n(x0 + 40)} {n(SLIT - 3)} {n(x0)} {n(SLIT)} Z')
    face = (f'M {n(bx0)} {n(btop + 34)} L {n(bx1)} {n(btop + 34)} L {n(bx1)} {n(bbot - 18)} Q {n(bx1)} {n(bbot)} {n(bx1 - 18)} {n(bbot)} '
            f'L {n(bx0 + 18)} {n(bbot)} Q {n(bx0)} {n(bbot)} {n(bx0)} {n(bbot - 18)} Z')
    rim = (f'M {n(bx0 - 6)} {n(btop + 20)} L {n(bx1 + 6)} {n(btop + 20)} L {n(bx1 + 6)} {n(btop + 40)} L {n(bx0 - 6)} {n(btop + 40)} Z')
    side_walls = (f'M {n(bx0)} {n(btop + 22)} L {n(bx0)} {n(btop - 6)} L {n(x0)} {n(SLIT - 6)} L {n(x0)} {n(btop + 24)} Z '
                  f'M {n(bx1)} {n(btop + 22)} L {n(bx1)} {n(btop - 6)} L {n(x1)} {n(SLIT - 6)} L {n(x1)} {n(btop + 24)} Z')
    return (f'<ellipse cx="{n(CX + 8)}" cy="{n(bbot + 4)}" rx="{n((bx1 - bx0) / 2 + 16)}" ry="10" fill="#2A0410" opacity="0.45" filter="url(#x-soft)"/>'
            f'<path d="{side_walls}" fill="url(#x-baseTop)" stroke="#5E0822" stroke-width="1.6"/>'
            f'<path d="{roll}" fill="url(#x-rollF)" stroke="#93325E" stroke-width="2.2"/>'
            f'<clipPath id="x-front"><path d="{roll}"/></clipPath><g clip-path="url(#x-front)">'
            # the satin's sheen along the roll, its shade underneath, and dimples where the band goes in
            f'<path d="M {n(x0 + 30)} {n(SLIT + 10)} C {n(CX - 80)} {n(SLIT + 17)} {n(CX + 80)} {n(SLIT + 17)} {n(x1 - 30)} {n(SLIT + 10)}" '
            'fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.6" stroke-linecap="round" filter="url(#x-soft)"/>'
            f'<path d="M {n(x0 + 60)} {n(SLIT + 9)} C {n(CX - 60)} {n(SLIT + 15)} {n(CX + 60)} {n(SLIT + 15)} {n(x1 - 90)} {n(SLIT + 10)}" '
            'fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.9" stroke-linecap="round"/>'
            f'<path d="M {n(x0)} {n(SLIT + 40)} C {n(CX - 100)} {n(SLIT + 34)} {n(CX + 100)} {n(SLIT + 34)} {n(x1)} {n(SLIT + 40)}" '
            'fill="none" stroke="#8E3A5E" stroke-width="12" opacity="0.35" filter="url(#x-soft)"/>'
            + ''.join(f'<ellipse cx="{n(CX + s * 75)}" cy="{n(SLIT)}" rx="24" ry="5" fill="#5E1434" opacity="0.55" filter="url(#x-soft)"/>'
                      for s in (-1, 1)) + '</g>'
            f'<path d="{face}" fill="url(#x-shellH)" stroke="#5E0822" stroke-width="2.6"/>'
            f'<path d="{rim}" fill="url(#g-goldH)" stroke="{GE}" stroke-width="1.8"/>'
            f'<path d="M {n(bx0)} {n(btop + 25)} L {n(bx1)} {n(btop + 25)}" stroke="#FFF3B8" stroke-width="1.6" opacity="0.8"/>'
            f'<path d="M {n(bx0 + 14)} {n(bbot - 26)} L {n(bx1 - 14)} {n(bbot - 26)}" stroke="#F4C03E" stroke-width="3" '
            'stroke-dasharray="0 12" stroke-linecap="round"/>'
            # the gold clasp in the middle of the base and a little lotus on it
            f'<rect x="{n(CX - 22)}" y="{n(btop + 36)}" width="44" height="36" rx="8" fill="url(#g-gold)" stroke="{GE}" stroke-width="1.6"/>'
            f'<circle cx="{n(CX)}" cy="{n(btop + 54)}" r="8" fill="url(#x-rollF)" stroke="{GE}" stroke-width="1.4"/>'
            f'<circle cx="{n(CX - 2.6)}" cy="{n(btop + 51)}" r="2.4" fill="#FFFFFF" opacity="0.85"/>'
            f'<path d="M {n(bx0 + 30)} {n(btop + 60)} C {n(bx0 + 28)} {n(btop + 90)} {n(bx0 + 30)} {n(btop + 110)} {n(bx0 + 36)} {n(bbot - 34)}" '
            'fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.25" stroke-linecap="round"/>'
            + ''.join(f'<ellipse cx="{n(x)}" cy="{n(bbot + 2)}" rx="14" ry="7" fill="url(#g-goldBall)" stroke="{GE}" stroke-width="1.2"/>'
                      for x in (bx0 + 30, bx1 - 30)))


def svg(**args):
    w, h = kit.canvas(__file__, args)
    body = front() if args['part'] == 'front' else lid() + back_roll() + front()
    return cut(w, h, '384,530', defs(), body)
