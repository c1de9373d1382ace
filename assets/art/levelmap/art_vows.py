"""The ring ceremony's picture (level 9): the groom's hand, in his sherwani cuff, holds the bride's
hennaed hand from beneath while a ruby ring shines on her finger; hearts float up round them."""

import figures_path  # noqa: F401
import fig_looks as L
import festive as fx
from art_mehndi import union, mandala, HENNA
from art_paper import heart

BRIDE, GROOM = L.PAL[1], L.PAL['groom']

# her hand, pointing along +x from the knuckles (0, 0): forearm, back of the hand, four fingers, thumb
HER_HAND = ('<rect x="-230" y="-36" width="190" height="72" rx="30"/>'
            '<rect x="-76" y="-44" width="104" height="92" rx="38"/>'
            '<rect x="-4" y="-44" width="96" height="27" rx="13.5"/>'
            '<rect x="-4" y="-16" width="108" height="29" rx="14.5"/>'
            '<rect x="-4" y="14" width="96" height="27" rx="13.5"/>'
            '<rect x="-10" y="40" width="76" height="23" rx="11.5" transform="rotate(8 -10 52)"/>'
            '<rect x="-60" y="-70" width="70" height="28" rx="14" transform="rotate(-28 -60 -56)"/>')
# his hand under hers, pointing along -x from his knuckles (0, 0); his fingers curl under her fingers
HIS_HAND = ('<rect x="40" y="-34" width="220" height="80" rx="32"/>'
            '<rect x="-30" y="-44" width="110" height="100" rx="40"/>'
            '<rect x="-110" y="-30" width="120" height="30" rx="15"/>'
            '<rect x="-116" y="-2" width="126" height="30" rx="15"/>'
            '<rect x="-104" y="26" width="114" height="28" rx="14"/>')
HIS_THUMB = '<rect x="-86" y="-80" width="96" height="30" rx="15" transform="rotate(18 10 -65)"/>'


def skin(gid, pal):
    return (f'<linearGradient id="{gid}" x1="0" y1="-60" x2="0" y2="60" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{pal["SKL"]}"/><stop offset="0.55" stop-color="{pal["SKB"]}"/>'
            f'<stop offset="1" stop-color="{pal["SKS"]}"/></linearGradient>')


def her_hand():
    h = HENNA
    tips = ''.join(f'<rect x="{x}" y="{y}" width="26" height="{hh}" rx="{hh / 2}"/>' for x, y, hh in [(66, -44, 27), (78, -16, 29), (66, 14, 27)])
    mehndi = f'''
  <clipPath id="v-herClip">{HER_HAND}</clipPath>
  <g clip-path="url(#v-herClip)">
    <g fill="{h}">{tips}<rect x="48" y="40" width="22" height="23" rx="11" transform="rotate(8 -10 52)"/></g>
    {mandala(-30, 2, 0.62)}
    <g fill="none" stroke="{h}" stroke-width="2" stroke-linecap="round">
      <path d="M 24 -36 L 24 -24 M 30 -36 L 30 -24 M 24 -8 L 24 4 M 30 -8 L 30 4 M 24 22 L 24 34 M 30 22 L 30 34"/>
      <path d="M -76 -30 C -82 -10 -82 14 -76 34"/>
    </g>
  </g>'''
    bangles = ''.join(f'<g transform="translate({x} 0)"><path d="M 0 -40 A 10 40 0 0 1 0 40" fill="none" stroke="#5A2A08" stroke-width="10" stroke-linecap="round"/>'
                      f'<path d="M 0 -40 A 10 40 0 0 1 0 40" fill="none" stroke="{"url(#gold)" if i % 2 == 0 else "url(#ruby)"}" stroke-width="7" stroke-linecap="round"/></g>'
                      for i, x in enumerate(range(-150, -100, 10)))
    ring = ('<path d="M 44 13 C 40 20 40 34 44 41" fill="none" stroke="#8A5A10" stroke-width="9" stroke-linecap="round"/>'
            '<path d="M 44 13 C 40 20 40 34 44 41" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>'
            '<path d="M 34 2 L 44 -10 L 54 2 L 44 14 Z" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1.6" stroke-linejoin="round"/>'
            '<path d="M 40 0 L 44 -6 L 47 -1 Z" fill="#FFFFFF" opacity="0.85"/>')
    return union(HER_HAND, 'url(#v-herSkin)', BRIDE['SKO'], 5) + mehndi + bangles + ring


def his_hand():
    cuff = ('<rect x="150" y="-50" width="140" height="112" rx="16" fill="url(#v-cuff)" stroke="#9A7430" stroke-width="2.5"/>'
            '<path d="M 156 -50 L 156 62" stroke="#8A5A10" stroke-width="12"/><path d="M 156 -50 L 156 62" stroke="url(#gold)" stroke-width="8"/>'
            '<g fill="#D9B25C">' + ''.join(f'<path d="M {x} {y} l 3 6 l -3 6 l -3 -6 Z"/>' for x in (190, 230, 270) for y in (-34, -4, 26)) + '</g>')
    return union(HIS_HAND, 'url(#v-hisSkin)', GROOM['SKO'], 5) + cuff


def exchange():
    defs = (skin('v-herSkin', BRIDE) + skin('v-hisSkin', GROOM)
            + '<linearGradient id="v-cuff" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF6DE"/>'
              '<stop offset="1" stop-color="#E2C27A"/></linearGradient>')
    thumb = union(HIS_THUMB, 'url(#v-hisSkin)', GROOM['SKO'], 5)
    hearts = (heart(240, 170, 2.6, '#F0385E', '#8E0F2B') + heart(150, 150, 1.1, '#FF6F9C', '#B8145A', -16)
              + heart(336, 140, 1.3, '#FF6F9C', '#B8145A', 14) + heart(104, 230, 0.7, '#FFB3CA', '#D94A7E')
              + heart(392, 220, 0.8, '#FFB3CA', '#D94A7E', 10))
    glow = '<circle cx="240" cy="160" r="70" fill="#FFE27A" opacity="0.45" filter="url(#soft14)"/>'
    art = ('<ellipse cx="240" cy="300" rx="190" ry="190" fill="#FFFFFF" opacity="0.35" filter="url(#soft8)"/>' + glow + hearts
           + f'<g transform="translate(262 366) rotate(-14)">{his_hand()}</g>'
           + f'<g transform="translate(178 344) rotate(-22)">{her_hand()}</g>'
           + f'<g transform="translate(262 366) rotate(-14)">{thumb}</g>'
           + '<ellipse cx="226" cy="136" rx="8" ry="5" fill="#FFFFFF" opacity="0.6" transform="rotate(-35 226 136)"/>'
           + fx.sparkle(226, 308, 1.4) + fx.sparkle(120, 330, 0.7) + fx.sparkle(360, 270, 0.8))
    return defs, art
