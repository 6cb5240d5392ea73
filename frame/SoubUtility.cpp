/*
 * Answers questions about a file's version block, times, size and type, and creates chains of
 * folders. A version query gets the block through CtiBlok, from the program itself or from the
 * file, has versionblock::decode parse it and looks values up by path with DotazVerInfo.
 * TVerInfoZdroj does this while it is constructed and throws at the first part it lacks;
 * TSouboroveInfo::Verze takes the same path but returns an empty string instead. Two things
 * outlast a query: the search result for the program's own file and FZakladniDatum.
 */
#include "frame/SoubUtility.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <cerrno>
#include <cmath>

#include <sys/stat.h>

TSouboroveInfo SouboroveInfo;

namespace {

// Day zero of the day numbers, so 1 January 1900 is day 2 and a fraction of 0.5 is noon.
const QDate PocatekDnu(1899, 12, 30);
constexpr qint64 MsZaDen = 24 * 60 * 60 * 1000;
// 1 January 1900, 18:00
constexpr double DatumChybejicihoSouboru = 2.75;
constexpr qsizetype DelkaFixInfo = versionblock::FixedWords * 4;

// Indexed directly by TVerInfoTyp, so the order must follow that enum: viVerzeSouboru is 2 and
// picks "FileVersion".
const char *const KliceVerInfo[] = { "CompanyName", "FileDescription", "FileVersion", "InternalName",
    "LegalCopyright", "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments" };

// The three queries of a version block, in the manner of the desktop's version API: the size of
// the block (and where it is), the block's bytes, and a value in it by path.

qsizetype VelikostVerInfo(const QString &soubor, qint64 &ukazatel)
{
    ukazatel = 0;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 0)
        return 0;
    // Mapping spares reading the whole file just to find the block; a file that cannot be mapped
    // is read into memory instead. The mapping ends with f, so only the offset and size leave the
    // function.
    const uchar *data = f.map(0, f.size());
    std::optional<versionblock::Location> misto;
    if (data) {
        misto = versionblock::find(reinterpret_cast<const char *>(data), f.size());
    } else {
        const QByteArray obsah = f.readAll();
        misto = versionblock::find(obsah.constData(), obsah.size());
    }
    if (!misto)
        return 0;
    ukazatel = misto->offset;
    return misto->size;
}

bool CtiVerInfo(const QString &soubor, qint64 ukazatel, qsizetype velikost, QByteArray &zasobnik)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(ukazatel))
        return false;
    zasobnik = f.read(velikost);
    // the file may have changed since its size was asked
    const auto misto = versionblock::find(zasobnik.constData(), zasobnik.size());
    // The block must start at the buffer's first byte and have the size found before; a short read
    // or a block that has moved or changed size is refused.
    return misto && misto->offset == 0 && misto->size == velikost;
}

// Zadny also covers a file that cannot be opened, since VelikostVerInfo returns 0 for both.
// Necitelny means the block was found but the second pass could not read it back.
enum class TBlok { Zadny, Necitelny, Precteny };

struct TNalezenyBlok
{
    TBlok Blok = TBlok::Zadny;
    QByteArray Zasobnik;
    qint64 Ukazatel = 0;
};

TNalezenyBlok HledatBlok(const QString &soubor)
{
    TNalezenyBlok nalez;
    const qsizetype velikost = VelikostVerInfo(soubor, nalez.Ukazatel);
    if (velikost > 0)
        nalez.Blok = CtiVerInfo(soubor, nalez.Ukazatel, velikost, nalez.Zasobnik) ? TBlok::Precteny
                                                                                  : TBlok::Necitelny;
    return nalez;
}

