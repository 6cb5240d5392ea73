/*
 * Drives the main window's pages through Qt Test as a person would and records what they show, so
 * that sweeping tests can compare one page with another. A page is opened by its command. Its
 * nested tabs and radio choices are then walked directly or listed as situations, lists of steps
 * that can be replayed later on a page of the same build-up. Fields are filled and buttons pressed
 * with simulated keys and clicks, after which the page is captured as text by control name, report
 * included, and two captures are reduced to readable differences. Steps find controls by their
 * place in findChildren order, so they hold only while the sheet creates its controls in the same
 * order. The modal responder, the convar flags and the report form are global, and what one call
 * sets there stays for the next.
 */
#include "tests/shell/ZametaniStranek.h"

#include "app/Spusteni.h"
#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "platform/report/Report.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>

#include <optional>

namespace zametani {

// Stands in for a person at a message box: the text is kept in Boxy for the test to look at, and
// the answer is given at once, so nothing blocks the run.
int TOdpovedi::messageBox(const platform::MessageBoxRequest &request)
{
    Boxy << request.text;
    // The low four bits of the style name the set of buttons. The other flags are masked off, or a
    // style that carries them would match neither question below.
    const int tlacitka = request.style & 0xF;
    if (tlacitka == platform::mb::YesNo || tlacitka == platform::mb::YesNoCancel)
        return platform::mb::IdNo;
    return platform::mb::IdOk;
}

// A modal dialog is answered as cancelled. Unlike a message box it leaves no trace in Boxy.
int TOdpovedi::dialog(QDialog &)
{
    return QDialog::Rejected;
}

QLocale Jazyk()
{
    // The system's decimal separator alone decides: a comma gives Czech, anything else US English.
    // A German system thus runs the tests in Czech.
    return QLocale::system().decimalPoint() == QLatin1Char(',')
        ? QLocale(QLocale::Czech, QLocale::Czechia)
        : QLocale(QLocale::English, QLocale::UnitedStates);
}

// Kod has to be a code PodleKodu knows, since its command is used without a check. Null means that
// the action ran but its sheet did not become visible.
platform::TabSheet *Stranka(TFormHlavni &Okno, const QString &Kod)
{
    const Prikazy::TPrikaz *prikaz = Prikazy::PodleKodu(Kod);
    Okno.Akce(prikaz->Akce())->trigger();
    platform::TabSheet *list = Okno.List(prikaz->List());
    return list && list->isVisible() ? list : nullptr;
}

// Gives each caller a new window, so that nothing typed or computed on an earlier page carries
// over in its controls. Null comes back both when the window could not be made and when the page
// did not show.
platform::TabSheet *Otevrit(
    std::unique_ptr<TFormHlavni> &Okno, TOdpovedi &Odpovedi, const QString &Kod, bool Barvy)
{
    // The old window goes before the new one is built; with the assignment alone both would exist
    // for a while.
    Okno.reset();
    Okno = pripravek::OknoVJazyce(Jazyk(), false);
    if (!Okno)
        return nullptr;
    // Handed over by address, so Odpovedi has to live as long as boxes can still come up.
    platform::setModalResponder(&Odpovedi);
    // The flags are set before the action is triggered, so the page already opens under them.
    convar::PouzivatBarvy = Barvy;
    convar::Obarvovat = 0;
    return Stranka(*Okno, Kod);
}

void RadkyStranek()
{
    QTest::addColumn<QString>("akce");
    for (const Prikazy::TPrikaz &p : Prikazy::Vse())
        QTest::addRow("%s %s", qPrintable(p.Kod), qPrintable(p.Nazev)) << p.Akce();
}

// The tags have to be spelled exactly as RadkyStranek names its rows, code, space, name, or a tag
// would select no row.
QStringList TagyStranek()
{
    QStringList tagy;
    for (const Prikazy::TPrikaz &p : Prikazy::Vse())
        tagy << p.Kod + QLatin1Char(' ') + p.Nazev;
    return tagy;
}

// Only kazdaStranka has rows of its own; for other functions the empty list says there are none to
// split by.
QStringList TKazdaStranka::rowTags(const QString &Funkce)
{
    return Funkce == QLatin1String("kazdaStranka") ? TagyStranek() : QStringList();
}

void RadkyOblasti(QChar Oblast)
{
    QTest::addColumn<QString>("kod");
    for (const TRadek &r : Stranky(Oblast))
        QTest::newRow(r.Nazev.toUtf8().constData()) << r.Kod;
}

// The area is the first letter of the command code, so 'B' takes the codes that begin with B. Cast
// stays empty, as a row here stands for a whole page.
QList<TRadek> Stranky(QChar Oblast)
{
    QList<TRadek> radky;
    for (const Prikazy::TPrikaz &p : Prikazy::Vse()) {
        // front() needs at least one character, so a command must not have an empty code.
        if (p.Kod.front() == Oblast)
            radky.append({ p.Kod + QLatin1Char(' ') + p.Nazev, p.Kod, {} });
    }
    return radky;
}

namespace {

// The test functions of the areas and the first letter of their pages' command codes.
const QList<std::pair<QString, QChar>> &Oblasti()
{
    static const QList<std::pair<QString, QChar>> oblasti = { { QStringLiteral("obrabeni"), u'A' },
        { QStringLiteral("presnost"), u'B' }, { QStringLiteral("matematika"), u'C' },
        { QStringLiteral("prevody"), u'D' }, { QStringLiteral("prehledy"), u'E' } };
    return oblasti;
}

} // namespace

// Takes the rows from the same cache as Tabulka, which keeps the tags and the table's row names
// identical, the numbers added to duplicates included. A function that is not in Oblasti gets no
// tags.
QStringList TZametaniOblasti::rowTags(const QString &Funkce)
{
    QStringList tagy;
    for (const auto &[funkce, oblast] : Oblasti()) {
        if (funkce == Funkce) {
            for (const TRadek &r : Nalezene(oblast))
                tagy << r.Nazev;
        }
    }
    return tagy;
}

// Asks RadkyTestu for an area's rows once and keeps them in FRadky; later calls get the kept list.
// The reference points into that cache.
const QList<TRadek> &TZametaniOblasti::Nalezene(QChar Oblast)
{
    auto it = FRadky.find(Oblast);
    if (it != FRadky.end())
        return *it;
    // Qt Test runs the first row of a tag it is given: each row a tag of its own.
    QList<TRadek> radky = RadkyTestu(Oblast);
    QSet<QString> nazvy;
    for (TRadek &r : radky) {
        const QString nazev = r.Nazev;
        // Counts up from the original name until one is free: three rows called "A1 x" become "A1
        // x", "A1 x #2" and "A1 x #3". The number is always put after the original name, not after
        // an earlier attempt.
        for (int i = 2; nazvy.contains(r.Nazev); ++i)
            r.Nazev = nazev + QStringLiteral(" #%1").arg(i);
        nazvy.insert(r.Nazev);
    }
    return *FRadky.insert(Oblast, radky);
}

void TZametaniOblasti::Tabulka(QChar Oblast)
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QVariant>("cast");
    for (const TRadek &r : Nalezene(Oblast))
        QTest::newRow(r.Nazev.toUtf8().constData()) << r.Kod << r.Cast;
}

