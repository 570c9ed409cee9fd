#!/usr/bin/env python3
"""Copies a font file and gives it another family name.

The app asks for its fonts by fixed family names; the open fonts it embeds
carry their own. Every name record that names the family (1, 16), the full
name (4) or the PostScript name (6) is rewritten, and the typographic
subfamily (17) is kept as the font's own style so Qt still sees the weight.

usage: rename_font.py SOURCE DESTINATION FAMILY
"""

import sys

from fontTools.ttLib import TTFont

FAMILY_IDS = (1, 16)
FULL_NAME_ID = 4
POSTSCRIPT_NAME_ID = 6
SUBFAMILY_ID = 2
TYPOGRAPHIC_SUBFAMILY_ID = 17


def style_of(name_table):
    """The font's style name: the typographic subfamily, else the subfamily."""
    for name_id in (TYPOGRAPHIC_SUBFAMILY_ID, SUBFAMILY_ID):
        record = name_table.getDebugName(name_id)
        if record:
            return record
    return "Regular"


def rename(source, destination, family):
    font = TTFont(source)
    names = font["name"]
    style = style_of(names)
    full_name = family if style == "Regular" else f"{family} {style}"
    postscript_name = f"{family}-{style}".replace(" ", "")

    # Platform-specific copies (Mac, Windows) of the renamed records would keep
    # the old family visible to some lookups, so they go and are written anew.
    renamed = set(FAMILY_IDS) | {FULL_NAME_ID, POSTSCRIPT_NAME_ID, TYPOGRAPHIC_SUBFAMILY_ID}
    names.names = [record for record in names.names if record.nameID not in renamed]
    for name_id in FAMILY_IDS:
        names.setName(family, name_id, 3, 1, 0x409)
        names.setName(family, name_id, 1, 0, 0)
    for name_id, value in ((FULL_NAME_ID, full_name), (POSTSCRIPT_NAME_ID, postscript_name),
                           (TYPOGRAPHIC_SUBFAMILY_ID, style)):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    font.save(destination)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    rename(argv[1], argv[2], argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
