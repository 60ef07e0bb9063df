#include "ui/fonts_strike.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include <QString>

namespace {

// Big-endian reads that never leave the buffer: a read out of range yields 0 and marks the reader
// failed, so a damaged font is rejected once at the end instead of at every step.
class Reader {
public:
    explicit Reader(const QByteArray& data) : data_(data) {}

    bool ok() const { return ok_; }
    bool has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at + count <= data_.size(); }

    quint32 u8(qint64 at) { return has(at, 1) ? static_cast<quint8>(data_[at]) : fail(); }
    qint32 i8(qint64 at) { return static_cast<qint8>(static_cast<quint8>(u8(at))); }
    quint32 u16(qint64 at) { return (u8(at) << 8) | u8(at + 1); }
    quint32 u32(qint64 at) { return (u16(at) << 16) | u16(at + 2); }
    QByteArray bytes(qint64 at, qint64 count)
    {
        if (!has(at, count)) {
            fail();
            return {};
        }
        return data_.mid(at, count);
    }

private:
    quint32 fail()
    {
        ok_ = false;
        return 0;
    }

    const QByteArray& data_;
    bool ok_ = true;
};

void putU8(QByteArray& out, quint32 value) { out.append(static_cast<char>(value & 0xFF)); }
void putU16(QByteArray& out, quint32 value)
{
    putU8(out, value >> 8);
    putU8(out, value);
}
void putU32(QByteArray& out, quint32 value)
{
    putU16(out, value >> 16);
    putU16(out, value);
}
void setU16(QByteArray& out, qint64 at, quint32 value)
{
    out[at] = static_cast<char>((value >> 8) & 0xFF);
    out[at + 1] = static_cast<char>(value & 0xFF);
}
void setU32(QByteArray& out, qint64 at, quint32 value)
{
    setU16(out, at, value >> 16);
    setU16(out, at + 2, value);
}

struct Metrics {
    int height = 0;
    int width = 0;
    int bearingX = 0;
    int bearingY = 0;
    int advance = 0;
};

struct Glyph {
    Metrics metrics;
    std::vector<quint8> pixels;  // row by row, one byte (0 or 1) per pixel
};

Metrics readSmallMetrics(Reader& in, qint64 at)
{
    return {static_cast<int>(in.u8(at)), static_cast<int>(in.u8(at + 1)), in.i8(at + 2), in.i8(at + 3),
            static_cast<int>(in.u8(at + 4))};
}

// Big metrics carry vertical values after the horizontal ones; a horizontal strike needs only these.
Metrics readBigMetrics(Reader& in, qint64 at) { return readSmallMetrics(in, at); }

// One glyph image of EBDT between [start, end). Formats 1, 2, 6 and 7 carry their metrics; format 5
// takes them from the index. Composite formats (8, 9) are not read.
std::optional<Glyph> readImage(Reader& in, qint64 start, qint64 end, quint32 imageFormat, const Metrics* indexMetrics)
{
    Glyph glyph;
    qint64 bits = start;
    bool byteAligned = false;
    switch (imageFormat) {
    case 1:
    case 2:
        glyph.metrics = readSmallMetrics(in, start);
        bits = start + 5;
        byteAligned = imageFormat == 1;
        break;
    case 5:
        if (indexMetrics == nullptr)
            return std::nullopt;
        glyph.metrics = *indexMetrics;
        break;
    case 6:
    case 7:
        glyph.metrics = readBigMetrics(in, start);
        bits = start + 8;
        byteAligned = imageFormat == 6;
        break;
    default:
        return std::nullopt;
    }
    const int width = glyph.metrics.width;
    const int height = glyph.metrics.height;
    const qint64 rowBytes = (width + 7) / 8;
    const qint64 needed = byteAligned ? rowBytes * height : (qint64{width} * height + 7) / 8;
    if (!in.ok() || bits + needed > end || !in.has(bits, needed))
        return std::nullopt;
    glyph.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const qint64 bit = byteAligned ? y * rowBytes * 8 + x : qint64{y} * width + x;
            const quint32 byte = in.u8(bits + bit / 8);
            glyph.pixels[static_cast<std::size_t>(qint64{y} * width + x)] = (byte >> (7 - bit % 8)) & 1U;
        }
    }
    return glyph;
}

