#include "frame/convar.h"
#include "machining/PanelSeznamu.h"
#include "machining/SeznamNaStrance.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

using namespace zametani;

// A user's list file with the rows given as "element=text" pairs.
void Zapsat(const QString &Soubor, const QList<QStringList> &Radky)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>";
    for (qsizetype i = 0; i < Radky.size(); ++i) {
        xml += "<P" + QByteArray::number(i) + '>';
        for (const QString &prvek : Radky[i]) {
            const QByteArray nazev = prvek.section(u'=', 0, 0).toLatin1();
            xml += '<' + nazev + '>' + prvek.section(u'=', 1).toLatin1() + "</" + nazev + '>';
        }
        xml += "</P" + QByteArray::number(i) + '>';
    }
    QFile soubor(QDir(convar::SlozkaDat).filePath(Soubor));
    QVERIFY(QDir().mkpath(convar::SlozkaDat));
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(xml + "</Polozky>");
}

// A row that fills the page and the rows after it that cannot be read: their captions, and the
// text the box names.
struct TRadky
{
    QString Dobry;
    QList<std::pair<QString, QString>> Necitelne;
};

// The rows of the list files below: a speed or a feed, a resistance that is no number.
TRadky Rychlosti()
{
    const QString oddelovac = convar::FormatCisel.decimalPoint();
    return { QStringLiteral("Dobry"),
        { { QStringLiteral("Vadna rychlost"), QStringLiteral("2x0") },
            { QStringLiteral("Vadny posuv"), QStringLiteral("0") + oddelovac + QStringLiteral("x2") },
            { QStringLiteral("Zaporna rychlost"), QStringLiteral("-100") } } };
}
const TRadky Odpory { QStringLiteral("Dobry"),
    { { QStringLiteral("Vadny odpor"), QStringLiteral("21x0") },
        { QStringLiteral("Zaporny odpor"), QStringLiteral("-2150") } } };

// The numeric and spin fields of a sub-page, by name, as they show.
QHash<QString, QString> Pole(QWidget *List)
{
    QHash<QString, QString> pole;
    for (QWidget *w : List->findChildren<QWidget *>()) {
        if (w->isVisible() && (qobject_cast<platform::NumericEdit *>(w) || Vstup(w)))
            pole.insert(Nazev(w), Text(w));
    }
    return pole;
}

// The fields whose texts differ between two snapshots, with both texts.
QStringList Rozdily(const QHash<QString, QString> &Stranka, const QHash<QString, QString> &Cerstva)
{
    QStringList rozdily;
    for (auto it = Cerstva.begin(); it != Cerstva.end(); ++it) {
        if (Stranka.value(it.key()) != it.value())
            rozdily << QStringLiteral("%1 shows \"%2\", a fresh window \"%3\"")
                           .arg(it.key(), Stranka.value(it.key()), it.value());
    }
    return rozdily;
}

// A sub-page of a page with list panels: the fields the rows fill, and what each press showed.
struct TPodlist
{
    QString Kod;
    QString Nazev;
    QStringList Plnene;
    QStringList Tlacitka;
    QList<QHash<QString, QString>> Stisky;
    QList<QStringList> Boxy;
};

} // namespace

