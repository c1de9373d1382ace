import math
from shapes import star_points
from svgkit import doc

def svg(size='96', fill='#FFB300', points='5'):
    s = int(size)
    return doc(s, s, f'<polygon points="{star_points(int(points), s)}" fill="{fill}" stroke="#C77800" stroke-width="4"/>')
