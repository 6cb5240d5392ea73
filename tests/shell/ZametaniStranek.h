#pragma once

#include "platform/Modal.h"
#include "tests/support/RowByRow.h"

#include <QList>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;
class TFormHlavni;

namespace platform {
class ComboBox;
class ListView;
class TabSheet;
} // namespace platform

// What the sweeps over every page share: the pages and choices of a sheet as a person reaches
// them, the fields a person types into, typing and pressing as a person does.
namespace zametani {

// The boxes and dialogs the presses bring: a box takes its first button (No where it asks), a
// dialog is left with Storno, so nothing else changes. The texts of the boxes are kept.
class TOdpovedi : public platform::ModalResponder
{
public:
    QStringList Boxy;

    int messageBox(const platform::MessageBoxRequest &request) override;
    int dialog(QDialog &) override;
};

// The language of the process: Czech where its decimal separator is a comma, else English (the
// table libraries take the separator of the process's locale when they are loaded).
QLocale Jazyk();
// The sheet of command code Kod in Okno, opened through its action; nullptr when it is not shown.
platform::TabSheet *Stranka(TFormHlavni &Okno, const QString &Kod);
// A new window Okno in the process's language, its boxes and dialogs answered by Odpovedi and
// inputs marked by the colour of their text (with colouring off unless Barvy: a result marked
// without a look of its own), with the page of Kod opened (and no other page before it); its sheet.
platform::TabSheet *Otevrit(
    std::unique_ptr<TFormHlavni> &Okno, TOdpovedi &Odpovedi, const QString &Kod, bool Barvy = true);

// The rows of a test of every page: column "akce", the page's action, a row per page.
void RadkyStranek();
// The data tags of the rows of RadkyStranek, in order.
QStringList TagyStranek();
// A sweep of every page in its test function kazdaStranka (the rows of RadkyStranek), whose
// window and counts may hold from one page to the next. The test main runs each page in a run of
// Qt Test of its own (testsupport::RowByRow), each with initTestCase and cleanupTestCase around
// it: what the sweep makes once for every page, initTestCase makes where it is not made yet and
// the destructor closes.
class TKazdaStranka : public QObject, public testsupport::RowByRow
{
    Q_OBJECT

public:
    QStringList rowTags(const QString &Funkce) override;
};

// The rows of a test of the pages of one area (the first letter of their command codes): column
// "kod", the page's command code, a row per page.
void RadkyOblasti(QChar Oblast);

// A row of a sweep of the pages of an area: its data tag ("A04 PrurezTrisky"), the page's command
// code and what else the sweep's rows of one page tell apart (the sweep's own: a sub-page, a
// choice).
struct TRadek
{
    QString Nazev;
    QString Kod;
    QVariant Cast;
};
// The rows of the pages of area Oblast, a row a page.
QList<TRadek> Stranky(QChar Oblast);

// A sweep of the pages area by area: a test function a page area, a row a page of it (or what
// RadkyTestu gives), each checked by Overit, which reads the row's columns "kod" and "cast" (QVariant).
// The test main runs each row in a run of Qt Test of its own (testsupport::RowByRow); CTest runs
// each area, and each other test function of the sweep, in a process of its own.
class TZametaniOblasti : public QObject, public testsupport::RowByRow
{
    Q_OBJECT

public:
    QStringList rowTags(const QString &Funkce) override;
    bool functionsApart() const override { return true; }

protected:
    // The rows of the area; a page with a long walk may have a row for each of its parts.
    virtual QList<TRadek> RadkyTestu(QChar Oblast) { return Stranky(Oblast); }
    virtual void Overit() = 0;

private:
    // The rows of each area, found once in a process: the test main asks for the tags of an
    // area before it runs its rows.
    QMap<QChar, QList<TRadek>> FRadky;
    const QList<TRadek> &Nalezene(QChar Oblast);
    void Tabulka(QChar Oblast);
    // Overit on the row; an area where no page has what the sweep checks has no row to run.
    void Spustit();

private Q_SLOTS:
    void obrabeni_data() { Tabulka(u'A'); }
    void obrabeni() { Spustit(); }
    void presnost_data() { Tabulka(u'B'); }
    void presnost() { Spustit(); }
    void matematika_data() { Tabulka(u'C'); }
    void matematika() { Spustit(); }
    void prevody_data() { Tabulka(u'D'); }
    void prevody() { Spustit(); }
    void prehledy_data() { Tabulka(u'E'); }
    void prehledy() { Spustit(); }
};

// Runs the page action Akce in Okno: its sheet when it is on screen, else nullptr; Kde names the
// page by its code and name.
platform::TabSheet *OtevritAkci(TFormHlavni &Okno, const QString &Akce, QString &Kde);

// Each sub-page of Oblast (a sheet) by its tab (pages without a tab, reached from code, as the
// program shows them), sub-pages within sub-pages too; Podlist is called on each page that holds
// no further page control, with Kde and the captions of the pages that lead to it.
void Projit(QWidget *Oblast, const QString &Kde, const std::function<void(const QString &)> &Podlist);

// A step to a situation of a sheet: the i-th page control of the sheet shows its page, or the
// i-th choice takes its item.
struct TKrok
{
    bool Volba;
    int Prvek;
    int Polozka;
};
using TSituace = QList<TKrok>;

QString Popis(const TSituace &Situace);
// Shows the situation as Ukazat does: the captions of the pages and items it shows, joined by
// " / ".
QString Cesta(QWidget *List, const TSituace &Situace);

// Each page and choice of the sheet List as the program shows them: every page of its page
// controls (pages within pages too), on a page without one each item of each radio group shown
// (unless SVolbami is false: the pages alone).
QList<TSituace> Situace(QWidget *List, bool SVolbami = true);
// Shows the situation: the tabs and the items clicked, a page without a tab shown from code.
void Ukazat(QWidget *List, const TSituace &Situace);

// A field's name for the other windows: its own, or its parent's for the edit of a combo box.
QString Nazev(const QWidget *Pole);
// A field a person types into: on screen, enabled, not read-only; a spin box's own edit is the
// spin box's.
bool Vstup(const QWidget *Pole);
QList<QWidget *> Vstupy(QWidget *List);
// The text a line edit or spin box shows.
QString Text(const QWidget *Pole);
// The text a field shows while it does not have the focus (a spin field's without grouping), and
// the text that types the number it holds.
QString Zobrazeny(const QWidget *Pole);
QString Psany(const QWidget *Pole);
// A field of text: a numeric field, a spin field or a line edit of its own.
bool Textove(const QWidget *Pole);

QStringList Radky(const platform::ListView *Seznam);

// The names of the buttons of List a person can press now.
QStringList Tlacitka(QWidget *List);

// What a page shows, by name: each read-only field, each named label, each list and each list
// box; and the rows of the report it prints while it has a result.
struct TObraz
{
    QMap<QString, QString> Prvky;
    QStringList Sestava;