struct Strike {
    std::array<quint8, 12> horizontalLine{};
    std::array<quint8, 12> verticalLine{};
    quint32 ppemX = 0;
    quint32 ppemY = 0;
    quint32 flags = 0;
    std::map<int, Glyph> glyphs;  // glyph index -> image; glyphs without an image are absent
};

// Reads the glyph images of one index subtable into the strike.
bool readSubtable(Reader& locator, Reader& images, qint64 header, int first, int last, Strike& strike)
{
    const quint32 indexFormat = locator.u16(header);
    const quint32 imageFormat = locator.u16(header + 2);
    const qint64 imageData = locator.u32(header + 4);
    if (!locator.ok() || last < first)
        return false;
    const int count = last - first + 1;
    auto add = [&](int glyphIndex, qint64 start, qint64 end, const Metrics* metrics) {
        if (end <= start)
            return true;  // no image for this glyph
        auto glyph = readImage(images, imageData + start, imageData + end, imageFormat, metrics);
        if (!glyph)
            return false;
        strike.glyphs[glyphIndex] = std::move(*glyph);
        return true;
    };
    switch (indexFormat) {
    case 1:
    case 3: {
        const int step = indexFormat == 1 ? 4 : 2;
        auto offset = [&](int i) -> qint64 {
            return step == 4 ? locator.u32(header + 8 + qint64{i} * 4) : locator.u16(header + 8 + qint64{i} * 2);
        };
        for (int i = 0; i < count; ++i)
            if (!add(first + i, offset(i), offset(i + 1), nullptr) || !locator.ok())
                return false;
        return true;
    }
    case 2: {
        const qint64 size = locator.u32(header + 8);
        const Metrics metrics = readBigMetrics(locator, header + 12);
        for (int i = 0; i < count; ++i)
            if (!add(first + i, i * size, (i + 1) * size, &metrics) || !locator.ok())
                return false;
        return true;
    }
    case 4: {
        const qint64 pairs = locator.u32(header + 8);
        for (qint64 k = 0; k < pairs && locator.ok(); ++k) {
            const qint64 at = header + 12 + k * 4;
            if (!add(static_cast<int>(locator.u16(at)), locator.u16(at + 2), locator.u16(at + 6), nullptr))
                return false;
        }
        return locator.ok();
    }
    case 5: {
        const qint64 size = locator.u32(header + 8);
        const Metrics metrics = readBigMetrics(locator, header + 12);
        const qint64 glyphCount = locator.u32(header + 20);
        for (qint64 k = 0; k < glyphCount && locator.ok(); ++k)
            if (!add(static_cast<int>(locator.u16(header + 24 + k * 2)), k * size, (k + 1) * size, &metrics))
                return false;
        return locator.ok();
    }
    default:
        return false;
    }
}

std::optional<Strike> readStrike(const QByteArray& eblc, const QByteArray& ebdt, int pixelSize)
{
    Reader locator(eblc);
    Reader images(ebdt);
    const quint32 sizes = locator.u32(4);
    for (quint32 s = 0; s < sizes && locator.ok(); ++s) {
        const qint64 table = 8 + qint64{s} * 48;
        if (locator.u8(table + 45) != static_cast<quint32>(pixelSize))
            continue;
        if (locator.u8(table + 46) != 1)
            return std::nullopt;  // only one bit per pixel is read
        Strike strike;
        for (int i = 0; i < 12; ++i) {
            strike.horizontalLine[static_cast<std::size_t>(i)] = static_cast<quint8>(locator.u8(table + 16 + i));
            strike.verticalLine[static_cast<std::size_t>(i)] = static_cast<quint8>(locator.u8(table + 28 + i));
        }
        strike.ppemX = locator.u8(table + 44);
        strike.ppemY = locator.u8(table + 45);
        strike.flags = locator.u8(table + 47);
        const qint64 array = locator.u32(table);
        const quint32 subtables = locator.u32(table + 8);
        for (quint32 k = 0; k < subtables && locator.ok(); ++k) {
            const qint64 entry = array + qint64{k} * 8;
            const int first = static_cast<int>(locator.u16(entry));
            const int last = static_cast<int>(locator.u16(entry + 2));
            if (!readSubtable(locator, images, array + locator.u32(entry + 4), first, last, strike))
                return std::nullopt;
        }
        if (!locator.ok() || !images.ok() || strike.glyphs.empty())
            return std::nullopt;
        return strike;
    }
    return std::nullopt;
}

