/*
 * Gives the machining tests a program start, a main window, and ways to fill fields, press buttons
 * and read results. Start() loads settings and texts and creates the shared forms; Ukazane()
 * builds on it, and the Okno functions adjust what it returns. Settings, language texts and forms
 * are globals that outlive a test, so each start sets them again. Message boxes and dialogs are
 * announced to testsupport::modals() before the action that opens them and collected afterwards.
 */
#include "tests/machining/PripravekObrabeni.h"

#include "app/Spusteni.h"
#include "frame/DataModul.h"
#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "machining/KonverzeF.h"
#include "machining/OdporyDataF.h"
#include "machining/OptimalizaceF.h"
#include "machining/RychlostiDataF.h"
#include "machining/cutting_speeds/RezneRychlostiL.h"
#include "platform/RegistryStore.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/support/TestSupport.h"

#include <QAbstractSpinBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace pripravek {

namespace {

// The texts of the program's language file. A window's first show reads the same file, which
// then costs no parse; a test that gave the texts another source gets the file's back.
void Jazyk()
{
    JazykXML.Nacist(testsupport::sourceDataDir() + QStringLiteral("/lng/pelvant.xml"));
}

} // namespace

QString PocetMimoRozsah(const QString &Velicina, const QString &Pocet, const QString &Od, const QString &Do)
{
    // The texts of the program hold no-break spaces, so a count written "1 000" in a test is
    // converted before it is compared.
    const auto cislo = [](QString Text) { return Text.replace(QLatin1Char(' '), QChar(0x00A0)); };
    return Obecne("rsPOCETMIMOROZSAH").arg(Velicina, cislo(Pocet), cislo(Od), cislo(Do));
}

QStringList Spustit(const std::function<void()> &Obsluha, int Boxu)
{
    // The boxes are announced first because they open while the handler runs. With Boxu at 0 none
    // is announced.
    for (int i = 0; i < Boxu; ++i)
        testsupport::modals().expectBox();
    Spusteni::ObslouzitUdalost([&] {
        Obsluha();
        return true;
    });
    QStringList texty;
    for (const platform::MessageBoxRequest &b : testsupport::modals().takeBoxes())
        texty << b.text;
    return texty;
}

void Start()
{
    convar::NastavitVychoziHodnoty();
    QFile::remove(platform::RegistryStore::defaultFilePath());
    // The language document has to be loaded before the three captions below are read from it.
    Jazyk();
    convar::rsCHYBA = Text(QStringLiteral("Obecne"), QStringLiteral("rsCHYBA"));
    convar::rsVAROVANI = Text(QStringLiteral("Obecne"), QStringLiteral("rsVAROVANI"));
    convar::rsINFORMACE = Text(QStringLiteral("Obecne"), QStringLiteral("rsINFORMACE"));
    // The module and the forms are created once per process; a later Start() finds the pointers
    // set and reuses the same objects.
    if (!dm)
        dm = new Tdm();
    if (!ReportForm)
        ReportForm = new TReportForm();
    if (!FormRychlostiData)
        FormRychlostiData = new TFormRychlostiData();
    if (!FormOdporyData)
        FormOdporyData = new TFormOdporyData();
    if (!FormOptimalizace)
        FormOptimalizace = new TFormOptimalizace();
    if (!FormKonverze)
        FormKonverze = new TFormKonverze();
}

QString Text(const QString &Sekce, const QString &Klic)
{
    return JazykXML.Retezec(Sekce, Klic);
}

QString Obecne(const char *Klic)
{
    return Text(QStringLiteral("Obecne"), QLatin1String(Klic));
}

namespace {

std::unique_ptr<TFormHlavni> Ukazane(bool VsechnaDesetinna, bool RezneRychlosti)
{
    // Start() sets the default settings, so the options of this window are written after it.
    Start();
    // Results keep all their digits, as the program does with that option on.
    convar::VsechnaDesetinnaMista = VsechnaDesetinna;
    auto okno = std::make_unique<TFormHlavni>();
    okno->show();
    // The wait can time out. The window is then destroyed on return, and callers have to test for
    // nullptr.
    if (!QTest::qWaitForWindowExposed(okno.get()))
        return nullptr;
    if (RezneRychlosti)
        okno->SpustitAkci(QStringLiteral("aRezneRychlosti"), okno.get());
    convar::HodnotyVstupu = Vstup;
    return okno;
}

} // namespace

