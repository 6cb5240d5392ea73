#include "frame/DataModul.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/app/OknaProgramu.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/RowByRow.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

using namespace zametani;

// The items a person can pick by typing: enabled, with a text; each text once.
QStringList Polozky(const platform::ComboBox &Seznam)
{
    QStringList polozky;
    for (int i = 0; i < Seznam.count(); ++i) {
        const QString text = Seznam.itemText(i);
        const QModelIndex index = Seznam.model()->index(i, Seznam.modelColumn(), Seznam.rootModelIndex());
        if (!text.isEmpty() && !polozky.contains(text) && (Seznam.model()->flags(index) & Qt::ItemIsEnabled))
            polozky << text;
    }
    return polozky;
}

// The item the keys picked: the box's item when it is Polozka (the keys kept it, or the page
// took it), else the last item the keys chose, which the page may since have changed by its
// rules (a pitch the size does not allow); the box's text when they chose none.
QString Vybrana(const platform::ComboBox &Seznam, const QString &Polozka, const QString &Zvolena)
{
    const QString text = Seznam.text();
    const bool polozka = Seznam.itemIndex() >= 0 && Seznam.itemText(Seznam.itemIndex()) == text;
    if (polozka && text == Polozka)
        return text;
    if (!Zvolena.isEmpty())
        return Zvolena;
    return polozka ? text : text + QStringLiteral(" (no item chosen)");
}

// A number item (a number, after letters that name it, "M1,1", "P 13,5", or in a ratio,
// "1:19,212") written with the decimal separator of the other language ("4.5" in Czech).
bool CiziOddelovac(const QString &Polozka)
{
    static const QRegularExpression cislo(QStringLiteral("^(\\p{L}+ ?)?(\\d+:)?\\d+([.,]\\d+)?$"));
    const QChar cizi = QLocale().decimalPoint() == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    return cislo.match(Polozka).hasMatch() && Polozka.contains(cizi);
}

// A row's text with each "." or "," after a digit written as the other one ("M16 x 1,5" for
// "M16 x 1.5"), as typed by a person used to the other; "" for a text without one.
QString SDruhymOddelovacem(const QString &Text)
{
    QString jiny = Text;
    for (qsizetype i = 1; i < jiny.size(); ++i) {
        if ((jiny[i] == u'.' || jiny[i] == u',') && jiny[i - 1].isDigit())
            jiny[i] = jiny[i] == u'.' ? u',' : u'.';
    }
    return jiny != Text ? jiny : QString();
}

// Keys no item starts with: the first item's text and a character after which no item goes on,
// whatever the case and the decimal separator; "" where every such character goes on.
QString BezPolozky(const QStringList &Polozky)
{
    const auto stejne = [](QString Text) { return Text.replace(u',', u'.').toLower(); };
    for (const QChar c : QStringLiteral("7Q0x#")) {
        const QString klavesy = Polozky.first() + c;
        if (klavesy.count(klavesy.front()) == klavesy.size())
            continue;
        if (std::none_of(Polozky.begin(), Polozky.end(),
                [&](const QString &p) { return stejne(p).startsWith(stejne(klavesy)); }))
            return klavesy;
    }
    return {};
}

// The box by the names of the widgets that hold it, up to its window.
QString Cesta(const QWidget *Prvek)
{
    QStringList nazvy;
    for (const QWidget *w = Prvek; w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            nazvy.prepend(w->objectName());
        if (w->isWindow())
            break;
    }
    return nazvy.join(QLatin1Char('/'));
}

// A button whose press runs the page's own code: no choice, no menu, none of Qt's own.
bool TlacitkoStranky(const QAbstractButton *Tlacitko)
{
    if (qobject_cast<const QRadioButton *>(Tlacitko) || qobject_cast<const QCheckBox *>(Tlacitko)
        || Tlacitko->objectName().startsWith(QLatin1String("qt_")))
        return false;
    const auto *nastroj = qobject_cast<const QToolButton *>(Tlacitko);
    return !nastroj || (!nastroj->menu() && !(nastroj->defaultAction() && nastroj->defaultAction()->menu()));
}

// The name of a button, or of the action it stands for on a tool bar.
QString NazevTlacitka(const QAbstractButton *Tlacitko)
{
    if (!Tlacitko->objectName().isEmpty())
        return Tlacitko->objectName();
    const auto *nastroj = qobject_cast<const QToolButton *>(Tlacitko);
    return nastroj && nastroj->defaultAction() ? nastroj->defaultAction()->objectName() : Tlacitko->text();
}

} // namespace