void TZametaniOblasti::Spustit()
{
    // With columns but no rows Qt Test still calls the function once, without a tag. There would
    // be no row to fetch then, so the area is reported as skipped.
    if (!QTest::currentDataTag())
        QSKIP("no page of this area has what the sweep checks");
    Overit();
}

// Unlike Stranka it accepts an action that has no command: null is returned and Kde is left alone.
// Kde is filled in before the sheet is opened, so a caller can name the page even when it did not
// show.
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

// Goes down through nested page controls and calls Podlist on each innermost sheet while it is
// open, with the captions on the way joined into Kde. Controls side by side are walked one after
// the other, not combined: with 2 and 3 plain tabs Podlist is called at most 5 times, not 6.
void Projit(QWidget *Oblast, const QString &Kde, const std::function<void(const QString &)> &Podlist)
{
    QList<platform::PageControl *> vnorene;
    for (platform::PageControl *pc : Oblast->findChildren<platform::PageControl *>()) {
        QWidget *rodic = pc->parentWidget();
        // Climbs to the nearest page control or to Oblast, whichever comes first. Only controls
        // directly under Oblast are taken here; deeper ones are left to the recursive call for
        // their own sheet.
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
            // A tab a person can see is clicked; a hidden one has nothing to click and is switched
            // from code.
            if (zalozky->isVisible() && zalozky->isTabVisible(i))
                QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(i).center());
            else
                pc->setActivePageIndex(i);
            // A page may refuse the switch. Its sheet is then passed over, as Podlist would
            // otherwise work on a sheet that is not shown.
            if (pc->activePageIndex() == i)
                Projit(pc->page(i), Kde + QStringLiteral(" / ") + pc->page(i)->caption(), Podlist);
        }
    }
}

