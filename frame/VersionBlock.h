#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// The program's version data as one self-contained block of bytes that the build embeds in the
// executable and the readers find again in any file. Layout, all numbers 32-bit little-endian:
//   8-byte marker, total size, checksum (FNV-1a over everything after it),
//   fixed block: byte length F, then F bytes (13 words: signature, structure version, file
//     version high/low, product version high/low, flag mask, flags, OS, type, subtype, date
//     high/low; fewer only in damaged files),
//   translation count, translations (low word language, high word code page),
//   string table count, per table: name, entry count, entries (key, value).
// Strings are a byte length and UTF-8 text. The encoder is constexpr so that the build can lay
// the block out at compile time from the project version.
namespace versionblock {

constexpr quint32 FixedSignature = 0xFEEF04BD;
constexpr quint32 FixedStructVersion = 0x00010000;
constexpr int FixedWords = 13;
constexpr qsizetype HeaderSize = 16;

// Flags of the fixed block.
constexpr quint32 FlagDebug = 0x1, FlagPreRelease = 0x2, FlagPrivateBuild = 0x8, FlagSpecialBuild = 0x20;
constexpr quint32 FlagMaskAll = 0x3F;
constexpr quint32 TypeApplication = 1;

struct Text
{
    std::string_view key;
    std::string_view value;
};

struct Table
{
    std::string_view name; // language and code page as eight hexadecimal digits, "040504e2"
    std::span<const Text> texts;
};

struct Contents
{
    std::span<const quint32> fixed; // empty: no fixed block
    std::span<const quint32> translations;
    std::span<const Table> tables;
};

// The fixed block's words for the given versions (four parts each, most significant first).
constexpr std::array<quint32, FixedWords> fixedBlock(const std::array<quint16, 4> &fileVersion,
    const std::array<quint16, 4> &productVersion, quint32 flags, quint32 os)
{
    const auto high = [](const std::array<quint16, 4> &v) { return quint32(v[0]) << 16 | v[1]; };
    const auto low = [](const std::array<quint16, 4> &v) { return quint32(v[2]) << 16 | v[3]; };
    return { FixedSignature, FixedStructVersion, high(fileVersion), low(fileVersion), high(productVersion),
        low(productVersion), FlagMaskAll, flags, os, TypeApplication, 0, 0, 0 };
}

namespace detail {

// The marker is kept complemented so that the readers' own code never holds it in plain form.
constexpr std::array<unsigned char, 8> MaskedMarker
    = { 0xAF, 0xB3, 0xA9, 0xA9, 0xBA, 0xAD, 0xE5, 0xF7 }; // ~"PLVVER\x1A\x08"

constexpr unsigned char markerByte(std::size_t i)
{
    return static_cast<unsigned char>(~MaskedMarker[i]);
}

constexpr quint32 fnv1a(const unsigned char *data, std::size_t size)
{
    quint32 hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 16777619u;
    }
    return hash;
}

// Writes the block into `out` (nullptr: only counts) and returns its size.
constexpr std::size_t write(const Contents &contents, unsigned char *out)
{
    std::size_t at = 0;
    const auto byte = [&](unsigned char b) {
        if (out)
            out[at] = b;
        ++at;
    };
    const auto word = [&](quint32 w) {
        for (int shift = 0; shift < 32; shift += 8)
            byte(static_cast<unsigned char>(w >> shift));
    };
    const auto text = [&](std::string_view s) {
        word(static_cast<quint32>(s.size()));
        for (char c : s)
            byte(static_cast<unsigned char>(c));
    };

    for (std::size_t i = 0; i < MaskedMarker.size(); ++i)
        byte(markerByte(i));
    word(0); // size, filled in below
    word(0); // checksum, filled in below
    word(static_cast<quint32>(contents.fixed.size() * 4));
    for (quint32 w : contents.fixed)
        word(w);
    word(static_cast<quint32>(contents.translations.size()));
    for (quint32 w : contents.translations)
        word(w);
    word(static_cast<quint32>(contents.tables.size()));
    for (const Table &table : contents.tables) {
        text(table.name);
        word(static_cast<quint32>(table.texts.size()));
        for (const Text &t : table.texts) {
            text(t.key);
            text(t.value);
        }
    }

    const std::size_t size = at;
    if (out) {
        const quint32 checksum = fnv1a(out + HeaderSize, size - HeaderSize);
        for (int i = 0; i < 4; ++i) {
            out[8 + i] = static_cast<unsigned char>(size >> (8 * i));
            out[12 + i] = static_cast<unsigned char>(checksum >> (8 * i));
        }
    }
    return size;
}

} // namespace detail

constexpr std::size_t encodedSize(const Contents &contents)
{
    return detail::write(contents, nullptr);
}

// The block as a constant; N must be encodedSize(contents).
template<std::size_t N> constexpr std::array<unsigned char, N> encodeArray(const Contents &contents)
{
    std::array<unsigned char, N> block {};
    detail::write(contents, block.data());
    return block;
}

// The block as bytes (fixtures, tools).
QByteArray encode(const Contents &contents);

// Where a valid block starts in `bytes` and how long it is: the first marker whose size fits and
// whose checksum matches.
struct Location
{
    qsizetype offset = -1;
    qsizetype size = 0;
};
std::optional<Location> find(const char *bytes, qsizetype length);

// The parsed block.
struct Decoded
{
    QByteArray fixed; // raw fixed block, possibly shorter than 52 bytes or empty
    QList<quint32> translations;
    struct Entry
    {
        QString table;
        QString key;
        QString value;
    };
    QList<Entry> texts;
};
// Parses a block found by `find`; nothing when its structure does not hold together.
std::optional<Decoded> decode(const QByteArray &block);

// The running program's own block, which the program registers when it starts (the block it
// embeds): a query of the program's own file answers from it without reading the file. Returns
// true, so that it can initialise a static.
bool registerOwn(const unsigned char *bytes, qsizetype size);
// The own block's bytes; empty when none was registered.
QByteArray own();

} // namespace versionblock