// Every drop-down box and list view of every page and of every dialog the pages open: the text of
// each of its items, typed quickly with real keys into the closed box (into an editable box's
// text, then Enter), into its open list and into the list view, picks that item; a number item also
// when typed with the other language's decimal separator ("4.5" in Czech, "4,5" in English; a
// row of a list view "M16 x 1,5" for "M16 x 1.5" in either). A text no item starts with (the
// first item's text and a character no item goes on with) keeps the item shown before, and the
// balloon at the box or list says that no item starts with it. Every sub-page and choice of
// every page, opened through its action in the process's language (two CTest entries, Czech and
// English); the dialogs reached through the buttons of the pages, swept before they are
// answered, and the options of the main window. No box is a plain combo box without the
// program's search, and no item is a number with the other language's decimal separator. The
// oracle is the box's own items. Typing is quick however slow the machine: the keyboard input
// interval is raised for the keys of one item and is 0 for its first key, which starts a search
// afresh; the typing of an item ends as a pause ends it before the page is read.
class tst_PsaniDoSeznamu : public QObject, public testsupport::RowByRow
{
    Q_OBJECT

private:
    // Answers boxes as the other sweeps do; a dialog is swept before its Storno.
    class TOdpovediDialogu : public TOdpovedi
    {
    public:
        std::function<void(QDialog &)> Dialog;

        int dialog(QDialog &D) override
        {
            if (Dialog)
                Dialog(D);
            return TOdpovedi::dialog(D);
        }
    };

    TOdpovediDialogu FOdpovedi;
    QStringList FChyby;
    // Where the sweep is, for the messages.
    QString FKde;
    // The boxes swept, by their place and items: a box that shows the same items again, in
    // another situation of its page or a dialog opened again, is not swept again.
    QSet<QString> FZametene;
    // The dialogs whose boxes were swept, by name.
    QSet<QString> FDialogy;
    int FInterval = 0;
    bool FSpusteno = false; // the program's start tried
    bool FPripraveno = false; // and made its windows

    // Every combo box of Oblast is the program's, with its search.
    void ZadnyObycejny(QWidget *Oblast)
    {
        for (const QComboBox *c : Oblast->findChildren<QComboBox *>()) {
            if (!qobject_cast<const platform::ComboBox *>(c))
                FChyby << FKde + QStringLiteral(": %1 is a plain combo box").arg(Cesta(c));
        }
    }

