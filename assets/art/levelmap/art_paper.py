"""Pictures of the first two levels, drawn round the card's middle (240, 300) and kept clear of the
lock's corner: an invitation card sliding out of its envelope with a wax seal (level 1), and a gold
ring with a big ruby standing in an open velvet box (level 2). Each returns (defs, body)."""

import festive as fx


def heart(x, y, s, fill, stroke, rot=0):
    return (f'<path d="M 0 6 C -2 2 -12 -4 -12 -11 C -12 -17 -7 -20 -3 -20 C -1 -20 0 -18 0 -16 C 0 -18 1 -20 3 -20 '
            f'C 7 -20 12 -17 12 -11 C 12 -4 2 2 0 6 Z" transform="translate({x} {y}) rotate({rot}) scale({s})" '
            f'fill="{fill}" stroke="{stroke}" stroke-width="{1.4 / s:.2f}" stroke-linejoin="round"/>')


def invitation():
    defs = '''
  <linearGradient id="a-env" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#FF8FB4"/><stop offset="0.5" stop-color="#EE4A84"/><stop offset="1" stop-color="#B8145A"/>
  </linearGradient>
  <linearGradient id="a-envIn" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFD0E0"/><stop offset="1" stop-color="#F58AB0"/>
  </linearGradient>
  <linearGradient id="a-paper" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#FFFDF4"/><stop offset="1" stop-color="#FBE9C8"/>
  </linearGradient>
  <radialGradient id="a-seal" cx="0.4" cy="0.35" r="0.7">
    <stop offset="0" stop-color="#FF6A6A"/><stop offset="0.6" stop-color="#D11E3A"/><stop offset="1" stop-color="#8E0F2B"/>
  </radialGradient>'''
    card = '''
  <g transform="rotate(-7 240 260)">
    <rect x="128" y="120" width="226" height="250" rx="10" fill="#8A3A10" opacity="0.25" transform="translate(4 6)" filter="url(#soft4)"/>
    <rect x="128" y="120" width="226" height="250" rx="10" fill="url(#a-paper)" stroke="#C9A060" stroke-width="2"/>
    <rect x="140" y="132" width="202" height="226" rx="6" fill="none" stroke="url(#gold)" stroke-width="5"/>
    <rect x="148" y="140" width="186" height="210" rx="4" fill="none" stroke="#E2336F" stroke-width="1.6" stroke-dasharray="0 7" stroke-linecap="round"/>
    <use xlink:href="#marigold" transform="translate(241 168) scale(1.1)"/>
    <use xlink:href="#marigoldY" transform="translate(214 176) scale(0.6)"/>
    <use xlink:href="#marigoldY" transform="translate(268 176) scale(0.6)"/>
    <text x="241" y="222" font-family="Lobster Two" font-weight="bold" font-style="italic" font-size="30" text-anchor="middle" fill="#C2185B">Wedding</text>
    <g fill="none" stroke="#D9A04A" stroke-width="3" stroke-linecap="round">
      <path d="M 176 244 L 306 244"/><path d="M 188 262 L 294 262"/>
    </g>
    <path d="M 160 300 C 190 286 210 300 241 292 C 272 300 292 286 322 300" fill="none" stroke="#E2336F" stroke-width="2" opacity="0.7"/>
  </g>'''
    env_back = '''
  <path d="M 84 262 L 240 156 L 396 262 Z" fill="url(#a-envIn)" stroke="#A8124E" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M 84 262 L 396 262 L 396 452 L 84 452 Z" fill="#C2185B"/>'''
    env_front = f'''
  <path d="M 84 262 L 222 364 C 232 371 248 371 258 364 L 396 262 L 396 444 C 396 450 392 454 386 454 L 94 454 C 88 454 84 450 84 444 Z" fill="url(#a-env)" stroke="#8E0F40" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M 84 452 L 200 372 M 396 452 L 280 372" fill="none" stroke="#8E0F40" stroke-width="2" opacity="0.45"/>
  <path d="M 92 446 L 206 370" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.3" stroke-linecap="round"/>
  <path d="M 94 274 L 220 368" fill="none" stroke="#FFFFFF" stroke-width="2.4" opacity="0.45" stroke-linecap="round"/>
  <g fill="#FFD0E0" opacity="0.55">{''.join(f'<circle cx="{x}" cy="{y}" r="2.2"/>' for x, y in [(120, 420), (150, 432), (330, 430), (360, 418), (300, 440), (178, 440)])}</g>
  <!-- wax seal -->
  <circle cx="240" cy="372" r="30" fill="#5A0A1E" opacity="0.3" transform="translate(2 4)" filter="url(#soft2)"/>
  <path d="M 240 342 C 252 340 262 346 268 354 C 274 362 272 374 268 382 C 264 392 252 400 240 402 C 226 402 214 394 210 382 C 206 370 208 356 216 348 C 222 344 230 342 240 342 Z" fill="url(#a-seal)" stroke="#7A0C24" stroke-width="2"/>
  <circle cx="240" cy="372" r="20" fill="none" stroke="#8E0F2B" stroke-width="2" opacity="0.6"/>
  {heart(240, 380, 0.95, 'url(#gold)', '#8A5A10')}
  <ellipse cx="229" cy="356" rx="7" ry="4" fill="#FFFFFF" opacity="0.45" transform="rotate(-30 229 356)"/>'''
    extra = (heart(96, 180, 1.0, '#FF6F9C', '#B8145A', -15) + heart(392, 170, 0.8, '#FF6F9C', '#B8145A', 18)
             + heart(74, 330, 0.6, '#FFB3CA', '#D94A7E', -8) + fx.sparkle(380, 230, 1.0) + fx.sparkle(108, 240, 0.7)
             + fx.sparkle(330, 128, 0.6))
    shadow = '<ellipse cx="240" cy="466" rx="170" ry="14" fill="#4A0E2C" opacity="0.25" filter="url(#soft4)"/>'
    return defs, shadow + env_back + card + env_front + extra


