/*
 * Drives the optimisation dialog through the buttons of the main window. A test first queues an
 * answer for the dialog, then clicks a tool button; the answer chooses a row in each list and
 * presses a button, and the test checks the factor in FormOptimalizace and the speed field of the
 * page. The window is new for each test, but FormOptimalizace is one shared object, so init and
 * cleanup put back its factor and visibility. Tests of the lists alone call FormShow directly,
 * without the window's buttons.
 */
#include "frame/DataModul.h"
#include "frame/convar.h"
#include "machining/OptimalizaceF.h"
#include "machining/cutting_speeds/RezneRychlostiL.h"
#include "platform/NumberText.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <array>

namespace {

// The first row of the group whose factor reads as given; nullptr when there is none.
platform::ListItem *Radek(platform::ListView *Seznam, int Skupina, const QString &Faktor)
{
    // The factor is compared as displayed text, not as a number, so "0,8" matches only a row
    // written with the comma.
    for (int i = 0; i < Seznam->itemCount(); ++i) {
        platform::ListItem *r = Seznam->item(i);
        if (r->groupId() == Skupina && r->subItem(0) == Faktor)
            return r;
    }
    return nullptr;
}

// Answers the dialog: shows it (its lists are filled), chooses the rows and presses a button.
std::function<int(QDialog &)> Odpoved(const QString &Trvanlivost, const QString &Tvrdost, bool Pouzit = true)
{
    // The texts are captured by value because this runs later, inside the click that opens the
    // dialog, when the arguments of Odpoved are already gone.
    return [=](QDialog &d) {
        auto &f = static_cast<TFormOptimalizace &>(d);
        f.show();
        // The result of an earlier opening could still be set. With Rejected put in first, an
        // accepted result can only come from the button pressed below.
        f.setResult(QDialog::Rejected);
        // An empty text means that this list gets no choice. Otherwise the factor is looked for in
        // group 0 alone.
        if (!Trvanlivost.isEmpty())
            f.lvTrvanlivost->setSelectedItem(Radek(f.lvTrvanlivost, 0, Trvanlivost));
        if (!Tvrdost.isEmpty())
            f.lvTvrdost->setSelectedItem(Radek(f.lvTvrdost, 0, Tvrdost));
        (Pouzit ? f.btnPouzit : f.btnStorno)->click();
        // click() runs its handlers before it returns, so the result is already final here.
        return f.result();
    };
}

} // namespace

