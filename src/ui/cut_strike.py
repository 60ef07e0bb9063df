#!/usr/bin/env python3
"""Cuts the bitmap strike of one pixel size out of an sfnt font, for the desk's fonts.

    cut_strike.py SOURCE PIXELS OUTPUT [--bold]

Run at build time on fonts-wine's "MS Sans Serif" (bitmap strikes of 13, 16 and 20 pixels). Qt's font
database records only the first pixel size of a multi-strike bitmap font, so asking for another size
silently gives the first one; as separate one-strike fonts of the same family every size is found.
Qt also never emboldens a bitmap font, so with --bold the strike is emboldened the way Windows
emboldens raster fonts: every glyph is overstruck one pixel to the right, grows one pixel wider and
one pixel in advance, and the font declares itself bold, so Qt picks it for bold requests and
measures text with the wider advances.

Every glyph is written in image format 2 (small metrics, bit-aligned rows), indexed by one subtable
of format 1 per run of consecutive glyphs. The output is written whole or not at all; on any fault
in the source the script names the file and exits with status 1.
"""

import argparse
import io
import os
import struct
import sys
import tempfile

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import E_B_D_T_, E_B_L_C_
from fontTools.ttLib.tables.DefaultTable import DefaultTable
from fontTools.ttLib.tables.BitmapGlyphMetrics import SmallGlyphMetrics


class FontError(Exception):
    pass


def check_strike_index(font):
    """Refuses an EBLC whose index subtables reach past the font's glyphs or overlap within a strike.

    fontTools expands every index subtable into a list of its glyphs as it reads the table, so
    entries that all claim the whole glyph range would cost memory and time without bound; bounded
    this way, a strike lists each of the font's glyphs at most once.
    """
    data = font.reader["EBLC"]
    glyph_count = font["maxp"].numGlyphs

    def unpack(fmt, at):
        size = struct.calcsize(fmt)
        if at < 0 or at + size > len(data):
            raise FontError("EBLC ends at byte %d, inside a record at %d" % (len(data), at))
        return struct.unpack_from(fmt, data, at)

    (sizes,) = unpack(">I", 4)
    if 8 + sizes * 48 > len(data):
        raise FontError("EBLC lists %d sizes, more than it holds" % sizes)
    for s in range(sizes):
        array, _, subtables = unpack(">III", 8 + s * 48)
        if array + subtables * 8 > len(data):
            raise FontError("strike %d lists %d index subtables, more than EBLC holds" % (s, subtables))
        ranges = sorted(unpack(">HH", array + k * 8) for k in range(subtables))
        previous_last = -1
        for first, last in ranges:
            if first > last or last >= glyph_count:
                raise FontError("strike %d indexes glyphs %d-%d of %d" % (s, first, last, glyph_count))
            if first <= previous_last:
                raise FontError("strike %d indexes glyph %d twice" % (s, first))
            previous_last = last


def glyph_metrics(glyph, subtable):
    """The glyph's horizontal metrics: its own, or, for image format 5, its index subtable's."""
    source = subtable.metrics if subtable.imageFormat == 5 else glyph.metrics
    metrics = SmallGlyphMetrics()
    metrics.height = source.height
    metrics.width = source.width
    metrics.BearingX = getattr(source, "BearingX", getattr(source, "horiBearingX", 0))
    metrics.BearingY = getattr(source, "BearingY", getattr(source, "horiBearingY", 0))
    metrics.Advance = getattr(source, "Advance", getattr(source, "horiAdvance", 0))
    return metrics, source


def rows_of(glyph, metrics, byte_aligned):
    """The glyph's rows as integers, the leftmost pixel in the highest of `metrics.width` bits."""
    width, height = metrics.width, metrics.height
    data = glyph.imageData
    if byte_aligned:
        row_bytes = (width + 7) // 8
        if len(data) < row_bytes * height:
            raise FontError("a glyph image is shorter than its metrics")
        return [int.from_bytes(data[y * row_bytes:(y + 1) * row_bytes], "big") >> (row_bytes * 8 - width)
                for y in range(height)]
    if len(data) * 8 < width * height:
        raise FontError("a glyph image is shorter than its metrics")
    bits = int.from_bytes(data, "big")
    end = len(data) * 8
    return [(bits >> (end - (y + 1) * width)) & ((1 << width) - 1) for y in range(height)]


def new_image(rows, metrics, font):
    """A glyph image of format 2: the metrics, then the rows bit after bit, the last byte padded with zeros."""
    image = E_B_D_T_.ebdt_bitmap_classes[2](b"", font)
    del image.data  # nothing to read: built here
    image.metrics = metrics
    bits = 0
    for row in rows:
        bits = bits << metrics.width | row
    count = metrics.width * len(rows)
    size = (count + 7) // 8
    image.imageData = (bits << (size * 8 - count)).to_bytes(size, "big")
    return image


