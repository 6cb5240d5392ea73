#pragma once

#include "frame/convar.h"
#include "machining/Disciplina.h"
#include "platform/Modal.h"
#include "tests/support/TestSupport.h"

#include <QList>
#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

class QLabel;
class QWidget;
class TFormHlavni;
class TListRezneRychlosti;
class TReportForm;

namespace platform {
class TabSheet;
}

Q_DECLARE_METATYPE(TDisciplina)

// What the machining tests share.
namespace pripravek {

// Page tests: a start like the program's (settings, the language texts of pelvant.xml, the data
// module, the report form and the machining dialogs) and the real main window.

// Initial settings, no registry file, the language document, the windows created at start-up.
void Start();
// The text of a key, as the program looks it up.
QString Text(const QString &Sekce, const QString &Klic);
// The text of key Klic of section "Obecne".
QString Obecne(const char *Klic);

// The input colour of the page tests: no default colour, so no bold or strike-out of its own,
// and a test tells inputs from the other marks.
inline constexpr convar::TColor Vstup = 0x00FFFF00;

// Start() and a main window (shown, so the sheets are on screen) with the cutting-speed page
// opened and inputs marked in Vstup; nullptr when the window did not show. Results keep all
// their digits unless VsechnaDesetinna is off (the shell's default of 3 decimal places).
std::unique_ptr<TFormHlavni> Okno(bool VsechnaDesetinna = true);
// The same with no message box pending and the number format of the precision sheets: results
// with their set decimal places and trailing zeros.
std::unique_ptr<TFormHlavni> OknoSNulami();
// Okno(false) in Locale: the locale made the default, and the fields write and read numbers in
// it, as on a desktop of that language. Without RezneRychlosti the window opens no page, as the
// program starts, for a test that opens its own page through its action.
std::unique_ptr<TFormHlavni> OknoVJazyce(const QLocale &Locale, bool RezneRychlosti = true);
// Back to the tests' Czech locale and the number formats the program starts with, after a
// window in another locale.
void ZpetDoCestiny();
// The rows "cs" and "en" of a column "locale", for a test of the whole program run once in a
// process started in Czech and once in English: the hardness and paper libraries take the
// decimal separator of the process's locale when they are loaded, as on a desktop of that
// language.
void JazykyProcesu();
// Whether the process was started in Locale's language (its decimal separator); the row of the
// other language is skipped.
bool JazykProcesu(const QLocale &Locale);
TListRezneRychlosti *List(TFormHlavni &Okno);
// Runs the main window's preview of the page shown: true when the report's preview opened (it
// is closed at once), false when the command answered with the one box that says the result is
// not computed yet (any other box or none fails the test).
bool Nahled(TFormHlavni &Okno);
// Runs the page action Akce in Okno and returns its sheet Nazev; nullptr when there is none.
platform::TabSheet *Otevrit(TFormHlavni &Okno, const char *Akce, const char *Nazev);
template<typename L> L *Otevrit(TFormHlavni &Okno, const char *Akce, const char *Nazev)
{
    return qobject_cast<L *>(Otevrit(Okno, Akce, Nazev));
}
// The end of a page test: every announced box and dialog came, the window is closed.
void Zavrit(std::unique_ptr<TFormHlavni> &Okno);

// Writes a value into a field as typing does: the change handler runs.
void Zadat(QWidget *Pole, double Hodnota);
// Types Text over the whole text of control Nazev of Okno with real keys, its inner sheet shown
// as its tab shows it; a "." is typed as the locale's decimal separator. Fails the test when
// there is no such control.
void Napsat(TFormHlavni &Okno, const QString &Nazev, const QString &Text);
// The value of a numeric or spin field.
double Hodnota(const QWidget *Pole);
// What a numeric or spin field shows.
QString Zobrazeno(const QWidget *Pole);
// Every field of Pole as a person sees it, one line each: its text, its text and background
// colours and its font style; a page's fields before and after a press compare whole.
QStringList Obraz(const QList<QWidget *> &Pole);
// The row below a page as a person reads it: the hint's heading Nadpis while it shows, then the
// text label Text while it shows.
QString Spodek(const QLabel *Nadpis, const QLabel *Text);
// Fills a sub-page as a user would: every field the user can type into (of Pole(v) for v in
// Vsechny; nullptr where the sub-page lacks it) to 0, then the given values in order.
void Vyplnit(const QList<QWidget *> &Vsechna, const QList<std::pair<QWidget *, double>> &Hodnoty);
template<typename V, typename FPole>
void Vyplnit(FPole Pole, const QList<V> &Vsechny, const QList<std::pair<V, double>> &Hodnoty)
{
    QList<QWidget *> vsechna;
    for (V v : Vsechny)
        vsechna.append(Pole(v));
    QList<std::pair<QWidget *, double>> hodnoty;
    for (const auto &[v, hodnota] : Hodnoty)
        hodnoty.append({ Pole(v), hodnota });
    Vyplnit(vsechna, hodnoty);
}

// A press the page refuses with an information box: Stisk presses, one such box with Text comes,
// and the numeric field Pole holds no number of an earlier press, unmarked: it shows nothing when
// an input was refused, and the press's 0 when its own result was (Vysledek).
void Odmitnuti(
    const std::function<void()> &Stisk, const QWidget *Pole, const QString &Text, bool Vysledek = false);

// The box of a computed count that its spin field cannot hold, naming the quantity Velicina (the
// row's caption), with the count and the field's bounds as the program writes them (a blank in
// them stands for the Czech group separator).
QString PocetMimoRozsah(const QString &Velicina, const QString &Pocet, const QString &Od, const QString &Do);

// Runs a handler as the message loop does: an error it raises is shown by the application's
// handler. Returns the texts of the boxes shown (Boxu announced).
QStringList Spustit(const std::function<void()> &Obsluha, int Boxu = 1);

// The standard report after the preview of command code Kod (through the main window's
// dispatch), or after Nahled, was shown and closed.
const TReportForm &Sestava(const char *Kod);
const TReportForm &Sestava(const std::function<void()> &Nahled);

// Model tests: one calculation method per quantity, bool (M::*)(TDisciplina, quint16), writing
// the double field of its quantity.

template<typename M> using TMetoda = bool (M::*)(TDisciplina, quint16);
template<typename M> using TPole = double M::*;
template<typename M> using THodnoty = QList<std::pair<double M::*, double>>;

// The start of every model test: no box announced, the title of the error box "Chyba" (there is
// no language document, so the text of "rsVYJIMKA" reads empty).
void ZacitModel();

// Model M with the fields Vsechna at Vychozi (so a formula that reads a field it should not
// gives a wrong result), then the inputs Vstupy.
template<typename M> M Model(const QList<TPole<M>> &Vsechna, double Vychozi, const THodnoty<M> &Vstupy = {})
{
    M m;
    for (TPole<M> p : Vsechna)
        m.*p = Vychozi;
    for (const auto &[p, hodnota] : Vstupy)
        m.*p = hodnota;
    return m;
}

// After a computation of the field Pole: Model holds Vzor's value in every other field of Vsechna
// (the method wrote only its own field).
template<typename M>
void JenPole(const M &Model, const M &Vzor, const QList<TPole<M>> &Vsechna, TPole<M> Pole)
{
    for (TPole<M> p : Vsechna) {
        if (p != Pole)
            PRESNE(Model.*p, Vzor.*p);
    }
}

// A formula row of a figure model (columns "vstupy", "pole", "ocekavano" and those of the
// method): on the model Vytvorit makes of the inputs, Vypocet computes exactly the expected value
// and writes no other field of Vsechna.
template<typename M, typename F>
void OveritVysledekVzorce(M (*Vytvorit)(const THodnoty<M> &), const QList<TPole<M>> &Vsechna, F Vypocet)
{
    QFETCH(THodnoty<M>, vstupy);
    QFETCH(TPole<M>, pole);
    QFETCH(double, ocekavano);
    M m = Vytvorit(vstupy);
    QVERIFY(Vypocet(m));
    PRESNE(m.*pole, ocekavano);
    JenPole(m, Vytvorit(vstupy), Vsechna, pole);
}
// The method by the shape type T and the variant (columns "typ", "metoda", "varianta").
template<typename T, typename M>
void OveritVzorec(M (*Vytvorit)(const THodnoty<M> &), const QList<TPole<M>> &Vsechna)
{
    using TMetodaTypu = bool (M::*)(T, quint16);
    QFETCH(T, typ);
    QFETCH(TMetodaTypu, metoda);
    QFETCH(quint16, varianta);
    OveritVysledekVzorce(Vytvorit, Vsechna, [&](M &m) { return (m.*metoda)(typ, varianta); });
}
// The method by the variant alone (columns "metoda", "varianta").
template<typename M> void OveritVzorec(M (*Vytvorit)(const THodnoty<M> &), const QList<TPole<M>> &Vsechna)
{
    using TMetodaVarianty = bool (M::*)(quint16);
    QFETCH(TMetodaVarianty, metoda);
    QFETCH(quint16, varianta);
    OveritVysledekVzorce(Vytvorit, Vsechna, [&](M &m) { return (m.*metoda)(varianta); });
}

// A table of (discipline, variant) pairs a method does not serve: its columns, and the check of
// the current row on Model with the row's field at 7: the method returns false and writes
// nothing (a box would fail the test).
template<typename M> void SloupceNeobslouzenych()
{
    QTest::addColumn<TDisciplina>("disciplina");
    QTest::addColumn<TMetoda<M>>("metoda");
    QTest::addColumn<quint16>("varianta");
    QTest::addColumn<TPole<M>>("pole");
}
template<typename M> void Neobslouzena(M Model)
{
    QFETCH(TDisciplina, disciplina);
    QFETCH(TMetoda<M>, metoda);
    QFETCH(quint16, varianta);
    QFETCH(TPole<M>, pole);
    Model.*pole = 7;
    QVERIFY(!(Model.*metoda)(disciplina, varianta));
    PRESNE(Model.*pole, 7.0);
}

// A computation the model refuses: Metoda returns false, shows one error box and leaves the
// field Pole as it was. Returns that box for the test's own checks of its text.
template<typename M>
platform::MessageBoxRequest Chyba(
    M &Model, TMetoda<M> Metoda, TDisciplina Disciplina, quint16 Varianta, TPole<M> Pole)
{
    const double pred = Model.*Pole;
    testsupport::modals().expectBox();
    const bool spocitano = (Model.*Metoda)(Disciplina, Varianta);
    const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
    [&] {
        QVERIFY(!spocitano);
        PRESNE(Model.*Pole, pred);
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].title, QStringLiteral("Chyba"));
        QVERIFY(boxy[0].style & platform::mb::IconError);
    }();
    return boxy.value(0);
}

} // namespace pripravek
