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
            QObject::connect(FVolba, &platform::RadioGroup::itemIndexChanged, list, Obsluhy.Volba);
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
    // emptied, then the first line of the shape's priority list whose inputs are filled is
    // computed; while the field then still reads exactly 0, the first matching line of the last
    // list. A result is written only when the values form the figure and its field can show it
    // (see Neexistuje): otherwise the field stays empty and unmarked, and unless a last line
    // gives a result, the message line says why. A computation the model refused (its box was
    // shown) ends the press: the field stays empty and unmarked, and no last line follows.
    // Returns the variant whose result the field shows; 0 when none does.
    quint16 Vypocitat(V Velicina)
    {
        FNazvane.Zmena();
        FNazvane.Prevzeti();
        varianty::NastavitHodnotu(Pole(Velicina), 0);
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

    // Puts Znak (a sign such as "≈") beside the field of Velicina, between its result button and
    // the field. Its place is kept while it is hidden, so the fields stay put when it shows.
    void PridatZnak(V Velicina, QWidget *Znak)
    {
        FMrizka->addWidget(Znak, this->RadekMrizky(0, Velicina), obrazec::SloupecZnaku);
        FMrizka->setColumnMinimumWidth(obrazec::SloupecZnaku,
            std::max(FMrizka->columnMinimumWidth(obrazec::SloupecZnaku), Znak->sizeHint().width()));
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
    // and for a result worth marking): above zero, unless a figure counts otherwise.
    virtual bool Vyplneno(V Velicina, double Hodnota) const
    {
        Q_UNUSED(Velicina);
        return Hodnota > 0;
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
        FHlaseni->setWordWrap(true);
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
        Zprava = Neexistuje(Velicina, Radek.Vstupy);
        if (!Zprava.isEmpty())
            return TSpocteni::Neexistuje;
        if (!Zapsat(Velicina, FModel.*b->Pole))
            return TSpocteni::Zapsano;
        if (convar::PouzivatBarvy)
            (FStranka.*b->Obarveni)(Radek.Cislo);
        else
            FStranka.SpravnyVysledek = true;
        return TSpocteni::Zapsano;
    }

    // Why the inputs Vstupy and the result of Velicina in the model form no figure of the shape,
    // or why its field cannot show the result; empty when neither. In this order: an input angle
    // at its bound, a condition of the inputs alone, a result that is no finite number, a
    // condition that takes in the result, a result not above zero, a result angle at or beyond its
    // bound, a result beyond its field's range.
    QString Neexistuje(V Velicina, const QList<V> &Vstupy) const
    {
        const char *veta = FPopis.Neexistuje.value(std::max(Typ(), 0), FPopis.Neexistuje.value(0));
        const auto proc = [veta](const QString &Proc) { return obrazec::Neexistuje(veta, Proc); };
        for (V v : Vstupy) {
            const obrazec::TUhel<V> *u = Uhel(v);
            if (u && !(FModel.*Vazba(v)->Pole < u->Mez))
                return proc(obrazec::MimoUhel(Tlacitko(v)->text(), u->Mez));
        }
        if (const char *klic = Porusena(Vstupy))
            return proc(obrazec::Podminka(klic));
        const double hodnota = FModel.*Vazba(Velicina)->Pole;
        if (!std::isfinite(hodnota))
            return proc(QString());
        if (const char *klic = Porusena(Vstupy + QList<V> { Velicina }))
            return proc(obrazec::Podminka(klic));
        const QString titulek = Tlacitko(Velicina)->text();
        if (!Vyplneno(Velicina, hodnota))
            return proc(obrazec::Nekladna(titulek));
        const obrazec::TUhel<V> *u = Uhel(Velicina);
        if (u && !(hodnota < u->Mez))
            return proc(obrazec::MimoUhel(titulek, u->Mez));
        // The figure may exist; its field cannot show it.
        return obrazec::MimoPole(Pole(Velicina), titulek, hodnota);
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
