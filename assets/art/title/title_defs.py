"""Paint servers of the title screen: the sky, the drapes, the ribbon, the letters' gold, the stage and
the two button faces."""

TITLE_DEFS = '''
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FF94B4"/>
    <stop offset="0.45" stop-color="#FFC6A6"/>
    <stop offset="0.8" stop-color="#FFE2A6"/>
    <stop offset="1" stop-color="#FFD38A"/>
  </linearGradient>
  <radialGradient id="centreGlow" cx="384" cy="520" r="420" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#FFF9E8" stop-opacity="1"/>
    <stop offset="0.5" stop-color="#FFF3DC" stop-opacity="0.55"/>
    <stop offset="1" stop-color="#FFF3DC" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="drape" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#B3124A"/>
    <stop offset="0.35" stop-color="#E2336F"/>
    <stop offset="0.6" stop-color="#C11D58"/>
    <stop offset="0.85" stop-color="#EC5286"/>
    <stop offset="1" stop-color="#B3124A"/>
  </linearGradient>
  <linearGradient id="drapeTop" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#C11D58"/>
    <stop offset="1" stop-color="#E8457E"/>
  </linearGradient>
  <linearGradient id="ribbon" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#F0457E"/>
    <stop offset="0.55" stop-color="#D41E5E"/>
    <stop offset="1" stop-color="#A80F46"/>
  </linearGradient>
  <linearGradient id="ribbonTail" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#C4185A"/>
    <stop offset="1" stop-color="#8A0C3C"/>
  </linearGradient>
  <linearGradient id="titleFill" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFF8C2"/>
    <stop offset="0.45" stop-color="#FFCC2E"/>
    <stop offset="1" stop-color="#FF8A00"/>
  </linearGradient>
  <radialGradient id="playFace" cx="0.4" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#FF8FBA"/>
    <stop offset="0.55" stop-color="#E8367A"/>
    <stop offset="1" stop-color="#A3104C"/>
  </radialGradient>
  <radialGradient id="tealFace" cx="0.4" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#6FE3D6"/>
    <stop offset="0.55" stop-color="#17A2A0"/>
    <stop offset="1" stop-color="#0B6466"/>
  </radialGradient>
  <radialGradient id="carpet" cx="384" cy="950" r="380" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#E63A5E"/>
    <stop offset="1" stop-color="#A3123A"/>
  </radialGradient>
  <linearGradient id="stageFront" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#8E0F34"/>
    <stop offset="1" stop-color="#5E0822"/>
  </linearGradient>
  <linearGradient id="archIn" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFF4E0" stop-opacity="0.9"/>
    <stop offset="1" stop-color="#FFE7C2" stop-opacity="0.6"/>
  </linearGradient>
'''