// Windows' bold for raster fonts: each glyph is drawn again one pixel to the right.
void embolden(Strike& strike)
{
    for (auto& [index, glyph] : strike.glyphs) {
        Metrics& m = glyph.metrics;
        m.advance += 1;
        if (m.width == 0 || m.height == 0)
            continue;
        std::vector<quint8> wider(static_cast<std::size_t>((m.width + 1) * m.height), 0);
        for (int y = 0; y < m.height; ++y) {
            for (int x = 0; x <= m.width; ++x) {
                const bool here = x < m.width && glyph.pixels[static_cast<std::size_t>(qint64{y} * m.width + x)];
                const bool left = x > 0 && glyph.pixels[static_cast<std::size_t>(qint64{y} * m.width + x - 1)];
                wider[static_cast<std::size_t>(qint64{y} * (m.width + 1) + x)] = (here || left) ? 1 : 0;
            }
        }
        m.width += 1;
        glyph.pixels = std::move(wider);
    }
    strike.horizontalLine[2] = static_cast<quint8>(std::min(255, strike.horizontalLine[2] + 1));  // widthMax
}

bool fitsSmallMetrics(const Metrics& m)
{
    auto inByte = [](int v) { return v >= 0 && v <= 255; };
    auto inSignedByte = [](int v) { return v >= -128 && v <= 127; };
    return inByte(m.height) && inByte(m.width) && inByte(m.advance) && inSignedByte(m.bearingX) &&
           inSignedByte(m.bearingY);
}

