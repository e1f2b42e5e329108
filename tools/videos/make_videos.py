#!/usr/bin/python3
"""Makes the clips of the lip-reading levels: make_videos.py OUT_DIR.

Each frame is a drawing of toddler.py, which ffmpeg rasterises and packs into a lossless animated WebP file: the
game reads that with libwebp's small animation decoder, and each frame after the first keeps only what moved.
"""

import subprocess
import sys
import tempfile
from pathlib import Path

import toddler
from mouth import SHAPES, Mouth

FPS = 20
GLIDE = 0.1  # seconds from one shape of the mouth to the next
PAUSE = 0.45  # seconds before each word
LAST_PAUSE = 0.7  # seconds before the clip starts over

# A word is a row of shapes, each held for some seconds. One clip serves both languages, so it may use only
# words that Chinese says as English does.
CLIPS = {
    "first-words": [
        [("ah", 0.3), ("l", 0.3), ("oh", 0.45), ("oo", 0.15)],  # hello, 哈喽
        [("m", 0.25), ("ah", 0.3), ("m", 0.25), ("ah", 0.4)],  # mama, 妈妈
        [("oo", 0.3), ("ah", 0.2), ("ee", 0.2), ("f", 0.35), ("ah", 0.2), ("ee", 0.3)],  # Wi-Fi
    ],
}


def beats(words):
    """Each shape in turn, with its seconds and the number of its word; a pause belongs to the word after it."""
    for number, word in enumerate(words, 1):
        for shape, seconds in [("rest", PAUSE), *word]:
            yield shape, seconds, number
    yield "rest", LAST_PAUSE, 0


def frames(words):
    before = SHAPES["rest"]
    for shape, seconds, number in beats(words):
        count = round(seconds * FPS)
        for frame in range(1, count + 1):
            progress = min(frame / FPS / GLIDE, 1)
            mouth = Mouth(*(old + (new - old) * progress for old, new in zip(before, SHAPES[shape])))
            blinks = number == 0 and abs(frame - count / 2) <= 1
            yield toddler.draw(mouth, blinks, number, len(words))
        before = SHAPES[shape]


def encode(drawings, file):
    with tempfile.TemporaryDirectory() as folder:
        for index, drawing in enumerate(drawings):
            Path(folder, f"{index}.svg").write_text(drawing)
        source = ["-framerate", str(FPS), "-i", "%d.svg"]
        codec = ["-c:v", "libwebp_anim", "-lossless", "1", "-pix_fmt", "bgra", "-loop", "0"]
        subprocess.run(["ffmpeg", "-v", "error", "-nostdin", "-y", *source, *codec, file], cwd=folder, check=True)


def main():
    out = Path(sys.argv[1]).resolve()
    out.mkdir(parents=True, exist_ok=True)
    for name, words in CLIPS.items():
        encode(frames(words), out / f"{name}.webp")


if __name__ == "__main__":
    main()
