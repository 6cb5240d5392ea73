/*
 * Shared steps for the tests of figure sheets: opening a page, resetting settings, and comparing
 * fields, hints, message boxes, the report and the printed text with what is expected. OtevritOkno
 * comes first, because it creates the global forms that ObnovitNastaveni and ZavritOkno use
 * without a check; ObnovitNastaveni then puts global settings back between tests. SloupceLokalu
 * and SloupceBarev add data columns, and NastavitBarvy reads those of the latter. The checks use
 * QtTest macros, whose failure leaves only the helper itself, so the calling test runs on unless
 * it asks whether it has failed.
 */
#include "tests/mathematics/PripravekObrazce.h"

#include "frame/DataModul.h"
#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/MoznostiF.h"
#include "frame/NahledF.h"
#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/Tisk.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "platform/report/Report.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "platform/widgets/Tag.h"
#include "shell/HlavniF.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace obrazec_test {

namespace {

// A sheet's balloon hint (an exact number, say) outlives the test that opened it.
void ZavritBublinu()
{
    if (dm && dm->jvbhNapoveda)
        dm->jvbhNapoveda->cancelHint();
}

} // namespace

void OveritZnaceni(const QWidget *Pole, TRole Role, const char *Nazev)
{
    std::optional<convar::TColor> barva;
    switch (Role) {
    case TRole::Vstup:
        barva = convar::HodnotyVstupu;
        break;
    case TRole::Nepouzite:
        barva = convar::HodnotyNepocitane;
        break;
    case TRole::Vysledek:
        barva = convar::HodnotySpocitane;
        break;
    case TRole::Zadna:
        break;
    }
    platform::FontStyle styl;
    // The style goes with the colour's value, not the role: the two colours NastavitBarvy sets
    // match none of these, so their fields must keep a plain font. The same holds for
    // TRole::Zadna, where barva is empty.
    if (barva == 0x0080FF80u)
        styl = platform::FontStyleFlag::Bold;
    else if (barva == 0x008080FFu || barva == 0x00C0C0C0u)
        styl = platform::FontStyleFlag::StrikeOut;
    // Obarvovat 0 puts the colour on the text and 1 on the background; with 2 both stay at the
    // window defaults, while the font style is still expected.
    const bool pismo = barva && convar::Obarvovat == 0, pozadi = barva && convar::Obarvovat == 1;
    QVERIFY2(platform::fontStyle(Pole) == styl, Nazev);
    QVERIFY2(platform::fieldTextColor(Pole)
            == platform::toQColor(pismo ? *barva : convar::TColor(platform::colors::clWindowText)),
        Nazev);
    QVERIFY2(platform::fieldBackground(Pole)
            == platform::toQColor(pozadi ? *barva : convar::TColor(platform::colors::clWindow)),
        Nazev);
}

bool JeVstup(const QWidget *Pole)
{
    // Tells an input by its background alone, so it needs Obarvovat at 1 and the input colour that
    // ObnovitNastaveni sets.
    return platform::fieldBackground(Pole) == platform::toQColor(pripravek::Vstup);
}

void OveritRadek(const QWidget *Tlacitko, const QWidget *Pole, const QWidget *JednotkaPrvek, int Kontext,
    const char *Titulek, const char *Jednotka, std::optional<TJednotkaPole> Konverze)
{
    const QByteArray nazev = Titulek;
    const auto *tlacitko = qobject_cast<const QAbstractButton *>(Tlacitko);
    QVERIFY2(tlacitko, nazev);
    QCOMPARE(tlacitko->text(), QString::fromUtf8(Titulek));
    QVERIFY2(platform::tagOf(Tlacitko) == -1, nazev);
    QVERIFY2(platform::tagOf(Pole) == -1, nazev);
    QVERIFY2(napoveda::KontextOf(Tlacitko) == Kontext, nazev);
    QVERIFY2(napoveda::KontextOf(Pole) == Kontext, nazev);
    const auto *jednotka = qobject_cast<const QToolButton *>(JednotkaPrvek);
    // A null Jednotka means the row must have no unit button; a widget of another class counts as
    // none, since the cast gives null.
    QVERIFY2((jednotka != nullptr) == (Jednotka != nullptr), nazev);
    if (!jednotka)
        return;
    QCOMPARE(jednotka->text(), QString::fromUtf8(Jednotka));
    QVERIFY2(platform::tagOf(jednotka) == 1001, nazev);
    QVERIFY2(napoveda::KontextOf(jednotka) == Kontext, nazev);
    QVERIFY2(hlavni::PoleJednotky(jednotka) == Pole, nazev);
    QVERIFY2(hlavni::JednotkaTlacitka(jednotka) == Konverze, nazev);
}

