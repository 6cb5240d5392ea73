#include "frame/DataModul.h"
#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/Tisk.h"
#include "frame/Vystupy.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/hole_patterns/PravidelneOtvoryL.h"
#include "platform/export/DocxWriter.h"
#include "platform/export/XlsxWriter.h"
#include "platform/report/Report.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/SpreadsheetReader.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserLocale.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using V = TVelicinaPO;
using L = TListPravidelneOtvory;
using Obrabeni::StrankaPravidelneOtvory;
using platform::FontStyle;
using platform::FontStyleFlag;

namespace {

using THodnoty = QList<std::pair<V, double>>;

QByteArray Precist(const QString &Cesta)
{
    QFile soubor(Cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// The user picks file type Typ in the export dialog, types Nazev and confirms.
void UlozitJako(int Typ, const QString &Nazev)
{
    testsupport::modals().expectDialog([=](QDialog &dialog) {
        auto &soubory = static_cast<QFileDialog &>(dialog);
        auto *typy = soubory.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        typy->setCurrentIndex(Typ - 1);
        Q_EMIT typy->activated(Typ - 1);
        Q_EMIT typy->textActivated(typy->currentText());
        soubory.selectFile(Nazev);
        return static_cast<int>(QDialog::Accepted);
    });
}

} // namespace

Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(V)

// The hole-pattern page driven as a user does: both patterns, counts, axes, marks, the switch
// of sub-pages, the report and the export.
class tst_PravidelneOtvoryL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    QWidget *Pole(int p, V v) const { return FList->Pole(p, v); }
    void Zadat(int p, V v, double Hodnota) const { pripravek::Zadat(Pole(p, v), Hodnota); }
    double Hodnota(int p, V v) const { return pripravek::Hodnota(Pole(p, v)); }
    void Podlist(int p) const { FList->pcPravidelneOtvory->setActivePageIndex(p); }
    // The rows of a list: "1. X 46,194 Y 19,134".
    QStringList Radky(int p) const
    {
        QStringList radky;
        const platform::ListView *seznam = FList->Seznam(p);
        for (int i = 0; i < seznam->itemCount(); ++i)
            radky << (QStringList { seznam->item(i)->caption() } + seznam->item(i)->subItems()).join(u' ');
        return radky;
    }
    // The row below the sub-pages as a person reads it: the hint's heading while it shows, then
    // the text beside it.
    QString Spodek() const { return pripravek::Spodek(FList->lblPravOtvVyplnit, FList->lblHlaseniPravOtv); }
    // 8 holes on D 100 from the opening's 22.5°.
    void Kruznice() const
    {
        Zadat(L::Kruznice, V::Prumer, 100);
        FList->bbPravOtvSouradniceK->click();
    }
    // 4 holes from 10 mm, 20 mm apart along the first axis.
    void Primka() const
    {
        Podlist(L::Primka);
        for (const auto &[v, h] : THodnoty { { V::Pocet, 4 }, { V::Vzdalenost, 10 }, { V::Roztec, 20 } })
            Zadat(L::Primka, v, h);
        FList->bbPravOtvSouradnicePClick();
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        convar::DesetinnychMist = 3;
        FList = pripravek::Otevrit<L>(*FOkno, "aPravidelneOtvory", "tsPravidelneOtvory");
        QVERIFY(FList);
    }
    void cleanup() { pripravek::Zavrit(FOkno); }

    // The opening sets α for the default count; the circle is shown with its defaults.
    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A12"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        PRESNE(Hodnota(L::Kruznice, V::Pocet), 8.0);
        PRESNE(Hodnota(L::Kruznice, V::PrvniUhel), 22.5);
        PRESNE(Hodnota(L::Primka, V::Pocet), 4.0);
        QCOMPARE(FList->edtPravOtvNastaveniK1->text(), QStringLiteral("X"));
        QCOMPARE(FList->edtPravOtvNastaveniP2->text(), QStringLiteral("Y"));
        for (V v : { V::Roztec, V::Polomer, V::MeziUhel })
            QCOMPARE(
                platform::fieldBackground(Pole(L::Kruznice, v)), platform::toQColor(convar::JenProCteni));
        QVERIFY(FList->lblHlaseniPravOtv->text().isEmpty());
        QVERIFY(FList->imgPravOtvKruznice->hasPicture());
        QVERIFY(FList->imgPravOtvPrimka->hasPicture());
        QVERIFY(FList->imgPravidelneOtvory->isVisible());
        QVERIFY(!StrankaPravidelneOtvory.SpravnyVysledek);
    }

