/*
 * Drives the Roman numeral and inch fraction page of the main window, and the model under it,
 * through Qt Test. For each test, init opens a new window with the page and clears the two global
 * result flags, and cleanup restores the clipboard, the locale and the window. The model tests
 * call TCislice directly. The page tests go through the helpers Rimsky, Zlomek and Tabulka, which
 * fill fields and press buttons, then check texts, colours, bold and the shared flag
 * StrankaCislice.SpravnyVysledek. Reports and exports come last and start from the same page
 * state. A test that provokes a message box must announce it before the action and take it
 * afterwards.
 */
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "platform/Exception.h"
#include "platform/export/DocxWriter.h"
#include "platform/export/XlsxWriter.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TextRoom.h"
#include "shell/HlavniF.h"
#include "tables/Prevod.h"
#include "tables/number_systems/CiselneSoustavyL.h"
#include "tables/numerals/Cislice.h"
#include "tables/numerals/CisliceL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"
#include "tests/tables/ExportTabulek.h"
#include "tests/tables/VlozitText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using L = TListCislice;
using platform::FontStyle;
using platform::FontStyleFlag;
using Prevod::StrankaCislice;

namespace {

// Field backgrounds are read back as QColor while the program's palette is TColor, so the expected
// side goes through this conversion before a compare. The parameter hides the function's own name
// inside the body.
QColor Barva(convar::TColor Barva)
{
    return platform::toQColor(Barva);
}

// The one box shown since the last call: its text and whether it is a warning.
std::pair<QString, bool> JedenBox()
{
    // Taking the boxes also empties the record, so each provoked box has to be checked before the
    // next one is provoked.
    const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
    // A wrong number of boxes comes back as text, for example "2 boxes", so the failed compare in
    // the calling test prints the count instead of reading past the list.
    if (boxy.size() != 1)
        return { QStringLiteral("%1 boxes").arg(boxy.size()), false };
    // Only bits 4 to 7 of the style are compared, where the icon sits, so the box's buttons do not
    // affect the answer.
    return { boxy[0].text, (boxy[0].style & 0xF0) == platform::mb::IconWarning };
}

// A line of the report memos with the middle column Prostredni right-aligned in 17.
QString RadekSestavy(const QString &Prvni, const QString &Prostredni, const QString &Posledni)
{
    // The widths add up to 45 + 2 + 17 + 1 + 13 = 78 characters. The justifying calls pad but do
    // not cut, so a longer text would push the rest of the line to the right. A two-column table
    // passes a single blank as its middle column.
    return Prvni.leftJustified(45) + QStringLiteral("  ") + Prostredni.rightJustified(17) + QLatin1Char(' ')
        + Posledni.rightJustified(13);
}

} // namespace

// The numerals: the model's Roman conversions, table and fractions, the sheet's two tabs driven
// as a user does, its report and its exports.
class tst_Cislice : public QObject
{
    Q_OBJECT

private:
    // FOkno owns the window. FList is a borrowed pointer to the page in it, set again by init for
    // every test, so it must not be used once cleanup has closed the window.
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    // Each row becomes its caption and subitems joined by single blanks, so the numeral table's
    // row for 1994 reads "1994 MCMXCIV".
    QStringList Radky(const platform::ListView *Seznam) const
    {
        QStringList radky;
        for (int i = 0; i < Seznam->itemCount(); ++i)
            radky << (QStringList { Seznam->item(i)->caption() } + Seznam->item(i)->subItems()).join(u' ');
        return radky;
    }
    // The text is sent as key presses rather than set, so the field's letter filter and
    // upper-casing take part. The field is cleared first, otherwise the letters would join those
    // of an earlier call.
    void Rimsky(const QString &Psano) const
    {
        FList->edtCiRimsky->clear();
        QTest::keyClicks(FList->edtCiRimsky, Psano);
        FList->btnCiArabsky->click();
    }
    // The tab is switched before the conversion because a switch drops the result; done after the
    // click it would undo what the caller wants to check.
    void Zlomek(int Citatel, int Jmenovatel) const
    {
        FList->pcCislice->setActivePageIndex(L::Zlomky);
        FList->jvseCiZlomekCitatel->setValue(Citatel);
        FList->jvseCiZlomekJmenovatel->setValue(Jmenovatel);
        FList->btnCiPrevestZlomek->click();
    }
    // Goes through the page's own range fields and button, so the fields' side effect on the
    // number-systems page happens here too.
    void Tabulka(int Od, int Do) const
    {
        FList->jvseCiTabulkaOd->setValue(Od);
        FList->jvseCiTabulkaDo->setValue(Do);
        FList->btnTabulka->click();
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and before every data row, so no row sees the
    // fields or lists left by the row before. A failed check here keeps the test body from
    // running.
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        // The page objects outlive the windows of the earlier tests.
        StrankaCislice.SpravnyVysledek = false;
        // The test of the table expects this flag to rise and then fall; a true left by an earlier
        // test would hide a conversion that set nothing.
        Prevod::StrankaCiselneSoustavy.SpravnyVysledek = false;
        FList = pripravek::Otevrit<L>(*FOkno, "aCislice", "tsCislice");
        QVERIFY(FList);
    }
    // Runs after a failed test as well. Some tests switch to the English locale and the paste
    // tests may fill the clipboard, while the captions expected elsewhere are Czech, so both are
    // put back before the next window opens.
    void cleanup()
    {
        QApplication::clipboard()->clear();
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
        pripravek::Zavrit(FOkno);
    }

