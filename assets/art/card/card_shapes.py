"""The six outlines of the invitation card, one model shared by the frames and the papers.

The paper of background b under frame f is exactly frame f's outline filled with pattern b, so both
pictures draw the outline from here, on the one card canvas (460 x 600 at the table's sizes, origin at
its centre, y down). outline(f, d) is frame f's outline pulled in by d units all round; d = 0 is the
edge of the paper.

What the other card layers need from every outline, in card units (the card sits at game (384, 450)):
  - the wording box, x -180..180 and y -90..130, lies on clear paper (frames keep out of it);
  - the small icon box, x -90..90 and y -250..-130, lies on clear paper;
  - the top edge reaches y -294 at the centre, so the topper drawn behind the card shows above it.
"""

from svgkit import num as n

# half width of the paper, its top (at the centre) and its bottom
HW, TOP, BOT = 222.0, -294.0, 290.0

def _arch(d):
    # straight sides up to the spring line, then half an ellipse over the top
    hw, spring, bot, r = HW - d, -84.0, BOT - d, max(2.0, 24.0 - d)
    ry = spring - (TOP + d)
    return (f'M {n(-hw)} {n(bot - r)} Q {n(-hw)} {n(bot)} {n(-hw + r)} {n(bot)} L {n(hw - r)} {n(bot)} '
            f'Q {n(hw)} {n(bot)} {n(hw)} {n(bot - r)} L {n(hw)} {n(spring)} '
            f'A {n(hw)} {n(ry)} 0 0 0 {n(-hw)} {n(spring)} Z')

def rounded_rect(x0, y0, x1, y1, r):
    return (f'M {n(x0 + r)} {n(y0)} L {n(x1 - r)} {n(y0)} A {n(r)} {n(r)} 0 0 1 {n(x1)} {n(y0 + r)} '
            f'L {n(x1)} {n(y1 - r)} A {n(r)} {n(r)} 0 0 1 {n(x1 - r)} {n(y1)} L {n(x0 + r)} {n(y1)} '
            f'A {n(r)} {n(r)} 0 0 1 {n(x0)} {n(y1 - r)} L {n(x0)} {n(y0 + r)} A {n(r)} {n(r)} 0 0 1 '
            f'{n(x0 + r)} {n(y0)} Z')

# the scalloped card: a rectangle whose edges are runs of half-round bumps
SC_R = 13.0            # bump radius
SC_BOX = (-HW + SC_R, TOP + SC_R, HW - SC_R, BOT - SC_R)

def _scallop_edge(x0, y0, x1, y1, count, r):
    """bumps bulging outwards (to the left of the direction of travel in y-down space)"""
    out = []
    for i in range(1, count + 1):
        t = i / count
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        out.append(f'A {n(r)} {n(r)} 0 0 1 {n(x)} {n(y)}')
    return ' '.join(out)

def _scallop(d):
    if d > 0:
        x0, y0, x1, y1 = SC_BOX
        return rounded_rect(x0 + d - SC_R, y0 + d - SC_R, x1 - d + SC_R, y1 - d + SC_R, max(4.0, 18 - d))
    x0, y0, x1, y1 = SC_BOX
    nx, ny = 16, 22
    rx = (x1 - x0) / nx / 2 + 0.01
    ry = (y1 - y0) / ny / 2 + 0.01
    return (f'M {n(x0)} {n(y0)} ' + _scallop_edge(x0, y0, x1, y0, nx, max(rx, SC_R)) + ' ' +
            _scallop_edge(x1, y0, x1, y1, ny, max(ry, SC_R)) + ' ' +
            _scallop_edge(x1, y1, x0, y1, nx, max(rx, SC_R)) + ' ' +
            _scallop_edge(x0, y1, x0, y0, ny, max(ry, SC_R)) + ' Z')

def _mandala(d):
    # a rectangle whose corners are cut in by quarter circles, where the mandalas sit
    x0, y0, x1, y1 = -HW + d, TOP + d, HW - d, BOT - d
    c = max(6.0, 34.0 - d)
    return (f'M {n(x0 + c)} {n(y0)} L {n(x1 - c)} {n(y0)} A {n(c)} {n(c)} 0 0 0 {n(x1)} {n(y0 + c)} '
            f'L {n(x1)} {n(y1 - c)} A {n(c)} {n(c)} 0 0 0 {n(x1 - c)} {n(y1)} L {n(x0 + c)} {n(y1)} '
            f'A {n(c)} {n(c)} 0 0 0 {n(x0)} {n(y1 - c)} L {n(x0)} {n(y0 + c)} A {n(c)} {n(c)} 0 0 0 '
            f'{n(x0 + c)} {n(y0)} Z')

def _garland(d):
    return rounded_rect(-HW + d, TOP + d, HW - d, BOT - d, max(6.0, 38.0 - d))

# the temple arch: straight jambs up to the spring line, then an ogee-pointed arch to the apex
T_SPRING = -80.0

def temple_curve(d):
    """the right half of the temple arch, from the spring line up to the apex, as cubic segments"""
    hw, top = HW - d, TOP + d * 0.9
    s = T_SPRING
    return [((hw, s), (hw, s - 150), (hw * 0.55, top + 10), (0, top))]

def _temple(d):
    hw, bot = HW - d, BOT - d
    (p0, c1, c2, p1), = temple_curve(d)
    return (f'M {n(-hw)} {n(bot)} L {n(hw)} {n(bot)} L {n(hw)} {n(T_SPRING)} '
            f'C {n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(p1[0])} {n(p1[1])} '
            f'C {n(-c2[0])} {n(c2[1])} {n(-c1[0])} {n(c1[1])} {n(-hw)} {n(T_SPRING)} Z')

def bezier(p0, c1, c2, p1, t):
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p1[0],
            u ** 3 * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p1[1])

OV_CY, OV_RY = -2.0, 292.0

def _oval(d):
    rx, ry = HW - d, OV_RY - d
    return (f'M {n(-rx)} {n(OV_CY)} A {n(rx)} {n(ry)} 0 1 1 {n(rx)} {n(OV_CY)} '
            f'A {n(rx)} {n(ry)} 0 1 1 {n(-rx)} {n(OV_CY)} Z')

_OUTLINES = {1: _arch, 2: _scallop, 3: _mandala, 4: _garland, 5: _temple, 6: _oval}

def outline(frame, d=0.0):
    """frame's card outline pulled in by d; frame is 1..6"""
    return _OUTLINES[int(frame)](float(d))

