#include "machining/SeznamRychlosti.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "machining/DeleneCislo.h"
#include "platform/Exception.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

void TSeznamRychlosti::NactiSeznam(platform::XmlDocument &XMLDoc, QString &Hlaseni)
{
    // Changes not yet written are newer than any file.
    if (!FUlozeno)
        return;
    QString cesta = CestaUlozeni();
    if (!QFileInfo::exists(cesta))
        cesta = QStringLiteral("lng/") + FSoubor;
    if (!QFileInfo::exists(cesta)) {
        Hlaseni = TextObecne("rsNENISOUBOR") + QLatin1Char(' ') + cesta;
        return;
    }
    FRadky.clear();
    if (!XMLDoc.load(cesta)) {
        Hlaseni = TextObecne("rsCHYBNYSOUBOR") + QLatin1Char(' ') + cesta;
        Q_EMIT zmeneno();
        return;
    }
    const QChar oddelovac = Oddelovac();
    const QDomElement koren = XMLDoc.root();
    int pocet = 0;
    for (QDomElement e = koren.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++pocet;
    using platform::XmlDocument;
    for (int i = 0; i < pocet; ++i) {
        // By name, not by position: a missing "P<i>" reads as an empty row.
        const QDomElement p = XmlDocument::child(koren, QLatin1Char('P') + QString::number(i));
        FRadky.append({ XmlDocument::childText(p, QStringLiteral("Popis")),
            DeleneCislo::Spojit(XmlDocument::childText(p, QStringLiteral("RychlostC")),
                XmlDocument::childText(p, QStringLiteral("RychlostD")), oddelovac),
            DeleneCislo::Spojit(XmlDocument::childText(p, QStringLiteral("PosuvC")),
                XmlDocument::childText(p, QStringLiteral("PosuvD")), oddelovac) });
    }
    Q_EMIT zmeneno();
}

void TSeznamRychlosti::Ulozit() const
{
    platform::XmlDocument dokument;
    dokument.create(QStringLiteral("Polozky"), QStringLiteral("windows-1250"));
    const QChar oddelovac = Oddelovac();
    QDomElement koren = dokument.root();
    for (int i = 0; i < FRadky.size(); ++i) {
        const TRadekRychlosti &r = FRadky[i];
        QDomElement p = dokument.dom().createElement(QLatin1Char('P') + QString::number(i));
        koren.appendChild(p);
        const auto [rychlostC, rychlostD] = DeleneCislo::Rozdelit(r.Rychlost, oddelovac);
        const auto [posuvC, posuvD] = DeleneCislo::Rozdelit(r.Posuv, oddelovac);
        dokument.appendText(p, QStringLiteral("Popis"), r.Popis);
        dokument.appendText(p, QStringLiteral("RychlostC"), rychlostC);
        dokument.appendText(p, QStringLiteral("RychlostD"), rychlostD);
        dokument.appendText(p, QStringLiteral("PosuvC"), posuvC);
        dokument.appendText(p, QStringLiteral("PosuvD"), posuvD);
    }
    const QString slozka = SlozkaUzivatelskychDat();
    if (!QDir().mkpath(slozka))
        throw platform::Exception(QStringLiteral("Unable to create directory %1").arg(slozka));
    QSaveFile soubor(CestaUlozeni());
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(dokument.toBytes()) < 0 || !soubor.commit())
        throw platform::Exception(soubor.errorString());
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
