/*
 * Drives the cutting-speed page inside a real main window and checks the page's row lists, its
 * input fields, the row dialog and the XML files in the user's folder against each other. The
 * lists are reached through SeznamRychlosti() and belong to the program, not to the window, so
 * init() and cleanup() both mark them as saved to keep one test's changes out of the next. Showing
 * a sub-page reads its list unless it has unsaved changes; leaving the sub-page or closing the
 * window writes a changed one. Message boxes and dialogs are modal, so a test queues the answer
 * with expectBox() or expectDialog() before the call that opens them and reads the boxes
 * afterwards with takeBoxes().
 */
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "machining/RychlostiDataF.h"
#include "machining/SeznamNaStrance.h"
#include "machining/SeznamRychlosti.h"
#include "machining/cutting_speeds/RezneRychlostiL.h"
#include "platform/NumberText.h"
#include "platform/XmlDocument.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using V = TVelicinaRR;
using L = TListRezneRychlosti;

namespace {

// Writes the bytes as they are, without text-mode translation, because a test later compares a
// copy with them byte for byte. A failed QVERIFY records the failure but returns from this helper
// alone, so the calling test runs on. The file is closed, and so flushed, on return, before the
// page reads it.
void Zapsat(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

} // namespace

// The user's cutting-speed lists as the page shows them: loading, the list actions, the row
// dialog, selection and saving.
class tst_SeznamNaStrance : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run; init() empties it before each test. The file names in it,
    // such as rychlostis.xml, are those the page itself reads and writes.
    QTemporaryDir FUzivatel;
    std::unique_ptr<TFormHlavni> FOkno;
    // Not owned: init() takes it anew from each new window.
    L *FList = nullptr;

    // Gives null if the page has no numeric field for this quantity in this discipline; the tests
    // use the result unchecked, so ask only for pairs the page has.
    platform::NumericEdit *Pole(int p, V v) const
    {
        return qobject_cast<platform::NumericEdit *>(FList->Pole(p, v));
    }

private Q_SLOTS:
    void init()
    {
        // removeRecursively() deletes the folder itself too, so it has to be made again.
        QDir(FUzivatel.path()).removeRecursively();
        QDir().mkpath(FUzivatel.path());
        // A list still marked as changed would not be read again when its sub-page is shown, and
        // the test would start with rows left by an earlier one.
        for (TDisciplina d : { odSoustruzeni, odFrezovani, odVrtani })
            SeznamRychlosti(d).setUlozeno(true);
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::List(*FOkno);
        // The user data folder of this test; the default lists come from lng/.
        convar::SlozkaDat = FUzivatel.path();
        // The data folder has to be set before the sub-page is shown, since showing it reads the
        // user's file from there if one exists. The handler is also called directly, so the read
        // happens with this folder in place.
        FList->pcRezneRychlosti->setActivePageIndex(L::Soustruzeni);
        FList->tsRezRychSoustruzeniShow();
        // Tests below address rows 0 to 2 by index, and one deletes a row first, so a shorter
        // default list would break them in a confusing way.
        QVERIFY(FList->lvRezRychSo->itemCount() >= 5);
    }
    void cleanup()
    {
        // Qt runs cleanup() after a failed test as well, so the working folder and the saved marks
        // are restored even when a check returned early.
        pripravek::Zavrit(FOkno);
        QDir::setCurrent(testsupport::sourceDataDir());
        for (TDisciplina d : { odSoustruzeni, odFrezovani, odVrtani })
            SeznamRychlosti(d).setUlozeno(true);
    }

