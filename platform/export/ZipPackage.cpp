#include "platform/export/ZipPackage.h"

#include "platform/export/Writer.h"

#include <QDateTime>

#include <limits>

#include <zlib.h>

namespace platform::exports {

namespace {

// The zip format's little-endian fields.
void put16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// Raw deflate (no zlib header), as a zip entry holds it.
QByteArray deflated(const QByteArray &data)
{
    z_stream z {};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw SaveError(QStringLiteral("Cannot compress the archive's entries"));
    QByteArray out(
        static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    const auto size = static_cast<qsizetype>(z.total_out);
    deflateEnd(&z);
    if (result != Z_STREAM_END)
        throw SaveError(QStringLiteral("Cannot compress the archive's entries"));
    out.truncate(size);
    return out;
}

// The date and time of an entry in the format's packed local form.
std::pair<quint32, quint32> dosDateTime(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    const quint32 date
        = (quint32(qBound(1980, d.year(), 2107) - 1980) << 9) | (quint32(d.month()) << 5) | quint32(d.day());
    const quint32 time = (quint32(t.hour()) << 11) | (quint32(t.minute()) << 5) | quint32(t.second() / 2);
    return { date, time };
}

} // namespace

void ZipPackage::add(const QString &name, const QByteArray &data)
{
    m_entries << Entry { name, data };
}

// Entries deflated, names in UTF-8 (general-purpose flag 11), no zip64: an archive or entry
// beyond 4 GiB, or more than 65,535 entries, is refused.
QByteArray ZipPackage::build() const
{
    constexpr quint32 utf8Names = 1u << 11;
    constexpr quint32 deflate = 8;
    constexpr quint32 version = 20; // 2.0: deflate
    constexpr qint64 limit = std::numeric_limits<quint32>::max();
    if (m_entries.size() > 0xffff)
        throw SaveError(QStringLiteral("Too many entries for a zip archive"));
    const auto [date, time] = dosDateTime(QDateTime::currentDateTime());
    QByteArray archive;
    QByteArray directory;
    for (const Entry &entry : m_entries) {
        const QByteArray name = entry.name.toUtf8();
        const QByteArray packed = deflated(entry.data);
        const quint32 crc = static_cast<quint32>(crc32(crc32(0, nullptr, 0),
            reinterpret_cast<const Bytef *>(entry.data.constData()), static_cast<uInt>(entry.data.size())));
        if (name.size() > 0xffff || entry.data.size() > limit || archive.size() + packed.size() > limit)
            throw SaveError(QStringLiteral("The archive is too large"));
        const auto offset = static_cast<quint32>(archive.size());

        put32(archive, 0x04034b50); // local file header
        put16(archive, version);
        put16(archive, utf8Names);
        put16(archive, deflate);
        put16(archive, time);
        put16(archive, date);
        put32(archive, crc);
        put32(archive, static_cast<quint32>(packed.size()));
        put32(archive, static_cast<quint32>(entry.data.size()));
        put16(archive, static_cast<quint32>(name.size()));
        put16(archive, 0); // no extra field
        archive += name;
        archive += packed;

        put32(directory, 0x02014b50); // central directory header
        put16(directory, version); // made by
        put16(directory, version); // needed
        put16(directory, utf8Names);
        put16(directory, deflate);
        put16(directory, time);
        put16(directory, date);
        put32(directory, crc);
        put32(directory, static_cast<quint32>(packed.size()));
        put32(directory, static_cast<quint32>(entry.data.size()));
        put16(directory, static_cast<quint32>(name.size()));
        put16(directory, 0); // extra field
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory += name;
    }
    if (archive.size() + directory.size() > limit)
        throw SaveError(QStringLiteral("The archive is too large"));
    const auto directoryOffset = static_cast<quint32>(archive.size());
    archive += directory;
    put32(archive, 0x06054b50); // end of central directory
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, static_cast<quint32>(m_entries.size()));
    put16(archive, static_cast<quint32>(m_entries.size()));
    put32(archive, static_cast<quint32>(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0); // comment
    return archive;
}

} // namespace platform::exports