    void modelArabske_data()
    {
        QTest::addColumn<QString>("rimske");
        QTest::addColumn<int>("arabske");
        QTest::addColumn<bool>("varovani");
        QTest::newRow("1994") << "MCMXCIV" << 1994 << false;
        QTest::newRow("lower case") << "mcmxciv" << 1994 << false;
        QTest::newRow("3999 no warning") << "MMMCMXCIX" << 3999 << false;
        QTest::newRow("4000 cut") << "MMMM" << 3999 << true;
        // 66 times 1000 is 66000, more than 16 bits hold. A sum that wrapped round would end at
        // 66000 - 65536 = 464, a plausible number with no warning, so the row demands 3999 and the
        // warning.
        QTest::newRow("66 M saturated then cut") << QString(66, u'M') << 3999 << true;
        QTest::newRow("empty") << "" << 0 << false;
        // Letters that are not Roman add nothing and raise no error in the model; keeping them out
        // is the work of the page's field.
        QTest::newRow("foreign letters") << "AB" << 0 << false;
    }
    void modelArabske()
    {
        QFETCH(QString, rimske);
        QFETCH(int, arabske);
        QFETCH(bool, varovani);
        Cislice::TCislice m;
        // The flag starts as the opposite of what is expected, so the conversion has to write it
        // in both directions. For "MCMXCIV" it starts true and must come back false; a conversion
        // that only ever raised it would fail.
        m.VarovaniMax = !varovani;
        m.RimskeCislo = rimske;
        m.VysledneArabskeCislo();
        QCOMPARE(int(m.ArabskeCislo), arabske);
        QCOMPARE(m.VarovaniMax, varovani);
    }

    // The cut applies on this way too: 4000 and 65535, the largest 16-bit value, both give the
    // numeral of 3999 with the flag raised, while 3999 itself leaves it down.
    void modelRimske_data()
    {
        QTest::addColumn<int>("arabske");
        QTest::addColumn<QString>("rimske");
        QTest::addColumn<bool>("varovani");
        QTest::newRow("1") << 1 << "I" << false;
        QTest::newRow("1994") << 1994 << "MCMXCIV" << false;
        QTest::newRow("3999 no warning") << 3999 << "MMMCMXCIX" << false;
        QTest::newRow("4000 cut") << 4000 << "MMMCMXCIX" << true;
        QTest::newRow("65535 cut") << 65535 << "MMMCMXCIX" << true;
    }
    void modelRimske()
    {
        QFETCH(int, arabske);
        QFETCH(QString, rimske);
        QFETCH(bool, varovani);
        Cislice::TCislice m;
        m.VarovaniMax = !varovani;
        // The model takes a 16-bit number, so a row above 65535 would be silently reduced here
        // before the model saw it.
        m.ArabskeCislo = static_cast<std::uint16_t>(arabske);
        m.VysledneRimskeCislo();
        QCOMPARE(m.RimskeCislo, rimske);
        QCOMPARE(m.VarovaniMax, varovani);
    }

    void modelTabulka()
    {
        // The list starts with a foreign row to show that RimskaCisla replaces the content rather
        // than adding to it. The backward range 10 to 5 must then leave nothing, not even the old
        // row.
        QList<Cislice::TRadekCislic> tabulka { { QStringLiteral("7"), QStringLiteral("VII") } };
        Cislice::Cislice.RimskaCisla(tabulka, 10, 5);
        QVERIFY(tabulka.isEmpty());
        // Both ends belong to the range, so 1 to 3999 gives 3999 rows.
        Cislice::Cislice.RimskaCisla(tabulka, 1, 3999);
        QCOMPARE(tabulka.size(), 3999);
        QCOMPARE(tabulka.first(), (Cislice::TRadekCislic { QStringLiteral("1"), QStringLiteral("I") }));
        QCOMPARE(
            tabulka.last(), (Cislice::TRadekCislic { QStringLiteral("3999"), QStringLiteral("MMMCMXCIX") }));
        // A range of one number gives one row, and the 3999 rows of the call before are gone.
        Cislice::Cislice.RimskaCisla(tabulka, 48, 48);
        QCOMPARE(
            tabulka, (QList<Cislice::TRadekCislic> { { QStringLiteral("48"), QStringLiteral("XLVIII") } }));
    }