// Compact form by numbers: the third tab of the first page control, then the first button of the
// second radio group, reads "tab0:2 choice1:0".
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

// Gives the steps by their captions. It also takes them, so the sheet is left in the situation
// described.
QString Cesta(QWidget *List, const TSituace &Situace)
{
    // A step names its control by its place among those the sheet holds when it is taken.
    QStringList nazvy;
    for (const TKrok &k : Situace) {
        if (k.Volba) {
            const QRadioButton *polozka = List->findChildren<platform::RadioGroup *>()
                                              .value(k.Prvek)
                                              ->findChildren<QRadioButton *>()
                                              .value(k.Polozka);
            nazvy << polozka->text().remove(QLatin1Char('&'));
        } else {
            nazvy << List->findChildren<platform::PageControl *>().value(k.Prvek)->page(k.Polozka)->caption();
        }
        // Taken only after the name was read and before the next step is looked up, because the
        // next place is counted on the sheet as this step leaves it.
        Ukazat(List, { k });
    }
    return nazvy.join(QStringLiteral(" / "));
}

namespace {

// Collects the situations below Oblast, each being Cesta with further steps. At an innermost sheet
// every usable radio button gives one situation with a single choice added; choices of several
// groups are not combined, so groups of 3 and 2 buttons give 5. Steps hold places counted over the
// whole List, not within Oblast, because Ukazat looks controls up from List.
QList<TSituace> Situace(QWidget *List, QWidget *Oblast, const TSituace &Cesta, bool SVolbami)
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
        const QList<platform::RadioGroup *> volby
            = SVolbami ? List->findChildren<platform::RadioGroup *>() : QList<platform::RadioGroup *>();
        for (int g = 0; g < volby.size(); ++g) {
            // Groups that cannot be used are skipped but still counted in g, since Ukazat finds a
            // group by its place among all of them.
            if (!volby[g]->isVisible() || !volby[g]->isEnabled())
                continue;
            const QList<QRadioButton *> polozky = volby[g]->findChildren<QRadioButton *>();
            for (int i = 0; i < polozky.size(); ++i) {
                if (polozky[i]->isVisible() && polozky[i]->isEnabled())
                    situace.append(Cesta + TSituace { { true, g, i } });
            }
        }
        // A sheet without a usable choice, or one listed without choices, is itself one situation.
        if (situace.isEmpty())
            situace.append(Cesta);
        return situace;
    }
    for (platform::PageControl *pc : std::as_const(vnorene)) {
        for (int i = 0; i < pc->pageCount(); ++i) {
            const TSituace cesta = Cesta + TSituace { { false, int(vsechny.indexOf(pc)), i } };
            // The outer calls have already taken the earlier steps, so just the last is needed. It
            // has to be taken before going deeper, as the choices are picked by what is visible.
            Ukazat(List, { cesta.last() });
            if (pc->activePageIndex() == i)
                situace += Situace(List, pc->page(i), cesta, SVolbami);
        }
    }
    return situace;
}

} // namespace

// Starts from the whole sheet with no steps. A sheet with neither page controls nor choices gives
// one empty situation, so a loop over the result still runs once. Listing switches the tabs and
// leaves the sheet on the last ones visited.
QList<TSituace> Situace(QWidget *List, bool SVolbami)
{
    return Situace(List, List, {}, SVolbami);
}

