#!/usr/bin/env python3
"""Rasterises the SVG sheets of assets/art into PNG pictures and their index (see assets/art/README.md).

    bake_art.py OUT_DIR                      bake everything
    bake_art.py --preview FILE.png PREFIX…   draw a contact sheet of the pictures whose names start so
"""

import argparse
import base64
import copy
import hashlib
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

ART = Path(__file__).resolve().parent.parent / "assets" / "art"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "underhoard" / "art"
SVG = "http://www.w3.org/2000/svg"
DEFAULT_SCALE = "1.35"  # pixels to a canvas unit on a screen 1080 wide
ET.register_namespace("", SVG)


@dataclass
class Picture:
    name: str
    box: list  # x, y, width, height in canvas units
    pixels: tuple
    joint: list
    slice: list
    is_part: bool
    document: str

    @property
    def png(self):
        return CACHE / (hashlib.sha1(self.document.encode()).hexdigest() + ".png")


class Library:
    """The definitions and style rules that a picture may draw on."""

    def __init__(self, roots, parent=None):
        self.styles = parent.styles if parent else ""
        self.texts = dict(parent.texts) if parent else {}
        for root in roots:
            self.styles += "".join(text_of(style) for style in root.iter(f"{{{SVG}}}style"))
            self.texts.update({e.get("id"): text_of(e) for e in root.iterfind(f"{{{SVG}}}defs/*[@id]")})

    def needed_by(self, text, owner):
        """Only what the text refers to, so that an edit elsewhere leaves its cached picture valid."""
        found, pending = {}, [text, self.styles]
        while pending:
            source = pending.pop()
            for key in re.findall(r'(?:href="|url\()#([^")]+)', source):
                if key in found or f' id="{key}"' in source:
                    continue
                if key not in self.texts:
                    sys.exit(f"{owner}: nothing is defined as #{key}")
                found[key] = self.texts[key]
                pending.append(found[key])
        return self.styles + "".join(found.values())


def text_of(element):
    return ET.tostring(element, encoding="unicode").replace(f' xmlns="{SVG}"', "").strip()


def numbers(text):
    return [float(n) for n in text.replace(",", " ").split()]


def variables(element):
    return dict(re.findall(r"--([\w-]+)\s*:\s*([^;]+)", element.get("style", "")))


def make_picture(name, root, element, children, library, part=None):
    box = numbers(element.get("viewBox"))
    scale = float(element.get("data-scale", root.get("data-scale", DEFAULT_SCALE)))
    pixels = (max(1, round(box[2] * scale)), max(1, round(box[3] * scale)))
    group = ET.Element(f"{{{SVG}}}g", {k: v for k, v in element.items() if k in ("class", "fill", "color")})
    group.extend(copy.copy(child) for child in children)
    body = text_of(group)
    values = variables(root) | variables(element)

    def value(match):  # rsvg has no custom properties
        return values.get(match[1], match[2]) or sys.exit(f"{name}: --{match[1]} has no value")

    content = re.sub(r"var\(--([\w-]+)(?:,\s*([^)]+))?\)", value, f"<defs>{library.needed_by(body, name)}</defs>{body}")
    document = (f'<svg xmlns="{SVG}" width="{pixels[0]}" height="{pixels[1]}" viewBox="{element.get("viewBox")}" '
                f'preserveAspectRatio="none">{content}</svg>')
    joint = numbers(part.get("data-joint", "0 0")) if part is not None else [0, 0]
    return Picture(name, box, pixels, joint, numbers(element.get("data-slice", "0 0 0 0")), part is not None, document)


def read_pictures(prefixes=("",)):
    shared = Library(ET.parse(path).getroot() for path in sorted((ART / "shared").glob("*.svg")))
    for path in sorted(ART.rglob("*.svg")):
        sheet = path.relative_to(ART).with_suffix("").as_posix()
        if sheet.startswith("shared/") or not any(p.startswith(sheet) or sheet.startswith(p) for p in prefixes):
            continue
        root = ET.parse(path).getroot()
        library = Library([root], shared)
        for element in root.iterfind(f"{{{SVG}}}svg"):
            name = f"{sheet}/{element.get('id')}"
            if not name.startswith(tuple(prefixes)):
                continue
            yield make_picture(name, root, element, element, library)
            for part in element.iterfind("*[@data-part]"):
                yield make_picture(f"{name}/{part.get('data-part')}", root, element, [part], library, part)


def rasterise(document, target):
    draft = target.with_suffix(f".{os.getpid()}.draft")
    subprocess.run(["rsvg-convert", "--unlimited", "-o", draft], input=document.encode(), check=True)
    draft.replace(target)


def fill_cache(pictures):
    CACHE.mkdir(parents=True, exist_ok=True)
    stale = {p.png: p.document for p in pictures if not p.png.exists()}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(rasterise, stale.values(), stale.keys()))


def bake(out):
    pictures = list(read_pictures())
    fill_cache(pictures)
    out.mkdir(parents=True, exist_ok=True)
    for old in {path.name for path in out.glob("*.png")} - {p.png.name for p in pictures}:
        (out / old).unlink()
    rows = []
    for p in pictures:
        if not (out / p.png.name).exists():
            shutil.copyfile(p.png, out / p.png.name)
        figures = [int(p.is_part), *p.pixels, *p.box, *p.joint, *p.slice]
        rows.append(" ".join([p.name, p.png.name, *(f"{n:g}" for n in figures)]) + "\n")
    (out / "index.txt").write_text("".join(rows))


def preview(target, prefixes, zoom, parts, width=1600, gap=10):
    pictures = [p for p in read_pictures(prefixes) if parts or not p.is_part]
    fill_cache(pictures)
    x, y, row_height, cells = gap, gap, 0, []
    for p in pictures:
        w, h = p.box[2] * zoom, p.box[3] * zoom
        if x + w > width and x > gap:
            x, y, row_height = gap, y + row_height + 2 * gap, 0
        data = base64.b64encode(p.png.read_bytes()).decode()
        cells.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" href="data:image/png;base64,{data}"/>'
                     f'<text x="{x}" y="{y + h + 12}" font-size="11" fill="#fff">{p.name.rsplit("/", 1)[1]}</text>')
        x, row_height = x + max(w, 70) + gap, max(row_height, h)
    rasterise(f'<svg xmlns="{SVG}" width="{width}" height="{y + row_height + 2 * gap}" font-family="Roboto">'
              f'<rect width="100%" height="100%" fill="#8a649c"/>{"".join(cells)}</svg>', target)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--preview", type=Path)
    parser.add_argument("--zoom", type=float, default=1, help="pixels to a canvas unit in the preview")
    parser.add_argument("--parts", action="store_true", help="also preview the parts of rigs")
    parser.add_argument("names", nargs="+", metavar="OUT_DIR | PREFIX")
    options = parser.parse_args()
    if options.preview:
        preview(options.preview, options.names, options.zoom, options.parts)
    else:
        bake(Path(options.names[0]))
