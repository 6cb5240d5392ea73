#include "tests/shell/VolbyStranek.h"

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/TabSheet.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

namespace volby {

namespace {

// The radio buttons of one parent outside a radio group, in the order of the sheet.
QList<QWidget *> Rodice(QWidget *List)
{
    QList<QWidget *> rodice;
    for (QRadioButton *b : List->findChildren<QRadioButton *>()) {
        QWidget *rodic = b->parentWidget();
        if (!qobject_cast<platform::RadioGroup *>(rodic) && !rodice.contains(rodic))
            rodice << rodic;
    }
    return rodice;
}

QList<QRadioButton *> Prepinace(const QWidget *Rodic)
{
    return Rodic->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
}

QList<QAction *> Akce(QToolBar *Lista)
{
    QList<QAction *> akce = Lista->actions();
    akce.removeIf([](const QAction *a) { return !a->isCheckable(); });
    return akce;
}

// The controls of one kind, in the order of the sheet.
QList<QWidget *> Prvky(QWidget *List, TVolba::TDruh Druh)
{
    QList<QWidget *> prvky;
    switch (Druh) {
    case TVolba::Seznam:
        for (QComboBox *b : List->findChildren<QComboBox *>()) {
            if (!b->isEditable())
                prvky << b;
        }
        break;
    case TVolba::Skupina:
        for (platform::RadioGroup *g : List->findChildren<platform::RadioGroup *>())
            prvky << g;
        break;
    case TVolba::Zaskrtnuti:
        for (QCheckBox *c : List->findChildren<QCheckBox *>())
            prvky << c;
        break;
    case TVolba::Prepinace:
        prvky = Rodice(List);
        break;
    case TVolba::Lista:
        for (QToolBar *l : List->findChildren<QToolBar *>()) {
            if (Akce(l).size() > 1)
                prvky << l;
        }
        break;
    case TVolba::Zalozky:
        for (platform::PageControl *pc : List->findChildren<platform::PageControl *>())
            prvky << pc;
        break;
    }
    return prvky;
}

// The widget a person clicks or presses a key on to take item I, where it can be taken now:
// shown and enabled.
QWidget *Cil(QWidget *Prvek, TVolba::TDruh Druh, int I)
{
    QWidget *cil = nullptr;
    switch (Druh) {
    case TVolba::Skupina: {
        auto *g = static_cast<platform::RadioGroup *>(Prvek);
        for (QRadioButton *b : g->findChildren<QRadioButton *>()) {
            if (b->text() == g->item(I))
                cil = b;
        }
        break;
    }
    case TVolba::Prepinace:
        cil = Prepinace(Prvek).value(I);
        break;
    case TVolba::Lista: {
        auto *l = static_cast<QToolBar *>(Prvek);
        if (QAction *a = Akce(l).value(I); a && a->isEnabled() && a->isVisible())
            cil = l->widgetForAction(a);
        break;
    }
    case TVolba::Zalozky: {
        QTabBar *zalozky = static_cast<platform::PageControl *>(Prvek)->tabBar();
        return zalozky->isVisible() && zalozky->isTabVisible(I) && zalozky->isTabEnabled(I) ? zalozky
                                                                                            : nullptr;
    }
    default:
        return Prvek;
    }
    return cil && cil->isVisible() && cil->isEnabled() ? cil : nullptr;
}

// The items a person can take now.
QList<int> Dostupne(QWidget *Prvek, TVolba::TDruh Druh)
{
    QList<int> dostupne;
    if (!Prvek->isVisible() || !Prvek->isEnabled())
        return dostupne;
    const int pocet = Druh == TVolba::Seznam ? static_cast<QComboBox *>(Prvek)->count()
        : Druh == TVolba::Zaskrtnuti         ? 2
        : Druh == TVolba::Skupina            ? static_cast<platform::RadioGroup *>(Prvek)->itemCount()
        : Druh == TVolba::Prepinace          ? int(Prepinace(Prvek).size())
        : Druh == TVolba::Lista              ? int(Akce(static_cast<QToolBar *>(Prvek)).size())
                                             : static_cast<platform::PageControl *>(Prvek)->pageCount();
    for (int i = 0; i < pocet; ++i) {
        if (Cil(Prvek, Druh, i))
            dostupne << i;
    }
    return dostupne;
}

void Kliknout(QWidget *Tlacitko)
{
    QTest::mouseClick(Tlacitko, Qt::LeftButton, {}, QPoint(4, Tlacitko->height() / 2));
}

void Kolecko(QWidget *Prvek, int Krok)
{
    const QPointF stred = QRectF(Prvek->rect()).center();
    QWheelEvent udalost(stred, Prvek->mapToGlobal(stred), QPoint(), QPoint(0, Krok > 0 ? -120 : 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Prvek, &udalost);
}

// Picks item I in the open list of Box with the mouse: the box clicked open, the item clicked.
// A list just opened lets a release go (it may be the release of the click that opened it), so
// the click is repeated until the list takes it.
bool VybratMysi(QComboBox *Box, int I)
{
    QTest::mouseClick(Box, Qt::LeftButton);
    QAbstractItemView *seznam = Box->view();
    if (!QTest::qWaitFor([seznam] { return seznam->isVisible(); }))
        return false;
    const QModelIndex polozka = seznam->model()->index(I, Box->modelColumn(), Box->rootModelIndex());
    seznam->scrollTo(polozka);
    const QPoint kde = seznam->visualRect(polozka).intersected(seznam->viewport()->rect()).center();
    return QTest::qWaitFor([&] {
        if (seznam->isVisible()) {
            QTest::mouseMove(seznam->viewport(), kde);
            QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, kde);
        }
        return !seznam->isVisible();
    });
}

} // namespace

QString Popis(TZpusob Zpusob)
{
    switch (Zpusob) {
    case TZpusob::Klavesy:
        return QStringLiteral("keys");
    case TZpusob::Mys:
        return QStringLiteral("mouse");
    case TZpusob::Kolecko:
        return QStringLiteral("wheel");
    }
    return {};
}

QList<TVolba> Volby(QWidget *List)
{
    QList<TVolba> volby;
    for (const TVolba::TDruh druh : { TVolba::Zalozky, TVolba::Lista, TVolba::Skupina, TVolba::Prepinace,
             TVolba::Seznam, TVolba::Zaskrtnuti }) {
        const QList<QWidget *> prvky = Prvky(List, druh);
        for (int i = 0; i < prvky.size(); ++i) {
            const QList<int> dostupne = Dostupne(prvky[i], druh);
            const int polozka = Polozka(List, { druh, i });
            if (dostupne.size() > 1 || (dostupne.size() == 1 && dostupne.first() != polozka))
                volby.append({ druh, i });
        }
    }
    return volby;
}

QWidget *Prvek(QWidget *List, const TVolba &Volba)
{
    return Prvky(List, Volba.Druh).value(Volba.Poradi);
}

QString Nazev(QWidget *List, const TVolba &Volba)
{
    const QWidget *prvek = Prvek(List, Volba);
    if (!prvek)
        return QStringLiteral("(none)");
    if (Volba.Druh == TVolba::Prepinace)
        return prvek->objectName() + QStringLiteral(" / ") + Prepinace(prvek).value(0)->objectName();
    return prvek->objectName().isEmpty() ? QString::fromLatin1(prvek->metaObject()->className())
                                         : prvek->objectName();
}

QStringList Polozky(QWidget *List, const TVolba &Volba)
{
    QWidget *prvek = Prvek(List, Volba);
    QStringList polozky;
    switch (Volba.Druh) {
    case TVolba::Seznam: {
        auto *box = static_cast<QComboBox *>(prvek);
        for (int i = 0; i < box->count(); ++i)
            polozky << box->itemText(i);
        break;
    }
    case TVolba::Skupina:
        polozky = static_cast<platform::RadioGroup *>(prvek)->items();
        break;
    case TVolba::Zaskrtnuti:
        polozky = { QStringLiteral("clear"), QStringLiteral("ticked") };
        break;
    case TVolba::Prepinace:
        for (const QRadioButton *b : Prepinace(prvek))
            polozky << b->text();
        break;
    case TVolba::Lista:
        for (const QAction *a : Akce(static_cast<QToolBar *>(prvek)))
            polozky << a->text();
        break;
    case TVolba::Zalozky: {
        auto *pc = static_cast<platform::PageControl *>(prvek);
        for (int i = 0; i < pc->pageCount(); ++i)
            polozky << pc->page(i)->caption();
        break;
    }
    }
    return polozky;
}

int Polozka(QWidget *List, const TVolba &Volba)
{
    QWidget *prvek = Prvek(List, Volba);
    switch (Volba.Druh) {
    case TVolba::Seznam:
        return static_cast<QComboBox *>(prvek)->currentIndex();
    case TVolba::Skupina:
        return static_cast<platform::RadioGroup *>(prvek)->itemIndex();
    case TVolba::Zaskrtnuti:
        return static_cast<QCheckBox *>(prvek)->isChecked() ? 1 : 0;
    case TVolba::Prepinace: {
        const QList<QRadioButton *> prepinace = Prepinace(prvek);
        for (int i = 0; i < prepinace.size(); ++i) {
            if (prepinace[i]->isChecked())
                return i;
        }
        return -1;
    }
    case TVolba::Lista: {
        const QList<QAction *> akce = Akce(static_cast<QToolBar *>(prvek));
        for (int i = 0; i < akce.size(); ++i) {
            if (akce[i]->isChecked())
                return i;
        }
        return -1;
    }
    case TVolba::Zalozky:
        return static_cast<platform::PageControl *>(prvek)->activePageIndex();
    }
    return -1;
}

bool Plati(const TVolba &Volba, TZpusob Zpusob)
{
    return Zpusob != TZpusob::Kolecko || Volba.Druh == TVolba::Seznam || Volba.Druh == TVolba::Zalozky;
}

bool Zmenit(QWidget &Okno, QWidget *List, const TVolba &Volba, TZpusob Zpusob)
{
    QWidget *prvek = Prvek(List, Volba);
    const int polozka = Polozka(List, Volba);
    const QList<int> dostupne = Dostupne(prvek, Volba.Druh);
    if (dostupne.isEmpty())
        return false;
    // The keys and the wheel step on, back from the last item; the mouse goes two further.
    const qsizetype i = dostupne.indexOf(polozka);
    const int krok = i < 0 || i + 1 < dostupne.size() ? 1 : -1;
    int dalsi = dostupne.value(i < 0 ? 0 : (i + krok + dostupne.size()) % dostupne.size());
    if (Zpusob == TZpusob::Mys && dostupne.size() > 2)
        dalsi = dostupne.value((i + 2) % dostupne.size());
    if (dalsi == polozka)
        dalsi = dostupne.value((i + 1) % dostupne.size());
    const Qt::Key sipka = krok > 0 ? Qt::Key_Down : Qt::Key_Up;

    switch (Volba.Druh) {
    case TVolba::Seznam: {
        auto *box = static_cast<QComboBox *>(prvek);
        if (Zpusob == TZpusob::Mys)
            return VybratMysi(box, dalsi);
        if (Zpusob == TZpusob::Kolecko)
            Kolecko(box, krok);
        else if (testsupport::showFocused(Okno, box))
            QTest::keyClick(box, sipka);
        return true;
    }
    case TVolba::Zalozky: {
        QTabBar *zalozky = static_cast<platform::PageControl *>(prvek)->tabBar();
        if (Zpusob == TZpusob::Mys)
            QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(dalsi).center());
        else if (Zpusob == TZpusob::Kolecko)
            Kolecko(zalozky, krok);
        else if (testsupport::showFocused(Okno, zalozky))
            QTest::keyClick(zalozky, krok > 0 ? Qt::Key_Right : Qt::Key_Left);
        return true;
    }
    case TVolba::Skupina:
    case TVolba::Prepinace:
        if (Zpusob == TZpusob::Klavesy && polozka >= 0) {
            // The arrow from the button that is on, as a person moves in a group.
            QWidget *zapnuty = Cil(prvek, Volba.Druh, polozka);
            if (zapnuty && testsupport::showFocused(Okno, zapnuty))
                QTest::keyClick(zapnuty, sipka);
            if (Polozka(List, Volba) != polozka)
                return true;
        }
        if (Zpusob == TZpusob::Klavesy) {
            if (QWidget *cil = Cil(prvek, Volba.Druh, dalsi); cil && testsupport::showFocused(Okno, cil))
                QTest::keyClick(cil, Qt::Key_Space);
        } else {
            Kliknout(Cil(prvek, Volba.Druh, dalsi));
        }
        return true;
    case TVolba::Zaskrtnuti:
    case TVolba::Lista:
        if (Zpusob == TZpusob::Mys)
            Kliknout(Cil(prvek, Volba.Druh, Volba.Druh == TVolba::Lista ? dalsi : 0));
        else if (QWidget *cil = Cil(prvek, Volba.Druh, Volba.Druh == TVolba::Lista ? dalsi : 0);
                 testsupport::showFocused(Okno, cil))
            QTest::keyClick(cil, Qt::Key_Space);
        return true;
    }
    return false;
}

