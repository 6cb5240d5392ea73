#include "tests/shell/ZametaniStranek.h"

#include "app/Spusteni.h"
#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace zametani {

int TOdpovedi::messageBox(const platform::MessageBoxRequest &request)
{
    Boxy << request.text;
    const int tlacitka = request.style & 0xF;
    if (tlacitka == platform::mb::YesNo || tlacitka == platform::mb::YesNoCancel)
        return platform::mb::IdNo;
    return platform::mb::IdOk;
}

int TOdpovedi::dialog(QDialog &)
{
    return QDialog::Rejected;
}

QLocale Jazyk()
{
    return QLocale::system().decimalPoint() == QLatin1Char(',')
        ? QLocale(QLocale::Czech, QLocale::Czechia)
        : QLocale(QLocale::English, QLocale::UnitedStates);
}

platform::TabSheet *Stranka(TFormHlavni &Okno, const QString &Kod)
{
    const Prikazy::TPrikaz *prikaz = Prikazy::PodleKodu(Kod);
    Okno.Akce(prikaz->Akce())->trigger();
    platform::TabSheet *list = Okno.List(prikaz->List());
    return list && list->isVisible() ? list : nullptr;
}

platform::TabSheet *Otevrit(std::unique_ptr<TFormHlavni> &Okno, TOdpovedi &Odpovedi, const QString &Kod)
{
    Okno.reset();
    Okno = pripravek::OknoVJazyce(Jazyk());
    if (!Okno)
        return nullptr;
    platform::setModalResponder(&Odpovedi);
    convar::PouzivatBarvy = true;
    convar::Obarvovat = 0;
    return Stranka(*Okno, Kod);
}

void RadkyStranek()
{
    QTest::addColumn<QString>("akce");
    for (const Prikazy::TPrikaz &p : Prikazy::Vse())
        QTest::addRow("%s %s", qPrintable(p.Kod), qPrintable(p.Nazev)) << p.Akce();
}

void RadkyOblasti(QChar Oblast)
{
    QTest::addColumn<QString>("kod");
    for (const Prikazy::TPrikaz &p : Prikazy::Vse()) {
        if (p.Kod.front() == Oblast)
            QTest::newRow(qPrintable(p.Kod + QLatin1Char(' ') + p.Nazev)) << p.Kod;
    }
}

platform::TabSheet *OtevritAkci(TFormHlavni &Okno, const QString &Akce, QString &Kde)
{
    const Prikazy::TPrikaz *p = Prikazy::PodleAkce(Akce);
    if (!p)
        return nullptr;
    Kde = p->Kod + QLatin1Char(' ') + p->Nazev;
    Okno.Akce(Akce)->trigger();
    platform::TabSheet *list = Okno.List(p->List());
    return list && list->isVisible() ? list : nullptr;
}

void Projit(QWidget *Oblast, const QString &Kde, const std::function<void(const QString &)> &Podlist)
{
    QList<platform::PageControl *> vnorene;
    for (platform::PageControl *pc : Oblast->findChildren<platform::PageControl *>()) {
        QWidget *rodic = pc->parentWidget();
        while (rodic != Oblast && !qobject_cast<platform::PageControl *>(rodic))
            rodic = rodic->parentWidget();
        if (rodic == Oblast)
            vnorene.append(pc);
    }
    if (vnorene.isEmpty()) {
        Podlist(Kde);
        return;
    }
    for (platform::PageControl *pc : std::as_const(vnorene)) {
        for (int i = 0; i < pc->pageCount(); ++i) {
            QTabBar *zalozky = pc->tabBar();
            if (zalozky->isVisible() && zalozky->isTabVisible(i))
                QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(i).center());
            else
                pc->setActivePageIndex(i);
            if (pc->activePageIndex() == i)
                Projit(pc->page(i), Kde + QStringLiteral(" / ") + pc->page(i)->caption(), Podlist);
        }
    }
}

QString Popis(const TSituace &Situace)
{
    QStringList kroky;
    for (const TKrok &k : Situace)
        kroky << QStringLiteral("%1%2:%3")
                     .arg(k.Volba ? QStringLiteral("choice") : QStringLiteral("tab"))
                     .arg(k.Prvek)
                     .arg(k.Polozka);
    return kroky.join(QLatin1Char(' '));
}