// The block of a file: the running program's own file holds the block the program embeds, which
// it knows without reading the file; any other file is searched. A program built without the
// block searches its own file once: it does not change while the program runs, and the splash
// asks for it at every show.
TBlok CtiBlok(const QString &soubor, QByteArray &zasobnik, qint64 &ukazatel)
{
    // Canonical paths resolve symbolic links and relative names, so any of these that lead to the
    // program count as its own file.
    const bool vlastniSoubor = !soubor.isEmpty()
        && QFileInfo(soubor).canonicalFilePath()
            == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    TNalezenyBlok nalez;
    if (vlastniSoubor && !versionblock::own().isEmpty()) {
        nalez = { TBlok::Precteny, versionblock::own(), -1 };
    } else if (vlastniSoubor) {
        // Initialised on the first call only; later calls copy the stored result, including a
        // result of no block.
        static const TNalezenyBlok vlastni = HledatBlok(soubor);
        nalez = vlastni;
    } else {
        nalez = HledatBlok(soubor);
    }
    zasobnik = nalez.Zasobnik;
    ukazatel = nalez.Ukazatel;
    return nalez.Blok;
}

// Writes each word low byte first, the order Slovo reads: 0x04B00405 becomes the bytes 05 04 B0
// 04.
QByteArray Slova(const QList<quint32> &slova)
{
    QByteArray b;
    for (quint32 s : slova) {
        for (int i = 0; i < 32; i += 8)
            b.append(char(s >> i));
    }
    return b;
}

// "\" gives the fixed block, "\VarFileInfo\Translation" the translations, and
// "\StringFileInfo\<table>\<key>" a value with its terminating NUL. Names are not case-sensitive.
std::optional<QByteArray> DotazVerInfo(const versionblock::Decoded &blok, QString cesta)
{
    // ZiskejUziDefRet ends its path with a NUL; left in place, it would become part of the key and
    // no key would match.
    while (cesta.endsWith(QChar(0)))
        cesta.chop(1);
    if (cesta == QStringLiteral("\\"))
        return blok.fixed.isEmpty() ? std::nullopt : std::optional(blok.fixed);
    // The leading backslash yields an empty first part, so the translation path has three parts
    // and a text path four. A key with a backslash in it gives five and is not found.
    const QStringList casti = cesta.split(QLatin1Char('\\'));
    if (casti.size() == 3 && casti[0].isEmpty()
        && casti[1].compare(QStringLiteral("VarFileInfo"), Qt::CaseInsensitive) == 0
        && casti[2].compare(QStringLiteral("Translation"), Qt::CaseInsensitive) == 0)
        return blok.translations.isEmpty() ? std::nullopt : std::optional(Slova(blok.translations));
    if (casti.size() == 4 && casti[0].isEmpty()
        && casti[1].compare(QStringLiteral("StringFileInfo"), Qt::CaseInsensitive) == 0) {
        // The first entry that matches both table and key wins.
        for (const auto &polozka : blok.texts) {
            if (polozka.table.compare(casti[2], Qt::CaseInsensitive) == 0
                && polozka.key.compare(casti[3], Qt::CaseInsensitive) == 0)
                return polozka.value.toUtf8() + '\0';
        }
    }
    return std::nullopt;
}

// Assembles the word from single bytes, so the machine's byte order does not matter. There is no
// bounds check: the caller must know that b holds at least 4 * (index + 1) bytes.
quint32 Slovo(const QByteArray &b, int index)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + 4 * index;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

QString CtyriCasti(quint32 vyssi, quint32 nizsi)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(vyssi >> 16)
        .arg(vyssi & 0xFFFF)
        .arg(nizsi >> 16)
        .arg(nizsi & 0xFFFF);
}

QDateTime CasPolozky(const QFileInfo &info, TCasSouboru typ)
{
    switch (typ) {
    case csVytvoreno:
        // file systems without a birth time: the last change of the entry is the nearest thing
        return info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime();
    case csUpraveno:
        return info.lastModified();
    case csNaposledyOtevreno:
        return info.lastRead();
    }
    return {};
}

} // namespace

double DenniCislo(const QDateTime &cas)
{
    const QDateTime mistni = cas.toLocalTime();
    // The fraction comes from the local clock time: 18:00 is 64,800,000 ms of 86,400,000, so 0.75.
    return double(PocatekDnu.daysTo(mistni.date())) + double(mistni.time().msecsSinceStartOfDay()) / MsZaDen;
}

