#include "platform/Modal.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/app/OknaProgramu.h"
#include "tests/app/XKeyboard.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <functional>

namespace {

// Answers every box with Cancel (or its only button) and every dialog with Rejected, or as the
// test asks, and counts them: what a command asked of the user.
class TZaznamOken : public platform::ModalResponder
{
public:
    int Pocet = 0;
    std::function<int(QDialog &)> Dialog;

    int messageBox(const platform::MessageBoxRequest &) override
    {
        ++Pocet;
        return platform::mb::IdCancel;
    }
    int dialog(QDialog &dialog) override
    {
        ++Pocet;
        return Dialog ? Dialog(dialog) : int(QDialog::Rejected);
    }
};

// The shortcuts of the main window: those of its menus and of its tool bar.
QList<QAction *> Zkratky()
{
    QList<QAction *> akce;
    const std::function<void(const QList<QAction *> &)> pridat = [&](const QList<QAction *> &polozky) {
        for (QAction *a : polozky) {
            if (a->menu())
                pridat(a->menu()->actions());
            else if (!a->shortcut().isEmpty() && !akce.contains(a))
                akce << a;
        }
    };
    pridat(FormHlavni->ActionMainMenuBar1()->actions());
    pridat(FormHlavni->atbNastroje()->actions());
    return akce;
}

// The text editor of a field: its own, a spin field's or an editable combo box's.
QLineEdit *Edit(QWidget *Pole)
{
    if (auto *edit = qobject_cast<QLineEdit *>(Pole))
        return edit;
    if (auto *seznam = qobject_cast<QComboBox *>(Pole))
        return seznam->lineEdit();
    return Pole->findChild<QLineEdit *>();
}

// The sub-pages that hold Pole shown, as their tabs show them.
void UkazatPole(QWidget *Pole)
{
    QList<platform::TabSheet *> listy;
    for (QWidget *w = Pole; w; w = w->parentWidget())
        if (auto *list = qobject_cast<platform::TabSheet *>(w))
            listy.prepend(list);
    for (platform::TabSheet *list : std::as_const(listy))
        list->activate();
}

// What reaches a control or its parts (a spin field's or a combo box's edit, a list's rows): the
// presses of key Klavesa (not of the modifiers held with it) and the releases of a mouse button.
class TUdalostiPole : public QObject
{
public:
    explicit TUdalostiPole(QWidget *Pole, int Klavesa = Qt::Key_unknown)
        : FPole(Pole)
        , FKlavesa(Klavesa)
    {
        qApp->installEventFilter(this);
    }

    int Klavesy = 0;
    int Uvolneni = 0;

protected:
    bool eventFilter(QObject *Objekt, QEvent *Udalost) override
    {
        auto *w = qobject_cast<QWidget *>(Objekt);
        if (w && (w == FPole || FPole->isAncestorOf(w))) {
            if (Udalost->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Udalost)->key() == FKlavesa)
                ++Klavesy;
            else if (Udalost->type() == QEvent::MouseButtonRelease)
                ++Uvolneni;
        }
        return false;
    }

private:
    QWidget *FPole;
    int FKlavesa;
};

bool MaFokus(const QWidget *Pole)
{
    return Pole == QApplication::focusWidget() || Pole->isAncestorOf(QApplication::focusWidget());
}

// A click of the mouse into the field (into its text for a spin field or a combo box) or on the
// first row of a list, as a user starts working there, unless the focus is there already; true
// once the click has come and the field has the focus.
bool Kliknout(QWidget *Pole)
{
    if (MaFokus(Pole))
        return true;
    QWidget *cil = Pole;
    QPoint bod = Pole->rect().center();
    if (auto *seznam = qobject_cast<platform::ListView *>(Pole)) {
        cil = seznam->viewport();
        const QModelIndex prvni = seznam->model()->index(0, 0);
        bod = prvni.isValid() ? seznam->visualRect(prvni).center() : cil->rect().center();
    } else if (QLineEdit *edit = Edit(Pole)) {
        cil = edit;
        bod = edit->rect().center();
    }
    TUdalostiPole udalosti(Pole);
    xmouse::click(cil->mapToGlobal(bod));
    return QTest::qWaitFor([&] { return udalosti.Uvolneni > 0 && MaFokus(Pole); });
}

// The field's own cut, copy and paste of the "1" selected in "12", the clipboard holding "7": the
// field's text and the clipboard after.
const QHash<QString, QStringList> &SchrankaPole()
{
    static const QHash<QString, QStringList> po {
        { QStringLiteral("aVyjmout"), { QStringLiteral("2"), QStringLiteral("1") } },
        { QStringLiteral("aKopirovat"), { QStringLiteral("12"), QStringLiteral("1") } },
        { QStringLiteral("aVlozit"), { QStringLiteral("72"), QStringLiteral("7") } },
    };
    return po;
}

