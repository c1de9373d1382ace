"""The makeup level's picture (level 6): a round vanity mirror on a stand catching the light, an open
eye-shadow palette, a gold lipstick and a big powder brush."""

import math

import festive as fx

DEFS = '''
  <linearGradient id="u-glass" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#F4ECFF"/><stop offset="0.5" stop-color="#D8C4F4"/><stop offset="1" stop-color="#B9A0E4"/>
  </linearGradient>
  <linearGradient id="u-frame" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FF9CC0"/><stop offset="1" stop-color="#C2185B"/>
  </linearGradient>
  <linearGradient id="u-case" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFB3CD"/><stop offset="1" stop-color="#D9487E"/>
  </linearGradient>
  <linearGradient id="u-tube" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#B87714"/><stop offset="0.3" stop-color="#FFF3B8"/><stop offset="0.6" stop-color="#F4C03E"/><stop offset="1" stop-color="#A86A10"/>
  </linearGradient>
  <linearGradient id="u-bullet" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#A3103C"/><stop offset="0.35" stop-color="#FF5A7E"/><stop offset="1" stop-color="#B8143E"/>
  </linearGradient>
  <linearGradient id="u-handle" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#8E2E8A"/><stop offset="0.4" stop-color="#D27AC8"/><stop offset="1" stop-color="#7A1A74"/>
  </linearGradient>
  <radialGradient id="u-bristle" cx="0.4" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#FFF4F0"/><stop offset="0.6" stop-color="#F6D2C4"/><stop offset="1" stop-color="#D8A08E"/>
  </radialGradient>
'''

PANS = ['#F27BA8', '#9B5BD6', '#FFB48A', '#F4C03E', '#1FA6A0', '#E0264A']


def mirror():
    return f'''
  <g>
    <path d="M 150 392 L 150 330" stroke="#8A5A10" stroke-width="12" stroke-linecap="round"/>
    <path d="M 150 392 L 150 330" stroke="url(#gold)" stroke-width="8" stroke-linecap="round"/>
    <ellipse cx="150" cy="402" rx="54" ry="14" fill="url(#gold)" stroke="#8A5A10" stroke-width="2"/>
    <circle cx="150" cy="226" r="104" fill="#4A0E2C" opacity="0.25" transform="translate(3 6)" filter="url(#soft4)"/>
    <circle cx="150" cy="226" r="104" fill="url(#u-frame)" stroke="#8E0F40" stroke-width="2.5"/>
    {''.join(f'<circle cx="{150 + 96 * math.cos(i * 0.5236):.1f}" cy="{226 + 96 * math.sin(i * 0.5236):.1f}" r="5" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="0.8"/>' for i in range(12))}
    <circle cx="150" cy="226" r="84" fill="url(#u-glass)" stroke="#8A5A10" stroke-width="3"/>
    <path d="M 96 190 L 146 150 L 162 156 L 108 204 Z M 106 222 L 168 166 L 176 172 L 114 230 Z" fill="#FFFFFF" opacity="0.55"/>
    <path d="M 90 256 C 104 286 132 302 162 304" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.5"/>
  </g>'''


def palette():
    pans = ''
    for i, c in enumerate(PANS):
        x, y = 196 + (i % 3) * 48, 394 + (i // 3) * 40
        pans += (f'<ellipse cx="{x}" cy="{y}" rx="20" ry="14" fill="#8A3A5A" opacity="0.5"/>'
                 f'<ellipse cx="{x}" cy="{y - 1}" rx="18" ry="12" fill="{c}"/>'
                 f'<ellipse cx="{x - 6}" cy="{y - 5}" rx="6" ry="3" fill="#FFFFFF" opacity="0.5"/>')
    return f'''
  <g>
    <rect x="160" y="360" width="168" height="100" rx="18" fill="#4A0E2C" opacity="0.3" transform="translate(3 6)" filter="url(#soft4)"/>
    <rect x="160" y="360" width="168" height="100" rx="18" fill="url(#u-case)" stroke="#8E0F40" stroke-width="2.5"/>
    <rect x="170" y="370" width="148" height="80" rx="12" fill="#FFF1F5" stroke="#D98AA8" stroke-width="1.6"/>
    {pans}
    <path d="M 168 366 L 320 366" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" opacity="0.5"/>
  </g>'''


def lipstick():
    return '''
  <g transform="translate(350 260) rotate(12)">
    <ellipse cx="0" cy="118" rx="30" ry="8" fill="#4A0E2C" opacity="0.3" filter="url(#soft2)"/>
    <path d="M -16 -30 L -16 -74 C -16 -86 -2 -100 16 -106 L 16 -30 Z" fill="url(#u-bullet)" stroke="#7A0C24" stroke-width="2" stroke-linejoin="round"/>
    <path d="M -10 -40 L -10 -76 C -8 -84 -2 -90 4 -94" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>
    <rect x="-20" y="-34" width="40" height="44" rx="4" fill="url(#u-tube)" stroke="#8A5A10" stroke-width="2"/>
    <rect x="-24" y="8" width="48" height="106" rx="6" fill="url(#u-tube)" stroke="#8A5A10" stroke-width="2"/>
    <path d="M -24 30 L 24 30 M -24 92 L 24 92" stroke="#8A5A10" stroke-width="1.6" opacity="0.7"/>
    <circle cx="0" cy="61" r="8" fill="url(#ruby)" stroke="#7A0C24" stroke-width="1"/>
    <path d="M -14 14 L -14 108" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.5"/>
  </g>'''


def brush():
    return '''
  <g transform="translate(300 214) rotate(-34)">
    <rect x="-9" y="0" width="18" height="150" rx="9" fill="url(#u-handle)" stroke="#5A0E56" stroke-width="2"/>
    <path d="M -4 10 L -4 136" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" opacity="0.5"/>
    <rect x="-12" y="-26" width="24" height="30" rx="4" fill="url(#u-tube)" stroke="#8A5A10" stroke-width="1.8"/>
    <path d="M -12 -24 C -30 -40 -34 -76 -16 -96 C -6 -106 6 -106 16 -96 C 34 -76 30 -40 12 -24 Z" fill="url(#u-bristle)" stroke="#B87A6A" stroke-width="2"/>
    <path d="M -16 -96 C -6 -106 6 -106 16 -96 C 22 -88 24 -80 24 -72 C 10 -80 -10 -80 -24 -72 C -24 -80 -22 -88 -16 -96 Z" fill="#F27BA8" opacity="0.8"/>
    <path d="M -8 -40 C -14 -58 -14 -74 -8 -86 M 4 -38 C 2 -56 2 -72 6 -86" fill="none" stroke="#D8A08E" stroke-width="1.6" opacity="0.8"/>
  </g>'''


def makeup():
    powder = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#F27BA8" opacity="0.5"/>' for x, y, r in
                     [(222, 120, 3), (236, 134, 2), (210, 142, 2.4), (248, 114, 1.8), (200, 124, 1.6)])
    art = ('<ellipse cx="240" cy="300" rx="190" ry="190" fill="#FFFFFF" opacity="0.35" filter="url(#soft8)"/>'
           + mirror() + brush() + palette() + lipstick() + powder
           + fx.sparkle(150, 190, 1.2) + fx.sparkle(100, 120, 0.7) + fx.sparkle(400, 140, 0.9))
    return DEFS, art
