#include "machining/SeznamRychlosti.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/SouborSeznamu.h"
#include "frame/convar.h"
#include "machining/DeleneCislo.h"
#include "platform/Exception.h"
#include "platform/ListFile.h"
#include "platform/XmlDocument.h"

#include <QFileInfo>

namespace {

QString TextObecne(const char *klic)
{
    return JazykXML.Retezec(QStringLiteral("Obecne"), QLatin1String(klic));
}

QChar Oddelovac()
{
    const QString s = convar::FormatCisel.decimalPoint();
    return s.isEmpty() ? QLatin1Char('.') : s.front();
}

} // namespace

TSeznamRychlosti::TSeznamRychlosti(const QString &Soubor, QObject *parent)
    : QObject(parent)
    , FSoubor(Soubor)
{ }

void TSeznamRychlosti::Pridat(const TRadekRychlosti &Radek)
{
    FRadky.append(Radek);
    OznacitZmenu();
}

void TSeznamRychlosti::Zmenit(int Index, const TRadekRychlosti &Radek)
{
    if (Index >= 0 && Index < FRadky.size())
        FRadky[Index] = Radek;
    OznacitZmenu();
}

void TSeznamRychlosti::Smazat(int Index)
{
    if (Index >= 0 && Index < FRadky.size())
        FRadky.removeAt(Index);
    OznacitZmenu();
}

void TSeznamRychlosti::OznacitZmenu()
{
    FUlozeno = false;
    Q_EMIT zmeneno();
}

QString TSeznamRychlosti::CestaUlozeni() const
{
    return SlozkaUzivatelskychDat() + QLatin1Char('/') + FSoubor;
}

void TSeznamRychlosti::NactiSeznam(QString &Hlaseni)
{
    // Changes not yet written are newer than any file.
    if (!FUlozeno)
        return;
    QString cesta = CestaUlozeni();
    if (!QFileInfo::exists(cesta))
        cesta = QStringLiteral("lng/") + FSoubor;
    QList<platform::ListRow> radky;
    if (SouborSeznamu::Nacist(cesta, radky, Hlaseni) == platform::ListFile::Status::Missing)
        return;
    const QChar oddelovac = Oddelovac();
    FRadky.clear();
    FRadky.reserve(radky.size());
    for (const platform::ListRow &r : radky) {
        FRadky.append(
            { r.text(u"Popis"), DeleneCislo::Spojit(r.text(u"RychlostC"), r.text(u"RychlostD"), oddelovac),
                DeleneCislo::Spojit(r.text(u"PosuvC"), r.text(u"PosuvD"), oddelovac) });
    }
    Q_EMIT zmeneno();
}

void TSeznamRychlosti::Ulozit() const
{
    const QChar oddelovac = Oddelovac();
    QList<platform::ListRow> radky;
    radky.reserve(FRadky.size());
    for (const TRadekRychlosti &r : FRadky) {
        // Split what the file keeps, so the parts join to the same text again.
        const auto [rychlostC, rychlostD]
            = DeleneCislo::Rozdelit(platform::XmlDocument::xmlText(r.Rychlost), oddelovac);
        const auto [posuvC, posuvD]
            = DeleneCislo::Rozdelit(platform::XmlDocument::xmlText(r.Posuv), oddelovac);
        radky.append({ { QStringLiteral("Popis"), r.Popis }, { QStringLiteral("RychlostC"), rychlostC },
            { QStringLiteral("RychlostD"), rychlostD }, { QStringLiteral("PosuvC"), posuvC },
            { QStringLiteral("PosuvD"), posuvD } });
    }
    SouborSeznamu::Ulozit(CestaUlozeni(), radky);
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
    return {};
}

TSeznamRychlosti &SeznamRychlosti(TDisciplina Disciplina)
{
    static TSeznamRychlosti seznamy[] = { TSeznamRychlosti(SouborRychlosti(odSoustruzeni)),
        TSeznamRychlosti(SouborRychlosti(odFrezovani)), TSeznamRychlosti(SouborRychlosti(odVrtani)) };
    return seznamy[qBound(0, int(Disciplina), 2)];
}

QString SlozkaUzivatelskychDat()
{
    if (!convar::SlozkaDat.isEmpty())
        return convar::SlozkaDat;
    return convar::SlozkaDatAplikace() + QLatin1Char('/') + convar::NazevAplikace;
}

void UlozitZmeny(TSeznamRychlosti &Seznam)
{
    if (Seznam.Ulozeno())
        return;
    try {
        Seznam.Ulozit();
        Seznam.setUlozeno(true);
    } catch (const platform::Exception &e) {
        Hlaseni.Dialog(tdChyba,
            TextObecne("rsNELZEULOZITSOUBOR") + QStringLiteral(": ") + Seznam.Soubor()
                + QStringLiteral(".\r(") + e.message() + QStringLiteral(".)"),
            convar::rsCHYBA, 0);
    }
}
