"""Writes one SVG file for each picture of the npm picture set into the given folder."""

import json
import sys
from pathlib import Path

PACKAGE = Path(__file__).resolve().parents[2] / "node_modules/@iconify-json/fluent-emoji-flat"

out = Path(sys.argv[1])
out.mkdir(parents=True, exist_ok=True)
pictures = json.loads((PACKAGE / "icons.json").read_text(encoding="utf-8"))
for name, picture in pictures["icons"].items():
    width, height = (picture.get(side, pictures[side]) for side in ("width", "height"))
    (out / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">{picture["body"]}</svg>',
        encoding="utf-8",
    )
