/*
 * Tests the main window's commands that act on the open page: copy, cut, paste and clear for one
 * field, clear-all for a sheet, and also the focus colours, the striping of lists, and the help
 * and about commands. Tests that work with sheet contents register test sheets, build a window,
 * open a sheet through its action, fill fields and then run the command by direct call, key press
 * or action. The clipboard, the convar settings, the help handler and FormOAplikaci are
 * process-wide, so a test sets the values it is about to check against and puts the handler and
 * the about window back to nothing afterwards.
 */
#include "frame/Grafy.h"
#include "frame/HlavniRozhrani.h"
#include "frame/NapovedaRozhrani.h"
#include "frame/OAplikaciF.h"
#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tests/shell/OknoTestu.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

using oknotestu::TRegistrace;
using oknotestu::TTestovaciList;

namespace {

// Derives the sheet name from the action name: the leading "a" is dropped and "ts" put in front,
// so "aPravouhelnik" leads to "tsPravouhelnik". The action runs first, so the sheet returned is
// the one the commands should find open. The cast gives null if that sheet is not a test sheet.
TTestovaciList *Otevrit(TFormHlavni &okno, const QString &akce)
{
    okno.Akce(akce)->trigger();
    return qobject_cast<TTestovaciList *>(okno.List(QStringLiteral("ts") + akce.mid(1)));
}

// The four fields by which clear-all is judged. The last two lie on sub-pages 0 and 1 of the
// sheet's page control, so exactly one of them is on the active sub-page.
QList<platform::NumericEdit *> PoleListu(TTestovaciList *list)
{
    return { list->Primo, list->VeSkupine, list->NaPodlistu[0], list->NaPodlistu[1] };
}

} // namespace

// The chart of a page as the main window sees it: the test counts how often it was emptied.
class TGrafTestu : public grafy::TGraf
{
public:
    using grafy::TGraf::TGraf;
    // Counts instead of drawing, so that a test can tell one clearing from none or from several.
    void Vycistit() override { ++Vycisteno; }
    // The chart has no state worth keeping here: Stav hands out an empty std::any and Obnovit
    // ignores whatever it is given.
    std::any Stav() const override { return {}; }
    void Obnovit(const std::any &) override { }
    int Vycisteno = 0;
};