// What the Edit commands leave of a number field holding "12" and of the clipboard holding "7".
const QHash<QString, QStringList> &SchrankaCisla()
{
    static const QHash<QString, QStringList> po {
        { QStringLiteral("aVyjmout"), { QString(), QStringLiteral("12") } },
        { QStringLiteral("aKopirovat"), { QStringLiteral("12"), QStringLiteral("12") } },
        { QStringLiteral("aVlozit"), { QStringLiteral("7"), QStringLiteral("7") } },
        { QStringLiteral("aVymazat"), { QString(), QStringLiteral("7") } },
    };
    return po;
}

} // namespace

// Every shortcut of the main window's menus and tool bar, pressed on a real X display with the
// focus in a number field, a spin field, an editable combo box or a list of a page of each area,
// runs its command, although a field takes many of those keys for its own editing there (Ctrl+E
// "end of line"). Cut, copy and paste stay the field's own keys, but in a number field, where the
// Edit commands act on the whole field. Inside a modal dialog the main window's shortcuts do
// nothing and its fields keep their keys. ctest runs it through under_window_manager.sh.
class tst_ZkratkyVPolich : public QObject
{
    Q_OBJECT

private:
    TZaznamOken FOkna;

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display: run it through ctest");
    }

    void init()
    {
        FOkna.Pocet = 0;
        FOkna.Dialog = {};
        platform::setModalResponder(&FOkna);
    }

    void cleanup()
    {
        oknaprogramu::Zavrit();
        platform::setModalResponder(&testsupport::modals());
        QApplication::clipboard()->clear();
    }

    void kazdaZkratkaVPoli_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("pole");
        const struct
        {
            const char *Akce, *Pole;
        } radky[] = {
            { "aFrezovaniZavitu", "jvceFrezZavPrumer" },
            { "aFrezovaniZavitu", "jvseFrezZavZubu" },
            { "aFrezovaniZavitu", "cbxFrezZavZavit" },
            { "aRezneRychlosti", "lvRezRychSo" },
            { "aZakladniUchylky", "jvceZakUchylJmenovity" },
            { "aZakladniUchylky", "lvZakladniUchylky" },
            { "aPravidelnyMnohouhelnik", "jvcePravmnStrA" },
            { "aPravidelnyMnohouhelnik", "jvsePravmnPocetStran" },
            { "aZobrazeniUhlu", "jvseZuStupne" },
            { "aPorovnaniMaterialu", "lvPorovnaniMaterialu" },
            { "aPrevodovaKola", "jvcePkRkRoztec" },
            { "aPrevodovaKola", "jvsePkRkTloustka" },
            { "aPrevodovaKola", "cbePkOkModulP" },
            { "aPrevodovaKola", "lvPkRetezova" },
        };
        for (const auto &r : radky)
            QTest::newRow(r.Pole) << QString::fromLatin1(r.Akce) << QString::fromLatin1(r.Pole);
    }

    void kazdaZkratkaVPoli()
    {
        QFETCH(QString, akce);
        QFETCH(QString, pole);
        // In the language of the process (ctest runs it in a Czech and in an English one), as the
        // table libraries read their numbers in it.
        QVERIFY(oknaprogramu::Spustit(QLocale::system()));
        const QList<QAction *> zkratky = Zkratky();
        // The menus' and the tool bar's: print, export, the five Edit commands, the options, the
        // five areas.
        QCOMPARE(zkratky.size(), 13);
        QStringList chyby;
        for (QAction *zkratka : zkratky) {
            QVERIFY(oknaprogramu::Otevrit(akce));
            auto *prvek = FormHlavni->findChild<QWidget *>(pole);
            QVERIFY2(prvek, qPrintable(pole));
            UkazatPole(prvek);
            QVERIFY2(prvek->isVisible(), qPrintable(pole));
            QLineEdit *edit = qobject_cast<platform::ListView *>(prvek) ? nullptr : Edit(prvek);
            const bool cislo = qobject_cast<platform::NumericEdit *>(prvek);
            QVERIFY2(Kliknout(prvek), qPrintable(pole));
            // "12" in the field with its "1" selected; "7" on the clipboard.
            if (edit) {
                edit->setText(QStringLiteral("12"));
                edit->setSelection(0, 1);
            }
            QApplication::clipboard()->setText(QStringLiteral("7"));

            const QKeyCombination klavesa = zkratka->shortcut()[0];
            const QString nazev = zkratka->objectName();
            const QString radek
                = zkratka->shortcut().toString() + QStringLiteral(" (") + nazev + QStringLiteral("): ");
            QSignalSpy spusteno(zkratka, &QAction::triggered);
            const int okenPred = FOkna.Pocet;
            TUdalostiPole udalosti(prvek, klavesa.key());
            xkeyboard::pressKey(klavesa.key(), klavesa.keyboardModifiers());

            // Cut, copy and paste of a field other than a number field are the field's own.
            if (SchrankaPole().contains(nazev) && edit && !cislo) {
                const QStringList po = SchrankaPole().value(nazev);
                if (!QTest::qWaitFor(
                        [&] { return edit->text() == po[0] && QApplication::clipboard()->text() == po[1]; }))
                    chyby << radek
                            + QStringLiteral("the field shows \"%1\", the clipboard \"%2\"")
                                  .arg(edit->text(), QApplication::clipboard()->text());
                if (!spusteno.isEmpty())
                    chyby << radek + QStringLiteral("the command ran as well");
                continue;
            }
            if (!QTest::qWaitFor([&] { return !spusteno.isEmpty(); })) {
                chyby << radek + QStringLiteral("the command did not run");
                continue;
            }
            QCOMPARE(spusteno.size(), 1);
            if (udalosti.Klavesy != 0)
                chyby << radek + QStringLiteral("the field took the key as well");
            // What the command did, where it is seen.
            if (nazev == QLatin1String("aTisk") || nazev == QLatin1String("aExport")
                || nazev == QLatin1String("aMoznosti")) {
                if (FOkna.Pocet != okenPred + 1)
                    chyby << radek + QStringLiteral("%1 boxes or dialogs").arg(FOkna.Pocet - okenPred);
            } else if (nazev.startsWith(QLatin1String("aNastroje"))) {
                const QString oblast = FormHlavni->pcModuly()->activePage()->objectName();
                if (oblast != QStringLiteral("ts") + nazev.mid(9))
                    chyby << radek + QStringLiteral("the area shown is ") + oblast;
            }
            // The Edit commands work on the whole number field; no other command changes a field.
            const QStringList po = cislo && SchrankaCisla().contains(nazev)
                ? SchrankaCisla().value(nazev)
                : QStringList { QStringLiteral("12"), QStringLiteral("7") };
            if (edit && !(cislo && nazev == QLatin1String("aVymazatVse"))
                && (edit->text() != po[0] || QApplication::clipboard()->text() != po[1]))
                chyby << radek
                        + QStringLiteral("the field shows \"%1\", the clipboard \"%2\"")
                              .arg(edit->text(), QApplication::clipboard()->text());
        }
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
    }

    // In a modal dialog (a list's row dialog) the main window's shortcuts do nothing, and the
    // dialog's field keeps its keys: Ctrl+E takes the caret to the end of the line, as X11 binds
    // it, so a letter typed next goes there.
    void vDialoguMajiPoleSveKlavesy()
    {
        QVERIFY(oknaprogramu::Spustit());
        QVERIFY(oknaprogramu::Otevrit(QStringLiteral("aKonstanty")));
        QSignalSpy exportovano(FormHlavni->Akce(QStringLiteral("aExport")), &QAction::triggered);
        QSignalSpy moznosti(FormHlavni->Akce(QStringLiteral("aMoznosti")), &QAction::triggered);
        QString napsano;
        FOkna.Dialog = [&](QDialog &Dialog) {
            Dialog.setWindowModality(Qt::ApplicationModal);
            Dialog.show();
            auto *nazev = Dialog.findChild<QLineEdit *>(QStringLiteral("edtNazev"));
            if (nazev && QTest::qWaitForWindowActive(&Dialog)) {
                if (Kliknout(nazev)) {
                    nazev->setText(QStringLiteral("Rychlost"));
                    nazev->setCursorPosition(0);
                    xkeyboard::pressKey(Qt::Key_E, Qt::ControlModifier);
                    xkeyboard::pressKey(Qt::Key_F12);
                    xkeyboard::pressKey(Qt::Key_X);
                    // the letter comes after the two keys
                    if (QTest::qWaitFor([&] { return nazev->text().size() > 8; }))
                        napsano = nazev->text();
                }
            }
            Dialog.hide();
            Dialog.setWindowModality(Qt::NonModal);
            return int(QDialog::Rejected);
        };
        FormHlavni->findChild<QAction *>(QStringLiteral("aKonstantyPridat"))->trigger();
        QCOMPARE(napsano, QStringLiteral("Rychlostx"));
        QCOMPARE(exportovano.size(), 0);
        QCOMPARE(moznosti.size(), 0);
        QCOMPARE(FOkna.Pocet, 1); // the row dialog alone
    }
};

PELVANT_TEST(tst_ZkratkyVPolich)
#include "ZkratkyVPolichNaX.moc"
