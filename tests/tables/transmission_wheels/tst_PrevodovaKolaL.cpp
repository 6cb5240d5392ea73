#include "frame/DataModul.h"
#include "frame/convar.h"
#include "platform/NumberText.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tables/ModulyF.h"
#include "tables/RetezyF.h"
#include "tables/UhelSklonuF.h"
#include "tables/VypocetF.h"
#include "tables/transmission_wheels/PrevodKola.h"
#include "tables/transmission_wheels/PrevodovaKolaL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/RowByRow.h"
#include "tests/support/TestSupport.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <tuple>
#include <utility>

using L = TListPrevodovaKola;
// Fields by name, each with the text typed into it (a radio button is clicked).
using TVstupy = QList<std::pair<QString, QString>>;
// Rows of a result list by number, each with the value it shows.
using TRadky = QList<std::pair<int, QString>>;

// A step in a calculation dialog: a text typed over its input (in Czech), its button pressed or not.
struct TKrokDialogu
{
    QString Psano;
    bool Stisknout;
};
using TKroky = QList<TKrokDialogu>;
Q_DECLARE_METATYPE(TKroky)

namespace {

QStringList Hodnoty(const platform::ListView *Seznam)
{
    QStringList hodnoty;
    for (int i = 0; i < Seznam->itemCount(); ++i)
        hodnoty << Seznam->item(i)->subItem(1);
    return hodnoty;
}

bool Prazdne(const platform::ListView *Seznam)
{
    const QStringList h = Hodnoty(Seznam);
    return Seznam->itemCount() > 0
        && std::all_of(h.begin(), h.end(), [](const QString &t) { return t.isEmpty(); });
}

// A number as written in Czech, with the decimal separator of the current locale.
QString Desetinne(QString Cesky)
{
    return Cesky.replace(QLatin1Char(','), QLocale().decimalPoint());
}

// Replaces what field Pole of window Okno holds by Text, typed key by key after the old text is
// selected and deleted; false when the field could not take the focus.
bool NapsatV(QWidget &Okno, QWidget *Pole, const QString &Text)
{
    if (auto *seznam = qobject_cast<QComboBox *>(Pole))
        Pole = seznam->lineEdit();
    if (!testsupport::showFocused(Okno, Pole))
        return false;
    if (auto *radek = qobject_cast<QLineEdit *>(Pole))
        radek->selectAll();
    else
        static_cast<QAbstractSpinBox *>(Pole)->selectAll();
    QTest::keyClick(Pole, Qt::Key_Delete);
    QTest::keyClicks(Pole, Text);
    return true;
}

// The controls of either calculation dialog.
vypocetf::TPrvky Prvky(QDialog &Okno)
{
    if (auto *m = qobject_cast<TFormModuly *>(&Okno))
        return { m->lblRoztecZubu, m->lblRoztecZubuJ, m->jvceRoztecZubu, m->jvceModul, m->btnModul,
            m->btnVlozit, m->btnZavrit };
    auto &u = static_cast<TFormUhelSklonu &>(Okno);
    return { u.lblVzdalenostOs, u.lblVzdalenostOsJ, u.jvceVzdalenostOs, u.jvceUhelSklonu, u.btnUhelSklonu,
        u.btnVlozit, u.btnStorno };
}

// Types Text over the input of a calculation dialog shown as a person sees it.
bool NapsatDo(QDialog &Okno, QWidget *Vstup, const QString &Text)
{
    return NapsatV(Okno, Vstup, Text);
}

// The calculation dialogs of the program for the life of the object: fresh ones in their place.
class TDialogy
{
public:
    TDialogy(TFormModuly *Moduly, TFormUhelSklonu *Uhel)
        : FModuly(std::exchange(FormModuly, Moduly))
        , FUhel(std::exchange(FormUhelSklonu, Uhel))
    { }
    ~TDialogy()
    {
        FormModuly = FModuly;
        FormUhelSklonu = FUhel;
    }
    TDialogy(const TDialogy &) = delete;
    TDialogy &operator=(const TDialogy &) = delete;

private:
    TFormModuly *FModuly;
    TFormUhelSklonu *FUhel;
};

// What the gear sheet Ozubeni of List shows: its module and angles, the result values and the
// warning line.
QStringList Strana(const TListPrevodovaKola *List, const TListPrevodovaKola::TOzubeni &Ozubeni)
{
    QStringList s { Ozubeni.cbeModul->text(), Ozubeni.jvceUhel->displayText(),
        Ozubeni.jvceSklon ? Ozubeni.jvceSklon->displayText() : QString(), List->lblPrevodovaKola->text() };
    return s + Hodnoty(List->lvPkOzubena);
}

// The rows of a test run under the Czech (decimal comma) and the English (decimal point) locale.
void Jazyky()
{
    QTest::addColumn<QLocale>("jazyk");
    QTest::newRow("cs") << QLocale(QLocale::Czech, QLocale::CzechRepublic);
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

// The transmission-wheels page driven as a user does: opening, the four calculations with their
// results, warning and errors, the helpers and their dialogs, the copy of a value.
// Each test function runs under a time limit of its own: together they take minutes on a busy
// machine.
class tst_PrevodovaKolaL : public QObject, public testsupport::RowByRow
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;
    // The second window of the tests that hold the page to one given the same by hand.
    std::unique_ptr<TFormHlavni> FCerstve;

    // The page in the second window, made and opened once: each case types and computes all it
    // compares there. (An action run in it would also reach the page of the window made later.)
    L *Cerstvy()
    {
        if (!FCerstve) {
            FCerstve = pripravek::Okno();
            if (!FCerstve)
                return nullptr;
            FCerstve->SpustitAkci(QStringLiteral("aPrevodovaKola"), nullptr);
        }
        return qobject_cast<L *>(FCerstve->List(QStringLiteral("tsPrevodovaKola")));
    }

    void Ozubena(int Podlist)
    {
        FList->Stranky()->setActivePage(FList->tsPkOzubena);
        FList->pcPkOzubenaKola->setActivePageIndex(Podlist);
    }
    static void Vyplnit(const L::TOzubeni &o, const QString &Modul, int Z1, int Z2)
    {
        o.cbeModul->setText(Modul);
        o.jvseZubuC->setValue(Z1);
        o.jvseZubuN->setValue(Z2);
    }
    // Straight teeth with z 20/40, the module typed key by key into its field as a user does;
    // false when the field could not take the focus.
    bool NapsatModul(const QString &Modul)
    {
        Ozubena(0);
        Vyplnit(FList->Prime, QString(), 20, 40);
        return Napsat(FList->Prime.cbeModul, Modul);
    }
    // Replaces what field Pole holds by Text, typed key by key after the old text is selected
    // and deleted; false when the field could not take the focus.
    bool Napsat(QWidget *Pole, const QString &Text) { return NapsatV(*FOkno, Pole, Text); }
    // Module 2, teeth 20 and 40 typed on sheet Podlist of List in window Okno (the helical one's
    // helix angle 15,4) and the sheet computed; false when a field could not be typed or the
    // sheet shows no result.
    static bool Spocitat(QWidget &Okno, L *List, int Podlist)
    {
        List->Stranky()->setActivePage(List->tsPkOzubena);
        List->pcPkOzubenaKola->setActivePageIndex(Podlist);
        const L::TOzubeni &o = Podlist == 0 ? List->Prime : List->Sikme;
        const bool napsano = NapsatV(Okno, o.cbeModul, QStringLiteral("2"))
            && NapsatV(Okno, o.jvseZubuC, QStringLiteral("20"))
            && NapsatV(Okno, o.jvseZubuN, QStringLiteral("40"))
            && (!o.jvceSklon || NapsatV(Okno, o.jvceSklon, Desetinne("15,4")));
        if (!napsano)
            return false;
        QTest::mouseClick(o.btnVypocet, Qt::LeftButton);
        return !Prazdne(List->lvPkOzubena);
    }
    // The page in locale Jazyk as the program starts in it: the fields read and write its
    // numbers, and opening the page lists the modules in it.
    void Jazyk(const QLocale &Jazyk)
    {
        testsupport::setLocale(Jazyk);
        convar::FormatCisel = Jazyk;
        FOkno->SpustitAkci(QStringLiteral("aPrevodovaKola"), nullptr);
    }
    // The calculation Vypocet (0 welded chain, 1 roller chain, 2 straight, 3 helical teeth) shown;
    // its button and its result list.
    std::pair<QPushButton *, platform::ListView *> Vypocet(int Vypocet)
    {
        if (Vypocet < 2) {
            FList->Stranky()->setActivePage(FList->tsPkRetezova);
            FList->pcPkRetezovaKola->setActivePageIndex(Vypocet);
            return { Vypocet == 0 ? FList->btnPkRkVypocet : FList->btnPkRkVypocetV, FList->lvPkRetezova };
        }
        Ozubena(Vypocet - 2);
        return { (Vypocet == 2 ? FList->Prime : FList->Sikme).btnVypocet, FList->lvPkOzubena };
    }

private Q_SLOTS:
    // The dialogs of the page, created once as the program's start does.
    void initTestCase()
    {
        if (!FormRetezy)
            FormRetezy = new TFormRetezy();
        if (!FormModuly)
            FormModuly = new TFormModuly();
        if (!FormUhelSklonu)
            FormUhelSklonu = new TFormUhelSklonu();
    }
    void cleanupTestCase()
    {
        FCerstve.reset();
        delete FormRetezy;
        FormRetezy = nullptr;
        delete FormModuly;
        FormModuly = nullptr;
        delete FormUhelSklonu;
        FormUhelSklonu = nullptr;
    }
    void init()
    {
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aPrevodovaKola", "tsPrevodovaKola");
        QVERIFY(FList);
        convar::FormatCisel = QLocale(QLocale::Czech, QLocale::CzechRepublic);
        convar::DesetinnychMist = 3;
    }
    void cleanup() { pripravek::Zavrit(FOkno); }

    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E12"));
        QCOMPARE(FOkno->Vypocty(TOblast::Prehledy)->activePage(), FList);
        for (const L::TOzubeni *o : { &FList->Prime, &FList->Sikme }) {
            QCOMPARE(o->cbeModul->count(), 67);
            QCOMPARE(o->cbeModul->text(), QStringLiteral("0,05"));
            QCOMPARE(o->cbeModul->itemIcon(0).cacheKey(), dm->ilModuly->icon(1).cacheKey());
            QCOMPARE(o->cbeModul->itemIcon(1).cacheKey(), dm->ilModuly->icon(2).cacheKey());
        }
        QVERIFY(FList->imgPrevodovaKola->pixmap().size() == QSize(32, 32));
        // A typed module gives way to the first standard one on reopening.
        FList->Prime.cbeModul->setText(QStringLiteral("7"));
        FList->Sikme.cbeModul->setText(QStringLiteral("8"));
        FOkno->SpustitAkci(QStringLiteral("aPrevodovaKola"), nullptr);
        QCOMPARE(FList->Prime.cbeModul->text(), QStringLiteral("0,05"));
        QCOMPARE(FList->Sikme.cbeModul->text(), QStringLiteral("0,05"));
    }

