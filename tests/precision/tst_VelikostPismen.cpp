#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/PolovinaF.h"
#include "precision/ToleranceF.h"
#include "precision/limits_fits/ZakladniUchylkyL.h"
#include "precision/thread_deviations/UchylkyZavituL.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using L = TListZakladniUchylky;
using Z = TListUchylkyZavitu;

namespace {

// Whether two items of the box differ in the case of their letters only ("H" and "h").
bool LisiSeVelikosti(const QStringList &Polozky)
{
    for (const QString &a : Polozky)
        for (const QString &b : Polozky)
            if (a != b && a.compare(b, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

} // namespace

// Letters typed into the boxes of the precision pages pick the item of their own case: the
// tolerance field of a hole or of a shaft, the position of a nut or of a bolt.
class tst_VelikostPismen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    int FInterval = 0;

    // The main window with the number format of Jazyk.
    void Okno(const QLocale &Jazyk = QLocale(QLocale::Czech, QLocale::Czechia))
    {
        FOkno = pripravek::OknoVJazyce(Jazyk);
        QVERIFY(FOkno);
        FormPolovina = new TFormPolovina(FOkno.get());
    }

    L *OtevritUchylky() { return pripravek::Otevrit<L>(*FOkno, "aZakladniUchylky", "tsZakladniUchylky"); }

    // Types Klavesy into the box as one search, the box focused as a click leaves it.
    void Napsat(QWidget *Vyber, const QString &Klavesy, bool Shift)
    {
        QVERIFY(testsupport::showFocused(*FOkno, Vyber));
        testsupport::typeSearch(Vyber, Klavesy, Shift);
    }

private Q_SLOTS:
    void initTestCase() { FInterval = QApplication::keyboardInputInterval(); }

    void cleanup()
    {
        QApplication::setKeyboardInputInterval(FInterval);
        FormTolerance = nullptr;
        FormPolovina = nullptr;
        pripravek::Zavrit(FOkno);
        pripravek::ZpetDoCestiny();
        testsupport::modals().verifyAllUsed();
    }

    // The field typed decides whose deviations are computed: at 50 mm in grade 6 (IT6 = 16 µm,
    // ISO 286-2) H6 is 50,000 to 50,016, h6 49,984 to 50,000.
    void fieldTypedDecidesHoleOrShaft_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<double>("horni");
        QTest::addColumn<double>("dolni");
        const struct
        {
            const char *Nazev;
            const char *Klavesy;
            bool Shift;
            double Horni, Dolni;
        } pripady[] = {
            { "H with Shift", "H", true, 50.016, 50.0 },
            { "H with Caps Lock", "H", false, 50.016, 50.0 },
            { "h", "h", false, 50.0, 49.984 },
            { "F with Shift", "F", true, 50.041, 50.025 },
            { "f", "f", false, 49.975, 49.959 },
            { "G with Shift", "G", true, 50.025, 50.009 },
            { "g", "g", false, 49.991, 49.975 },
            { "JS with Shift", "JS", true, 50.008, 49.992 },
            { "js", "js", false, 50.008, 49.992 },
        };
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) })
            for (const auto &p : pripady)
                QTest::addRow("%s, %s", qPrintable(jazyk.name()), p.Nazev)
                    << jazyk << QString::fromLatin1(p.Klavesy) << p.Shift << QString::fromLatin1(p.Klavesy)
                    << p.Horni << p.Dolni;
    }

    void fieldTypedDecidesHoleOrShaft()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, klavesy);
        QFETCH(bool, shift);
        QFETCH(QString, pole);
        QFETCH(double, horni);
        QFETCH(double, dolni);
        Okno(jazyk);
        L *list = OtevritUchylky();
        QVERIFY(list);
        pripravek::Napsat(*FOkno, QStringLiteral("jvceZakUchylJmenovity"), QStringLiteral("50"));
        Napsat(list->cbxZakUchylPole, klavesy, shift);
        QCOMPARE(list->cbxZakUchylPole->text(), pole);
        Napsat(list->cbxZakUchylStupen, QStringLiteral("6"), false);
        QCOMPARE(list->cbxZakUchylStupen->text(), QStringLiteral("6"));
        QTest::mouseClick(list->bbZakUchylStred, Qt::LeftButton);
        QVERIFY2(qAbs(list->jvceZakUchylRozmerHorni->value() - horni) < 1e-9,
            qPrintable(list->jvceZakUchylRozmerHorni->displayText()));
        QVERIFY2(qAbs(list->jvceZakUchylRozmerDolni->value() - dolni) < 1e-9,
            qPrintable(list->jvceZakUchylRozmerDolni->displayText()));
    }

    // Every box of every precision sheet searches as the program's boxes do; in a box whose
    // items differ by case alone, each item is picked by typing it.
    void everyItemOfACaseBoxIsPickedByTypingIt_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        const char *listy[][2] = { { "aZakladniUchylky", "tsZakladniUchylky" },
            { "aVseobecneUchylky", "tsVseobecneUchylky" }, { "aVseobecneTolerance", "tsVseobecneTolerance" },
            { "aGeometrickeTolerance", "tsGeometrickeTolerance" }, { "aUchylkyVykovku", "tsUchylkyVykovku" },
            { "aUchylkyOdlitku", "tsUchylkyOdlitku" }, { "aToleranceOdlitku", "tsToleranceOdlitku" },
            { "aUchylkyZavitu", "tsUchylkyZavitu" }, { "aUchylkyMerek", "tsUchylkyMerek" } };
        for (const auto &l : listy)
            QTest::newRow(l[1]) << QString::fromLatin1(l[0]) << QString::fromLatin1(l[1]);
    }

    void everyItemOfACaseBoxIsPickedByTypingIt()
    {
        QFETCH(QString, akce);
        QFETCH(QString, list);
        Okno();
        QWidget *stranka = pripravek::Otevrit(*FOkno, qPrintable(akce), qPrintable(list));
        QVERIFY(stranka);
        for (QComboBox *vyber : stranka->findChildren<QComboBox *>()) {
            auto *box = qobject_cast<platform::ComboBox *>(vyber);
            QVERIFY2(box, qPrintable(vyber->objectName()));
            const QStringList polozky = box->items();
            if (!LisiSeVelikosti(polozky) || !box->isEnabled())
                continue;
            for (const QString &polozka : polozky) {
                Napsat(box, polozka, true);
                QCOMPARE(box->text(), polozka);
            }
        }
    }

    // The positions of a thread's tolerance: G and H of a nut, e to h of a bolt. A letter of the
    // other case picks nothing.
    void threadPositionOfTheTypedCase_data()
    {
        QTest::addColumn<int>("rodina");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("vyber");
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("poloha");
        const int M = Z::M, Tr = Z::Tr;
        QTest::newRow("metric nut: G with Shift") << M << 0 << "cbxUchylZavMPoleS"
                                                  << "G" << true << "G";
        QTest::newRow("metric nut: G with Caps Lock") << M << 0 << "cbxUchylZavMPoleMV"
                                                      << "G" << false << "G";
        QTest::newRow("metric nut: g is a bolt's") << M << 0 << "cbxUchylZavMPoleS"
                                                   << "g" << false << "H";
        QTest::newRow("metric nut, minor: g is a bolt's") << M << 0 << "cbxUchylZavMPoleMV"
                                                          << "g" << false << "H";
        QTest::newRow("metric bolt: e") << M << 1 << "cbxUchylZavMPoleS"
                                        << "e" << false << "e";
        QTest::newRow("metric bolt: h") << M << 1 << "cbxUchylZavMPoleMV"
                                        << "h" << false << "h";
        QTest::newRow("metric bolt: H with Shift is a nut's") << M << 1 << "cbxUchylZavMPoleS"
                                                              << "H" << true << "g";
        QTest::newRow("metric bolt: E with Caps Lock is no bolt's") << M << 1 << "cbxUchylZavMPoleMV"
                                                                    << "E" << false << "g";
        QTest::newRow("trapezoidal nut: h is a bolt's") << Tr << 0 << "cbxUchylZavTrPoleS"
                                                        << "h" << false << "H";
        QTest::newRow("trapezoidal bolt: e") << Tr << 1 << "cbxUchylZavTrPoleS"
                                             << "e" << false << "e";
        QTest::newRow("trapezoidal bolt: E with Shift") << Tr << 1 << "cbxUchylZavTrPoleS"
                                                        << "E" << true << "g";
    }

    void threadPositionOfTheTypedCase()
    {
        QFETCH(int, rodina);
        QFETCH(int, typ);
        QFETCH(QString, vyber);
        QFETCH(QString, klavesy);
        QFETCH(bool, shift);
        QFETCH(QString, poloha);
        Okno();
        auto *list = pripravek::Otevrit<Z>(*FOkno, "aUchylkyZavitu", "tsUchylkyZavitu");
        QVERIFY(list);
        list->pcUchylkyZavitu->setActivePageIndex(rodina);
        list->pcUchylkyZavituChange();
        list->rgpUchylZavTyp[rodina]->setItemIndex(typ);
        auto *box = list->findChild<platform::ComboBox *>(vyber);
        QVERIFY(box);
        Napsat(box, klavesy, shift);
        QCOMPARE(box->text(), poloha);
    }

    // The favourite tolerances take the field typed in their own box, and hand it to the sheet.
    void favouriteFieldOfTheTypedCase_data()
    {
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<bool>("shift");
        QTest::newRow("H with Shift") << "H" << true;
        QTest::newRow("h") << "h" << false;
        QTest::newRow("F with Caps Lock") << "F" << false;
        QTest::newRow("f") << "f" << false;
        QTest::newRow("JS with Shift") << "JS" << true;
        QTest::newRow("js") << "js" << false;
    }

    void favouriteFieldOfTheTypedCase()
    {
        QFETCH(QString, klavesy);
        QFETCH(bool, shift);
        Okno();
        L *list = OtevritUchylky();
        QVERIFY(list);
        FormTolerance = new TFormTolerance(FOkno.get());
        QString napsano;
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto &okno = static_cast<TFormTolerance &>(d);
            if (!testsupport::showFocused(okno, okno.cbxPole))
                return int(QDialog::Rejected);
            testsupport::typeSearch(okno.cbxPole, klavesy, shift);
            napsano = okno.cbxPole->currentText();
            okno.bbPridat->click();
            const int radky = okno.lvTolerance->itemCount();
            okno.lvTolerance->setSelectedItem(okno.lvTolerance->item(radky - 1));
            okno.btnOK->click();
            return okno.result();
        });
        QTest::mouseClick(list->sbZakUchylOblibene, Qt::LeftButton);
        QCOMPARE(napsano, klavesy);
        QCOMPARE(list->cbxZakUchylPole->text(), klavesy);
    }
};

PELVANT_TEST(tst_VelikostPismen)
#include "tst_VelikostPismen.moc"
