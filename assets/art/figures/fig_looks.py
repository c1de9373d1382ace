"""The table of the game's four people: what makes each of the three brides herself (skin, the jaw and
cheek outline below the ears, hair style and colour, outfit colours, brow, lash, eye-shadow and lip
styles) and the groom's colours. Everything every overlay relies on (eye openings, brows' boxes, nose,
lips, ears, neck, hairline) is shared and lives in fig_face."""

from fig_paint import mirror
import fig_face as F
import fig_hair as H

# ------------------------------------------------------------------ face outlines (close-up sheet units)
FACE_OVAL = F.FACE
# heart: broad cheekbones, a jaw that narrows fast to a small pointed chin below the oval's
FACE_HEART = ('M 384 128 C 504 128 588 208 588 330 C 588 390 584 430 570 466 C 550 520 502 576 442 624 '
              'C 420 640 402 650 384 656 C 366 650 348 640 326 624 C 266 576 218 520 198 466 '
              'C 184 430 180 390 180 330 C 180 208 264 128 384 128 Z')
# round: full cheeks that swell out below the ears, a wide jaw and a broad soft chin
FACE_ROUND = ('M 384 128 C 502 128 582 208 582 330 C 582 400 592 462 592 518 C 590 586 538 628 460 632 '
              'C 434 634 408 634 384 634 C 360 634 334 634 308 632 C 230 628 178 586 176 518 '
              'C 176 462 186 400 186 330 C 186 208 266 128 384 128 Z')

# ------------------------------------------------------------------ colours
# skin: light, base, shade, outline, ear, cast shadow, crease, highlight
SKIN = {
    1: dict(SKL='#F9D8BC', SKB='#EDB68D', SKS='#D8976C', SKO='#AE6B45', SKE='#E4A47D', SKD='#B9704C', SKC='#C98460', SKH='#FFF1E2'),
    2: dict(SKL='#D9A27A', SKB='#B97D55', SKS='#9A6140', SKO='#6E3E22', SKE='#AE7049', SKD='#7D4628', SKC='#8E5434', SKH='#F0C9A6'),
    3: dict(SKL='#FFE6D2', SKB='#F6CDAE', SKS='#E3AC88', SKO='#BE7F5C', SKE='#EFBF9D', SKD='#C98A67', SKC='#D69A78', SKH='#FFF7EE'),
    'groom': dict(SKL='#F3CBA8', SKB='#DFA57F', SKS='#C4845E', SKO='#8E5434', SKE='#D3966F', SKD='#A86A44', SKC='#B8774F', SKH='#FFE9D6'),
}