QDateTime ZDennihoCisla(double dny)
{
    // Rounding down keeps the fraction positive before day zero as well: -1.25 splits into day -2
    // and 0.75, which is 28 December 1899, 18:00.
    const double cele = std::floor(dny);
    // Most times have no exact binary fraction, so cutting off instead of rounding could lose a
    // millisecond. A fraction that rounds up to a full day is carried into the next date by
    // addMSecs.
    const auto ms = static_cast<int>(std::nearbyint((dny - cele) * MsZaDen));
    return QDateTime(PocatekDnu.addDays(qint64(cele)), QTime(0, 0)).addMSecs(ms);
}

TVerInfoZdroj::TVerInfoZdroj(const QString &NazevSouboru)
    : FNazevSouboru(NazevSouboru)
{
    // The order matters: NactiFixInfo looks in the FObsah that NactiVerzi fills, and NactiPriznaky
    // reads words of the FixInfoZasobnik that NactiFixInfo fills.
    NactiVerzi();
    NactiFixInfo();
    NactiPriznaky();
}

void TVerInfoZdroj::NactiVerzi()
{
    switch (CtiBlok(FNazevSouboru, Zasobnik, Ukazatel)) {
    case TBlok::Zadny:
        throw ENeniVerInfo(QStringLiteral("Informace o verzi nejsou dostupné."));
    case TBlok::Necitelny:
        throw EVerInfo(QStringLiteral("Nelze získat informace o verzi."));
    case TBlok::Precteny:
        break;
    }
    Velikost = Zasobnik.size();
    const auto obsah = versionblock::decode(Zasobnik);
    if (!obsah)
        throw EVerInfo(QStringLiteral("Nelze získat informace o verzi."));
    FObsah = *obsah;
    const auto preklady = DotazVerInfo(FObsah, QStringLiteral("\\VarFileInfo\\Translation"));
    // One translation takes four bytes. Without it there is no table name to build text paths
    // from, so construction stops here.
    if (!preklady || preklady->size() < 4)
        throw EVerInfo(QStringLiteral("Neexistuje jazyková informace."));
    TabulkaJazyku = Slovo(*preklady, 0);
}

void TVerInfoZdroj::NactiFixInfo()
{
    const auto fix = DotazVerInfo(FObsah, QStringLiteral("\\"));
    // This check is what lets FixSlovo index the fixed block without testing its length again; a
    // longer block is accepted.
    if (!fix || fix->size() < DelkaFixInfo)
        throw ENeniFixVerInfo(QStringLiteral("Neexistuje informace o souboru."));
    FixInfoZasobnik = *fix;
}

void TVerInfoZdroj::NactiPriznaky()
{
    // Word 6 is the mask of valid flags and word 7 the flags themselves, so a flag set in word 7
    // but clear in word 6 is ignored.
    const quint32 f = FixSlovo(7) & FixSlovo(6);
    if (f & versionblock::FlagPreRelease)
        FPriznakySouboru.append(QStringLiteral("Zkušební"));
    if (f & versionblock::FlagPrivateBuild)
        FPriznakySouboru.append(QStringLiteral("Soukromé"));
    if (f & versionblock::FlagSpecialBuild)
        FPriznakySouboru.append(QStringLiteral("Speciální"));
    if (f & versionblock::FlagDebug)
        FPriznakySouboru.append(QStringLiteral("Debug"));
}

quint32 TVerInfoZdroj::FixSlovo(int index) const
{
    return Slovo(FixInfoZasobnik, index);
}

QString TVerInfoZdroj::ZiskejPreDefRet(TVerInfoTyp DruhInformace) const
{
    return ZiskejUziDefRet(QString::fromLatin1(KliceVerInfo[DruhInformace]));
}