def ring():
    defs = '''
  <linearGradient id="a-velvet" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#C2185B"/><stop offset="1" stop-color="#6E0A2E"/>
  </linearGradient>
  <linearGradient id="a-velvetSide" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#8E0F3E"/><stop offset="0.4" stop-color="#D9306E"/><stop offset="1" stop-color="#7A0C34"/>
  </linearGradient>
  <linearGradient id="a-satin" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#F3D6E4"/>
  </linearGradient>
  <linearGradient id="a-band" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#C7861A"/><stop offset="0.25" stop-color="#FFF3B8"/><stop offset="0.5" stop-color="#F4C03E"/><stop offset="0.8" stop-color="#FFE58A"/><stop offset="1" stop-color="#B87714"/>
  </linearGradient>
  <linearGradient id="a-gem" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFB3C4"/><stop offset="0.45" stop-color="#F0385E"/><stop offset="1" stop-color="#8E0F2B"/>
  </linearGradient>'''
    box = '''
  <ellipse cx="240" cy="470" rx="160" ry="14" fill="#4A0E2C" opacity="0.3" filter="url(#soft4)"/>
  <!-- the open lid, its satin lining facing us -->
  <path d="M 112 330 L 124 170 C 125 160 132 154 142 154 L 338 154 C 348 154 355 160 356 170 L 368 330 Z" fill="url(#a-velvetSide)" stroke="#5E0822" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M 130 322 L 140 182 C 141 175 145 172 152 172 L 328 172 C 335 172 339 175 340 182 L 350 322 Z" fill="url(#a-satin)" stroke="#D9A0B8" stroke-width="1.6"/>
  <path d="M 150 190 C 200 206 280 206 330 190" fill="none" stroke="#E8B8CC" stroke-width="2" opacity="0.8"/>
  <path d="M 146 220 C 200 236 280 236 334 220" fill="none" stroke="#E8B8CC" stroke-width="2" opacity="0.6"/>
  <text x="240" y="300" font-family="Lobster Two" font-weight="bold" font-style="italic" font-size="20" text-anchor="middle" fill="#C9A0B4">forever</text>
  <!-- the base and its cushion -->
  <path d="M 104 340 C 104 332 110 326 118 326 L 362 326 C 370 326 376 332 376 340 L 376 444 C 376 452 370 458 362 458 L 118 458 C 110 458 104 452 104 444 Z" fill="url(#a-velvet)" stroke="#5E0822" stroke-width="2.5"/>
  <path d="M 118 330 L 362 330 L 362 372 C 300 384 180 384 118 372 Z" fill="#E23F7D"/>
  <path d="M 118 372 C 180 384 300 384 362 372" fill="none" stroke="#5E0822" stroke-width="2"/>
  <path d="M 196 356 C 220 364 260 364 284 356" fill="none" stroke="#5E0822" stroke-width="5" stroke-linecap="round"/>
  <path d="M 104 400 L 376 400" stroke="url(#gold)" stroke-width="5"/>
  <path d="M 104 412 L 376 412" stroke="#F4C03E" stroke-width="2" stroke-dasharray="0 9" stroke-linecap="round"/>
  <path d="M 120 336 C 170 344 240 346 300 340" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.3"/>
  <circle cx="240" cy="430" r="8" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>'''
    ring_ = f'''
  <!-- the ring standing in the cushion's slit -->
  <ellipse cx="240" cy="300" rx="58" ry="62" fill="none" stroke="#8A5A10" stroke-width="21"/>
  <ellipse cx="240" cy="300" rx="58" ry="62" fill="none" stroke="url(#a-band)" stroke-width="16"/>
  <path d="M 190 270 C 198 250 214 240 232 238" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.8"/>
  <path d="M 292 330 C 286 346 274 356 260 360" fill="none" stroke="#FFF3B8" stroke-width="3" stroke-linecap="round" opacity="0.7"/>
  <path d="M 118 330 L 362 330 L 362 372 C 300 384 180 384 118 372 Z" fill="#E23F7D" opacity="0" />
  <!-- the setting and the gem -->
  <path d="M 222 246 L 218 226 L 262 226 L 258 246 Z" fill="url(#gold)" stroke="#8A5A10" stroke-width="2" stroke-linejoin="round"/>
  <path d="M 204 196 L 220 176 L 260 176 L 276 196 L 240 238 Z" fill="url(#a-gem)" stroke="#7A0C24" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="M 204 196 L 276 196 M 220 176 L 230 196 L 240 176 L 250 196 L 260 176 M 230 196 L 240 238 L 250 196" fill="none" stroke="#FFD0DA" stroke-width="1.6" stroke-linejoin="round" opacity="0.8"/>
  <path d="M 222 180 L 236 180 L 228 192 Z" fill="#FFFFFF" opacity="0.85"/>
  <g fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"><circle cx="206" cy="198" r="4"/><circle cx="274" cy="198" r="4"/><circle cx="240" cy="240" r="4"/></g>
  {fx.sparkle(286, 170, 1.5)}{fx.sparkle(190, 164, 0.8)}{fx.sparkle(312, 262, 0.7)}'''
    # the cushion's front lip overlaps the ring's foot, so the ring stands in the slit
    lip = '''
  <path d="M 186 358 C 220 370 260 370 294 358 L 300 376 C 262 388 218 388 180 376 Z" fill="#E23F7D"/>
  <path d="M 180 376 C 218 388 262 388 300 376" fill="none" stroke="#5E0822" stroke-width="2"/>'''
    return defs, box + ring_ + lip
