#include "frame/DataModul.h"
#include "frame/Nastaveni.h"
#include "frame/convar.h"
#include "machining/RychlostiDataF.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/TabSheet.h"
#include "precision/ToleranceF.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/ListDialogs.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QLocale Locale(const QString &Nazev)
{
    return Nazev == QLatin1String("cs") ? QLocale(QLocale::Czech, QLocale::Czechia)
                                        : QLocale(QLocale::English, QLocale::UnitedStates);
}

// Opens the row dialog of a page as a user does: the page's action, then its add action (or
// button), which runs the dialog.
struct TOtevreni
{
    QString Akce; // the page
    QString List; // its sheet
    QString Pridat; // the action or the button that opens the dialog
};

// Whether a row of Seznam holds Text as its caption or one of its sub-items.
bool MaRadek(const platform::ListView *Seznam, const QString &Text)
{
    for (int i = 0; i < Seznam->itemCount(); ++i) {
        const platform::ListItem *radek = Seznam->item(i);
        if (radek->caption() == Text || radek->subItems().contains(Text))
            return true;
    }
    return false;
}

} // namespace

// The dialogs that edit a row of a user list, opened through their pages in the real main
// window and worked with real keys: Tab goes through the fields from the top, then to OK and
// Storno, and Enter in a field is OK; a paste into a number field is held to what the keys take,
// so OK never stores what the field would refuse.
class tst_DialogySeznamu : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    QTemporaryDir FSlozka;

    // The program as started in the locale Jazyk, its user lists in a folder of the test's.
    void Spustit(const QString &Jazyk)
    {
        testsupport::setLocale(Locale(Jazyk));
        FOkno = pripravek::Okno();
        convar::FormatCisel = Locale(Jazyk);
        FormatVstupu = Locale(Jazyk);
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
    }

    // Runs the dialog that Otevreni opens; Prace works with it while it is shown and answers
    // whether it closed with OK.
    void Otevrit(const TOtevreni &Otevreni, const std::function<void(QDialog &)> &Prace)
    {
        FOkno->Akce(Otevreni.Akce)->trigger();
        QVERIFY(FOkno->List(Otevreni.List)->isVisible());
        testsupport::modals().expectDialog([&Prace](QDialog &Dialog) {
            Dialog.show();
            if (!QTest::qWaitForWindowExposed(&Dialog))
                return int(QDialog::Rejected);
            Prace(Dialog);
            const int vysledek = Dialog.isVisible() ? int(QDialog::Rejected) : Dialog.result();
            Dialog.hide();
            return vysledek;
        });
        if (auto *akce = FOkno->findChild<QAction *>(Otevreni.Pridat))
            akce->trigger();
        else if (auto *tlacitko = FOkno->findChild<QAbstractButton *>(Otevreni.Pridat))
            tlacitko->click();
        testsupport::modals().verifyAllUsed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(FSlozka.isValid());
        pripravek::Start();
        testsupport::createListDialogs();
    }

    void cleanup()
    {
        dm->jvbhNapoveda->cancelHint();
        QApplication::clipboard()->clear();
        pripravek::Zavrit(FOkno);
        pripravek::ZpetDoCestiny();
    }

    // The dialog opens in its first field; Tab walks the fields top to bottom, then OK and
    // Storno, and back to the first. Typing each field's text with Tab between them and Enter in
    // the last closes the dialog with OK, and the page's list shows the new row.
    void poradiPoliAEnter_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("pridat");
        QTest::addColumn<QStringList>("poradi"); // the fields, then the buttons
        QTest::addColumn<QStringList>("texty"); // typed into the fields in order
        QTest::addColumn<QString>("seznam"); // the page's list ("": the dialog holds it)
        const QStringList tlacitka { "btnOK", "btnStorno" };
        QTest::newRow("A01 cutting speeds")
            << "aRezneRychlosti"
            << "tsRezneRychlosti"
            << "aRezRychSoPridat" << QStringList { "edtPopis", "edtReznaRychlost", "edtPosuv" } + tlacitka
            << QStringList { "Zkouška", "25", "0,2" } << "lvRezRychSo";
        QTest::newRow("A13 specific cutting resistances")
            << "aReznaSila"
            << "tsReznaSila"
            << "aRezSilaPridat" << QStringList { "edtPopis", "jvceMernyOdpor" } + tlacitka
            << QStringList { "Zkouška", "1500" } << "lvReznaSila";
        QTest::newRow("E07 constants")
            << "aKonstanty"
            << "tsKonstanty"
            << "aKonstantyPridat" << QStringList { "edtNazev", "edtHodnota", "edtJednotka" } + tlacitka
            << QStringList { "Zkouška", "9,81", "m" } << "lvKonstanty";
        QTest::newRow("E14 quantity symbols")
            << "aZnackyVelicin"
            << "tsZnackyVelicin"
            << "aZnackyVelicinPridat" << QStringList { "edtZnacka", "edtVelicina", "edtJednotka" } + tlacitka
            << QStringList { "Zkouška", "síla", "N" } << "lvZnackyVelicin";
        QStringList porMat { "cbxSkupina" };
        QStringList porMatTexty { "" };
        for (const char *pole : { "edtCZ", "edtEU", "edtD_W", "edtD_D", "edtF", "edtI", "edtS", "edtPL",
                 "edtA", "edtGB", "edtRUS", "edtUSA", "edtPRC", "edtJ" }) {
            porMat << QLatin1String(pole);
            porMatTexty << QString();
        }
        porMatTexty[1] = QStringLiteral("Zkouška");
        QTest::newRow("D02 material comparison")
            << "aPorovnaniMaterialu"
            << "tsPorovnaniMaterialu"
            << "aPorMatPridat" << porMat + tlacitka << porMatTexty << "lvPorovnaniMaterialu";
        QTest::newRow("B01 favourite tolerances")
            << "aZakladniUchylky"
            << "tsZakladniUchylky"
            << "sbZakUchylOblibene"
            << QStringList { "lvTolerance", "cbxPole", "cbxStupen", "bbPridat", "bbSmazat" } + tlacitka
            << QStringList { "", "", "" } << "";
    }

    void poradiPoliAEnter()
    {
        QFETCH(QString, akce);
        QFETCH(QString, list);
        QFETCH(QString, pridat);
        QFETCH(QStringList, poradi);
        QFETCH(QStringList, texty);
        QFETCH(QString, seznam);
        Spustit(QStringLiteral("cs"));
        QStringList prosle;
        QStringList napsane;
        Otevrit({ akce, list, pridat }, [&](QDialog &Dialog) {
            // Around the chain once, and one step further.
            for (qsizetype i = 0; i <= poradi.size(); ++i) {
                prosle << (Dialog.focusWidget() ? Dialog.focusWidget()->objectName() : QString());
                QTest::keyClick(Dialog.focusWidget(), Qt::Key_Tab);
            }
            // Now in the second field: back to the first, then the texts.
            QTest::keyClick(Dialog.focusWidget(), Qt::Key_Backtab);
            for (qsizetype i = 0; i < texty.size(); ++i) {
                if (auto *edit = qobject_cast<QLineEdit *>(Dialog.focusWidget());
                    edit && !texty[i].isEmpty()) {
                    edit->selectAll();
                    testsupport::typeKeys(edit, texty[i]);
                    napsane << edit->text();
                }
                if (i + 1 < texty.size())
                    QTest::keyClick(Dialog.focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(Dialog.focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(prosle, poradi + poradi.mid(0, 1));
        texty.removeAll(QString());
        QCOMPARE(napsane, texty);
        // closed with OK: the row is in the page's list
        if (!seznam.isEmpty())
            QVERIFY(MaRadek(
                FOkno->List(list)->findChild<platform::ListView *>(seznam), QStringLiteral("Zkouška")));
        else
            QVERIFY(FormTolerance->result() == QDialog::Accepted);
    }

    // A paste (Ctrl+A, Ctrl+V) into a number field of a row dialog, in either locale: read as
    // the field reads it or refused whole with the balloon's reason; Enter stores what the field
    // holds.
    void vlozeni_data()
    {
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("pridat");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("schranka");
        QTest::addColumn<QString>("text"); // the field's text after the paste
        QTest::addColumn<QString>("balonek"); // "": none
        QTest::addColumn<QString>("seznam");
        QTest::addColumn<QString>("radek"); // a text of the stored row
        const TOtevreni konstanty { "aKonstanty", "tsKonstanty", "aKonstantyPridat" };
        const TOtevreni rychlosti { "aRezneRychlosti", "tsRezneRychlosti", "aRezRychSoPridat" };
        const TOtevreni odpory { "aReznaSila", "tsReznaSila", "aRezSilaPridat" };
        const auto radek
            = [](const char *Nazev, const char *Jazyk, const TOtevreni &o, const char *Pole) -> QTestData & {
            return QTest::newRow(Nazev)
                << QString::fromLatin1(Jazyk) << o.Akce << o.List << o.Pridat << QString::fromLatin1(Pole);
        };
        const QString vedaCs
            = QStringLiteral("Jen číslice, desetinný oddělovač „,“, znaménko minus a exponent E");
        const QString realCs = QStringLiteral("Jen číslice a desetinný oddělovač „,“");
        // clang-format off
        radek("E07 cs: abc 12 refused", "cs", konstanty, "edtHodnota")
            << "abc 12" << "5" << vedaCs << "lvKonstanty" << "5";
        radek("E07 cs: 1.5e-3", "cs", konstanty, "edtHodnota")
            << "1.5e-3" << "1,5E-3" << "" << "lvKonstanty" << "1,5E-3";
        radek("E07 en: 1,5e-3", "en", konstanty, "edtHodnota")
            << "1,5e-3" << "1.5E-3" << "" << "lvKonstanty" << "1.5E-3";
        radek("E07 cs: grouped 1 234,5", "cs", konstanty, "edtHodnota")
            << "1 234,5" << "1234,5" << "" << "lvKonstanty" << "1234,5";
        radek("E07 cs: two separators refused", "cs", konstanty, "edtHodnota")
            << "1,5.3" << "5" << "Znak „,“ smí být v čísle jen jednou" << "lvKonstanty" << "5";
        radek("A01 en: 0,125", "en", rychlosti, "edtReznaRychlost")
            << "0,125" << "0.125" << "" << "lvRezRychSo" << "0.125";
        radek("A01 en: 1,500", "en", rychlosti, "edtReznaRychlost")
            << "1,500" << "1500" << "" << "lvRezRychSo" << "1500.000";
        radek("A01 cs: 0 125 refused", "cs", rychlosti, "edtReznaRychlost")
            << "0 125" << "5" << realCs << "lvRezRychSo" << "5,000";
        radek("A01 cs: 2,5E+01", "cs", rychlosti, "edtReznaRychlost")
            << "2,5E+01" << "25" << "" << "lvRezRychSo" << "25,000";
        radek("A01 cs: letters refused", "cs", rychlosti, "edtReznaRychlost")
            << "abc 12" << "5" << realCs << "lvRezRychSo" << "5,000";
        radek("A13 cs: 1 234,5", "cs", odpory, "jvceMernyOdpor")
            << "1 234,5" << "1234,5" << "" << "lvReznaSila" << QString("1") + QChar(0x00A0) + "234,5";
        radek("A13 en: 0,125 refused, the list keeps one place", "en", odpory, "jvceMernyOdpor")
            << "0,125" << "5" << "Počet desetinných míst nejvýše 1" << "lvReznaSila" << "5";
        radek("A13 en: 0,5", "en", odpory, "jvceMernyOdpor")
            << "0,5" << "0.5" << "" << "lvReznaSila" << "0.5";
        radek("A01 cs: 0,1255 refused, a row keeps three places", "cs", rychlosti, "edtReznaRychlost")
            << "0,1255" << "5" << "Počet desetinných míst nejvýše 3" << "lvRezRychSo" << "5,000";
        radek("A13 en: letters refused", "en", odpory, "jvceMernyOdpor")
            << "abc 12" << "5" << "Jen číslice a desetinný oddělovač „.“" << "lvReznaSila" << "5";
        radek("E07 en: empty clipboard", "en", konstanty, "edtHodnota") << "" << "5" << "" << "lvKonstanty" << "5";
        // A number copied from a spreadsheet's cell or a web page, with the blanks around it.
        radek("A01 cs: a cell's 80,5 and CR LF", "cs", rychlosti, "edtReznaRychlost")
            << "80,5\r\n" << "80,5" << "" << "lvRezRychSo" << "80,500";
        radek("A01 en: a cell's 80.5 and LF", "en", rychlosti, "edtReznaRychlost")
            << "80.5\n" << "80.5" << "" << "lvRezRychSo" << "80.500";
        radek("A13 en: 2150.5 and a blank", "en", odpory, "jvceMernyOdpor")
            << "2150.5 " << "2150.5" << "" << "lvReznaSila" << "2,150.5";
        radek("A13 cs: a tab before 2 150,5 and LF", "cs", odpory, "jvceMernyOdpor")
            << "\t2 150,5\n" << "2150,5" << "" << "lvReznaSila" << QString("2") + QChar(0x00A0) + "150,5";
        radek("E07 cs: a cell's -1,5E-3 and CR LF", "cs", konstanty, "edtHodnota")
            << "-1,5E-3\r\n" << "-1,5E-3" << "" << "lvKonstanty" << "-1,5E-3";
        radek("A01 cs: empty clipboard", "cs", rychlosti, "edtReznaRychlost")
            << "" << "5" << "" << "lvRezRychSo" << "5,000";
        // clang-format on
    }

    // OK of a row dialog, clicked or by Enter, refuses a number a row of the list cannot be
    // computed with: none (the resistance dialog opened on an empty field offers none) or 0. An
    // error box asks for a number above zero by its caption, the dialog stays open, and the list
    // gets no row.
    void bezCisla_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("pridat");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("psano"); // null: the field as the dialog opened
        QTest::addColumn<QString>("popisek");
        QTest::addColumn<QString>("seznam");
        QTest::addColumn<bool>("enter");
        const TOtevreni rychlosti { "aRezneRychlosti", "tsRezneRychlosti", "aRezRychSoPridat" };
        const TOtevreni odpory { "aReznaSila", "tsReznaSila", "aRezSilaPridat" };
        for (const bool enter : { true, false }) {
            const char *jak = enter ? "Enter" : "OK clicked";
            const auto radek = [&](const char *Nazev, const TOtevreni &o, const char *Pole) -> QTestData & {
                return QTest::addRow("%s, %s", Nazev, jak)
                    << o.Akce << o.List << o.Pridat << QString::fromLatin1(Pole);
            };
            radek("A13 resistance opened on an empty field", odpory, "jvceMernyOdpor")
                << QString() << "Měrný odpor"
                << "lvReznaSila" << enter;
            radek("A13 resistance emptied", odpory, "jvceMernyOdpor") << ""
                                                                      << "Měrný odpor"
                                                                      << "lvReznaSila" << enter;
            radek("A13 resistance 0", odpory, "jvceMernyOdpor") << "0"
                                                                << "Měrný odpor"
                                                                << "lvReznaSila" << enter;
            radek("A01 speed emptied", rychlosti, "edtReznaRychlost") << ""
                                                                      << "Řezná rychlost"
                                                                      << "lvRezRychSo" << enter;
            radek("A01 speed 0", rychlosti, "edtReznaRychlost") << "0"
                                                                << "Řezná rychlost"
                                                                << "lvRezRychSo" << enter;
            radek("A01 feed 0,0", rychlosti, "edtPosuv") << "0,0"
                                                         << "Posuv na otáčku"
                                                         << "lvRezRychSo" << enter;
            // A lone separator is no number, as in the page's fields.
            radek("A13 resistance a lone separator", odpory, "jvceMernyOdpor") << ","
                                                                               << "Měrný odpor"
                                                                               << "lvReznaSila" << enter;
            radek("A01 speed a lone separator", rychlosti, "edtReznaRychlost") << "."
                                                                               << "Řezná rychlost"
                                                                               << "lvRezRychSo" << enter;
        }
    }

    void bezCisla()
    {
        QFETCH(QString, akce);
        QFETCH(QString, list);
        QFETCH(QString, pridat);
        QFETCH(QString, pole);
        QFETCH(QString, psano);
        QFETCH(QString, popisek);
        QFETCH(QString, seznam);
        QFETCH(bool, enter);
        Spustit(QStringLiteral("cs"));
        FOkno->Akce(akce)->trigger();
        const auto *radky = FOkno->List(list)->findChild<platform::ListView *>(seznam);
        QVERIFY(radky);
        const int pred = radky->itemCount();
        QString otevreno;
        bool otevrenaPoOK = false;
        QList<platform::MessageBoxRequest> boxy;
        Otevrit({ akce, list, pridat }, [&](QDialog &Dialog) {
            auto *edit = Dialog.findChild<QLineEdit *>(pole);
            otevreno = edit->text();
            // The row's name and its other numbers as a person types them.
            for (QLineEdit *jine : Dialog.findChildren<QLineEdit *>()) {
                if (jine != edit && jine->isVisible()) {
                    jine->setFocus();
                    jine->selectAll();
                    testsupport::typeKeys(
                        jine, jine->objectName() == QLatin1String("edtPopis") ? "Zkouška" : "25");
                }
            }
            edit->setFocus();
            if (!psano.isNull()) {
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Backspace);
                testsupport::typeKeys(edit, psano);
            }
            testsupport::modals().expectBox();
            if (enter)
                QTest::keyClick(edit, Qt::Key_Return);
            else
                QTest::mouseClick(Dialog.findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
            boxy = testsupport::modals().takeBoxes();
            otevrenaPoOK = Dialog.isVisible() && edit->hasFocus();
            QTest::mouseClick(Dialog.findChild<QPushButton *>(QStringLiteral("btnStorno")), Qt::LeftButton);
        });
        if (psano.isNull())
            QCOMPARE(otevreno, QString());
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, QStringLiteral("Zadejte hodnotu větší než nula: ") + popisek);
        QVERIFY(otevrenaPoOK);
        QCOMPARE(radky->itemCount(), pred);
    }

    // The balloon that says why a key was refused stands clear of the dialog's buttons (the oracle
    // is where they stand on the screen), so the first click on OK is OK's: the dialog stores the
    // row.
    void balonekBezTlacitek()
    {
        Spustit(QStringLiteral("cs"));
        QString ukazano;
        QStringList zakryte;
        Otevrit({ "aReznaSila", "tsReznaSila", "aRezSilaPridat" }, [&](QDialog &Dialog) {
            Dialog.findChild<QLineEdit *>(QStringLiteral("edtPopis"))->setText(QStringLiteral("Zkouška"));
            auto *odpor = Dialog.findChild<QLineEdit *>(QStringLiteral("jvceMernyOdpor"));
            odpor->setFocus();
            odpor->selectAll();
            testsupport::typeKeys(odpor, QStringLiteral("2150,55"));
            ukazano = dm->jvbhNapoveda->isVisible() ? dm->jvbhNapoveda->text() : QString();
            const QRect balonek = dm->jvbhNapoveda->geometry();
            for (const QAbstractButton *b : Dialog.findChildren<QAbstractButton *>()) {
                if (b->isVisible() && QRect(b->mapToGlobal(QPoint(0, 0)), b->size()).intersects(balonek))
                    zakryte << b->objectName();
            }
            QTest::mouseClick(Dialog.findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        QCOMPARE(ukazano, QStringLiteral("Počet desetinných míst nejvýše 1"));
        QCOMPARE(zakryte, QStringList());
        QVERIFY(MaRadek(FOkno->List(QStringLiteral("tsReznaSila"))
                            ->findChild<platform::ListView *>(QStringLiteral("lvReznaSila")),
            QString("2") + QChar(0x00A0) + "150,5"));
    }

    void vlozeni()
    {
        QFETCH(QString, jazyk);
        QFETCH(QString, akce);
        QFETCH(QString, list);
        QFETCH(QString, pridat);
        QFETCH(QString, pole);
        QFETCH(QString, schranka);
        QFETCH(QString, balonek);
        QFETCH(QString, seznam);
        QFETCH(QString, radek);
        Spustit(jazyk);
        QString text, ukazano;
        bool balonekUPole = false;
        Otevrit({ akce, list, pridat }, [&](QDialog &Dialog) {
            auto *edit = Dialog.findChild<QLineEdit *>(pole);
            // The row's name and other texts, a number in another number field.
            for (QLineEdit *jine : Dialog.findChildren<QLineEdit *>()) {
                if (jine != edit && jine->isVisible())
                    jine->setText(jine->validator() ? QStringLiteral("1") : QStringLiteral("Zkouška"));
            }
            edit->setFocus();
            QApplication::processEvents();
            QTest::keySequence(edit, QKeySequence::SelectAll);
            testsupport::typeKeys(edit, QStringLiteral("5"));
            QApplication::clipboard()->setText(schranka);
            QTest::keySequence(edit, QKeySequence::SelectAll);
            QTest::keySequence(edit, QKeySequence::Paste);
            text = edit->text();
            ukazano = dm->jvbhNapoveda->isVisible() ? dm->jvbhNapoveda->text() : QString();
            balonekUPole = dm->jvbhNapoveda->control() == edit;
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QTEST(text, "text");
        QCOMPARE(ukazano, balonek);
        QVERIFY(balonek.isEmpty() || balonekUPole);
        QVERIFY(MaRadek(FOkno->List(list)->findChild<platform::ListView *>(seznam), radek));
    }
};

PELVANT_TEST(tst_DialogySeznamu)
#include "tst_DialogySeznamu.moc"