// Writes the strike as EBDT (every image in format 2: small metrics, bit-aligned) and EBLC (one
// index subtable of format 1 for each run of consecutive glyphs that have an image).
std::optional<std::pair<QByteArray, QByteArray>> writeStrike(const Strike& strike)
{
    QByteArray ebdt;
    putU32(ebdt, 0x00020000);
    std::map<int, quint32> offsets;
    for (const auto& [index, glyph] : strike.glyphs) {
        const Metrics& m = glyph.metrics;
        if (!fitsSmallMetrics(m))
            return std::nullopt;
        offsets[index] = static_cast<quint32>(ebdt.size());
        putU8(ebdt, static_cast<quint32>(m.height));
        putU8(ebdt, static_cast<quint32>(m.width));
        putU8(ebdt, static_cast<quint32>(m.bearingX));
        putU8(ebdt, static_cast<quint32>(m.bearingY));
        putU8(ebdt, static_cast<quint32>(m.advance));
        QByteArray packed((static_cast<qsizetype>(glyph.pixels.size()) + 7) / 8, '\0');
        for (std::size_t bit = 0; bit < glyph.pixels.size(); ++bit)
            if (glyph.pixels[bit]) {
                char& byte = packed[static_cast<qsizetype>(bit / 8)];
                byte = static_cast<char>(static_cast<quint8>(byte) | (0x80U >> (bit % 8)));
            }
        ebdt.append(packed);
    }
    const quint32 endOfImages = static_cast<quint32>(ebdt.size());

    std::vector<std::pair<int, int>> runs;
    for (const auto& [index, glyph] : strike.glyphs) {
        if (!runs.empty() && runs.back().second + 1 == index)
            runs.back().second = index;
        else
            runs.emplace_back(index, index);
    }
    auto imageOffset = [&](int index) {
        const auto it = offsets.find(index);
        return it != offsets.end() ? it->second : endOfImages;
    };

    QByteArray array;
    QByteArray subtables;
    const qint64 arraySize = static_cast<qint64>(runs.size()) * 8;
    for (const auto& [first, last] : runs) {
        putU16(array, static_cast<quint32>(first));
        putU16(array, static_cast<quint32>(last));
        putU32(array, static_cast<quint32>(arraySize + subtables.size()));
        const quint32 base = imageOffset(first);
        putU16(subtables, 1);
        putU16(subtables, 2);
        putU32(subtables, base);
        for (int index = first; index <= last + 1; ++index) {
            // The offset past a run's last glyph is where the next image starts.
            const quint32 at = index <= last ? imageOffset(index)
                               : strike.glyphs.upper_bound(last) != strike.glyphs.end()
                                   ? imageOffset(strike.glyphs.upper_bound(last)->first)
                                   : endOfImages;
            putU32(subtables, at - base);
        }
    }

    QByteArray eblc;
    putU32(eblc, 0x00020000);
    putU32(eblc, 1);
    putU32(eblc, 8 + 48);  // the index subtable array follows the one size table
    putU32(eblc, static_cast<quint32>(array.size() + subtables.size()));
    putU32(eblc, static_cast<quint32>(runs.size()));
    putU32(eblc, 0);
    for (quint8 b : strike.horizontalLine)
        putU8(eblc, b);
    for (quint8 b : strike.verticalLine)
        putU8(eblc, b);
    putU16(eblc, static_cast<quint32>(strike.glyphs.begin()->first));
    putU16(eblc, static_cast<quint32>(strike.glyphs.rbegin()->first));
    putU8(eblc, strike.ppemX);
    putU8(eblc, strike.ppemY);
    putU8(eblc, 1);
    putU8(eblc, strike.flags);
    eblc.append(array);
    eblc.append(subtables);
    return std::make_pair(eblc, ebdt);
}

struct Table {
    QByteArray tag;
    QByteArray data;
};

QString decodeName(const QByteArray& raw, quint32 platform)
{
    if (platform == 1)
        return QString::fromLatin1(raw);
    QString text;
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2)
        text.append(QChar(static_cast<char16_t>((static_cast<quint8>(raw[i]) << 8) | static_cast<quint8>(raw[i + 1]))));
    return text;
}

QByteArray encodeName(const QString& text, quint32 platform)
{
    if (platform == 1)
        return text.toLatin1();
    QByteArray raw;
    for (QChar c : text)
        putU16(raw, c.unicode());
    return raw;
}

// Renames the style so that font lists show "Regular" or "Bold" rather than the source's own style.
QByteArray renamedStyle(const QByteArray& name, bool bold)
{
    Reader in(name);
    if (in.u16(0) != 0)
        return name;
    const quint32 count = in.u16(2);
    const qint64 strings = in.u16(4);
    QByteArray records;
    QByteArray storage;
    for (quint32 r = 0; r < count; ++r) {
        const qint64 at = 6 + qint64{r} * 12;
        const quint32 platform = in.u16(at);
        const quint32 nameId = in.u16(at + 6);
        QByteArray raw = in.bytes(strings + in.u16(at + 10), in.u16(at + 8));
        if (nameId == 2)
            raw = encodeName(bold ? QStringLiteral("Bold") : QStringLiteral("Regular"), platform);
        else if (bold && nameId == 4)
            raw = encodeName(decodeName(raw, platform) + QStringLiteral(" Bold"), platform);
        else if (bold && nameId == 6)
            raw = encodeName(decodeName(raw, platform) + QStringLiteral("-Bold"), platform);
        for (int i = 0; i < 4; ++i)
            putU16(records, in.u16(at + qint64{i} * 2));
        putU16(records, static_cast<quint32>(raw.size()));
        putU16(records, static_cast<quint32>(storage.size()));
        storage.append(raw);
    }
    if (!in.ok())
        return name;
    QByteArray out;
    putU16(out, 0);
    putU16(out, count);
    putU16(out, static_cast<quint32>(6 + records.size()));
    out.append(records);
    out.append(storage);
    return out;
}