std::unique_ptr<TFormHlavni> Okno(bool VsechnaDesetinna)
{
    return Ukazane(VsechnaDesetinna, true);
}

std::unique_ptr<TFormHlavni> OknoSNulami()
{
    testsupport::modals().reset();
    auto okno = Okno();
    if (!okno)
        return nullptr;
    convar::VsechnaDesetinnaMista = false;
    convar::KoncoveNuly = true;
    // The window was built with all digits on, so it has to be told of the two options changed
    // above.
    okno->NastavFormatyCisel();
    return okno;
}

std::unique_ptr<TFormHlavni> OknoVJazyce(const QLocale &Locale, bool RezneRychlosti)
{
    testsupport::setLocale(Locale);
    auto okno = Ukazane(false, RezneRychlosti);
    // Locale stays the default even when nullptr is returned, so ZpetDoCestiny() is needed in that
    // case too.
    if (!okno)
        return nullptr;
    convar::FormatCisel = Locale;
    FormatVstupu = Locale;
    okno->NastavFormatyCisel();
    return okno;
}

void ZpetDoCestiny()
{
    testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    // QLocale() is a copy of the current default, so both lines depend on the Czech locale being
    // set first.
    convar::FormatCisel = QLocale();
    FormatVstupu = QLocale();
}

void JazykyProcesu()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("cs") << QLocale(QLocale::Czech, QLocale::Czechia);
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates);
}

bool JazykProcesu(const QLocale &Locale)
{
    // Asks for the system locale, which does not follow QLocale::setDefault(). Only the separator
    // is compared, so any process with a decimal comma counts as "cs".
    return QLocale::system().decimalPoint() == Locale.decimalPoint();
}

bool Nahled(TFormHlavni &Okno)
{
    bool otevren = false;
    testsupport::modals().expectDialog([&](QDialog &) {
        otevren = true;
        return int(QDialog::Rejected);
    });
    // Either the dialog or the box will come, so both are announced; the reset() below drops the
    // one left unused.
    testsupport::modals().expectBox();
    Okno.aNahledExecute(&Okno);
    const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
    testsupport::modals().reset();
    // The checks sit in a lambda because QCOMPARE leaves with a plain return on failure, which a
    // function returning bool cannot contain.
    [&] {
        QCOMPARE(boxy.size(), otevren ? 0 : 1);
        if (!otevren)
            QCOMPARE(boxy[0].text, Obecne("rsNENIVYPOCITANO"));
    }();
    return otevren;
}

TListRezneRychlosti *List(TFormHlavni &Okno)
{
    return qobject_cast<TListRezneRychlosti *>(Okno.List(QStringLiteral("tsRezneRychlosti")));
}

platform::TabSheet *Otevrit(TFormHlavni &Okno, const char *Akce, const char *Nazev)
{
    Okno.SpustitAkci(QLatin1String(Akce), &Okno);
    return Okno.List(QLatin1String(Nazev));
}

void Zavrit(std::unique_ptr<TFormHlavni> &Okno)
{
    // Checked while the window still exists, so only what the test itself announced is judged.
    // Okno is null afterwards.
    testsupport::modals().verifyAllUsed();
    Okno.reset();
}

// With a least value of 1, a spin field is emptied by 0 and set by 1. A null pointer or a widget
// of another type is passed over without a failure.
void Zadat(QWidget *Pole, double Hodnota)
{
    if (auto *cislo = qobject_cast<platform::NumericEdit *>(Pole))
        cislo->setValue(Hodnota);
    else if (auto *spin = qobject_cast<platform::SpinEdit *>(Pole); spin && Hodnota < spin->minValue())
        // 0, no count given, below a count's least value (a cutter's one tooth): the field as a
        // fresh page shows it, empty or at its start value (the passes' 1).
        znaceni::Vyprazdnit(spin);
    else if (spin)
        spin->setValue(Hodnota);
}