// A list row that cannot be read (a number of a hand-edited list file that is none, or one its
// field would refuse when typed, such as a speed below zero) leaves no
// number of another row: on every page that a cutting-speed or resistance list fills, a click on
// such a row after a good one empties every field the rows fill and names the text in a box
// (once: leaving the row says nothing), the good row fills them again; and the presses then
// compute what a fresh window computes with those fields left empty and the other inputs typed.
// Walked with real clicks and keys in the process's language (two CTest entries).
class tst_NecitelnyRadek : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TOdpovedi FOdpovedi;

    void Kliknout(platform::ListView *Seznam, const QString &Popis)
    {
        for (int i = 0; i < Seznam->itemCount(); ++i) {
            platform::ListItem *radek = Seznam->item(i);
            if (radek->caption() != Popis)
                continue;
            Seznam->scrollToItem(radek);
            QTest::mouseClick(Seznam->viewport(), Qt::LeftButton, {}, Seznam->visualItemRect(radek).center());
            QCOMPARE(Seznam->selectedItem(), radek);
            return;
        }
        QFAIL(qPrintable(Seznam->objectName() + QStringLiteral(" shows no row ") + Popis));
    }

    // The good row and the unreadable ones, on panel Panel of sub-page List; the fields the rows
    // fill go to Plnene.
    void Projit(QWidget *List, TPanelSeznamu *Panel, const TRadky &Radky, QStringList &Plnene)
    {
        platform::ListView *seznam = Panel->Seznam();
        const QString kde = seznam->objectName();
        const QHash<QString, QString> pred = Pole(List);
        FOdpovedi.Boxy.clear();
        Kliknout(seznam, Radky.Dobry);
        const QHash<QString, QString> dobry = Pole(List);
        // The inputs the row wrote (a page that computes as it is typed writes its results too).
        QStringList plnene;
        for (QWidget *vstup : Vstupy(List)) {
            if (dobry.value(Nazev(vstup)) != pred.value(Nazev(vstup)))
                plnene << Nazev(vstup);
        }
        QVERIFY2(!plnene.isEmpty(), qPrintable(kde + QStringLiteral(": the good row fills no field")));
        // Each unreadable row after the good one, the first once more at the end: leaving such a row
        // says nothing, and the good row fills the fields again.
        const QList<std::pair<QString, QString>> necitelne = Radky.Necitelne + Radky.Necitelne.mid(0, 1);
        for (const auto &[popis, text] : necitelne) {
            Kliknout(seznam, Radky.Dobry);
            QCOMPARE(FOdpovedi.Boxy, QStringList());
            QCOMPARE(Pole(List), dobry);
            Kliknout(seznam, popis);
            const QString chyba
                = pripravek::Obecne("rsNEPLATNECISLO") + QStringLiteral(" \"") + text + QLatin1Char('"');
            QCOMPARE(FOdpovedi.Boxy, QStringList { chyba });
            FOdpovedi.Boxy.clear();
            for (const QString &nazev : std::as_const(plnene))
                QVERIFY2(Pole(List).value(nazev).isEmpty(),
                    qPrintable(QStringLiteral("%1, row %2: %3 shows %4")
                                   .arg(kde, popis, nazev, Pole(List).value(nazev))));
        }
        Plnene += plnene;
    }

    // Every other input of the sub-page typed, each button pressed in turn: what each press showed.
    void Stisknout(QWidget *List, TPodlist &Podlist)
    {
        FOdpovedi.Boxy.clear();
        for (QWidget *vstup : Vstupy(List)) {
            if (!Podlist.Plnene.contains(Nazev(vstup)))
                QVERIFY(Napsat(*FOkno, vstup, QStringLiteral("10")));
        }
        if (Podlist.Tlacitka.isEmpty())
            Podlist.Tlacitka = Tlacitka(List);
        // What the sub-page shows before the first press, then after each.
        Podlist.Stisky << Pole(List);
        Podlist.Boxy << FOdpovedi.Boxy;
        for (const QString &tlacitko : std::as_const(Podlist.Tlacitka)) {
            FOdpovedi.Boxy.clear();
            QVERIFY(zametani::Stisknout(List, tlacitko));
            Podlist.Stisky << Pole(List);
            Podlist.Boxy << FOdpovedi.Boxy;
        }
    }

    static platform::TabSheet *Podlist(QWidget *Prvek)
    {
        for (QWidget *w = Prvek; w; w = w->parentWidget()) {
            if (auto *list = qobject_cast<platform::TabSheet *>(w))
                return list;
        }
        return nullptr;
    }

