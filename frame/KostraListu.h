#pragma once

#include "frame/HlavniRozhrani.h"
#include "frame/NapovedaVstupu.h"
#include "frame/RadkyVelicin.h"
#include "frame/Varianty.h"
#include "frame/VystupyStranek.h"
#include "frame/Znaceni.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"

#include <QEvent>
#include <QList>
#include <QLocale>

#include <algorithm>
#include <functional>
#include <memory>

class QGridLayout;
class QHBoxLayout;
class PictureBox;
class QLabel;
class QVBoxLayout;

namespace platform {
class PageControl;
class RadioGroup;
} // namespace platform

// A sub-page laid out as the calculation sheets do: the selectors across the top (Nahore),
// below them the grid of the rows (Mrizka: caption, field and unit in columns 0 to 2, column 3
// for what stands beside a row) and beside the grid what the sub-page shows there (Vedle: a
// list, a picture, or a stretch that keeps the rows at their width).
struct TPodlist
{
    platform::TabSheet *List = nullptr;
    QVBoxLayout *Nahore = nullptr;
    QGridLayout *Mrizka = nullptr;
    QHBoxLayout *Vedle = nullptr;
};

// The skeleton every calculation sheet repeats: the sheet (Tag -1) with its caption, its page
// control of sub-pages (each Tag -1) or, on a sheet without sub-pages, its rows, and, below, the
// hint of the inputs a result needs: the heading "lbl<Kod>Vyplnit" (language tag 1004, bold grey)
// and the text "lbl<Kod>CoVyplnit" (grey), both hidden, with the page's icon at the right where
// it has one.
class TKostraListu : public platform::TabSheet
{
    Q_OBJECT

public:
    // Sheet Nazev with caption Titulek and its page control Stranky; nullptr: a sheet without
    // sub-pages, which lays its rows out with PridatObsah.
    TKostraListu(const char *Nazev, const char *Titulek, const char *Stranky);
    ~TKostraListu() override;

    // nullptr on a sheet without sub-pages.
    platform::PageControl *Stranky() const { return FStranky; }
    // The index of the active sub-page, within the sub-pages the sheet has; 0 without any.
    int AktivniPodlist() const;

    // Empties the standard report and titles it: the machining page's sheet on screen (which is
    // this calculation's) and the active sub-page.
    void ZacitSestavu() const;

