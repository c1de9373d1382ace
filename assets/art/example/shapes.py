import math
def star_points(n, s):
    c, r1, r2 = s / 2, s * 0.45, s * 0.2
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.pi * i / n - math.pi / 2
        pts.append(f'{c + r * math.cos(a):.2f},{c + r * math.sin(a):.2f}')
    return ' '.join(pts)
