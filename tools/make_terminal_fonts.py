#!/usr/bin/env python3
"""Makes the terminal font files: one TrueType font per file name the terminal models ask
for (src/terminal/TerminalFonts.cpp), its family the model's face name, each glyph pixel of
the 6 by 8 glyph tables a square.

The texts a font shows are OEM texts of the program's code page 850 turned into Unicode, as
the OEM edits hold them while the terminal font is on; so the character of each byte in
code page 850 maps to that byte's glyph of the font's own code page, and a Cyrillic font
shows the terminal's Cyrillic glyph for the byte the user typed.

Usage: make_terminal_fonts.py <glyph file of make_font_glyphs> <output folder>
"""

import os
import sys
import tempfile

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

# File name, face name and the code page of the glyphs. The katakana, Hebrew and oldest
# models' files take code page 850: the glyph tables hold no other.
FONTS = [
    ("6x8_437.fnt", "Tolvane Terminal 6x8_437", 437),
    ("6x8_850.fnt", "Tolvane Terminal 6x8_850", 850),
    ("6x8_850Kat.fnt", "Tolvane Terminal 6x8_850Kat", 850),
    ("6x8_852.fnt", "Tolvane Terminal 6x8_852", 852),
    ("6x8_866.fnt", "Tolvane Terminal 6x8_866", 866),
    ("6x8_869.fnt", "Tolvane Terminal 6x8_869", 869),
    ("Q100_850.fnt", "Tolvane Terminal Q100_850", 850),
    ("Q200_KATAKANA.FNT", "Tolvane Terminal Q200_Katakana", 850),
    ("Q200_HEBREW.fnt", "Tolvane Terminal Q200_Hebrew", 850),
    ("Z50MV_6X8.fnt", "Tolvane Terminal Z50MV_6X8", 850),
    ("Z50MV_6X8_INT.fnt", "Tolvane Terminal Z50MV_6X8_INT", 850),
]

CELL_WIDTH = 6
CELL_HEIGHT = 8
PIXEL = 128  # font units a pixel: the em is the cell's 8 rows
BASELINE_ROW = 7  # rows 0 to 6 stand on the baseline, row 7 hangs below it


def read_glyphs(path):
    glyphs = {}
    with open(path, encoding="ascii") as lines:
        for line in lines:
            fields = line.split()
            if len(fields) != 2 + CELL_HEIGHT:
                raise ValueError(f"{path}: bad glyph line: {line!r}")
            glyphs[(int(fields[0]), int(fields[1]))] = [int(f, 16) for f in fields[2:]]
    return glyphs


def pixel_glyph(rows):
    """The glyph outline: one clockwise square per ink pixel."""
    pen = TTGlyphPen(None)
    for r, bits in enumerate(rows):
        top = (BASELINE_ROW - r) * PIXEL
        for c in range(CELL_WIDTH):
            if bits >> (CELL_WIDTH - 1 - c) & 1:
                left = c * PIXEL
                pen.moveTo((left, top - PIXEL))
                pen.lineTo((left, top))
                pen.lineTo((left + PIXEL, top))
                pen.lineTo((left + PIXEL, top - PIXEL))
                pen.closePath()
    return pen.glyph()


def left_of(rows):
    """The glyph's left side bearing: its leftmost ink column in font units (0 when blank).
    Rasterisers place the outline by it, so it must be the outline's true left edge."""
    columns = [c for bits in rows for c in range(CELL_WIDTH) if bits >> (CELL_WIDTH - 1 - c) & 1]
    return min(columns) * PIXEL if columns else 0


def character_of(code):
    """The character code page 850 gives the byte; None for the control codes."""
    if code < 32 or code == 127:
        return None
    return ord(bytes([code]).decode("cp850"))


def build_font(glyphs, code_page, face, path):
    names = [".notdef"]
    box = [0b111111] + [0b100001] * 6 + [0b111111]
    outlines = {".notdef": pixel_glyph(box)}
    lefts = {".notdef": left_of(box)}
    cmap = {}
    for code in range(256):
        character = character_of(code)
        rows = glyphs.get((code_page, code))
        if character is None or rows is None:
            continue
        name = f"code{code:03d}"
        names.append(name)
        outlines[name] = pixel_glyph(rows)
        lefts[name] = left_of(rows)
        cmap[character] = name
    builder = FontBuilder(CELL_HEIGHT * PIXEL, isTTF=True)
    builder.setupGlyphOrder(names)
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(outlines)
    advance = CELL_WIDTH * PIXEL
    builder.setupHorizontalMetrics({name: (advance, lefts[name]) for name in names})
    ascent = BASELINE_ROW * PIXEL
    descent = (CELL_HEIGHT - BASELINE_ROW) * PIXEL
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent)
    builder.setupNameTable({"familyName": face, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, usWinAscent=ascent, usWinDescent=descent,
                     fsType=0)
    builder.setupPost(isFixedPitch=1)
    # A fixed date, so the same glyphs always give the same bytes.
    builder.updateHead(created=0, modified=0)
    builder.font.recalcTimestamp = False
    # Written beside the target and renamed over it, so a failed build keeps no half file.
    folder = os.path.dirname(path)
    handle, temporary = tempfile.mkstemp(dir=folder, suffix=".part")
    os.close(handle)
    try:
        builder.save(temporary)
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def main():
    if len(sys.argv) != 3:
        print("usage: make_terminal_fonts.py <glyph file> <output folder>", file=sys.stderr)
        return 2
    glyphs = read_glyphs(sys.argv[1])
    os.makedirs(sys.argv[2], exist_ok=True)
    for file_name, face, code_page in FONTS:
        build_font(glyphs, code_page, face, os.path.join(sys.argv[2], file_name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