// Replays the steps in order. Each place must exist when its turn comes, as the control found
// there is used without a check.
void Ukazat(QWidget *List, const TSituace &Situace)
{
    for (const TKrok &k : Situace) {
        if (k.Volba) {
            QRadioButton *polozka = List->findChildren<platform::RadioGroup *>()
                                        .value(k.Prvek)
                                        ->findChildren<QRadioButton *>()
                                        .value(k.Polozka);
            // Clicks near the left edge, on the button's mark. A Qt radio button reacts only over
            // its mark and label, so the centre of a wide button with a short label could miss.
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

// Whether a person can type into the control now: shown, enabled and not read-only.
bool Vstup(const QWidget *Pole)
{
    if (!Pole->isVisible() || !Pole->isEnabled())
        return false;
    if (const auto *spin = qobject_cast<const platform::SpinEdit *>(Pole))
        return !spin->isReadOnly();
    const auto *radek = qobject_cast<const QLineEdit *>(Pole);
    // The line edit inside a spin box is left out, or the same field would be counted twice, once
    // as the box and once as its inner edit.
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

// Pole has to be a spin box or a line edit, which Textove tells; the cast below does not check it.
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
    // A spin box may group thousands. The separator is dropped so that "1,234" in US English reads
    // "1234", as it would be typed.
    if (qobject_cast<const QAbstractSpinBox *>(Pole))
        return Text(Pole).remove(QLocale().groupSeparator());
    return Text(Pole);
}

// For a numeric edit this is the text open to editing, which may differ from what it displays; for
// other fields the two are the same.
QString Psany(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return cislo->editText();
    return Zobrazeny(Pole);
}

// The kind of control alone, whatever its state: read-only, disabled and hidden fields count too,
// which sets it apart from Vstup.
bool Textove(const QWidget *Pole)
{
    return qobject_cast<const QAbstractSpinBox *>(Pole)
        || (qobject_cast<const QLineEdit *>(Pole)
            && !qobject_cast<const QAbstractSpinBox *>(Pole->parentWidget()));
}

QStringList Radky(const platform::ListView *Seznam)
{
    QStringList radky;
    // A row with caption 5 and sub-items 1 and 2 becomes "5 | 1|2".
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

// Replaces the whole content by keys. True says only that the field got the focus and the keys
// were sent; whether it accepted them is seen from Psany.
bool Napsat(QWidget &Okno, QWidget *Pole, const QString &Text)
{
    if (!testsupport::showFocused(Okno, Pole))
        return false;
    QTest::keyClick(Pole, Qt::Key_A, Qt::ControlModifier);
    // Needed for an empty Text: no key follows then, and the selected old content would stay.
    QTest::keyClick(Pole, Qt::Key_Backspace);
    QTest::keyClicks(Pole, Text);
    return true;
}

QString SJinymOddelovacem(const QString &Polozka)
{
    const QChar oddelovac = QLocale().decimalPoint().front();
    const QChar cizi = oddelovac == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QString text = Polozka;
    // Only a separator right after a digit is changed, hence the start at 1. With a decimal comma
    // "2,5 mm, ocel" becomes "2.5 mm, ocel": the second comma follows a letter. A text without
    // such a place gives a null string.
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == oddelovac && text[i - 1].isDigit())
            text[i] = cizi;
    }
    return text != Polozka ? text : QString();
}

// Picks the item in the open list. False when the box has no such item or the list did not open or
// close; true does not promise that the item stayed chosen.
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
    // An item outside the visible part of a long list has no place to click until it is scrolled
    // into view.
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
    // In an editable box the keys would otherwise be added to the text already there.
    if (Seznam->isEditable())
        QTest::keyClick(Seznam, Qt::Key_A, Qt::ControlModifier);
    testsupport::typeSearch(Seznam, Klavesy, true);
    return true;
}

// Makes the sheet ready for a computation: boxes that show no item get one, then the inputs get
// numbers. False as soon as a control cannot be focused.
bool Vyplnit(QWidget &Okno, QWidget *List, bool Ruzne)
{
    for (QComboBox *box : List->findChildren<QComboBox *>()) {
        if (box->isVisible() && box->isEnabled() && box->currentIndex() < 0 && box->count() > 0) {
            if (!testsupport::showFocused(Okno, box))
                return false;
            QTest::keyClick(box, Qt::Key_Down);
        }
    }
    // Gathered after the boxes are set, so inputs that a choice shows or hides are judged in their
    // final state.
    const QList<QWidget *> vstupy = Vstupy(List);
    for (qsizetype i = 0; i < vstupy.size(); ++i) {
        // With Ruzne the values follow the place in the list: 10, 12, 14 and so on. Fields that
        // are skipped below still use up their number.
        const QString text = Ruzne ? QString::number(10 + 2 * i) : QStringLiteral("10");
        if (Psany(vstupy[i]) == text)
            continue;
        // A field that takes no digits stays empty after the typing and is given a letter instead.
        if (!Napsat(Okno, vstupy[i], text)
            || (Psany(vstupy[i]).isEmpty() && !Napsat(Okno, vstupy[i], QStringLiteral("X"))))
            return false;
    }
    return true;
}

bool Stisknout(QWidget *List, const QString &Tlacitko)
{
    auto *b = List->findChild<QPushButton *>(Tlacitko);
    if (!b)
        return false;
    return Stisknout(b);
}

// A button that is hidden or disabled counts as success, with nothing pressed. False means that
// the work it started did not end in time.
bool Stisknout(QAbstractButton *Tlacitko)
{
    if (!Tlacitko->isVisible() || !Tlacitko->isEnabled())
        return true;
    Spusteni::ObslouzitUdalost([Tlacitko] {
        QTest::mouseClick(Tlacitko, Qt::LeftButton);
        return true;
    });
    // An override cursor is taken as the sign that the page is still working; the wait for it to
    // go lasts at most two minutes.
    return QTest::qWaitFor([] { return !QGuiApplication::overrideCursor(); }, 120000);
}

// Reduces the named controls, ones that add to their text with each press, to what came after
// Pred. From "a\nb" to "a\nb\nc" leaves "c", and an unchanged text leaves nothing. A text that
// does not continue the old one is kept whole.
void TObraz::Pridane(const TObraz &Pred, const QSet<QString> &Zaznamy)
{
    for (const QString &n : Zaznamy) {
        const auto it = Prvky.find(n);
        if (it == Prvky.end())
            continue;
        const QString pred = Pred.Prvky.value(n);
        // The line break is part of the comparison, so an old "row 1" is not mistaken for the
        // beginning of "row 12".
        if (*it == pred)
            it->clear();
        else if (!pred.isEmpty() && it->startsWith(pred + QLatin1Char('\n')))
            *it = it->mid(pred.size() + 1);
    }
}

namespace {

// The points of every series of a chart, and the range of each value axis.
QString Body(const QChartView *Graf)
{
    QStringList texty;
    // Ten significant digits hide rounding noise: 0.1 + 0.2 is written as 0.3.
    const auto cislo = [](double x) { return QString::number(x, 'g', 10); };
    for (const QAbstractSeries *rada : Graf->chart()->series()) {
        QStringList body;
        if (const auto *xy = qobject_cast<const QXYSeries *>(rada)) {
            for (const QPointF &b : xy->points())
                body << cislo(b.x()) + QLatin1Char(';') + cislo(b.y());
        }
        texty << rada->name() + QStringLiteral(": ") + body.join(QLatin1Char(' '));
    }
    for (const QAbstractAxis *osa : Graf->chart()->axes()) {
        if (const auto *hodnoty = qobject_cast<const QValueAxis *>(osa))
            texty << QStringLiteral("axis %1..%2").arg(cislo(hodnoty->min()), cislo(hodnoty->max()));
    }
    return texty.join(QLatin1Char('\n'));
}

// The name of a control without one of its own: its nearest named parent's, with its class.
QString Jmeno(const QWidget *Prvek)
{
    const QWidget *w = Prvek;
    while (w && w->objectName().isEmpty())
        w = w->parentWidget();
    return w == Prvek
        ? Prvek->objectName()
        : (w ? w->objectName() : QString()) + QLatin1Char('/') + Prvek->metaObject()->className();
}

} // namespace

// Captures the visible controls by name and, with SeSestavou, the page's report. Without Vse the
// content of input fields and charts is left out, so that only results and labels are compared;
// with Vse both are included.
TObraz Obraz(QWidget *List, const QString &Kod, bool SeSestavou, bool Vse)
{
    TObraz o;
    QSet<QString> vstupy;
    for (QWidget *w : List->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (Textove(w)) {
            if (Vse)
                o.Prvky.insert(Nazev(w), Zobrazeny(w));
            else if (Vstup(w))
                vstupy.insert(Zobrazeny(w));
            else if (w->isEnabled())
                o.Prvky.insert(Nazev(w), Zobrazeny(w));
        } else if (auto *popisek = qobject_cast<QLabel *>(w); popisek && !w->objectName().isEmpty()) {
            o.Prvky.insert(w->objectName(), popisek->text());
        } else if (auto *seznam = qobject_cast<platform::ListView *>(w)) {
            o.Prvky.insert(w->objectName(), Radky(seznam).join(QLatin1Char('\n')));
        } else if (auto *vyber = qobject_cast<QComboBox *>(w)) {
            QStringList polozky;
            for (int i = 0; i < vyber->count(); ++i)
                polozky << vyber->itemText(i);
            // The items are kept beside the choice, for example "b of a|b|c", so a list filled
            // differently shows up even when the same item is chosen.
            o.Prvky.insert(
                w->objectName(), vyber->currentText() + QStringLiteral(" of ") + polozky.join(u'|'));
        } else if (auto *graf = qobject_cast<QChartView *>(w); graf && Vse) {
            o.Prvky.insert(Jmeno(w), Body(graf));
        }
    }
    const std::optional<TVystupStranky> vystup = VystupyStranek::Najit(Kod);
    // The report is made only for a page that has a preview and says its result is valid;
    // otherwise Sestava stays empty, which Rozdily takes as nothing to compare.
    if (!SeSestavou || !vystup || !vystup->SpravnyVysledek || !vystup->Nahled || !vystup->SpravnyVysledek())
        return o;
    convar::NahledSestavy = true;
    // The parts are read from all layouts below, so anything left from an earlier preview would be
    // taken for this page's output.
    for (report::Report *sestava : ReportForm->layouts())
        ReportForm->VycistitReport(sestava);
    vystup->Nahled();
    for (const report::Report *sestava : ReportForm->layouts()) {
        for (const report::PartState &cast : sestava->parts(true)) {
            // What a field a person types into shows is the other sweeps' (a result a press
            // wrote there may keep digits the page computed); this one holds the figures.
            const QString text = vstupy.contains(cast.text) ? QStringLiteral("(a field's text)") : cast.text;
            o.Sestava << QStringLiteral("%1/%2 \"%3\" %4 style %5")
                             .arg(sestava->objectName(), cast.name, text, cast.lines.join(u'|'))
                             .arg(int(cast.style));
        }
    }
    return o;
}

// A field's background, the colour that shows the focus taken for the window's colour.
QColor Pozadi(const QWidget *Pole)
{
    // Without this, two equal pages would differ merely because the focus stands in another field.
    const QColor pozadi = platform::fieldBackground(Pole);
    return pozadi == platform::toQColor(convar::Kurzor) ? platform::toQColor(platform::colors::clWindow)
                                                        : pozadi;
}

// Captures how the controls are marked rather than what they say: underlined result buttons, and
// the font, colours and computed flag of fields and boxes. A button without an underline is
// entered with an empty text, which keeps it apart from a hidden one.
QMap<QString, QString> Znacky(QWidget *List, const QString &Kod)
{
    QMap<QString, QString> znacky;
    for (QWidget *w : List->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (auto *tlacitko = qobject_cast<platform::ResultButton *>(w)) {
            znacky.insert(
                w->objectName(), tlacitko->isUnderlined() ? QStringLiteral("underlined") : QString());
        } else if (Textove(w) || qobject_cast<QComboBox *>(w)) {
            const QFont pismo = w->font();
            znacky.insert(Nazev(w),
                QStringLiteral("%1%2%3 text %4 background %5%6")
                    .arg(pismo.bold() ? QStringLiteral("bold ") : QString(),
                        pismo.strikeOut() ? QStringLiteral("struck out ") : QString(),
                        pismo.italic() ? QStringLiteral("italic") : QString(),
                        platform::fieldTextColor(w).name(), Pozadi(w).name(),
                        znaceni::Spocitano(w) ? QStringLiteral(" computed") : QString()));
        }
    }
    const std::optional<TVystupStranky> vystup = VystupyStranek::Najit(Kod);
    // An entry for the page itself, not for a control: whether its result may be printed now. A
    // page without such a check counts as no.
    znacky.insert(QStringLiteral("(printable)"),
        vystup && vystup->SpravnyVysledek && vystup->SpravnyVysledek() ? QStringLiteral("yes")
                                                                       : QStringLiteral("no"));
    return znacky;
}

// Shortens a text of several rows to its row count and the first row that differs from Jiny:
// "a\nb\nc" against "a\nx" gives 3 rows, row 2 "b". When Text simply ends earlier, the row after
// its end is quoted as empty.
QString Zkracene(const QString &Text, const QString &Jiny)
{
    const QStringList radky = Text.split(QLatin1Char('\n')), jine = Jiny.split(QLatin1Char('\n'));
    if (radky.size() < 2 && jine.size() < 2)
        return QLatin1Char('"') + Text + QLatin1Char('"');
    qsizetype i = 0;
    while (i < radky.size() && i < jine.size() && radky[i] == jine[i])
        ++i;
    return QStringLiteral("%1 rows, row %2 \"%3\"").arg(radky.size()).arg(i + 1).arg(radky.value(i));
}

// Lists what differs between a used page and a fresh one; an empty list means no difference was
// found. Report lines are looked up by content, so their order and repetition do not matter.
QStringList Rozdily(const TObraz &Po, const TObraz &Cerstvy)
{
    QStringList radky;
    const QString skryty = QStringLiteral("(hidden)");
    // The names of both sides are joined, so a control shown on just one page is reported too, as
    // "(hidden)" on the other.
    QSet<QString> nazvy(Po.Prvky.keyBegin(), Po.Prvky.keyEnd());
    nazvy.unite(QSet<QString>(Cerstvy.Prvky.keyBegin(), Cerstvy.Prvky.keyEnd()));
    for (const QString &n : nazvy) {
        const QString po = Po.Prvky.value(n, skryty), cerstvy = Cerstvy.Prvky.value(n, skryty);
        if (po != cerstvy)
            radky << QStringLiteral("    %1 shows %2, a fresh page %3")
                         .arg(n, Zkracene(po, cerstvy), Zkracene(cerstvy, po));
    }
    // A result an earlier press gave from inputs that stand still prints; a fresh page has none
    // to print (that the flag is right is the other sweep's).
    if (Po.Sestava.isEmpty() || Cerstvy.Sestava.isEmpty())
        return radky;
    for (const QString &r : Po.Sestava) {
        if (!Cerstvy.Sestava.contains(r))
            radky << QStringLiteral("    the report prints %1, a fresh page's not").arg(r);
    }
    for (const QString &r : Cerstvy.Sestava) {
        if (!Po.Sestava.contains(r))
            radky << QStringLiteral("    a fresh page's report prints %1, this one not").arg(r);
    }
    return radky;
}

// Opens the tabs that lead to Pole, found by climbing from it to the window.
void UkazatPodlist(QWidget *Pole)
{
    QList<std::pair<platform::PageControl *, platform::TabSheet *>> cesta;
    for (QWidget *w = Pole; w; w = w->parentWidget()) {
        auto *stranka = qobject_cast<platform::TabSheet *>(w);
        // The page control need not be the sheet's direct parent, so the climb goes on to the
        // nearest one. The pair is put in front, which leaves the outermost first.
        for (QWidget *r = w->parentWidget(); stranka && r; r = r->parentWidget()) {
            if (auto *pc = qobject_cast<platform::PageControl *>(r)) {
                if (pc->indexOf(stranka) >= 0)
                    cesta.prepend({ pc, stranka });
                break;
            }
        }
    }
    // From the outside in: an inner tab bar becomes visible, and so can be clicked, only once the
    // sheet around it is shown.
    for (const auto &[pc, stranka] : cesta) {
        QTabBar *zalozky = pc->tabBar();
        const int i = pc->indexOf(stranka);
        if (zalozky->isVisible() && zalozky->isTabVisible(i))
            QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(i).center());
        else
            pc->setActivePageIndex(i);
    }
}

} // namespace zametani
