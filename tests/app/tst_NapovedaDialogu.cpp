#include "frame/MoznostiF.h"
#include "frame/NapovedaRozhrani.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListView.h"
#include "shell/HlavniF.h"
#include "tests/app/OknaProgramu.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// A dialog of the program and how a user opens it: the calculation's action (none for the
// program's own dialogs), what to fill in first, and the action, button or handler that runs it.
struct TDialog
{
    const char *Nazev;
    const char *Akce;
    const char *Otevrit;
    int Tema; // napoveda::Obsah: the dialog explains the whole program
    std::function<void()> Pripravit = {};
};

// The module field on the sheet that holds control Nazev.
platform::ComboBox *ModulVedle(const char *Nazev)
{
    auto *prvek = FormHlavni->findChild<QWidget *>(QLatin1String(Nazev));
    return prvek ? prvek->parentWidget()->findChild<platform::ComboBox *>() : nullptr;
}

const QList<TDialog> &Dialogy()
{
    static const QList<TDialog> dialogy = {
        { "A01 cutting speed row", "aRezneRychlosti", "aRezRychSoPridat", 1202 },
        { "A01 optimisation", "aRezneRychlosti", "sbRezRychSoOptim", 1202 },
        { "A14 cutting resistance row", "aReznaSila", "aRezSilaPridat", 1226 },
        { "A15 optimisation", "aVykon", "sbVykonSoReznaOpt", 1228 },
        { "B01 half the result", "aZakladniUchylky", "sbZakUchylPolovina", 1302 },
        { "B01 favourite tolerances", "aZakladniUchylky", "sbZakUchylOblibene", 1302 },
        { "C13 unit conversion", "aKoule", "sbKoulePrumer", 1422 },
        { "D02 material row", "aPorovnaniMaterialu", "aPorMatPridat", 1558 },
        { "D02 search", "aPorovnaniMaterialu", "aPorMatNajit", 1558 },
        { "E07 constant row", "aKonstanty", "aKonstantyPridat", 1610 },
        { "E09 insert code", "aBritoveDesticky", "sbBd7Iso", 1612 },
        { "E12 chains", "aPrevodovaKola", "btnPkRkVyber", 1624 },
        { "E12 modules", "aPrevodovaKola", "sbtPkOkModulP", 1624 },
        { "E12 helix angle", "aPrevodovaKola", "sbtPkOkSklonSJ", 1624,
            [] { ModulVedle("sbtPkOkSklonSJ")->setEditText(QStringLiteral("2")); } },
        { "E14 quantity symbol row", "aZnackyVelicin", "aZnackyVelicinPridat", 1620 },
        { "options", "aPrvocisla", "aMoznosti", napoveda::Obsah },
        // The test's program has no version information: the box that says so comes first.
        { "about", "aPrvocisla", "aOAplikaci", napoveda::Obsah, [] { testsupport::modals().expectBox(); } },
        { "quick selection", "aPrvocisla", "", napoveda::Obsah },
    };
    return dialogy;
}

// Runs the handler Otevrit names: an action, a button, or the quick selection for none.
bool Spustit(const QString &Otevrit)
{
    if (Otevrit.isEmpty()) {
        FormHlavni->ZobrazitVyber();
        return true;
    }
    if (auto *akce = FormHlavni->findChild<QAction *>(Otevrit)) {
        akce->trigger();
        return true;
    }
    if (auto *tlacitko = FormHlavni->findChild<QAbstractButton *>(Otevrit)) {
        tlacitko->click();
        return true;
    }
    return false;
}

// Shows Dialog as exec() does, modal over the window in front, and presses F1 in it; the topic
// the key opened (-1: none).
int F1VDialogu(QDialog &Dialog, QList<int> &Temata)
{
    Temata.clear();
    Dialog.setWindowModality(Qt::ApplicationModal);
    Dialog.show();
    if (QTest::qWaitForWindowActive(&Dialog)) {
        QWidget *prvek = QApplication::focusWidget();
        QTest::keyClick(prvek ? prvek : &Dialog, Qt::Key_F1);
    }
    Dialog.hide();
    Dialog.setWindowModality(Qt::NonModal);
    return Temata.size() == 1 ? Temata.front() : -1;
}

