#pragma once

#include "frame/KostraListu.h"
#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/StandardniSestava.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "mathematics/TabulkyObrazce.h"
#include "platform/widgets/RadioGroup.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <limits>

// What the figure sheets share that does not depend on a figure's types.
namespace obrazec {

// Finishes the rows of a figure built into Mrizka from grid row 0 on: the fields' language tag
// (-1) and empty fields for 0, the unit buttons' language tag and hint, the result buttons' caption colours
// (Barvy by row; an invalid colour keeps the window's) and a bar of each run of rows of one colour at the
// grid's left edge. The rows' controls move to the right for the bars, and one column is left free between a
// result button and its field for a sign such as "≈": 0 bar, 1 result button, 2 sign, 3 field, 4 unit.
void UpravitRadky(QGridLayout *Mrizka, const QList<TRadekVeliciny> &Radky, const QList<QColor> &Barvy);
// The column of the signs (see UpravitRadky).
constexpr int SloupecZnaku = 2;
// Places Znak (a sign such as "≈") in the sign column of the grid row of Radek.
void PridatZnak(const TRadekVeliciny &Radek, QWidget *Znak);

// The text of an angle's report row: the caption up to the blank before its first "(", trimmed
// ("Úhel (α)": "Úhel"); empty when the caption has no "(" or it stands first or second.
QString BezSymbolu(const QString &Titulek);
// Report row N of a field: the caption (cut by BezSymbolu and followed by Symbol on an angle
// row), the field's displayed text in its font style, the unit.
void RadekSestavy(int N, const TRadekVeliciny &Radek, const QString &Symbol);
// A field's line of the RTF print set, which leaves out a field that is empty, disabled or not
// used.
void TiskRadku(const TRadekVeliciny &Radek);
// The RTF print set into the RTF preview's text (the window is not shown): the head, the shape
// of Volba (none without), a line of each field of Radky written by Radek, the foot.
void Tisk(const platform::RadioGroup *Volba, const QList<TRadekVeliciny> &Radky,
    const std::function<void(const TRadekVeliciny &)> &Radek = TiskRadku);

// The message line's text for values that form no figure: the sentence of key Obrazec ("the
// values form no ..."), then Proc, the condition they break, where one is known.
QString Neexistuje(const char *Obrazec, const QString &Proc);
// The text of the broken condition Klic (section "Obecne").
QString Podminka(const char *Klic);
// The conditions a single value breaks, for the quantity captioned Titulek: a result not above
// zero; an angle not strictly between 0° and Mez.
QString Nekladna(const QString &Titulek);
QString MimoUhel(const QString &Titulek, double Mez);
// A relation of a computation (see TShoda) against the rounding of its inputs: Rozdil at the
// values as given; Mez, the most the inputs' rounding may move it, as first-order propagation
// takes it (for each input the larger change of its two moves by half its last digit, summed);
// the inputs it depends on (by index); and for each input the move of the two (or none) that
// brings Rozdil nearer 0. Where Rozdil is 0 the rest is not looked for.
struct TRozptyl
{
    double Rozdil = 0;
    double Mez = 0;
    QList<qsizetype> Zavisle;
    QList<double> Smer;

    // The values meet the relation as far as their rounding can tell (a relation off by exactly
    // the rounding, give or take the error of the double arithmetic, still meets it).
    bool Souhlasi() const { return std::isfinite(Rozdil) && std::abs(Rozdil) <= Mez * (1 + 1e-9); }
};
// The spread of a relation over inputs of the rounding Kroky (half a last digit each):
// Rozdil(i, Posun) is its value with input i moved by Posun and the result computed again, and
// Rozdil(-1, 0) at the values as given. A move whose value is no number changes nothing.
TRozptyl Rozptyl(const QList<double> &Kroky, const std::function<double(qsizetype, double)> &Rozdil);
// The least part (above 0, at most 1) of a move at which Plati holds, found by halving the
// interval between a part where it does not hold and one where it does; NaN when it does not
// hold for the whole move.
double Hranice(const std::function<bool(double)> &Plati);
// The message line's reason for values further from a relation than their rounding allows: the
// text of Klic (section "Obecne"; %1, where it has one, the captions Titulky), or with no Klic
// that the values of Titulky do not agree.
QString Nesouhlasi(const char *Klic, const QStringList &Titulky);

// That a result does not fit the range of its field Pole, as the field would show it (rounded to
// its decimal places, a spin field's to a whole number): a sentence of its own, as the figure may
// well exist; empty when it fits.
QString MimoPole(const QWidget *Pole, const QString &Titulek, double Hodnota);

} // namespace obrazec