QString TVerInfoZdroj::ZiskejUziDefRet(const QString &Klic) const
{
    // The table name is language then code page, four hex digits each: 0x04B00405 gives
    // "040504b0". DotazVerInfo ignores case, so lower-case digits do no harm. Klic is inserted
    // last, so a percent sign in it is not taken for a place marker.
    const QString cesta = QStringLiteral("\\StringFileInfo\\%1%2\\%3")
                              .arg(TabulkaJazyku & 0xFFFF, 4, 16, QLatin1Char('0'))
                              .arg(TabulkaJazyku >> 16, 4, 16, QLatin1Char('0'))
                              .arg(Klic)
        + QChar(0);
    const auto hodnota = DotazVerInfo(FObsah, cesta);
    if (!hodnota)
        return {};
    // The value arrives with its terminating NUL; the text ends at the first one.
    const qsizetype konec = hodnota->indexOf('\0');
    return QString::fromUtf8(konec < 0 ? *hodnota : hodnota->left(konec));
}

QString TVerInfoZdroj::VerzeSouboru() const
{
    // Words 2 and 3 hold the file version, words 4 and 5 the product version.
    return CtyriCasti(FixSlovo(2), FixSlovo(3));
}

QString TVerInfoZdroj::VerzeProduktu() const
{
    return CtyriCasti(FixSlovo(4), FixSlovo(5));
}

QString TVerInfoZdroj::SouborOS() const
{
    // Whole values are compared, not separate bits, so a combination without its own case, such as
    // 0x10002, gets the default text.
    switch (FixSlovo(8)) {
    case 0x1:
        return QStringLiteral("Vytvořeno pro 16-bit Windows");
    case 0x2:
        return QStringLiteral("Vytvořeno pro 16-bit PM");
    case 0x3:
        return QStringLiteral("Vytvořeno pro 32-bit PM");
    case 0x4:
        return QStringLiteral("Vytvořeno pro 32-bit Windows");
    case 0x10000:
        return QStringLiteral("Vytvořeno pro MS-DOS");
    case 0x10001:
        return QStringLiteral("Vytvořeno pro 16-bit Windows, běžící na MS-DOS");
    case 0x10004:
        return QStringLiteral("Vytvořeno pro Win32 API, běžící na MS-DOS");
    case 0x20000:
        return QStringLiteral("Vytvořeno pro 16-bit OS/2");
    case 0x20002:
        return QStringLiteral("Vytvořeno pro 16-bit PM, běžící na 16-bit OS/2");
    case 0x30000:
        return QStringLiteral("Vytvořeno pro 32-bit OS/2");
    case 0x30003:
        return QStringLiteral("Vytvořeno pro 32-bit PM, běžící na 32-bit OS/2");
    case 0x40000:
        return QStringLiteral("Vytvořeno pro Windows NT");
    case 0x40004:
        return QStringLiteral("Vytvořeno pro Win32 API, běžící na Windows/NT");
    default:
        return QStringLiteral("Neznámé");
    }
}

QString TSouboroveInfo::SouborovaInformace(const QString &SouborAplikace, TVerInfoTyp SouboroveInfo) const
{
    // The reader lives for this one call, so each query loads and decodes the block again. To get
    // several values of one file, keep a single TVerInfoZdroj.
    return TVerInfoZdroj(SouborAplikace).ZiskejPreDefRet(SouboroveInfo);
}

QString TSouboroveInfo::VerzeSouboru(const QString &SouborAplikace) const
{
    return TVerInfoZdroj(SouborAplikace).VerzeSouboru();
}

QString TSouboroveInfo::VerzeProduktu(const QString &SouborAplikace) const
{
    return TVerInfoZdroj(SouborAplikace).VerzeProduktu();
}

QString TSouboroveInfo::VyzadovanyOS(const QString &SouborAplikace) const
{
    return TVerInfoZdroj(SouborAplikace).SouborOS();
}

QString TSouboroveInfo::PriznakyKompilace(const QString &SouborAplikace) const
{
    return TVerInfoZdroj(SouborAplikace).PriznakySouboru().join(QStringLiteral(", "));
}