def cut_strike(font, pixels, bold):
    eblc = font["EBLC"]
    ebdt = font["EBDT"]
    chosen = [k for k, strike in enumerate(eblc.strikes) if strike.bitmapSizeTable.ppemY == pixels]
    if not chosen:
        raise FontError("no strike of %d pixels" % pixels)
    strike = eblc.strikes[chosen[0]]
    size_table = strike.bitmapSizeTable
    if size_table.bitDepth != 1:
        raise FontError("the %d-pixel strike has %d bits per pixel; only 1 is read" % (pixels, size_table.bitDepth))
    images = ebdt.strikeData[chosen[0]]

    glyphs = {}  # glyph index -> (name, image)
    for subtable in strike.indexSubTables:
        if subtable.imageFormat not in (1, 2, 5, 6, 7):
            raise FontError("image format %d (composite glyphs) is not read" % subtable.imageFormat)
        for name in subtable.names:
            glyph = images[name]
            metrics, source_metrics = glyph_metrics(glyph, subtable)
            rows = rows_of(glyph, source_metrics, subtable.imageFormat in (1, 6))
            if bold:
                metrics.Advance += 1
                if metrics.width > 0 and metrics.height > 0:
                    metrics.width += 1
                    rows = [row << 1 | row for row in rows]
            if not (0 <= metrics.width <= 255 and 0 <= metrics.Advance <= 255):
                raise FontError("glyph %s does not fit small metrics" % name)
            glyphs[font.getGlyphID(name)] = (name, new_image(rows, metrics, font))
    if not glyphs:
        raise FontError("the %d-pixel strike has no glyphs" % pixels)

    runs = []  # lists of consecutive glyph indices
    for index in sorted(glyphs):
        if runs and runs[-1][-1] + 1 == index:
            runs[-1].append(index)
        else:
            runs.append([index])
    strike.indexSubTables = []
    for run in runs:
        subtable = E_B_L_C_.eblc_sub_table_classes[1](None, font)
        subtable.indexFormat = 1
        subtable.imageFormat = 2
        subtable.imageDataOffset = 0
        subtable.firstGlyphIndex = run[0]
        subtable.lastGlyphIndex = run[-1]
        subtable.names = [glyphs[index][0] for index in run]
        subtable.locations = []
        strike.indexSubTables.append(subtable)
    if bold:
        size_table.hori.widthMax = min(255, size_table.hori.widthMax + 1)
    eblc.strikes = [strike]
    ebdt.strikeData = [{name: image for name, image in glyphs.values()}]
    if "EBSC" in font:
        del font["EBSC"]  # scaling of strikes that no longer exist


def restyle(font, bold):
    """Declares the weight and renames the style, so that font lists show "Regular" or "Bold"; allows
    installable embedding."""
    # OS/2 is patched in place: rebuilt, fontTools would recompute its character range from cmap and
    # rewrite cmap too, and the font is to differ from its source only where it must.
    os2 = bytearray(font.reader["OS/2"])
    if len(os2) < 64:
        raise FontError("the OS/2 table is %d bytes long" % len(os2))
    (selection,) = struct.unpack_from(">H", os2, 62)
    struct.pack_into(">H", os2, 4, 700 if bold else 400)  # usWeightClass
    # fsType: the source asks for "editable embedding" only, a flag carried over from the typeface it
    # imitates; under its licence (LGPL-2.1+) the font may be embedded and installed freely, as Wine's
    # own Tahoma says, and Debian's lintian flags the narrower flag in a package.
    struct.pack_into(">H", os2, 8, 0)
    struct.pack_into(">H", os2, 62, (selection & ~0x60) | (0x20 if bold else 0x40))  # fsSelection
    patched = DefaultTable("OS/2")
    patched.data = bytes(os2)
    font["OS/2"] = patched
    head = font["head"]
    head.macStyle = (head.macStyle & ~0x3) | (0x1 if bold else 0x0)
    for record in font["name"].names:
        if record.nameID == 2:
            record.string = "Bold" if bold else "Regular"
        elif bold and record.nameID == 4:
            record.string = record.toUnicode() + " Bold"
        elif bold and record.nameID == 6:
            record.string = record.toUnicode() + "-Bold"


def one_strike_font(source, pixels, bold):
    """The bytes of the one-strike font."""
    with TTFont(source, lazy=True, recalcBBoxes=False, recalcTimestamp=False) as font:
        for tag in ("head", "maxp", "OS/2", "name", "EBLC", "EBDT"):
            if tag not in font.reader:
                raise FontError("no %s table" % tag)
        check_strike_index(font)
        cut_strike(font, pixels, bold)
        restyle(font, bold)
        out = io.BytesIO()
        font.save(out, reorderTables=False)
        return out.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("source")
    parser.add_argument("pixels", type=int)
    parser.add_argument("output")
    parser.add_argument("--bold", action="store_true")
    args = parser.parse_args()
    try:
        data = one_strike_font(args.source, args.pixels, args.bold)
    except Exception as error:  # fontTools reports a damaged table by whatever its parser raised
        print("%s: cannot cut the %d-pixel strike: %s" % (args.source, args.pixels, error or type(error).__name__),
              file=sys.stderr)
        return 1
    directory = os.path.dirname(os.path.abspath(args.output))
    handle, temporary = tempfile.mkstemp(dir=directory, prefix=".cut_strike.")
    try:
        with os.fdopen(handle, "wb") as file:
            file.write(data)
        os.chmod(temporary, 0o644)
        os.replace(temporary, args.output)
    except BaseException:
        os.unlink(temporary)
        raise
    return 0


if __name__ == "__main__":
    sys.exit(main())
