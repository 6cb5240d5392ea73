#include "machining/surface_quality/JakostPovrchu.h"

#include "frame/ChranenyVypocet.h"
#include "frame/SouborSeznamu.h"
#include "frame/convar.h"
#include "platform/ListFile.h"
#include "platform/NumberText.h"

#include <QFileInfo>

#include <cmath>

namespace JakostPovrchu {

namespace {

constexpr double Pi = 3.141592653589793;

// No cusp between two passes of a tool is deeper than the radius of the tool's edge that cuts it.
constexpr char RmaxNadSpickou[] = "rsRMAXNADSPICKOU";
constexpr char RmaxNadFrezou[] = "rsRMAXNADFREZOU";

// The common steps of the three loaders: the file, its messages and its rows handed to Radek
// one by one with their positions.
template<typename FRadek> TNactenySeznam Nacist(const QString &Soubor, QString &Hlaseni, FRadek Radek)
{
    QList<platform::ListRow> radky;
    TNactenySeznam seznam;
    seznam.Stav = SouborSeznamu::Nacist(Soubor, radky, Hlaseni);
    seznam.Polozky.reserve(radky.size());
    for (int i = 0; i < radky.size(); ++i)
        seznam.Polozky.append(Radek(i, radky[i]));
    return seznam;
}

// A user's copy in the user data folder comes before the program's own file.
QString SouborDat(const QString &Nazev)
{
    const QString uzivatelsky = SlozkaUzivatelskychDat() + QLatin1Char('/') + Nazev;
    return QFileInfo(uzivatelsky).isFile() ? uzivatelsky : Nazev;
}

} // namespace

TJakostPovrchu JakostPovrchu;

bool TJakostPovrchu::VypocetPolomer(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(Polomer, [this] {
        return modely::NejmeneRovno(
            ((PosuvNaOtacku * PosuvNaOtacku) * 125) / VyskaRmax, VyskaRmax / 1000, RmaxNadSpickou);
    });
}

bool TJakostPovrchu::VypocetPrumer(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani)
        return false;
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(
            Prumer, [this] { return PrumerNadRmax((((PosuvNaZub * PosuvNaZub) * 1000) / VyskaRmax) / 4); });
    case 2:
        return modely::Vypocitat(Prumer, [this] {
            return PrumerNadRmax(
                ((((PosuvNaZub * PosuvNaZub) / VyskaRmax) * 1000) / 8 + (PosuvNaZub * PocetZubu) / Pi) * 2);
        });
    case 3:
        return modely::Vypocitat(Prumer, [this] {
            return PrumerNadRmax(
                ((((PosuvNaZub * PosuvNaZub) / VyskaRmax) * 1000) / 8 - (PosuvNaZub * PocetZubu) / Pi) * 2);
        });
    default:
        return false;
    }
}

bool TJakostPovrchu::VypocetBocniPresazeni(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(Presazeni, [this] {
        // The height in mm.
        const double R = modely::NejviceRovno(VyskaRmax / 1000, Prumer / 2, RmaxNadFrezou);
        return std::sqrt(R * (Prumer - R)) * 2;
    });
}

bool TJakostPovrchu::VypocetPosuvNaOtacku(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(PosuvNaOtacku, [this] {
        return std::sqrt((modely::NejviceRovno(VyskaRmax, Polomer * 1000, RmaxNadSpickou) * Polomer) / 125);
    });
}

bool TJakostPovrchu::VypocetPosuvNaZub(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(PosuvNaZub, [this] { return std::sqrt(((RmaxFrezy() * Prumer) * 4) / 1000); });
}

bool TJakostPovrchu::VypocetPocetZubu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(PocetZubu, [this] {
            return (((Prumer / 2) - (((PosuvNaZub * PosuvNaZub) / RmaxFrezy()) * 1000) / 8) * Pi)
                / PosuvNaZub;
        });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(PocetZubu, [this] {
            return (((((PosuvNaZub * PosuvNaZub) / RmaxFrezy()) * 1000) / 8 - (Prumer / 2)) * Pi)
                / PosuvNaZub;
        });
    return false;
}

bool TJakostPovrchu::VypocetVyskaRmax(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(VyskaRmax, [this] {
            const double f = PosuvSpicky();
            return ((f * f) * 125) / Polomer;
        });
    if (Disciplina != odFrezovani)
        return false;
    switch (CisloVypoctu) {
    case 2:
        return modely::Vypocitat(VyskaRmax, [this] {
            return modely::NejviceRovno(
                ((PosuvNaZub * PosuvNaZub) * 1000) / (Prumer * 4), Prumer * 500, RmaxNadFrezou);
        });
    case 3:
        return modely::Vypocitat(VyskaRmax, [this] {
            return ((PosuvNaZub * PosuvNaZub)
                       / (PolomerDrahy((Prumer / 2) - ((PosuvNaZub * PocetZubu) / Pi)) * 8))
                * 1000;
        });
    case 4:
        return modely::Vypocitat(VyskaRmax, [this] {
            return ((PosuvNaZub * PosuvNaZub)
                       / (PolomerDrahy((Prumer / 2) + ((PosuvNaZub * PocetZubu) / Pi)) * 8))
                * 1000;
        });
    case 5:
        return modely::Vypocitat(VyskaRmax, [this] {
            return ((Prumer / 2)
                       - modely::Odmocnina(
                           ((Prumer * Prumer) - (Presazeni * Presazeni)) / 4, "rsPRESAZENINADFREZOU"))
                * 1000;
        });
    default:
        return false;
    }
}

