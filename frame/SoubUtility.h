#pragma once

#include "frame/VersionBlock.h"
#include "platform/Exception.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The predefined string keys of a version block, in the order of their key names
// "CompanyName" ... "Comments".
enum TVerInfoTyp {
    viSpolecnost,
    viPopis,
    viVerzeSouboru,
    viVnitrniNazev,
    viAutorskaPrava,
    viOchranneZnamky,
    viPuvodniNazev,
    viNazevProduktu,
    viVerzeProduktu,
    viKomentare
};

// How many parts of a version number to show: all four, major, major.minor, major.minor.release.
enum TVerTyp { vtSestaveni, vtHlavniVerze, vtVedlejsiVerze, vtOprava };

// Creation, last write, last access.
enum TCasSouboru { csVytvoreno, csUpraveno, csNaposledyOtevreno };

// The file has no version block.
class ENeniVerInfo : public platform::Exception
{
public:
    using Exception::Exception;
};

// The version block cannot be read or has no translation table.
class EVerInfo : public platform::Exception
{
public:
    using Exception::Exception;
};

// The version block has no fixed block (or one shorter than 52 bytes).
class ENeniFixVerInfo : public platform::Exception
{
public:
    using Exception::Exception;
};

// Reads the version block of one file; made and dropped per query. Construction throws the three
// exceptions above, so an object that exists has a fixed block and a translation.
class TVerInfoZdroj
{
public:
    explicit TVerInfoZdroj(const QString &NazevSouboru);

    // The value of a predefined / any key for the first translation; "" when the key is missing.
    QString ZiskejPreDefRet(TVerInfoTyp DruhInformace) const;
    QString ZiskejUziDefRet(const QString &Klic) const;

    // "%d.%d.%d.%d" of the fixed block's file / product version.
    QString VerzeSouboru() const;
    QString VerzeProduktu() const;
    // Text for the fixed block's target-system value ("Neznámé" for values without one).
    QString SouborOS() const;
    // Names of the set flags, in the order pre-release, private, special, debug.
    const QStringList &PriznakySouboru() const { return FPriznakySouboru; }

private:
    void NactiVerzi();
    void NactiFixInfo();
    void NactiPriznaky();
    quint32 FixSlovo(int index) const;

    qint64 Ukazatel = 0; // where the block starts in the file; -1 for the program's own block
    qsizetype Velikost = 0; // block size in bytes
    QByteArray Zasobnik; // the whole block
    versionblock::Decoded FObsah; // Zasobnik parsed
    quint32 TabulkaJazyku = 0; // first translation: low word language, high word code page
    QByteArray FixInfoZasobnik; // the fixed block, at least 52 bytes
    QStringList FPriznakySouboru;
    QString FNazevSouboru;
};

// File version and file-system queries as single calls. Every file argument is a full file name.
class TSouboroveInfo
{
public:
    // These pass the reader's exceptions on.
    QString SouborovaInformace(const QString &SouborAplikace, TVerInfoTyp SouboroveInfo) const;
    QString VerzeSouboru(const QString &SouborAplikace) const;
    QString VerzeProduktu(const QString &SouborAplikace) const;
    QString VyzadovanyOS(const QString &SouborAplikace) const;
    QString PriznakyKompilace(const QString &SouborAplikace) const; // flag names joined by ", "

    // The product version in the chosen length; "" when the file has no readable block.
    QString Verze(const QString &SouborAplikace, TVerTyp TypCislaVerze) const;

    // Local time of the file as a day number since 1899-12-30; for a file that does not exist
    // 2.75 (1 January 1900, 18:00), which is also kept in ZakladniDatum.
    double CasSouboru(const QString &SouborAplikace, TCasSouboru TypCasuSouboru);
    // The same for a folder; 0 when it is not found.
    double CasSlozky(const QString &SlozkaAplikace, TCasSouboru TypCasuSlozky) const;
    // Size in bytes of the file, relative names taken from the current folder; -1 when none.
    qint64 VelikostSouboru(const QString &NazevSouboru) const;
    // The desktop's description of the file's type; "?" when there is none.
    QString TypSouboru(const QString &NazevSouboru) const;

    double ZakladniDatum() const { return FZakladniDatum; }

private:
    double FZakladniDatum = 0.0;
};

extern TSouboroveInfo SouboroveInfo;

// Makes the folder with every folder above it that is missing. 0 when it is there afterwards,
// else the system's error number of the step that failed (ENOTDIR when a file stands where one of
// the folders should be).
int VytvoritSlozku(const QString &Slozka);

// Date-time values as day numbers: whole days since 1899-12-30, the fraction the time of day.
double DenniCislo(const QDateTime &cas);
QDateTime ZDennihoCisla(double dny);