namespace {

QList<TSituace> Situace(QWidget *List, QWidget *Oblast, const TSituace &Cesta)
{
    const QList<platform::PageControl *> vsechny = List->findChildren<platform::PageControl *>();
    QList<platform::PageControl *> vnorene;
    for (platform::PageControl *pc : vsechny) {
        QWidget *rodic = pc->parentWidget();
        while (rodic != Oblast && !qobject_cast<platform::PageControl *>(rodic))
            rodic = rodic->parentWidget();
        if (rodic == Oblast)
            vnorene.append(pc);
    }
    QList<TSituace> situace;
    if (vnorene.isEmpty()) {
        const QList<platform::RadioGroup *> volby = List->findChildren<platform::RadioGroup *>();
        for (int g = 0; g < volby.size(); ++g) {
            if (!volby[g]->isVisible() || !volby[g]->isEnabled())
                continue;
            const QList<QRadioButton *> polozky = volby[g]->findChildren<QRadioButton *>();
            for (int i = 0; i < polozky.size(); ++i) {
                if (polozky[i]->isVisible() && polozky[i]->isEnabled())
                    situace.append(Cesta + TSituace { { true, g, i } });
            }
        }
        if (situace.isEmpty())
            situace.append(Cesta);
        return situace;
    }
    for (platform::PageControl *pc : std::as_const(vnorene)) {
        for (int i = 0; i < pc->pageCount(); ++i) {
            const TSituace cesta = Cesta + TSituace { { false, int(vsechny.indexOf(pc)), i } };
            Ukazat(List, { cesta.last() });
            if (pc->activePageIndex() == i)
                situace += Situace(List, pc->page(i), cesta);
        }
    }
    return situace;
}

} // namespace

QList<TSituace> Situace(QWidget *List)
{
    return Situace(List, List, {});
}

void Ukazat(QWidget *List, const TSituace &Situace)
{
    for (const TKrok &k : Situace) {
        if (k.Volba) {
            QRadioButton *polozka = List->findChildren<platform::RadioGroup *>()
                                        .value(k.Prvek)
                                        ->findChildren<QRadioButton *>()
                                        .value(k.Polozka);
            QTest::mouseClick(polozka, Qt::LeftButton, {}, QPoint(4, polozka->height() / 2));
            continue;
        }
        platform::PageControl *pc = List->findChildren<platform::PageControl *>().value(k.Prvek);
        QTabBar *zalozky = pc->tabBar();
        if (zalozky->isVisible() && zalozky->isTabVisible(k.Polozka))
            QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(k.Polozka).center());
        else
            pc->setActivePageIndex(k.Polozka);
    }
}

QString Nazev(const QWidget *Pole)
{
    if (!Pole->objectName().isEmpty())
        return Pole->objectName();
    return Pole->parentWidget()->objectName() + QStringLiteral("/edit");
}

bool Vstup(const QWidget *Pole)
{
    if (!Pole->isVisible() || !Pole->isEnabled())
        return false;
    if (const auto *spin = qobject_cast<const platform::SpinEdit *>(Pole))
        return !spin->isReadOnly();
    const auto *radek = qobject_cast<const QLineEdit *>(Pole);
    return radek && !radek->isReadOnly() && !qobject_cast<const QAbstractSpinBox *>(Pole->parentWidget());
}

QList<QWidget *> Vstupy(QWidget *List)
{
    QList<QWidget *> vstupy;
    for (QWidget *w : List->findChildren<QWidget *>()) {
        if (Vstup(w))
            vstupy.append(w);
    }
    return vstupy;
}

QString Text(const QWidget *Pole)
{
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(Pole))
        return spin->text();
    return static_cast<const QLineEdit *>(Pole)->text();
}

QString Zobrazeny(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return cislo->displayText();
    if (qobject_cast<const QAbstractSpinBox *>(Pole))
        return Text(Pole).remove(QLocale().groupSeparator());
    return Text(Pole);
}

QString Psany(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return cislo->editText();
    return Zobrazeny(Pole);
}

bool Textove(const QWidget *Pole)
{
    return qobject_cast<const QAbstractSpinBox *>(Pole)
        || (qobject_cast<const QLineEdit *>(Pole)
            && !qobject_cast<const QAbstractSpinBox *>(Pole->parentWidget()));
}

