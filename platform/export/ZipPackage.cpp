#include "platform/export/ZipPackage.h"

#include "platform/Exception.h"
#include "platform/export/Writer.h"

#include <QDateTime>
#include <QIODevice>

#include <cerrno>
#include <functional>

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

// An entry's data deflated raw (no zlib header), as a zip entry holds it, with its CRC-32 and
// its size before compression.
struct Packed
{
    QByteArray data;
    quint32 crc = 0;
    qint64 size = 0;
};

// Deflates what Read gives, piece by piece, until it gives an empty piece.
Packed deflated(const std::function<QByteArray()> &read)
{
    z_stream z {};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw SaveError(QStringLiteral("Cannot compress the archive's entries"));
    Packed out;
    out.crc = static_cast<quint32>(crc32(0, nullptr, 0));
    char buffer[1 << 16];
    int result = Z_OK;
    bool failed = false;
    for (QByteArray piece = read();; piece = read()) {
        const bool last = piece.isEmpty();
        out.size += piece.size();
        out.crc = static_cast<quint32>(crc32(
            out.crc, reinterpret_cast<const Bytef *>(piece.constData()), static_cast<uInt>(piece.size())));
        z.next_in = reinterpret_cast<Bytef *>(piece.data());
        z.avail_in = static_cast<uInt>(piece.size());
        do {
            z.next_out = reinterpret_cast<Bytef *>(buffer);
            z.avail_out = sizeof buffer;
            result = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            failed = result == Z_STREAM_ERROR;
            out.data.append(buffer, static_cast<qsizetype>(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0 && !failed);
        if (last || failed)
            break;
    }
    deflateEnd(&z);
    if (failed || result != Z_STREAM_END)
        throw SaveError(QStringLiteral("Cannot compress the archive's entries"));
    return out;
}

Packed deflatedEntry(const QByteArray &data, QIODevice *source)
{
    if (source) {
        return deflated([source] {
            const QByteArray piece = source->read(1 << 20);
            if (piece.isEmpty() && !source->atEnd())
                throw SaveError(source->errorString(), platform::systemErrorOf(source->errorString(), errno));
            return piece;
        });
    }
    bool given = false;
    return deflated([&] {
        if (given)
            return QByteArray();
        given = true;
        return data;
    });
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
    m_entries << Entry { name, data, nullptr };
}

void ZipPackage::add(const QString &name, QIODevice &source)
{
    m_entries << Entry { name, QByteArray(), &source };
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
        throw SaveError(QStringLiteral("Too many entries for a zip archive"), SaveError::Limit::ArchiveSize);
    const auto [date, time] = dosDateTime(QDateTime::currentDateTime());
    QByteArray archive;
    QByteArray directory;
    for (const Entry &entry : m_entries) {
        const QByteArray name = entry.name.toUtf8();
        const Packed entryPacked = deflatedEntry(entry.data, entry.source);
        const QByteArray &packed = entryPacked.data;
        const quint32 crc = entryPacked.crc;
        if (name.size() > 0xffff || entryPacked.size > limit || archive.size() + packed.size() > limit)
            throw SaveError(QStringLiteral("The archive is too large"), SaveError::Limit::ArchiveSize);
        const auto offset = static_cast<quint32>(archive.size());

        put32(archive, 0x04034b50); // local file header
        put16(archive, version);
        put16(archive, utf8Names);
        put16(archive, deflate);
        put16(archive, time);
        put16(archive, date);
        put32(archive, crc);
        put32(archive, static_cast<quint32>(packed.size()));
        put32(archive, static_cast<quint32>(entryPacked.size));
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
        put32(directory, static_cast<quint32>(entryPacked.size));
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
        throw SaveError(QStringLiteral("The archive is too large"), SaveError::Limit::ArchiveSize);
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
