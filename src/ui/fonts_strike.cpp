#include "ui/fonts_strike.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <QByteArrayView>
#include <QString>
#include <QtEndian>

// The strikes the windows use are cut at every start-up, so this is written to be quick: each glyph
// image is checked once to lie within the source, then read a row at a time as a 64-bit word straight
// into the new font, which is written into buffers sized beforehand.

namespace {

// Big-endian reads that never leave the buffer: a read out of range yields 0 and marks the reader
// failed, so a damaged font is rejected once at the end instead of at every step.
class Reader {
public:
    explicit Reader(const QByteArray& data)
        : data_(reinterpret_cast<const quint8*>(data.constData())), size_(data.size())
    {
    }

    bool ok() const { return ok_; }
    bool has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at <= size_ && count <= size_ - at; }

    quint32 u8(qint64 at) { return has(at, 1) ? data_[at] : fail(); }
    qint32 i8(qint64 at) { return static_cast<qint8>(static_cast<quint8>(u8(at))); }
    quint32 u16(qint64 at) { return has(at, 2) ? (quint32{data_[at]} << 8) | data_[at + 1] : fail(); }
    quint32 u32(qint64 at) { return has(at, 4) ? (u16(at) << 16) | u16(at + 2) : fail(); }
    // The bytes [at, at + count), or nothing after marking the reader failed.
    const quint8* span(qint64 at, qint64 count)
    {
        if (!has(at, count)) {
            fail();
            return nullptr;
        }
        return data_ + at;
    }
    // Shares the reader's buffer, which must outlive the result; writing to it makes a copy.
    QByteArray bytes(qint64 at, qint64 count)
    {
        const quint8* start = span(at, count);
        return start != nullptr ? QByteArray::fromRawData(reinterpret_cast<const char*>(start), count) : QByteArray();
    }

private:
    quint32 fail()
    {
        ok_ = false;
        return 0;
    }

    const quint8* data_;
    qint64 size_;
    bool ok_ = true;
};

// Big-endian writes into a buffer whose size is worked out beforehand. A write past its end is
// dropped and marks the writer failed.
class Writer {
public:
    explicit Writer(qsizetype capacity) : out_(capacity, Qt::Uninitialized), data_(out_.data()) {}

    bool ok() const { return ok_; }
    qsizetype size() const { return size_; }
    // The bytes written; the writer is done with.
    QByteArray take()
    {
        out_.truncate(size_);
        return std::move(out_);
    }

    void u8(quint32 value)
    {
        if (size_ < out_.size())
            data_[size_++] = static_cast<char>(value & 0xFFU);
        else
            ok_ = false;
    }
    void u16(quint32 value)
    {
        u8(value >> 8);
        u8(value);
    }
    void u32(quint32 value)
    {
        u16(value >> 16);
        u16(value);
    }

    // Rows of pixels packed bit after bit, as a bit-aligned glyph image stores them. A row is held in
    // the high bits of its word.
    void row(quint64 bits, int width)
    {
        pending_ |= bits >> pendingBits_;
        pendingBits_ += width;
        for (; pendingBits_ >= 8; pendingBits_ -= 8) {
            u8(static_cast<quint32>(pending_ >> 56));
            pending_ <<= 8;
        }
    }
    // Pads the last byte of an image with zero bits.
    void endImage()
    {
        if (pendingBits_ > 0)
            u8(static_cast<quint32>(pending_ >> 56));
        pending_ = 0;
        pendingBits_ = 0;
    }

private:
    QByteArray out_;
    char* data_;
    qsizetype size_ = 0;
    bool ok_ = true;
    quint64 pending_ = 0;
    int pendingBits_ = 0;
};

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

// A row, with the bits before it in its first byte, must fit in 64 bits, and so must a row that the
// bit writer appends to up to seven pending bits; emboldening adds one pixel.
constexpr int kMaxWidth = 55;

struct Glyph {
    int index = 0;
    Metrics metrics;
    const quint8* image = nullptr;  // its rows, checked to lie within the source
    bool byteAligned = false;       // each row starts on a new byte
};