    // A control of type T named Nazev with Tag and, unless it is 0, the help context Kontext.
    template<typename T> static T *NovyPrvek(QWidget *Rodic, const char *Nazev, int Tag, int Kontext = 0)
    {
        auto *prvek = new T(Rodic);
        Pojmenovat(prvek, Nazev, Tag, Kontext);
        return prvek;
    }
    static void Pojmenovat(QWidget *Prvek, const char *Nazev, int Tag, int Kontext = 0);
    // A label named Nazev with Tag.
    static QLabel *NovyPopisek(QWidget *Rodic, const QString &Nazev, const QString &Text, int Tag);
    // A selector: the radio group Nazev (Tag -1) with caption Titulek and the items Polozky in
    // one line, the first chosen.
    static platform::RadioGroup *NovaVolba(
        QWidget *Rodic, const char *Nazev, const char *Titulek, const QStringList &Polozky, int Kontext);
    // The sign "≈" (bold, larger, hidden) beside the number of field Pole (a count a spin field
    // shows rounded). It belongs to the number a press wrote: any change of the field, typed, by
    // its arrows or written, hides it (a press that writes a rounded number shows it after).
    // Its place is kept while it is hidden, so nothing beside it moves when it shows.
    static QLabel *PopisekZaokrouhleni(QWidget *Rodic, const QString &Nazev, QWidget *Pole);
    // Runs Obsluha on the events Udalosti of a control that has no signal for them (a label's
    // mouse move, a picture's double click).
    static void PriUdalosti(
        QWidget *Prvek, const QList<QEvent::Type> &Udalosti, std::function<void()> Obsluha);
    // Whether the whole count Cely shown for the computed count Presny is rounded: they differ
    // by more than the few last digits a double loses to the inputs' decimals and the formula's
    // steps (4 computed as 3.9999999999999996 is 4). The bound, a billionth of the count, lies
    // far above that noise, even where a difference of nearly equal angles magnifies it, and
    // below any difference that inputs of fifteen significant digits can make.
    static bool Zaokrouhleno(double Cely, double Presny);
    // The whole count shown for the computed count Presny: the nearest whole number, a half to
    // the even neighbour; a count a whole or a half number only in the last digits (3.5 computed
    // as 3.4999999999999996) counts as that number.
    static double CelyPocet(double Presny);
    // Writes the whole count Cely, computed as Presny, into the spin field Pole, and shows the
    // sign Znak ("≈", where the field has one) while Cely is rounded. A count the field cannot
    // hold (below its minimum or above its maximum) is not written, not even at a bound: the
    // field is emptied, the sign hidden, and an information box names the quantity by its row's
    // caption and gives the count and the field's range. True when the field shows the count.
    static bool ZapsatPocet(platform::SpinEdit *Pole, double Cely, double Presny, QLabel *Znak = nullptr);
    // What the hint row says of the quantity of the result button Tlacitko (caption Titulek) where
    // the page's choice Volba (its caption as shown) has no formula for it (BezVzorce): that the
    // quantity is not computed with that choice. "" where it has one, and for a button the choice
    // switches off, which no one can press. The button's mouse and press say it; the press then
    // changes nothing.
    static QString NepocitaSe(
        const platform::ResultButton *Tlacitko, bool BezVzorce, const QString &Titulek, const QString &Volba);
    // The balloon at the sign "≈" with the unrounded number Hodnota ("Obecne" / "rsPRESNECISLO",
    // ": ", the general number format of Format), headed "rsINFORMACE", for five seconds;
    // nothing while a balloon is showing.
    static void PresneCislo(QWidget *Znak, double Hodnota, const QLocale &Format = QLocale());
    // Shows the pending list message once in the error box and empties it; while the program
    // ends after a close asked for during a read, it stays pending.
    static void ZobrazitHlaseniSeznamu();
    // Opens sheet List through its opening Otevreni (the handler of its action, which runs the
    // sheet's handlers and may put choices back to their first items: a class, a material, or
    // fill a box anew). A choice or an input the opening changes (a radio group, a drop-down box, a
    // check box or radio button, a tool bar of kinds, a field a person types into) empties, as a
    // switch does, the numbers a press left on its sub-page. Where it changes nothing the page
    // shows what it showed before: its numbers, the look its handlers took (marks, underlines,
    // the hint row and messages, the signs "≈", see TVzhledStranky) and, on the sub-page shown,
    // the page's valid-result flag SpravnyVysledek, so that its report is the one before.
    static void Otevrit(
        QWidget *List, const std::function<void()> &Otevreni, const TPriznakVysledku &SpravnyVysledek = {});

protected:
    // A sub-page Nazev (Tag -1) with caption Titulek, bare or laid out for rows.
    platform::TabSheet *NovyPodlist(const char *Nazev, const char *Titulek);
    TPodlist PridatPodlist(const char *Nazev, const char *Titulek);
    // The rows of a sheet without sub-pages, laid out as a sub-page's (List is the sheet). What
    // is laid out there, and the hint below, are children of the sheet itself, so the main
    // window's clear-all reaches the fields.
    TPodlist PridatObsah();
    // A picture box Nazev (language tag 1005: the hint that invites the double click) beside the
    // rows of Stranka; a double click runs DblClick.
    PictureBox *PridatObrazek(
        const TPodlist &Stranka, const QString &Nazev, int Kontext, std::function<void()> DblClick);
    // The hint below the page control; Kod names its labels ("RezRych": "lblRezRychVyplnit").
    // Its text label wraps a long hint or message onto more lines.
    void VytvoritNapovedu(const QString &Kod, QLabel *&Vyplnit, QLabel *&CoVyplnit,
        TNapovedaVstupu::TStyl Styl = TNapovedaVstupu::TStyl::Obycejny);
    // The row below the page control (the panel Nazev), made on first use; the hint and the
    // icon stand in it, and a page without a hint puts its message label there (PridatHlaseni).
    // The row is as high as what it shows needs: a message or a hint wraps onto more lines.
    QHBoxLayout *Spodek(const QString &Nazev);
    // The page's message line Nazev (empty, word-wrapped, Tag 0), stretched across the row
    // below the page control (the panel Panel).
    QLabel *PridatHlaseni(const QString &Panel, const QString &Nazev);
    // The page's 32 × 32 icon Nazev, at the right of the bottom row.
    QLabel *PridatIkonu(const QString &Nazev, const QString &Obrazek);
    const TNapovedaVstupu &Napoveda() const { return *FNapoveda; }
    TNapovedaVstupu &Napoveda() { return *FNapoveda; }

