"""A mouth that can take the shapes of speech, and any shape between them."""

from typing import NamedTuple


class Mouth(NamedTuple):
    """Lengths are pixels from the middle of the closed lips."""

    width: float  # to each corner
    up: float = 0  # to the top of the opening
    down: float = 0  # to its bottom
    roundness: float = 0.5  # 1 is an oval; less has pointed corners
    smile: float = 0  # how far the corners rise
    lips: float = 15  # their thickness
    teeth: float = 0  # how much shows of the upper row
    lower_teeth: float = 0
    tongue: float = 0  # 1 has its tip at the upper teeth
    bite: float = 0  # how far the upper teeth reach over the lower lip


SHAPES = {
    "rest": Mouth(56, up=-7, down=9, smile=9, lips=14),
    "m": Mouth(68, down=1, lips=8),
    "ah": Mouth(62, up=22, down=68, roundness=0.9, lips=13, teeth=17),
    "ee": Mouth(88, up=8, down=30, roundness=0.6, smile=10, lips=11, teeth=18, lower_teeth=15),
    "oh": Mouth(33, up=26, down=46, roundness=1, smile=-10, lips=17),
    "oo": Mouth(13, up=9, down=17, roundness=1, smile=-4, lips=22),
    "l": Mouth(60, up=18, down=50, roundness=0.8, lips=13, teeth=15, lower_teeth=8, tongue=1),
    "f": Mouth(62, up=16, down=-2, roundness=0.6, smile=-4, lips=14, teeth=18, bite=13),
}


def outline(mouth, margin=0):
    """The opening, or with a margin the lips round it."""
    width, corner = mouth.width + margin * mouth.roundness**2, -mouth.smile
    bend = width * mouth.roundness
    # A cubic curve goes three quarters of the way to its handles.
    top, bottom = (corner + (y - corner) * 4 / 3 for y in (-mouth.up - margin, mouth.down + margin * 1.2))
    return f"M{-width} {corner}C{-bend} {top} {bend} {top} {width} {corner}C{bend} {bottom} {-bend} {bottom} {-width} {corner}z"


def draw(mouth):
    tip = mouth.down + (mouth.teeth - mouth.up - 6 - mouth.down) * mouth.tongue
    front_teeth = "".join(
        f'<rect x="{x}" y="{4 - mouth.up}" width="25" height="{mouth.up + mouth.bite - 4}" rx="6" fill="#FFF"/>'
        for x in (-26, 1)
        if mouth.bite > 0
    )
    return f"""
      <path d="{outline(mouth, mouth.lips)}" fill="#EE5D6C" stroke="#EE5D6C" stroke-width="4" stroke-linejoin="round"/>
      <clipPath id="opening"><path d="{outline(mouth)}"/></clipPath>
      <path d="{outline(mouth)}" fill="#5A1F35" stroke="#5A1F35" stroke-width="4" stroke-linejoin="round"/>
      <g clip-path="url(#opening)">
        <ellipse cy="{mouth.down + 8}" rx="42" ry="{8 + max(mouth.down, 0) * 0.36}" fill="#E9798C"/>
        <path d="M-34 {mouth.down + 4}Q-30 {tip} 0 {tip}Q30 {tip} 34 {mouth.down + 4}z" fill="#FF9DAE"/>
        <path d="M0 {tip + 16}V{mouth.down + 16}" stroke="#E9798C" stroke-width="4" stroke-linecap="round"/>
        <rect x="-70" y="{-mouth.up - 20}" width="140" height="{mouth.teeth + 20}" rx="16" fill="#FFF"/>
        <rect x="-62" y="{mouth.down - mouth.lower_teeth}" width="124" height="40" rx="12" fill="#F1EFF7"/>
        <path d="M-26 {-mouth.up}v{mouth.teeth}M0 {-mouth.up}v{mouth.teeth}M26 {-mouth.up}v{mouth.teeth}" stroke="#D9D7E8" stroke-width="2"/>
      </g>
      {front_teeth}"""