// A strike as the source holds it: its glyphs' images are read from the source as they are written.
struct Strike {
    std::array<quint8, 12> horizontalLine{};
    std::array<quint8, 12> verticalLine{};
    quint32 ppemX = 0;
    quint32 ppemY = 0;
    quint32 flags = 0;
    std::vector<Glyph> glyphs;  // glyphs without an image are absent
};

Metrics readSmallMetrics(Reader& in, qint64 at)
{
    return {static_cast<int>(in.u8(at)), static_cast<int>(in.u8(at + 1)), in.i8(at + 2), in.i8(at + 3),
            static_cast<int>(in.u8(at + 4))};
}

// Big metrics carry vertical values after the horizontal ones; a horizontal strike needs only these.
Metrics readBigMetrics(Reader& in, qint64 at) { return readSmallMetrics(in, at); }

// Rows of pixels read bit after bit from an image, each returned in the high bits of its word.
class RowReader {
public:
    explicit RowReader(const quint8* bits) : next_(bits) {}

    quint64 row(int width)
    {
        while (bufferedBits_ < width) {
            buffer_ |= quint64{*next_++} << (56 - bufferedBits_);
            bufferedBits_ += 8;
        }
        const quint64 row = width == 0 ? 0 : buffer_ & (~quint64{0} << (64 - width));
        buffer_ <<= width;  // widths stay below 64
        bufferedBits_ -= width;
        return row;
    }
    // Byte-aligned images start each row on a new byte.
    void skipToByte()
    {
        buffer_ = 0;
        bufferedBits_ = 0;
    }

private:
    const quint8* next_;
    quint64 buffer_ = 0;  // unread bits, in the high end
    int bufferedBits_ = 0;
};

// One glyph image of EBDT between [start, end), added to the strike. Formats 1, 2, 6 and 7 carry
// their metrics; format 5 takes them from the index. Composite formats (8, 9) are not read.
bool readImage(Reader& in, qint64 start, qint64 end, quint32 imageFormat, const Metrics* indexMetrics, int glyphIndex,
               Strike& strike)
{
    Glyph glyph{glyphIndex, {}, nullptr, false};
    qint64 bits = start;
    bool& byteAligned = glyph.byteAligned;
    switch (imageFormat) {
    case 1:
    case 2:
        glyph.metrics = readSmallMetrics(in, start);
        bits = start + 5;
        byteAligned = imageFormat == 1;
        break;
    case 5:
        if (indexMetrics == nullptr)
            return false;
        glyph.metrics = *indexMetrics;
        break;
    case 6:
    case 7:
        glyph.metrics = readBigMetrics(in, start);
        bits = start + 8;
        byteAligned = imageFormat == 6;
        break;
    default:
        return false;
    }
    const int width = glyph.metrics.width;
    const int height = glyph.metrics.height;
    if (width > kMaxWidth)
        return false;
    const qint64 rowBytes = (width + 7) / 8;
    const qint64 needed = byteAligned ? rowBytes * height : (qint64{width} * height + 7) / 8;
    glyph.image = in.ok() && bits + needed <= end ? in.span(bits, needed) : nullptr;
    if (glyph.image == nullptr)
        return false;
    strike.glyphs.push_back(glyph);
    return true;
}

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
        return readImage(images, imageData + start, imageData + end, imageFormat, metrics, glyphIndex, strike);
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

// Puts the glyphs in index order; where an index came twice, the image read last is kept.
void sortGlyphs(Strike& strike)
{
    auto& glyphs = strike.glyphs;
    const auto before = [](const Glyph& a, const Glyph& b) { return a.index < b.index; };
    if (std::adjacent_find(glyphs.begin(), glyphs.end(), std::not_fn(before)) == glyphs.end())
        return;  // in order already, as a font's own index lists them
    std::stable_sort(glyphs.begin(), glyphs.end(), before);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (i + 1 < glyphs.size() && glyphs[i + 1].index == glyphs[i].index)
            continue;
        glyphs[kept++] = glyphs[i];
    }
    glyphs.resize(kept);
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
        sortGlyphs(strike);
        return strike;
    }
    return std::nullopt;
}