QStringList Radky(const platform::ListView *Seznam)
{
    QStringList radky;
    for (int i = 0; i < Seznam->itemCount(); ++i)
        radky << Seznam->item(i)->caption() + QStringLiteral(" | ")
                + Seznam->item(i)->subItems().join(QLatin1Char('|'));
    return radky;
}

QStringList Tlacitka(QWidget *List)
{
    QStringList tlacitka;
    for (QPushButton *b : List->findChildren<QPushButton *>()) {
        if (b->isVisible() && b->isEnabled())
            tlacitka << b->objectName();
    }
    return tlacitka;
}

bool Napsat(QWidget &Okno, QWidget *Pole, const QString &Text)
{
    if (!testsupport::showFocused(Okno, Pole))
        return false;
    QTest::keyClick(Pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Pole, Qt::Key_Backspace);
    QTest::keyClicks(Pole, Text);
    return true;
}

<<<<<<< HEAD
QString SJinymOddelovacem(const QString &Polozka)
{
    const QChar oddelovac = QLocale().decimalPoint().front();
    const QChar cizi = oddelovac == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QString text = Polozka;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == oddelovac && text[i - 1].isDigit())
            text[i] = cizi;
    }
    return text != Polozka ? text : QString();
}

bool VybratMysi(platform::ComboBox *Seznam, const QString &Polozka)
{
    const int radek = Seznam->findText(Polozka, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (radek < 0)
        return false;
    Seznam->showPopup();
    QAbstractItemView *seznam = Seznam->view();
    if (!QTest::qWaitFor([seznam] { return seznam->isVisible(); }))
        return false;
    const QModelIndex polozka
        = Seznam->model()->index(radek, Seznam->modelColumn(), Seznam->rootModelIndex());
    seznam->scrollTo(polozka);
    // The item's text may reach past the list: the click lands where the list shows it.
    const QRect radekPolozky = seznam->visualRect(polozka).intersected(seznam->viewport()->rect());
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, radekPolozky.center());
    // The page may refuse the item and choose another.
    return QTest::qWaitFor([seznam] { return !seznam->isVisible(); });
}

bool NapsatDoSeznamu(QWidget &Okno, platform::ComboBox *Seznam, const QString &Klavesy)
{
    if (!testsupport::showFocused(Okno, Seznam))
        return false;
    if (Seznam->isEditable())
        QTest::keyClick(Seznam, Qt::Key_A, Qt::ControlModifier);
    testsupport::typeSearch(Seznam, Klavesy, true);
=======
bool Vyplnit(QWidget &Okno, QWidget *List, bool Ruzne)
{
    for (QComboBox *box : List->findChildren<QComboBox *>()) {
        if (box->isVisible() && box->isEnabled() && box->currentIndex() < 0 && box->count() > 0) {
            if (!testsupport::showFocused(Okno, box))
                return false;
            QTest::keyClick(box, Qt::Key_Down);
        }
    }
    const QList<QWidget *> vstupy = Vstupy(List);
    for (qsizetype i = 0; i < vstupy.size(); ++i) {
        const QString text = Ruzne ? QString::number(10 + 2 * i) : QStringLiteral("10");
        if (Psany(vstupy[i]) == text)
            continue;
        if (!Napsat(Okno, vstupy[i], text)
            || (Psany(vstupy[i]).isEmpty() && !Napsat(Okno, vstupy[i], QStringLiteral("X"))))
            return false;
    }
>>>>>>> layout
    return true;
}

bool Stisknout(QWidget *List, const QString &Tlacitko)
{
    auto *b = List->findChild<QPushButton *>(Tlacitko);
    if (!b)
        return false;
    return Stisknout(b);
}

bool Stisknout(QAbstractButton *Tlacitko)
{
    if (!Tlacitko->isVisible() || !Tlacitko->isEnabled())
        return true;
    Spusteni::ObslouzitUdalost([Tlacitko] {
        QTest::mouseClick(Tlacitko, Qt::LeftButton);
        return true;
    });
    return QTest::qWaitFor([] { return !QGuiApplication::overrideCursor(); }, 120000);
}

} // namespace zametani
