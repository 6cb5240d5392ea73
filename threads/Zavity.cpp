#include "threads/Zavity.h"

#include "frame/JazykXML.h"
#include "platform/XmlDocument.h"

#include <QDomElement>
#include <QFileInfo>

namespace Zavity {

TZavitM ZavitM;
TZavitW ZavitW;
TZavitG ZavitG;
TZavitRx ZavitRx;
TZavitP ZavitP;
TZavitTr ZavitTr;
TZavitUNx ZavitUNx;

namespace {

// The row template of the result list, resolved against the working folder.
const QString SouborSablony = QStringLiteral("lng/zavity.xml");

// Group ids of the template's "Skupina" texts for one thread type; -1 where a family has no such group.
struct TSkupiny
{
    int VP, VP4, SP, MP, MP3, P;
};

constexpr TSkupiny SkupinyMatice { 0, -1, 2, 3, -1, 8 };
constexpr TSkupiny SkupinyMaticeTr { 0, 1, 2, 3, -1, 8 };
constexpr TSkupiny SkupinySroubu { 4, -1, 5, 6, -1, 8 };
constexpr TSkupiny SkupinySroubuMTr { 4, -1, 5, 6, 7, 8 };

int Skupina(const QString &text, const TSkupiny &skupiny)
{
    if (text == QLatin1String("VP"))
        return skupiny.VP;
    if (text == QLatin1String("VP4"))
        return skupiny.VP4;
    if (text == QLatin1String("SP"))
        return skupiny.SP;
    if (text == QLatin1String("MP"))
        return skupiny.MP;
    if (text == QLatin1String("MP3"))
        return skupiny.MP3;
    if (text == QLatin1String("P"))
        return skupiny.P;
    return -1;
}

// Keeps the list's update bracket closed on every way out, a parse error included.
class TAktualizace
{
public:
    explicit TAktualizace(TSeznamRadku &seznam)
        : m_seznam(seznam)
    {
        m_seznam.BeginUpdate();
    }
    ~TAktualizace() { m_seznam.EndUpdate(); }
    TAktualizace(const TAktualizace &) = delete;
    TAktualizace &operator=(const TAktualizace &) = delete;

private:
    TSeznamRadku &m_seznam;
};

// Lays out the rows of family element `rodina` for a nut or a bolt.
void NactiRadky(const QString &rodina, const TSkupiny &matice, const TSkupiny &sroub, TTypZavitu TypZavitu,
    platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni)
{
    XMLDoc = platform::XmlDocument();
    if (!QFileInfo::exists(SouborSablony)) {
        Hlaseni = ::JazykXML.Obecne("rsNENISOUBOR") + QLatin1Char(' ') + SouborSablony;
        return;
    }
    Seznam.Clear();
    const TAktualizace aktualizace(Seznam);
    if (!XMLDoc.load(SouborSablony)) {
        Hlaseni = ::JazykXML.Obecne("rsCHYBNYSOUBOR") + QLatin1Char(' ') + SouborSablony;
        return;
    }

    const TSkupiny *skupiny = nullptr;
    if (TypZavitu == tztVnitrni)
        skupiny = &matice;
    else if (TypZavitu == tztVnejsi)
        skupiny = &sroub;
    else
        return;

    using platform::XmlDocument;
    const int pocet = XmlDocument::child(XMLDoc.root(), rodina).childNodes().count();
    for (int i = 0; i < pocet; ++i) {
        const QDomElement radek = XmlDocument::child(
            XmlDocument::child(XMLDoc.root(), rodina), QLatin1Char('P') + QString::number(i));
        const QString typ = XmlDocument::childText(radek, QStringLiteral("Typ"));
        const bool ponechat = typ == QLatin1String("IE")
            || (TypZavitu == tztVnitrni ? typ == QLatin1String("I") : typ == QLatin1String("E"));
        if (!ponechat)
            continue;
        TRadekSeznamu polozka;
        polozka.Caption = XmlDocument::childText(radek, QStringLiteral("Rozmer"));
        polozka.SubItems = { QString(), QString() };
        polozka.ImageIndex = -1;
        polozka.StateIndex = polozka.GroupID
            = Skupina(XmlDocument::childText(radek, QStringLiteral("Skupina")), *skupiny);
        Seznam.Add(polozka);
    }
}

} // namespace

void TZavitM::NactiSeznam(
    TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const
{
    NactiRadky(QStringLiteral("M"), SkupinyMatice, SkupinySroubuMTr, TypZavitu, XMLDoc, Seznam, Hlaseni);
}

void TZavitW::NactiSeznam(
    TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const
{
    NactiRadky(QStringLiteral("W"), SkupinyMatice, SkupinySroubu, TypZavitu, XMLDoc, Seznam, Hlaseni);
}

void TZavitG::NactiSeznam(
    TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const
{
    NactiRadky(QStringLiteral("G"), SkupinyMatice, SkupinySroubu, TypZavitu, XMLDoc, Seznam, Hlaseni);
}

void TZavitRx::NactiSeznam(
    TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const
{
    NactiRadky(QStringLiteral("Rx"), SkupinyMatice, SkupinySroubu, TypZavitu, XMLDoc, Seznam, Hlaseni);
}

void TZavitP::NactiSeznam(
    TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const
{
    NactiRadky(QStringLiteral("P"), SkupinyMatice, SkupinySroubu, TypZavitu, XMLDoc, Seznam, Hlaseni);
}

void TZavitTr::NactiSeznam(
    TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const
{
    NactiRadky(QStringLiteral("Tr"), SkupinyMaticeTr, SkupinySroubuMTr, TypZavitu, XMLDoc, Seznam, Hlaseni);
}

void TZavitUNx::NactiSeznam(
    TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const
{
    NactiRadky(QStringLiteral("UNx"), SkupinyMatice, SkupinySroubu, TypZavitu, XMLDoc, Seznam, Hlaseni);
}

} // namespace Zavity
