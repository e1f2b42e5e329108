"""Copies the game's fonts from their packages into the given folder."""

import shutil
import sys
from pathlib import Path

FREDOKA = Path(__file__).resolve().parents[2] / "node_modules/@fontsource/fredoka/files"
SYSTEM = Path("/usr/share/fonts/truetype")
FONTS = [
    FREDOKA / "fredoka-latin-600-normal.woff",
    SYSTEM / "wqy/wqy-microhei.ttc",
    SYSTEM / "noto/NotoSans-Bold.ttf",
    SYSTEM / "noto/NotoSansArabic-Bold.ttf",
    SYSTEM / "noto/NotoSansHebrew-Bold.ttf",
    SYSTEM / "noto/NotoSansThai-Bold.ttf",
]

out = Path(sys.argv[1])
out.mkdir(parents=True, exist_ok=True)
for font in FONTS:
    shutil.copyfile(font, out / font.name)