QString TSouboroveInfo::Verze(const QString &SouborAplikace, TVerTyp TypCislaVerze) const
{
    QByteArray zasobnik;
    qint64 ukazatel = 0;
    // A missing and an unreadable block end alike here, without an exception. Unlike
    // TVerInfoZdroj, this path does not ask for a translation, only for the fixed block.
    if (CtiBlok(SouborAplikace, zasobnik, ukazatel) != TBlok::Precteny)
        return {};
    const auto obsah = versionblock::decode(zasobnik);
    const auto fix = obsah ? DotazVerInfo(*obsah, QStringLiteral("\\")) : std::nullopt;
    if (!fix || fix->size() < DelkaFixInfo)
        return {};
    const quint32 vyssi = Slovo(*fix, 4);
    const quint32 nizsi = Slovo(*fix, 5);
    switch (TypCislaVerze) {
    case vtSestaveni:
        return CtyriCasti(vyssi, nizsi);
    case vtHlavniVerze:
        return QString::number(vyssi >> 16);
    case vtVedlejsiVerze:
        return QStringLiteral("%1.%2").arg(vyssi >> 16).arg(vyssi & 0xFFFF);
    case vtOprava:
        return QStringLiteral("%1.%2.%3").arg(vyssi >> 16).arg(vyssi & 0xFFFF).arg(nizsi >> 16);
    }
    return {};
}

double TSouboroveInfo::CasSouboru(const QString &SouborAplikace, TCasSouboru TypCasuSouboru)
{
    const QFileInfo info(SouborAplikace);
    if (!info.exists() || info.isDir()) {
        // A folder is treated as a missing file. This is the only place that sets FZakladniDatum,
        // so a query for an existing file leaves the earlier value as it was.
        FZakladniDatum = DatumChybejicihoSouboru;
        return FZakladniDatum;
    }
    return DenniCislo(CasPolozky(info, TypCasuSouboru));
}

double TSouboroveInfo::CasSlozky(const QString &SlozkaAplikace, TCasSouboru TypCasuSlozky) const
{
    const QFileInfo info(SlozkaAplikace);
    // Only existence is tested, so the name of a file gets that file's time.
    if (!info.exists())
        return 0.0;
    return DenniCislo(CasPolozky(info, TypCasuSlozky));
}

qint64 TSouboroveInfo::VelikostSouboru(const QString &NazevSouboru) const
{
    const QFileInfo info(QDir::current().absoluteFilePath(NazevSouboru));
    if (!info.exists())
        return -1;
    // A folder counts as 0 bytes, whatever size the system reports for its entry.
    return info.isDir() ? 0 : info.size();
}

QString TSouboroveInfo::TypSouboru(const QString &NazevSouboru) const
{
    const QFileInfo info(NazevSouboru);
    if (!info.exists())
        return QStringLiteral("?");
    const QString popis = QMimeDatabase().mimeTypeForFile(info).comment();
    return popis.isEmpty() ? QStringLiteral("?") : popis;
}

int VytvoritSlozku(const QString &Slozka)
{
    QString cesta;
    // The path is built up from the root one part at a time: "/a/b" tries "/a", then "/a/b".
    for (const QString &cast : QDir::cleanPath(QDir(Slozka).absolutePath()).split(QLatin1Char('/'))) {
        if (cast.isEmpty())
            continue; // the root
        cesta += QLatin1Char('/') + cast;
        const QByteArray nazev = QFile::encodeName(cesta);
        // Creating first and asking afterwards leaves no gap in which another process could make
        // the folder and cause a false failure. The mode is narrowed by the process's umask.
        if (::mkdir(nazev.constData(), 0777) == 0)
            continue;
        // Saved at once, because the stat call below may overwrite errno.
        const int chyba = errno;
        struct stat info = {};
        // Nothing stands at this path, so the error from mkdir is the real reason. If something
        // does, that error is dropped, whichever it was: an existing folder in a place without
        // write permission is accepted.
        if (::stat(nazev.constData(), &info) != 0)
            return chyba;
        // stat follows symbolic links, so a link to a folder passes as a folder.
        if (!S_ISDIR(info.st_mode))
            return ENOTDIR;
        // the folder was there
    }
    return 0;
}
