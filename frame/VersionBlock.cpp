#include "frame/VersionBlock.h"

#include <cstring>

namespace versionblock {

namespace {

// No real block is anywhere near this; a larger size field belongs to bytes that only look like one.
constexpr qsizetype MaxSize = 1 << 20;
// Marker, size, checksum and the three counts of an empty block.
constexpr qsizetype MinSize = HeaderSize + 12;

quint32 readWord(const unsigned char *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

bool markerAt(const unsigned char *p)
{
    for (std::size_t i = 0; i < detail::MaskedMarker.size(); ++i) {
        if (p[i] != detail::markerByte(i))
            return false;
    }
    return true;
}

// Reads the fields of a block in order; any read past the end marks the block as broken.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_bytes(bytes)
    { }

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_bytes.size(); }

    void skip(qsizetype n)
    {
        if (!fits(n))
            return;
        m_at += n;
    }

    quint32 word()
    {
        if (!fits(4))
            return 0;
        const quint32 w = readWord(reinterpret_cast<const unsigned char *>(m_bytes.constData()) + m_at);
        m_at += 4;
        return w;
    }

    QByteArray bytes(qsizetype n)
    {
        if (!fits(n))
            return {};
        const QByteArray b = m_bytes.mid(m_at, n);
        m_at += n;
        return b;
    }

    QString text()
    {
        const quint32 n = word();
        return QString::fromUtf8(bytes(n));
    }

    // A count of items that each take at least `itemSize` bytes; larger counts cannot be real.
    quint32 count(qsizetype itemSize)
    {
        const quint32 n = word();
        if (m_ok && qsizetype(n) > (m_bytes.size() - m_at) / itemSize)
            m_ok = false;
        return m_ok ? n : 0;
    }

private:
    bool fits(qsizetype n)
    {
        if (!m_ok || n < 0 || n > m_bytes.size() - m_at)
            m_ok = false;
        return m_ok;
    }

    const QByteArray &m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

} // namespace

QByteArray encode(const Contents &contents)
{
    QByteArray block(qsizetype(encodedSize(contents)), '\0');
    detail::write(contents, reinterpret_cast<unsigned char *>(block.data()));
    return block;
}

std::optional<Location> find(const char *bytes, qsizetype length)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes);
    const unsigned char first = detail::markerByte(0);
    qsizetype at = 0;
    while (length - at >= MinSize) {
        const void *hit = std::memchr(data + at, first, std::size_t(length - at - MinSize + 1));
        if (!hit)
            break;
        at = static_cast<const unsigned char *>(hit) - data;
        const unsigned char *p = data + at;
        if (markerAt(p)) {
            const qsizetype size = readWord(p + 8);
            if (size >= MinSize && size <= MaxSize && size <= length - at
                && detail::fnv1a(p + HeaderSize, std::size_t(size - HeaderSize)) == readWord(p + 12))
                return Location { at, size };
        }
        ++at;
    }
    return std::nullopt;
}

std::optional<Decoded> decode(const QByteArray &block)
{
    if (block.size() < MinSize || !markerAt(reinterpret_cast<const unsigned char *>(block.constData())))
        return std::nullopt;
    Reader reader(block);
    reader.skip(HeaderSize);
    Decoded decoded;
    decoded.fixed = reader.bytes(reader.word());
    const quint32 translations = reader.count(4);
    for (quint32 i = 0; i < translations; ++i)
        decoded.translations.append(reader.word());
    const quint32 tables = reader.count(8);
    for (quint32 t = 0; t < tables && reader.ok(); ++t) {
        const QString name = reader.text();
        const quint32 entries = reader.count(8);
        for (quint32 e = 0; e < entries && reader.ok(); ++e) {
            Decoded::Entry entry;
            entry.table = name;
            entry.key = reader.text();
            entry.value = reader.text();
            decoded.texts.append(entry);
        }
    }
    if (!reader.ok() || !reader.atEnd())
        return std::nullopt;
    return decoded;
}

namespace {

QByteArray &ownBlock()
{
    static QByteArray block;
    return block;
}

} // namespace

bool registerOwn(const unsigned char *bytes, qsizetype size)
{
    ownBlock() = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), size);
    return true;
}

QByteArray own()
{
    return ownBlock();
}

} // namespace versionblock