    void modelZlomky_data()
    {
        QTest::addColumn<int>("citatel");
        QTest::addColumn<int>("jmenovatel");
        QTest::addColumn<double>("palce");
        QTest::addColumn<double>("milimetry");
        QTest::newRow("1/8") << 1 << 8 << 0.125 << 3.175;
        QTest::newRow("100/1") << 100 << 1 << 100.0 << 2540.0;
        QTest::newRow("2/4 as 1/2") << 2 << 4 << 0.5 << 12.7;
        // A third has no finite decimal form, so the expected values are computed instead of
        // written out. Rounding the inches to 0.333 first would give 8.4582 mm instead of about
        // 8.4667.
        QTest::newRow("1/3 not rounded") << 1 << 3 << 1.0 / 3.0 << 1.0 / 3.0 * 25.4;
        QTest::newRow("1/100") << 1 << 100 << 0.01 << 0.254;
    }
    void modelZlomky()
    {
        QFETCH(int, citatel);
        QFETCH(int, jmenovatel);
        QFETCH(double, palce);
        QFETCH(double, milimetry);
        Cislice::TCislice m;
        // The model takes both parts as 8-bit numbers, so rows must stay within 0 to 255.
        m.VysledneZlomky(static_cast<std::uint8_t>(citatel), static_cast<std::uint8_t>(jmenovatel));
        PRESNE(m.Palce, palce);
        PRESNE(m.Milimetry, milimetry);
    }