void Nastavit(QWidget *List, const TVolba &Volba, int Polozka)
{
    QWidget *prvek = Prvek(List, Volba);
    if (volby::Polozka(List, Volba) == Polozka)
        return;
    switch (Volba.Druh) {
    case TVolba::Seznam:
        if (auto *box = qobject_cast<platform::ComboBox *>(prvek))
            box->choose(Polozka);
        else
            static_cast<QComboBox *>(prvek)->setCurrentIndex(Polozka);
        return;
    case TVolba::Zalozky: {
        auto *pc = static_cast<platform::PageControl *>(prvek);
        if (QTabBar *zalozky = pc->tabBar(); Cil(prvek, Volba.Druh, Polozka))
            QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(Polozka).center());
        else
            pc->setActivePageIndex(Polozka);
        return;
    }
    default:
        if (QWidget *cil = Cil(prvek, Volba.Druh, Volba.Druh == TVolba::Zaskrtnuti ? 0 : Polozka))
            Kliknout(cil);
        return;
    }
}

} // namespace volby

namespace volby {

bool MaZnovu(const TVolba &Volba, TZpusob Zpusob)
{
    if (Volba.Druh == TVolba::Zaskrtnuti || Zpusob == TZpusob::Kolecko)
        return false;
    return Zpusob == TZpusob::Mys || Volba.Druh != TVolba::Zalozky;
}

bool Znovu(QWidget &Okno, QWidget *List, const TVolba &Volba, TZpusob Zpusob)
{
    QWidget *prvek = Prvek(List, Volba);
    const int polozka = Polozka(List, Volba);
    if (!prvek || polozka < 0)
        return false;
    switch (Volba.Druh) {
    case TVolba::Seznam: {
        auto *box = static_cast<QComboBox *>(prvek);
        if (Zpusob == TZpusob::Mys)
            return VybratMysi(box, polozka);
        if (!testsupport::showFocused(Okno, box))
            return false;
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *seznam = box->view();
        if (!QTest::qWaitFor([seznam] { return seznam->isVisible(); }))
            return false;
        QTest::keyClick(seznam, Qt::Key_Return);
        return QTest::qWaitFor([seznam] { return !seznam->isVisible(); });
    }
    case TVolba::Zalozky: {
        QTabBar *zalozky = static_cast<platform::PageControl *>(prvek)->tabBar();
        if (!Cil(prvek, Volba.Druh, polozka))
            return false;
        QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(polozka).center());
        return true;
    }
    case TVolba::Skupina:
    case TVolba::Prepinace:
    case TVolba::Lista: {
        QWidget *cil = Cil(prvek, Volba.Druh, polozka);
        if (!cil)
            return false;
        if (Zpusob == TZpusob::Mys)
            Kliknout(cil);
        else if (testsupport::showFocused(Okno, cil))
            QTest::keyClick(cil, Qt::Key_Space);
        else
            return false;
        return true;
    }
    case TVolba::Zaskrtnuti:
        break;
    }
    return false;
}

} // namespace volby