    // Each item's text typed into the box in its window Okno, closed and then open, where the box
    // shows items it did not show before; the number items in the process's language.
    void Zamest(QWidget &Okno, platform::ComboBox *Seznam)
    {
        const QStringList polozky = Polozky(*Seznam);
        const QString klic = Cesta(Seznam) + QLatin1Char('|') + polozky.join(u'|');
        if (polozky.isEmpty() || FZametene.contains(klic))
            return;
        FZametene.insert(klic);
        const QString kde = FKde + QStringLiteral(": ") + Cesta(Seznam) + QStringLiteral(": ");
        const auto chyba = [&](const QString &Text) { FChyby << kde + Text; };
        for (const QString &p : polozky) {
            if (CiziOddelovac(p))
                chyba(QStringLiteral("item \"%1\" has the other language's decimal separator").arg(p));
        }
        if (!testsupport::showFocused(Okno, Seznam)) {
            chyba(QStringLiteral("cannot be focused"));
            return;
        }
        // The last item the keys chose, before the page's rules may change it.
        QString zvolena;
        const QMetaObject::Connection volba = connect(
            Seznam, &QComboBox::textActivated, this, [&zvolena](const QString &Text) { zvolena = Text; });
        for (const QString &p : polozky) {
            // A number item also with the other decimal separator, which picks it all the same.
            for (const QString &klavesy : { p, SJinymOddelovacem(p) }) {
                if (klavesy.isEmpty())
                    continue;
                zvolena.clear();
                FOdpovedi.Boxy.clear();
                // An editable box's text is typed over and confirmed, as the box hands the keys to
                // it; a search in a closed box ends as a pause ends it.
                if (Seznam->isEditable()) {
                    QTest::keyClick(Seznam, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(Seznam, Qt::Key_Delete);
                }
                testsupport::typeSearch(Seznam, klavesy, true);
                if (Seznam->isEditable())
                    QTest::keyClick(Seznam, Qt::Key_Return);
                else
                    Seznam->endTyping();
                // A page whose rules refuse an item typed (a pitch too fine for the size) says
                // why in a box.
                const QString vybrana = Vybrana(*Seznam, p, zvolena);
                if (vybrana != p && FOdpovedi.Boxy.isEmpty())
                    chyba(QStringLiteral("\"%1\" typed picks \"%2\"").arg(klavesy, vybrana));
            }
        }
        // A text no item starts with keeps the item the box shows and says so at the box.
        if (const QString bez = BezPolozky(polozky); !bez.isEmpty() && !Seznam->isEditable()) {
            const QString pred = Seznam->text();
            zvolena.clear();
            dm->jvbhNapoveda->cancelHint();
            testsupport::typeSearch(Seznam, bez, true);
            Seznam->endTyping();
            if (Seznam->text() != pred || !zvolena.isEmpty())
                chyba(QStringLiteral("\"%1\" typed picks \"%2\", not \"%3\" it showed")
                          .arg(bez, zvolena.isEmpty() ? Seznam->text() : zvolena, pred));
            if (const QString balonek = Balonek(Seznam, bez); !balonek.isEmpty())
                chyba(QStringLiteral("\"%1\" typed: %2").arg(bez, balonek));
        }
        zvolena.clear();
        ZamestOtevreny(Seznam, polozky, chyba);
        if (const QString vybrana = Vybrana(*Seznam, polozky.first(), zvolena); vybrana != polozky.first())
            chyba(QStringLiteral("Enter on \"%1\" in the open list picks \"%2\"")
                      .arg(polozky.first(), vybrana));
        disconnect(volba);
    }

    // The open list moves to each item typed into it, from the last to the first, away from the
    // item the box holds; Enter takes the first one and closes the list.
    static void ZamestOtevreny(platform::ComboBox *Seznam, const QStringList &Polozky,
        const std::function<void(const QString &)> &Chyba)
    {
        Seznam->showPopup();
        QAbstractItemView *seznam = Seznam->view();
        if (!QTest::qWaitFor([seznam] { return seznam->isVisible(); })) {
            Chyba(QStringLiteral("the list does not open"));
            return;
        }
        for (auto p = Polozky.crbegin(); p != Polozky.crend(); ++p) {
            for (const QString &klavesy : { *p, SJinymOddelovacem(*p) }) {
                if (klavesy.isEmpty())
                    continue;
                testsupport::typeSearch(seznam, klavesy, true);
                if (const QString ukazana = seznam->currentIndex().data().toString(); ukazana != *p)
                    Chyba(QStringLiteral("\"%1\" typed in the open list moves to \"%2\"")
                              .arg(klavesy, ukazana));
            }
        }
        // A text no item starts with goes back to the item shown before it.
        if (const QString bez = BezPolozky(Polozky); !bez.isEmpty()) {
            dm->jvbhNapoveda->cancelHint();
            testsupport::typeSearch(seznam, bez, true);
            if (const QString ukazana = seznam->currentIndex().data().toString(); ukazana != Polozky.first())
                Chyba(QStringLiteral("\"%1\" typed in the open list moves to \"%2\"").arg(bez, ukazana));
            if (const QString balonek = Balonek(seznam, bez); !balonek.isEmpty())
                Chyba(QStringLiteral("\"%1\" typed in the open list: %2").arg(bez, balonek));
        }
        QTest::keyClick(seznam, Qt::Key_Return);
        if (!QTest::qWaitFor([seznam] { return !seznam->isVisible(); }))
            Chyba(QStringLiteral("Enter leaves the list open"));
    }

    // Why the balloon does not say at Prvek that no item starts with Klavesy: "" when it does.
    static QString Balonek(const QWidget *Prvek, const QString &Klavesy)
    {
        const platform::BalloonHint &b = *dm->jvbhNapoveda;
        if (!b.isShowing())
            return QStringLiteral("no balloon");
        if (b.control() != Prvek)
            return QStringLiteral("the balloon stands at %1")
                .arg(b.control() ? Cesta(b.control()) : QString());
        if (!b.text().contains(QStringLiteral("„%1“").arg(Klavesy)))
            return QStringLiteral("the balloon says \"%1\"").arg(b.text());
        return {};
    }

    // Each row's text typed into the list view (and with the other separator where it holds one)
    // selects that row; a text no row starts with keeps the row selected before and says so at
    // the list.
    void ZamestSeznam(QWidget &Okno, platform::ListView *Seznam)
    {
        QStringList radky;
        for (int i = 0; i < Seznam->itemCount(); ++i) {
            const platform::ListItem *r = Seznam->item(i);
            // A person types what keys write: a space starts no search.
            const QString text = r->caption();
            if (!r->isHidden() && !r->isDisabled() && !text.isEmpty() && !text.startsWith(u' ')
                && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); })
                && !radky.contains(text))
                radky << text;
        }
        const QString klic = Cesta(Seznam) + QLatin1Char('|') + radky.join(u'|');
        if (radky.isEmpty() || FZametene.contains(klic))
            return;
        FZametene.insert(klic);
        const QString kde = FKde + QStringLiteral(": ") + Cesta(Seznam) + QStringLiteral(": ");
        if (!testsupport::showFocused(Okno, Seznam)) {
            FChyby << kde + QStringLiteral("cannot be focused");
            return;
        }
        const auto vybrany = [Seznam] {
            const platform::ListItem *r = Seznam->selectedItem();
            return r ? r->caption() : QStringLiteral("(none)");
        };
        for (const QString &r : std::as_const(radky)) {
            for (const QString &klavesy : { r, SDruhymOddelovacem(r) }) {
                if (klavesy.isEmpty())
                    continue;
                testsupport::typeSearch(Seznam, klavesy, true);
                if (const QString v = vybrany(); v != r)
                    FChyby << kde + QStringLiteral("\"%1\" typed selects \"%2\"").arg(klavesy, v);
            }
        }
        if (const QString bez = BezPolozky(radky); !bez.isEmpty()) {
            const QString pred = vybrany();
            dm->jvbhNapoveda->cancelHint();
            testsupport::typeSearch(Seznam, bez, true);
            if (const QString v = vybrany(); v != pred)
                FChyby << kde + QStringLiteral("\"%1\" typed selects \"%2\", not \"%3\"").arg(bez, v, pred);
            if (const QString balonek = Balonek(Seznam, bez); !balonek.isEmpty())
                FChyby << kde + QStringLiteral("\"%1\" typed: %2").arg(bez, balonek);
        }
    }

    // The list views Oblast shows in its window Okno.
    void ZamestSeznamy(QWidget &Okno, QWidget *Oblast)
    {
        for (platform::ListView *l : Oblast->findChildren<platform::ListView *>()) {
            if (l->isVisible() && l->isEnabled())
                ZamestSeznam(Okno, l);
        }
    }

    // The boxes Oblast shows in its window Okno.
    void ZamestOblast(QWidget &Okno, QWidget *Oblast)
    {
        ZadnyObycejny(Oblast);
        for (platform::ComboBox *c : Oblast->findChildren<platform::ComboBox *>()) {
            if (c->isVisible() && c->isEnabled())
                Zamest(Okno, c);
        }
    }

    // A dialog's boxes on each of its pages, the dialog shown meanwhile. Hidden again, it gives
    // the focus back to the main window, as a window manager does.
    void ZamestDialog(QDialog &Dialog)
    {
        if (Dialog.findChildren<QComboBox *>().isEmpty()
            && Dialog.findChildren<platform::ListView *>().isEmpty())
            return;
        const QString kde = FKde;
        FKde += QStringLiteral(" / ") + Dialog.objectName();
        FDialogy.insert(Dialog.objectName());
        Dialog.show();
        if (QTest::qWaitForWindowExposed(&Dialog))
            Projit(&Dialog, FKde, [&](const QString &) {
                ZamestOblast(Dialog, &Dialog);
                ZamestSeznamy(Dialog, &Dialog);
            });
        else
            FChyby << FKde + QStringLiteral(": not shown");
        Dialog.hide();
        FormHlavni->activateWindow();
        if (!QTest::qWaitForWindowActive(FormHlavni))
            FChyby << FKde + QStringLiteral(": the main window does not take the focus back");
        FKde = kde;
    }

    // Each button of the page not pressed before, pressed once: the dialogs it opens are swept,
    // and PoStisku runs after each press.
    void StisknoutTlacitka(
        QWidget *List, QSet<const QAbstractButton *> &Stisknuta, const std::function<void()> &PoStisku = {})
    {
        QList<QPointer<QAbstractButton>> tlacitka;
        for (QAbstractButton *b : List->findChildren<QAbstractButton *>()) {
            if (TlacitkoStranky(b) && !Stisknuta.contains(b))
                tlacitka << b;
        }
        const QString kde = FKde;
        for (const QPointer<QAbstractButton> &b : std::as_const(tlacitka)) {
            if (!b || !b->isVisible() || !b->isEnabled())
                continue;
            Stisknuta.insert(b);
            FKde = kde + QLatin1Char(' ') + NazevTlacitka(b);
            if (!Stisknout(b))
                FChyby << FKde + QStringLiteral(": the press does not end");
            if (PoStisku)
                PoStisku();
        }
        FKde = kde;
    }

