/*
 * Translates cutting-speed rows between the single texts used in memory and the split number parts
 * of the XML file, and hands out the program's three lists. Reading joins and writing splits at
 * the same separator, taken from convar::FormatCisel on each call.
 */
#include "machining/SeznamRychlosti.h"

#include "frame/convar.h"
#include "machining/DeleneCislo.h"
#include "platform/ListFile.h"
#include "platform/XmlDocument.h"

namespace {

QChar Oddelovac()
{
    // The separator is a string that may be empty; the split needs one character, so "." stands
    // in.
    const QString s = convar::FormatCisel.decimalPoint();
    return s.isEmpty() ? QLatin1Char('.') : s.front();
}

} // namespace

TRadekRychlosti TSeznamRychlosti::RadekZeSouboru(const platform::ListRow &Zaznam) const
{
    const QChar oddelovac = Oddelovac();
    // With a comma as separator, the parts "120" and "5" join to "120,5".
    return { Zaznam.text(u"Popis"),
        DeleneCislo::Spojit(Zaznam.text(u"RychlostC"), Zaznam.text(u"RychlostD"), oddelovac),
        DeleneCislo::Spojit(Zaznam.text(u"PosuvC"), Zaznam.text(u"PosuvD"), oddelovac) };
}

platform::ListRow TSeznamRychlosti::RadekSouboru(const TRadekRychlosti &Radek) const
{
    const QChar oddelovac = Oddelovac();
    // Split what the file keeps, so the parts join to the same text again.
    const auto [rychlostC, rychlostD]
        = DeleneCislo::Rozdelit(platform::XmlDocument::xmlText(Radek.Rychlost), oddelovac);
    const auto [posuvC, posuvD]
        = DeleneCislo::Rozdelit(platform::XmlDocument::xmlText(Radek.Posuv), oddelovac);
    return { { QStringLiteral("Popis"), Radek.Popis }, { QStringLiteral("RychlostC"), rychlostC },
        { QStringLiteral("RychlostD"), rychlostD }, { QStringLiteral("PosuvC"), posuvC },
        { QStringLiteral("PosuvD"), posuvD } };
}

QString SouborRychlosti(TDisciplina Disciplina)
{
    switch (Disciplina) {
    case odSoustruzeni:
        return QStringLiteral("rychlostis.xml");
    case odFrezovani:
        return QStringLiteral("rychlostif.xml");
    case odVrtani:
        return QStringLiteral("rychlostiv.xml");
    }
    // A value outside the enumeration has no file and gives an empty name.
    return {};
}

TSeznamRychlosti &SeznamRychlosti(TDisciplina Disciplina)
{
    // The three lists are built together on the first call and live until the program ends. Their
    // order has to match the values of TDisciplina, which serve as the index; the clamp keeps an
    // unexpected value inside the array.
    static TSeznamRychlosti seznamy[] = { TSeznamRychlosti(SouborRychlosti(odSoustruzeni)),
        TSeznamRychlosti(SouborRychlosti(odFrezovani)), TSeznamRychlosti(SouborRychlosti(odVrtani)) };
    return seznamy[qBound(0, int(Disciplina), 2)];
}