    void kruznice_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<double>("alfa"); // -1: the one the count set
        QTest::addColumn<QStringList>("radky"); // first and last
        QTest::addColumn<double>("l");
        QTest::addColumn<double>("beta");
        QTest::addColumn<bool>("poznamka");
        QTest::newRow("8 holes, D 100")
            << 8 << -1.0 << QStringList { "1. X 46,194 Y 19,134", "8. X 46,194 Y -19,134" }
            << 38.268343236508976 << 45.0 << false;
        QTest::newRow("first hole on the axis")
            << 8 << 0.0 << QStringList { "1. X 50,000 Y 0,000", "8. X 35,355 Y -35,355" }
            << 38.268343236508976 << 45.0 << true;
        QTest::newRow("2 holes: chord = D")
            << 2 << -1.0 << QStringList { "1. X 0,000 Y 50,000", "2. X 0,000 Y -50,000" } << 100.0 << 180.0
            << false;
        QTest::newRow("1 hole at α: the chord D sin 180° is 0")
            << 1 << 30.0 << QStringList { "1. X 43,301 Y 25,000" } << 0.0 << 360.0 << false;
    }
    void kruznice()
    {
        QFETCH(int, pocet);
        QFETCH(double, alfa);
        QFETCH(QStringList, radky);
        QFETCH(double, l);
        QFETCH(double, beta);
        QFETCH(bool, poznamka);
        Zadat(L::Kruznice, V::Pocet, pocet);
        if (alfa >= 0)
            Zadat(L::Kruznice, V::PrvniUhel, alfa);
        Kruznice();
        const QStringList seznam = Radky(L::Kruznice);
        QCOMPARE(seznam.size(), pocet);
        QCOMPARE(seznam.first(), radky.first());
        QCOMPARE(seznam.last(), radky.last());
        PRESNE(Hodnota(L::Kruznice, V::Roztec), l);
        PRESNE(Hodnota(L::Kruznice, V::Polomer), 50.0);
        PRESNE(Hodnota(L::Kruznice, V::MeziUhel), beta);
        QCOMPARE(FList->lblHlaseniPravOtv->text().isEmpty(), !poznamka);
        QVERIFY(StrankaPravidelneOtvory.SpravnyVysledek);
    }

    // A new count sets α and empties the list; a count below 1 keeps α and computes nothing.
    void pocet()
    {
        Kruznice();
        Zadat(L::Kruznice, V::Pocet, 6);
        PRESNE(Hodnota(L::Kruznice, V::PrvniUhel), 30.0);
        QVERIFY(Radky(L::Kruznice).isEmpty());
        QVERIFY(!StrankaPravidelneOtvory.SpravnyVysledek);
        PRESNE(Hodnota(L::Kruznice, V::Roztec), 38.268343236508976); // results keep their values

        Zadat(L::Kruznice, V::Pocet, 0);
        PRESNE(Hodnota(L::Kruznice, V::PrvniUhel), 30.0);
        FList->bbPravOtvSouradniceK->click();
        QVERIFY(Radky(L::Kruznice).isEmpty());
        QVERIFY(!StrankaPravidelneOtvory.SpravnyVysledek);

        Zadat(L::Kruznice, V::Pocet, 12345);
        PRESNE(Hodnota(L::Kruznice, V::Pocet), 9999.0);
    }

    // No diameter or no pitch: nothing beyond the change.
    void bezVysledku()
    {
        FList->bbPravOtvSouradniceK->click();
        QVERIFY(Radky(L::Kruznice).isEmpty());
        PRESNE(Hodnota(L::Kruznice, V::Polomer), 0.0);
        Podlist(L::Primka);
        FList->bbPravOtvSouradniceP->click();
        QVERIFY(Radky(L::Primka).isEmpty());
        QVERIFY(!StrankaPravidelneOtvory.SpravnyVysledek);
    }

    // The inputs that take any sign (the circle's first angle, the line's distance, angle and
    // origin) typed as a minus or a minus and the separator, what a person types before the first
    // digit: no number, so the press gives no holes, as with the field emptied, not holes from 0.
    void bezCislaSeZnamenkem_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("zapis");
        for (const char *zapis : { "-", "-." }) {
            QTest::addRow("circle: first angle \"%s\"", zapis)
                << int(L::Kruznice) << "jvcePravOtvPrvniUhel" << zapis;
            for (const char *pole : { "jvcePravOtvVzdalenost", "jvcePravOtvUhelPrimky", "jvcePravOtvPocatekV",
                     "jvcePravOtvPocatekS" })
                QTest::addRow("line: %s \"%s\"", pole, zapis) << int(L::Primka) << pole << zapis;
        }
    }
    void bezCislaSeZnamenkem()
    {
        QFETCH(int, podlist);
        QFETCH(QString, pole);
        QFETCH(QString, zapis);
        podlist == L::Kruznice ? Kruznice() : Primka();
        QVERIFY(!Radky(podlist).isEmpty());
        pripravek::Napsat(*FOkno, pole, zapis);
        auto *cislo = FOkno->findChild<platform::NumericEdit *>(pole);
        QCOMPARE(cislo->editText(), QString(zapis).replace(u'.', QLocale().decimalPoint()));
        QTest::mouseClick(FList->Tlacitko(podlist), Qt::LeftButton);
        const QStringList radky = Radky(podlist);
        const bool vysledek = StrankaPravidelneOtvory.SpravnyVysledek;
        // The same press with the field emptied.
        pripravek::Napsat(*FOkno, pole, QString());
        QTest::mouseClick(FList->Tlacitko(podlist), Qt::LeftButton);
        QCOMPARE(radky, Radky(podlist));
        QCOMPARE(vysledek, bool(StrankaPravidelneOtvory.SpravnyVysledek));
        QVERIFY(radky.isEmpty());
    }

    // After a result, the diameter or the pitch typed away (emptied, or a lone decimal separator,
    // which is no number), under either decimal separator, and Souřadnice hovered and clicked: the
    // hint row names the rows the sub-page's press needs by their captions before the press and
    // still after it, the typed text stays, and nothing of the result before shows; the mouse
    // leaving the button hides the hint.
    void napovedaBezVstupu_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("podlist");
        QTest::addColumn<QString>("zapis"); // typed into D or p, a point for the separator
        QTest::addColumn<QString>("napoveda");
        const QString kruznice = QStringLiteral(
            "Potřebná pole pro vyplnění: Počet otvorů+Průměr roztečné kružnice+Úhel prvního otvoru");
        const QString primka = QStringLiteral(
            "Potřebná pole pro vyplnění: Počet otvorů+Vzdálenost od počátku+Úhel přímky otvorů+Rozteč mezi "
            "otvory+Počátek (vodorovně)+Počátek (svisle)");
        for (const QLocale &locale :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            const QByteArray j = locale.name().toLatin1();
            QTest::addRow("%s: circle, no diameter", j.constData())
                << locale << int(L::Kruznice) << "" << kruznice;
            QTest::addRow("%s: circle, diameter a lone separator", j.constData())
                << locale << int(L::Kruznice) << "." << kruznice;
            QTest::addRow("%s: line, no pitch", j.constData()) << locale << int(L::Primka) << "" << primka;
            QTest::addRow("%s: line, pitch a lone separator", j.constData())
                << locale << int(L::Primka) << "." << primka;
        }
    }
    void napovedaBezVstupu()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, podlist);
        QFETCH(QString, zapis);
        QFETCH(QString, napoveda);
        testsupport::setLocale(locale);
        const auto zpet
            = qScopeGuard([] { testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia)); });
        // The circle's first angle as typed in the locale: no hole on the axis, no note.
        if (podlist == L::Kruznice)
            pripravek::Napsat(*FOkno, QStringLiteral("jvcePravOtvPrvniUhel"), QStringLiteral("22.5"));
        podlist == L::Kruznice ? Kruznice() : Primka();
        QVERIFY(!Radky(podlist).isEmpty());
        auto *pole = static_cast<platform::NumericEdit *>(
            Pole(podlist, podlist == L::Kruznice ? V::Prumer : V::Roztec));
        const QString text = zapis.replace(QLatin1Char('.'), locale.decimalPoint());
        QVERIFY(testsupport::showFocused(*FOkno, pole));
        QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pole, Qt::Key_Backspace);
        QTest::keyClicks(pole, text);
        platform::ResultButton *tlacitko = FList->Tlacitko(podlist);
        QTest::mouseMove(tlacitko, tlacitko->rect().center());
        QCOMPARE(Spodek(), napoveda);
        QTest::mouseClick(tlacitko, Qt::LeftButton, {}, tlacitko->rect().center());
        QCOMPARE(Spodek(), napoveda);
        QCOMPARE(pole->displayText(), text);
        QVERIFY(Radky(podlist).isEmpty());
        QVERIFY(!StrankaPravidelneOtvory.SpravnyVysledek);
        if (podlist == L::Kruznice) {
            for (V v : { V::Roztec, V::Polomer, V::MeziUhel })
                QCOMPARE(
                    static_cast<platform::NumericEdit *>(Pole(L::Kruznice, v))->displayText(), QString());
        }
        QTest::mouseMove(FList->Seznam(podlist), FList->Seznam(podlist)->rect().center());
        QCOMPARE(Spodek(), QString());
    }

    // The note of a first hole on the axis and the hint share their row: the hint, grey, covers
    // the green note while the mouse is over Souřadnice, also after a press without a diameter,
    // and the note shows again when the mouse leaves.
    void napovedaAPoznamka()
    {
        const auto barva = [this] { return FList->lblHlaseniPravOtv->palette().color(QPalette::WindowText); };
        pripravek::Napsat(*FOkno, QStringLiteral("jvcePravOtvPrvniUhel"), QStringLiteral("0"));
        const QString poznamka = pripravek::Obecne("rsOTVORVOSE");
        QCOMPARE(Spodek(), poznamka);
        QCOMPARE(barva(), QColor(0, 128, 0));
        platform::ResultButton *tlacitko = FList->bbPravOtvSouradniceK;
        QTest::mouseMove(tlacitko, tlacitko->rect().center());
        const QString napoveda = QStringLiteral(
            "Potřebná pole pro vyplnění: Počet otvorů+Průměr roztečné kružnice+Úhel prvního otvoru");
        QCOMPARE(Spodek(), napoveda);
        QCOMPARE(barva(), QColor(Qt::gray));
        QTest::mouseClick(tlacitko, Qt::LeftButton, {}, tlacitko->rect().center());
        QCOMPARE(Spodek(), napoveda);
        QTest::mouseMove(FList->lvPravOtvKruznice, FList->lvPravOtvKruznice->rect().center());
        QCOMPARE(Spodek(), poznamka);
        QCOMPARE(barva(), QColor(0, 128, 0));
    }

    void primka_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QStringList>("radky");
        QTest::newRow("along the first axis") << THodnoty {}
                                              << QStringList { "1. X 10,000 Y 0,000", "2. X 30,000 Y 0,000",
                                                     "3. X 50,000 Y 0,000", "4. X 70,000 Y 0,000" };
        QTest::newRow("at 90° from (5; -5)")
            << THodnoty { { V::Pocet, 2 }, { V::UhelPrimky, 90 }, { V::PocatekV, 5 }, { V::PocatekS, -5 } }
            << QStringList { "1. X 5,000 Y 5,000", "2. X 5,000 Y 25,000" };
        QTest::newRow("no holes") << THodnoty { { V::Pocet, 0 } } << QStringList {};
    }
    void primka()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(QStringList, radky);
        Primka();
        for (const auto &[v, h] : hodnoty)
            Zadat(L::Primka, v, h);
        // The line is valid without marks, with colouring off too.
        convar::PouzivatBarvy = false;
        FList->bbPravOtvSouradniceP->click();
        QCOMPARE(Radky(L::Primka), radky);
        QVERIFY(StrankaPravidelneOtvory.SpravnyVysledek);
        QVERIFY(FList->lblHlaseniPravOtv->text().isEmpty());
    }

    // Angles and the line's start and origin are typed with a sign; the counts, the diameter and
    // the pitch take none.
    void znamenko_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<V>("velicina");
        QTest::addColumn<bool>("zaporne");
        QTest::newRow("first hole's angle") << int(L::Kruznice) << V::PrvniUhel << true;
        QTest::newRow("circle's diameter") << int(L::Kruznice) << V::Prumer << false;
        QTest::newRow("distance from the origin") << int(L::Primka) << V::Vzdalenost << true;
        QTest::newRow("line's angle") << int(L::Primka) << V::UhelPrimky << true;
        QTest::newRow("origin, horizontal") << int(L::Primka) << V::PocatekV << true;
        QTest::newRow("origin, vertical") << int(L::Primka) << V::PocatekS << true;
        QTest::newRow("pitch") << int(L::Primka) << V::Roztec << false;
        QTest::newRow("line's count") << int(L::Primka) << V::Pocet << false;
    }
    void znamenko()
    {
        QFETCH(int, podlist);
        QFETCH(V, velicina);
        QFETCH(bool, zaporne);
        Podlist(podlist);
        QVERIFY(testsupport::showFocused(*FOkno, Pole(podlist, velicina)));
        auto *edit = qobject_cast<QLineEdit *>(Pole(podlist, velicina));
        if (!edit)
            edit = Pole(podlist, velicina)->findChild<QLineEdit *>();
        edit->selectAll();
        testsupport::typeKeys(Pole(podlist, velicina), QStringLiteral("-15"));
        PRESNE(Hodnota(podlist, velicina), zaporne ? -15.0 : 15.0);
        QCOMPARE(dm->jvbhNapoveda->isShowing(), !zaporne);
        dm->jvbhNapoveda->cancelHint();
    }

    // Axis names are one character in upper case, written into the rows of the next computation;
    // an empty name gives an empty column.
    void osy()
    {
        QVERIFY(testsupport::showFocused(*FOkno, FList->edtPravOtvNastaveniK1));
        FList->edtPravOtvNastaveniK1->clear();
        QTest::keyClicks(FList->edtPravOtvNastaveniK1, QStringLiteral("uv"));
        QCOMPARE(FList->edtPravOtvNastaveniK1->text(), QStringLiteral("U"));
        FList->edtPravOtvNastaveniK2->clear();
        Kruznice();
        QCOMPARE(
            FList->Seznam(L::Kruznice)->item(0)->subItems(), QStringList({ "U", "46,194", "", "19,134" }));
    }

    // The circle's results marked by the colour setting; valid with colouring off too. An edit
    // takes away background and bold (not a font colour) and the validity.
    void znaceni_data()
    {
        QTest::addColumn<int>("obarvovat");
        QTest::addColumn<bool>("barvy");
        QTest::newRow("background") << 1 << true;
        QTest::newRow("font colour") << 0 << true;
        QTest::newRow("no colour") << 2 << true;
        QTest::newRow("colouring off") << 1 << false;
    }
    void znaceni()
    {
        QFETCH(int, obarvovat);
        QFETCH(bool, barvy);
        convar::Obarvovat = quint8(obarvovat);
        convar::PouzivatBarvy = barvy;
        Kruznice();
        QVERIFY(StrankaPravidelneOtvory.SpravnyVysledek);
        const QColor spocitana = platform::toQColor(convar::HodnotySpocitane);
        for (V v : { V::Roztec, V::Polomer, V::MeziUhel }) {
            const QWidget *pole = Pole(L::Kruznice, v);
            QCOMPARE(platform::fontStyle(pole), barvy ? FontStyle(FontStyleFlag::Bold) : FontStyle());
            QCOMPARE(platform::fieldTextColor(pole) == spocitana, barvy && obarvovat == 0);
            QCOMPARE(platform::fieldBackground(pole) == spocitana, barvy && obarvovat == 1);
        }
        QCOMPARE(platform::fontStyle(Pole(L::Kruznice, V::Prumer)), FontStyle());

        Zadat(L::Kruznice, V::Prumer, 120);
        QVERIFY(!StrankaPravidelneOtvory.SpravnyVysledek);
        QVERIFY(Radky(L::Kruznice).isEmpty());
        for (V v : { V::Roztec, V::Polomer, V::MeziUhel }) {
            const QWidget *pole = Pole(L::Kruznice, v);
            QCOMPARE(platform::fontStyle(pole), FontStyle());
            QCOMPARE(platform::fieldBackground(pole), platform::toQColor(convar::JenProCteni));
            QCOMPARE(platform::fieldTextColor(pole) == spocitana, barvy && obarvovat == 0);
        }
    }

    // A result belongs to its sub-page: switching either way invalidates it; the lists stay.
    void prepnuti_data()
    {
        QTest::addColumn<int>("spocitany");
        QTest::newRow("circle, then line and back") << int(L::Kruznice);
        QTest::newRow("line, then circle and back") << int(L::Primka);
    }
    void prepnuti()
    {
        QFETCH(int, spocitany);
        if (spocitany == L::Kruznice)
            Kruznice();
        else
            Primka();
        QVERIFY(StrankaPravidelneOtvory.SpravnyVysledek);
        const int jiny = 1 - spocitany;
        Podlist(jiny);
        QVERIFY(!StrankaPravidelneOtvory.SpravnyVysledek);
        Podlist(spocitany);
        QVERIFY(!StrankaPravidelneOtvory.SpravnyVysledek);
        QCOMPARE(Radky(spocitany).size(), spocitany == L::Kruznice ? 8 : 4);
        QCOMPARE(platform::fontStyle(Pole(L::Kruznice, V::Roztec)), FontStyle());
    }

    // The report: title, six rows with their fonts and units as captioned, the list title, the
    // holes in the memo and the drawing.
    void sestava()
    {
        Kruznice();
        const TReportForm &r = pripravek::Sestava("A12");
        QCOMPARE(r.rllblPolozkaPa->caption(), QStringLiteral("Pravidelné otvory (Kružnice )"));
        const QStringList texty = { "Počet otvorů", "Průměr roztečné kružnice", "Úhel prvního otvoru",
            "Vzdálenost mezi středy otvorů (l)", "Poloměr roztečné kružnice (R)", "Úhel mezi otvory (β)" };
        const QStringList jednotky = { "", "mm  ", "°  ", "mm", "mm", "°" };
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(r.rllblTextPa(n)->caption(), texty[n - 1]);
            QCOMPARE(r.rllblJednotkaPa(n)->caption(), jednotky[n - 1]);
            QCOMPARE(r.rllblHodnotaPa(n)->fontStyle().testFlag(report::FontStyle::Bold), n >= 4);
        }
        QCOMPARE(r.rllblHodnotaPa(2)->caption(), QStringLiteral("100"));
        QCOMPARE(r.rllblText_PaSouradnice->caption(), QStringLiteral("Souřadnice:"));
        const QStringList memo = r.rlmSouradnice->lines();
        QCOMPARE(memo.size(), 8);
        QCOMPARE(memo.first(), QStringLiteral("    1.  X      46,194   Y      19,134"));
        QCOMPARE(memo.last(), QStringLiteral("    8.  X      46,194   Y     -19,134"));
        QVERIFY(!r.rlimgZakladPa->isEmpty());
        QVERIFY(!r.rllblInfoPa->caption().isEmpty());
    }

    // The report saved as a workbook holds every hole in a row of its own, one value a cell: the
    // coordinates numbers as the list shows them, the ordinal and the axes (a digit too) texts;
    // each column of the list one column of the sheet. Typed with keys in either locale.
    void sestavaVTabulce_data()
    {
        QTest::addColumn<QByteArray>("jazyk");
        QTest::addColumn<QString>("prumer");
        QTest::newRow("czech") << QByteArray("cs_CZ.UTF-8") << QStringLiteral("99,5");
        QTest::newRow("english") << QByteArray("en_US.UTF-8") << QStringLiteral("99.5");
    }
    void sestavaVTabulce()
    {
        QFETCH(QByteArray, jazyk);
        QFETCH(QString, prumer);
        // The desktop's locale, whose number format the program takes.
        const QLocale locale(QString::fromLatin1(jazyk));
        testsupport::setLocale(locale);
        convar::FormatCisel = locale;
        const auto zpet = qScopeGuard([] {
            testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
            convar::FormatCisel = QLocale();
        });
        QVERIFY(testsupport::showFocused(*FOkno, FList->edtPravOtvNastaveniK1));
        FList->edtPravOtvNastaveniK1->clear();
        QTest::keyClicks(FList->edtPravOtvNastaveniK1, QStringLiteral("1"));
        auto *d = static_cast<platform::NumericEdit *>(Pole(L::Kruznice, V::Prumer));
        QVERIFY(testsupport::showFocused(*FOkno, d));
        d->clear();
        QTest::keyClicks(d, prumer);
        FList->bbPravOtvSouradniceK->click();
        const TReportForm &r = pripravek::Sestava("A12");
        const testsupport::ReadWorkbook kniha = testsupport::readSavedReport(*r.rlrptPravidelneOtvory, jazyk);
        QVERIFY2(kniha.error.isEmpty(), qPrintable(kniha.error));

        const QStringList radekD
            = kniha.row(testsupport::rowOf(kniha.find(FList->Titulek(L::Kruznice, V::Prumer))));
        QVERIFY(radekD.size() >= 2 && kniha.isNumber(radekD[1]));
        PRESNE(kniha.number(radekD[1]), 99.5);
        const platform::ListView *seznam = FList->Seznam(L::Kruznice);
        QCOMPARE(seznam->itemCount(), 8);
        QStringList sloupce;
        for (int i = 0; i < seznam->itemCount(); ++i) {
            const platform::ListItem *otvor = seznam->item(i);
            const QStringList radek = kniha.row(testsupport::rowOf(kniha.find(otvor->caption())));
            QCOMPARE(radek.size(), 5);
            for (const int k : { 0, 1, 3 }) {
                QVERIFY(!kniha.isNumber(radek[k]));
                QCOMPARE(kniha.text(radek[k]), k == 0 ? otvor->caption() : otvor->subItem(k - 1));
            }
            for (const int k : { 2, 4 }) {
                QVERIFY(kniha.isNumber(radek[k]));
                bool cislo = false;
                PRESNE(kniha.number(radek[k]), locale.toDouble(otvor->subItem(k - 1), &cislo));
                QVERIFY(cislo);
                QCOMPARE(kniha.cells.value(radek[k]).numberFormat, QStringLiteral("0.000"));
            }
            if (sloupce.isEmpty())
                sloupce = testsupport::columnsOf(radek);
            QCOMPARE(testsupport::columnsOf(radek), sloupce);
        }
        QCOMPARE(seznam->item(0)->subItem(0), QStringLiteral("1"));
    }

    // More than 50 holes refuse preview and print from the shell, even uncomputed; export does not.
    void limitTisku()
    {
        Zadat(L::Kruznice, V::Pocet, 51);
        testsupport::modals().expectBox();
        FOkno->aNahledExecute(nullptr);
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(
            boxy[0].text, pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsMNOHOOTVORUPROTISK")));
    }

    // The circle written in each text format equals the reference file byte for byte.
    void exportSouboru_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("vzor");
        QTest::newRow("text") << 1 << QStringLiteral("circle.txt");
        QTest::newRow("CSV") << 2 << QStringLiteral("circle.csv");
        QTest::newRow("XML") << 3 << QStringLiteral("circle.xml");
        QTest::newRow("HTML") << 6 << QStringLiteral("circle.html");
    }
    void exportSouboru()
    {
        QFETCH(int, typ);
        QFETCH(QString, vzor);
        Kruznice();
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(vzor);
        UlozitJako(typ, soubor);
        testsupport::modals().expectBox();
        FOkno->aExportExecute(nullptr);
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text,
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsEXPORTOK")));
        QCOMPARE(Precist(soubor), Precist(QStringLiteral(PELVANT_SOURCE_DIR "/tests/export/data/") + vzor));
    }

    // The spreadsheet holds the holes in rows 11 to 18, the coordinates as numbers, the
    // ordinals and the axes (one named by a digit) as texts; the document ends in an empty
    // paragraph and takes the list title with ":".
    void exportKancelar()
    {
        QVERIFY(testsupport::showFocused(*FOkno, FList->edtPravOtvNastaveniK2));
        FList->edtPravOtvNastaveniK2->clear();
        QTest::keyClicks(FList->edtPravOtvNastaveniK2, QStringLiteral("2"));
        Kruznice();
        const platform::exports::Document d = StrankaPravidelneOtvory.Obsah();
        QStringList prvniSloupec;
        for (const auto &bunka : platform::exports::XlsxWriter::cells(d)) {
            if (bunka.row < 11)
                continue;
            if (bunka.column == 1)
                prvniSloupec << QString::number(bunka.row) + QLatin1Char('=') + bunka.text;
            QCOMPARE(bunka.isNumber, bunka.column == 3 || bunka.column == 5);
            if (bunka.column == 4)
                QCOMPARE(bunka.text, QStringLiteral("2"));
        }
        QCOMPARE(prvniSloupec,
            QStringList({ "11=1.", "12=2.", "13=3.", "14=4.", "15=5.", "16=6.", "17=7.", "18=8." }));
        const QStringList odstavce = platform::exports::DocxWriter::paragraphs(d);
        QVERIFY(odstavce.contains(QStringLiteral("Souřadnice:")));
        QCOMPARE(odstavce.last(), QString());
    }

    // The line's XML: root primka, L in prumer, the count ungrouped.
    void exportPrimky()
    {
        Primka();
        Zadat(L::Primka, V::Pocet, 1000);
        FList->bbPravOtvSouradnicePClick();
        const platform::exports::Document d = StrankaPravidelneOtvory.Obsah();
        QCOMPARE(d.xml.name, QStringLiteral("primka"));
        QCOMPARE(d.xml.children.value(2).name, QStringLiteral("prumer"));
        QCOMPARE(d.xml.children.value(2).text, QStringLiteral("10 mm"));
        QCOMPARE(d.xml.children.value(1).text, QStringLiteral("1000"));
        QCOMPARE(QString(d.fields.first().shownText).replace(QChar(0xA0), u' '), QStringLiteral("1 000"));
        QCOMPARE(d.table.rows.size(), 1000);
    }
};

PELVANT_TEST(tst_PravidelneOtvoryL)
#include "tst_PravidelneOtvoryL.moc"
