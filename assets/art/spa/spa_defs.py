"""Paints shared by the spa's pictures: the room's tiles and bamboo, terry cloth, porcelain, chrome,
creams and skin blemishes. Ids carry the 'x-' prefix of the spa."""

import svgkit as kit

FILTERS = kit.blur('x-soft1', 1) + kit.blur('x-soft2', 2) + kit.blur('x-soft4', 4) + kit.blur('x-soft8', 8)

# the three lotions and the soap: (light, base, deep) - the jar, the applier's tip and the mask share them
CREAMS = {
    'soap': ('#FFFFFF', '#F3F7FF', '#C9D6EA'),
    'clay': ('#D9F2C2', '#9ACB7A', '#5E9A4A'),      # green clay, page 2
    'rose': ('#FFE0EA', '#F7A8C2', '#D0668E'),      # rose cream, page 3
    'honey': ('#FFF1C2', '#F5C96A', '#C98A2A'),     # honey and turmeric, page 4
}

DEFS = (FILTERS + kit.gold_defs() + kit.gloss_defs() +
        kit.linear('x-wall', [(0, '#DDF5F0'), (1, '#B6E3DA')]) +
        kit.radial('x-glow', [(0, '#FFFDF6', 0.95), (1, '#FFFDF6', 0)], 384, 430, 460, user=True) +
        kit.linear('x-niche', [(0, '#E6F8F4'), (0.6, '#F3FCF9'), (1, '#FFF9F2')]) +
        kit.linear('x-bamboo', [(0, '#5FA95A'), (0.4, '#A5D98A'), (1, '#4C8E48')], 0, 0, 1, 0) +
        kit.radial('x-bubble', [(0, '#FFFFFF', 0.9), (0.6, '#FFFFFF', 0.15), (1, '#D8F0FF', 0.5)], 0.35, 0.3, 0.75) +
        kit.linear('x-towelPink', [(0, '#FFE6EF'), (0.6, '#FFC7DA'), (1, '#F4A6C2')]) +
        kit.radial('x-towelDome', [(0, '#FFFFFF'), (0.5, '#FFF3F6'), (0.85, '#F6D2DE'), (1, '#E7A9C0')], 320, 150, 320, user=True) +
        kit.linear('x-towelRoll', [(0, '#FFFFFF'), (0.55, '#FBE3EB'), (1, '#EBB3C7')]) +
        kit.linear('x-towelMint', [(0, '#E2FAF4'), (1, '#8FD3C4')]) +
        '<pattern id="x-terry" width="7" height="7" patternUnits="userSpaceOnUse">'
        '<circle cx="2" cy="2" r="1.1" fill="#FFFFFF" opacity="0.55"/>'
        '<circle cx="5.5" cy="5.5" r="1.1" fill="#D87A9E" opacity="0.25"/></pattern>'
        '<pattern id="x-tiles" width="64" height="64" patternUnits="userSpaceOnUse">'
        '<rect x="2" y="2" width="60" height="60" rx="9" fill="#FFFFFF" opacity="0.22"/>'
        '<path d="M 6 10 C 6 6 8 4 12 4 L 40 4" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.5" stroke-linecap="round"/></pattern>' +
        kit.linear('x-soapPink', [(0, '#FFD0E2'), (1, '#F27BA8')]) +
        kit.linear('x-dish', [(0, '#FFFFFF'), (1, '#9EDDD2')]) +
        kit.linear('x-chrome', [(0, '#FFFFFF'), (0.45, '#D6E2EA'), (1, '#8FA3B3')]) +
        kit.linear('x-chromeH', [(0, '#8FA3B3'), (0.5, '#FFFFFF'), (1, '#8FA3B3')], 0, 0, 1, 0) +
        kit.radial('x-showerFace', [(0, '#FFFFFF'), (1, '#D9E6EE')], 0.4, 0.35, 0.75) +
        kit.radial('x-pimple', [(0, '#FFC2B8'), (0.55, '#F07A78'), (1, '#C84B55', 0.9)], 0.4, 0.35, 0.7) +
        kit.linear('x-woodLip', [(0, '#FFE2B4'), (1, '#E6AD70')]) +
        kit.linear('x-porcelain', [(0, '#FFFFFF'), (0.6, '#F4F1EC'), (1, '#D8CFC4')], 0, 0, 1, 0) +
        kit.radial('x-glass', [(0, '#FFFFFF', 0.18), (0.7, '#DDF2FF', 0.22), (1, '#A8D8F0', 0.45)], 0.4, 0.35, 0.7) +
        kit.radial('x-cukeFlesh', [(0, '#F4FFD8'), (0.7, '#D6F0A0'), (1, '#B4DC78')], 0.45, 0.42, 0.7) +
        kit.linear('x-cukeRind', [(0, '#5FAF4A'), (1, '#2E6E2A')]) +
        kit.radial('x-gel', [(0, '#FFF4F8', 0.95), (0.45, '#FFB8D2', 0.92), (1, '#E8609A', 0.92)], 0.4, 0.3, 0.8) +
        kit.linear('x-magenta', [(0, '#FF7FB0'), (0.55, '#E0367A'), (1, '#A81A58')]) +
        kit.linear('x-teal', [(0, '#8FE6D6'), (0.55, '#2FB3A0'), (1, '#1A7A6E')]) +
        kit.linear('x-skinHand', [(0, '#F9D8BC'), (0.6, '#EDB68D'), (1, '#D8976C')]) +
        ''.join(kit.linear(f'x-{k}', [(0, a), (0.5, b), (1, c)]) +
                kit.radial(f'x-{k}R', [(0, a), (0.6, b), (1, c)], 0.4, 0.35, 0.75) for k, (a, b, c) in CREAMS.items()))