// The colour dialog of the options: the "more colours" item of a colour button's menu.
QAction *DalsiBarvy(QDialog &Moznosti)
{
    for (const QToolButton *tlacitko : Moznosti.findChildren<QToolButton *>()) {
        if (!tlacitko->menu())
            continue;
        const QList<QAction *> polozky = tlacitko->menu()->actions();
        if (!polozky.isEmpty() && polozky.last()->text().startsWith(QStringLiteral("Další barvy")))
            return polozky.last();
    }
    return nullptr;
}

} // namespace

// F1 in a dialog opens the topic of the page the dialog belongs to, the page it was opened from;
// the program's own dialogs (options, about, quick selection) and a dialog opened from them open
// the contents. Each dialog is opened as a user opens it, in the program as its start makes it.
class tst_NapovedaDialogu : public QObject
{
    Q_OBJECT

private:
    QList<int> FTemata;

private Q_SLOTS:
    void init()
    {
        QVERIFY(oknaprogramu::Spustit());
        napoveda::NastavitZobrazeni([this](int Kontext) { FTemata << Kontext; });
    }

    void cleanup()
    {
        oknaprogramu::Zavrit();
        testsupport::modals().verifyAllUsed();
    }

    void f1VDialoguOtevreTemaStranky_data()
    {
        QTest::addColumn<int>("dialog");
        for (int i = 0; i < Dialogy().size(); ++i)
            QTest::newRow(Dialogy()[i].Nazev) << i;
    }

    void f1VDialoguOtevreTemaStranky()
    {
        QFETCH(int, dialog);
        const TDialog &d = Dialogy()[dialog];
        QVERIFY(oknaprogramu::Otevrit(QLatin1String(d.Akce)));
        if (d.Pripravit)
            d.Pripravit();
        int tema = -1;
        QString nazev;
        testsupport::modals().expectDialog([&](QDialog &Dialog) {
            nazev = Dialog.objectName();
            tema = F1VDialogu(Dialog, FTemata);
            return int(QDialog::Rejected);
        });
        QVERIFY2(Spustit(QLatin1String(d.Otevrit)), d.Otevrit);
        testsupport::modals().verifyAllUsed();
        QVERIFY2(tema == d.Tema, qPrintable(QStringLiteral("%1: topic %2").arg(nazev).arg(tema)));
    }

    // A dialog opened from a dialog takes the topic of the one below: the colour dialog of the
    // options the contents, a page's dialog below it or not.
    void dialogNadDialogem()
    {
        QVERIFY(oknaprogramu::Otevrit(QStringLiteral("aKonstanty")));
        int tema = -1;
        testsupport::modals().expectDialog([&](QDialog &Moznosti) {
            Moznosti.setWindowModality(Qt::ApplicationModal);
            Moznosti.show();
            if (QTest::qWaitForWindowActive(&Moznosti)) {
                testsupport::modals().expectDialog([&](QDialog &Barva) {
                    tema = F1VDialogu(Barva, FTemata);
                    return int(QDialog::Rejected);
                });
                if (QAction *barvy = DalsiBarvy(Moznosti))
                    barvy->trigger();
            }
            Moznosti.hide();
            Moznosti.setWindowModality(Qt::NonModal);
            return int(QDialog::Rejected);
        });
        FormHlavni->Akce(QStringLiteral("aMoznosti"))->trigger();
        testsupport::modals().verifyAllUsed();
        QCOMPARE(tema, napoveda::Obsah);
    }
};

PELVANT_TEST(tst_NapovedaDialogu)
#include "tst_NapovedaDialogu.moc"