# HR*: hair light, dark, back, outline, sheen; IR*: iris centre, mid, rim; ES*: eye shadow; BLU/BLO: blush
# colour and strength; LP*: lipstick, LN*: natural lips; BS*: outfit dark, light, base, outline;
# DP*: dupatta or veil; BUTI: the gold motif on the lehenga; LSH lashes; BRW/BRL brows.
# The full figure's own design: CUT (fig_bride's 'aline' lehenga, fig_outfits' 'flare' and 'jacket'),
# POSE (fig_pose: 'posy', 'diya', 'garland'), NECKL (the necklace: 'haar', 'rani', 'collar') and
# DUPATTA ('shoulder': over her left shoulder and right forearm, 'veil': worn over the head by the
# hairstyle, 'cape': round her back and over both elbows).
PAL = {
    1: dict(SKIN[1], FACE=FACE_OVAL,
            HRL='#4E2E1F', HRD='#2A170F', HRX='#1A0D08', HRO='#170A05', HRS='#A5704D',
            IRL='#D39A5A', IRM='#7E4524', IRD='#2E150A', ESD='#C4468A', ESL='#E889B4', BLU='#FF5F8C', BLO='0.62',
            LPL='#EC5A80', LPD='#BF2650', LPO='#94203F', LNL='#E0837E', LND='#C2555C', LNO='#9A4048',
            BSD='#8E0F31', BSL='#D9224E', BSB='#C81A46', BSO='#6E0A24', DPL='#FFB347', DPD='#F2711C', DPO='#C2561A', BUTI='diamond',
            CUT='aline', POSE='posy', NECKL='haar', DUPATTA='shoulder',
            LSH='#2A130A', BRW='#4A2A1A', BRL='#6E4630'),
    2: dict(SKIN[2], FACE=FACE_HEART,
            HRL='#2E2E40', HRD='#121219', HRX='#07070C', HRO='#05050A', HRS='#7080A8',
            IRL='#A8703E', IRM='#52290F', IRD='#1A0A04', ESD='#7E3FA8', ESL='#B07AD8', BLU='#E8487A', BLO='0.5',
            LPL='#C23A6E', LPD='#8A1442', LPO='#5E0A2C', LNL='#B8606A', LND='#8E3A48', LNO='#6A2430',
            BSD='#7E0C4C', BSL='#EE4A9A', BSB='#D02A80', BSO='#54062F', DPL='#FFD0E4', DPD='#F58AB9', DPO='#B83A78', BUTI='flower',
            CUT='flare', POSE='diya', NECKL='rani', DUPATTA='veil',
            LSH='#100604', BRW='#1C100A', BRL='#3A2A22'),
    3: dict(SKIN[3], FACE=FACE_ROUND,
            HRL='#8A4A26', HRD='#4E2613', HRX='#2E160A', HRO='#2A1208', HRS='#D08A58',
            IRL='#C9B25A', IRM='#6E7A32', IRD='#2A3212', ESD='#E07A3A', ESL='#F6B070', BLU='#FF7A8C', BLO='0.55',
            LPL='#FF7A86', LPD='#D8405A', LPO='#A82C44', LNL='#F29A96', LND='#D86A70', LNO='#B04A52',
            BSD='#0A5E66', BSL='#1FA6A8', BSB='#138C92', BSO='#06424A', DPL='#FFB0A0', DPD='#FF7F7F', DPO='#D0505A', BUTI='paisley',
            CUT='jacket', POSE='garland', NECKL='collar', DUPATTA='cape',
            LSH='#2A1208', BRW='#5A3420', BRL='#7E5236'),
    'groom': dict(SKIN['groom'], FACE=FACE_OVAL,
                  HRL='#3A2216', HRD='#1E120C', HRX='#120A06', HRO='#0E0704', HRS='#7A4A2E',
                  IRL='#A8703E', IRM='#5A3018', IRD='#1E0D05',
                  ESD='#000000', ESL='#000000', BLU='#F07A8A', BLO='0.16',
                  LPL='#C98466', LPD='#A8624A', LPO='#7E4630', LNL='#C98466', LND='#A8624A', LNO='#7E4630',
                  BSD='#C9A050', BSL='#FFF6DE', BSB='#F3DDA4', BSO='#9A7430',
                  DPL='#D8285A', DPD='#7E0C2E', DPO='#5E0820',
                  LSH='#1E0F08', BRW='#24140C', BRL='#3A2416',
                  TBL='#FFC24E', TBD='#E2452A', TBO='#8E2A10'),
}


# ------------------------------------------------------------------ brow and lash styles
def brows_classic(pal):
    return F.brows(pal)


def brows_bold(pal):
    """fuller, straighter brows (bride 2)"""
    b = F.brows(pal)
    for path, c in ((F.BROW_L, 295), (F.BROW_R, 485)):
        b = b.replace(f'<path d="{path}"', f'<path transform="translate({c} 344) scale(1.04 1.5) translate(-{c} -344)" d="{path}"')
    return b


def brows_soft(pal):
    """thin, soft arches (bride 3)"""
    b = F.brows(pal)
    for path, c in ((F.BROW_L, 295), (F.BROW_R, 485)):
        b = b.replace(f'<path d="{path}"', f'<path transform="translate({c} 340) scale(0.98 0.75) translate(-{c} -340)" d="{path}"')
    return b


def lashes_classic(pal):
    return F.lashes(pal)


def lashes_winged(pal):
    """a liner flick past the outer corners (bride 2)"""
    wing = 'M 241 406 C 232 398 222 388 210 376 C 222 380 232 382 240 384 Z'
    return F.lashes(pal).replace('<g fill="' + pal['LSH'] + '">',
                                 f'<g fill="{pal["LSH"]}"><path d="{wing}"/><path d="{mirror(wing, 767)}"/>', 1)


def lashes_doe(pal):
    """a few lower lashes that open the eye (bride 3)"""
    low = 'M 262 438 L 259 446 M 276 442 L 275 450 M 292 443 L 292 451'
    extra = (f'<g fill="none" stroke="{pal["LSH"]}" stroke-width="1.8" stroke-linecap="round" opacity="0.75">'
             f'<path d="{low}"/><path d="{mirror(low, 767)}"/></g>')
    s = F.lashes(pal)
    return s[:s.rindex('</g>')] + extra + '</g>'


# ------------------------------------------------------------------ the brides
class Bride:
    def __init__(self, number, pal, hair, brows, lashes, note):
        self.number, self.pal, self.hair, self.brows, self.lashes, self.note = number, pal, hair, brows, lashes, note


BRIDES = {
    1: Bride(1, PAL[1], H.BRAID, brows_classic, lashes_classic, 'wheat skin, soft oval, braid, red lehenga'),
    2: Bride(2, PAL[2], H.BUN_AND_VEIL, brows_bold, lashes_winged, 'deep brown skin, heart face, bun and veil, magenta'),
    3: Bride(3, PAL[3], H.WAVES, brows_soft, lashes_doe, 'fair skin, round face, open waves, teal'),
}