    // Each inner sheet lists its rows, named in the language file, with empty values, and marks
    // its tab.
    void radky_data()
    {
        QTest::addColumn<int>("vnejsi");
        QTest::addColumn<int>("vnitrni");
        QTest::addColumn<int>("radku");
        QTest::newRow("welded chain wheel") << 0 << 0 << 11;
        QTest::newRow("roller chain wheel") << 0 << 1 << 10;
        QTest::newRow("straight teeth") << 1 << 0 << 19;
        QTest::newRow("helical teeth") << 1 << 1 << 24;
    }
    void radky()
    {
        QFETCH(int, vnejsi);
        QFETCH(int, vnitrni);
        QFETCH(int, radku);
        FList->Stranky()->setActivePageIndex(vnejsi);
        platform::PageControl *pc = vnejsi == 0 ? FList->pcPkRetezovaKola : FList->pcPkOzubenaKola;
        pc->setActivePageIndex(vnitrni);
        const platform::ListView *lv = vnejsi == 0 ? FList->lvPkRetezova : FList->lvPkOzubena;
        QCOMPARE(lv->itemCount(), radku);
        QVERIFY(Prazdne(lv));
        for (int i = 0; i < radku; ++i)
            QVERIFY2(!lv->item(i)->caption().isEmpty(), qPrintable(lv->item(i)->subItem(0)));
        QVERIFY(!pc->tabBar()->tabIcon(vnitrni).isNull());
        QVERIFY(pc->tabBar()->tabIcon(1 - vnitrni).isNull());
    }

    void prime_data()
    {
        QTest::addColumn<int>("z1");
        QTest::addColumn<int>("z2");
        QTest::addColumn<QString>("soucinitel");
        QTest::addColumn<bool>("varovani");
        QTest::newRow("20/40") << 20 << 40 << "1,635" << false;
        QTest::newRow("10/10") << 10 << 10 << "1,369" << true;
        QTest::newRow("12/12") << 12 << 12 << "1,420" << false;
    }
    void prime()
    {
        QFETCH(int, z1);
        QFETCH(int, z2);
        QFETCH(QString, soucinitel);
        QFETCH(bool, varovani);
        Ozubena(0);
        Vyplnit(FList->Prime, QStringLiteral("2"), z1, z2);
        FList->Prime.btnVypocet->click();
        const QStringList h = Hodnoty(FList->lvPkOzubena);
        QCOMPARE(h.size(), 19);
        QCOMPARE(h.last(), soucinitel);
        QCOMPARE(h[1], QStringLiteral("0,500"));
        QCOMPARE(h[2], QStringLiteral("6,283"));
        QCOMPARE(FList->lblPrevodovaKola->text(),
            varovani ? pripravek::Text(QStringLiteral("Uchylky"), QStringLiteral("uch1000")) : QString());
        QVERIFY(!FList->lblPrevodovaKola->text().startsWith(QLatin1String("uch")));
    }

