"""Shared colours of Marigold Wedding.

Every gradient is light (upper left) -> base -> shade, and every outline is a
darker shade of the fill it edges, never black.
"""

# Button faces: light, base, shade, outline, icon shadow, icon.
# Coloured faces carry white icons; the cream tool face carries magenta ones.
FACES = {
    'magenta': ('#FF86B3', '#E23F7D', '#A8124E', '#8E0F40', '#9A1049', '#FFFFFF'),
    'teal':    ('#6FE3D6', '#17A2A0', '#0B6466', '#08504F', '#0A5658', '#FFFFFF'),
    'cream':   ('#FFFFFF', '#FFF1F5', '#F6CFDD', '#D98AA8', '#F2B8CC', '#E23F7D'),
    'play':    ('#FF8FBA', '#E8367A', '#A3104C', '#8A0E40', '#961047', '#FFFFFF'),
}

# Button rims: top, middle, bottom, outline, groove between rim and face.
RIMS = {
    'gold':  ('#FFF3B8', '#F4C03E', '#C7861A', '#8A5A10', '#A86E14'),
    'pink':  ('#FFB3CD', '#FF92B8', '#C2185B', '#8E0F40', '#A8124E'),
    'white': ('#FFFFFF', '#FFF6F9', '#F3D2DF', '#C98AA4', '#D9A2B8'),
}

GOLD = ('#FFF3B8', '#F4C03E', '#C7861A')
GOLD_EDGE = '#8A5A10'
GOLD_BALL = ('#FFFCE6', '#F6C746', '#B87714')
GOLD_SHEEN = '#FFE58A'

RUBY = ('#FF8FA6', '#E0264A', '#8E0F2B', '#7A0C24')
EMERALD = ('#9FF0C6', '#21A369', '#0C5A37', '#0A4A2D')
PEARL = ('#FFFFFF', '#FBF3E4', '#DCCDB4', '#C9B79A')

WOOD = ('#E9B276', '#B7743E')
WOOD_LIP = ('#FFE2B4', '#E6AD70')
WOOD_SEAM = '#9A5E2E'
WOOD_DEEP = '#7A4420'
PINK_INLAY = '#F6A5C0'
PANEL_INLAY = ('#FFF6F9', '#F8CFDE')

RAINBOW = ('#FF3030', '#FFB020', '#F4F030', '#35D86A', '#2FC8F0', '#5A5CF0', '#E040C8')

# A warm plum for soft shadows cast on any background.
SHADOW = '#4A0E2C'
WOOD_SHADOW = '#5A2A10'

# Skin of the first bride: light, base, shade, outline, highlight.
SKIN = ('#F9D8BC', '#EDB68D', '#D8976C', '#AE6B45', '#FFF1E2')
