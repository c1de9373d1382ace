"""The makeup studio's backdrop, 768 x 1024, opaque: a blush wall, an arched dressing mirror ringed with
warm bulbs that frames the bride's face, rose curtains tied back with gold tassels, and a scalloped
pelmet along the top. The face stands in the arch; the shelf covers the bottom 190 units."""

import figures_path  # noqa: F401
from fig_paint import GOLD_DEFS
import svgkit as kit

DEFS = (kit.linear('wall', [(0, '#FFEDE8'), (1, '#F8CCD8')]) +
        kit.radial('wallGlow', [(0, '#FFF8EE', 0.95), (1, '#FFF8EE', 0)], 384, 420, 430, user=True) +
        kit.linear('archFill', [(0, '#EADCFB'), (0.6, '#F6E4F4'), (1, '#FCE9EE')]) +
        kit.radial('bulb', [(0, '#FFFFFF'), (0.6, '#FFF3C4'), (1, '#F7CF6A')], 0.4, 0.35, 0.7) +
        kit.linear('curtain', [(0, '#A62F66'), (0.3, '#D9639A'), (0.55, '#B53D77'), (0.8, '#E07BA8'), (1, '#A62F66')],
                   0, 0, 1, 0))

BODY = '''
<g id="backdrop">
  <rect width="768" height="1024" fill="url(#wall)"/>
  <g fill="#FFFFFF" opacity="0.5">
    <path d="M 40 280 l 6 10 l -6 10 l -6 -10 Z M 40 400 l 6 10 l -6 10 l -6 -10 Z M 40 520 l 6 10 l -6 10 l -6 -10 Z M 40 640 l 6 10 l -6 10 l -6 -10 Z M 40 760 l 6 10 l -6 10 l -6 -10 Z"/>
    <path d="M 728 280 l 6 10 l -6 10 l -6 -10 Z M 728 400 l 6 10 l -6 10 l -6 -10 Z M 728 520 l 6 10 l -6 10 l -6 -10 Z M 728 640 l 6 10 l -6 10 l -6 -10 Z M 728 760 l 6 10 l -6 10 l -6 -10 Z"/>
  </g>
  <rect width="768" height="1024" fill="url(#wallGlow)"/>
  <!-- arched mirror with bulbs -->
  <path d="M 122 900 L 122 330 C 122 186 240 90 384 90 C 528 90 646 186 646 330 L 646 900 Z" fill="#C98A2A" opacity="0.25" transform="translate(0 6)" filter="url(#soft4)"/>
  <path d="M 122 900 L 122 330 C 122 186 240 90 384 90 C 528 90 646 186 646 330 L 646 900 Z" fill="url(#archFill)" stroke="url(#gold)" stroke-width="16"/>
  <path d="M 140 900 L 140 334 C 140 200 250 108 384 108 C 518 108 628 200 628 334 L 628 900" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.85"/>
  <path d="M 164 470 L 296 160 L 330 152 L 196 470 Z M 210 470 L 344 146 L 358 144 L 224 470 Z" fill="#FFFFFF" opacity="0.3"/>
  <g fill="#FFE9A0" opacity="0.75" filter="url(#soft8)">
    <circle cx="122" cy="560" r="17"/><circle cx="122" cy="450" r="17"/><circle cx="130" cy="340" r="17"/><circle cx="168" cy="230" r="17"/><circle cx="258" cy="134" r="17"/><circle cx="384" cy="90" r="17"/><circle cx="510" cy="134" r="17"/><circle cx="600" cy="230" r="17"/><circle cx="638" cy="340" r="17"/><circle cx="646" cy="450" r="17"/><circle cx="646" cy="560" r="17"/><circle cx="122" cy="670" r="17"/><circle cx="646" cy="670" r="17"/>
  </g>
  <g fill="url(#bulb)" stroke="#E2A93E" stroke-width="2">
    <circle cx="122" cy="560" r="10"/><circle cx="122" cy="450" r="10"/><circle cx="130" cy="340" r="10"/><circle cx="168" cy="230" r="10"/><circle cx="258" cy="134" r="10"/><circle cx="384" cy="90" r="10"/><circle cx="510" cy="134" r="10"/><circle cx="600" cy="230" r="10"/><circle cx="638" cy="340" r="10"/><circle cx="646" cy="450" r="10"/><circle cx="646" cy="560" r="10"/><circle cx="122" cy="670" r="10"/><circle cx="646" cy="670" r="10"/>
  </g>
  <!-- curtains and pelmet -->
  <path d="M 0 0 L 112 0 C 102 150 74 290 44 410 C 62 432 70 462 62 492 C 44 690 24 860 0 904 Z" fill="url(#curtain)"/>
  <path d="M 24 60 C 30 200 30 330 22 440 M 70 40 C 70 160 60 280 46 400" fill="none" stroke="#8E2356" stroke-width="3" opacity="0.35" stroke-linecap="round"/>
  <path d="M 768 0 L 656 0 C 666 150 694 290 724 410 C 706 432 698 462 706 492 C 724 690 744 860 768 904 Z" fill="url(#curtain)"/>
  <path d="M 744 60 C 738 200 738 330 746 440 M 698 40 C 698 160 708 280 722 400" fill="none" stroke="#8E2356" stroke-width="3" opacity="0.35" stroke-linecap="round"/>
  <path d="M 0 0 L 768 0 L 768 36 C 700 66 640 66 576 44 C 512 70 448 70 384 46 C 320 70 256 70 192 44 C 128 66 68 66 0 36 Z" fill="#CC4C86"/>
  <path d="M 0 36 C 68 66 128 66 192 44 C 256 70 320 70 384 46 C 448 70 512 70 576 44 C 640 66 700 66 768 36" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>
  <g fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"><circle cx="192" cy="46" r="6"/><circle cx="384" cy="48" r="6"/><circle cx="576" cy="46" r="6"/></g>
  <g>
    <path d="M 22 404 C 36 426 58 428 72 410" fill="none" stroke="#8A5A10" stroke-width="10" stroke-linecap="round"/>
    <path d="M 22 404 C 36 426 58 428 72 410" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>
    <path d="M 746 404 C 732 426 710 428 696 410" fill="none" stroke="#8A5A10" stroke-width="10" stroke-linecap="round"/>
    <path d="M 746 404 C 732 426 710 428 696 410" fill="none" stroke="url(#gold)" stroke-width="6" stroke-linecap="round"/>
    <circle cx="46" cy="428" r="6" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/><circle cx="722" cy="428" r="6" fill="url(#goldBall)" stroke="#8A5A10" stroke-width="1"/>
    <g stroke="#F4C03E" stroke-width="2.4" stroke-linecap="round"><path d="M 42 434 L 38 464 M 46 435 L 46 466 M 50 434 L 54 464"/><path d="M 718 434 L 714 464 M 722 435 L 722 466 M 726 434 L 730 464"/></g>
  </g>
  <g opacity="0.9">
    <use xlink:href="#twinkle" transform="translate(186 300) scale(0.9)"/>
    <use xlink:href="#twinkle" transform="translate(590 270) scale(1.1)"/>
    <use xlink:href="#twinkle" transform="translate(600 560) scale(0.7)"/>
    <use xlink:href="#twinkle" transform="translate(168 600) scale(0.6)"/>
  </g>
</g>
'''


def svg(**args):
    w, h = kit.canvas(__file__, args)
    return kit.doc(w, h, BODY, GOLD_DEFS + DEFS, centred=False)