    // The first steps of the calculation's action: checks action Akce and stores command code Kod.
    static void ZapnoutPrikaz(const char *Akce, const char *Kod);
    // Obsluha runs when the main window leaves the sheet for another calculation or area.
    void PriOpusteni(std::function<void()> Obsluha);
    // Obsluha runs after the main window's clear-all has emptied the sheet's fields.
    void PoVymazani(std::function<void()> Obsluha);
    // A figure the sheet derives from the fields Vstupy (numeric, spin and combo fields): Obnovit
    // shows it for their current texts whenever one of them changes, typed or written by a press,
    // a dialog, a list or the clear-all. A figure beside a result so never shows what inputs
    // typed over since gave, on screen or in the report that prints it.
    void Odvodit(const QList<QWidget *> &Vstupy, std::function<void()> Obnovit);
    // The read-only field Figura shows Vzorec of the value of field Vstup, and nothing while
    // Vstup holds no number.
    void Odvodit(platform::NumericEdit *Vstup, platform::NumericEdit *Figura, double (*Vzorec)(double));
    // The results Vysledky (read-only fields, labels, lists) that a press computes from the
    // fields Vstupy: emptied whenever one of those changes, until a press writes them again.
    void Vyprazdnovat(const QList<QWidget *> &Vysledky, const QList<QWidget *> &Vstupy);
    // A result belongs to its sub-page: the page object's flag follows the sub-page shown (see
    // TPlatnyVysledek).
    void VysledekPodlistu(TPlatnyVysledek &SpravnyVysledek);
    // Binds a switch of the sheet's choice (a kind, a shape, a type of insert: Signal of control
    // Volba) to handler Obsluha of sheet class L, which runs once the results of the choice before
    // are emptied: every field that carries the computed mark or holds a press's number on the
    // sub-page Volba stands on (on the sheet without sub-pages). Opening the sheet, which runs
    // Obsluha itself, keeps them unless it changes the choice (see Otevrit). The item already
    // chosen taken again is no switch and runs nothing: a drop-down box's item picked again in its
    // open list (a box signals every pick), a radio button that is on clicked again (bound with
    // its toggled(), which also reports the button that goes off). Obsluha: a handler of sheet
    // class L, or any function.
    template<typename L, typename W, typename S> void PropojitVolbu(W *Volba, S Signal, void (L::*Obsluha)())
    {
        L *list = static_cast<L *>(this);
        PropojitVolbu(Volba, Signal, [list, Obsluha] { (list->*Obsluha)(); });
    }
    template<typename W, typename S> void PropojitVolbu(W *Volba, S Signal, std::function<void()> Obsluha)
    {
        const std::function<bool()> prepnuto = SledovatVolbu(Volba);
        connect(Volba, Signal, this, [Volba, Obsluha = std::move(Obsluha), prepnuto] {
            if (!prepnuto())
                return;
            VyprazdnitPodlist(Volba);
            Obsluha();
        });
    }
    // The calculation's action Akce opens the sheet through Otevreni; while Kod is the current
    // command code, leaving a result button hides the hint through Skryti.
    template<typename L>
    void RegistrovatPrikaz(
        const char *Akce, const char *Kod, void (L::*Otevreni)(QObject *), void (L::*Skryti)())
    {
        L *list = static_cast<L *>(this);
        hlavni::RegistrovatOtevreni(
            QLatin1String(Akce), list, [list, Otevreni](QObject *Sender) { (list->*Otevreni)(Sender); });
        hlavni::RegistrovatSkryti(QLatin1String(Kod), list, [list, Skryti] { (list->*Skryti)(); });
    }

private:
    static TPodlist Rozlozit(QVBoxLayout *Svisle, platform::TabSheet *List);
    // Whether a signal of choice Volba is a switch (see PropojitVolbu).
    static std::function<bool()> SledovatVolbu(QWidget *Volba);
    // The part of the sheet a choice Volba belongs to: the sub-page it stands on, or the sheet.
    static QWidget *Cast(QWidget *Volba);
    // The emptying of a switch: the numbers of presses on the sub-page Volba stands on.
    static void VyprazdnitPodlist(QWidget *Volba);

