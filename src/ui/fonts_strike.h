#pragma once

#include <optional>

#include <QByteArray>

// Rewrites an sfnt font that carries embedded bitmap strikes (EBLC/EBDT) into a font that holds
// only the strike of one pixel size.
//
// Why: Qt's fontconfig database records only the first pixel size of a multi-strike bitmap font,
// so asking for any other size silently gives the first one; as separate one-strike fonts of the
// same family every size is found. Qt also never emboldens a bitmap font, so a bold request
// comes out regular. With `bold` set the strike is emboldened the way Windows emboldens raster
// fonts: every glyph is overstruck one pixel to the right and grows one pixel wider and one pixel
// in advance, and the font declares itself bold, so Qt picks it for bold requests and measures
// text with the wider advances.
//
// Returns nothing when the font has no strike of that size or uses a bitmap layout this does not
// read (composite glyphs, more than one bit per pixel, glyphs wider than 55 pixels).
std::optional<QByteArray> singleStrikeFont(const QByteArray& sfnt, int pixelSize, bool bold);
