#!/usr/bin/python3
"""Writes Wine's Tahoma (regular and bold) without its bitmap strikes.

Wine's Tahoma has Tahoma's own advance widths in its outlines, but it also
carries bitmaps for 8 to 16 pixels whose glyphs are wider (at the dialogs'
11 pixels "e" takes 7 pixels, its outline 6), and Wine measures texts with
the bitmaps while it draws them from the outlines when it smooths them.
Without the bitmaps, measuring and drawing agree and texts come out at
Tahoma's widths. A one-instruction hinting program keeps FreeType from
switching to its auto-hinter, which widens glyphs much as the bitmaps do.
Text is smoothed at every size, as unhinted outlines look ragged without.

    outline_tahoma.py SOURCE_FOLDER TARGET_FOLDER
"""
import sys

from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables import ttProgram


def outline_only(source, target):
    font = TTFont(source)
    for tag in ("EBDT", "EBLC", "BDF "):
        if tag in font:
            del font[tag]
    prep = newTable("prep")
    prep.program = ttProgram.Program()
    prep.program.fromAssembly(["PUSHB[ ]", "0", "POP[ ]"])
    font["prep"] = prep
    # The size ranges that forbade smoothing were meant for the bitmaps.
    font["gasp"].gaspRange = {0xFFFF: 0x0003}  # grid-fit and smooth at every size
    font.save(target)


if __name__ == "__main__":
    source_folder, target_folder = sys.argv[1:3]
    for name in ("tahoma.ttf", "tahomabd.ttf"):
        outline_only(f"{source_folder}/{name}", f"{target_folder}/{name}")
