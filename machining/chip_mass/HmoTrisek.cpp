#include "machining/chip_mass/HmoTrisek.h"

#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "machining/ChranenyVypocet.h"
#include "platform/NumberText.h"
#include "platform/XmlDocument.h"

#include <QFileInfo>

#include <cmath>

namespace HmoTrisek {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Tisic = 1000; // kg/m³ -> g/cm³ in the formulas
constexpr double Milion = 1000000; // with the 1000 above: mm³ × kg/m³ -> kg
constexpr double CtyriMiliony = 4000000; // the 4 of π × D² / 4 times the million

QString TextObecne(const char *klic)
{
    return JazykXML.Retezec(QStringLiteral("Obecne"), QLatin1String(klic));
}

// Loads Soubor into Dokument. A missing file or one that is no XML sets Hlaseni and leaves
// the document empty.
bool Nacist(platform::XmlDocument &Dokument, const QString &Soubor, QString &Hlaseni)
{
    if (!QFileInfo::exists(Soubor)) {
        Dokument = platform::XmlDocument();
        Hlaseni = TextObecne("rsNENISOUBOR") + QLatin1Char(' ') + Soubor;
        return false;
    }
    if (!Dokument.load(Soubor)) {
        Hlaseni = TextObecne("rsCHYBNYSOUBOR") + QLatin1Char(' ') + Soubor;
        return false;
    }
    return true;
}

// The records "P0", "P1", ... of a loaded document: as many as the root has elements, fetched
// by name, so a missing "P<i>" reads as a record of empty texts.
template<typename Obsluha> void ProZaznamy(const platform::XmlDocument &Dokument, Obsluha obsluha)
{
    const QDomElement koren = Dokument.root();
    int pocet = 0;
    for (QDomElement e = koren.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++pocet;
    for (int i = 0; i < pocet; ++i)
        obsluha(platform::XmlDocument::child(koren, QLatin1Char('P') + QString::number(i)));
}

QString Text(const QDomElement &Zaznam, const char *Prvek)
{
    return platform::XmlDocument::childText(Zaznam, QLatin1String(Prvek));
}

} // namespace

THmotnostTrisek HmotnostTrisek;

// The formulas are evaluated as written, left to right: the last digits of the results depend
// on it.

bool THmotnostTrisek::VypocetPrumerVnejsi(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(PrumerVnejsi, [this] {
            return (HmotnostTrisek * Milion) / (HloubkaRezu * Pi * (Hustota / Tisic) * Delka) + HloubkaRezu;
        });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(PrumerVnejsi, [this] {
            return std::sqrt((HmotnostTrisek * CtyriMiliony) / (HloubkaRezu * Pi * (Hustota / Tisic))
                + PrumerVnitrni * PrumerVnitrni);
        });
    return false;
}

bool THmotnostTrisek::VypocetPrumerVnitrni(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni || CisloVypoctu != 1)
        return false;
    // A mass larger than the whole ring takes the root of a negative number: an error.
    return modely::Vypocitat(PrumerVnitrni, [this] {
        return std::sqrt(PrumerVnejsi * PrumerVnejsi
            - (HmotnostTrisek * CtyriMiliony) / (HloubkaRezu * Pi * (Hustota / Tisic)));
    });
}

bool THmotnostTrisek::VypocetDelka(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(Delka, [this] {
        return (HmotnostTrisek * Milion)
            / ((PrumerVnejsi - HloubkaRezu) * Pi * (Hustota / Tisic) * HloubkaRezu);
    });
}

bool THmotnostTrisek::VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1) {
        HloubkaRezu = -1;
        return true;
    }
    if (CisloVypoctu == 2)
        return modely::Vypocitat(HloubkaRezu, [this] {
            return (HmotnostTrisek * CtyriMiliony)
                / ((PrumerVnejsi * PrumerVnejsi - PrumerVnitrni * PrumerVnitrni) * Pi * (Hustota / Tisic));
        });
    return false;
}

bool THmotnostTrisek::VypocetHustota(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(Hustota, [this] {
            return (HmotnostTrisek * Milion) / ((PrumerVnejsi - HloubkaRezu) * Pi * Delka * HloubkaRezu)
                * Tisic;
        });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(Hustota, [this] {
            return (HmotnostTrisek * CtyriMiliony)
                / ((PrumerVnejsi * PrumerVnejsi - PrumerVnitrni * PrumerVnitrni) * Pi * HloubkaRezu) * Tisic;
        });
    return false;
}

bool THmotnostTrisek::VypocetHmotnostTrisek(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(HmotnostTrisek, [this] {
            return (PrumerVnejsi - HloubkaRezu) * Pi * Delka * HloubkaRezu * (Hustota / Tisic) / Milion;
        });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(HmotnostTrisek, [this] {
            return (PrumerVnejsi * PrumerVnejsi - PrumerVnitrni * PrumerVnitrni) * Pi * HloubkaRezu
                * (Hustota / Tisic) / CtyriMiliony;
        });
    return false;
}

bool THmotnostTrisek::NactiMaterialy(platform::XmlDocument &XMLDoc, QStringList &Seznam, QString &Hlaseni)
{
    if (!Nacist(XMLDoc, SouborMaterialu(), Hlaseni))
        return false;
    QStringList polozky { QString() };
    ProZaznamy(XMLDoc, [&polozky](const QDomElement &z) { polozky << Text(z, "Nazev"); });
    Seznam = polozky;
    return true;
}

double THmotnostTrisek::HustotaMaterialu(
    platform::XmlDocument &XMLData, const QString &Material, QString &Hlaseni)
{
    double hustota = 0;
    QString znacka, druh;
    if (!Nacist(XMLData, SouborMaterialu(), Hlaseni))
        return 0;
    // Every record is read: the last one of the name counts.
    ProZaznamy(XMLData, [&](const QDomElement &z) {
        if (Text(z, "Nazev") == Material) {
            znacka = Text(z, "Znacka");
            druh = Text(z, "Druh");
        }
    });
    if (Nacist(XMLData, SouborHustot(), Hlaseni)) {
        // Whole and decimal part are joined by the separator the conversion expects.
        const QString oddelovac = convar::FormatCisel.decimalPoint();
        ProZaznamy(XMLData, [&](const QDomElement &z) {
            if (Text(z, "Znacka") != znacka)
                return;
            double hodnota = 0;
            if (platform::tryStringToFloat(
                    Text(z, "HustotaC") + oddelovac + Text(z, "HustotaD"), hodnota, convar::FormatCisel))
                hustota = hodnota;
            else
                Hlaseni = TextObecne("rsCHVSTUP");
        });
    }
    if (!druh.isEmpty() && hustota == 0)
        Hlaseni = TextObecne("rsVYJIMKA");
    return hustota;
}

} // namespace HmoTrisek
