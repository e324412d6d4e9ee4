#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes a small copy of one face of a font collection for the window.

    make_subset_font.py <font file> <face number> <captions file> <family> <output>

The copy holds the glyphs of the characters in the captions file, of
printable ASCII and of the characters FreeType's auto-hinter measures a CJK
font by, under a family name of its own. It is cut with pyftsubset
(fontTools.subset), keeping the glyphs' bounding boxes as they are, so that
every glyph it holds is drawn exactly as from the whole font.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The auto-hinter sets its CJK blue zones from the tops and bottoms of these
# ideographs (FreeType's afblue.dat, CJK top and bottom strings) and its
# standard widths from 田 and 囗 (afscript.h). Without them the hinting of
# the other glyphs would change.
CJK_REFERENCE = (
    "田囗"
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊"
    "军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说"
    "主些因它想意理生當看着置者自著裡过还进進過道還里面"
)
# Typed into the fields, and what the Latin blue zones are measured on.
PRINTABLE_ASCII = "".join(chr(code) for code in range(0x20, 0x7F))

# Name records that carry the family: family, full name, PostScript name,
# typographic family.
FAMILY_NAME_IDS = (1, 4, 6, 16)


def main(font_file, face_number, captions_file, family, output):
    with open(captions_file, encoding="utf-8") as captions:
        text = captions.read().replace("\n", "") + CJK_REFERENCE + PRINTABLE_ASCII

    options = subset.Options()
    options.font_number = int(face_number)
    options.recalc_bounds = False
    options.recalc_timestamp = False
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    # The embedded bitmaps stay, though the window's sizes use none of them:
    # without them the face's line height comes out in fractions of a pixel
    # where the whole face gives whole pixels.
    options.drop_tables = [t for t in options.drop_tables if t not in ("EBDT", "EBLC", "EBSC")]

    font = subset.load_font(font_file, options, dontLoadGlyphNames=True)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)

    postscript = family.replace(" ", "")
    for record in font["name"].names:
        if record.nameID in FAMILY_NAME_IDS:
            record.string = postscript if record.nameID == 6 else family
    subset.save_font(font, output, options)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
