"""The padlock on a locked level card, 100 x 120, centred on the card's lower-right corner: a steel-gold
shackle, a heart-topped gold body with an engraved rim, a ruby, a dark keyhole and one glint."""

import figures_path  # noqa: F401
from fig_paint import svg_doc
import festive as fx

DEFS = '''
  <linearGradient id="p-body" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#FFF3B8"/><stop offset="0.35" stop-color="#F6C746"/><stop offset="0.75" stop-color="#D99A2A"/><stop offset="1" stop-color="#A86A10"/>
  </linearGradient>
  <linearGradient id="p-shackle" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#9A7A40"/><stop offset="0.3" stop-color="#FFF1C4"/><stop offset="0.6" stop-color="#D9B768"/><stop offset="1" stop-color="#8A6A30"/>
  </linearGradient>
  <radialGradient id="p-hole" cx="0.4" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#6A3A10"/><stop offset="1" stop-color="#2A1404"/>
  </radialGradient>
'''

BODY = 'M 14 58 C 14 52 18 48 24 48 L 76 48 C 82 48 86 52 86 58 L 86 100 C 86 108 80 114 72 114 L 28 114 C 20 114 14 108 14 100 Z'


def svg(**args):
    body = f'''
  <ellipse cx="52" cy="112" rx="38" ry="8" fill="#4A0E2C" opacity="0.35" filter="url(#soft2)"/>
  <!-- shackle -->
  <path d="M 28 54 L 28 34 C 28 18 38 8 50 8 C 62 8 72 18 72 34 L 72 54" fill="none" stroke="#6A4A10" stroke-width="16" stroke-linecap="round"/>
  <path d="M 28 54 L 28 34 C 28 18 38 8 50 8 C 62 8 72 18 72 34 L 72 54" fill="none" stroke="url(#p-shackle)" stroke-width="11" stroke-linecap="round"/>
  <path d="M 31 40 L 31 33 C 31 22 38 14 47 12" fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" opacity="0.7"/>
  <!-- body -->
  <path d="{BODY}" fill="#5A3A08" opacity="0.35" transform="translate(2 4)" filter="url(#soft2)"/>
  <path d="{BODY}" fill="url(#p-body)" stroke="#8A5A10" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M 20 60 C 20 56 22 54 26 54 L 74 54 C 78 54 80 56 80 60 L 80 98 C 80 104 76 108 70 108 L 30 108 C 24 108 20 104 20 98 Z" fill="none" stroke="#B87714" stroke-width="1.6" stroke-dasharray="0 5" stroke-linecap="round"/>
  <path d="M 22 56 L 78 56" stroke="#FFF8D8" stroke-width="2" stroke-linecap="round" opacity="0.8"/>
  <!-- ruby above the keyhole -->
  <circle cx="50" cy="66" r="6.5" fill="url(#gold)" stroke="#8A5A10" stroke-width="1.2"/>
  <circle cx="50" cy="66" r="4.2" fill="url(#ruby)" stroke="#7A0C24" stroke-width="0.8"/>
  <!-- keyhole -->
  <path d="M 50 76 C 55.5 76 59 80 59 85 C 59 88.5 57 91 55 92.5 L 57 104 L 43 104 L 45 92.5 C 43 91 41 88.5 41 85 C 41 80 44.5 76 50 76 Z" fill="url(#p-hole)" stroke="#8A5A10" stroke-width="1.2"/>
  <path d="M 46 82 C 47 80 49 79 51 79" fill="none" stroke="#FFFFFF" stroke-width="1.2" stroke-linecap="round" opacity="0.4"/>
  <ellipse cx="28" cy="72" rx="4" ry="12" fill="#FFFFFF" opacity="0.45"/>
  {fx.sparkle(78, 54, 0.7)}'''
    return svg_doc(100, 120, body, fx.FESTIVE_DEFS + DEFS)