class tst_OptimalizaceF : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    // A field inside the window held by FOkno, so it must be looked up again whenever init makes a
    // new window.
    platform::NumericEdit *FRezna = nullptr;

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        TListRezneRychlosti *list = pripravek::List(*FOkno);
        list->pcRezneRychlosti->setActivePageIndex(TListRezneRychlosti::Soustruzeni);
        FRezna = qobject_cast<platform::NumericEdit *>(
            list->Pole(TListRezneRychlosti::Soustruzeni, TVelicinaRR::Rezna));
        FRezna->setValue(200);
        // The factor outlives the window. Without this, one left by an earlier test would still be
        // there in tests that expect 1.
        FormOptimalizace->fFaktor = 1;
    }
    void cleanup()
    {
        // The answers show the dialog themselves, and a failed check may leave it open. This runs
        // after a failed test too, as does the return from the temporary folder that chybneTabulky
        // makes current.
        FormOptimalizace->hide();
        QDir::setCurrent(testsupport::sourceDataDir());
        pripravek::Zavrit(FOkno);
    }

    // 0,8 for the tool life and 1,1 for the hardness multiply the cutting speed by their
    // double product.
    void faktor()
    {
        testsupport::modals().expectDialog(Odpoved(QStringLiteral("0,8"), QStringLiteral("1,1")));
        FOkno->findChild<QToolButton *>(QStringLiteral("sbRezRychSoOptim"))->click();
        // In doubles 0.8 * 1.1 gives 0.8800000000000001, and 200 times that gives
        // 176.00000000000003.
        QCOMPARE(FormOptimalizace->fFaktor, 0.8800000000000001);
        PRESNE(FRezna->value(), 176.00000000000003);
    }

    // Accepting the dialog without choosing a row in either list means a factor of 1: the speed
    // stays 200.
    void bezVyberu()
    {
        testsupport::modals().expectDialog(Odpoved({}, {}));
        FOkno->findChild<QToolButton *>(QStringLiteral("sbRezRychSoOptim"))->click();
        QCOMPARE(FormOptimalizace->fFaktor, 1.0);
        PRESNE(FRezna->value(), 200.0);
    }

    // Cancel keeps the previous factor and the speed. The 0.5 differs both from the 1 set by init
    // and from the 0.88 of the chosen rows, so a reset and an applied choice would each show.
    void storno()
    {
        FormOptimalizace->fFaktor = 0.5;
        testsupport::modals().expectDialog(Odpoved(QStringLiteral("0,8"), QStringLiteral("1,1"), false));
        FOkno->findChild<QToolButton *>(QStringLiteral("sbRezRychSoOptim"))->click();
        QCOMPARE(FormOptimalizace->fFaktor, 0.5);
        PRESNE(FRezna->value(), 200.0);
    }

    // The groups of the hardness table; both cast irons show the cast-iron picture.
    void skupiny()
    {
        FormOptimalizace->FormShow();
        platform::ListView *lv = FormOptimalizace->lvTvrdost;
        QCOMPARE(dm->ilRezneMaterialy->count(), 8);
        QSet<int> skupiny;
        for (int i = 0; i < lv->itemCount(); ++i) {
            const platform::ListItem *r = lv->item(i);
            skupiny << r->groupId();
            QCOMPARE(r->imageIndex(), r->groupId() == 3 ? 2 : r->groupId());
        }
        // The loop above would also pass on an empty list; this makes sure that each of the four
        // groups has a row.
        QCOMPARE(skupiny, QSet<int>({ 0, 1, 2, 3 }));
        QCOMPARE(lv->groupHeader(3), QStringLiteral("Litina (tvárná)"));
        for (int i = 0; i < FormOptimalizace->lvTrvanlivost->itemCount(); ++i)
            QCOMPARE(FormOptimalizace->lvTrvanlivost->item(i)->imageIndex(), -1);
        // The group headers carry their material's picture, the cast irons the same one.
        const QImage obrazky[] = { dm->ilRezneMaterialy->pixmap(0).toImage(),
            dm->ilRezneMaterialy->pixmap(1).toImage(), dm->ilRezneMaterialy->pixmap(2).toImage() };
        for (int g = 0; g < 4; ++g) {
            const QTreeWidgetItem *hlavicka = lv->topLevelItem(g);
            QCOMPARE(hlavicka->text(0), lv->groupHeaderAt(g));
            const QSize velikost = obrazky[0].size();
            // QImage equality also compares the pixel format, so the icon is drawn at the
            // picture's size and converted to its format first. Header 3 is compared with picture
            // 2.
            QCOMPARE(hlavicka->icon(0).pixmap(velikost).toImage().convertToFormat(obrazky[0].format()),
                obrazky[g == 3 ? 2 : g]);
        }
    }

    // Rows alternate their background by the options, read again at each opening.
    void barvyRadku()
    {
        convar::BarvitRadkySeznamu = true;
        convar::RadekSeznamu = 0x00E0F0FF;
        FormOptimalizace->FormShow();
        for (platform::ListView *lv : { FormOptimalizace->lvTrvanlivost, FormOptimalizace->lvTvrdost }) {
            QCOMPARE(lv->rowBackground(0), platform::toQColor(0x00E0F0FF));
            QCOMPARE(lv->rowBackground(1), platform::toQColor(platform::colors::clWindow));
        }
        convar::BarvitRadkySeznamu = false;
        FormOptimalizace->FormShow();
        // With the option off a row has no colour of its own, which reads as an invalid QColor.
        // FormShow has to run again before the change is seen.
        QVERIFY(!FormOptimalizace->lvTvrdost->rowBackground(0).isValid());
    }

    // A missing table shows its box and the list keeps its rows; one that cannot be read shows
    // the box with its code.
    void chybneTabulky_data()
    {
        QTest::addColumn<QByteArray>("poskozena");
        QTest::newRow("not XML") << QByteArray("<Polozky><P0>");
        constexpr int hloubka = 200000;
        // This document is well formed; its depth alone has to end in the error box, just like the
        // broken one.
        QTest::newRow("nested 200000 deep") << "<Polozky><P0><Tvrdost>" + QByteArray("<a>").repeated(hloubka)
                + QByteArray("</a>").repeated(hloubka) + "</Tvrdost></P0></Polozky>";
    }
    void chybneTabulky()
    {
        QFETCH(QByteArray, poskozena);
        // Filled while the current folder still holds the good tables, so that there are rows to
        // keep.
        FormOptimalizace->FormShow();
        const int pocet = FormOptimalizace->lvTrvanlivost->itemCount();
        QTemporaryDir slozka;
        // The tables are looked up in the current folder. In this empty one opt_trvanlivost.xml is
        // missing, and opt_tvrdost.xml is the damaged file written next.
        QDir::setCurrent(slozka.path());
        testsupport::writeFile(QStringLiteral("opt_tvrdost.xml"), poskozena);
        // One box for each table: the missing tool life table first, then the unreadable hardness
        // table.
        testsupport::modals().expectBox();
        testsupport::modals().expectBox();
        FormOptimalizace->FormShow();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 2);
        QCOMPARE(boxy[0].text,
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENISOUBOR"))
                + QStringLiteral(" opt_trvanlivost.xml"));
        QVERIFY(boxy[1].text.startsWith(convar::rsCHYBA + QStringLiteral(" 0816002:\r")));
        QCOMPARE(FormOptimalizace->lvTrvanlivost->itemCount(), pocet);
    }

    // A factor that is not a number keeps the dialog open.
    void neplatnyFaktor()
    {
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &f = static_cast<TFormOptimalizace &>(d);
            f.show();
            f.setResult(QDialog::Rejected);
            f.lvTvrdost->item(0)->setSubItem(0, QStringLiteral("x"));
            f.lvTvrdost->setSelectedItem(f.lvTvrdost->item(0));
            // Queued inside the answer because the box opens while the dialog is still running,
            // during the click on the next line.
            testsupport::modals().expectBox();
            f.btnPouzit->click();
            // Read before the cancel button closes the dialog: Rejected, as set above, if it
            // stayed open, and -1 if the click closed it.
            const int vysledek = f.isVisible() ? f.result() : -1;
            f.btnStorno->click();
            return vysledek;
        });
        FOkno->findChild<QToolButton *>(QStringLiteral("sbRezRychSoOptim"))->click();
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        QCOMPARE(FormOptimalizace->fFaktor, 1.0);
        PRESNE(FRezna->value(), 200.0);
    }

    // Every optimisation button: the corrected speed goes into its field as typed, so the page
    // is what a fresh window of it shows where the product is pasted by hand; a field without a
    // speed has nothing to correct and stays empty, as in a window where no dialog was opened.
    void kazdeTlacitko_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<QString>("pole");
        const QList<std::array<const char *, 4>> tlacitka = {
            { "aRezneRychlosti", "tsRezneRychlosti", "sbRezRychSoOptim", "jvceRezRychSoRezna" },
            { "aRezneRychlosti", "tsRezneRychlosti", "sbRezRychFrOptim", "jvceRezRychFrRezna" },
            { "aRezneRychlosti", "tsRezneRychlosti", "sbRezRychVrOptim", "jvceRezRychVrRezna" },
            { "aOdebranyMaterial", "tsOdebranyMaterial", "sbOdebMatSoOptim", "jvceOdebMatSoRezna" },
            { "aOdebranyMaterial", "tsOdebranyMaterial", "sbOdebMatVrOptim", "jvceOdebMatVrRezna" },
            { "aCasObrabeni", "tsCasObrabeni", "bbCasObrSoOptim", "jvceCasObrSoRezna" },
            { "aMnozstviTepla", "tsMnozstviTepla", "sbMnozTeplaOptim", "jvceMnozTeplaRychlost" },
            { "aVykon", "tsVykon", "sbVykonSoReznaOpt", "jvceVykonSoRezna" },
            { "aVykon", "tsVykon", "sbVykonVrReznaOpt", "jvceVykonVrRezna" },
        };
        // The button name is unique in the table, so it also serves as the name of the data row.
        for (const auto &[akce, list, tlacitko, pole] : tlacitka)
            QTest::newRow(tlacitko) << akce << list << tlacitko << pole;
    }

    // Works with two windows side by side: FOkno gets its speed from the dialog, cerstve gets the
    // same product pasted by hand. Comparing the displayed fields of the whole sub-page also
    // covers the results calculated from the speed.
    void kazdeTlacitko()
    {
        QFETCH(QString, akce);
        QFETCH(QString, list);
        QFETCH(QString, tlacitko);
        QFETCH(QString, pole);
        std::unique_ptr<TFormHlavni> cerstve = pripravek::Okno();
        QVERIFY(cerstve);
        for (TFormHlavni *okno : { FOkno.get(), cerstve.get() })
            QVERIFY(pripravek::Otevrit(*okno, qPrintable(akce), qPrintable(list)));
        // The fields of the sub-page of the speed.
        const auto strana = [&pole](TFormHlavni &Okno) {
            QWidget *podlist = Okno.findChild<QWidget *>(pole);
            // Climbs from the speed field to the nearest enclosing TabSheet, so each field named
            // in the table must lie inside one.
            while (podlist && !qobject_cast<platform::TabSheet *>(podlist))
                podlist = podlist->parentWidget();
            QStringList s;
            for (const auto *cislo : podlist->findChildren<platform::NumericEdit *>())
                s << cislo->objectName() + QLatin1Char('=') + cislo->displayText();
            return s;
        };
        // The empty speed goes first. The dialog still sets a factor in that round, but the field
        // must stay blank and not turn into 0.
        for (const QString &rychlost : { QString(), QStringLiteral("200") }) {
            pripravek::Napsat(*FOkno, pole, rychlost);
            pripravek::Napsat(*cerstve, pole, rychlost);
            testsupport::modals().expectDialog(Odpoved(QStringLiteral("0,8"), QStringLiteral("1,1")));
            FOkno->findChild<QToolButton *>(tlacitko)->click();
            if (!rychlost.isEmpty()) {
                auto *rucne = cerstve->findChild<platform::NumericEdit *>(pole);
                rucne->selectAll();
                // The pattern allows as many optional decimals as the field has: three places give
                // "0.###", and 200 * 0.8800000000000001 becomes 176. The factor is read only after
                // the click, since the dialog sets it there.
                QApplication::clipboard()->setText(
                    platform::formatFloat(QStringLiteral("0.") + QString(rucne->decimalPlaces(), u'#'),
                        200 * FormOptimalizace->fFaktor));
                // Pasting over the selected text goes through the field's input handling, as a
                // user's entry would, unlike a call of setValue.
                QTest::keyClick(rucne, Qt::Key_V, Qt::ControlModifier);
            }
            QCOMPARE(strana(*FOkno), strana(*cerstve));
        }
        pripravek::Zavrit(cerstve);
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a source file and not
// in a header.
PELVANT_TEST(tst_OptimalizaceF)
#include "tst_OptimalizaceF.moc"