void Napsat(TFormHlavni &Okno, const QString &Nazev, const QString &Text)
{
    auto *prvek = Okno.findChild<QWidget *>(Nazev);
    QVERIFY2(prvek, qPrintable(Nazev));
    // Walks up from the control and activates the nearest sheet around it, since a control on a
    // hidden sheet could not take the focus. Sheets further out are not touched.
    for (QWidget *w = prvek; w; w = w->parentWidget())
        if (auto *podlist = qobject_cast<platform::TabSheet *>(w)) {
            podlist->activate();
            break;
        }
    QVERIFY(testsupport::showFocused(Okno, prvek));
    if (auto *radek = qobject_cast<QLineEdit *>(prvek))
        radek->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(prvek))
        spin->selectAll();
    // Delete removes the selected text first, so an empty Text leaves the field empty.
    QTest::keyClick(prvek, Qt::Key_Delete);
    QTest::keyClicks(prvek, QString(Text).replace(QLatin1Char('.'), QLocale().decimalPoint()));
}

void Vyplnit(const QList<QWidget *> &Vsechna, const QList<std::pair<QWidget *, double>> &Hodnoty)
{
    // Read-only numeric fields are skipped here. Zeroing comes before the values below, so a field
    // named in both lists ends with its given value.
    for (QWidget *pole : Vsechna) {
        const auto *cislo = qobject_cast<platform::NumericEdit *>(pole);
        if (!cislo || !cislo->isReadOnly())
            Zadat(pole, 0);
    }
    for (const auto &[pole, hodnota] : Hodnoty)
        Zadat(pole, hodnota);
}

double Hodnota(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return cislo->value();
    // Pole has to be one of the two field types, as the result of this cast is used directly.
    return qobject_cast<const platform::SpinEdit *>(Pole)->value();
}

QString Zobrazeno(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return cislo->displayText();
    return qobject_cast<const platform::SpinEdit *>(Pole)->text();
}

QStringList Obraz(const QList<QWidget *> &Pole)
{
    QStringList obraz;
    for (const QWidget *p : Pole) {
        // The arg() with several strings fills %1 to %4 in one pass; the number needs a call of
        // its own for %5.
        obraz << QStringLiteral("%1 \"%2\" %3 on %4, style %5")
                     .arg(p->objectName(), Zobrazeno(p), platform::fieldTextColor(p).name(),
                         platform::fieldBackground(p).name())
                     .arg(platform::fontStyle(p).toInt());
    }
    return obraz;
}

QString Spodek(const QLabel *Nadpis, const QLabel *Text)
{
    QStringList texty;
    for (const QLabel *popisek : { Nadpis, Text }) {
        // isVisible() also asks the parents, so the window has to be on screen. A hidden label
        // adds nothing, not even a blank.
        if (popisek->isVisible())
            texty << popisek->text();
    }
    return texty.join(u' ');
}

void Odmitnuti(const std::function<void()> &Stisk, const QWidget *Pole, const QString &Text, bool Vysledek)
{
    testsupport::modals().expectBox();
    Stisk();
    const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
    // Has to stay ahead of the lines that read boxy[0]: on a failure it leaves the function.
    QCOMPARE(boxy.size(), 1);
    QCOMPARE(boxy[0].text, Text);
    QVERIFY(boxy[0].style & platform::mb::IconInformation);
    if (Vysledek)
        PRESNE(Hodnota(Pole), 0.0);
    else
        QVERIFY(qobject_cast<const QLineEdit *>(Pole)->text().isEmpty());
    QCOMPARE(platform::fontStyle(Pole), platform::FontStyle());
}

const TReportForm &Sestava(const char *Kod)
{
    // Kod has to be a registered code, since the result of Najit() is used at once.
    return Sestava([Kod] { VystupyStranek::Najit(QLatin1String(Kod))->Nahled(); });
}

const TReportForm &Sestava(const std::function<void()> &Nahled)
{
    testsupport::modals().expectDialog([](QDialog &) { return int(QDialog::Rejected); });
    Nahled();
    // This is the shared form, not a copy, so a later preview may change what the reference shows.
    // Start() must have created it.
    return *ReportForm;
}

void ZacitModel()
{
    testsupport::modals().reset();
    // The Chyba() template compares the title of the error box with exactly this text.
    convar::rsCHYBA = QStringLiteral("Chyba");
}

} // namespace pripravek