// A figure sheet of the mathematics page (C04 to C09, C11 to C13) without sub-pages: the shape
// selector across the top where the figure has shapes, its rows of result button, field and unit
// with caption colours and bars on the left, its picture on the right, and below the hint of the
// inputs a result needs with the figure's icon. It carries the handlers every figure shares and
// the work of the page logic, each acting by the figure's tables (obrazec::TPopisObrazce and the
// page logic's marking, underline and report tables), so that a figure's sheet class only names
// its handlers and its page logic only names its tables.
//
// The model M and the page logic S are the figure's global objects; S has SpravnyVysledek.
template<typename V, typename M, typename S> class TListObrazce : public TListVelicin<V>
{
public:
    using TPopis = obrazec::TPopisObrazce<V, M, S>;
    using TVazba = obrazec::TVazba<V, M, S>;

    // The named handlers of a figure's sheet class L, which Propojit binds.
    template<typename L> struct TObsluhyObrazce
    {
        void (L::*Otevreni)(QObject *); // the page action
        void (L::*Zmena)(); // the change handler
        void (L::*Prevzeti)(); // the copy-in
        void (L::*Volba)(); // the shape click; nullptr without shapes
        void (L::*Obrazek)(); // the picture's double click
        void (L::*Zobrazeni)(const QString &); // shows the hint
        void (L::*Skryti)(); // hides the hint
        void (L::*Opusteni)(); // leaving the sheet; nullptr for none
        QList<typename TListVelicin<V>::template TObsluhy<L>> Tlacitka; // result buttons
    };

    // The shape: the selector's item index (-1 for none), 0 on a figure without shapes.
    int Typ() const { return FVolba ? FVolba->itemIndex() : 0; }
    platform::RadioGroup *Volba() const { return FVolba; }
    PictureBox *Obrazek() const { return FObrazek; }
    const TRadekVeliciny &RadekVeliciny(V Velicina) const { return this->Radek(0, Velicina); }
    QWidget *Pole(V Velicina) const { return RadekVeliciny(Velicina).Pole; }
    platform::ResultButton *Tlacitko(V Velicina) const { return RadekVeliciny(Velicina).Tlacitko; }
    QString Jednotka(V Velicina) const { return RadekVeliciny(Velicina).Jednotka(); }
    QWidget *JednotkaPrvek(V Velicina) const { return RadekVeliciny(Velicina).JednotkaPrvek(); }

    // The page logic's marking after Vysledek was computed with variant Cislo: the inputs and
    // the fields not used of the table's line for the shape, then the result in HodnotySpocitane
    // (bold only for the built-in colour).
    void Oznacit(const QList<obrazec::TZnaceni<V>> &Tabulka, V Vysledek, quint16 Cislo) const
    {
        const int typ = Typ();
        for (const obrazec::TZnaceni<V> &z : Tabulka) {
            if (z.Vysledek != Vysledek || z.Cislo != Cislo || !obrazec::PlatiPro(z.Podlisty, typ))
                continue;
            znaceni::OznacitVstupy(Pole(z.Vstupy), Pole(z.Nepouzite));
            break;
        }
        znaceni::ObarveniPole(Pole(Vysledek), convar::Obarvovat, convar::HodnotySpocitane);
    }

    // The page logic's computability of Vysledek: the underline chain of its conditions for the
    // shape, over the fields as they read now.
    void Podtrhnout(const QList<obrazec::TPodminka<V>> &Podminky, V Vysledek) const
    {
        const int typ = Typ();
        bool retez = false, podtrzeno = false;
        for (const obrazec::TPodminka<V> &p : Podminky) {
            if (podtrzeno)
                break;
            if (p.Vysledek != Vysledek || !obrazec::PlatiPro(p.Typy, typ))
                continue;
            retez = true;
            podtrzeno = std::all_of(p.Skupiny.begin(), p.Skupiny.end(), [this](const QList<V> &Skupina) {
                return std::any_of(Skupina.begin(), Skupina.end(),
                    [this](V v) { return Vyplneno(v, varianty::Hodnota(Pole(v))); });
            });
        }
        if (retez)
            Tlacitko(Vysledek)->setUnderlined(podtrzeno);
    }

    // The page logic's preview or print: the title (the sheet's caption, and the chosen shape in
    // " ( )"), the rows of the shape, the picture, the footer.
    void Nahled(
        const QList<obrazec::TRadkySestavy<V>> &Radky, const QList<obrazec::TSymbol<V>> &Symboly) const
    {
        const int typ = Typ();
        sestava::Zacit(this->caption(), FVolba ? FVolba->item(typ) : QString());
        for (const obrazec::TRadkySestavy<V> &r : Radky) {
            if (!obrazec::PlatiPro(r.Typy, typ))
                continue;
            for (int n = 0; n < r.Radky.size(); ++n) {
                QString symbol;
                for (const obrazec::TSymbol<V> &s : Symboly) {
                    if (s.Velicina == r.Radky[n])
                        symbol = QLatin1String(s.Symbol);
                }
                obrazec::RadekSestavy(n + 1, RadekVeliciny(r.Radky[n]), symbol);
            }
            break;
        }
        sestava::Obrazek(*FObrazek);
        sestava::Dokoncit();
    }

    // The page logic's RTF print set (see obrazec::Tisk), the fields in the bindings' order, each
    // line written by Radek (a figure that prints a field otherwise writes that line itself).
    void Tisk(const std::function<void(const TRadekVeliciny &)> &Radek = obrazec::TiskRadku) const
    {
        QList<TRadekVeliciny> radky;
        for (const TVazba &b : FPopis.Vazby)
            radky.append(RadekVeliciny(b.Velicina));
        obrazec::Tisk(FVolba, radky, Radek);
    }

    // The figure's tables (what a test runs every formula variant by).
    const TPopis &PopisObrazce() const { return FPopis; }

    // The hint's heading and text, and the icon at the lower right.
    QLabel *Vyplnit() const { return FVyplnit; }
    QLabel *Hlaseni() const { return FHlaseni; }
    QLabel *Ikona() const { return FIkona; }

protected:
    TListObrazce(const char *Nazev, const char *Titulek, const TPopis &Popis, M &Model, S &Stranka)
        : TListVelicin<V>(Nazev, Titulek, nullptr)
        , FPopis(Popis)
        , FModel(Model)
        , FStranka(Stranka)
    {
        Vytvorit();
    }

    // Binds the controls to the sheet class's named handlers and registers the action, the hint
    // hiding by command code and the leaving of the sheet.
    template<typename L> void Propojit(const TObsluhyObrazce<L> &Obsluhy)
    {
        L *list = static_cast<L *>(this);
        this->PropojitTlacitka(Obsluhy.Tlacitka);
        this->PropojitPole(Obsluhy.Zmena);
        if (FVolba && Obsluhy.Volba)
            this->PropojitVolbu(FVolba, &platform::RadioGroup::itemIndexChanged, Obsluhy.Volba);
        // The handlers call each other by their names: a press runs the sheet's own change handler.
        FNazvane.Zmena = [list, f = Obsluhy.Zmena] { (list->*f)(); };
        FNazvane.Prevzeti = [list, f = Obsluhy.Prevzeti] { (list->*f)(); };
        if (Obsluhy.Volba)
            FNazvane.Volba = [list, f = Obsluhy.Volba] { (list->*f)(); };
        FNazvane.Obrazek = [list, f = Obsluhy.Obrazek] { (list->*f)(); };
        FNazvane.Zobrazeni = [list, f = Obsluhy.Zobrazeni](const QString &Text) { (list->*f)(Text); };
        this->RegistrovatPrikaz(FPopis.Akce, FPopis.Kod, Obsluhy.Otevreni, Obsluhy.Skryti);
        if (Obsluhy.Opusteni)
            this->PriOpusteni([list, f = Obsluhy.Opusteni] { (list->*f)(); });
    }

    // The page action: checks the action, stores the command code, applies the shape (or, without
    // shapes, runs the change handler and loads the picture) and shows the sheet.
    void Otevrit()
    {
        TKostraListu::ZapnoutPrikaz(FPopis.Akce, FPopis.Kod);
        if (FVolba) {
            FNazvane.Volba();
        } else {
            FNazvane.Zmena();
            NactiObrazek(QStringLiteral("figures"), FPopis.Obrazky.value(0), FObrazek);
        }
        this->activate();
    }

    // The change handler: no valid result, no message, no button underlined, every field unmarked
    // but those the shape leaves alone, then the page logic's computability in the bindings' order.
    void Zmena()
    {
        FStranka.SpravnyVysledek = false;
        this->Napoveda().Zprava(QString());
        for (const TVazba &b : FPopis.Vazby)
            Tlacitko(b.Velicina)->setUnderlined(false);
        const int typ = Typ();
        for (const TVazba &b : FPopis.Vazby) {
            if (Nulovat(b.Velicina, typ))
                znaceni::Odznacit(Pole(b.Velicina));
        }
        for (const TVazba &b : FPopis.Vazby)
            (FStranka.*b.Vypocty)();
    }

    // The copy-in: every field, disabled ones and the result's too, into its model field.
    void Prevzit()
    {
        for (const TVazba &b : FPopis.Vazby)
            FModel.*b.Pole = varianty::Hodnota(Pole(b.Velicina));
    }

    // The press of the result button of Velicina: the change handler, the copy-in, the field
    // emptied (a spin field too shows nothing), then the first line of the shape's priority list
    // whose inputs are filled is computed; while the field then still reads exactly 0, the first
    // matching line of the last list. A result is written only when the values form the figure
    // and its field can show it (see Overit): otherwise the field stays empty and unmarked, and
    // unless a last line gives a result, the message line says why. With no line matching, the
    // message line shows what BezVstupu says. A computation the model refused (its box was
    // shown) ends the press: the field stays empty and unmarked, and no last line follows.
    // Returns the variant whose result the field shows; 0 when none does.
    quint16 Vypocitat(V Velicina)
    {
        FNazvane.Zmena();
        FNazvane.Prevzeti();
        varianty::NastavitHodnotu(Pole(Velicina), std::numeric_limits<double>::quiet_NaN());
        QString zprava;
        const obrazec::TVarianta<V> *radek = Vybrat(FPopis.Poradi, Velicina);
        TSpocteni spocteni = radek ? Spocitat(Velicina, *radek, zprava) : TSpocteni::Zapsano;
        if (spocteni == TSpocteni::Odmitnuto)
            return 0;
        if (varianty::Hodnota(Pole(Velicina)) == 0) {
            if (const obrazec::TVarianta<V> *posledni = Vybrat(FPopis.Posledni, Velicina)) {
                radek = posledni;
                spocteni = Spocitat(Velicina, *posledni, zprava);
            }
        }
        if (!radek)
            this->Napoveda().Zprava(BezVstupu(Velicina));
        if (spocteni == TSpocteni::Neexistuje)
            this->Napoveda().Zprava(zprava);
        return radek && spocteni == TSpocteni::Zapsano ? radek->Cislo : 0;
    }

    // The mouse over the result button of Velicina: the hint of its line for the shape, if any.
    void UkazatNapovedu(V Velicina)
    {
        const int typ = Typ();
        for (const obrazec::TNapoveda<V> &n : FPopis.Napovedy) {
            if (n.Vysledek == Velicina && obrazec::PlatiPro(n.Typy, typ)) {
                FNazvane.Zobrazeni(this->TextNapovedy(0, n.Kombinace, QString::fromUtf8(n.Oddelovac)));
                return;
            }
        }
    }
    // The hint shown (heading visible, text grey and regular) and hidden (heading hidden, text
    // empty, red and bold).
    void ZobrazitCoVyplnit(const QString &Text) { this->Napoveda().Zobrazit(Text); }
    void SkrytCoVyplnit() { this->Napoveda().Skryt(); }

    // Puts Znak (a sign such as "≈", TKostraListu::PopisekZaokrouhleni, whose place is kept while
    // it is hidden) beside the field of Velicina, between its result button and the field.
    void PridatZnak(V Velicina, QWidget *Znak)
    {
        FMrizka->addWidget(Znak, this->RadekMrizky(0, Velicina), obrazec::SloupecZnaku);
    }

    // The picture's double click: the picture window shows it.
    void ZvetsitObrazek() { ZobrazitObrazek(*FObrazek); }
    // Closes the picture window (a sheet whose leaving closes it).
    static void ZavritObrazek()
    {
        if (FormObrazek)
            FormObrazek->btnZavritClick();
    }

    // The shape click: the change handler, then for a shape of the selector its picture and the
    // rows of the enable table.
    void ZmenaTypu()
    {
        FNazvane.Zmena();
        const int typ = Typ();
        if (typ < 0 || typ >= FPopis.Obrazky.size())
            return;
        NactiObrazek(QStringLiteral("figures"), FPopis.Obrazky[typ], FObrazek);
        for (const obrazec::TTypy<V> &p : FPopis.Povoleni)
            RadekVeliciny(p.Velicina).Povolit(obrazec::PlatiPro(p.Typy, typ));
    }

    // Whether a value counts as given for Velicina (in the priority lists, the underline chains
    // and for a result worth marking): an input of its field (varianty::Vstup: above zero), unless
    // a figure counts otherwise.
    virtual bool Vyplneno(V Velicina, double Hodnota) const
    {
        return varianty::Vstup(Hodnota, Pole(Velicina));
    }
    // The message line after a press of Velicina that no line of its priority lists matched:
    // none, as the button's hint tells what a result needs, unless a figure says more (a value
    // typed that does not count as given).
    virtual QString BezVstupu(V Velicina) const
    {
        Q_UNUSED(Velicina);
        return QString();
    }
    // Writes the model's result into the field of Velicina (its change handler runs); true when
    // the field then shows a result to mark. A figure that shows some results otherwise (rounded,
    // with a sign) writes them itself.
    virtual bool Zapsat(V Velicina, double Hodnota)
    {
        varianty::NastavitHodnotu(Pole(Velicina), Hodnota);
        return Vyplneno(Velicina, varianty::Hodnota(Pole(Velicina)));
    }

private:
    // The selector, the rows, the picture, the hint and the icon.
    void Vytvorit()
    {
        const TPodlist p = this->PridatObsah();
        if (FPopis.Volba) {
            FVolba = TKostraListu::NovaVolba(
                this, FPopis.Volba, FPopis.TitulekVolby, FPopis.Typy, FPopis.Kontext);
            // Its caption until the language file's hint replaces it (see UpravitRadky).
            Vlastnosti::setHint(FVolba, QString::fromUtf8(FPopis.TitulekVolby));
            p.Nahore->addWidget(FVolba);
        }
        QList<typename TListVelicin<V>::TRadek> radky;
        QList<QColor> barvy;
        for (const obrazec::TRadekObrazce<V> &r : FPopis.Radky) {
            radky.append({ r.Velicina, r.Popis });
            barvy.append(r.Barva);
        }
        FMrizka = p.Mrizka;
        this->PridatRadky(0, p, 0, radky, FPopis.Kontext);
        QList<TRadekVeliciny> vytvorene;
        for (const obrazec::TRadekObrazce<V> &r : FPopis.Radky)
            vytvorene.append(RadekVeliciny(r.Velicina));
        obrazec::UpravitRadky(p.Mrizka, vytvorene, barvy);
        FObrazek = this->PridatObrazek(
            p, QLatin1String(FPopis.Obrazek), FPopis.Kontext, [this] { FNazvane.Obrazek(); });
        FObrazek->setMinimumSize(240, 200);
        this->VytvoritNapovedu(
            QLatin1String(FPopis.Zkratka), FVyplnit, FHlaseni, TNapovedaVstupu::TStyl::ZpravovyPopisek);
        FHlaseni->setObjectName(QLatin1String(FPopis.Hlaseni));
        FIkona = this->PridatIkonu(QLatin1String(FPopis.Ikona), QLatin1String(FPopis.IkonaSoubor));
        for (const obrazec::TUhel<V> &u : FPopis.Uhly)
            RadekVeliciny(u.Velicina).Cislo()->setRange(0, u.Mez);
    }

    QList<QWidget *> Pole(const QList<V> &Veliciny) const
    {
        QList<QWidget *> pole;
        for (V v : Veliciny)
            pole.append(Pole(v));
        return pole;
    }
    const TVazba *Vazba(V Velicina) const
    {
        for (const TVazba &b : FPopis.Vazby) {
            if (b.Velicina == Velicina)
                return &b;
        }
        return nullptr;
    }
    bool Nulovat(V Velicina, int Typ) const
    {
        for (const obrazec::TTypy<V> &t : FPopis.NulovatJen) {
            if (t.Velicina == Velicina)
                return obrazec::PlatiPro(t.Typy, Typ);
        }
        return true;
    }
    // The first line of Tabulka for Velicina and the shape whose inputs are given in the model;
    // nullptr when none is.
    const obrazec::TVarianta<V> *Vybrat(const QList<obrazec::TVarianta<V>> &Tabulka, V Velicina) const
    {
        const int typ = Typ();
        for (const obrazec::TVarianta<V> &v : Tabulka) {
            if (v.Vysledek != Velicina || !obrazec::PlatiPro(v.Situace, typ))
                continue;
            if (std::all_of(v.Vstupy.begin(), v.Vstupy.end(),
                    [this](V w) { return Vazba(w) && Vyplneno(w, FModel.*Vazba(w)->Pole); }))
                return &v;
        }
        return nullptr;
    }

    // How a line's computation ended: the model refused (its box was shown), the values form no
    // figure (nothing written), or the result was written.
    enum class TSpocteni { Odmitnuto, Neexistuje, Zapsano };

    // The line Radek of Velicina: the model computes; when the values form the figure, the field
    // shows the result and a result worth marking is marked (or, with colouring off, only made
    // the valid result), else Zprava says why.
    TSpocteni Spocitat(V Velicina, const obrazec::TVarianta<V> &Radek, QString &Zprava)
    {
        const TVazba *b = Vazba(Velicina);
        if (!b || !b->Vypocet(FModel, Typ(), Radek.Cislo))
            return TSpocteni::Odmitnuto;
        Zprava = Overit(Velicina, Radek);
        if (!Zprava.isEmpty())
            return TSpocteni::Neexistuje;
        if (!Zapsat(Velicina, FModel.*b->Pole))
            return TSpocteni::Zapsano;
        if (convar::PouzivatBarvy)
            (FStranka.*b->Obarveni)(Radek.Cislo);
        else
            FStranka.SpravnyVysledek = true;
        // The look is the figure's colours; the mark tells a switch of the shape what to empty.
        znaceni::OznacitBezVzhledu(Pole(Velicina));
        return TSpocteni::Zapsano;
    }

    // Why the inputs and the result of the line Radek of Velicina in the model form no figure of
    // the shape, or why its field cannot show the result; empty when neither. In this order: an
    // input angle at its bound, a condition of the inputs alone, a relation of the inputs alone
    // (see TShoda) they are further from than their rounding allows, a result that is no finite
    // number, a condition that takes in the result, such a relation that does, a result not above
    // zero, a result angle at or beyond its bound, a result beyond its field's range. A result
    // that is no number from inputs that break a relation only within their rounding is computed
    // again from the inputs moved, within their rounding, to where the relation holds (a right
    // angle from rounded sides): the model then holds those inputs and that result.
    QString Overit(V Velicina, const obrazec::TVarianta<V> &Radek)
    {
        const char *veta = FPopis.Neexistuje.value(std::max(Typ(), 0), FPopis.Neexistuje.value(0));
        const auto proc = [veta](const QString &Proc) { return obrazec::Neexistuje(veta, Proc); };
        const QList<V> &vstupy = Radek.Vstupy;
        for (V v : vstupy) {
            const obrazec::TUhel<V> *u = Uhel(v);
            if (u && !(FModel.*Vazba(v)->Pole < u->Mez))
                return proc(obrazec::MimoUhel(Tlacitko(v)->text(), u->Mez));
        }
        if (const char *klic = Porusena(vstupy))
            return proc(obrazec::Podminka(klic));
        TBlizka blizka;
        QString vztah = Vztahy(Velicina, Radek, false, &blizka);
        if (!vztah.isEmpty())
            return proc(vztah);
        if (!std::isfinite(FModel.*Vazba(Velicina)->Pole)
            && !(blizka.Shoda && Prisunout(Velicina, Radek, blizka)))
            return proc(QString());
        const double hodnota = FModel.*Vazba(Velicina)->Pole;
        if (const char *klic = Porusena(vstupy + QList<V> { Velicina }))
            return proc(obrazec::Podminka(klic));
        vztah = Vztahy(Velicina, Radek, true, nullptr);
        if (!vztah.isEmpty())
            return proc(vztah);
        const QString titulek = Tlacitko(Velicina)->text();
        if (!Vyplneno(Velicina, hodnota))
            return proc(obrazec::Nekladna(titulek));
        const obrazec::TUhel<V> *u = Uhel(Velicina);
        if (u && !(hodnota < u->Mez))
            return proc(obrazec::MimoUhel(titulek, u->Mez));
        // The figure may exist; its field cannot show it.
        return obrazec::MimoPole(Pole(Velicina), titulek, hodnota);
    }

    // A relation the inputs break within their rounding, and how far.
    struct TBlizka
    {
        const obrazec::TShoda<V, M> *Shoda = nullptr;
        obrazec::TRozptyl Rozptyl;
    };
    // The relations of the shape for the press of Velicina by Radek, those over its inputs alone
    // or (SVysledkem) those that take in its result: the message of the first one the values are
    // further from than the rounding of the inputs allows; empty when none is. Blizka gets the
    // first one they break within it.
    QString Vztahy(V Velicina, const obrazec::TVarianta<V> &Radek, bool SVysledkem, TBlizka *Blizka) const
    {
        const QList<V> vse = Radek.Vstupy + QList<V> { Velicina };
        const auto mezi = [](const QList<V> &Veliciny, const QList<V> &Mnozina) {
            return std::all_of(
                Veliciny.begin(), Veliciny.end(), [&Mnozina](V v) { return Mnozina.contains(v); });
        };
        for (const obrazec::TShoda<V, M> &s : FPopis.Shoda) {
            if (!obrazec::PlatiPro(s.Typy, Typ()) || !mezi(s.Veliciny, vse)
                || mezi(s.Veliciny, Radek.Vstupy) == SVysledkem || (s.Krome && vse.contains(*s.Krome)))
                continue;
            const obrazec::TRozptyl r = Rozptyl(s, Velicina, Radek);
            if (!r.Souhlasi()) {
                QStringList titulky;
                for (qsizetype i : r.Zavisle)
                    titulky.append(Tlacitko(Radek.Vstupy[i])->text());
                return obrazec::Nesouhlasi(s.Klic, titulky);
            }
            if (Blizka && !Blizka->Shoda && r.Rozdil != 0)
                *Blizka = { &s, r };
        }
        return QString();
    }
    // How far the model's values are from the relation s and how far the rounding of the inputs
    // of Radek may move it, each input moved by half the last digit its field shows and the result
    // computed again.
    obrazec::TRozptyl Rozptyl(
        const obrazec::TShoda<V, M> &s, V Velicina, const obrazec::TVarianta<V> &Radek) const
    {
        QList<double> kroky;
        for (V v : Radek.Vstupy)
            kroky.append(varianty::PulKroku(Pole(v), FModel.*Vazba(v)->Pole));
        const std::function<double(const M &)> rozdil = Rozdil(s);
        return obrazec::Rozptyl(kroky, [&](qsizetype Vstup, double Posun) {
            if (Vstup < 0)
                return rozdil(FModel);
            QList<double> posuny(kroky.size(), 0.0);
            posuny[Vstup] = Posun;
            return rozdil(Posunuty(Velicina, Radek, posuny));
        });
    }
    // How far a model's values are from the relation s: its Rozdil, or for a count that must be
    // whole, the count less the whole count nearest to it as the model now stands (three at
    // least), which the inputs' moves then change as smoothly as the count.
    std::function<double(const M &)> Rozdil(const obrazec::TShoda<V, M> &s) const
    {
        if (!s.CelyPocet)
            return s.Rozdil;
        const double cely = std::max(3.0, std::nearbyint(s.Rozdil(FModel)));
        return [&s, cely](const M &Model) { return s.Rozdil(Model) - cely; };
    }
    // A copy of the model with the inputs of Radek moved by Posuny and Velicina computed again.
    M Posunuty(V Velicina, const obrazec::TVarianta<V> &Radek, const QList<double> &Posuny) const
    {
        M kopie = FModel;
        for (qsizetype i = 0; i < Radek.Vstupy.size(); ++i)
            kopie.*Vazba(Radek.Vstupy[i])->Pole += Posuny[i];
        Vazba(Velicina)->Vypocet(kopie, Typ(), Radek.Cislo);
        return kopie;
    }
    // Moves the inputs of Radek, within their rounding, towards where the relation of Blizka holds,
    // no further than to where it holds and Velicina computed from them is a finite number; the
    // model then holds them and that result. False, the model untouched, when no such place lies
    // within the rounding.
    bool Prisunout(V Velicina, const obrazec::TVarianta<V> &Radek, const TBlizka &Blizka)
    {
        const obrazec::TRozptyl &r = Blizka.Rozptyl;
        // The whole move reaches a hair beyond the rounding, as TRozptyl::Souhlasi allows, so
        // that a relation off by exactly the rounding holds at its end.
        const auto posuny = [&r](double Cast) {
            QList<double> p;
            for (double x : r.Smer)
                p.append(x * Cast * (1 + 1e-9));
            return p;
        };
        const std::function<double(const M &)> rozdil = Rozdil(*Blizka.Shoda);
        const double cast = obrazec::Hranice([&](double Cast) {
            const M m = Posunuty(Velicina, Radek, posuny(Cast));
            const double d = rozdil(m);
            return std::isfinite(m.*Vazba(Velicina)->Pole) && (d == 0 || (d > 0) != (r.Rozdil > 0));
        });
        if (std::isnan(cast))
            return false;
        FModel = Posunuty(Velicina, Radek, posuny(cast));
        return true;
    }
    // The key of the first condition of the shape over quantities all among Veliciny that the
    // model's values break; nullptr when none is.
    const char *Porusena(const QList<V> &Veliciny) const
    {
        const int typ = Typ();
        for (const obrazec::TExistence<V, M> &e : FPopis.Existence) {
            if (!obrazec::PlatiPro(e.Typy, typ))
                continue;
            const bool uplna = std::all_of(
                e.Veliciny.begin(), e.Veliciny.end(), [&Veliciny](V v) { return Veliciny.contains(v); });
            if (uplna && !e.Plati(FModel))
                return e.Klic;
        }
        return nullptr;
    }
    const obrazec::TUhel<V> *Uhel(V Velicina) const
    {
        for (const obrazec::TUhel<V> &u : FPopis.Uhly) {
            if (u.Velicina == Velicina)
                return &u;
        }
        return nullptr;
    }

    const TPopis &FPopis;
    M &FModel;
    S &FStranka;
    platform::RadioGroup *FVolba = nullptr;
    QGridLayout *FMrizka = nullptr;
    PictureBox *FObrazek = nullptr;
    // The named handlers of the sheet class (Propojit); until it binds them, the shared ones.
    struct TNazvane
    {
        std::function<void()> Zmena, Prevzeti, Volba, Obrazek;
        std::function<void(const QString &)> Zobrazeni;
    };
    TNazvane FNazvane { [this] { Zmena(); }, [this] { Prevzit(); }, [this] { ZmenaTypu(); },
        [this] { ZvetsitObrazek(); }, [this](const QString &Text) { ZobrazitCoVyplnit(Text); } };
    QLabel *FVyplnit = nullptr, *FHlaseni = nullptr, *FIkona = nullptr;
};