// Every test builds a window of its own, so field contents do not carry over. Where a registration
// is held in a local variable, it is declared before the window; locals are destroyed in reverse
// order, so the window goes first and the registration after it.
class tst_HlavniUpravy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around each data row too, so every row of the table-driven
    // tests begins with its own clean start.
    void init() { oknotestu::CistyStart(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // Shows that the commands take the focused field as a whole, whatever the cursor position, and
    // leave the neighbouring field alone. VeSkupine keeps its "3" throughout as the witness for
    // that.
    void schrankaAMazaniPole()
    {
        TRegistrace registrace(TOblast::Matematika, 3, QStringLiteral("tsPravouhelnik"));
        auto okno = oknotestu::NoveOkno();
        TTestovaciList *list = Otevrit(*okno, QStringLiteral("aPravouhelnik"));
        QVERIFY(oknotestu::ZobrazitAktivni(*okno));
        platform::NumericEdit *pole = list->Primo;
        pole->setText(QStringLiteral("12,5"));
        list->VeSkupine->setText(QStringLiteral("3"));
        pole->setFocus();
        QTRY_VERIFY(pole->hasFocus());
        // The cursor stands inside the text with nothing selected by the test. A copy that
        // depended on the cursor or on a selection would not yield the full "12,5".
        pole->setCursorPosition(1);

        // Emptied first, so that the text compared below can only have come from the copy command.
        QGuiApplication::clipboard()->clear();
        okno->aKopirovatExecute();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12,5"));
        okno->aVymazatExecute();
        QCOMPARE(pole->text(), QString());
        okno->aVlozitExecute();
        QCOMPARE(pole->text(), QStringLiteral("12,5"));
        // After a paste the cursor stands behind the last character: "12,5" has four characters,
        // hence 4.
        QCOMPARE(pole->cursorPosition(), 4);
        // A different text goes in before the cut; finding "12,5" afterwards proves that the cut
        // wrote to the clipboard and did not just empty the field.
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        okno->aVyjmoutExecute();
        QCOMPARE(pole->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12,5"));
        QCOMPARE(pole->cursorPosition(), 0);
        QCOMPARE(list->VeSkupine->text(), QStringLiteral("3"));

        // The keys of the commands reach the commands, not the field's own editing.
        pole->setText(QStringLiteral("45,25"));
        // With the cursor behind "45", a deletion running forward from it would leave "45"
        // standing. The empty text expected below shows that the whole field was cleared.
        pole->setCursorPosition(2);
        QTest::keyClick(pole, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(pole->text(), QString());
        pole->setText(QStringLiteral("8"));
        QTest::keyClick(pole, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(pole->text(), QString());
        QCOMPARE(list->VeSkupine->text(), QStringLiteral("3"));

        // A result field (read-only) keeps its text: cut copies it, paste leaves it alone.
        pole->setText(QStringLiteral("12,5"));
        // Paste is tried first with "7" on the clipboard, then cut. The clipboard must end as
        // "12,5" although the field still shows it, so on a read-only field cut amounts to copy.
        pole->setReadOnly(true);
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        okno->aVlozitExecute();
        QCOMPARE(pole->text(), QStringLiteral("12,5"));
        okno->aVyjmoutExecute();
        QCOMPARE(pole->text(), QStringLiteral("12,5"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12,5"));
    }

    // Paste with no text on the clipboard (empty, a picture only), by Ctrl+V or the menu: the
    // field keeps its text and says nothing; a text then pastes over the whole field again.
    void vlozitBezTextu_data()
    {
        // Two independent switches give four rows: what the clipboard holds instead of text, and
        // which way the paste is started. Both ways must end alike.
        QTest::addColumn<bool>("obrazek");
        QTest::addColumn<bool>("klavesou");
        QTest::newRow("empty clipboard, Ctrl+V") << false << true;
        QTest::newRow("empty clipboard, menu") << false << false;
        QTest::newRow("picture only, Ctrl+V") << true << true;
        QTest::newRow("picture only, menu") << true << false;
    }

    void vlozitBezTextu()
    {
        QFETCH(bool, obrazek);
        QFETCH(bool, klavesou);
        TRegistrace registrace(TOblast::Matematika, 3, QStringLiteral("tsPravouhelnik"));
        auto okno = oknotestu::NoveOkno();
        TTestovaciList *list = Otevrit(*okno, QStringLiteral("aPravouhelnik"));
        QVERIFY(oknotestu::ZobrazitAktivni(*okno));
        platform::NumericEdit *pole = list->Primo;
        pole->setFocus();
        QTRY_VERIFY(pole->hasFocus());
        // Typed key by key instead of set, so the field holds a user's entry when the paste
        // without text arrives. The cursor then goes to the middle, where a stray insertion or
        // replacement would show in the text.
        testsupport::typeKeys(pole, QStringLiteral("12,5"));
        pole->setCursorPosition(2);
        QGuiApplication::clipboard()->clear();
        if (obrazek) {
            QImage obraz(8, 8, QImage::Format_RGB32);
            obraz.fill(Qt::blue);
            QGuiApplication::clipboard()->setImage(obraz);
        }
        // One paste by the route of the current row; it is used twice, first without text and then
        // with it, so both halves of the test take the same route.
        const auto vlozit = [&] {
            if (klavesou)
                QTest::keySequence(pole, QKeySequence::Paste);
            else
                okno->Akce(QStringLiteral("aVlozit"))->trigger();
        };
        vlozit();
        QCOMPARE(pole->text(), QStringLiteral("12,5"));
        // The number is checked beside the text: the decimal comma of "12,5" must still read as
        // 12.5 after the refused paste.
        QCOMPARE(pole->value(), 12.5);
        QVERIFY(testsupport::modals().takeBoxes().isEmpty());

        // Proves that the earlier paste left the field usable: "7" replaces all of "12,5" and is
        // not inserted into it.
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        vlozit();
        QCOMPARE(pole->text(), QStringLiteral("7"));
    }

    // With the focus on a combo box there is no numeric field to work on, so the four commands
    // must change neither the sheet nor the clipboard. The "7" would be overwritten by a copy or
    // cut that fell back on some field of the sheet.
    void bezZamerenehoPoleNic()
    {
        TRegistrace registrace(TOblast::Matematika, 3, QStringLiteral("tsPravouhelnik"));
        auto okno = oknotestu::NoveOkno();
        TTestovaciList *list = Otevrit(*okno, QStringLiteral("aPravouhelnik"));
        QVERIFY(oknotestu::ZobrazitAktivni(*okno));
        list->Primo->setText(QStringLiteral("12,5"));
        auto *jine = new platform::ComboBox(list);
        jine->show();
        jine->setFocus();
        // The commands go by the focus, so the test waits until it has really arrived; otherwise a
        // field could still hold it and the result would say nothing about this case.
        QTRY_VERIFY(jine->hasFocus());
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        okno->aKopirovatExecute();
        okno->aVyjmoutExecute();
        okno->aVlozitExecute();
        okno->aVymazatExecute();
        QCOMPARE(list->Primo->text(), QStringLiteral("12,5"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
    }

    void vymazatVse_data()
    {
        // Which fields of the open sheet clear-all empties: "P" the field right on the sheet,
        // "S" the one on the active sub-sheet, "A" every field of the sheet.
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("vymazano");
        // The empty string stands for sheets on which clear-all leaves these four fields as they
        // are. The action name serves as row name too, so a failure names its sheet.
        const struct
        {
            const char *Akce;
            const char *Vymazano;
        } radky[] = {
            { "aRezneRychlosti", "S" },
            { "aSpickaVrtaku", "S" },
            { "aPredvrtaniOtvoru", "" },
            { "aPravidelneOtvory", "S" },
            { "aMnozstviTepla", "P" },
            { "aReznaSila", "P" },
            { "aVykon", "S" },
            { "aKrouticiMoment", "P" },
            { "aZakladniUchylky", "P" },
            { "aGeometrickeTolerance", "P" },
            { "aUchylkyVykovku", "S" },
            { "aUchylkyOdlitku", "P" },
            { "aToleranceOdlitku", "S" },
            { "aUchylkyZavitu", "" },
            { "aUchylkyMerek", "P" },
            { "aPrvocisla", "" },
            { "aGoniometrickeFunkce", "P" },
            { "aElipsa", "P" },
            { "aMeziBody", "" },
            { "aHranol", "P" },
            { "aKoule", "P" },
            { "aTvrdostMaterialu", "" },
            { "aCislice", "" },
            { "aZobrazeniUhlu", "P" },
            { "aSouradnice", "A" },
            { "aPredponyJednotek", "" },
            { "aFormatyPapiru", "A" },
            { "aBritoveDesticky", "" },
            { "aHmotnostiMaterialu", "P" },
            { "aTechnickeSymboly", "" },
        };
        for (const auto &r : radky)
            QTest::newRow(r.Akce) << QString::fromLatin1(r.Akce) << QString::fromLatin1(r.Vymazano);
    }

    // Runs clear-all on one sheet per row and compares the four fields with the row's letter. For
    // "S" just NaPodlistu[1] may be empty, for "P" just Primo, for "A" all four, and for an empty
    // entry none.
    void vymazatVse()
    {
        QFETCH(QString, akce);
        QFETCH(QString, vymazano);
        oknotestu::TRegistraceVsech registrace;
        auto okno = oknotestu::NoveOkno();
        TTestovaciList *list = Otevrit(*okno, akce);
        QVERIFY(list);
        // Sub-page 1 is chosen before the command runs, so that clearing the first sub-page by
        // habit, or both of them, is told apart from clearing the active one.
        list->Pc->setActivePageIndex(1);
        for (platform::NumericEdit *p : PoleListu(list))
            p->setValue(5);
        // Fields of another sheet are never touched.
        auto *jiny = qobject_cast<TTestovaciList *>(okno->List(QStringLiteral("tsKruh")));
        // None of the rows opens tsKruh, so its field can stand for the sheets that are not open.
        jiny->Primo->setValue(5);

        okno->Akce(QStringLiteral("aVymazatVse"))->trigger();
        const bool vse = vymazano == QLatin1String("A");
        QCOMPARE(list->Primo->text().isEmpty(), vse || vymazano == QLatin1String("P"));
        QCOMPARE(list->VeSkupine->text().isEmpty(), vse);
        QCOMPARE(list->NaPodlistu[0]->text().isEmpty(), vse);
        QCOMPARE(list->NaPodlistu[1]->text().isEmpty(), vse || vymazano == QLatin1String("S"));
        QVERIFY(!jiny->Primo->text().isEmpty());
    }

    // The two-points sheet is cleared by the names of its fields, not by a container. The eight
    // named fields and the chart must be emptied, while Primo, which lies on the same sheet
    // without being in the list, must keep its value.
    void vymazatVseMeziBody()
    {
        const QStringList body = { QStringLiteral("jvceMeziBodyBodAx"), QStringLiteral("jvceMeziBodyBodAy"),
            QStringLiteral("jvceMeziBodyBodBx"), QStringLiteral("jvceMeziBodyBodBy"),
            QStringLiteral("jvceMeziBodyBodSx"), QStringLiteral("jvceMeziBodyBodSy"),
            QStringLiteral("jvceMeziBodyVzdalenostAB"), QStringLiteral("jvceMeziBodyUhelAB") };
        TRegistrace registrace(TOblast::Matematika, 9, QStringLiteral("tsMeziBody"), body);
        auto okno = oknotestu::NoveOkno();
        TTestovaciList *list = Otevrit(*okno, QStringLiteral("aMeziBody"));
        auto *graf = new TGrafTestu(list);
        // The chart gets this object name so that the window can find it on the sheet, as it does
        // with the named fields.
        graf->setObjectName(QStringLiteral("chMeziBody"));
        const auto vyplnit = [&] {
            for (const QString &nazev : body)
                okno->findChild<platform::NumericEdit *>(nazev)->setValue(2);
            list->Primo->setValue(2);
        };
        vyplnit();

        // In another area the two-points sheet is left alone.
        okno->Akce(QStringLiteral("aTvrdostMaterialu"))->trigger();
        // The sheet is still the active page of its own area although another area is open now.
        // Clear-all therefore has to look at the open area first; going by the active page of
        // Matematika would empty this sheet.
        QCOMPARE(okno->Vypocty(TOblast::Matematika)->activePage(), list);
        okno->Akce(QStringLiteral("aVymazatVse"))->trigger();
        for (const QString &nazev : body)
            QVERIFY(!okno->findChild<platform::NumericEdit *>(nazev)->text().isEmpty());
        QCOMPARE(graf->Vycisteno, 0);

        okno->Akce(QStringLiteral("aMeziBody"))->trigger();
        okno->Akce(QStringLiteral("aVymazatVse"))->trigger();
        for (const QString &nazev : body)
            QVERIFY2(okno->findChild<platform::NumericEdit *>(nazev)->text().isEmpty(), qPrintable(nazev));
        // Exactly one clearing: the attempt made from the other area did not count, and the second
        // one reached the chart once.
        QCOMPARE(graf->Vycisteno, 1);
        // No container of its own: the sheet's other fields stay.
        QVERIFY(!list->Primo->text().isEmpty());
    }

    // Editable fields take the cursor colour on entry and the window colour on leaving. Read-only
    // ones show their own colour in both states, so for them entering and leaving must make no
    // visible difference.
    void barvyZamereni_data()
    {
        QTest::addColumn<QString>("druh");
        QTest::addColumn<bool>("jenProCteni");
        QTest::addColumn<quint32>("priVstupu");
        QTest::addColumn<quint32>("poOdchodu");
        const quint32 kurzor = 0x0000FFFF;
        const quint32 cteni = 0x00AAAAAA;
        const quint32 okno = platform::colors::clWindow;
        QTest::newRow("numeric field") << "numeric" << false << kurzor << okno;
        QTest::newRow("read-only numeric field") << "numeric" << true << cteni << cteni;
        QTest::newRow("spin field") << "spin" << false << kurzor << okno;
        QTest::newRow("read-only spin field") << "spin" << true << cteni << cteni;
        QTest::newRow("combo box") << "combo" << false << kurzor << okno;
    }

    // Follows the focus into a field and out again and compares its background each time. The
    // read-only state is set before SvazatFokus binds the field, so the binding meets the field in
    // its final state.
    void barvyZamereni()
    {
        QFETCH(QString, druh);
        QFETCH(bool, jenProCteni);
        QFETCH(quint32, priVstupu);
        QFETCH(quint32, poOdchodu);
        convar::Kurzor = 0x0000FFFF;
        convar::JenProCteni = 0x00AAAAAA;
        auto okno = oknotestu::NoveOkno();
        QWidget *rodic = okno->List(QStringLiteral("tsKruh"));
        QWidget *pole = nullptr;
        if (druh == QLatin1String("numeric")) {
            auto *p = new platform::NumericEdit(rodic);
            p->setReadOnly(jenProCteni);
            pole = p;
        } else if (druh == QLatin1String("spin")) {
            auto *p = new platform::SpinEdit(rodic);
            p->setReadOnly(jenProCteni);
            pole = p;
        } else {
            pole = new platform::ComboBox(rodic);
        }
        // A second field gives the focus a place to start from and to return to, so entering and
        // leaving are both real focus changes.
        auto *jine = new platform::NumericEdit(rodic);
        hlavni::SvazatFokus(pole);
        okno->Akce(QStringLiteral("aKruh"))->trigger();
        QVERIFY(oknotestu::ZobrazitAktivni(*okno));
        jine->setFocus();
        QTRY_VERIFY(jine->hasFocus());
        pole->setFocus();
        QTRY_COMPARE(platform::fieldBackground(pole), platform::toQColor(priVstupu));
        jine->setFocus();
        QTRY_COMPARE(platform::fieldBackground(pole), platform::toQColor(poOdchodu));
    }

    void barvyRadkuSeznamu()
    {
        convar::RadekSeznamu = 0x00F0FBFF;
        auto okno = oknotestu::NoveOkno();
        platform::ListView seznam;
        seznam.addColumn(QStringLiteral("A"));
        for (int i = 0; i < 3; ++i)
            seznam.addItem(QString::number(i));
        // Striping begins with the first row: 0 and 2 carry the colour, 1 does not.
        okno->BarvenRadkuListView(&seznam);
        QCOMPARE(seznam.rowBackground(0), platform::toQColor(0x00F0FBFF));
        QCOMPARE(seznam.rowBackground(2), platform::toQColor(0x00F0FBFF));
        QVERIFY(seznam.rowBackground(1) != platform::toQColor(0x00F0FBFF));

        // A change of the settings reaches every list bound so.
        convar::BarvitRadkySeznamu = false;
        // New settings do not show by themselves in these checks; PrebarvitSeznamy is called after
        // each change. With striping off the row has no colour at all, which reads as an invalid
        // QColor.
        okno->PrebarvitSeznamy();
        QVERIFY(!seznam.rowBackground(0).isValid());
        convar::BarvitRadkySeznamu = true;
        convar::RadekSeznamu = 0x00E0E0FF;
        okno->PrebarvitSeznamy();
        QCOMPARE(seznam.rowBackground(0), platform::toQColor(0x00E0E0FF));
    }

    void napovedaAOAplikaci()
    {
        auto okno = oknotestu::NoveOkno();
        QList<int> temata;
        // The handler records topic numbers instead of opening help. It holds a reference to the
        // local list, so it must be taken out again before this test ends.
        napoveda::NastavitZobrazeni([&](int kontext) { temata << kontext; });
        okno->Akce(QStringLiteral("asTemata"))->trigger();
        okno->Akce(QStringLiteral("aLicence"))->trigger();
        okno->Akce(QStringLiteral("aSeznamNorem"))->trigger();
        napoveda::NastavitZobrazeni({});
        // Runs once more without a handler. The list must still hold just the three earlier
        // topics, and the call must get by with no handler set.
        okno->Akce(QStringLiteral("asTemata"))->trigger();
        QCOMPARE(temata, (QList<int> { 0, 1906, 1914 }));
        QCOMPARE(napoveda::Umisteni(), QStringLiteral("lng/help"));

        // Without the about window nothing is shown; with it, it is shown modally.
        okno->Akce(QStringLiteral("aOAplikaci"))->trigger();
        FormOAplikaci = new TFormOAplikaci();
        bool ukazano = false;
        // Comparing addresses proves that the dialog shown is the very object in FormOAplikaci.
        // The returned Rejected closes it at once, so the test does not wait for a user.
        testsupport::modals().expectDialog([&](QDialog &dialog) {
            ukazano = &dialog == FormOAplikaci;
            return int(QDialog::Rejected);
        });
        okno->Akce(QStringLiteral("aOAplikaci"))->trigger();
        QVERIFY(ukazano);
        delete FormOAplikaci;
        // Set back to null after the delete, because the about command goes by this global pointer
        // and would otherwise meet a destroyed window.
        FormOAplikaci = nullptr;
    }
};

PELVANT_TEST(tst_HlavniUpravy)
#include "tst_HlavniUpravy.moc"