    // A missing list leaves its message pending; opening the page shows it once and clears it.
    void chybejiciSeznam()
    {
        // Loads the milling rows while the default file can still be found; the last check needs
        // rows that a failed read could have removed.
        FList->tsRezRychFrezovaniShow();
        QTemporaryDir prazdna;
        // The default lists are looked up by the relative path lng/, so an empty working folder
        // makes the milling list missing. cleanup() sets the folder back.
        QDir::setCurrent(prazdna.path());
        FList->pcRezneRychlosti->setActivePageIndex(L::Frezovani);
        // Switching the sub-page tries the read and merely stores the message; no box is expected
        // until the page's own action runs below.
        QCOMPARE(convar::HlaseniSeznamu,
            pripravek::Obecne("rsNENISOUBOR") + QStringLiteral(" lng/rychlostif.xml"));
        testsupport::modals().expectBox();
        FOkno->SpustitAkci(QStringLiteral("aRezneRychlosti"), FOkno.get());
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Obecne("rsNENISOUBOR") + QStringLiteral(" lng/rychlostif.xml"));
        QCOMPARE(boxy[0].title, convar::rsCHYBA);
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
        QVERIFY(FList->lvRezRychFr->itemCount() > 0); // the rows stay
    }

    // A user's list with gaps in its row numbers shows every row, in the numbers' order.
    void radkySMezerami()
    {
        // The rows stand in the file as 8, 0, 7, 1, so neither the file's order nor a count that
        // stops at the first missing number (after P1) would give the expected result. A number is
        // stored in two elements, the whole part in RychlostC and the decimals in RychlostD.
        Zapsat(FUzivatel.filePath(QStringLiteral("rychlostis.xml")),
            "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>"
            "<P8><Popis>osmy</Popis><RychlostC>80</RychlostC><RychlostD>0</RychlostD></P8>"
            "<P0><Popis>nulty</Popis><RychlostC>10</RychlostC><RychlostD>0</RychlostD></P0>"
            "<P7><Popis>sedmy</Popis><RychlostC>70</RychlostC><RychlostD>0</RychlostD></P7>"
            "<P1><Popis>prvni</Popis><RychlostC>20</RychlostC><RychlostD>0</RychlostD></P1></Polozky>");
        FList->tsRezRychSoustruzeniShow();
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
        QStringList popisy;
        for (int i = 0; i < FList->lvRezRychSo->itemCount(); ++i)
            popisy << FList->lvRezRychSo->item(i)->caption();
        QCOMPARE(popisy, QStringList({ "nulty", "prvni", "sedmy", "osmy" }));
        // Row P8 comes last. Its parts 80 and 0 are joined by the decimal comma to 80,0: the
        // decimals are shown as the file has them, not padded to the options' decimal places.
        QCOMPARE(FList->lvRezRychSo->item(3)->subItem(0), QStringLiteral("80,0"));
    }

    // A user's list that cannot be read: opening the page says so and shows no rows; the first
    // save after an edit keeps the file byte for byte beside it and says where.
    void poskozenySeznam_data()
    {
        QTest::addColumn<QByteArray>("poskozeny");
        const QByteArray zacatek = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky><P0><Popis>";
        // The text ends inside Popis, so no element is ever closed.
        QTest::newRow("useknutý") << zacatek + "moje";
        // This one is well formed; its depth alone must get it refused, where a reader that
        // recurses once per level could run out of stack.
        constexpr int hloubka = 200000;
        QTest::newRow("vnořený 200000 hluboko") << zacatek + QByteArray("<a>").repeated(hloubka)
                + QByteArray("</a>").repeated(hloubka) + "</Popis></P0></Polozky>";
        // Also well formed: 1 << 20 is 1048576 characters in a single description, and the list is
        // expected to be refused as a whole, not loaded with a cut text.
        QTest::newRow("popis o megabajtu") << zacatek + QByteArray(1 << 20, 'x') + "</Popis></P0></Polozky>";
    }
    void poskozenySeznam()
    {
        QFETCH(QByteArray, poskozeny);
        const QString cesta = FUzivatel.filePath(QStringLiteral("rychlostis.xml"));
        Zapsat(cesta, poskozeny);
        testsupport::modals().expectBox();
        FOkno->SpustitAkci(QStringLiteral("aRezneRychlosti"), FOkno.get());
        auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Obecne("rsCHYBNYSOUBOR") + QLatin1Char(' ') + cesta);
        // init() had shown the default rows. They must be gone, or the user would take them for
        // the contents of the broken file.
        QCOMPARE(FList->lvRezRychSo->itemCount(), 0);

        // The handler runs while the action below has the dialog open, and the value it returns
        // stands for the dialog's result. The static_cast is unchecked, so the queued handler must
        // meet the row dialog and no other.
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &f = static_cast<TFormRychlostiData &>(d);
            f.edtPopis->setText(QStringLiteral("nová"));
            f.edtReznaRychlost->setText(QStringLiteral("100"));
            f.edtPosuv->setText(QStringLiteral("0,1"));
            f.btnOK->click();
            return f.result();
        });
        FList->aRezRychSoPridatExecute();
        testsupport::modals().expectBox();
        // Leaving the turning sub-page triggers the save, and the save is what makes the copy and
        // reports its path.
        FList->pcRezneRychlosti->setActivePageIndex(L::Vrtani);
        boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsKOPIENECITELNEHO") + QLatin1Char(' ') + cesta
                + QStringLiteral(".unreadable"));
        QFile kopie(cesta + QStringLiteral(".unreadable"));
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), poskozeny);
        platform::XmlDocument dokument;
        QVERIFY(dokument.load(cesta));
        QCOMPARE(dokument.text({ QStringLiteral("P0"), QStringLiteral("Popis") }), QStringLiteral("nová"));
        // The added row went into an empty list, so the new file has P0 and nothing after it; the
        // old contents live on in the copy alone.
        QVERIFY(dokument.text({ QStringLiteral("P1"), QStringLiteral("Popis") }).isEmpty());
    }

    // The description goes into the file: characters no file can hold are refused, typed or
    // pasted, and the rest of the text is kept. (The number fields take numbers alone.)
    void znakyMimoSoubor()
    {
        // Refused are two control characters (U+0001 and U+001B), the noncharacter U+FFFE and a
        // lone low surrogate, U+DC00. The tab and the accented letter are legal and must survive,
        // which leaves a, b, c, tab and č.
        const QString vlozeny = QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") + QChar(0xFFFE)
            + QChar(0xDC00) + QStringLiteral("c\tč") + QChar(0x1B);
        QLineEdit *edit = FormRychlostiData->edtPopis;
        edit->clear();
        QGuiApplication::clipboard()->setText(vlozeny);
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("abc\tč"));
        edit->insert(QStringLiteral("x") + QChar(0xFFFF));
        QCOMPARE(edit->text(), QStringLiteral("abc\tčx"));
        // The kept text a, b, c, tab, č, x has six characters. A cursor that also counted the
        // refused U+FFFF would stand at 7, past the end.
        QCOMPARE(edit->cursorPosition(), 6);
        edit->clear();
    }

    // Adding from a field that shows digit grouping: the dialog gets the plain number, the row
    // the options' decimal places; leaving the sub-page writes the list.
    void pridat()
    {
        // Four digits before the decimal separator are needed for a grouping separator to appear;
        // the check on displayText() makes sure the case is really exercised.
        Pole(L::Soustruzeni, V::Rezna)->setValue(1234.5);
        Pole(L::Soustruzeni, V::PosuvOt)->setValue(0.2);
        QVERIFY(Pole(L::Soustruzeni, V::Rezna)->displayText().contains(QLocale().groupSeparator()));
        const int pocet = FList->lvRezRychSo->itemCount();
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &f = static_cast<TFormRychlostiData &>(d);
            // QVERIFY cannot be used here, as it returns without a value. A mismatch returns
            // Rejected instead, no row is added, and the count check after the trigger fails.
            // isHidden() reports what was hidden explicitly, whether or not the dialog is on
            // screen.
            if (f.lblPridat->isHidden() || !f.lblUpravit->isHidden() || f.lblPosuvOt->isHidden()
                || !f.lblPosuvZ->isHidden() || f.edtReznaRychlost->text() != QStringLiteral("1234,5")
                || f.edtPosuv->text() != QStringLiteral("0,2"))
                return int(QDialog::Rejected);
            f.edtPopis->setText(QStringLiteral("Nová řádka"));
            f.btnOK->click();
            return f.result();
        });
        // Goes through the QAction, not the handler as other tests do, so the connection between
        // the two is covered too.
        FList->findChild<QAction *>(QStringLiteral("aRezRychSoPridat"))->trigger();
        QCOMPARE(FList->lvRezRychSo->itemCount(), pocet + 1);
        const platform::ListItem *radek = FList->lvRezRychSo->item(pocet);
        QCOMPARE(radek->caption(), QStringLiteral("Nová řádka"));
        QCOMPARE(radek->subItems(), QStringList({ QStringLiteral("1234,500"), QStringLiteral("0,200") }));
        // Adding changes the list in memory and marks it; the file is written when the sub-page is
        // left, below.
        QVERIFY(!SeznamRychlosti(odSoustruzeni).Ulozeno());
        // The headers belong to the one shared dialog, so the add header must be hidden again or
        // it would show up at the next edit.
        QVERIFY(FormRychlostiData->lblPridat->isHidden());

        FList->pcRezneRychlosti->setActivePageIndex(L::Vrtani);
        QVERIFY(SeznamRychlosti(odSoustruzeni).Ulozeno());
        platform::XmlDocument dokument;
        QVERIFY(dokument.load(FUzivatel.path() + QStringLiteral("/rychlostis.xml")));
        // Rows are numbered from 0 in the file, so with 5 rows before, the new one is P5. Its text
        // 1234,500 is split at the separator into 1234 and 500.
        const QString p = QLatin1Char('P') + QString::number(pocet);
        QCOMPARE(dokument.text({ p, QStringLiteral("RychlostC") }), QStringLiteral("1234"));
        QCOMPARE(dokument.text({ p, QStringLiteral("RychlostD") }), QStringLiteral("500"));
    }

    // A row holds the numbers typed, every digit a row keeps (the options' decimal places): a
    // decimal more is refused as it is typed, however the typing ends (Tab and a click on OK, a
    // click on OK, Enter), in either language. Selecting the row gives the page those numbers.
    void pridatPsane_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        // The numbers are cast to testsupport::DialogExit in the test, so they must keep to the
        // order of that enumeration.
        QTest::addColumn<int>("odchod"); // 0 Tab, 1 a click on OK, 2 Enter
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            for (const auto &[nazev, odchod] :
                { std::pair("Tab", 0), std::pair("click on OK", 1), std::pair("Enter", 2) })
                QTest::addRow("%s, %s", nazev, qPrintable(jazyk.bcp47Name())) << jazyk << odchod;
        }
    }
    void pridatPsane()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(int, odchod);
        // A guard, because a failing check returns from the test at once and the language would
        // otherwise leak into the tests that follow.
        const auto obnovit = qScopeGuard([format = convar::FormatCisel, puvodni = QLocale()] {
            convar::FormatCisel = format;
            testsupport::setLocale(puvodni);
        });
        testsupport::setLocale(jazyk);
        convar::FormatCisel = jazyk;
        convar::DesetinnychMist = 3;
        const QString oddelovac = jazyk.decimalPoint();
        // Capturing by reference is sound because the dialog runs inside trigger() below, while
        // these locals still exist.
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto &f = static_cast<TFormRychlostiData &>(d);
            // Starts from Rejected, so an exit that never reaches OK cannot pass for an accepted
            // dialog.
            f.setResult(QDialog::Rejected);
            f.edtPopis->setText(QStringLiteral("Psaná"));
            // Each number has one decimal more than the three allowed. The last digit must be
            // refused, not rounded: 123.4567 stays 123.456 where rounding would give 123.457, and
            // 0.1256 stays 0.125, not 0.126.
            for (const auto &[pole, psano] : { std::pair(f.edtReznaRychlost, QStringLiteral("123.4567")),
                     std::pair(f.edtPosuv, QStringLiteral("0.1256")) }) {
                // Key events need a shown dialog with the field in focus; without that the typing
                // would prove nothing, so the dialog is rejected and the row count fails.
                if (!testsupport::showFocused(f, pole))
                    return int(QDialog::Rejected);
                pole->selectAll();
                // The samples are written with a point and typed with the separator of the
                // language under test, so Czech gets 123,4567.
                QTest::keyClicks(pole, QString(psano).replace(QLatin1Char('.'), oddelovac));
            }
            testsupport::leaveDialogInput(f.edtPosuv, f.btnOK, static_cast<testsupport::DialogExit>(odchod));
            return f.result();
        });
        const int pocet = FList->lvRezRychSo->itemCount();
        FList->findChild<QAction *>(QStringLiteral("aRezRychSoPridat"))->trigger();
        QCOMPARE(FList->lvRezRychSo->itemCount(), pocet + 1);
        const QStringList radek = FList->lvRezRychSo->item(pocet)->subItems();
        QCOMPARE(radek,
            (QStringList { QStringLiteral("123") + oddelovac + QStringLiteral("456"),
                QStringLiteral("0") + oddelovac + QStringLiteral("125") }));
        FList->lvRezRychSo->setSelectedItem(FList->lvRezRychSo->item(pocet));
        PRESNE(Pole(L::Soustruzeni, V::Rezna)->value(), 123.456);
        PRESNE(Pole(L::Soustruzeni, V::PosuvOt)->value(), 0.125);
    }

    // 25 and 0,2 with three decimal places under the decimal comma: the row reads 25,000 and
    // 0,200, the file (windows-1250) holds 25 / 000 and 0 / 200, and under the decimal point the
    // page reads it back as 25.000 and 0.200.
    void pridatAZpetneNacist()
    {
        convar::DesetinnychMist = 3;
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &f = static_cast<TFormRychlostiData &>(d);
            f.edtPopis->setText(QStringLiteral("Šedá litina, SK"));
            f.edtReznaRychlost->setText(QStringLiteral("25"));
            f.edtPosuv->setText(QStringLiteral("0,2"));
            f.btnOK->click();
            return f.result();
        });
        FList->aRezRychSoPridatExecute();
        platform::ListView *lv = FList->lvRezRychSo;
        const int posledni = lv->itemCount() - 1;
        QCOMPARE(lv->item(posledni)->subItems(),
            QStringList({ QStringLiteral("25,000"), QStringLiteral("0,200") }));

        // Calls the leave handler directly: the list is saved while the sub-page stays where it
        // is.
        FList->tsRezRychSoustruzeniExit();
        QFile soubor(FUzivatel.path() + QStringLiteral("/rychlostis.xml"));
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        QVERIFY(soubor.readAll().startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
        platform::XmlDocument dokument;
        QVERIFY(dokument.load(soubor.fileName()));
        const QString p = QLatin1Char('P') + QString::number(posledni);
        // The decimals keep their zeros as text: 25,000 is stored as 25 and 000. Stored as a
        // number they would shrink to 0, and the row would come back as 25,0.
        const QStringList ocekavane
            = { QStringLiteral("25"), QStringLiteral("000"), QStringLiteral("0"), QStringLiteral("200") };
        QStringList texty;
        for (const char *prvek : { "RychlostC", "RychlostD", "PosuvC", "PosuvD" })
            texty << dokument.text({ p, QLatin1String(prvek) });
        QCOMPARE(texty, ocekavane);

        // The format is put back right after the read and before the checks, so a failing check
        // cannot leave the decimal point behind for other tests.
        const QLocale carka = convar::FormatCisel;
        convar::FormatCisel = QLocale(QLocale::English, QLocale::UnitedStates);
        // The list was saved above, so showing the sub-page really reads the file. The separator
        // is not in the file; it comes from the number format in force at the read.
        FList->tsRezRychSoustruzeniShow();
        convar::FormatCisel = carka;
        QCOMPARE(lv->item(posledni)->caption(), QStringLiteral("Šedá litina, SK"));
        QCOMPARE(lv->item(posledni)->subItems(),
            QStringList({ QStringLiteral("25.000"), QStringLiteral("0.200") }));
    }

    // Editing shows only its own header and the milling feed per tooth; the row takes the new
    // numbers in the options' format, and the page's fields, the row still chosen, follow it.
    void upravit()
    {
        FList->pcRezneRychlosti->setActivePageIndex(L::Frezovani);
        platform::ListView *lv = FList->lvRezRychFr;
        lv->setSelectedItem(lv->item(1));
        const QStringList puvodni = lv->item(1)->subItems();
        testsupport::modals().expectDialog([puvodni](QDialog &d) {
            auto &f = static_cast<TFormRychlostiData &>(d);
            // A mismatch rejects the dialog, and the row then fails the check for 99,500. value(0)
            // gives an empty text, not a crash, if the row has no numbers.
            if (!f.lblPridat->isHidden() || f.lblUpravit->isHidden() || f.lblPosuvZ->isHidden()
                || f.edtReznaRychlost->text() != puvodni.value(0))
                return int(QDialog::Rejected);
            f.edtReznaRychlost->setText(QStringLiteral("99,5"));
            f.btnOK->click();
            return f.result();
        });
        FList->aRezRychFrUpravitExecute();
        QCOMPARE(lv->item(1)->subItem(0), QStringLiteral("99,500"));
        QVERIFY(!SeznamRychlosti(odFrezovani).Ulozeno());
        QCOMPARE(lv->selectedItem(), lv->item(1));
        // The selection does not change during the edit, so the field can show 99.5 only if the
        // edit itself passes the new number on.
        QCOMPARE(Pole(L::Frezovani, V::Rezna)->value(), 99.5);
    }

    // The dialog's number fields take a number as its OK button reads it: either separator
    // becomes that of the number format, anything else is refused, typed or pasted.
    void cislaDialogu_data()
    {
        QTest::addColumn<QLocale>("format");
        QTest::addColumn<bool>("vlozeno");
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("text");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        // The x is dropped, the typing goes on, and the point becomes a comma: 12x5.5 ends as
        // 125,5.
        QTest::newRow("typed, comma format") << cs << false << "12x5.5"
                                             << "125,5";
        // The first comma turns into the point; a number has room for one separator, so the second
        // is refused and the 5 still follows: 0.25.
        QTest::newRow("typed, point format") << en << false << "0,2,5"
                                             << "0.25";
        QTest::newRow("pasted, comma format") << cs << true << "0.2"
                                              << "0,2";
        // A paste is taken or refused as a whole: 0,2 is not picked out of the text. The
        // description field differs, since it drops just the bad characters.
        QTest::newRow("pasted letters refused") << cs << true << "0,2 m"
                                                << "";
    }

    void cislaDialogu()
    {
        QFETCH(QLocale, format);
        QFETCH(bool, vlozeno);
        QFETCH(QString, vstup);
        QFETCH(QString, text);
        // Puts the program-wide number format back even when a comparison below returns early.
        const auto obnovit = qScopeGuard([puvodni = convar::FormatCisel] { convar::FormatCisel = puvodni; });
        convar::FormatCisel = format;
        TFormRychlostiData f;
        for (QLineEdit *edit : { f.edtReznaRychlost, f.edtPosuv }) {
            if (vlozeno) {
                QApplication::clipboard()->setText(vstup);
                edit->paste();
            } else {
                QTest::keyClicks(edit, vstup);
            }
            QCOMPARE(edit->text(), text);
        }
    }

    // A number the dialog cannot read keeps it open with an error box.
    void neplatneCislo()
    {
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &f = static_cast<TFormRychlostiData &>(d);
            f.edtReznaRychlost->setText(QStringLiteral("100"));
            // setText() gets letters past the refusal that typing and pasting meet, which is the
            // way to reach the check behind the OK button.
            f.edtPosuv->setText(QStringLiteral("abc"));
            f.setResult(QDialog::Rejected); // as exec() starts
            testsupport::modals().expectBox();
            f.btnOK->click();
            // Still open: OK did not accept; the user then cancels.
            const int poOK = f.result();
            f.btnStorno->click();
            return poOK;
        });
        const int pocet = FList->lvRezRychSo->itemCount();
        FList->aRezRychSoPridatExecute();
        // value(0) yields an empty box if none was shown, so the comparison fails instead of
        // reading past the end of the list.
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text,
            pripravek::Obecne("rsNEPLATNECISLO") + QStringLiteral(" \"abc\""));
        QCOMPARE(FList->lvRezRychSo->itemCount(), pocet);
        QVERIFY(SeznamRychlosti(odSoustruzeni).Ulozeno());
    }

    // With no row selected, editing and deleting each show one box and stop: no dialog opens, and
    // the list stays marked as saved.
    void bezVyberu()
    {
        FList->lvRezRychSo->setSelectedItem(nullptr);
        testsupport::modals().expectBox();
        testsupport::modals().expectBox();
        FList->aRezRychSoUpravitExecute();
        FList->aRezRychSoSmazatExecute();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 2);
        QCOMPARE(boxy[0].text, pripravek::Obecne("rsNENIVYBPOLOZKA"));
        QCOMPARE(boxy[1].text, pripravek::Obecne("rsNENIVYBPOLOZKA"));
        QVERIFY(SeznamRychlosti(odSoustruzeni).Ulozeno());
    }

    // Deleting asks first; either answer marks the list as changed.
    void smazat()
    {
        platform::ListView *lv = FList->lvRezRychSo;
        const int pocet = lv->itemCount();
        lv->setSelectedItem(lv->item(0));
        // The answer is No: the row stays, yet the list counts as changed from here on.
        testsupport::modals().expectBox(platform::mb::IdNo);
        FList->aRezRychSoSmazatExecute();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.value(0).text, pripravek::Obecne("rsSMAZATVYBPOLOZKU"));
        QCOMPARE(boxy.value(0).style, platform::mb::YesNo | platform::mb::IconWarning);
        QCOMPARE(lv->itemCount(), pocet);
        QVERIFY(!SeznamRychlosti(odSoustruzeni).Ulozeno());
        // Remembers the second row's text, which has to move up to index 0 once the first row is
        // really deleted.
        const QString druhy = lv->item(1)->caption();
        lv->setSelectedItem(lv->item(0));
        testsupport::modals().expectBox(platform::mb::IdYes);
        FList->aRezRychSoSmazatExecute();
        QCOMPARE(lv->itemCount(), pocet - 1);
        QCOMPARE(lv->item(0)->caption(), druhy);
    }

    // Selecting a row puts its speed and feed into the fields and removes the marks.
    void vyber()
    {
        // A speed is computed first, so that the field holds a marked result for the selection to
        // replace and unmark.
        Pole(L::Soustruzeni, V::Prumer)->setValue(50);
        Pole(L::Soustruzeni, V::Otacky)->setValue(800);
        FList->bbRezRychSoReznaClick();
        platform::ListView *lv = FList->lvRezRychSo;
        lv->setSelectedItem(lv->item(2));
        double rychlost = 0, posuv = 0;
        QVERIFY(platform::tryStringToFloat(lv->item(2)->subItem(0), rychlost));
        QVERIFY(platform::tryStringToFloat(lv->item(2)->subItem(1), posuv));
        PRESNE(Pole(L::Soustruzeni, V::Rezna)->value(), rychlost);
        PRESNE(Pole(L::Soustruzeni, V::PosuvOt)->value(), posuv);
        QVERIFY(!Pole(L::Soustruzeni, V::Rezna)->font().bold());
    }

    // Every page that shows a discipline's list shows the one list of the program.
    void jedenSeznam()
    {
        // The fields and the page widget are declared before the view that is given pointers to
        // them, so they are destroyed after it.
        platform::NumericEdit rychlost, posuv;
        QWidget jinaStranka;
        TSeznamNaStrance jiny(
            odSoustruzeni, QStringLiteral("JinaStranka"), false, &rychlost, &posuv, 0, &jinaStranka);
        QCOMPARE(jiny.Seznam()->itemCount(), FList->lvRezRychSo->itemCount());
        // The row goes straight into the program's list, past both pages; each view must pick it
        // up without being shown again.
        SeznamRychlosti(odSoustruzeni)
            .Pridat({ QStringLiteral("x"), QStringLiteral("1,0"), QStringLiteral("1,0") });
        QCOMPARE(jiny.Seznam()->itemCount(), FList->lvRezRychSo->itemCount());
        QCOMPARE(jiny.Seznam()->item(jiny.Seznam()->itemCount() - 1)->caption(), QStringLiteral("x"));
        // Showing the page again does not read over the unsaved row.
        FList->tsRezRychSoustruzeniShow();
        QCOMPARE(
            FList->lvRezRychSo->item(FList->lvRezRychSo->itemCount() - 1)->caption(), QStringLiteral("x"));
    }

    // A delete, an edit and an add through the page change the one row they concern in every
    // view of the list: the other rows stay the rows they were, and so does another view's
    // selection; the deleted row leaves no selection behind.
    void zmenaJednohoRadku()
    {
        platform::NumericEdit rychlost, posuv;
        QWidget jinaStranka;
        TSeznamNaStrance jiny(
            odSoustruzeni, QStringLiteral("JinaStranka"), false, &rychlost, &posuv, 0, &jinaStranka);
        // Collects the row objects themselves, not their texts. Equal pointers prove that a view
        // kept its rows; a rebuilt view could show the same texts and would still lose its
        // selection.
        const auto radky = [](const platform::ListView *v) {
            QList<platform::ListItem *> r;
            for (int i = 0; i < v->itemCount(); ++i)
                r << v->item(i);
            return r;
        };
        platform::ListView *lv = FList->lvRezRychSo;
        platform::ListView *druhy = jiny.Seznam();
        const QList<platform::ListItem *> pred = radky(lv), predDruhy = radky(druhy);
        druhy->setSelectedItem(druhy->item(2));

        lv->setSelectedItem(lv->item(0));
        testsupport::modals().expectBox(platform::mb::IdYes);
        FList->aRezRychSoSmazatExecute();
        // Compares addresses alone, so the pointer to the deleted row, left out by mid(1), is
        // never followed.
        QCOMPARE(radky(lv), pred.mid(1));
        QCOMPARE(radky(druhy), predDruhy.mid(1));
        QCOMPARE(lv->selectedItem(), nullptr);
        // The selected row has moved from index 2 to 1, so the selection must follow the row and
        // not the position.
        QCOMPARE(druhy->selectedItem(), predDruhy[2]);

        // Builds a dialog handler for a given description. The inner lambda keeps just the
        // pointer, which is fine for the string literals passed below.
        const auto vyplnit = [](const char *popis) {
            return [popis](QDialog &d) {
                auto &f = static_cast<TFormRychlostiData &>(d);
                f.edtPopis->setText(QString::fromUtf8(popis));
                f.edtReznaRychlost->setText(QStringLiteral("150"));
                f.edtPosuv->setText(QStringLiteral("0,3"));
                f.btnOK->click();
                return f.result();
            };
        };
        // After the delete, index 1 holds the row that was at index 2 before: pred[2], the one the
        // last check expects.
        lv->setSelectedItem(lv->item(1));
        testsupport::modals().expectDialog(vyplnit("upravený"));
        FList->aRezRychSoUpravitExecute();
        testsupport::modals().expectDialog(vyplnit("nový"));
        FList->aRezRychSoPridatExecute();
        for (const auto &[pohled, puvodni] : { std::pair { lv, pred }, std::pair { druhy, predDruhy } }) {
            // With 5 rows at first, the delete leaves 4 and the add makes 5 again. The first 4
            // must be the old rows 1 to 4, the edited one included, as an edit changes the texts
            // inside the existing row.
            QCOMPARE(radky(pohled).mid(0, puvodni.size() - 1), puvodni.mid(1));
            QCOMPARE(pohled->item(1)->caption(), QStringLiteral("upravený"));
            QCOMPARE(pohled->item(1)->subItems(),
                QStringList({ QStringLiteral("150,000"), QStringLiteral("0,300") }));
            QCOMPARE(pohled->item(pohled->itemCount() - 1)->caption(), QStringLiteral("nový"));
        }
        QCOMPARE(lv->selectedItem(), pred[2]);
    }

    // Closing the window writes every changed list, whichever sub-page is on screen.
    void zavreni()
    {
        // Marks two lists without altering a row; the mark alone decides whether a list is
        // written.
        SeznamRychlosti(odSoustruzeni).OznacitZmenu();
        SeznamRychlosti(odVrtani).OznacitZmenu();
        // Leaving turning already writes its list, as pridat() shows. The drilling sub-page is not
        // opened in this test, so its file is left to the closing of the window.
        FList->pcRezneRychlosti->setActivePageIndex(L::Frezovani);
        FOkno->close();
        QVERIFY(QFileInfo::exists(FUzivatel.path() + QStringLiteral("/rychlostis.xml")));
        QVERIFY(QFileInfo::exists(FUzivatel.path() + QStringLiteral("/rychlostiv.xml")));
        // The milling list was on screen but not marked, so no user file may appear for it.
        QVERIFY(!QFileInfo::exists(FUzivatel.path() + QStringLiteral("/rychlostif.xml")));
    }
};

PELVANT_TEST(tst_SeznamNaStrance)
#include "tst_SeznamNaStrance.moc"