void OveritNapovedu(
    platform::ResultButton *Tlacitko, const QLabel *Vyplnit, const QLabel *Hlaseni, const QString &Text)
{
    const auto barva = [Hlaseni] { return Hlaseni->palette().color(Hlaseni->foregroundRole()); };
    Q_EMIT Tlacitko->mouseMoved(QPoint(2, 2));
    QCOMPARE(Hlaseni->text(), Text);
    // isVisible also needs the ancestors shown, so a check with a non-empty Text works only in a
    // shown window.
    QCOMPARE(Vyplnit->isVisible(), !Text.isEmpty());
    if (!Text.isEmpty()) {
        QCOMPARE(barva(), QColor(0x80, 0x80, 0x80));
        QVERIFY(!Hlaseni->font().bold());
    }
    Q_EMIT Tlacitko->mouseLeft();
    QVERIFY(Vyplnit->isHidden());
    QVERIFY(Hlaseni->text().isEmpty());
    QVERIFY(Hlaseni->font().bold());
    QCOMPARE(barva(), QColor(0xFF, 0x00, 0x00));
}

void OveritChybuModelu(const std::function<void()> &Stisk)
{
    // The box is announced before the press that raises it. The count is compared before boxy[0]
    // is read, so a missing box fails the check instead of indexing an empty list.
    testsupport::modals().expectBox();
    Stisk();
    const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
    QCOMPARE(boxy.size(), 1);
    QVERIFY2(boxy[0].text.startsWith(pripravek::Obecne("rsVYJIMKA")), qPrintable(boxy[0].text));
    QCOMPARE(boxy[0].title, convar::rsCHYBA);
}

void OveritNevypocitano(TFormHlavni &Okno)
{
    QCOMPARE(testsupport::onlyBoxText([&Okno] { Okno.Akce(QStringLiteral("aNahled"))->trigger(); }),
        pripravek::Obecne("rsNENIVYPOCITANO"));
}

void OveritChybuVzorce(const std::function<bool()> &Vypocet, const QString &Zprava)
{
    testsupport::modals().expectBox();
    QVERIFY(!Vypocet());
    const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
    QCOMPARE(boxy.size(), 1);
    QCOMPARE(boxy[0].title, QStringLiteral("Chyba"));
    QVERIFY(boxy[0].style & platform::mb::IconError);
    // Zprava is given without its full stop: "x" must end the box as "CHYBA: x.", whatever stands
    // before it.
    QVERIFY2(boxy[0].text.endsWith(QStringLiteral("CHYBA: ") + Zprava + QLatin1Char('.')),
        qPrintable(boxy[0].text));
}

// Pole is a reference so that it is read after Vypocet has written it; a copy would hold the value
// from before. The calculation must report success, leave an infinity or NaN there and raise no
// box, unlike OveritChybuVzorce, where it returns false.
void OveritBezObrazce(const std::function<bool()> &Vypocet, const double &Pole)
{
    QVERIFY(Vypocet());
    QVERIFY2(!std::isfinite(Pole), qPrintable(QString::number(Pole)));
    QVERIFY(testsupport::modals().takeBoxes().isEmpty());
}

void OveritRadek(const TRadekVeliciny &Radek, const TOcekavanyRadek &Ocekavany, int Kontext)
{
    OveritRadek(Radek.Tlacitko, Radek.Pole, Radek.JednotkaTlacitko, Kontext, Ocekavany.Titulek,
        Ocekavany.Jednotka, Ocekavany.Konverze);
    QCOMPARE(Radek.Tlacitko->palette().color(QPalette::Active, QPalette::ButtonText), Ocekavany.Barva);
    QVERIFY(Radek.Cislo() && Radek.Cislo()->zeroEmpty());
}