quint32 checksum(const QByteArray& data)
{
    Reader in(data);
    quint32 sum = 0;
    for (qint64 at = 0; at < data.size(); at += 4) {
        quint32 word = 0;
        for (int i = 0; i < 4; ++i)
            word = (word << 8) | (at + i < data.size() ? in.u8(at + i) : 0);
        sum += word;
    }
    return sum;
}

QByteArray writeFont(quint32 version, std::vector<Table> tables)
{
    std::sort(tables.begin(), tables.end(), [](const Table& a, const Table& b) { return a.tag < b.tag; });
    const quint32 count = static_cast<quint32>(tables.size());
    quint32 power = 1;
    quint32 selector = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    QByteArray out;
    putU32(out, version);
    putU16(out, count);
    putU16(out, power * 16);
    putU16(out, selector);
    putU16(out, count * 16 - power * 16);
    qint64 offset = 12 + qint64{count} * 16;
    qint64 headAt = -1;
    for (const Table& t : tables) {
        out.append(t.tag);
        putU32(out, checksum(t.data));
        putU32(out, static_cast<quint32>(offset));
        putU32(out, static_cast<quint32>(t.data.size()));
        if (t.tag == "head")
            headAt = offset;
        offset += (t.data.size() + 3) / 4 * 4;
    }
    for (const Table& t : tables) {
        out.append(t.data);
        out.append(QByteArray((4 - t.data.size() % 4) % 4, '\0'));
    }
    if (headAt >= 0)
        setU32(out, headAt + 8, 0xB1B0AFBAU - checksum(out));
    return out;
}

}  // namespace

std::optional<QByteArray> singleStrikeFont(const QByteArray& sfnt, int pixelSize, bool bold)
{
    Reader in(sfnt);
    const quint32 version = in.u32(0);
    const quint32 count = in.u16(4);
    std::vector<Table> tables;
    QByteArray eblc;
    QByteArray ebdt;
    for (quint32 i = 0; i < count; ++i) {
        const qint64 record = 12 + qint64{i} * 16;
        Table table{in.bytes(record, 4), in.bytes(in.u32(record + 8), in.u32(record + 12))};
        if (!in.ok())
            return std::nullopt;
        if (table.tag == "EBLC")
            eblc = table.data;
        else if (table.tag == "EBDT")
            ebdt = table.data;
        else if (table.tag != "EBSC")  // scaling of strikes that no longer exist
            tables.push_back(std::move(table));
    }
    if (eblc.isEmpty() || ebdt.isEmpty())
        return std::nullopt;

    auto strike = readStrike(eblc, ebdt, pixelSize);
    if (!strike)
        return std::nullopt;
    if (bold)
        embolden(*strike);
    auto written = writeStrike(*strike);
    if (!written)
        return std::nullopt;
    tables.push_back({"EBLC", written->first});
    tables.push_back({"EBDT", written->second});

    for (Table& t : tables) {
        if (t.tag == "OS/2" && t.data.size() >= 64) {
            Reader os2(t.data);
            setU16(t.data, 4, bold ? 700 : 400);  // usWeightClass
            quint32 selection = os2.u16(62) & ~0x60U;  // bold and regular bits cleared
            selection |= bold ? 0x20U : 0x40U;
            setU16(t.data, 62, selection);
        } else if (t.tag == "head" && t.data.size() >= 54) {
            Reader head(t.data);
            setU16(t.data, 44, (head.u16(44) & ~0x3U) | (bold ? 0x1U : 0x0U));  // macStyle
            setU32(t.data, 8, 0);  // checkSumAdjustment, filled in over the whole file
        } else if (t.tag == "name") {
            t.data = renamedStyle(t.data, bold);
        }
    }
    return writeFont(version, std::move(tables));
}