    platform::PageControl *FStranky = nullptr;
    QVBoxLayout *FRozvrzeni;
    QHBoxLayout *FSpodek = nullptr;
    QWidget *FPanelNapovedy = nullptr;
    std::unique_ptr<TNapovedaVstupu> FNapoveda;
};

// A calculation sheet with rows of its quantities V on its sub-pages: each sub-page lists its
// rows as a table (one TRadek per row, as the sub-page reads), and the rows are found again by
// sub-page and quantity. A quantity a sub-page lacks has no controls there: nullptr and "".
template<typename V> class TListVelicin : public TKostraListu
{
public:
    using TKostraListu::TKostraListu;

    struct TRadek
    {
        V Velicina;
        TPopisRadku Popis;
    };
    // A sub-page as the sheet's layout table gives it: its name, its caption and its rows, top to
    // bottom.
    struct TPopisPodlistu
    {
        const char *List;
        const char *Titulek;
        QList<TRadek> Radky;
    };
    // The named handlers of a result button of sheet class L: its click and its mouse move (the
    // hint).
    template<typename L> struct TObsluhy
    {
        int Podlist;
        V Velicina;
        void (L::*Click)();
        void (L::*MouseMove)();
    };

    platform::ResultButton *Tlacitko(int Podlist, V Velicina) const
    {
        return Radek(Podlist, Velicina).Tlacitko;
    }
    // The caption label of a row that has no result button.
    QLabel *Popisek(int Podlist, V Velicina) const { return Radek(Podlist, Velicina).Popisek; }
    QWidget *Pole(int Podlist, V Velicina) const { return Radek(Podlist, Velicina).Pole; }
    QString Jednotka(int Podlist, V Velicina) const { return Radek(Podlist, Velicina).Jednotka(); }
    QWidget *JednotkaPrvek(int Podlist, V Velicina) const { return Radek(Podlist, Velicina).JednotkaPrvek(); }
    // The caption of the row: its result button's or its label's.
    QString Titulek(int Podlist, V Velicina) const { return Radek(Podlist, Velicina).Titulek(); }

    // Marks the fields of sub-page Podlist after Velicina was computed with variant Cislo, by
    // the page's marking table (see znaceni::Oznacit).
    void Oznacit(
        const QList<znaceni::TRadekZnaceni<V>> &Tabulka, V Velicina, quint16 Cislo, int Podlist) const
    {
        znaceni::Oznacit(
            Tabulka, Velicina, Cislo, Podlist, [this, Podlist](V v) { return Pole(Podlist, v); });
    }
    // Underlines the result button of Velicina on sub-page Podlist while the fields of one of
    // the combinations are filled (see varianty::Podtrhnout).
    void Podtrhnout(int Podlist, V Velicina, const QList<QList<V>> &Kombinace) const
    {
        QList<QList<QWidget *>> pole;
        for (const QList<V> &k : Kombinace) {
            QList<QWidget *> kombinace;
            for (V v : k)
                kombinace.append(Pole(Podlist, v));
            pole.append(kombinace);
        }
        varianty::Podtrhnout(Tlacitko(Podlist, Velicina), pole);
    }

protected:
    using TKostraListu::NovyPodlist;
    using TKostraListu::PridatPodlist;
    platform::TabSheet *NovyPodlist(const TPopisPodlistu &Popis)
    {
        return NovyPodlist(Popis.List, Popis.Titulek);
    }
    TPodlist PridatPodlist(const TPopisPodlistu &Popis) { return PridatPodlist(Popis.List, Popis.Titulek); }

    // Builds the rows of sub-page Podlist into its grid from grid row Prvni on; returns the grid
    // row after the last.
    int PridatRadky(int Podlist, const TPodlist &Stranka, int Prvni, const QList<TRadek> &Radky, int Kontext)
    {
        QList<TPopisRadku> popisy;
        for (const TRadek &r : Radky)
            popisy.append(r.Popis);
        const QList<TRadekVeliciny> radky
            = VytvoritRadky(Stranka.List, Stranka.Mrizka, Prvni, popisy, Kontext);
        for (int i = 0; i < radky.size(); ++i)
            PridatRadek(Podlist, Radky[i].Velicina, radky[i], Prvni + i);
        return Prvni + static_cast<int>(radky.size());
    }
    // Records a row the sheet built itself (a list with its caption label) at grid row Mrizka.
    void PridatRadek(int Podlist, V Velicina, const TRadekVeliciny &Prvky, int Mrizka)
    {
        FRadky.append({ Podlist, Velicina, Mrizka, Prvky });
    }

    const TRadekVeliciny &Radek(int Podlist, V Velicina) const
    {
        static const TRadekVeliciny zadny;
        for (const TZaznam &z : FRadky) {
            if (z.Podlist == Podlist && z.Velicina == Velicina)
                return z.Prvky;
        }
        return zadny;
    }
    // The grid row of a quantity's row on sub-page Podlist; -1 without one.
    int RadekMrizky(int Podlist, V Velicina) const
    {
        for (const TZaznam &z : FRadky) {
            if (z.Podlist == Podlist && z.Velicina == Velicina)
                return z.Mrizka;
        }
        return -1;
    }
    // The rows of sub-page Podlist, top to bottom.
    QList<TRadekVeliciny> RadkyPodlistu(int Podlist) const
    {
        QList<TRadekVeliciny> radky;
        for (const TZaznam &z : FRadky) {
            if (z.Podlist == Podlist)
                radky.append(z.Prvky);
        }
        return radky;
    }

    // The first step of every change handler on sub-page Podlist: no result button underlined,
    // no field marked.
    void Odznacit(int Podlist) const
    {
        const QList<TRadekVeliciny> radky = RadkyPodlistu(Podlist);
        for (const TRadekVeliciny &r : radky) {
            if (r.Tlacitko)
                r.Tlacitko->setUnderlined(false);
        }
        for (const TRadekVeliciny &r : radky)
            znaceni::Odznacit(r.Pole);
    }

    // True while every field of sub-page Podlist holds a number or nothing. A result button
    // computes nothing and changes no field otherwise: a text that is no number is never taken
    // for 0.
    bool PoleCitelna(int Podlist) const
    {
        const QList<TRadekVeliciny> radky = RadkyPodlistu(Podlist);
        return std::all_of(
            radky.begin(), radky.end(), [](const TRadekVeliciny &r) { return varianty::Citelne(r.Pole); });
    }

    // The hint of the input combinations on sub-page Podlist: the captions of their rows, the
    // combinations separated by Oddelovac.
    QString TextNapovedy(
        int Podlist, const QList<QList<V>> &Kombinace, const QString &Oddelovac = QStringLiteral(" / ")) const
    {
        QList<QStringList> titulky;
        for (const QList<V> &k : Kombinace) {
            QStringList kombinace;
            for (V v : k)
                kombinace << Titulek(Podlist, v);
            titulky.append(kombinace);
        }
        return TNapovedaVstupu::Text(titulky, Oddelovac);
    }

    // Binds the result buttons to their named handlers.
    template<typename L> void PropojitTlacitka(const QList<TObsluhy<L>> &Obsluhy)
    {
        for (const TObsluhy<L> &o : Obsluhy) {
            platform::ResultButton *tlacitko = Tlacitko(o.Podlist, o.Velicina);
            connect(tlacitko, &QAbstractButton::clicked, static_cast<L *>(this), o.Click);
            connect(tlacitko, &platform::ResultButton::mouseMoved, static_cast<L *>(this), o.MouseMove);
        }
    }
    // Every field of the rows that takes input (numeric and spin edits, not the read-only
    // results) runs Zmena when it changes, also when code writes it.
    template<typename L> void PropojitPole(void (L::*Zmena)())
    {
        for (const TZaznam &z : FRadky) {
            if (platform::NumericEdit *cislo = z.Prvky.Cislo(); cislo && !cislo->isReadOnly())
                connect(cislo, &platform::NumericEdit::changed, static_cast<L *>(this), Zmena);
            else if (platform::SpinEdit *spin = z.Prvky.Spin())
                connect(spin, &platform::SpinEdit::changed, static_cast<L *>(this), Zmena);
        }
    }

private:
    struct TZaznam
    {
        int Podlist;
        V Velicina;
        int Mrizka;
        TRadekVeliciny Prvky;
    };
    QList<TZaznam> FRadky;
};

// The sheet Nazev of the main window as class T; nullptr while there is no main window or no
// such sheet.
template<typename T> T *NajitList(const char *Nazev)
{
    THlavniRozhrani *okno = hlavni::Okno();
    return okno ? qobject_cast<T *>(okno->List(QLatin1String(Nazev))) : nullptr;
}