bool fitsSmallMetrics(const Metrics& m)
{
    auto inByte = [](int v) { return v >= 0 && v <= 255; };
    auto inSignedByte = [](int v) { return v >= -128 && v <= 127; };
    return inByte(m.height) && inByte(m.width) && inByte(m.advance) && inSignedByte(m.bearingX) &&
           inSignedByte(m.bearingY);
}

// Writes one glyph's image in format 2: small metrics, then its rows bit after bit. Bold is Windows'
// bold for raster fonts: the glyph is drawn again one pixel to the right, so it grows a pixel wider
// and moves the pen on a pixel further.
bool writeImage(const Glyph& glyph, bool bold, Writer& out)
{
    Metrics m = glyph.metrics;
    const int sourceWidth = m.width;
    if (bold) {
        m.advance += 1;
        if (m.width > 0 && m.height > 0)
            m.width += 1;
    }
    if (!fitsSmallMetrics(m))
        return false;
    out.u8(static_cast<quint32>(m.height));
    out.u8(static_cast<quint32>(m.width));
    out.u8(static_cast<quint32>(m.bearingX));
    out.u8(static_cast<quint32>(m.bearingY));
    out.u8(static_cast<quint32>(m.advance));
    RowReader rows(glyph.image);
    for (int y = 0; y < m.height; ++y) {
        const quint64 row = rows.row(sourceWidth);
        out.row(bold ? row | (row >> 1) : row, m.width);
        if (glyph.byteAligned)
            rows.skipToByte();
    }
    out.endImage();
    return true;
}

// Writes the strike as EBDT (every image in format 2) and EBLC (one index subtable of format 1 for
// each run of consecutive glyphs that have an image).
std::optional<std::pair<QByteArray, QByteArray>> writeStrike(const Strike& strike, bool bold)
{
    qsizetype imagesSize = 4;
    for (const Glyph& glyph : strike.glyphs) {
        const qsizetype width = glyph.metrics.width + (bold ? 1 : 0);
        imagesSize += 5 + (width * glyph.metrics.height + 7) / 8;
    }
    Writer images(imagesSize);
    images.u32(0x00020000);
    std::vector<quint32> offsets;  // of each glyph's image, then of the end of the images
    offsets.reserve(strike.glyphs.size() + 1);
    for (const Glyph& glyph : strike.glyphs) {
        offsets.push_back(static_cast<quint32>(images.size()));
        if (!writeImage(glyph, bold, images))
            return std::nullopt;
    }
    offsets.push_back(static_cast<quint32>(images.size()));

    // Runs of consecutive glyph indices, as [first, last] positions in the glyph list.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t k = 0; k < strike.glyphs.size(); ++k) {
        if (!runs.empty() && strike.glyphs[runs.back().second].index + 1 == strike.glyphs[k].index)
            runs.back().second = k;
        else
            runs.emplace_back(k, k);
    }
    // A run's subtable: its header, then an offset for each glyph and one past the last.
    auto subtableSize = [](const std::pair<std::size_t, std::size_t>& run) {
        return 8 + 4 * static_cast<qsizetype>(run.second - run.first + 2);
    };
    const qsizetype arraySize = static_cast<qsizetype>(runs.size()) * 8;
    qsizetype subtablesSize = 0;
    for (const auto& run : runs)
        subtablesSize += subtableSize(run);

    Writer index(8 + 48 + arraySize + subtablesSize);
    index.u32(0x00020000);
    index.u32(1);
    index.u32(8 + 48);  // the index subtable array follows the one size table
    index.u32(static_cast<quint32>(arraySize + subtablesSize));
    index.u32(static_cast<quint32>(runs.size()));
    index.u32(0);
    std::array<quint8, 12> horizontalLine = strike.horizontalLine;
    if (bold)
        horizontalLine[2] = static_cast<quint8>(std::min(255, horizontalLine[2] + 1));  // widthMax
    for (quint8 b : horizontalLine)
        index.u8(b);
    for (quint8 b : strike.verticalLine)
        index.u8(b);
    index.u16(static_cast<quint32>(strike.glyphs.front().index));
    index.u16(static_cast<quint32>(strike.glyphs.back().index));
    index.u8(strike.ppemX);
    index.u8(strike.ppemY);
    index.u8(1);
    index.u8(strike.flags);
    qsizetype subtableAt = arraySize;
    for (const auto& run : runs) {
        index.u16(static_cast<quint32>(strike.glyphs[run.first].index));
        index.u16(static_cast<quint32>(strike.glyphs[run.second].index));
        index.u32(static_cast<quint32>(subtableAt));
        subtableAt += subtableSize(run);
    }
    for (const auto& [first, last] : runs) {
        const quint32 base = offsets[first];
        index.u16(1);
        index.u16(2);
        index.u32(base);
        // The offset past a run's last glyph is where the next image starts.
        for (std::size_t k = first; k <= last + 1; ++k)
            index.u32(offsets[k] - base);
    }
    if (!images.ok() || !index.ok())
        return std::nullopt;
    return std::make_pair(index.take(), images.take());
}