    // What a press showed in the lists after Pred: in a list of Zaznamy (a log of results,
    // whose presses add rows below those it showed), the rows it added.
    void Pridane(const TObraz &Pred, const QSet<QString> &Zaznamy);
};
// What the sheet List of command code Kod shows; its report only when SeSestavou. Vse: every
// field too, those a person types into and the disabled ones, and the points of the charts.
TObraz Obraz(QWidget *List, const QString &Kod, bool SeSestavou = true, bool Vse = false);
// The marks of what the sheet List shows, by name: the look of each field on screen (its font
// style, text and background colours, the computed mark), whether each result button is
// underlined, and whether the page has a result to print.
QMap<QString, QString> Znacky(QWidget *List, const QString &Kod);

// A text of several lines (a list's rows) in a message: where it first differs from Jiny.
QString Zkracene(const QString &Text, const QString &Jiny);
// How the two pictures differ, a line each: the controls, and the report's lines that only one
// of them prints (when both print one).
QStringList Rozdily(const TObraz &Po, const TObraz &Cerstvy);

// Types Text over the field's text as a person does (what the field refuses is left out): the
// field focused in its window Okno, its text selected and deleted, the keys.
bool Napsat(QWidget &Okno, QWidget *Pole, const QString &Text);
// An item that holds a number written with the other decimal separator, as a person used to the
// other one types it ("4.5" for "4,5", "M1.1" for "M1,1" in Czech, "1:19,212" for "1:19.212" in
// English): each separator of the locale that follows a digit replaced; "" for an item without one.
QString SJinymOddelovacem(const QString &Polozka);
// Picks item Polozka of a drop-down box with the mouse: its list opened, the item clicked; false
// when the box has no such item or its list does not open, or does not close at the click.
bool VybratMysi(platform::ComboBox *Seznam, const QString &Polozka);
// Types Klavesy into a drop-down box as a person does, key by key: into a closed box as one
// search, over an editable box's text. The typing is not ended.
bool NapsatDoSeznamu(QWidget &Okno, platform::ComboBox *Seznam, const QString &Klavesy);
// Fills the sheet's inputs as a person does: each typed as 10 (X where the field takes no
// digits), or, Ruzne, the i-th as 10 + 2i; a drop-down box that shows no item gets its first by
// the arrow key. False when a field cannot be typed.
bool Vyplnit(QWidget &Okno, QWidget *List, bool Ruzne);
// Presses the button Tlacitko of List where it can be pressed, as the message loop runs it (an
// error it raises is shown by the application's handler), and waits until a computation on a
// thread of its own has ended; false when the sheet has no such button.
bool Stisknout(QWidget *List, const QString &Tlacitko);
// Presses Tlacitko the same way, where it can be pressed.
bool Stisknout(QAbstractButton *Tlacitko);

// Shows the sub-pages that hold Pole, the outermost first, as a person clicks their tabs.
void UkazatPodlist(QWidget *Pole);

} // namespace zametani
