"""Writes one SVG file for each picture of the npm picture set into the given folder."""

import json
import re
import sys
from pathlib import Path
from xml.etree import ElementTree

PACKAGE = Path(__file__).resolve().parents[2] / "node_modules/@iconify-json/fluent-emoji-flat"


def inline_uses(svg):
    """Puts what each <use> refers to in its place, since the game's SVG reader skips that element."""
    root = ElementTree.fromstring(svg)
    by_id = {element.get("id"): element for element in root.iter()}
    for use in list(root.iter("use")):
        use.tag = "g"
        use.append(by_id[use.attrib.pop("href").removeprefix("#")])
    return ElementTree.tostring(root, encoding="unicode")


def define_first(body):
    """Moves definitions to the front, since the reader knows a gradient only from there on."""
    definitions = re.compile("<defs>.*?</defs>")
    return "".join(definitions.findall(body)) + definitions.sub("", body)


out = Path(sys.argv[1])
out.mkdir(parents=True, exist_ok=True)
pictures = json.loads((PACKAGE / "icons.json").read_text(encoding="utf-8"))
for name, picture in pictures["icons"].items():
    width, height = (picture.get(side, pictures[side]) for side in ("width", "height"))
    svg = f'<svg width="{width}" height="{height}" viewBox="0 0 {width} {height}">{define_first(picture["body"])}</svg>'
    if "<use" in svg:
        svg = inline_uses(svg)
    (out / f"{name}.svg").write_text(svg.replace("<svg", '<svg xmlns="http://www.w3.org/2000/svg"', 1), encoding="utf-8")