struct Table {
    QByteArray tag;
    QByteArray data;
};

void putU16(QByteArray& out, quint32 value)
{
    out.append(static_cast<char>((value >> 8) & 0xFF));
    out.append(static_cast<char>(value & 0xFF));
}
void putU32(QByteArray& out, quint32 value)
{
    putU16(out, value >> 16);
    putU16(out, value);
}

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

// The sum of the data as big-endian 32-bit words, the last one padded with zeros.
quint32 checksum(QByteArrayView data)
{
    const qsizetype whole = data.size() / 4 * 4;
    quint32 sum = 0;
    for (qsizetype at = 0; at < whole; at += 4)
        sum += qFromBigEndian<quint32>(data.data() + at);
    quint32 last = 0;
    for (qsizetype at = whole; at < whole + 4; ++at)
        last = (last << 8) | (at < data.size() ? static_cast<quint8>(data[at]) : 0U);
    return sum + last;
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
    qint64 total = 12 + qint64{count} * 16;
    for (const Table& t : tables)
        total += (t.data.size() + 3) / 4 * 4;
    QByteArray out;
    out.reserve(total);
    putU32(out, version);
    putU16(out, count);
    putU16(out, power * 16);
    putU16(out, selector);
    putU16(out, count * 16 - power * 16);
    qint64 offset = 12 + qint64{count} * 16;
    qint64 headAt = -1;
    // Tables start on 4-byte boundaries, so the whole file's sum is the directory's plus the tables'.
    quint32 tablesSum = 0;
    for (const Table& t : tables) {
        const quint32 sum = checksum(t.data);
        tablesSum += sum;
        out.append(t.tag);
        putU32(out, sum);
        putU32(out, static_cast<quint32>(offset));
        putU32(out, static_cast<quint32>(t.data.size()));
        if (t.tag == "head")
            headAt = offset;
        offset += (t.data.size() + 3) / 4 * 4;
    }
    for (const Table& t : tables) {
        out.append(t.data);
        out.append((4 - t.data.size() % 4) % 4, '\0');
    }
    if (headAt >= 0)
        setU32(out, headAt + 8, 0xB1B0AFBAU - checksum(QByteArrayView(out).first(12 + qint64{count} * 16)) - tablesSum);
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
    auto written = writeStrike(*strike, bold);
    if (!written)
        return std::nullopt;
    tables.push_back({"EBLC", written->first});
    tables.push_back({"EBDT", written->second});

    for (Table& t : tables) {
        // The tables still share the source's bytes: each is read before the first write copies it.
        if (t.tag == "OS/2" && t.data.size() >= 64) {
            const quint32 selection = (Reader(t.data).u16(62) & ~0x60U) | (bold ? 0x20U : 0x40U);  // fsSelection
            setU16(t.data, 4, bold ? 700 : 400);  // usWeightClass
            setU16(t.data, 62, selection);
        } else if (t.tag == "head" && t.data.size() >= 54) {
            const quint32 macStyle = (Reader(t.data).u16(44) & ~0x3U) | (bold ? 0x1U : 0x0U);
            setU16(t.data, 44, macStyle);
            setU32(t.data, 8, 0);  // checkSumAdjustment, filled in over the whole file
        } else if (t.tag == "name") {
            t.data = renamedStyle(t.data, bold);
        }
    }
    return writeFont(version, std::move(tables));
}