    // The angles are computed as typed, with every decimal the field holds, against the
    // textbook formulas with module 2 and teeth 20 and 40: the base circles d_b = m·z·cos α,
    // the pitch circle d = m·z / cos β and the centre distance a = m·(z1 + z2) / (2·cos β).
    void uhelJakZadany_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<int>("vypocet");
        QTest::addColumn<TVstupy>("uhly");
        QTest::addColumn<TRadky>("radky");
        const QList<std::tuple<const char *, int, TVstupy, TRadky>> pripady = {
            { "pressure angle 14,5: 40·cos 14,5° = 38,726", 2, { { "jvcePkOkUhelP", "14,5" } },
                { { 11, "38,726" }, { 12, "77,452" } } },
            { "pressure angle 22,5: 40·cos 22,5° = 36,955", 2, { { "jvcePkOkUhelP", "22,5" } },
                { { 11, "36,955" }, { 12, "73,910" } } },
            { "normal pressure angle 14,5 of straight teeth on the helical sheet", 3,
                { { "jvcePkOkUhelS", "14,5" } }, { { 14, "38,726" }, { 15, "77,452" } } },
            { "helix angle 15,4: 40 / cos 15,4° = 41,490", 3, { { "jvcePkOkSklonS", "15,4" } },
                { { 12, "41,490" }, { 13, "82,979" }, { 22, "62,235" } } },
        };
        for (const auto &[nazev, vypocet, uhly, radky] : pripady) {
            QTest::addRow("%s, cs", nazev)
                << QLocale(QLocale::Czech, QLocale::CzechRepublic) << vypocet << uhly << radky;
            QTest::addRow("%s, en", nazev)
                << QLocale(QLocale::English, QLocale::UnitedStates) << vypocet << uhly << radky;
        }
    }
    void uhelJakZadany()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(int, vypocet);
        QFETCH(TVstupy, uhly);
        QFETCH(TRadky, radky);
        Jazyk(jazyk);
        const auto [tlacitko, seznam] = Vypocet(vypocet);
        const L::TOzubeni &o = vypocet == 2 ? FList->Prime : FList->Sikme;
        QVERIFY(Napsat(o.cbeModul, QStringLiteral("2")));
        QVERIFY(Napsat(o.jvseZubuC, QStringLiteral("20")));
        QVERIFY(Napsat(o.jvseZubuN, QStringLiteral("40")));
        for (const auto &[nazev, text] : uhly) {
            auto *pole = FList->findChild<platform::NumericEdit *>(nazev);
            QVERIFY2(pole, qPrintable(nazev));
            QVERIFY(Napsat(pole, Desetinne(text)));
            QCOMPARE(pole->editText(), Desetinne(text));
        }
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        QVERIFY(FList->lblPrevodovaKola->text().isEmpty()
            || FList->lblPrevodovaKola->text() == pripravek::Obecne("rsPRIMEZUBYSTOUPANI"));
        const QStringList h = Hodnoty(seznam);
        for (const auto &[radek, hodnota] : radky)
            QCOMPARE(h.value(radek), Desetinne(hodnota));
    }

    void sikme()
    {
        Ozubena(1);
        Vyplnit(FList->Sikme, QStringLiteral("2"), 20, 40);
        FList->Sikme.jvceSklon->setValue(15.4);
        FList->Sikme.btnVypocet->click();
        const QStringList h = Hodnoty(FList->lvPkOzubena);
        QCOMPARE(h.size(), 24);
        QCOMPARE(h[0], QStringLiteral("14,450"));
        QCOMPARE(h[22], QStringLiteral("62,235"));
        QCOMPARE(h[23], QStringLiteral("1,557"));
        QVERIFY(FList->lblPrevodovaKola->text().isEmpty());
    }

    // The module is typed freely and computed as typed, never completed into a listed module:
    // m = 2,2 with z 20/40 gives the pitch π·m = 6,912 (2,25 would give 7,069).
    void modulPsany_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("modul");
        QTest::addColumn<QString>("roztec");
        QTest::newRow("2,2 with a decimal comma") << QLocale(QLocale::Czech, QLocale::CzechRepublic) << "2,2"
                                                  << "6,912";
        QTest::newRow("2.2 with a decimal point") << QLocale(QLocale::English, QLocale::UnitedStates) << "2.2"
                                                  << "6.912";
    }
    void modulPsany()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, modul);
        QFETCH(QString, roztec);
        testsupport::setLocale(jazyk);
        convar::FormatCisel = jazyk;
        FOkno->SpustitAkci(QStringLiteral("aPrevodovaKola"), nullptr);
        QVERIFY(NapsatModul(modul));
        QCOMPARE(FList->Prime.cbeModul->text(), modul);
        QTest::mouseClick(FList->Prime.btnVypocet, Qt::LeftButton);
        QCOMPARE(FList->Prime.cbeModul->text(), modul);
        QCOMPARE(Hodnoty(FList->lvPkOzubena).value(2), roztec);
    }

    // A typed 0 stays 0 and is no module: the warning line names the field instead of the
    // calculation computing with the first listed module, and no box opens.
    void modulNula()
    {
        QVERIFY(NapsatModul(QStringLiteral("0")));
        QCOMPARE(FList->Prime.cbeModul->text(), QStringLiteral("0"));
        QTest::mouseClick(FList->Prime.btnVypocet, Qt::LeftButton);
        QVERIFY(Prazdne(FList->lvPkOzubena));
        QCOMPARE(FList->lblPrevodovaKola->text(),
            pripravek::Obecne("rsZADEJKLADNOU").arg(QStringLiteral("Modul")));
    }

    // A module too large for the formulas (its squares overflow, their difference is no number):
    // the model's error reaches the application's handler, which says it in Czech, and the rows
    // keep their empty values.
    void chybaModelu_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::newRow("straight teeth") << 0;
        QTest::newRow("helical teeth") << 1;
    }
    void chybaModelu()
    {
        QFETCH(int, podlist);
        Ozubena(podlist);
        const L::TOzubeni &o = podlist == 0 ? FList->Prime : FList->Sikme;
        Vyplnit(o, QStringLiteral("1E200"), 20, 40);
        QCOMPARE(pripravek::Spustit([&] { o.btnVypocet->click(); }),
            QStringList { QStringLiteral("Neplatná operace s čísly s plovoucí čárkou") });
        QVERIFY(Prazdne(FList->lvPkOzubena));
    }

    // Straight teeth on the helical sheet (the helix angle's starting 0) are a spur gear: every
    // row is computed but the leads, which a straight tooth does not have, and a note says so.
    // A helix angle gives the leads again and the note goes.
    void sikmeBezSklonu_data() { Jazyky(); }
    void sikmeBezSklonu()
    {
        QFETCH(QLocale, jazyk);
        Jazyk(jazyk);
        const auto [vypocet, seznam] = Vypocet(3);
        const L::TOzubeni &o = FList->Sikme;
        QVERIFY(Napsat(o.cbeModul, QStringLiteral("2")));
        QVERIFY(Napsat(o.jvseZubuC, QStringLiteral("20")));
        QVERIFY(Napsat(o.jvseZubuN, QStringLiteral("40")));
        QCOMPARE(o.jvceSklon->text(), QStringLiteral("0"));
        QTest::mouseClick(vypocet, Qt::LeftButton);
        QStringList h = Hodnoty(seznam);
        QCOMPARE(h.size(), 24);
        for (int i = 0; i < h.size(); ++i)
            QVERIFY2(h[i].isEmpty() == (i == 20 || i == 21), qPrintable(seznam->item(i)->caption() + h[i]));
        QCOMPARE(h[0], Desetinne("0,000"));
        QCOMPARE(h[4], Desetinne("2,000"));
        QCOMPARE(h[19], Desetinne("75,000"));
        QCOMPARE(h[22], Desetinne("60,000"));
        QCOMPARE(h[23], Desetinne("1,635"));
        QCOMPARE(FList->lblPrevodovaKola->text(), pripravek::Obecne("rsPRIMEZUBYSTOUPANI"));

        QVERIFY(Napsat(o.jvceSklon, QStringLiteral("15")));
        QVERIFY(FList->lblPrevodovaKola->text().isEmpty());
        QTest::mouseClick(vypocet, Qt::LeftButton);
        h = Hodnoty(seznam);
        QCOMPARE(h[20], Desetinne("485,527"));
        QCOMPARE(h[21], Desetinne("971,055"));
        QVERIFY(FList->lblPrevodovaKola->text().isEmpty());
    }

    // The welded-chain wheel with the link width left empty computes nothing and names the
    // width; typed, the wheel is computed.
    void svarovanyBezSirky_data() { Jazyky(); }
    void svarovanyBezSirky()
    {
        QFETCH(QLocale, jazyk);
        Jazyk(jazyk);
        const auto [vypocet, seznam] = Vypocet(0);
        QVERIFY(Napsat(FList->jvsePkRkTloustka, QStringLiteral("5")));
        QVERIFY(Napsat(FList->jvcePkRkRoztec, Desetinne("18,5")));
        QVERIFY(Napsat(FList->jvsePkRkZubu, QStringLiteral("6")));
        QTest::mouseClick(vypocet, Qt::LeftButton);
        QVERIFY(Prazdne(seznam));
        QCOMPARE(FList->lblPrevodovaKola->text(),
            pripravek::Obecne("rsZADEJKLADNOU").arg(QStringLiteral("Vnější šířka článku")));

        QVERIFY(Napsat(FList->jvcePkRkSirka, QStringLiteral("17")));
        QVERIFY(FList->lblPrevodovaKola->text().isEmpty());
        QTest::mouseClick(vypocet, Qt::LeftButton);
        const QStringList h = Hodnoty(seznam);
        QCOMPARE(h.first(), Desetinne("71,666"));
        QCOMPARE(h[2], Desetinne("45,703"));
        QCOMPARE(h[4], Desetinne("11,500"));
        QCOMPARE(h[8], Desetinne("6,500"));
        QCOMPARE(h.last(), Desetinne("10,262"));
        QVERIFY(FList->lblPrevodovaKola->text().isEmpty());
    }

    // Inputs that describe no wheel: the calculation writes no value and opens no box, and the
    // warning line names the input that is missing or out of range, or the dimension that would
    // be negative. Each case typed under both locales.
    void odmitnuti_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<int>("vypocet");
        QTest::addColumn<TVstupy>("vstupy");
        QTest::addColumn<QByteArray>("klic");
        QTest::addColumn<QStringList>("argumenty");
        const QByteArray zadej = "rsZADEJKLADNOU", uhel = "rsZADEJUHEL", sklon = "rsZADEJUHELODNULY",
                         neexistuje = "rsKOLONEEXISTUJE";
        const QList<std::tuple<const char *, int, TVstupy, QByteArray, QStringList>> pripady = {
            { "welded chain, inputs emptied by the link kind", 0, { { "rbtPkSrDlouhoclankovy", "" } }, zadej,
                { "Tloušťka článku" } },
            { "welded chain, link narrower than its arc allows", 0,
                { { "jvsePkRkTloustka", "5" }, { "jvcePkRkRoztec", "18,5" }, { "jvcePkRkSirka", "3" },
                    { "jvsePkRkZubu", "6" } },
                neexistuje, { "Poloměr oblouku" } },
            { "welded chain, link wider than the pitch and two thicknesses", 0,
                { { "jvsePkRkTloustka", "5" }, { "jvcePkRkRoztec", "18,5" }, { "jvcePkRkSirka", "40" },
                    { "jvsePkRkZubu", "6" } },
                neexistuje, { "Poloha středu oblouku" } },
            { "roller chain, roller diameter empty", 1,
                { { "jvcePkRkRoztecV", "8" }, { "jvcePkRkSirkaV", "3" } }, zadej, { "Průměr válečku" } },
            { "roller chain, roller beyond the pitch circle", 1,
                { { "jvcePkRkPrumerV", "12" }, { "jvcePkRkRoztecV", "8" }, { "jvcePkRkSirkaV", "3" } },
                neexistuje, { "Patní kružnice" } },
            { "straight teeth, module empty", 2, { { "cbePkOkModulP", "" } }, zadej, { "Modul" } },
            { "straight teeth, pressure angle 0", 2, { { "jvcePkOkUhelP", "0" } }, uhel,
                { "0", "90", "Úhel záběru" } },
            { "straight teeth, pressure angle 90", 2, { { "jvcePkOkUhelP", "90" } }, uhel,
                { "0", "90", "Úhel záběru" } },
            { "straight teeth, two driving teeth", 2,
                { { "cbePkOkModulP", "2" }, { "jvsePkOkZubuPc", "2" }, { "jvsePkOkZubuPn", "40" } },
                neexistuje, { "Patní kružnice hnacího kola" } },
            { "helical teeth, module 0", 3, { { "cbePkOkModulS", "0" } }, zadej, { "Normálový modul" } },
            { "helical teeth, pressure angle empty", 3, { { "jvcePkOkUhelS", "" } }, uhel,
                { "0", "90", "Normálový úhel záběru" } },
            { "helical teeth, helix angle empty", 3, { { "jvcePkOkSklonS", "" } }, sklon,
                { "0", "90", "Úhel sklonu zubu" } },
            { "helical teeth, helix angle 90", 3, { { "jvcePkOkSklonS", "90" } }, sklon,
                { "0", "90", "Úhel sklonu zubu" } },
        };
        const QList<std::pair<const char *, QLocale>> jazyky = {
            { "cs", QLocale(QLocale::Czech, QLocale::CzechRepublic) },
            { "en", QLocale(QLocale::English, QLocale::UnitedStates) },
        };
        for (const auto &[nazev, vypocet, vstupy, klic, argumenty] : pripady) {
            for (const auto &[zkratka, jazyk] : jazyky)
                QTest::addRow("%s, %s", nazev, zkratka) << jazyk << vypocet << vstupy << klic << argumenty;
        }
    }
    void odmitnuti()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(int, vypocet);
        QFETCH(TVstupy, vstupy);
        QFETCH(QByteArray, klic);
        QFETCH(QStringList, argumenty);
        Jazyk(jazyk);
        const auto [tlacitko, seznam] = Vypocet(vypocet);
        for (const auto &[nazev, text] : vstupy) {
            QWidget *pole = FList->findChild<QWidget *>(nazev);
            QVERIFY2(pole, qPrintable(nazev));
            if (qobject_cast<QRadioButton *>(pole))
                QTest::mouseClick(pole, Qt::LeftButton);
            else
                QVERIFY(Napsat(pole, Desetinne(text)));
        }
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        QVERIFY(Prazdne(seznam));
        QString hlaseni = pripravek::Obecne(klic.constData());
        for (const QString &a : argumenty)
            hlaseni = hlaseni.arg(a);
        QCOMPARE(FList->lblPrevodovaKola->text(), hlaseni);
    }

    void nekonverze()
    {
        for (const L::TOzubeni *o : { &FList->Prime, &FList->Sikme }) {
            Ozubena(o == &FList->Prime ? 0 : 1);
            Vyplnit(*o, QStringLiteral("abc"), 20, 40);
            QCOMPARE(pripravek::Spustit([o] { o->btnVypocet->click(); }),
                QStringList { pripravek::Obecne("rsNEKONVERZE") });
            QVERIFY(Prazdne(FList->lvPkOzubena));
        }
        // The helix-angle dialog is not shown (an unexpected dialog would fail the test).
        const QStringList boxy = pripravek::Spustit([this] { FList->Sikme.sbtSklon->click(); });
        QCOMPARE(boxy.size(), 1);
        QVERIFY(boxy[0].startsWith(pripravek::Obecne("rsCHVSTUP") + QStringLiteral(".\n(")));
        QVERIFY(boxy[0].endsWith(QStringLiteral(".)")));
    }

    // Any input change empties the values and the warning.
    void zmenaVstupu_data()
    {
        QTest::addColumn<std::function<void(L *)>>("zmena");
        QTest::newRow("driving teeth")
            << std::function<void(L *)>([](L *l) { l->Prime.jvseZubuC->setValue(11); });
        QTest::newRow("driven speed")
            << std::function<void(L *)>([](L *l) { l->Prime.jvseOtacekN->setValue(5); });
        QTest::newRow("pressure angle")
            << std::function<void(L *)>([](L *l) { l->Prime.jvceUhel->setValue(15); });
        QTest::newRow("module typed") << std::function<void(L *)>([](L *l) {
            l->Prime.cbeModul->setFocus();
            l->Prime.cbeModul->lineEdit()->selectAll();
            QTest::keyClicks(l->Prime.cbeModul->lineEdit(), QStringLiteral("3"));
        });
    }
    void zmenaVstupu()
    {
        QFETCH(std::function<void(L *)>, zmena);
        Ozubena(0);
        Vyplnit(FList->Prime, QStringLiteral("2"), 10, 10);
        FList->Prime.btnVypocet->click();
        QVERIFY(!FList->lblPrevodovaKola->text().isEmpty());
        QVERIFY(!Prazdne(FList->lvPkOzubena));
        zmena(FList);
        QVERIFY(Prazdne(FList->lvPkOzubena));
        QVERIFY(FList->lblPrevodovaKola->text().isEmpty());
    }

    void svarovanyRetez()
    {
        FList->Stranky()->setActivePage(FList->tsPkRetezova);
        FList->pcPkRetezovaKola->setActivePageIndex(0);
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &okno = static_cast<TFormRetezy &>(d);
            if (okno.pcRetezy->activePageIndex() != 0 || okno.lvRetezyS->itemCount() != 14)
                return int(QDialog::Rejected);
            okno.lvRetezyS->setSelectedItem(okno.lvRetezyS->item(0));
            return int(QDialog::Accepted);
        });
        FList->btnPkRkVyber->click();
        PRESNE(FList->jvsePkRkTloustka->value(), 5.0);
        PRESNE(FList->jvcePkRkRoztec->value(), 18.5);
        PRESNE(FList->jvcePkRkSirka->value(), 17.0);
        FList->jvsePkRkZubu->setValue(6);
        FList->btnPkRkVypocet->click();
        const QStringList h = Hodnoty(FList->lvPkRetezova);
        QCOMPARE(h.first(), QStringLiteral("71,666"));
        QCOMPARE(h.last(), QStringLiteral("10,262"));

        // The long-link table starts at a pitch of 20; the radio button empties the inputs.
        FList->rbtPkSrDlouhoclankovy->click();
        QVERIFY(FList->jvcePkRkRoztec->editText().isEmpty());
        QVERIFY(FList->jvsePkRkTloustka->text().isEmpty());
        QVERIFY(FList->jvsePkRkTloustka->isEmpty());
        QVERIFY(FList->jvsePkRkZubu->isEmpty());
        QVERIFY(Prazdne(FList->lvPkRetezova));
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &okno = static_cast<TFormRetezy &>(d);
            okno.lvRetezyS->setSelectedItem(okno.lvRetezyS->item(0));
            return int(QDialog::Accepted);
        });
        FList->btnPkRkVyber->click();
        PRESNE(FList->jvcePkRkRoztec->value(), 20.0);
    }

    void valeckovyRetez()
    {
        FList->Stranky()->setActivePage(FList->tsPkRetezova);
        FList->pcPkRetezovaKola->setActivePageIndex(1);
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &okno = static_cast<TFormRetezy &>(d);
            if (okno.pcRetezy->activePageIndex() != 1)
                return int(QDialog::Rejected);
            okno.lvRetezyV->setSelectedItem(okno.lvRetezyV->item(0));
            return int(QDialog::Accepted);
        });
        FList->btnPkRkVyberV->click();
        PRESNE(FList->jvcePkRkPrumerV->value(), 5.0);
        PRESNE(FList->jvcePkRkRoztecV->value(), 8.0);
        PRESNE(FList->jvcePkRkSirkaV->value(), 3.0);
        FList->jvcePkRkPrumerV->setValue(10);
        FList->btnPkRkVypocetV->click();
        QCOMPARE(FList->lvPkRetezova->item(8)->subItem(1), QStringLiteral("1,000 - 1,500"));
        // A cancelled table changes nothing.
        testsupport::modals().expectDialog([](QDialog &) { return int(QDialog::Rejected); });
        FList->btnPkRkVyberV->click();
        PRESNE(FList->jvcePkRkPrumerV->value(), 10.0);
    }

    // A chain picked from the table: the page is what a fresh window shows where the chain's
    // values are typed by hand after the same calculation. A row one of whose values is no
    // number gives the error box and leaves every field as it was, none half picked.
    void retezZTabulky_data()
    {
        QTest::addColumn<bool>("valeckovy");
        QTest::addColumn<bool>("chybny");
        QTest::newRow("welded chain") << false << false;
        QTest::newRow("welded chain, width no number") << false << true;
        QTest::newRow("roller chain") << true << false;
        QTest::newRow("roller chain, width no number") << true << true;
    }
    void retezZTabulky()
    {
        QFETCH(bool, valeckovy);
        QFETCH(bool, chybny);
        // The chain's fields in the order of the table's columns they take, the teeth last.
        const auto pole = [valeckovy](L *List) -> QList<QWidget *> {
            if (valeckovy)
                return { List->jvcePkRkRoztecV, List->jvcePkRkSirkaV, List->jvcePkRkPrumerV,
                    List->jvsePkRkZubuV };
            return { List->jvsePkRkTloustka, List->jvcePkRkRoztec, List->jvcePkRkSirka, List->jvsePkRkZubu };
        };
        const auto spocitat = [&](QWidget &Okno, L *List) {
            List->Stranky()->setActivePage(List->tsPkRetezova);
            List->pcPkRetezovaKola->setActivePageIndex(valeckovy ? 1 : 0);
            const QStringList vstupy = valeckovy ? QStringList { "8", "3", "5", "20" }
                                                 : QStringList { "5", Desetinne("18,5"), "17", "6" };
            const QList<QWidget *> p = pole(List);
            for (int i = 0; i < p.size(); ++i) {
                if (!NapsatV(Okno, p[i], vstupy[i]))
                    return false;
            }
            QTest::mouseClick(valeckovy ? List->btnPkRkVypocetV : List->btnPkRkVypocet, Qt::LeftButton);
            return !Prazdne(List->lvPkRetezova);
        };
        const auto strana = [&](L *List) {
            QStringList s { List->lblPrevodovaKola->text() };
            for (QWidget *p : pole(List)) {
                const auto *cislo = qobject_cast<platform::NumericEdit *>(p);
                s << (cislo ? cislo->displayText() : static_cast<QAbstractSpinBox *>(p)->text());
            }
            return s + Hodnoty(List->lvPkRetezova);
        };
        QVERIFY(spocitat(*FOkno, FList));
        QStringList vybrano;
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto &okno = static_cast<TFormRetezy &>(d);
            platform::ListView *lv = valeckovy ? okno.lvRetezyV : okno.lvRetezyS;
            platform::ListItem *radek = lv->item(1);
            if (chybny)
                radek->setSubItem(1, QStringLiteral("abc"));
            vybrano = valeckovy ? QStringList { radek->subItem(0), radek->subItem(1), radek->subItem(2) }
                                : QStringList { radek->caption(), radek->subItem(0), radek->subItem(1) };
            lv->setSelectedItem(radek);
            return int(QDialog::Accepted);
        });
        const QStringList boxy = pripravek::Spustit(
            [&] { (valeckovy ? FList->btnPkRkVyberV : FList->btnPkRkVyber)->click(); }, chybny ? 1 : 0);
        QCOMPARE(boxy, chybny ? QStringList { pripravek::Obecne("rsNEKONVERZE") } : QStringList());

        L *list = Cerstvy();
        QVERIFY(list);
        QVERIFY(spocitat(*FCerstve, list));
        for (int i = 0; !chybny && i < vybrano.size(); ++i)
            QVERIFY(NapsatV(*FCerstve, pole(list)[i], vybrano[i]));
        QCOMPARE(strana(FList), strana(list));
    }

    void hnaneKolo_data()
    {
        QTest::addColumn<bool>("zuby");
        QTest::addColumn<int>("zubuC");
        QTest::addColumn<int>("otacekC");
        QTest::addColumn<int>("druhe");
        QTest::addColumn<int>("vysledek"); // 0: not written, the field empty
        QTest::addColumn<QStringList>("mimo"); // the count out of the field's range, its bounds
        QTest::newRow("teeth 1.5 to 2") << true << 3 << 1 << 2 << 2 << QStringList();
        QTest::newRow("teeth 2.5 to 2") << true << 5 << 1 << 2 << 2 << QStringList();
        QTest::newRow("teeth 0 not clamped")
            << true << 1 << 1 << 9999 << 0 << QStringList { "Počet zubů", "0", "1", "999" };
        QTest::newRow("speed 1.5 to 2") << false << 3 << 1 << 2 << 2 << QStringList();
        QTest::newRow("speed above 9999 not clamped")
            << false << 999 << 9999 << 1 << 0 << QStringList { "Počet otáček", "9 989 001", "1", "9 999" };
    }
    void hnaneKolo()
    {
        QFETCH(bool, zuby);
        QFETCH(int, zubuC);
        QFETCH(int, otacekC);
        QFETCH(int, druhe);
        QFETCH(int, vysledek);
        QFETCH(QStringList, mimo);
        Ozubena(1);
        const L::TOzubeni &o = FList->Sikme;
        o.jvseZubuC->setValue(zubuC);
        o.jvseOtacekC->setValue(otacekC);
        (zuby ? o.jvseOtacekN : o.jvseZubuN)->setValue(druhe);
        platform::SpinEdit *pole = zuby ? o.jvseZubuN : o.jvseOtacekN;
        const QStringList boxy = pripravek::Spustit(
            [&] { (zuby ? o.btnZubuN : o.btnOtacekN)->click(); }, mimo.isEmpty() ? 0 : 1);
        QCOMPARE(pole->value(), double(vysledek));
        QCOMPARE(pole->isEmpty(), vysledek == 0);
        QCOMPARE(boxy,
            mimo.isEmpty() ? QStringList()
                           : QStringList { pripravek::PocetMimoRozsah(mimo[0], mimo[1], mimo[2], mimo[3]) });
    }

    // A dialog's press, then "Vložit": what the dialog shows is what a fresh dialog given the
    // same input by hand shows, and the page is what a fresh window shows where that result (if
    // any) is typed by hand over the page's field after the same calculation. Steps each type a
    // text into the dialog's input and press its button or not; a press that computes nothing
    // (the formula's box, no pitch) leaves nothing to insert, and "Vložit" then computes again
    // (the box again) and stays open; an input typed after the press is computed by "Vložit".
    // Both locales, both sheets for the module.
    void vlozeniZDialogu_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<bool>("sklon"); // the helix-angle dialog; else the module dialog
        QTest::addColumn<int>("podlist");
        QTest::addColumn<TKroky>("kroky");
        QTest::addColumn<bool>("chyba"); // the last press shows the formula's box
        const QList<std::tuple<const char *, bool, int, TKroky, bool>> pripady = {
            { "module of a pitch, straight", false, 0, { { "6,283", true } }, false },
            { "module of a pitch, helical", false, 1, { { "6,283", true } }, false },
            { "module, then a pitch of 0 pressed", false, 1, { { "6,283", true }, { "0", true } }, true },
            { "module, then the pitch emptied and pressed", false, 0, { { "6,283", true }, { "", true } },
                true },
            { "module, then another pitch typed", false, 0, { { "6,283", true }, { "9", false } }, false },
            { "helix angle of a centre distance", true, 1, { { "62,117", true } }, false },
            { "helix angle, then a distance too small pressed", true, 1,
                { { "62,117", true }, { "50", true } }, true },
            { "helix angle, then the distance emptied and pressed", true, 1,
                { { "62,117", true }, { "", true } }, true },
            { "helix angle, then another distance typed", true, 1, { { "62,117", true }, { "70", false } },
                false },
            { "helix angle 0 of straight teeth", true, 1, { { "60", true } }, false },
        };
        for (const auto &[nazev, sklon, podlist, kroky, chyba] : pripady) {
            QTest::addRow("%s, cs", nazev)
                << QLocale(QLocale::Czech, QLocale::CzechRepublic) << sklon << podlist << kroky << chyba;
            QTest::addRow("%s, en", nazev)
                << QLocale(QLocale::English, QLocale::UnitedStates) << sklon << podlist << kroky << chyba;
        }
    }
    void vlozeniZDialogu()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(bool, sklon);
        QFETCH(int, podlist);
        QFETCH(TKroky, kroky);
        QFETCH(bool, chyba);
        Jazyk(jazyk);
        QVERIFY(Spocitat(*FOkno, FList, podlist));
        const L::TOzubeni &o = podlist == 0 ? FList->Prime : FList->Sikme;
        QString vysledek;
        QStringList boxy;
        testsupport::modals().expectDialog([&](QDialog &d) {
            const vypocetf::TPrvky p = Prvky(d);
            for (const TKrokDialogu &k : kroky) {
                if (!NapsatDo(d, p.Vstup, Desetinne(k.Psano)))
                    return int(QDialog::Rejected);
                if (k.Stisknout)
                    boxy += pripravek::Spustit([&] { QTest::mouseClick(p.Vypocet, Qt::LeftButton); },
                        chyba && &k == &kroky.last() ? 1 : 0);
            }
            // Without a result shown, "Vložit" computes it first: the formula's box again.
            boxy += pripravek::Spustit([&] { QTest::mouseClick(p.Vlozit, Qt::LeftButton); }, chyba ? 1 : 0);
            vysledek = p.Vysledek->displayText();
            return d.result();
        });
        QTest::mouseClick(sklon ? o.sbtSklon : o.sbtModul, Qt::LeftButton);
        QCOMPARE(boxy.size(), chyba ? 2 : 0);
        const QStringList strana = Strana(FList, o);

        // A fresh dialog, the last step's input typed and pressed, then closed; its result typed
        // by hand into a fresh window's page.
        L *list = Cerstvy();
        QVERIFY(list);
        QVERIFY(Spocitat(*FCerstve, list, podlist));
        const L::TOzubeni &c = podlist == 0 ? list->Prime : list->Sikme;
        TFormModuly moduly;
        TFormUhelSklonu uhel;
        const TDialogy cerstve(&moduly, &uhel);
        QString cerstvy;
        testsupport::modals().expectDialog([&](QDialog &d) {
            const vypocetf::TPrvky p = Prvky(d);
            if (!NapsatDo(d, p.Vstup, Desetinne(kroky.last().Psano)))
                return int(QDialog::Rejected);
            pripravek::Spustit([&] { QTest::mouseClick(p.Vypocet, Qt::LeftButton); }, chyba ? 1 : 0);
            cerstvy = p.Vysledek->displayText();
            QTest::mouseClick(p.Zavrit, Qt::LeftButton);
            return d.result();
        });
        QTest::mouseClick(sklon ? c.sbtSklon : c.sbtModul, Qt::LeftButton);
        QCOMPARE(vysledek, cerstvy);
        // The module as the dialog shows it, the angle to every decimal the field takes.
        if (const std::optional<double> hodnota = sklon ? uhel.UhelSklonu() : moduly.Modul(); !hodnota) {
            QVERIFY(cerstvy.isEmpty());
        } else if (sklon) {
            const QString maska = QStringLiteral("0.") + QString(c.jvceSklon->decimalPlaces(), u'#');
            QVERIFY(NapsatV(*FCerstve, c.jvceSklon, platform::formatFloat(maska, *hodnota)));
        } else {
            QVERIFY(NapsatV(*FCerstve, c.cbeModul, cerstvy));
        }
        QCOMPARE(strana, Strana(list, c));
    }

    // A dialog computes with its input as typed, every digit, however the typing ends before its
    // button: Tab and a click on the button, the click alone (which takes the focus), or Enter,
    // which presses "Vložit" and so the button. More
    // decimals than the input shows: the module of the pitch and the helix angle of the centre
    // distance (module 2, teeth 20 and 40) are those of the typed number, in the dialog and on the
    // page. The oracle is the formula worked out from the typed digits. Without an input the press
    // computes nothing, and a box asks for the input by its caption, again at "Vložit", which
    // leaves the dialog open.
    void psaneCislice_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<bool>("sklon"); // the helix-angle dialog; else the module dialog
        QTest::addColumn<QString>("psano");
        QTest::addColumn<QString>("konec"); // "Tab", "click" (the button) or "Enter" (no button)
        const QList<std::tuple<const char *, bool, const char *>> pripady = {
            { "module of a pitch with four decimals", false, "6,2847" },
            { "helix angle of a distance with four decimals", true, "62,1174" },
            { "module of no pitch", false, "" },
            { "helix angle of no distance", true, "" },
        };
        for (const auto &[nazev, sklon, psano] : pripady) {
            for (const QLocale &jazyk : { QLocale(QLocale::Czech, QLocale::CzechRepublic),
                     QLocale(QLocale::English, QLocale::UnitedStates) }) {
                for (const char *konec : { "Tab", "click", "Enter" }) {
                    QTest::addRow("%s, %s, %s", nazev, konec, qPrintable(jazyk.bcp47Name()))
                        << jazyk << sklon << QString::fromLatin1(psano) << QString::fromLatin1(konec);
                }
            }
        }
    }
    void psaneCislice()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(bool, sklon);
        QFETCH(QString, psano);
        QFETCH(QString, konec);
        Jazyk(jazyk);
        const int podlist = sklon ? 1 : 0;
        QVERIFY(Spocitat(*FOkno, FList, podlist));
        const L::TOzubeni &o = podlist == 0 ? FList->Prime : FList->Sikme;
        const QString modul = o.cbeModul->text();
        const double sklonPred = sklon ? o.jvceSklon->value() : 0;
        QStringList boxy;
        testsupport::modals().expectDialog([&](QDialog &d) {
            const vypocetf::TPrvky p = Prvky(d);
            if (!NapsatDo(d, p.Vstup, Desetinne(psano)))
                return int(QDialog::Rejected);
            if (konec == QLatin1String("Enter")) {
                // The default button, "Vložit", computes what no press computed yet.
                boxy = pripravek::Spustit(
                    [&] { QTest::keyClick(p.Vstup, Qt::Key_Return); }, psano.isEmpty() ? 1 : 0);
                return d.result();
            }
            if (konec == QLatin1String("Tab"))
                QTest::keyClick(p.Vstup, Qt::Key_Tab);
            boxy = pripravek::Spustit(
                [&] { QTest::mouseClick(p.Vypocet, Qt::LeftButton); }, psano.isEmpty() ? 1 : 0);
            // Without a result, "Vložit" asks for the input again and leaves the dialog open.
            boxy += pripravek::Spustit(
                [&] { QTest::mouseClick(p.Vlozit, Qt::LeftButton); }, psano.isEmpty() ? 1 : 0);
            return d.result();
        });
        QTest::mouseClick(sklon ? o.sbtSklon : o.sbtModul, Qt::LeftButton);
        const std::optional<double> vysledek = sklon ? FormUhelSklonu->UhelSklonu() : FormModuly->Modul();
        if (psano.isEmpty()) {
            const QString popisek
                = sklon ? FormUhelSklonu->lblVzdalenostOs->text() : FormModuly->lblRoztecZubu->text();
            const qsizetype boxu = konec == QLatin1String("Enter") ? 1 : 2;
            QCOMPARE(boxy, QStringList(boxu, pripravek::Obecne("rsZADEJKLADNOU").arg(popisek)));
            QVERIFY(!vysledek);
            QCOMPARE(o.cbeModul->text(), modul);
            if (sklon)
                QCOMPARE(o.jvceSklon->value(), sklonPred);
            return;
        }
        const double cislo
            = QLocale::c().toDouble(QString(psano).replace(QLatin1Char(','), QLatin1Char('.')));
        const double pi = 3.14159265358979323846;
        const double ocekavany = sklon ? std::acos((20 + 40) * 2 / (2 * cislo)) * 180 / pi : cislo / pi;
        QVERIFY(vysledek);
        QCOMPARE(*vysledek, ocekavany);
        if (sklon)
            QCOMPARE(o.jvceSklon->value(), ocekavany);
        else
            QCOMPARE(o.cbeModul->text(), platform::formatFixed(ocekavany, 3));
    }

    // Module 2 and teeth 20 and 40 with straight teeth stand (20 + 40) · 2 / 2 = 60 apart; a
    // helix only sets them further. From 59 the dialog computes no angle: a box names it and why,
    // and the page keeps its angle. A distance shown as 60,000 that lies below 60 by less than its
    // rounding (59,9998: the cosine 120 / 119,9996 is 1 + 3,3E-6, and 0,0005 mm more takes it
    // 1,7E-5 down) gives 0°, which the page takes.
    void uhelSklonuBlizOsy_data()
    {
        QTest::addColumn<QString>("vzdalenost");
        QTest::addColumn<QString>("uhel");
        QTest::newRow("59") << "59" << QString();
        QTest::newRow("59,9998") << "59,9998"
                                 << "0,000";
    }
    void uhelSklonuBlizOsy()
    {
        QFETCH(QString, vzdalenost);
        QFETCH(QString, uhel);
        QVERIFY(Spocitat(*FOkno, FList, 1));
        QStringList boxy;
        QString zobrazeno;
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto &okno = static_cast<TFormUhelSklonu &>(d);
            if (!NapsatDo(d, okno.jvceVzdalenostOs, vzdalenost))
                return int(QDialog::Rejected);
            boxy = pripravek::Spustit(
                [&] { QTest::mouseClick(okno.btnUhelSklonu, Qt::LeftButton); }, uhel.isEmpty() ? 1 : 0);
            zobrazeno = okno.jvceUhelSklonu->displayText();
            if (uhel.isEmpty())
                QTest::mouseClick(okno.btnStorno, Qt::LeftButton);
            else
                QTest::mouseClick(okno.btnVlozit, Qt::LeftButton);
            return d.result();
        });
        QTest::mouseClick(FList->Sikme.sbtSklon, Qt::LeftButton);
        QCOMPARE(zobrazeno, uhel);
        if (!uhel.isEmpty()) {
            QVERIFY(boxy.isEmpty());
            QCOMPARE(FList->Sikme.jvceSklon->value(), 0.0);
            return;
        }
        QCOMPARE(boxy,
            QStringList { pripravek::Obecne("rsNEEXISTUJE")
                              .arg(FormUhelSklonu->btnUhelSklonu->text(), pripravek::Obecne("rsOSYBLIZ")) });
        QVERIFY(!FormUhelSklonu->UhelSklonu());
        QCOMPARE(FList->Sikme.jvceSklon->displayText(), QStringLiteral("15,4"));
    }

    // Shown again, the module dialog keeps its pitch and module, and "Vložit" inserts that module
    // on either sheet.
    void modulZnovu()
    {
        Ozubena(0);
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &okno = static_cast<TFormModuly &>(d);
            okno.jvceRoztecZubu->setValue(6.283);
            okno.btnModul->click();
            return int(QDialog::Accepted);
        });
        FList->Prime.sbtModul->click();
        QCOMPARE(FList->Prime.cbeModul->text(), QStringLiteral("2,000"));
        for (const L::TOzubeni *o : { &FList->Prime, &FList->Sikme }) {
            o->cbeModul->setItemIndex(0);
            testsupport::modals().expectDialog([](QDialog &d) {
                auto &okno = static_cast<TFormModuly &>(d);
                return okno.jvceRoztecZubu->displayText() == QLatin1String("6,283")
                        && okno.jvceModul->displayText() == QLatin1String("2,000")
                    ? int(QDialog::Accepted)
                    : int(QDialog::Rejected);
            });
            o->sbtModul->click();
            QCOMPARE(o->cbeModul->text(), QStringLiteral("2,000"));
        }
    }

    // The helix angle is the one of the module and teeth it was computed with: shown again for
    // other teeth, the dialog keeps its distance but no angle, and "Vložit" computes the angle of
    // those teeth before it inserts it; for the same teeth it keeps both. A distance of 10, far
    // shorter than the straight teeth's (20 + 41) · 2 / 2 = 61, has no angle: the box says why.
    void uhelSklonuZnovu()
    {
        Ozubena(1);
        Vyplnit(FList->Sikme, QStringLiteral("2"), 20, 40);
        const auto vlozit = [](std::function<void(TFormUhelSklonu &)> Kroky, QString *Uhel) {
            testsupport::modals().expectDialog([Kroky, Uhel](QDialog &d) {
                auto &okno = static_cast<TFormUhelSklonu &>(d);
                okno.show();
                Kroky(okno);
                *Uhel = okno.jvceUhelSklonu->displayText();
                okno.btnVlozit->click();
                return okno.result();
            });
        };
        QString uhel;
        vlozit(
            [](TFormUhelSklonu &okno) {
                okno.jvceVzdalenostOs->setValue(62);
                okno.btnUhelSklonu->click();
            },
            &uhel);
        FList->Sikme.sbtSklon->click();
        QCOMPARE(uhel, QStringLiteral("14,593"));
        PRESNE(FList->Sikme.jvceSklon->value(), PrevodKola::CelniSikme.UhelSklonu);
        vlozit([](TFormUhelSklonu &) {}, &uhel);
        FList->Sikme.sbtSklon->click();
        QCOMPARE(uhel, QStringLiteral("14,593"));

        FList->Sikme.jvceSklon->setValue(10);
        FList->Sikme.jvseZubuN->setValue(41);
        bool prazdny = false;
        vlozit([&prazdny](TFormUhelSklonu &okno) { prazdny = okno.jvceUhelSklonu->displayText().isEmpty(); },
            &uhel);
        FList->Sikme.sbtSklon->click();
        QVERIFY(prazdny);
        QCOMPARE(FormUhelSklonu->jvceVzdalenostOs->displayText(), QStringLiteral("62,000"));
        const double pi = 3.14159265358979323846;
        QCOMPARE(FList->Sikme.jvceSklon->value(), std::acos((20 + 41) * 2 / (2 * 62.0)) * 180 / pi);

        FormUhelSklonu->jvceVzdalenostOs->setValue(10);
        QCOMPARE(pripravek::Spustit([] { FormUhelSklonu->btnUhelSklonu->click(); }),
            QStringList { pripravek::Obecne("rsNEEXISTUJE")
                              .arg(FormUhelSklonu->btnUhelSklonu->text(), pripravek::Obecne("rsOSYBLIZ")) });
        QVERIFY(FormUhelSklonu->jvceUhelSklonu->displayText().isEmpty());
    }

    // A module that is none opens no helix-angle dialog: the warning line names the module, as
    // the calculation's does (an unexpected dialog would fail the test).
    void uhelSklonuBezModulu_data()
    {
        QTest::addColumn<QString>("modul");
        QTest::newRow("0") << "0";
        QTest::newRow("negative") << "-2";
    }
    void uhelSklonuBezModulu()
    {
        QFETCH(QString, modul);
        Ozubena(1);
        Vyplnit(FList->Sikme, modul, 20, 40);
        FList->Sikme.sbtSklon->click();
        QCOMPARE(FList->lblPrevodovaKola->text(),
            pripravek::Obecne("rsZADEJKLADNOU").arg(QStringLiteral("Normálový modul")));
        PRESNE(FList->Sikme.jvceSklon->value(), 0.0);
    }

    void kopirovani()
    {
        Ozubena(0);
        FList->pabPrevodovaKolaPopup();
        QVERIFY(!FList->pmnPkKopirovat->isEnabled());
        FList->lvPkOzubena->setSelectedItem(FList->lvPkOzubena->item(0));
        FList->pabPrevodovaKolaPopup();
        QVERIFY(!FList->pmnPkKopirovat->isEnabled());
        FList->lvPkOzubena->setSelectedItem(nullptr);
        Vyplnit(FList->Prime, QStringLiteral("2"), 20, 40);
        FList->Prime.btnVypocet->click();
        FList->lvPkOzubena->setSelectedItem(FList->lvPkOzubena->item(17));
        FList->pabPrevodovaKolaPopup();
        QVERIFY(FList->pmnPkKopirovat->isEnabled());
        FList->pmnPkKopirovat->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("60,000"));

        // A double click shows the value in a box to copy from, headed with the value column.
        testsupport::modals().expectDialog([](QDialog &d) {
            const auto *edit = d.findChild<QLineEdit *>();
            return d.windowTitle() == QLatin1String("Hodnota") && edit
                    && edit->text() == QLatin1String("60,000")
                ? int(QDialog::Accepted)
                : int(QDialog::Rejected);
        });
        FList->lvPkDblClick(FList->lvPkOzubena);
        QCOMPARE(FList->lvPkOzubena->item(17)->subItem(1), QStringLiteral("60,000"));
    }

    void barvyRetezu_data()
    {
        QTest::addColumn<bool>("barvit");
        QTest::newRow("coloured") << true;
        QTest::newRow("plain") << false;
    }
    void barvyRetezu()
    {
        QFETCH(bool, barvit);
        convar::BarvitRadkySeznamu = barvit;
        FormRetezy->BarvenRadkuListView();
        PrevodKola::PrevodovaKola.NaplnSvareneRetezy(
            PrevodKola::TDruhRetezu::SvarovanyKratky, FormRetezy->lvRetezyS);
        const platform::ListView *lv = FormRetezy->lvRetezyS;
        QCOMPARE(lv->item(0)->caption(), QStringLiteral("5"));
        QCOMPARE(lv->item(0)->subItems(),
            QStringList({ QStringLiteral("18,5"), QStringLiteral("17"), QStringLiteral("250"),
                QStringLiteral("0,5") }));
        if (barvit) {
            QCOMPARE(lv->rowBackground(0), platform::toQColor(convar::RadekSeznamu));
            QVERIFY(lv->rowBackground(1) != platform::toQColor(convar::RadekSeznamu));
        } else {
            QVERIFY(!lv->rowBackground(0).isValid());
            QVERIFY(!lv->rowBackground(1).isValid());
        }
    }
};

PELVANT_TEST(tst_PrevodovaKolaL)
#include "tst_PrevodovaKolaL.moc"