bool TJakostPovrchu::VypocetUchylkyRa(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(UchylkaRa, [this] {
        const double f = PosuvSpicky();
        return ((f * f) / (Polomer * 31.2)) * 1000;
    });
}

double TJakostPovrchu::PosuvSpicky() const
{
    // f² / (8 rε) reaches rε at f = √8 · rε.
    return modely::NejviceRovno(PosuvNaOtacku, std::sqrt(8.0) * Polomer, RmaxNadSpickou);
}

double TJakostPovrchu::RmaxFrezy() const
{
    return modely::NejviceRovno(VyskaRmax, Prumer * 500, RmaxNadFrezou);
}

double TJakostPovrchu::PrumerNadRmax(double D) const
{
    return modely::NejmeneRovno(D, VyskaRmax / 500, RmaxNadFrezou);
}

double TJakostPovrchu::PolomerDrahy(double Hodnota) const
{
    // fz² / (8 ρ) reaches D / 2 at ρ = fz² / (4 D).
    return modely::NejmeneRovno(Hodnota, (PosuvNaZub * PosuvNaZub) / (Prumer * 4), RmaxNadFrezou);
}

bool TJakostPovrchu::VypocetVyskaRzV(double H1, double H2, double H3, double H4, double H5, double L1,
    double L2, double L3, double L4, double L5)
{
    return modely::Vypocitat(
        VyskaRz, [=] { return ((((H1 + H2) + H3) + H4) + H5 - ((((L1 + L2) + L3) + L4) + L5)) / 5; });
}

bool TJakostPovrchu::VypocetVyskaRzA(double UchylkaRa)
{
    return modely::Vypocitat(
        VyskaRz, [UchylkaRa] { return std::pow(10.0, std::log10(UchylkaRa) * 0.97 + 0.645); });
}

bool TJakostPovrchu::VypocetUchylkaRa(double VyskaRz)
{
    return modely::Vypocitat(
        UchylkaRa, [VyskaRz] { return std::pow(10.0, (std::log10(VyskaRz) - 0.645) / 0.97); });
}

TNactenySeznam TJakostPovrchu::NactiSeznamPorovnani(QString &Hlaseni) const
{
    return Nacist(
        SouborDat(QStringLiteral("povrch_porovnani.xml")), Hlaseni, [](int, const platform::ListRow &p) {
            TPolozkaSeznamu r;
            r.Titulek = p.text(u"DIN3141");
            // Ry and R are not defined for every row.
            for (const char *velicina : { "Ra", "Rz", "Ry", "Rt", "RMS", "N", "CLA", "R" }) {
                const QString v = QLatin1String(velicina);
                r.Bunky << CisloPorovnani(p.text(v + QLatin1Char('c')), p.text(v + QLatin1Char('d')),
                    v == QLatin1String("Ry") || v == QLatin1String("R"));
            }
            return r;
        });
}

TNactenySeznam TJakostPovrchu::NactiSeznamPresnosti(QString &Hlaseni) const
{
    return Nacist(
        SouborDat(QStringLiteral("povrch_presnosti.xml")), Hlaseni, [](int, const platform::ListRow &p) {
            TPolozkaSeznamu r;
            r.Titulek = p.text(u"Rozmer");
            for (int it = 5; it <= 12; ++it)
                r.Bunky << HodnotaRady(p.text(QStringLiteral("IT") + QString::number(it)));
            return r;
        });
}

TNactenySeznam TJakostPovrchu::NactiSeznamZnaceni(QString &Hlaseni) const
{
    return Nacist(QStringLiteral("lng/jakost_znaceni.xml"), Hlaseni, [](int i, const platform::ListRow &p) {
        TPolozkaSeznamu r;
        r.Titulek = p.text(u"Znacka");
        const QString typ = p.text(u"Typ");
        if (typ == QLatin1String("G"))
            r.Skupina = 0;
        else if (typ == QLatin1String("N"))
            r.Skupina = 1;
        // Row i shows picture i of the symbols.
        r.Obrazek = i;
        return r;
    });
}

QString CisloPorovnani(const QString &Cela, const QString &Desetinna, bool Pomlcka)
{
    if (Pomlcka && Cela == QLatin1String("-"))
        return Cela;
    if (Desetinna == QLatin1String("0"))
        return Cela;
    return Cela + convar::FormatCisel.decimalPoint() + Desetinna;
}

QString HodnotaRady(const QString &Index)
{
    bool cislo = false;
    const int i = Index.trimmed().toInt(&cislo);
    if (!cislo || i < 0 || i >= static_cast<int>(RadaDrsnosti.size()))
        return QStringLiteral("?");
    return platform::formatGeneral(RadaDrsnosti[static_cast<size_t>(i)], convar::FormatCisel);
}

} // namespace JakostPovrchu
