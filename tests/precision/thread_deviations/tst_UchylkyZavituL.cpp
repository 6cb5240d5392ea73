/*
 * Drives the thread-deviation sheet inside a real main window and compares its lists, rows,
 * message boxes, printed report and saved workbook with expected values. init builds a new window
 * and opens the sheet before a test or data row runs, and cleanup closes the window and restores
 * the folder and number format. The tests choose a family, type, size and pitch, press the
 * family's result button and read back the list view together with the global UchylkyZavitu, whose
 * SpravnyVysledek tells whether a current result exists. Boxes and dialogs are modal, so a test
 * announces them before the step that raises them and takes their texts afterwards. Some tests
 * call the sheet's handlers directly, others send real clicks and keys.
 */
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "platform/NumberText.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/Presnost.h"
#include "precision/thread_deviations/UchylkyZavituL.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/SpreadsheetReader.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserLocale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using L = TListUchylkyZavitu;

// The thread-deviation sheet in the real main window.
class tst_UchylkyZavituL : public QObject
{
    Q_OBJECT

private:
    // The window is owned here and rebuilt by init. FList is a plain pointer that Otevrit sets
    // again whenever a test reopens the sheet.
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    // Expected wording is looked up by section and key, so the tests pin which message appears and
    // not how it is phrased. Words that are part of the expectation, such as the type labels, are
    // written out where they are used.
    static QString Text(const char *Sekce, const char *Klic)
    {
        return pripravek::Text(QLatin1String(Sekce), QLatin1String(Klic));
    }

    // Also called in the middle of a test to open the sheet again under another locale or another
    // current folder, which is how those tests see what the opening itself does.
    void Otevrit()
    {
        FList = pripravek::Otevrit<L>(*FOkno, "aUchylkyZavitu", "tsUchylkyZavitu");
        QVERIFY(FList);
    }

    // Family Rodina on screen, thread type Typ chosen as a click does.
    void Rodina(int Rodina, int Typ)
    {
        // The page is set and its change handler run before the type is chosen, so the type lands
        // in a family that is already loaded. Setting the type needs no handler call after it: the
        // first test shows that setItemIndex on the radio group alone refills the lists and rows.
        FList->pcUchylkyZavitu->setActivePageIndex(Rodina);
        FList->pcUchylkyZavituChange();
        FList->rgpUchylZavTyp[Rodina]->setItemIndex(Typ);
    }

    // The user's choice of item Text in a combo box.
    static void Vybrat(platform::ComboBox *Vyber, const QString &Text)
    {
        // A text that is not in the list gives -1 and fails with that text in the message. The
        // method only sets the index; callers that need the sheet to react run the matching Change
        // handler themselves, which lets them announce a box in between.
        const int i = static_cast<int>(Vyber->items().indexOf(Text));
        QVERIFY2(i >= 0, qPrintable(Text));
        Vyber->setItemIndex(i);
    }

    QStringList Radek(int I) const
    {
        const platform::ListItem *r = FList->lvUchylkyZavitu->item(I);
        return r ? QStringList { r->subItem(0), r->subItem(1) } : QStringList();
    }

    // The error boxes that came, by their texts.
    static QStringList Boxy()
    {
        // The boxes are taken out of the recorder, so a second call in the same test reports just
        // the boxes raised since the first.
        QStringList texty;
        for (const platform::MessageBoxRequest &b : testsupport::modals().takeBoxes())
            texty << b.text;
        return texty;
    }

    // A click on the radio button Text of the family's thread type.
    void Kliknout(int Rodina, const QString &Text)
    {
        for (QRadioButton *b : FList->rgpUchylZavTyp[Rodina]->findChildren<QRadioButton *>()) {
            if (b->text() == Text) {
                // The click goes 6 pixels from the left edge, at the indicator. A radio button
                // reacts only within its indicator and label, so the centre of a button stretched
                // by the layout could miss.
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                QVERIFY(b->isChecked());
                return;
            }
        }
        // Reached only when no button carries the label, since a match returns from inside the
        // loop.
        QFAIL(qPrintable(Text));
    }

    // Chooses item Text of a combo box from the keyboard: typed as one search, after which the
    // typing ends as a pause ends it, or, as a blank would open the list, with the arrow keys.
    void Zvolit(platform::ComboBox *Vyber, const QString &Text)
    {
        // Key events go to the combo box as they would from a user, so the window has to be shown
        // and the box focused first.
        QVERIFY(testsupport::showFocused(*FOkno, Vyber));
        if (Text.contains(QLatin1Char(' '))) {
            // Home gives a known start at the first item. The walk down stops at the wanted text
            // or at the last item, so an absent text ends the loop and is caught by the comparison
            // below. "Tr 10" and "1 1/8" take this way, "M24" and "1,25" the other.
            QTest::keyClick(Vyber, Qt::Key_Home);
            while (Vyber->text() != Text && Vyber->itemIndex() + 1 < Vyber->count())
                QTest::keyClick(Vyber, Qt::Key_Down);
        } else {
            // The interval is a setting of the whole application, so it is kept and put back
            // around the typed search and cannot influence the key handling of later steps.
            const int interval = QApplication::keyboardInputInterval();
            testsupport::typeSearch(Vyber, Text, true);
            QApplication::setKeyboardInputInterval(interval);
            Vyber->endTyping();
        }
        QCOMPARE(Vyber->text(), Text);
    }

    static void CeskyFormat()
    {
        // A default-constructed QLocale copies the default locale of that moment, so the locale
        // has to be set before FormatCisel is filled from it.
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
        convar::FormatCisel = QLocale();
    }

private Q_SLOTS:
    // The order counts: recorded boxes are dropped first, and the Czech format is set before the
    // window is built so that its lists show "0,25" and not "0.25". If a check here fails, Qt Test
    // does not run the test function.
    void init()
    {
        testsupport::modals().reset();
        CeskyFormat();
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        Otevrit();
    }

    void cleanup()
    {
        // templateFaults leaves the current folder in its temporary directory, and the sheet reads
        // its template by a relative path, so the folder is set back before the next window is
        // built.
        QDir::setCurrent(testsupport::sourceDataDir());
        pripravek::Zavrit(FOkno);
        // Several tests switch to the C locale or to a user's locale; without this, their format
        // would stay in the globals after the window is gone.
        CeskyFormat();
        convar::HlaseniSeznamu.clear();
    }