void SloupceLokalu()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("cislo");
    QTest::newRow("comma locale") << QLocale(QLocale::Czech, QLocale::Czechia) << QStringLiteral("2,5");
    QTest::newRow("point locale") << QLocale(QLocale::English, QLocale::UnitedStates)
                                  << QStringLiteral("2.5");
}

QString Zprava(const char *Obrazec, const char *Podminka)
{
    // The QString argument picks the overload below, so this does not call itself.
    return Zprava(Obrazec, pripravek::Obecne(Podminka));
}

QString Zprava(const char *Obrazec, const QString &Proc)
{
    const QString veta = pripravek::Obecne(Obrazec);
    return Proc.isEmpty() ? veta : veta + QLatin1Char(' ') + Proc;
}

void SloupceBarev()
{
    QTest::addColumn<int>("obarvovat");
    QTest::addColumn<bool>("vychozi");
    for (int o : { 0, 1, 2 }) {
        QTest::addRow("colouring %d, default colours", o) << o << true;
        QTest::addRow("colouring %d, user colours", o) << o << false;
    }
}

void NastavitBarvy()
{
    // Works only in a test whose data function called SloupceBarev. The default case changes no
    // colour and so relies on ObnovitNastaveni having run before; what is set here stays until it
    // runs again.
    QFETCH(int, obarvovat);
    QFETCH(bool, vychozi);
    convar::Obarvovat = quint8(obarvovat);
    if (!vychozi) {
        convar::HodnotySpocitane = 0x0000FF00;
        convar::HodnotyNepocitane = 0x000000FF;
    }
}

void OveritRadkySestavy(const TReportForm &Sestava, const QList<TRadekSestavy> &Radky)
{
    // Report rows count from 1 and Radky from 0. With 3 expected rows, 4 to 23 must be blank, so a
    // row too many is caught; entries of Radky past the 23rd are not compared.
    for (int n = 1; n <= 23; ++n) {
        const QByteArray radek = QByteArray::number(n);
        if (n > Radky.size()) {
            QVERIFY2(Sestava.rllblText(n)->caption().isEmpty(), radek);
            QVERIFY2(Sestava.rllblHodnota(n)->caption().isEmpty(), radek);
            QVERIFY2(Sestava.rllblSymbolRadku(n)->caption().isEmpty(), radek);
            continue;
        }
        const TRadekSestavy &r = Radky[n - 1];
        QCOMPARE(Sestava.rllblText(n)->caption(), r.Text);
        QCOMPARE(Sestava.rllblSymbolRadku(n)->caption(), r.Symbol);
        // The expected text comes from the field as it is now, so the fields must not change
        // between the preview and this check.
        QCOMPARE(Sestava.rllblHodnota(n)->caption(), sestava::TextPole(r.Pole));
        QCOMPARE(Sestava.rllblHodnota(n)->fontStyle(), report::fontStyleOf(r.Pole->font()));
        QCOMPARE(Sestava.rllblJednotka(n)->caption(), r.Jednotka);
    }
}

void UlozitPdf(const TReportForm &Sestava, const QString &Nazev)
{
    const QString pdf = QDir::temp().filePath(Nazev + QStringLiteral(".pdf"));
    QString chyba;
    QVERIFY2(Sestava.rlrptStandard->save(report::Format::Pdf, pdf, &chyba), qPrintable(chyba));
    // A rough floor that a file with hardly any content would not reach; the file is left in the
    // temporary directory.
    QVERIFY(QFileInfo(pdf).size() > 1000);
}

