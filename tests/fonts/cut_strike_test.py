#!/usr/bin/env python3
"""The build step that cuts the desk's strikes (src/ui/cut_strike.py), on fonts-wine's MS Sans Serif and
on damaged copies of it: a damaged source is refused with a message naming it, and nothing is written.

    cut_strike_test.py CUT_STRIKE_PY SOURCE_FONT
"""

import io
import logging
import os
import struct
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

CUT_STRIKE, SOURCE = sys.argv[1], sys.argv[2]
logging.getLogger("fontTools").setLevel(logging.ERROR)  # it warns of every oddity it reads past
sys.path.insert(0, os.path.dirname(CUT_STRIKE))
import cut_strike  # noqa: E402


def tables_of(font):
    """The font's tables by tag, as raw bytes."""
    count = struct.unpack_from(">H", font, 4)[0]
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", font, 12 + i * 16)
        tables[tag] = font[offset:offset + length]
    return tables


def sfnt(tables):
    """An sfnt file holding the given tables (checksums left at zero: nothing here reads them)."""
    directory = struct.pack(">IHHHH", 0x00010000, len(tables), 0, 0, 0)
    body = b""
    offset = 12 + 16 * len(tables)
    for tag, data in sorted(tables.items()):
        directory += struct.pack(">4sIII", tag, 0, offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    return directory + body


def looping_index(glyphs=65536, entries=40):
    """EBLC and EBDT whose one 13-pixel strike lists `entries` index subtables that all point at one
    subtable of `glyphs` glyphs, each with an empty image of its own: the old start-up parser appended
    every glyph once for each entry before it dropped the duplicates (40 entries: 171 MB)."""
    array = 8 + 48
    line_metrics = b"\0" * 24  # horizontal and vertical
    glyph_range_and_ppem = struct.pack(">HHBBBB", 0, 65535, 13, 13, 1, 1)
    size_table = struct.pack(">IIII", array, 0, entries, 0) + line_metrics + glyph_range_and_ppem
    subtable_at = entries * 8
    array_data = b"".join(struct.pack(">HHI", 0, glyphs - 1, subtable_at) for _ in range(entries))
    image = 5  # small metrics of an empty glyph, no rows
    subtable = struct.pack(">HHI", 1, 2, 4) + b"".join(struct.pack(">I", k * image) for k in range(glyphs + 1))
    eblc = struct.pack(">II", 0x00020000, 1) + size_table + array_data + subtable
    ebdt = struct.pack(">I", 0x00020000) + b"\0" * (glyphs * image)
    return eblc, ebdt


class CutStrikeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(SOURCE, "rb") as file:
            cls.source = file.read()
        cls.scratch = tempfile.TemporaryDirectory()

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def path(self, name, data=None):
        path = os.path.join(self.scratch.name, name)
        if data is not None:
            with open(path, "wb") as file:
                file.write(data)
        return path

    def run_script(self, source, pixels=13, bold=False):
        output = self.path("out.ttf")
        if os.path.exists(output):
            os.unlink(output)
        arguments = [sys.executable, CUT_STRIKE, source, str(pixels), output] + (["--bold"] if bold else [])
        result = subprocess.run(arguments, capture_output=True, text=True, timeout=60)
        return result, output

    def assert_refused(self, source, pixels=13):
        result, output = self.run_script(source, pixels)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(source, result.stderr)
        self.assertFalse(os.path.exists(output), "a refused font left a file behind")
        self.assertEqual([name for name in os.listdir(self.scratch.name) if name.startswith(".cut_strike")], [])

    def test_each_strike_is_cut_alone(self):
        source = TTFont(io.BytesIO(self.source))
        for pixels in (13, 16, 20):
            for bold in (False, True):
                with self.subTest(pixels=pixels, bold=bold):
                    result, output = self.run_script(SOURCE, pixels, bold)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    font = TTFont(output)
                    self.assertNotIn("EBSC", font)
                    [strike] = font["EBLC"].strikes
                    self.assertEqual(strike.bitmapSizeTable.ppemY, pixels)
                    self.assertEqual(font["OS/2"].usWeightClass, 700 if bold else 400)
                    self.assertEqual(font["OS/2"].fsType, 0)  # installable embedding, as its licence allows
                    self.assertEqual(font["name"].getDebugName(1), "MS Sans Serif")
                    self.assertEqual(font["name"].getDebugName(2), "Bold" if bold else "Regular")
                    glyphs = font["EBDT"].strikeData[0]
                    original = [k for k, s in enumerate(source["EBLC"].strikes) if s.bitmapSizeTable.ppemY == pixels][0]
                    self.assertEqual(sorted(glyphs), sorted(source["EBDT"].strikeData[original]))

    # A bold glyph is the plain one overstruck a pixel to the right: a pixel wider and a pixel further on.
    def test_bold_is_the_plain_glyph_overstruck(self):
        plain = TTFont(io.BytesIO(cut_strike.one_strike_font(SOURCE, 16, False)))["EBDT"].strikeData[0]
        bold = TTFont(io.BytesIO(cut_strike.one_strike_font(SOURCE, 16, True)))["EBDT"].strikeData[0]
        for name in ("W", "zdotaccent", "space"):
            with self.subTest(glyph=name):
                p, b = plain[name].metrics, bold[name].metrics
                self.assertEqual(b.Advance, p.Advance + 1)
                inked = p.width > 0 and p.height > 0
                self.assertEqual(b.width, p.width + (1 if inked else 0))
                rows = cut_strike.rows_of(plain[name], p, False)
                overstruck = [r << 1 | r for r in rows] if inked else rows
                self.assertEqual(cut_strike.rows_of(bold[name], b, False), overstruck)

    def test_a_missing_size_is_refused(self):
        self.assert_refused(SOURCE, pixels=14)

    # The old parser wrote four bytes past its buffer for a head table shorter than 54 bytes.
    def test_a_short_head_table_is_refused(self):
        for length in (0, 8, 40, 53):
            with self.subTest(length=length):
                tables = tables_of(self.source)
                tables[b"head"] = tables[b"head"][:length]
                self.assert_refused(self.path("short_head.ttf", sfnt(tables)))

    # The old parser grew without bound over index entries that all point at one subtable (40 entries:
    # 171 MB); fontTools, too, lists every glyph of a subtable as it reads it.
    def test_index_entries_beyond_the_glyphs_are_refused(self):
        tables = tables_of(self.source)
        tables[b"EBLC"], tables[b"EBDT"] = looping_index()
        self.assert_refused(self.path("looping_index.ttf", sfnt(tables)))
        tables[b"EBLC"], tables[b"EBDT"] = looping_index(glyphs=100)  # within the font's glyphs, but overlapping
        self.assert_refused(self.path("overlapping_index.ttf", sfnt(tables)))

    def test_truncated_files_are_refused(self):
        for length in (0, 11, 100, 400, 12000, 20000, 31600, 35000):
            with self.subTest(length=length):
                self.assert_refused(self.path("truncated.ttf", self.source[:length]))

    # A byte flipped anywhere in the table directory or the bitmap tables: either the source is refused,
    # or the result is a well-formed font with the one strike asked for, each glyph within the font.
    def test_flipped_bytes_give_a_refusal_or_a_sound_font(self):
        refused = 0
        for at in list(range(0, 300, 5)) + list(range(300, len(self.source), 211)):
            damaged = bytearray(self.source)
            damaged[at] ^= 0xFF
            with self.subTest(at=at):
                try:
                    data = cut_strike.one_strike_font(io.BytesIO(bytes(damaged)), 16, True)
                except Exception:  # refused: the script reports it and writes nothing (see assert_refused)
                    refused += 1
                    continue
                font = TTFont(io.BytesIO(data))
                [strike] = font["EBLC"].strikes
                self.assertEqual(strike.bitmapSizeTable.ppemY, 16)
                glyph_count = font["maxp"].numGlyphs
                for subtable in strike.indexSubTables:
                    self.assertLess(subtable.lastGlyphIndex, glyph_count)
                self.assertEqual(len(font["EBDT"].strikeData), 1)
        self.assertGreater(refused, 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
