"""A toddler in a home video, as an SVG drawing."""

import mouth as mouths

SKIN, SHADE, HAIR, INK = "#FFC83D", "#F5A92B", "#8C5632", "#2B2D52"


def half_face(blinks, brow):
    """What the face has twice, on its right side."""
    if blinks:
        eye = f'<path d="M54-44q28 22 56 0" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
    else:
        eye = f"""<ellipse cx="82" cy="-48" rx="33" ry="36" fill="#FFF"/><circle cx="78" cy="-46" r="23" fill="{HAIR}"/>
          <circle cx="78" cy="-46" r="14" fill="{INK}"/><circle cx="86" cy="-56" r="7" fill="#FFF"/>"""
    return f"""{eye}
      <path d="M56 {-102 - brow}q28-16 56 4" fill="none" stroke="{HAIR}" stroke-width="9" stroke-linecap="round"/>
      <ellipse cx="140" cy="32" rx="34" ry="26" fill="#FF8F5E" opacity="0.55"/>"""


def mirrored(half):
    return f'{half}<g transform="scale(-1 1)">{half}</g>'


def counter(word, count):
    """A dot for each word, lit up to the one that is being said."""
    return "".join(
        f'<circle cx="668" cy="{364 + 44 * (n - count + 2)}" r="15" stroke="#FFF" stroke-width="6"'
        f' fill="{"#7C6CF2" if n <= word else "none"}"/>'
        for n in range(1, count + 1)
    )


def draw(mouth, blinks, word, count):
    chin = 182 + mouth.down * 0.35
    ear = f'<circle cx="200" cy="-8" r="36" fill="{SKIN}"/><circle cx="206" cy="-8" r="18" fill="{SHADE}"/>'
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="720" height="520" viewBox="0 0 720 520">
      <rect width="720" height="520" fill="#A9DFFF"/>
      <path d="M0 250H720M30 250V520M100 250V520M170 250V520M550 250V520M620 250V520" stroke="#D5F1FF" stroke-width="24"/>
      <path d="M130 520Q150 420 360 410Q570 420 590 520z" fill="#19B6A4"/>
      <path d="M225 410Q225 516 360 516Q495 516 495 410z" fill="#FFF8EC"/>
      <g transform="translate(360 {250 - mouth.down * 0.08})">
        {mirrored(ear)}
        <path d="M0-204C120-204 196-130 196-20C212 110 120 {chin} 0 {chin}C-120 {chin}-212 110-196-20C-196-130-120-204 0-204z" fill="{SKIN}"/>
        <path d="M-6-200C-50-180-34-138 0-142C24-146 22-174 2-172M-6-200q4-26 34-30" fill="none" stroke="{HAIR}" stroke-width="13" stroke-linecap="round"/>
        <path d="M112-172l-44-40q-18 30-6 56zl58-6q-2 36-26 54z" fill="#7C6CF2" stroke="#7C6CF2" stroke-width="10" stroke-linejoin="round"/>
        <circle cx="112" cy="-172" r="14" fill="#B3A9F2"/>
        {mirrored(half_face(blinks, mouth.down * 0.12))}
        <ellipse cy="8" rx="24" ry="15" fill="{SHADE}"/>
        <g transform="translate(0 84) scale(1.1)">{mouths.draw(mouth)}</g>
      </g>
      <circle cx="52" cy="52" r="16" fill="#FF6B6B" stroke="#FFF" stroke-width="6"/>
      {counter(word, count)}
    </svg>"""