void OveritSestavu(TFormHlavni &Okno, const char *Kod, const QString &Titulek,
    const QList<TRadekSestavy> &Radky, int Tucny, int Preskrtnuty, const QString &Pdf)
{
    // Asked before the preview, which on a page with nothing calculated brings up a box instead
    // (see OveritNevypocitano).
    QVERIFY(VystupyStranek::Najit(QLatin1String(Kod))->SpravnyVysledek());
    const TReportForm &s = pripravek::Sestava([&Okno] { Okno.Akce(QStringLiteral("aNahled"))->trigger(); });
    QCOMPARE(s.rllblPolozka->caption(), Titulek);
    OveritRadkySestavy(s, Radky);
    // OveritRadkySestavy compares styles with the field's own, so this pins the style itself.
    // Tucny and Preskrtnuty are rows from 1; 0 leaves the check out.
    if (Tucny > 0)
        QCOMPARE(s.rllblHodnota(Tucny)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
    if (Preskrtnuty > 0)
        QCOMPARE(s.rllblHodnota(Preskrtnuty)->fontStyle(), report::FontStyles(report::FontStyle::StrikeOut));
    QVERIFY(!s.rlimgZaklad->isEmpty());
    QCOMPARE(s.rllblInfo->caption(), pripravek::Obecne("rsINFODATA"));
    UlozitPdf(s, Pdf);
}

QString RadekTisku(const QString &Popis, const QString &Hodnota, const QString &Jednotka)
{
    // Padding comes before RtfText, so widths count plain characters: "a", "2,5" and "mm" give 35
    // + 15 + 1 + 2 + 1 = 54 of them. The value is aligned right, and an empty unit still takes one
    // space.
    return QStringLiteral("\\pard\\f1")
        + TTisk::RtfText(QStringLiteral("%1%2 %3 ").arg(Popis, -35).arg(Hodnota, 15).arg(Jednotka, -1))
        + QStringLiteral("\\par");
}

void OveritTisk(const QString &Stranka, const QStringList &Parametry)
{
    const QStringList &radky = TiskRTF.TiskovaSestava;
    QVERIFY(radky.value(0).startsWith(QStringLiteral("{\\rtf1")));
    QCOMPARE(radky.value(4),
        QStringLiteral("\\pard\\fs22\\b\\ul ") + TTisk::RtfText(Stranka) + QStringLiteral("\\ul0\\b0\\par"));
    QCOMPARE(radky.mid(5, Parametry.size()), Parametry);
    // Five lines stand before the parameters and five after: 3 parameters fill indices 5 to 7 of
    // 13 lines.
    QCOMPARE(radky.size(), Parametry.size() + 10);
    QCOMPARE(radky.last(), QStringLiteral("}"));
    QCOMPARE(FormNahled->Rtf(), TiskRTF.RtfDokument());
    QVERIFY(!FormNahled->isVisible());
}

std::unique_ptr<TFormHlavni> OtevritOkno(const char *Akce, const char *Nazev)
{
    // Created once and shared by later windows; ZavritOkno hides FormObrazek and does not delete
    // it.
    if (!FormObrazek)
        FormObrazek = new TFormObrazek();
    if (!FormNahled)
        FormNahled = new TFormNahled();
    std::unique_ptr<TFormHlavni> okno = pripravek::Okno(false);
    // A page that does not open gives null, so the caller has to test the result.
    if (okno && !pripravek::Otevrit(*okno, Akce, Nazev))
        okno.reset();
    return okno;
}

void ObnovitNastaveni()
{
    // The defaults go first, so that they cannot overwrite the settings made below.
    convar::NastavitVychoziHodnoty();
    convar::VsechnaDesetinnaMista = false;
    convar::HodnotyVstupu = pripravek::Vstup;
    testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    FormObrazek->hide();
    // No field keeps the focus, and with it the cursor colour, from the test before.
    if (QWidget *fokus = QApplication::focusWidget())
        fokus->clearFocus();
    ZavritBublinu();
}

void PotvrditMoznosti(TFormHlavni &Okno)
{
    // Remembers whether the form was made here; only then is it deleted and the pointer cleared,
    // so a form that existed before survives.
    const bool vlastni = !FormMoznosti;
    if (vlastni)
        FormMoznosti = new TFormMoznosti;
    // The answer is prepared before the action opens the dialog; it sets 3, presses OK and passes
    // on the dialog's result.
    testsupport::modals().expectDialog([](QDialog &d) {
        d.findChild<platform::SpinEdit *>(QStringLiteral("jvseDesetinnaMista"))->setValue(3);
        d.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        return d.result();
    });
    Okno.Akce(QStringLiteral("aMoznosti"))->trigger();
    testsupport::modals().verifyAllUsed();
    if (vlastni) {
        delete FormMoznosti;
        FormMoznosti = nullptr;
    }
}

void ZavritOkno(std::unique_ptr<TFormHlavni> &Okno)
{
    // The picture and the hint go before the window, and the locale is set back for whatever test
    // comes next.
    FormObrazek->hide();
    ZavritBublinu();
    pripravek::Zavrit(Okno);
    testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
}

} // namespace obrazec_test