private Q_SLOTS:
    void cleanup()
    {
        platform::setModalResponder(&testsupport::modals());
        FOkno.reset();
        pripravek::ZpetDoCestiny();
        for (const char *soubor : { "rychlostis.xml", "rychlostif.xml", "rychlostiv.xml", "odpory.xml" })
            QFile::remove(QDir(convar::SlozkaDat).filePath(QLatin1String(soubor)));
    }

    void kazdySeznam()
    {
        QVERIFY(Otevrit(FOkno, FOdpovedi, QStringLiteral("A01")));
        for (const char *soubor : { "rychlostis.xml", "rychlostif.xml", "rychlostiv.xml" })
            Zapsat(QLatin1String(soubor),
                { { "Popis=Dobry", "RychlostC=100", "RychlostD=5", "PosuvC=0", "PosuvD=2" },
                    { "Popis=Vadna rychlost", "RychlostC=2x0", "PosuvC=0", "PosuvD=2" },
                    { "Popis=Vadny posuv", "RychlostC=80", "PosuvC=0", "PosuvD=x2" },
                    { "Popis=Zaporna rychlost", "RychlostC=-100", "PosuvC=0", "PosuvD=2" } });
        Zapsat(QStringLiteral("odpory.xml"),
            { { "Material=Dobry", "Odpor=2150" }, { "Material=Vadny odpor", "Odpor=21x0" },
                { "Material=Zaporny odpor", "Odpor=-2150" } });

        // Every machining page, each sub-page with a list panel.
        QList<TPodlist> podlisty;
        int panelu = 0;
        for (const Prikazy::TPrikaz &p : Prikazy::Vse()) {
            if (p.Kod.front() != u'A')
                continue;
            platform::TabSheet *stranka = Stranka(*FOkno, p.Kod);
            QVERIFY2(stranka, qPrintable(p.Kod));
            QHash<platform::TabSheet *, QList<TPanelSeznamu *>> panely;
            for (TPanelSeznamu *panel : stranka->findChildren<TPanelSeznamu *>())
                panely[Podlist(panel->Panel())].append(panel);
            for (auto it = panely.begin(); it != panely.end(); ++it) {
                it.key()->activate();
                TPodlist podlist { p.Kod, it.key()->objectName(), {}, {}, {}, {} };
                for (TPanelSeznamu *panel : it.value()) {
                    Projit(it.key(), panel, qobject_cast<TSeznamNaStrance *>(panel) ? Rychlosti() : Odpory,
                        podlist.Plnene);
                    ++panelu;
                }
                Stisknout(it.key(), podlist);
                podlisty << podlist;
            }
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("%d list panels on %d sub-pages", panelu, int(podlisty.size()));

        // A fresh window: the same presses with the fields the rows fill left empty.
        QVERIFY(Otevrit(FOkno, FOdpovedi, QStringLiteral("A01")));
        for (const TPodlist &podlist : std::as_const(podlisty)) {
            QVERIFY(Stranka(*FOkno, podlist.Kod));
            auto *list = FOkno->findChild<platform::TabSheet *>(podlist.Nazev);
            QVERIFY2(list, qPrintable(podlist.Nazev));
            list->activate();
            TPodlist cerstvy { podlist.Kod, podlist.Nazev, podlist.Plnene, podlist.Tlacitka, {}, {} };
            Stisknout(list, cerstvy);
            QCOMPARE(cerstvy.Stisky.size(), podlist.Stisky.size());
            for (qsizetype i = 0; i < podlist.Stisky.size(); ++i) {
                const QString kde = podlist.Kod + QLatin1Char(' ') + podlist.Nazev + QLatin1Char(' ')
                    + (i > 0 ? podlist.Tlacitka[i - 1] : QStringLiteral("before a press"));
                const QStringList rozdily = Rozdily(podlist.Stisky[i], cerstvy.Stisky[i]);
                QVERIFY2(rozdily.isEmpty(), qPrintable(kde + QLatin1Char('\n') + rozdily.join(u'\n')));
                QVERIFY2(podlist.Boxy[i] == cerstvy.Boxy[i],
                    qPrintable(kde + QStringLiteral(": boxes ") + podlist.Boxy[i].join(u'|')
                        + QStringLiteral(", in a fresh window ") + cerstvy.Boxy[i].join(u'|')));
            }
        }
    }
};

PELVANT_TEST(tst_NecitelnyRadek)
#include "tst_NecitelnyRadek.moc"