    void modelNulovyJmenovatel()
    {
        Cislice::TCislice m;
        // A floating-point division by zero would quietly yield infinity; the model has to throw
        // instead.
        QVERIFY_THROWS_EXCEPTION(platform::DivisionByZeroError, m.VysledneZlomky(1, 0));
    }

    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("D05"));
        QCOMPARE(FOkno->Vypocty(TOblast::Prevody)->activePage(), FList);
        // All five number fields open at 1, which makes the first fraction 1/1 and keeps its
        // denominator off zero.
        for (platform::SpinEdit *pole : { FList->jvseCiArabsky, FList->jvseCiTabulkaOd,
                 FList->jvseCiTabulkaDo, FList->jvseCiZlomekCitatel, FList->jvseCiZlomekJmenovatel })
            QCOMPARE(pole->value(), 1.0);
        QVERIFY(!StrankaCislice.SpravnyVysledek);
    }

    // Typed letters pass only as Roman letters and show in upper case; the numeral is converted,
    // the input marked as input, the result as computed.
    void rimskeNaArabske()
    {
        // The digit, the blank and the hyphen are dropped as they are typed, which leaves MCMXCIV:
        // 1000 + 900 + 90 + 4 = 1994.
        Rimsky(QStringLiteral("mc1m xc-iv"));
        QCOMPARE(FList->edtCiRimsky->text(), QStringLiteral("MCMXCIV"));
        QCOMPARE(FList->jvseCiArabsky->value(), 1994.0);
        QVERIFY(StrankaCislice.SpravnyVysledek);
        QCOMPARE(platform::fieldBackground(FList->edtCiRimsky), Barva(convar::HodnotyVstupu));
        QCOMPARE(platform::fieldBackground(FList->jvseCiArabsky), Barva(convar::HodnotySpocitane));
        QCOMPARE(platform::fontStyle(FList->edtCiRimsky), FontStyle());
        QCOMPARE(platform::fontStyle(FList->jvseCiArabsky), FontStyle(FontStyleFlag::Bold));

        // The Arabic way back, marked the other way round.
        FList->jvseCiArabsky->setValue(3999);
        FList->btnCiRimsky->click();
        QCOMPARE(FList->edtCiRimsky->text(), QStringLiteral("MMMCMXCIX"));
        QCOMPARE(platform::fieldBackground(FList->jvseCiArabsky), Barva(convar::HodnotyVstupu));
        QCOMPARE(platform::fontStyle(FList->edtCiRimsky), FontStyle(FontStyleFlag::Bold));
        // Covers both conversions above, as no box has been taken since the test began. 3999 is
        // the largest number that converts without the warning.
        QVERIFY(testsupport::modals().takeBoxes().isEmpty());

        // Tab still leaves the field.
        QVERIFY(testsupport::showFocused(*FOkno, FList->edtCiRimsky));
        QTest::keyClick(FList->edtCiRimsky, Qt::Key_Tab);
        QVERIFY(!FList->edtCiRimsky->hasFocus());
    }

    // A numeral pasted or dropped as a spreadsheet's cell brings it is the numeral meant: the
    // blanks, tabs and the line break around it go, its letters show in upper case, and it is
    // converted without a box. By Ctrl+V, the menu's Vložit and a drop, in either locale.
    void vlozeneRimske_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("jak");
        QTest::addColumn<QString>("schranka");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("arabsky");
        // Two locales, three ways of inserting and two texts make twelve rows. The locale and the
        // way are part of each row's name, so a failure tells which combination broke.
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            for (const char *jak : { "Ctrl+V", "menu", "drop" }) {
                const QByteArray n = jazyk.name().toLatin1() + ", " + jak;
                // clang-format off
                QTest::addRow("%s: XIV with a line break", n.constData()) << jazyk << jak << "XIV\n" << "XIV" << 14.0;
                QTest::addRow("%s: xlii with a tab and CR LF", n.constData()) << jazyk << jak << "\txlii\r\n" << "XLII" << 42.0;
                // clang-format on
            }
        }
    }
    void vlozeneRimske()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, jak);
        QFETCH(QString, schranka);
        // The locale changes after init has opened the window, so the page must cope with a switch
        // while it is open.
        testsupport::setLocale(jazyk);
        QLineEdit *pole = FList->edtCiRimsky;
        VlozitText(*FOkno, pole, jak, schranka);
        // QTEST compares with the named column of the current row, which is why "text" and
        // "arabsky" are not fetched above.
        QTEST(pole->text(), "text");
        QTest::mouseClick(FList->btnCiArabsky, Qt::LeftButton);
        QVERIFY(testsupport::modals().takeBoxes().isEmpty());
        QTEST(FList->jvseCiArabsky->value(), "arabsky");
        QVERIFY(StrankaCislice.SpravnyVysledek);
    }

    // A numeral above 3999 is cut with the warning, 66 M as well.
    void velkeRimske_data()
    {
        QTest::addColumn<QString>("rimske");
        QTest::newRow("4000") << "MMMM";
        QTest::newRow("66 M") << QString(66, u'M');
    }
    void velkeRimske()
    {
        QFETCH(QString, rimske);
        // The box opens and is answered inside the button's click, so it has to be announced
        // before the click; afterwards would be too late.
        testsupport::modals().expectBox();
        Rimsky(rimske);
        QCOMPARE(JedenBox(), std::make_pair(pripravek::Obecne("rsVELKERIMSKECISLO"), true));
        // The cut is written back into the Roman field as well, so the two fields agree, and the
        // pair still counts as a valid result despite the warning.
        QCOMPARE(FList->edtCiRimsky->text(), QStringLiteral("MMMCMXCIX"));
        QCOMPARE(FList->jvseCiArabsky->value(), 3999.0);
        QVERIFY(StrankaCislice.SpravnyVysledek);
    }

    // An empty field is an input error: nothing is marked, there is no result, and the field of
    // the press shows no number of the conversion before.
    void prazdneRimske()
    {
        // A successful conversion comes first, so that the flag and the number 12 have something
        // to lose when the empty field is converted.
        FList->jvseCiArabsky->setValue(12);
        FList->btnCiRimsky->click();
        QVERIFY(StrankaCislice.SpravnyVysledek);
        FList->edtCiRimsky->clear();
        testsupport::modals().expectBox();
        FList->btnCiArabsky->click();
        const std::pair<QString, bool> box = JedenBox();
        QCOMPARE(box.first, pripravek::Obecne("rsCHVSTUP"));
        QVERIFY(FList->jvseCiArabsky->isEmpty());
        QVERIFY(!StrankaCislice.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(FList->jvseCiArabsky), FontStyle());
    }

    // Editing the Roman field returns both fields to the window colours, the edited one to the
    // focus colour; the numeral the conversion wrote is no result of the edited one any more and
    // loses its bold, as the colours go.
    void zmenaRimske()
    {
        Rimsky(QStringLiteral("XII"));
        // The edited field shows the focus colour only while it has the focus, so the focus is set
        // before typing.
        QVERIFY(testsupport::showFocused(*FOkno, FList->edtCiRimsky));
        // The letter must be one the filter accepts; a rejected one would leave the text unchanged
        // and nothing would be reset.
        QTest::keyClicks(FList->edtCiRimsky, QStringLiteral("i"));
        QVERIFY(!StrankaCislice.SpravnyVysledek);
        QCOMPARE(platform::fieldBackground(FList->edtCiRimsky), Barva(convar::Kurzor));
        QCOMPARE(platform::fieldBackground(FList->jvseCiArabsky), Barva(platform::colors::clWindow));
        QCOMPARE(platform::fontStyle(FList->jvseCiArabsky), FontStyle());
    }

    // The longest Roman numeral, a result set bold, shows whole (a cut one reads as another
    // number) and neither widens its field nor moves the list beside it, in the window as it
    // opens and made wide, in either locale: typing after it (the bold going) leaves every place
    // as it was.
    void mistaPoBolde_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<bool>("siroke");
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            QTest::addRow("%s", qPrintable(jazyk.name())) << jazyk << false;
            QTest::addRow("%s, wide window", qPrintable(jazyk.name())) << jazyk << true;
        }
    }
    void mistaPoBolde()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(bool, siroke);
        testsupport::setLocale(jazyk);
        if (siroke)
            FOkno->resize(1222, FOkno->height());
        // Layout changes are posted and carried out later. Sending the waiting requests first
        // makes the rectangles the settled ones, otherwise a shift caused by the bold text could
        // be missed.
        const auto mista = [this] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return QList<QRect> { FList->edtCiRimsky->geometry(), FList->jvseCiArabsky->geometry(),
                FList->lvCiRimske->geometry() };
        };
        // Taken before the first conversion, so that the bold state and the state after typing are
        // both measured against the untouched page.
        const QList<QRect> cerstve = mista();
        // 3888 is MMM DCCC LXXX VIII, 15 letters, more than any other number up to 3999 needs.
        FList->jvseCiArabsky->setValue(3888);
        FList->btnCiRimsky->click();
        QCOMPARE(FList->edtCiRimsky->text(), QStringLiteral("MMMDCCCLXXXVIII"));
        QCOMPARE(platform::fontStyle(FList->edtCiRimsky), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(mista(), cerstve);
        // Measured while the text is still bold and therefore at its widest; the edit below takes
        // the bold away.
        QVERIFY(platform::fitsIn(*FList->edtCiRimsky, FList->edtCiRimsky->text()));
        QVERIFY(testsupport::showFocused(*FOkno, FList->edtCiRimsky));
        // Puts the cursor at the end without selecting, so the typed letter is added to the
        // numeral instead of replacing it.
        FList->edtCiRimsky->end(false);
        QTest::keyClicks(FList->edtCiRimsky, QStringLiteral("i"));
        QCOMPARE(platform::fontStyle(FList->edtCiRimsky), FontStyle());
        QCOMPARE(mista(), cerstve);
    }

    // The table of a range; a backward range empties it; neither touches the result. The range
    // fields reset the number-systems page.
    void tabulka()
    {
        Tabulka(1, 3999);
        QCOMPARE(FList->lvCiRimske->itemCount(), 3999);
        // The table starts at 1, so index 1993 holds 1994. Reading with value() gives an empty
        // text if the row is absent, and the compare fails instead of the program stopping.
        QCOMPARE(Radky(FList->lvCiRimske).value(1993), QStringLiteral("1994 MCMXCIV"));
        QVERIFY(!StrankaCislice.SpravnyVysledek);
        Tabulka(10, 5);
        QCOMPARE(FList->lvCiRimske->itemCount(), 0);
        Tabulka(3, 4);
        // The result is made after the table is filled and checked after the table is cleared,
        // which shows that the clear button empties the list alone.
        Rimsky(QStringLiteral("V"));
        FList->btnCiVymazat->click();
        QCOMPARE(FList->lvCiRimske->itemCount(), 0);
        QVERIFY(StrankaCislice.SpravnyVysledek);

        auto *soustavy
            = qobject_cast<TListCiselneSoustavy *>(FOkno->List(QStringLiteral("tsCiselneSoustavy")));
        // The cast gives null if the page is missing or of another type, so this check has to come
        // before the pointer is used.
        QVERIFY(soustavy);
        soustavy->edtCSPuvodniHodnota->setText(QStringLiteral("10"));
        soustavy->btnCSPrevestClick();
        QVERIFY(Prevod::StrankaCiselneSoustavy.SpravnyVysledek);
        // The start of the range stands at 3 from the call above, so 2 is a real change. Changing
        // it alone, with no button pressed, must drop the other page's result and empty its list.
        FList->jvseCiTabulkaOd->setValue(2);
        QVERIFY(!Prevod::StrankaCiselneSoustavy.SpravnyVysledek);
        QCOMPARE(soustavy->lvCiselneSoustavy->itemCount(), 0);
    }

    // A fraction's inches and millimetres, marked as computed; adding lists the fraction as
    // typed with the values as shown.
    void zlomky_data()
    {
        QTest::addColumn<int>("citatel");
        QTest::addColumn<int>("jmenovatel");
        QTest::addColumn<double>("palce");
        QTest::addColumn<double>("milimetry");
        QTest::newRow("1/8") << 1 << 8 << 0.125 << 3.175;
        QTest::newRow("100/1") << 100 << 1 << 100.0 << 2540.0;
        QTest::newRow("2/4") << 2 << 4 << 0.5 << 12.7;
    }
    void zlomky()
    {
        QFETCH(int, citatel);
        QFETCH(int, jmenovatel);
        QFETCH(double, palce);
        QFETCH(double, milimetry);
        Zlomek(citatel, jmenovatel);
        PRESNE(FList->jvceCiPalce->value(), palce);
        PRESNE(FList->jvceCiMilimetry->value(), milimetry);
        QVERIFY(StrankaCislice.SpravnyVysledek);
        for (QWidget *pole : { FList->jvceCiPalce, FList->jvceCiMilimetry }) {
            QCOMPARE(platform::fieldBackground(pole), Barva(convar::HodnotySpocitane));
            QCOMPARE(platform::fontStyle(pole), FontStyle(FontStyleFlag::Bold));
        }
        FList->aCiPridat->trigger();
        // Built from the numbers as typed, so 2/4 must be listed as 2/4 and not reduced to 1/2,
        // although its values equal those of one half.
        const QString zlomek = QString::number(citatel) + QLatin1Char('/') + QString::number(jmenovatel);
        QCOMPARE(Radky(FList->lvCiZlomky),
            QStringList { zlomek + u' ' + FList->jvceCiPalce->displayText() + u' '
                + FList->jvceCiMilimetry->displayText() });
    }

    // Nothing is added before a conversion, nor while the fields show another fraction's values.
    void pridatBezVysledku()
    {
        FList->pcCislice->setActivePageIndex(L::Zlomky);
        FList->aCiPridat->trigger();
        QCOMPARE(FList->lvCiZlomky->itemCount(), 0);
        Zlomek(1, 8);
        // The inches and millimetres still belong to 1/8 at this point. Adding now would list 3/8
        // with the values of 1/8, so the edit must invalidate the result and the add must do
        // nothing.
        FList->jvseCiZlomekCitatel->setValue(3);
        QCOMPARE(platform::fieldBackground(FList->jvceCiPalce), Barva(platform::colors::clWindow));
        QCOMPARE(platform::fontStyle(FList->jvceCiPalce), FontStyle());
        FList->aCiPridat->trigger();
        QCOMPARE(FList->lvCiZlomky->itemCount(), 0);
    }

    void smazat()
    {
        Zlomek(1, 8);
        FList->aCiPridat->trigger();
        // Adding the same result twice gives two equal rows; duplicates are kept, and the later
        // counts of 2 and 1 rest on that.
        FList->aCiPridat->trigger();
        // With nothing selected, deleting only tells the user so.
        FList->lvCiZlomky->setSelectedItem(nullptr);
        testsupport::modals().expectBox();
        FList->aCiSmazat->trigger();
        QCOMPARE(JedenBox().first, pripravek::Obecne("rsNENIVYBPOLOZKA"));

        FList->lvCiZlomky->setSelectedItem(FList->lvCiZlomky->item(0));
        // Answering No must leave both rows and the selection alone: the Yes round below deletes
        // without selecting again.
        testsupport::modals().expectBox(platform::mb::IdNo);
        FList->aCiSmazat->trigger();
        QCOMPARE(JedenBox(), std::make_pair(pripravek::Obecne("rsSMAZATVYBPOLOZKU"), true));
        QCOMPARE(FList->lvCiZlomky->itemCount(), 2);
        testsupport::modals().expectBox(platform::mb::IdYes);
        FList->aCiSmazat->trigger();
        // Empties the record only; the question's text and icon were checked in the No round.
        testsupport::modals().takeBoxes();
        QCOMPARE(FList->lvCiZlomky->itemCount(), 1);
    }

    // A switch of tabs drops the result: the other tab's list is never shown as it.
    void zmenaZalozky()
    {
        Rimsky(QStringLiteral("X"));
        QVERIFY(StrankaCislice.SpravnyVysledek);
        // Both preview and export must now refuse with the same message, though a conversion was
        // made on the other tab.
        FList->pcCislice->setActivePageIndex(L::Zlomky);
        QVERIFY(!StrankaCislice.SpravnyVysledek);
        testsupport::modals().expectBox();
        FOkno->aNahledExecute(nullptr);
        QCOMPARE(JedenBox().first, pripravek::Obecne("rsNENIVYPOCITANO"));
        testsupport::modals().expectBox();
        FOkno->aExportExecute(nullptr);
        QCOMPARE(JedenBox().first, pripravek::Obecne("rsNENIVYPOCITANO"));
    }

    // More than 50 rows: preview and print refused even with a result, the export writes all.
    void mnohoRadku()
    {
        // 51 is the first count above the limit of 50.
        Tabulka(1, 51);
        Rimsky(QStringLiteral("X"));
        // Preview and print are run through pointers to members, each with its own announced box,
        // since JedenBox expects exactly one.
        for (auto akce : { &TFormHlavni::aNahledExecute, &TFormHlavni::aTiskExecute }) {
            testsupport::modals().expectBox();
            (FOkno.get()->*akce)(nullptr);
            QCOMPARE(JedenBox().first, pripravek::Obecne("rsMNOHOPOLOZEKPROTISK"));
        }
        const QStringList radky = exporttabulek::Exportovat(*FOkno, 2);
        // The title, the column heading and 51 rows make 53 lines.
        QCOMPARE(radky.size(), 53);
        QCOMPARE(radky.last(), QStringLiteral("51;LI"));
    }

    void sestavaRimske()
    {
        Tabulka(1, 3);
        Rimsky(QStringLiteral("XLII"));
        // The lambda opens the preview, and the report form that comes from it is read through the
        // returned reference.
        const TReportForm &r = pripravek::Sestava([this] { FOkno->aNahledExecute(nullptr); });
        // The blank before the closing bracket belongs to the report's caption; the export's title
        // has none.
        QCOMPARE(r.rllblPolozkaUz->caption(), QStringLiteral("Číslice (Římské číslice )"));
        QCOMPARE(r.rllblTextUz(1)->caption(), QStringLiteral("Arabsky"));
        QCOMPARE(r.rllblHodnotaUz(1)->caption(), QStringLiteral("42"));
        QCOMPARE(r.rllblTextUz(2)->caption(), QStringLiteral("Římsky"));
        QCOMPARE(r.rllblHodnotaUz(2)->caption(), QStringLiteral("XLII"));
        QCOMPARE(r.rllblText_Rozmery->caption(), QStringLiteral("Tabulka:"));
        QCOMPARE(r.rlmHlavickaUz->lines(), QStringList { RadekSestavy("Arabsky", " ", "Římsky") });
        QCOMPARE(r.rlmRozmeryUz->lines(),
            QStringList({ RadekSestavy("1", " ", "I"), RadekSestavy("2", " ", "II"),
                RadekSestavy("3", " ", "III") }));
        // Only the presence of the info text is required, not its wording.
        QVERIFY(!r.rllblInfoUz->caption().isEmpty());
    }

    void sestavaZlomky()
    {
        Zlomek(1, 8);
        FList->aCiPridat->trigger();
        // The shown texts are read before the preview opens, so the report is held to what the
        // user saw, decimal sign and rounding included.
        const QString palce = FList->jvceCiPalce->displayText();
        const QString milimetry = FList->jvceCiMilimetry->displayText();
        const TReportForm &r = pripravek::Sestava([this] { FOkno->aNahledExecute(nullptr); });
        QCOMPARE(r.rllblPolozkaUz->caption(), QStringLiteral("Číslice (Palcové zlomky )"));
        QCOMPARE(r.rllblTextUz(1)->caption(), QStringLiteral("Palcový zlomek"));
        QCOMPARE(r.rllblHodnotaUz(1)->caption(), QStringLiteral("1/8"));
        QCOMPARE(r.rllblTextUz(2)->caption(), QStringLiteral("Převést"));
        QCOMPARE(r.rllblHodnotaUz(2)->caption(), QString());
        QCOMPARE(r.rllblHodnotaUz(3)->caption(), palce + QStringLiteral(" inch"));
        QCOMPARE(r.rllblHodnotaUz(4)->caption(), milimetry + QStringLiteral(" mm"));
        QCOMPARE(r.rllblText_Rozmery->caption(), QStringLiteral("Palcové zlomky:"));
        QCOMPARE(r.rlmHlavickaUz->lines(), QStringList { RadekSestavy("Palcový zlomek", "inch", "mm") });
        QCOMPARE(r.rlmRozmeryUz->lines(), QStringList { RadekSestavy("1/8", palce, milimetry) });
    }

    void exportRimske_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QStringList>("radky");
        // Each text column is padded to 15 characters and the columns are joined by a blank, so
        // "1" is followed by 15 blanks before "I". The trailing blanks are part of the expected
        // line.
        QTest::newRow("text") << 1
                              << QStringList { "Číslice (Římské číslice) - ", "",
                                     "Arabsky         Římsky         ", "1               I              ",
                                     "2               II             " };
        QTest::newRow("CSV") << 2
                             << QStringList { "Číslice (Římské číslice)", "Arabsky;Římsky", "1;I", "2;II" };
        // The element names carry no accents, unlike the captions of the other two formats.
        QTest::newRow("XML") << 3
                             << QStringList { "<?xml version=\"1.0\" encoding=\"windows-1250\"?>",
                                    "<!--Pelvantor 8-->", "<cislice>", "  <rimske>", "    <polozka>",
                                    "      <arabsky>1</arabsky>", "      <rimsky>I</rimsky>",
                                    "    </polozka>", "    <polozka>", "      <arabsky>2</arabsky>",
                                    "      <rimsky>II</rimsky>", "    </polozka>", "  </rimske>",
                                    "</cislice>" };
    }
    void exportRimske()
    {
        QFETCH(int, typ);
        QFETCH(QStringList, radky);
        Tabulka(1, 2);
        Rimsky(QStringLiteral("I"));
        QCOMPARE(exporttabulek::Exportovat(*FOkno, typ), radky);
    }

    // The fractions: the CSV caption with "'", the XML tree, the landscape document.
    void exportZlomky()
    {
        Zlomek(1, 8);
        FList->aCiPridat->trigger();
        const QString palce = FList->jvceCiPalce->displayText();
        const QString milimetry = FList->jvceCiMilimetry->displayText();
        // Spreadsheets tend to read a bare 1/8 as a date. The CSV row puts an apostrophe before
        // the fraction, while the XML and the workbook cells below hold it plain.
        QCOMPARE(exporttabulek::Exportovat(*FOkno, 2),
            QStringList({ "Číslice (Palcové zlomky)", "Palcový zlomek;inch;mm",
                QStringLiteral("'1/8;%1;%2").arg(palce, milimetry) }));
        const QStringList xml = exporttabulek::Exportovat(*FOkno, 3);
        // Skips the declaration and the comment line, which the export of the numerals already
        // checks.
        QCOMPARE(xml.mid(2),
            QStringList({ "<cislice>", "  <zlomky>", "    <polozka>", "      <zlomek>1/8</zlomek>",
                "      <inch>" + palce + "</inch>", "      <mm>" + milimetry + "</mm>", "    </polozka>",
                "  </zlomky>", "</cislice>" }));
        // The document is taken straight from the page, and the text and workbook writers are both
        // asked what they make of that one object, so no file is needed.
        const platform::exports::Document d = FList->Obsah();
        QVERIFY(d.docx.landscape);
        QCOMPARE(platform::exports::DocxWriter::paragraphs(d).mid(0, 3),
            QStringList({ "Číslice (Palcové zlomky) -", "Palcový zlomek  inch            mm             ",
                QStringLiteral("%1 %2 %3")
                    .arg(QStringLiteral("1/8").leftJustified(15), palce.leftJustified(15),
                        milimetry.leftJustified(15)) }));
        QVERIFY(platform::exports::DocxWriter::documentXml(d).contains("w:orient=\"landscape\""));
        // Rows and columns count from 1. Flattening each cell to "row,column=text", such as
        // "3,1=1/8", lets one compare check position and content together and show the difference.
        QStringList bunky;
        for (const auto &bunka : platform::exports::XlsxWriter::cells(d))
            bunky << QStringLiteral("%1,%2=%3").arg(bunka.row).arg(bunka.column).arg(bunka.text);
        QCOMPARE(bunky,
            QStringList({ "1,1=Číslice (Palcové zlomky)", "2,1=Palcový zlomek", "2,2=inch", "2,3=mm",
                "3,1=1/8", "3,2=" + palce, "3,3=" + milimetry }));
    }
};

// The class carries Q_OBJECT and is declared in a source file rather than a header, so the
// generated moc code has to be included here, after the class is complete.
PELVANT_TEST(tst_Cislice)
#include "tst_Cislice.moc"