public:
    // Each page a run of Qt Test of its own, under a time limit of its own: the sweep of every
    // list of every page takes minutes on a busy machine. The program made for the first run
    // serves them all and is closed with the test.
    QStringList rowTags(const QString &Funkce) override
    {
        return Funkce == QLatin1String("kazdaStranka") || Funkce == QLatin1String("kazdySeznam") ? TagyStranek()
                                                                                                 : QStringList();
    }
    ~tst_PsaniDoSeznamu() override
    {
        if (!FSpusteno)
            return;
        platform::setModalResponder(&testsupport::modals());
        oknaprogramu::Zavrit();
    }

private Q_SLOTS:
    // The program as its start makes it, every dialog among its windows, in the process's
    // language; one window for every page.
    void initTestCase()
    {
        if (FSpusteno) {
            QVERIFY2(FPripraveno, "the program did not start");
            return;
        }
        FSpusteno = true;
        FInterval = QApplication::keyboardInputInterval();
        QVERIFY(oknaprogramu::Spustit(Jazyk()));
        FOdpovedi.Dialog = [this](QDialog &D) { ZamestDialog(D); };
        platform::setModalResponder(&FOdpovedi);
        FPripraveno = true;
    }
    void init() { FChyby.clear(); }
    void cleanup() { QApplication::setKeyboardInputInterval(FInterval); }

    void kazdaStranka_data() { RadkyStranek(); }
    void kazdaStranka()
    {
        QFETCH(QString, akce);
        platform::TabSheet *list = OtevritAkci(*FormHlavni, akce, FKde);
        QVERIFY2(list, qPrintable(akce));
        const QString stranka = FKde;
        QSet<const QAbstractButton *> stisknuta;
        for (const TSituace &s : Situace(list)) {
            Ukazat(list, s);
            FKde = stranka + QStringLiteral(" [") + Popis(s) + QLatin1Char(']');
            ZamestOblast(*FormHlavni, list);
            StisknoutTlacitka(list, stisknuta);
        }
        QVERIFY2(FChyby.isEmpty(), qPrintable(FChyby.join(QLatin1Char('\n'))));
    }

    // Every list view of every page, in each situation and after each press of the page's
    // buttons (a kind of thread, a computed list); the dialogs the presses open are left.
    void kazdySeznam_data() { RadkyStranek(); }
    void kazdySeznam()
    {
        QFETCH(QString, akce);
        platform::TabSheet *list = OtevritAkci(*FormHlavni, akce, FKde);
        QVERIFY2(list, qPrintable(akce));
        const QString stranka = FKde;
        const std::function<void(QDialog &)> dialogy = std::exchange(FOdpovedi.Dialog, nullptr);
        QSet<const QAbstractButton *> stisknuta;
        for (const TSituace &s : Situace(list)) {
            Ukazat(list, s);
            FKde = stranka + QStringLiteral(" [") + Popis(s) + QLatin1Char(']');
            ZamestSeznamy(*FormHlavni, list);
            StisknoutTlacitka(list, stisknuta, [&] { ZamestSeznamy(*FormHlavni, list); });
        }
        FOdpovedi.Dialog = dialogy;
        QVERIFY2(FChyby.isEmpty(), qPrintable(FChyby.join(QLatin1Char('\n'))));
    }

    // The options of the main window, through their action.
    void moznosti()
    {
        FKde = QStringLiteral("options");
        FormHlavni->Akce(QStringLiteral("aMoznosti"))->trigger();
        QVERIFY2(FChyby.isEmpty(), qPrintable(FChyby.join(QLatin1Char('\n'))));
    }

    // The sweep reached the boxes and list views of the pages and the dialogs that hold them.
    void zametenoVse()
    {
        // The pages and dialogs hold about a hundred boxes of different items, and the list views
        // as many lists of rows.
        QVERIFY2(FZametene.size() > 160, qPrintable(QString::number(FZametene.size())));
        for (const char *seznam : { "lvPredvrtaniOtvoru", "lvKuzelovitost", "lvPkOzubena", "lvRetezyS" }) {
            QVERIFY2(std::any_of(FZametene.cbegin(), FZametene.cend(),
                         [seznam](const QString &k) { return k.contains(QLatin1String(seznam)); }),
                seznam);
        }
        for (const char *dialog :
            { "FormTolerance", "FormKonverze", "FormBritoveDesticky7", "FormPorMatData", "FormMoznosti" })
            QVERIFY2(FDialogy.contains(QLatin1String(dialog)), dialog);
    }
};

PELVANT_TEST(tst_PsaniDoSeznamu)
#include "tst_PsaniDoSeznamu.moc"