    void firstOpeningShowsTheMetricNut()
    {
        // B08 is the command recorded by opening the sheet. The report tests pass the same code to
        // pripravek::Sestava.
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("B08"));
        QCOMPARE(FList->pcUchylkyZavitu->activePageIndex(), int(L::M));
        QCOMPARE(FList->rgpUchylZavTyp[L::M]->itemIndex(), 0);
        QCOMPARE(FList->cbxUchylZavZavit[L::M]->text(), QStringLiteral("M1"));
        QCOMPARE(FList->cbxUchylZavMStoupani->text(), QStringLiteral("0,25"));
        QCOMPARE((QStringList { FList->cbxUchylZavMStupenS->text(), FList->cbxUchylZavMPoleS->text(),
                     FList->cbxUchylZavMStupenMV->text(), FList->cbxUchylZavMPoleMV->text(),
                     FList->cbxUchylZavMDelka->text() }),
            QStringList({ "6", "H", "6", "H", "N" }));
        QCOMPARE(FList->cbxUchylZavMStupenS->items(), QStringList({ "4", "5", "6", "7", "8" }));
        platform::ListView *seznam = FList->lvUchylkyZavitu;
        // The nut has 25 rows, indexes 0 to 24, in groups numbered from 0 to 8. The bolt checked
        // further down has three more, so a row number means something only together with the
        // family and type.
        QCOMPARE(seznam->itemCount(), 25);
        QCOMPARE(seznam->item(0)->groupId(), 0);
        QCOMPARE(seznam->item(24)->groupId(), 8);
        QCOMPARE(seznam->item(7)->stateIndex(), 2);
        QCOMPARE(seznam->columnCaption(2), Text("FormHlavni", "lvUchylkyZavitu2"));
        QCOMPARE(seznam->groupHeader(7), Text("FormHlavni", "lvUchylkyZavituGroupH7"));
        // Opening loads captions and groups but no values: the cells stay empty and there is no
        // result until the button is pressed.
        QCOMPARE(Radek(0), QStringList({ "", "" }));
        QVERIFY(FList->lblHlaseniUchylZav->text().isEmpty());
        QVERIFY(FList->lblUchylZavVyplnit->isHidden());
        QVERIFY(!UchylkyZavitu.SpravnyVysledek);
        // isVisibleTo asks whether the label would show if FList were shown, so the answer does
        // not depend on the state of the window or of the pages above the sheet.
        QVERIFY(FList->lblUchylZavMToleranceM->isVisibleTo(FList));
        QVERIFY(!FList->lblUchylZavMToleranceV->isVisibleTo(FList));
        // The bolt's grades and positions.
        FList->rgpUchylZavTyp[L::M]->setItemIndex(1);
        // The bolt offers other grades than the nut, and its selected position changes from H to g
        // while the grade stays 6.
        QCOMPARE(FList->cbxUchylZavMStupenS->items(), QStringList({ "3", "4", "5", "6", "7", "8", "9" }));
        QCOMPARE(FList->cbxUchylZavMStupenMV->items(), QStringList({ "4", "6", "8" }));
        QCOMPARE((QStringList { FList->cbxUchylZavMStupenS->text(), FList->cbxUchylZavMPoleS->text(),
                     FList->cbxUchylZavMStupenMV->text(), FList->cbxUchylZavMPoleMV->text() }),
            QStringList({ "6", "g", "6", "g" }));
        QVERIFY(FList->lblUchylZavMToleranceV->isVisibleTo(FList));
        QCOMPARE(seznam->itemCount(), 28);
        for (int i = 0; i < L::PocetRodin; ++i)
            QVERIFY(!FList->pcUchylkyZavitu->tabBar()->tabIcon(i).isNull());
    }

    // The size lists in the order of the models' tables, which take the position as the size;
    // the sizes in the user's number format (Czech here).
    void sizeLists_data()
    {
        QTest::addColumn<int>("rodina");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QStringList>("ukazky"); // count, first, a middle one at its position, last
        // The middle sample is written "position:text". "19:M10" means that index 19 of the 105
        // sizes, counted from 0, reads M10. A list with the right sizes in another order would
        // fail here, although its count and its ends could still match.
        QTest::newRow("metric") << int(L::M) << 0 << QStringList { "105", "M1", "19:M10", "M300" };
        QTest::newRow("Whitworth") << int(L::W) << 0 << QStringList { "31", "W 3/16", "11:W 1 1/8", "W 6" };
        QTest::newRow("parallel pipe")
            << int(L::G) << 0 << QStringList { "24", "G 1/16", "11:G 1 1/2", "G 6" };
        QTest::newRow("Rp") << int(L::Rx) << 0 << QStringList { "15", "Rp 1/16", "7:Rp 1 1/4", "Rp 6" };
        QTest::newRow("armoured conduit")
            << int(L::P) << 0 << QStringList { "10", "P 7", "3:P 13,5", "P 48" };
        QTest::newRow("trapezoidal") << int(L::Tr) << 0 << QStringList { "72", "Tr 8", "24:Tr 52", "Tr 640" };
        QTest::newRow("UNC") << int(L::UNx) << 0 << QStringList { "33", "#1", "9:1/4", "4" };
    }

    void sizeLists()
    {
        QFETCH(int, rodina);
        QFETCH(int, typ);
        QFETCH(QStringList, ukazky);
        // The family and type are set first because the size list is filled by them; the combo box
        // is then read without a size being chosen.
        Rodina(rodina, typ);
        const QStringList rozmery = FList->cbxUchylZavZavit[rodina]->items();
        QCOMPARE(rozmery.size(), ukazky[0].toInt());
        QCOMPARE(rozmery.first(), ukazky[1]);
        const QStringList stred = ukazky[2].split(QLatin1Char(':'));
        // The sample is split at the colon, so blanks inside a size survive: "11:W 1 1/8" gives
        // index 11 and the text "W 1 1/8".
        QCOMPARE(rozmery.value(stred[0].toInt()), stred[1]);
        QCOMPARE(rozmery.last(), ukazky[3]);
    }

    void metricPitchChecks_data()
    {
        // Each row gives a size, the pitch picked for it, the boxes expected in order, the pitch
        // left in the combo box and whether the hint stays. Boxes come as pairs in one flat list:
        // "uch803", "0,5" is a single box naming the limit 0,5.
        QTest::addColumn<QString>("zavit");
        QTest::addColumn<QString>("stoupani");
        QTest::addColumn<QStringList>("boxy"); // key and limit of each box
        QTest::addColumn<QString>("konec");
        QTest::addColumn<bool>("napoveda");
        QTest::newRow("M10 fine 1") << "M10"
                                    << "1" << QStringList() << "1" << false;
        // The pitch goes back to the 1,5 named in the box, and no hint remains because that pitch
        // is the basic one.
        QTest::newRow("M10 coarser than basic")
            << "M10"
            << "1,75" << QStringList { "uch801", "1,5" } << "1,5" << false;
        QTest::newRow("M10 at the minimal fine pitch") << "M10"
                                                       << "0,5" << QStringList() << "0,5" << true;
        QTest::newRow("M10 below the minimal fine pitch")
            << "M10"
            << "0,45" << QStringList { "uch803", "0,5" } << "0,5" << true;
        // Below M5 the standard's fine pitches lie below the smallest of the check.
        QTest::newRow("M1 fine 0,2 of the standard") << "M1"
                                                     << "0,2" << QStringList() << "0,2" << false;
        // The box names 0,5 but the combo box ends at 0,35, so the limit in the message and the
        // resulting pitch are two separate expectations.
        QTest::newRow("M3 below minimum moves one on")
            << "M3"
            << "0,3" << QStringList { "uch803", "0,5" } << "0,35" << false;
        // One choice raises two boxes in this order, and the pitch still stays at 0,3. The second
        // check therefore looks at the pitch picked and not at one put right by the first.
        QTest::newRow("M1 both checks on the chosen pitch")
            << "M1"
            << "0,3" << QStringList { "uch801", "0,25", "uch803", "0,5" } << "0,3" << true;
    }

    void metricPitchChecks()
    {
        QFETCH(QString, zavit);
        QFETCH(QString, stoupani);
        QFETCH(QStringList, boxy);
        QFETCH(QString, konec);
        QFETCH(bool, napoveda);
        Vybrat(FList->cbxUchylZavZavit[L::M], zavit);
        // The size handler has to run before the pitch is picked: it settles the pitch that
        // belongs to the size, for example 1,5 for M10, and would otherwise overwrite the choice.
        FList->cbxUchylZavMZavitChange();
        Vybrat(FList->cbxUchylZavMStoupani, stoupani);
        // One announcement for each pair, made before the handler that raises the boxes. For the
        // M1 row with four entries the loop runs for i = 0 and 2 and announces two.
        for (int i = 0; i < boxy.size(); i += 2)
            testsupport::modals().expectBox();
        FList->cbxUchylZavMStoupaniChange();
        QStringList ocekavane;
        // The expected text is the message, a colon, the limit and a full stop. The pair "uch801",
        // "1,5" ends in ": 1,5.". With no pairs the list stays empty, and the comparison then also
        // proves that no box came.
        for (int i = 0; i < boxy.size(); i += 2)
            ocekavane << Text("Uchylky", qPrintable(boxy[i])) + QStringLiteral(": ") + boxy[i + 1]
                    + QLatin1Char('.');
        QCOMPARE(Boxy(), ocekavane);
        QCOMPARE(FList->cbxUchylZavMStoupani->text(), konec);
        // The hint has two parts, a label that is shown or hidden and a message text, and they
        // have to change together.
        QCOMPARE(!FList->lblUchylZavVyplnit->isHidden(), napoveda);
        QCOMPARE(FList->lblHlaseniUchylZav->text(), napoveda ? Text("Uchylky", "uch802") : QString());
        // A size change hides the hint.
        FList->cbxUchylZavMZavitChange();
        QVERIFY(FList->lblUchylZavVyplnit->isHidden());
        QVERIFY(FList->lblHlaseniUchylZav->text().isEmpty());
    }

    void trapezoidalPitchChecks_data()
    {
        QTest::addColumn<QString>("zavit");
        QTest::addColumn<QString>("stoupani");
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("konec");
        QTest::addColumn<QString>("napoveda");
        // The three rows cover the three outcomes: accepted silently, accepted with the hint
        // uch805 but no box, and refused with a box. In the refused case Tr 420 with 20 ends at
        // 16, without a hint.
        QTest::newRow("preferred") << "Tr 10"
                                   << "2" << false << "2" << QString();
        QTest::newRow("allowed, not preferred") << "Tr 10"
                                                << "3" << false << "3"
                                                << "uch805";
        QTest::newRow("not allowed") << "Tr 420"
                                     << "20" << true << "16" << QString();
    }

    void trapezoidalPitchChecks()
    {
        QFETCH(QString, zavit);
        QFETCH(QString, stoupani);
        QFETCH(bool, box);
        QFETCH(QString, konec);
        QFETCH(QString, napoveda);
        Rodina(L::Tr, 0);
        Vybrat(FList->cbxUchylZavZavit[L::Tr], zavit);
        // As with the metric family, the size handler comes before the pitch is picked, so the
        // choice is made among the pitches of the new size.
        FList->cbxUchylZavTrZavitChange();
        Vybrat(FList->cbxUchylZavTrStoupani, stoupani);
        if (box)
            testsupport::modals().expectBox();
        FList->cbxUchylZavTrStoupaniChange();
        QCOMPARE(Boxy(), box ? QStringList { Text("Uchylky", "uch804") } : QStringList());
        QCOMPARE(FList->cbxUchylZavTrStoupani->text(), konec);
        QCOMPARE(FList->lblHlaseniUchylZav->text(),
            napoveda.isEmpty() ? QString() : Text("Uchylky", qPrintable(napoveda)));
        // An empty key in the data stands for no hint, so the label has to be hidden exactly when
        // the key is empty.
        QCOMPARE(FList->lblUchylZavVyplnit->isHidden(), napoveda.isEmpty());
    }

    // Switching between nut and bolt keeps the size and the pitch chosen, with the pitch hint
    // that belongs to them; "Rozměry" then lists that thread.
    void typeSwitchKeepsSizeAndPitch_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<int>("rodina");
        QTest::addColumn<QString>("zavit");
        QTest::addColumn<QString>("stoupani");
        QTest::addColumn<QString>("z"); // thread type before and after the switch
        QTest::addColumn<QString>("na");
        QTest::addColumn<QString>("napoveda"); // key of the pitch hint; "" none
        const QLocale cs(QLocale::Czech, QLocale::Czechia), en(QLocale::English, QLocale::UnitedStates);
        // The labels are the Czech ones in the English rows too: the locale of a row changes the
        // number format, not the wording. The pitches in the English rows are whole numbers, and
        // "1,25" is used under Czech, where the comma is the decimal separator.
        const QString nut = QStringLiteral("Vnitřní"), bolt = QStringLiteral("Vnější");
        QTest::newRow("M24 x 2 nut after bolt") << en << int(L::M) << "M24"
                                                << "2" << bolt << nut << "";
        QTest::newRow("M24 x 2 bolt after nut") << cs << int(L::M) << "M24"
                                                << "2" << nut << bolt << "";
        QTest::newRow("M24 x 1,25, not standard") << cs << int(L::M) << "M24"
                                                  << "1,25" << nut << bolt << "uch802";
        QTest::newRow("Tr 10 x 3 nut after bolt, not preferred") << en << int(L::Tr) << "Tr 10"
                                                                 << "3" << bolt << nut << "uch805";
    }

    void typeSwitchKeepsSizeAndPitch()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(int, rodina);
        QFETCH(QString, zavit);
        QFETCH(QString, stoupani);
        QFETCH(QString, z);
        QFETCH(QString, na);
        QFETCH(QString, napoveda);
        testsupport::setLocale(jazyk);
        convar::FormatCisel = QLocale();
        // The sheet is opened again after the locale change, so its opening runs with the row's
        // number format and not with the Czech one set by init.
        Otevrit();
        QTabBar *zalozky = FList->pcUchylkyZavitu->tabBar();
        QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(rodina).center());
        QCOMPARE(FList->pcUchylkyZavitu->activePageIndex(), rodina);
        // The data uses just the metric and trapezoidal families here, the two whose pitch is
        // chosen in a combo box of its own.
        platform::ComboBox *stoupaniVyber
            = rodina == L::M ? FList->cbxUchylZavMStoupani : FList->cbxUchylZavTrStoupani;
        Kliknout(rodina, z);
        Zvolit(FList->cbxUchylZavZavit[rodina], zavit);
        Zvolit(stoupaniVyber, stoupani);
        const QString hint = napoveda.isEmpty() ? QString() : Text("Uchylky", qPrintable(napoveda));
        // The hint is checked before the switch as well, so a hint found afterwards is known to
        // have been kept or set again for the same pitch.
        QCOMPARE(FList->lblHlaseniUchylZav->text(), hint);

        // The type changes through a real click. It reloads the family's lists, which is the
        // moment when the size, the pitch or its hint could be lost.
        Kliknout(rodina, na);
        QCOMPARE(FList->cbxUchylZavZavit[rodina]->text(), zavit);
        QCOMPARE(stoupaniVyber->text(), stoupani);
        QCOMPARE(FList->lblHlaseniUchylZav->text(), hint);
        QCOMPARE(FList->lblUchylZavVyplnit->isHidden(), hint.isEmpty());
        QTest::mouseClick(FList->bbUchylZavVypocet[rodina], Qt::LeftButton);
        QVERIFY(UchylkyZavitu.SpravnyVysledek);
        const platform::ListView *seznam = FList->lvUchylkyZavitu;
        // The pitch row is searched by caption because its index depends on the family and type.
        // If it is not found, the counter ends at itemCount and the next check fails before the
        // row is read.
        int radek = 0;
        while (radek < seznam->itemCount() && seznam->item(radek)->caption() != QStringLiteral("Stoupání P"))
            ++radek;
        QVERIFY(radek < seznam->itemCount());
        // The chosen text is read as a number and written again with the current decimal places.
        // Under Czech with three places "1,25" becomes 1.25 and then "1,250", so the list is
        // compared with the pitch chosen and not with the text of the combo box.
        QCOMPARE(Radek(radek).value(0),
            platform::formatFixed(jazyk.toDouble(stoupani), convar::DesetinnychMist, jazyk));
    }

    void trapezoidalBoltPositionsFollowTheGrade_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("stupen");
        QTest::addColumn<QStringList>("polohy");
        QTest::addColumn<QString>("vybrana");
        // Grade 9 offers just c for the bolt. At grade 8 c is still offered and is expected to be
        // selected; at 7 and 6 the list holds e and g, and g is expected.
        QTest::newRow("bolt 8") << 1 << "8" << QStringList { "c", "e" } << "c";
        QTest::newRow("bolt 9") << 1 << "9" << QStringList { "c" } << "c";
        QTest::newRow("bolt 7") << 1 << "7" << QStringList { "e", "g" } << "g";
        QTest::newRow("bolt 6") << 1 << "6" << QStringList { "e", "g" } << "g";
        QTest::newRow("nut 8") << 0 << "8" << QStringList { "H" } << "H";
    }

    void trapezoidalBoltPositionsFollowTheGrade()
    {
        QFETCH(int, typ);
        QFETCH(QString, stupen);
        QFETCH(QStringList, polohy);
        QFETCH(QString, vybrana);
        Rodina(L::Tr, typ);
        // The test goes to grade 9 first so that the target grade is reached from a known list.
        // For the bolt this puts c in the position box before the list is rebuilt.
        Vybrat(FList->cbxUchylZavTrStupenS, QStringLiteral("9"));
        FList->cbxUchylZavTrStupenSChange();
        Vybrat(FList->cbxUchylZavTrStupenS, stupen);
        FList->cbxUchylZavTrStupenSChange();
        QCOMPARE(FList->cbxUchylZavTrPoleS->items(), polohy);
        QCOMPARE(FList->cbxUchylZavTrPoleS->text(), vybrana);
    }

    void sealingPipeFormsKeepTheSize()
    {
        Rodina(L::Rx, 0);
        QCOMPARE(FList->cbxUchylZavRxDruh->items(),
            QStringList({ Text("Polozky", "RxVnitrni0"), Text("Polozky", "RxVnitrni1") }));
        // The same size is followed through three designations: Rp 3/4, then Rc 3/4 after the
        // change of form, then R 3/4 for the outer thread. Since the texts differ, the size has to
        // be carried over by something other than its full text.
        Vybrat(FList->cbxUchylZavZavit[L::Rx], QStringLiteral("Rp 3/4"));
        FList->cbxUchylZavRxDruh->setItemIndex(1);
        FList->cbxUchylZavRxDruhChange();
        QCOMPARE(FList->cbxUchylZavZavit[L::Rx]->text(), QStringLiteral("Rc 3/4"));
        FList->rgpUchylZavTyp[L::Rx]->setItemIndex(1);
        QCOMPARE(FList->cbxUchylZavRxDruh->items(), QStringList({ Text("Polozky", "RxVnejsi0") }));
        const QStringList rozmery = FList->cbxUchylZavZavit[L::Rx]->items();
        QCOMPARE(rozmery.size(), 15);
        // filter keeps the entries that match, so equality with the original list means that each
        // of the 15 sizes starts with "R", a blank and a digit. Entries with Rp or Rc left from
        // the inner thread would drop out.
        QCOMPARE(rozmery.filter(QRegularExpression(QStringLiteral("^R \\d"))), rozmery);
        QCOMPARE(FList->cbxUchylZavZavit[L::Rx]->text(), QStringLiteral("R 3/4"));
    }

    void unifiedInchSeriesKeepTheSize()
    {
        Rodina(L::UNx, 0);
        QCOMPARE(FList->cbxUchylZavUNxTrida->text(), QStringLiteral("2B"));
        Vybrat(FList->cbxUchylZavZavit[L::UNx], QStringLiteral("1/4"));
        FList->cbxUchylZavUNxZavitChange();
        // The label shows threads per inch, not a length: 1/4 has 20 in UNC and 28 in UNF, so the
        // same size needs a new value when the series changes.
        QCOMPARE(FList->lblUchylZavUNxStoupani->text(), QStringLiteral("20"));
        QCOMPARE(FList->cbxUchylZavUNxDelka->items(), QStringList({ "<= 1.5D", "> 1.5D <= 3D", "> 3D" }));
        FList->cbxUchylZavUNxRada->setItemIndex(Zavity::prUNF);
        FList->cbxUchylZavUNxRadaChange();
        QCOMPARE(FList->cbxUchylZavZavit[L::UNx]->text(), QStringLiteral("1/4"));
        QCOMPARE(FList->lblUchylZavUNxStoupani->text(), QStringLiteral("28"));
        FList->cbxUchylZavUNxRada->setItemIndex(Zavity::prUNEF);
        FList->cbxUchylZavUNxRadaChange();
        // In this series the engagement lengths are given in multiples of the pitch P, where the
        // first series used the diameter D. The list is replaced and its first entry is expected
        // to be selected.
        QCOMPARE(FList->cbxUchylZavUNxDelka->items(), QStringList({ "<= 15P", "> 15P <= 30P", "> 30P" }));
        QCOMPARE(FList->cbxUchylZavUNxDelka->itemIndex(), 0);
        FList->cbxUchylZavUNxRada->setItemIndex(Zavity::prUN4);
        FList->cbxUchylZavUNxRadaChange();
        // Here the size 1/4 is not kept: after the change to this series the box is expected to
        // show 2 1/2, with 4 threads per inch.
        QCOMPARE(FList->cbxUchylZavZavit[L::UNx]->text(), QStringLiteral("2 1/2"));
        QCOMPARE(FList->lblUchylZavUNxStoupani->text(), QStringLiteral("4"));
        FList->rgpUchylZavTyp[L::UNx]->setItemIndex(1);
        QCOMPARE(FList->cbxUchylZavUNxTrida->items(), QStringList({ "1A", "2A", "3A" }));
        QCOMPARE(FList->cbxUchylZavUNxTrida->text(), QStringLiteral("2A"));
        // The third column gets a caption of its own for this family, because its values are
        // inches and not micrometres, as the rows test shows.
        QCOMPARE(FList->lvUchylkyZavitu->columnCaption(2), Text("FormHlavni", "lvUchylkyZavituUNx"));
    }

    void rows_data()
    {
        QTest::addColumn<int>("rodina");
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("volba"); // Rx form or unified inch series; -1 none
        QTest::addColumn<QString>("zavit");
        QTest::addColumn<QString>("stoupani");
        QTest::addColumn<int>("mista");
        QTest::addColumn<QStringList>("radky"); // "row|mm|third"
        // An entry such as "9|0.180|180" means row 9 with 0.180 mm in the first value column and
        // 180 micrometres in the second. A dash is what the sheet writes where a cell has no
        // value. The figures fit together: rows 12 and 13 give 9.206 and 9.026, which differ by
        // the 0.180 of rows 9 and 10.
        QTest::newRow("M10x1.5 nut 6H")
            << int(L::M) << 0 << -1 << "M10"
            << "1.5" << 3
            << QStringList { "2|-|-", "3|-|-", "4|0.000|0", "5|-|-", "9|0.180|180", "10|0.180|180",
                   "11|0.000|0", "12|9.206|-", "13|9.026|-", "22|1.299038|-", "23|0.811899|-",
                   "24|5.000 - 15.000|-" };
        // The same thread with five places separates the two kinds of format: 0.180 becomes
        // 0.18000, while 1.299038 in row 22 keeps its six digits and 180 stays whole.
        QTest::newRow("M10x1.5 nut five places")
            << int(L::M) << 0 << -1 << "M10"
            << "1.5" << 5 << QStringList { "9|0.18000|180", "22|1.299038|-" };
        QTest::newRow("M10x1.5 bolt 6g")
            << int(L::M) << 1 << -1 << "M10"
            << "1.5" << 3 << QStringList { "15|0.000|0", "21|8.160|-", "22|-0.249|-249", "27|0.188|188" };
        QTest::newRow("Tr 10x2 nut") << int(L::Tr) << 0 << -1 << "Tr 10"
                                     << "2" << 5 << QStringList { "3|-|-", "4|-|-", "6|-|-" };
        // The third column holds inches: 6.3500 mm is 0.2500 in, and 1.2700 mm is 0.050000 in, one
        // twentieth of an inch for 20 threads per inch. The inch figures carry four places in one
        // row and six in the other.
        QTest::newRow("1/4 UNC nut") << int(L::UNx) << 0 << int(Zavity::prUNC) << "1/4"
                                     << "" << 3 << QStringList { "0|6.3500|0.2500", "12|1.2700|0.050000" };
        QTest::newRow("1/4 UNC bolt") << int(L::UNx) << 1 << int(Zavity::prUNC) << "1/4"
                                      << "" << 3 << QStringList { "9|-|-", "10|-|-", "11|-|-" };
        QTest::newRow("P 9") << int(L::P) << 0 << -1 << "P 9"
                             << "" << 5 << QStringList { "9|1.41|-" };
        QTest::newRow("P 21") << int(L::P) << 1 << -1 << "P 21"
                              << "" << 5 << QStringList { "9|1.59|-" };
        // Three places are set, yet these values appear with one decimal or none. They also check
        // each other: 4.0 and 0.9 give 4.9 as their sum and 3.1 as their difference.
        QTest::newRow("R 1/16") << int(L::Rx) << 1 << 0 << "R 1/16"
                                << "" << 3
                                << QStringList { "3|4.0|-", "4|0.9|-", "5|4.9|-", "6|3.1|-", "7|3|-", "8|7|-",
                                       "9|7.4|-", "10|5.6|-" };
        QTest::newRow("Rc 1/2") << int(L::Rx) << 0 << 1 << "Rc 1/2"
                                << "" << 3
                                << QStringList { "1|-|-", "2|-|-", "3|-|-", "5|-|-", "6|-|-", "7|-|-",
                                       "9|-|-", "10|-|-", "11|-|-" };
        QTest::newRow("G 1/2") << int(L::G) << 1 << -1 << "G 1/2"
                               << "" << 3 << QStringList { "19|> 7.000 <= 22.000|-" };
    }

    void rows()
    {
        QFETCH(int, rodina);
        QFETCH(int, typ);
        QFETCH(int, volba);
        QFETCH(QString, zavit);
        QFETCH(QString, stoupani);
        QFETCH(int, mista);
        QFETCH(QStringList, radky);
        // The data is written with decimal points, so the C locale has to be in force before the
        // size handler runs; otherwise the pitch would read "1,5" and Vybrat would not find "1.5".
        testsupport::setLocale(QLocale::c());
        convar::FormatCisel = QLocale::c();
        convar::DesetinnychMist = quint8(mista);
        Rodina(rodina, typ);
        // The form or series is set before the size because it decides the size texts: "Rc 1/2" is
        // in the list only once the second form is chosen. For other families volba is -1 and is
        // not read.
        if (rodina == L::Rx) {
            FList->cbxUchylZavRxDruh->setItemIndex(volba);
            FList->cbxUchylZavRxDruhChange();
        } else if (rodina == L::UNx) {
            FList->cbxUchylZavUNxRada->setItemIndex(volba);
            FList->cbxUchylZavUNxRadaChange();
        }
        Vybrat(FList->cbxUchylZavZavit[rodina], zavit);
        // Metric and trapezoidal threads also need a pitch, picked after the size handler has run.
        // For the remaining families the pitch column in the data is empty.
        if (rodina == L::M) {
            FList->cbxUchylZavMZavitChange();
            Vybrat(FList->cbxUchylZavMStoupani, stoupani);
        } else if (rodina == L::Tr) {
            FList->cbxUchylZavTrZavitChange();
            Vybrat(FList->cbxUchylZavTrStoupani, stoupani);
        }
        // Twice: the second result is the first.
        QStringList prvni;
        // The first round stores the rows as the reference and compares them with themselves; the
        // second round has to give the same rows. This would show values that build up or stay
        // behind from the calculation before.
        for (int pokus = 0; pokus < 2; ++pokus) {
            FList->bbUchylZavVypocet[rodina]->click();
            QVERIFY(UchylkyZavitu.SpravnyVysledek);
            QStringList vsechny;
            for (int i = 0; i < FList->lvUchylkyZavitu->itemCount(); ++i) {
                const QStringList r = Radek(i);
                // After a calculation both cells of a row must hold something. A missing value is
                // a dash, so an empty cell means that the row was not written.
                QVERIFY2(!r[0].isEmpty() && !r[1].isEmpty(), qPrintable(QString::number(i)));
                vsechny << r.join(QLatin1Char('|'));
            }
            if (pokus == 0)
                prvni = vsechny;
            QCOMPARE(vsechny, prvni);
        }
        for (const QString &r : radky) {
            const QStringList casti = r.split(QLatin1Char('|'));
            // The first part is the row index and the other two are the expected cells:
            // "4|0.000|0" compares row 4 with "0.000" and "0".
            QCOMPARE(Radek(casti[0].toInt()), casti.mid(1));
        }
        // A change empties the values and takes the result back.
        FList->UchylkyZavituChange();
        QCOMPARE(Radek(0), QStringList({ "", "" }));
        QVERIFY(!UchylkyZavitu.SpravnyVysledek);
    }

    // The rows whose formats do not follow the decimal places.
    void fixedFormats()
    {
        testsupport::setLocale(QLocale::c());
        convar::FormatCisel = QLocale::c();
        convar::DesetinnychMist = 5;
        Rodina(L::Tr, 1);
        FList->bbUchylZavVypocet[L::Tr]->click();
        // The pattern is anchored at both ends, so "1.50" matches but "1.50000", the form given by
        // the five places set above, does not.
        const QRegularExpression dve(QStringLiteral("^\\d+\\.\\d\\d$"));
        for (const int r : { 29, 32, 33, 34 })
            QVERIFY2(dve.match(Radek(r)[0]).hasMatch(), qPrintable(Radek(r)[0]));
        // The counterpart: these neighbouring rows must not have exactly two decimals, so a format
        // applied to the whole block by mistake would be noticed.
        for (const int r : { 28, 30, 31 })
            QVERIFY2(!dve.match(Radek(r)[0]).hasMatch(), qPrintable(Radek(r)[0]));
        Rodina(L::Rx, 0);
        FList->cbxUchylZavRxDruh->setItemIndex(1);
        FList->cbxUchylZavRxDruhChange();
        FList->bbUchylZavVypocet[L::Rx]->click();
        // Row 12 keeps one decimal and row 14 six, again independent of the five places in force.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d$")).match(Radek(12)[0]).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d{6}$")).match(Radek(14)[0]).hasMatch());
    }

    void reloadingTheRowsTakesTheResultBack_data()
    {
        QTest::addColumn<int>("rodina");
        QTest::newRow("Whitworth") << int(L::W);
        QTest::newRow("parallel pipe") << int(L::G);
        QTest::newRow("sealing pipe") << int(L::Rx);
    }

    void reloadingTheRowsTakesTheResultBack()
    {
        QFETCH(int, rodina);
        // A valid metric result is made first, since the checks after the family change would
        // prove nothing if there had been no result to take back.
        FList->bbUchylZavVypocet[L::M]->click();
        QVERIFY(UchylkyZavitu.SpravnyVysledek);
        Rodina(rodina, 0);
        QVERIFY(!UchylkyZavitu.SpravnyVysledek);
        QCOMPARE(Radek(0), QStringList({ "", "" }));
        FList->bbUchylZavVypocet[rodina]->click();
        QVERIFY(UchylkyZavitu.SpravnyVysledek);
        // Switching the type within the same family must also drop the result, as the rows then
        // belong to another thread.
        FList->rgpUchylZavTyp[rodina]->setItemIndex(1);
        QVERIFY(!UchylkyZavitu.SpravnyVysledek);
    }

    // The user's choices reach their handlers.
    void bindings()
    {
        FList->bbUchylZavVypocet[L::M]->click();
        // the short length of engagement picked in place of the normal one, as the list does
        FList->cbxUchylZavMDelka->setItemIndex(0);
        // Setting the index in code is not a user's choice, so the signal is sent by hand. The
        // handler is not called directly, which means the test fails if the connection is missing.
        Q_EMIT FList->cbxUchylZavMDelka->activated(0);
        QVERIFY(!UchylkyZavitu.SpravnyVysledek);
        QCOMPARE(Radek(0), QStringList({ "", "" }));
        // a pitch coarser than that of any size
        const int nejhrubsi = FList->cbxUchylZavMStoupani->count() - 1;
        FList->cbxUchylZavMStoupani->setItemIndex(nejhrubsi);
        testsupport::modals().expectBox();
        Q_EMIT FList->cbxUchylZavMStoupani->activated(nejhrubsi);
        QCOMPARE(Boxy().size(), 1);
        // The index is changed on the tab bar itself and nothing else is called, so the 22 rows
        // show that the page control passes the change on to the sheet.
        FList->pcUchylkyZavitu->tabBar()->setCurrentIndex(L::W);
        QCOMPARE(FList->pcUchylkyZavitu->activePageIndex(), int(L::W));
        QCOMPARE(FList->lvUchylkyZavitu->itemCount(), 22);
        FList->rgpUchylZavTyp[L::W]->setItemIndex(1);
        QCOMPARE(FList->lvUchylkyZavitu->item(0)->groupId(), 4);
    }

    // A template that is missing, cannot be read or does not fit is told as the page opens, with
    // the file's name, and again by the result button, which then writes nothing.
    void templateFaults_data()
    {
        // Null and empty byte arrays are told apart here: QByteArray("") is empty but not null and
        // means that no file is made, while QByteArray() is null and means that a folder takes the
        // file's name.
        QTest::addColumn<QByteArray>("obsah"); // the template's text; empty: no file, null: a folder
        QTest::addColumn<QString>("hlaseni");
        QFile soubor(testsupport::sourceDataDir() + QStringLiteral("/lng/zavity.xml"));
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        QByteArray kratky = soubor.readAll();
        kratky.replace("<P3><Typ>I</Typ>", "<P3><Typ>X</Typ>");
        QTest::newRow("missing file") << QByteArray("") << "rsNENISOUBOR";
        QTest::newRow("a row missing") << kratky << "rsCHYBNYSOUBOR";
        QTest::newRow("not XML") << QByteArray("<Zavity><M>") << "rsCHYBNYSOUBOR";
        // Well-formed XML again, but 10000 elements deep. It has to end in the ordinary message
        // for a bad file and not exhaust the stack.
        QTest::newRow("nested 10000 deep") << "<Zavity><M>" + QByteArray("<a>").repeated(10000)
                + QByteArray("</a>").repeated(10000) + "</M></Zavity>"
                                           << "rsCHYBNYSOUBOR";
        QTest::newRow("a folder in its place") << QByteArray() << "rsCHYBNYSOUBOR";
    }

    void templateFaults()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, hlaseni);
        QTemporaryDir slozka;
        QVERIFY(QDir(slozka.path()).mkpath(QStringLiteral("lng")));
        const QString sablona = slozka.path() + QStringLiteral("/lng/zavity.xml");
        // The null case has to be asked first, because isEmpty is also true for a null array and
        // the folder would then not be made.
        if (obsah.isNull())
            QVERIFY(QDir().mkpath(sablona));
        else if (!obsah.isEmpty())
            testsupport::writeFile(sablona, obsah);
        // The result is calculated while the proper template is still in use, so the test can show
        // that the failed reopening does not leave it standing.
        FList->bbUchylZavVypocet[L::M]->click();
        // The template is looked up relative to the current folder, so moving there is enough to
        // put the damaged one in its place. The path in the expected message is relative for the
        // same reason.
        QVERIFY(QDir::setCurrent(slozka.path()));
        convar::HlaseniSeznamu.clear();
        const QString text = Text("Obecne", qPrintable(hlaseni)) + QStringLiteral(" lng/zavity.xml");
        testsupport::modals().expectBox();
        Otevrit();
        QCOMPARE(Boxy(), QStringList { text });
        QCOMPARE(FOkno->Vypocty(TOblast::Presnost)->activePage(), FList);
        // A sound metric nut gives 25 rows, so fewer means that the template was not loaded in
        // full. The number left is not fixed, and the loop over the cells below also accepts an
        // empty list.
        QVERIFY(FList->lvUchylkyZavitu->itemCount() < 25);
        // The button must raise the same message again and must neither set the result flag nor
        // add anything to HlaseniSeznamu, which was cleared above for this check.
        testsupport::modals().expectBox();
        FList->bbUchylZavVypocet[L::M]->click();
        QCOMPARE(Boxy(), QStringList { text });
        QVERIFY(!UchylkyZavitu.SpravnyVysledek);
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
        for (int i = 0; i < FList->lvUchylkyZavitu->itemCount(); ++i)
            QCOMPARE(Radek(i), QStringList({ "", "" }));
        // The page goes on: the pitch check of another size needs no template.
        FList->cbxUchylZavZavit[L::M]->setItemIndex(19); // M10
        FList->cbxUchylZavMZavitChange();
        QCOMPARE(FList->cbxUchylZavMStoupani->text(), QStringLiteral("1,5"));
    }

    void failedModelShowsItsBox()
    {
        Rodina(L::UNx, 0);
        // The first size text is replaced by one without a number after the "#", so the
        // calculation fails although an item is selected properly.
        FList->cbxUchylZavZavit[L::UNx]->setItem(0, QStringLiteral("#x"));
        testsupport::modals().expectBox();
        FList->bbUchylZavVypocet[L::UNx]->click();
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        // Just the beginning is compared, since the general message may be followed by details of
        // the failure.
        QVERIFY(boxy[0].text.startsWith(Text("Obecne", "rsVYJIMKA")));
        QVERIFY(!UchylkyZavitu.SpravnyVysledek);
        QCOMPARE(Radek(0), QStringList({ "", "" }));
    }

    void doubleClickShowsTheValue()
    {
        FList->bbUchylZavVypocet[L::M]->click();
        platform::ListView *seznam = FList->lvUchylkyZavitu;
        seznam->setSelectedItem(seznam->item(0));
        QString titulek, popis, text;
        // The function runs while the dialog is open. It copies out what the dialog shows, then
        // types 7 and accepts, so that the check after it can prove that an accepted edit does not
        // reach the list.
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto &vstup = static_cast<QInputDialog &>(d);
            titulek = vstup.windowTitle();
            popis = vstup.labelText();
            text = vstup.textValue();
            vstup.setTextValue(QStringLiteral("7"));
            return int(QDialog::Accepted);
        });
        FList->lvUchylkyZavituDblClick();
        QCOMPARE(titulek, seznam->item(0)->caption());
        QCOMPARE(popis, seznam->columnCaption(1));
        QCOMPARE(text, QStringLiteral("1,000"));
        QCOMPARE(Radek(0)[0], QStringLiteral("1,000"));
        // With nothing selected the double click must do nothing: no dialog is announced for this
        // second call.
        seznam->setSelectedItem(nullptr);
        FList->lvUchylkyZavituDblClick();
    }

    void report_data()
    {
        QTest::addColumn<int>("rodina");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("zavit");
        QTest::addColumn<QString>("titul");
        QTest::addColumn<QStringList>("pary"); // "caption|value" of pairs 1 to 5
        QTest::addColumn<int>("sirka"); // of the header line: the inch column's caption is longer
        // A pair written as "|" expects an empty caption and an empty value, so the unused pairs
        // of the layout must be blank. The metric thread fills four pairs, the unified one five,
        // and the G nut two because it has no accuracy class.
        QTest::newRow("metric") << int(L::M) << 0 << "M10"
                                << "Úchylky závitů (Metrický )"
                                << QStringList { "Závit|M10 x 1,5", "Typ závitu|Vnitřní", "Tolerance|6H6H",
                                       "Délka|N", "|" }
                                << 78;
        QTest::newRow("unified inch") << int(L::UNx) << 1 << "1/4"
                                      << "Úchylky závitů (Palcový ISO )"
                                      << QStringList { "Závit|1/4-20", "Typ závitu|Vnější", "Řada|UNC",
                                             "Třída přesnosti|2A", "Délka|<= 1.5D" }
                                      << 80;
        QTest::newRow("G nut") << int(L::G) << 0 << "G 1/2"
                               << "Úchylky závitů (Trubkový netěsnící )"
                               << QStringList { "Závit|G 1/2", "Typ závitu|Vnitřní", "|", "|", "|" } << 78;
        QTest::newRow("G bolt") << int(L::G) << 1 << "G 1/2"
                                << "Úchylky závitů (Trubkový netěsnící )"
                                << QStringList { "Závit|G 1/2", "Typ závitu|Vnější", "Třída přesnosti|A", "|",
                                       "|" }
                                << 78;
    }

    void report()
    {
        QFETCH(int, rodina);
        QFETCH(int, typ);
        QFETCH(QString, zavit);
        QFETCH(QString, titul);
        QFETCH(QStringList, pary);
        QFETCH(int, sirka);
        Rodina(rodina, typ);
        Vybrat(FList->cbxUchylZavZavit[rodina], zavit);
        // The size handler is run for the families whose pitch depends on the size. Without it the
        // thread line could not read "M10 x 1,5" or "1/4-20" for the size just picked.
        if (rodina == L::M)
            FList->cbxUchylZavMZavitChange();
        if (rodina == L::UNx)
            FList->cbxUchylZavUNxZavitChange();
        FList->bbUchylZavVypocet[rodina]->click();
        // A caption of 50 characters shifts its line by five.
        FList->lvUchylkyZavitu->item(1)->setCaption(QString(50, QLatin1Char('x')));
        const TReportForm &f = pripravek::Sestava("B08");
        QCOMPARE(f.rllblPolozkaUz->caption(), titul);
        QStringList skutecne;
        for (int n = 1; n <= 5; ++n)
            skutecne << f.rllblTextUz(n)->caption() + QLatin1Char('|') + f.rllblHodnotaUz(n)->caption();
        QCOMPARE(skutecne, pary);
        QCOMPARE(f.rllblHodnotaUz(1)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
        QCOMPARE(f.rllblText_Rozmery->caption(), QStringLiteral("Rozměry:"));
        QCOMPARE(f.rllblInfoUz->caption(), Text("Obecne", "rsINFODATA"));
        const QStringList hlavicka = f.rlmHlavickaUz->lines();
        QCOMPARE(hlavicka.size(), 1);
        // The width depends on the column captions, 78 characters or 80 with the inch column,
        // while the value lines checked below keep 78.
        QCOMPARE(hlavicka[0].size(), sirka);
        QVERIFY(hlavicka[0].startsWith(QStringLiteral("Rozměr ")));
        const QStringList radky = f.rlmRozmeryUz->lines();
        QCOMPARE(radky.size(), FList->lvUchylkyZavitu->itemCount());
        QCOMPARE(radky[0].size(), 78);
        QCOMPARE(radky[1].size(), 83);
        const platform::ListItem *posledni = FList->lvUchylkyZavitu->item(radky.size() - 1);
        QVERIFY(radky.last().startsWith(posledni->caption()));
        // The last line has to start with the caption and end with the second value of the last
        // list row, so no row is lost and no padding follows the last column.
        QVERIFY(radky.last().endsWith(QLatin1Char(' ') + posledni->subItem(1)));
    }

    // The report saved as a workbook: every row of the list in a row of its own, the dimension's
    // name a text, the millimetres and micrometres numbers as the list shows them, each in the
    // same column down the table; the thread's designations texts.
    void reportWorkbook_data() { testsupport::addUserLocaleRows("jazyk"); }
    void reportWorkbook()
    {
        QFETCH(QByteArray, jazyk);
        const QLocale locale(QString::fromLatin1(jazyk));
        testsupport::setLocale(locale);
        convar::FormatCisel = locale;
        Rodina(L::M, 1);
        FList->bbUchylZavVypocet[L::M]->click();
        const TReportForm &f = pripravek::Sestava("B08");
        const testsupport::ReadWorkbook kniha = testsupport::readSavedReport(*f.rlrptUchylkyZavitu, jazyk);
        QVERIFY2(kniha.error.isEmpty(), qPrintable(kniha.error));

        // The metric thread uses four pairs, and the fifth is blank. Each pair has to fill two
        // cells of one row, with the value kept as text so that a spreadsheet does not turn a
        // designation into a number or a date.
        for (int n = 1; n <= 4; ++n) {
            const QStringList par = kniha.row(testsupport::rowOf(kniha.find(f.rllblTextUz(n)->caption())));
            QCOMPARE(par.size(), 2);
            QVERIFY(!kniha.isNumber(par[1]));
            QCOMPARE(kniha.text(par[1]), f.rllblHodnotaUz(n)->caption());
        }
        const platform::ListView *seznam = FList->lvUchylkyZavitu;
        // The row of the table header is found by the first column's caption and serves as the
        // base: list row i is expected in workbook row hlavicka + 1 + i, without gaps.
        const int hlavicka = testsupport::rowOf(kniha.find(seznam->columnCaption(0)));
        QVERIFY(hlavicka > 0);
        QCOMPARE(kniha.row(hlavicka).size(), 3);
        QStringList sloupce;
        int cisel = 0;
        for (int i = 0; i < seznam->itemCount(); ++i) {
            const platform::ListItem *polozka = seznam->item(i);
            const QStringList radek = kniha.row(hlavicka + 1 + i);
            QCOMPARE(radek.size(), 3);
            QVERIFY(!kniha.isNumber(radek[0]));
            QCOMPARE(kniha.text(radek[0]), polozka->caption());
            for (const int k : { 1, 2 }) {
                bool cislo = false;
                // The list text decides what the cell must be. If it reads as a number in the
                // user's locale, the cell must be a number of that value; a dash or a range such
                // as "5,000 - 15,000" must stay a text. k counts the workbook's columns, so the
                // matching subitem is k - 1.
                const double hodnota = locale.toDouble(polozka->subItem(k - 1), &cislo);
                QCOMPARE(kniha.isNumber(radek[k]), cislo);
                if (cislo) {
                    PRESNE(kniha.number(radek[k]), hodnota);
                    ++cisel;
                } else {
                    QCOMPARE(kniha.text(radek[k]), polozka->subItem(k - 1));
                }
            }
            // The first row supplies the columns, and the later ones are compared with them.
            if (sloupce.isEmpty())
                sloupce = testsupport::columnsOf(radek);
            QCOMPARE(testsupport::columnsOf(radek), sloupce);
        }
        // More numbers than rows means that some rows have both cells numeric. A workbook and a
        // list that agreed on texts alone would not pass.
        QVERIFY(cisel > seznam->itemCount());
    }

    // An empty list leaves no table, also none of an earlier report on the layout; pair 1's bold
    // does not stay for the next report.
    void emptyListPrintsNoTable()
    {
        // A full report is made first so that the layout holds lines which the empty one has to
        // remove.
        FList->bbUchylZavVypocet[L::M]->click();
        pripravek::Sestava("B08");
        FList->lvUchylkyZavitu->clearItems();
        const TReportForm &f = pripravek::Sestava("B08");
        QVERIFY(f.rlmHlavickaUz->lines().isEmpty());
        QVERIFY(f.rlmRozmeryUz->lines().isEmpty());
        // Clearing the layout must take back the bold of pair 1, which the report test expects
        // after a report has been filled.
        ReportForm->VycistitReport(ReportForm->rlrptUchylkyZavitu);
        QCOMPARE(f.rllblHodnotaUz(1)->fontStyle(), report::FontStyles());
    }

    void previewNeedsAResult()
    {
        FList->bbUchylZavVypocet[L::M]->click();
        // The changed length takes the result back, so the preview has to refuse with the message
        // that nothing has been calculated.
        FList->cbxUchylZavMDelka->setItemIndex(0);
        FList->UchylkyZavituChange();
        testsupport::modals().expectBox();
        FOkno->aNahledExecute(FOkno.get());
        QCOMPARE(Boxy(), QStringList { Text("Obecne", "rsNENIVYPOCITANO") });
        // With a valid result again, the export still answers with a message of its own, so this
        // refusal does not depend on the calculation.
        FList->bbUchylZavVypocet[L::M]->click();
        testsupport::modals().expectBox();
        FOkno->aExportExecute(FOkno.get());
        QCOMPARE(Boxy(), QStringList { Text("Obecne", "rsNENIEXPORT") });
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// the class; without it the meta-object code would be missing at link time.
PELVANT_TEST(tst_UchylkyZavituL)
#include "tst_UchylkyZavituL.moc"
