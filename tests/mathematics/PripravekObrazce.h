#pragma once

#include "frame/HlavniRozhrani.h"
#include "frame/RadkyVelicin.h"
#include "frame/VystupyStranek.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

class QWidget;
class TReportForm;

// What the tests of the figure sheets (mathematics/ListObrazce.h) share: the real main window
// with a sheet opened through its action, reading the marks and underlines back, and the checks
// of a hint, a refused computation and a result that cannot be printed.
namespace obrazec_test {

// How a field is marked: as an input, as not used, as the result, or not at all.
enum class TRole { Vstup, Nepouzite, Vysledek, Zadna };

// Checks the marks of a field of Role under the current settings: the colour of the role (the
// inputs' HodnotyVstupu) on the font (Obarvovat 0) or the background (1) or nowhere, bold only
// for the built-in computed colour and struck out only for the built-in not-used colour.
void OveritZnaceni(const QWidget *Pole, TRole Role, const char *Nazev);
// Whether a field carries the input colour on its background.
bool JeVstup(const QWidget *Pole);
// A quantity's row as the language file and the shell know it: the button's caption Titulek, no
// Tag on the button and the field, help context Kontext on them; the unit button (none for a
// null Jednotka) shows Jednotka, has Tag 1001 and Kontext, and converts the field by Konverze.
void OveritRadek(const QWidget *Tlacitko, const QWidget *Pole, const QWidget *JednotkaPrvek, int Kontext,
    const char *Titulek, const char *Jednotka, std::optional<TJednotkaPole> Konverze);

// The mouse over a result button shows Text in grey regular (an empty Text: no hint); leaving it
// hides the heading and empties the text, red and bold.
void OveritNapovedu(
    platform::ResultButton *Tlacitko, const QLabel *Vyplnit, const QLabel *Hlaseni, const QString &Text);
// Stisk makes the model refuse: exactly one error box, "rsVYJIMKA" first, the error title.
void OveritChybuModelu(const std::function<void()> &Stisk);
// The preview refuses: nothing computed.
void OveritNevypocitano(TFormHlavni &Okno);
// A model method that raises: false, exactly one error box titled "Chyba" ending with the
// platform's message Zprava.
void OveritChybuVzorce(const std::function<bool()> &Vypocet, const QString &Zprava);
// A model method given values that form no figure: it writes its field Pole, which is no finite
// number (NaN or an infinity, for the sheet to refuse), and shows no box.
void OveritBezObrazce(const std::function<bool()> &Vypocet, const double &Pole);

// A figure sheet's row as OveritRadek above, its caption in its colour and 0 shown as an empty
// field.
struct TOcekavanyRadek
{
    const char *Titulek;
    const char *Jednotka;
    TJednotkaPole Konverze;
    QColor Barva;
};
void OveritRadek(const TRadekVeliciny &Radek, const TOcekavanyRadek &Ocekavany, int Kontext);
// The rows of a test of typing under the Czech (decimal comma) and the English (decimal point)
// locale: "locale" and "cislo", the number 2.5 as it is typed there.
void SloupceLokalu();

// The message line for values that form no figure: the sentence of key Obrazec, then the text of
// the broken condition Podminka (a key) or Proc.
QString Zprava(const char *Obrazec, const char *Podminka);
QString Zprava(const char *Obrazec, const QString &Proc);

// The columns of a test of figures that do not exist (see TPripravek::OveritNeexistujici).
template<typename V> void SloupceNeexistujicich()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QList<V>>("veliciny");
    QTest::addColumn<QStringList>("texty");
    QTest::addColumn<V>("vysledek");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<double>("ocekavano");
}
// A case of that test, once under the Czech and once under the English locale: on shape Typ the
// numbers of Zapis ("." for the decimal separator) are typed and Vysledek is pressed; Zprava is
// the message line then (empty for values that form the figure, whose result the field then reads
// as Ocekavano).
template<typename V>
void Neexistujici(const char *Nazev, int Typ, const QList<std::pair<V, const char *>> &Zapis, V Vysledek,
    const QString &Zprava, double Ocekavano = 0)
{
    QList<V> veliciny;
    QStringList texty;
    for (const auto &[v, text] : Zapis) {
        veliciny.append(v);
        texty.append(QString::fromLatin1(text));
    }
    for (const QLocale &locale :
        { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) })
        QTest::addRow("%s, %s", Nazev, qPrintable(locale.name()))
            << locale << Typ << veliciny << texty << Vysledek << Zprava << Ocekavano;
}

// The rows of a test of the marks under each way of colouring (Obarvovat 0, 1 and any other
// value), with the default and with user colours; and the settings of the current row.
void SloupceBarev();
void NastavitBarvy();

// A row of the standard report as a page should fill it.
struct TRadekSestavy
{
    QString Text, Symbol;
    const QWidget *Pole; // its displayed text (a numeric or spin field) in its font style
    QString Jednotka;
};
// Checks the report's rows from 01 on, and that every row after them is empty.
void OveritRadkySestavy(const TReportForm &Sestava, const QList<TRadekSestavy> &Radky);
// The report saves as a PDF file of some content.
void UlozitPdf(const TReportForm &Sestava, const QString &Nazev);
// The preview of Okno's open page, its result valid under command code Kod: the report titled
// Titulek holds the rows Radky (see OveritRadkySestavy), the value of row Tucny bold and of row
// Preskrtnuty struck out (0: not checked), the picture and the info line, and saves as the PDF
// file Pdf.
void OveritSestavu(TFormHlavni &Okno, const char *Kod, const QString &Titulek,
    const QList<TRadekSestavy> &Radky, int Tucny, int Preskrtnuty, const QString &Pdf);

// A parameter line of the RTF print set: "%-35s%15s %-1s" of the caption, the value and the unit,
// characters beyond the RTF's code page as Unicode escapes.
QString RadekTisku(const QString &Popis, const QString &Hodnota, const QString &Jednotka);
// The RTF print set of the sheet Stranka holds the head, exactly the parameter lines Parametry
// and the foot, and the RTF preview's text is it, the window not shown.
void OveritTisk(const QString &Stranka, const QStringList &Parametry);

// The fields to fill so that line I of a button's priority list wins (Radky: the inputs of each
// line, in the order a press tries them): its own inputs and those of every later line that leave
// the earlier lines unmatched.
template<typename V> QList<V> VyplnenePro(const QList<QList<V>> &Radky, int I)
{
    const auto zadnaDrivejsi = [&Radky, I](const QList<V> &Vyplnene) {
        return std::none_of(Radky.begin(), Radky.begin() + I, [&Vyplnene](const QList<V> &Radek) {
            return std::all_of(Radek.begin(), Radek.end(), [&Vyplnene](V v) { return Vyplnene.contains(v); });
        });
    };
    QList<V> vyplnene = Radky[I];
    for (int j = I + 1; j < Radky.size(); ++j) {
        if (zadnaDrivejsi(vyplnene + Radky[j]))
            vyplnene += Radky[j];
    }
    return vyplnene;
}

// The window with the shell's three decimal places and the figure's sheet Nazev opened by its
// action Akce; nullptr when the window did not show.
std::unique_ptr<TFormHlavni> OtevritOkno(const char *Akce, const char *Nazev);
// Before each test: the settings as at start but inputs marked in pripravek::Vstup (Obarvovat
// 1), the Czech locale, the picture window closed, no balloon hint showing and no field focused.
void ObnovitNastaveni();
void ZavritOkno(std::unique_ptr<TFormHlavni> &Okno);
// The options dialog opened from Okno's menu and confirmed with the shell's three decimal places,
// as a user does who looked at the options before typing.
void PotvrditMoznosti(TFormHlavni &Okno);

// The fixture of the sheet L with the quantities V (the enum of its rows).
template<typename L, typename V> struct TPripravek
{
    using TVelicina = V;
    using THodnoty = QList<std::pair<V, double>>;

    const char *Akce, *NazevListu; // the page action and the sheet
    QList<V> Vsechny; // the sheet's quantities in order
    const char *(*NazevVeliciny)(V); // for messages

    std::unique_ptr<TFormHlavni> Okno;
    L *List = nullptr;

    bool Otevrit()
    {
        Okno = OtevritOkno(Akce, NazevListu);
        List = Okno ? qobject_cast<L *>(Okno->List(QLatin1String(NazevListu))) : nullptr;
        return List != nullptr;
    }
    // Before each test: the settings, the first shape with every field empty and unmarked, no
    // result, and the sheet opened again by its action (which keeps what a page shows: a test
    // that marked fields itself leaves them marked).
    bool Obnovit()
    {
        ObnovitNastaveni();
        Typ(0);
        Vyplnit({});
        for (V v : Vsechny) {
            znaceni::Odznacit(List->Pole(v));
            List->Tlacitko(v)->setUnderlined(false);
        }
        if (const std::optional<TVystupStranky> vystup = VystupyStranek::Najit(convar::PosledniPrikaz))
            vystup->SpravnyVysledek.Nastavit(false);
        Okno->SpustitAkci(QLatin1String(Akce), Okno.get());
        return Okno->List(QLatin1String(NazevListu)) == List && List->isVisible();
    }
    void Zavrit() { ZavritOkno(Okno); }
    // The sheet as its action leaves it: the command code Kod, the sheet shown on the mathematics
    // page, its action checked, the first shape chosen, the picture loaded, the hint hidden, the
    // icon drawn.
    void OveritOtevreni(const char *Kod) const
    {
        QCOMPARE(convar::PosledniPrikaz, QString::fromLatin1(Kod));
        QCOMPARE(Okno->Vypocty(TOblast::Matematika)->activePage(), List);
        QVERIFY(Okno->Akce(QLatin1String(Akce))->isChecked());
        if (List->Volba())
            QCOMPARE(List->Volba()->itemIndex(), 0);
        QVERIFY(List->Obrazek()->hasPicture());
        QVERIFY(List->Vyplnit()->isHidden());
        QVERIFY(!List->Ikona()->pixmap().isNull());
    }

    platform::NumericEdit *Pole(V Velicina) const
    {
        return qobject_cast<platform::NumericEdit *>(List->Pole(Velicina));
    }
    platform::ResultButton *Tlacitko(V Velicina) const { return List->Tlacitko(Velicina); }
    // Checks the row of Velicina (see obrazec_test::OveritRadek).
    void OveritRadek(V Velicina, int Kontext, const char *Titulek, const char *Jednotka,
        std::optional<TJednotkaPole> Konverze) const
    {
        obrazec_test::OveritRadek(List->Tlacitko(Velicina), List->Pole(Velicina),
            List->JednotkaPrvek(Velicina), Kontext, Titulek, Jednotka, Konverze);
    }
    // Chooses the shape (-1: none), as a click on the selector does.
    void Typ(int Typ) const
    {
        if (List->Volba())
            List->Volba()->setItemIndex(Typ);
    }
    // Empties every field, then types the values in.
    void Vyplnit(const THodnoty &Hodnoty) const
    {
        pripravek::Vyplnit([this](V v) { return List->Pole(v); }, Vsechny, Hodnoty);
    }
    // The fields marked as inputs, in the order of the quantities.
    QList<V> Vstupy() const
    {
        QList<V> vstupy;
        for (V v : Vsechny) {
            if (JeVstup(List->Pole(v)))
                vstupy.append(v);
        }
        return vstupy;
    }
    // The look of every field (font style, text and background colour) and whether its result
    // button is underlined, quantity by quantity.
    QList<std::tuple<platform::FontStyle, QColor, QColor, bool>> Znacky() const
    {
        QList<std::tuple<platform::FontStyle, QColor, QColor, bool>> znacky;
        for (V v : Vsechny)
            znacky.append({ platform::fontStyle(List->Pole(v)), platform::fieldTextColor(List->Pole(v)),
                platform::fieldBackground(List->Pole(v)), List->Tlacitko(v)->isUnderlined() });
        return znacky;
    }
    // Checks the mark of each field of Role.
    void Oznaceno(const QMap<V, TRole> &Role) const
    {
        for (auto it = Role.begin(); it != Role.end(); ++it)
            OveritZnaceni(List->Pole(it.key()), it.value(), NazevVeliciny(it.key()));
    }
    // Every field as not used, but the result and the inputs; Ostatni for every field when
    // Vstupy is empty.
    QMap<V, TRole> Role(V Vysledek, const QList<V> &Vstupy, TRole Ostatni = TRole::Nepouzite) const
    {
        QMap<V, TRole> role;
        for (V v : Vsechny)
            role[v] = v == Vysledek ? TRole::Vysledek : Vstupy.contains(v) ? TRole::Vstup : Ostatni;
        return role;
    }
    // Every field unmarked.
    QMap<V, TRole> Neoznacene() const
    {
        QMap<V, TRole> role;
        for (V v : Vsechny)
            role[v] = TRole::Zadna;
        return role;
    }
    // A row of RadkyPoradi, the fields filled from Hodnoty(shape, fields) but the result's own:
    // the press computes above zero, bold, a valid result of the open page, and exactly the
    // line's inputs are marked as inputs.
    template<typename FHodnoty> void OveritPoradi(FHodnoty Hodnoty) const
    {
        QFETCH(int, typ);
        QFETCH(V, vysledek);
        QFETCH(QList<V>, vyplnene);
        QFETCH(QList<V>, vstupy);
        Typ(typ);
        vyplnene.removeAll(vysledek);
        Vyplnit(Hodnoty(typ, vyplnene));
        Tlacitko(vysledek)->click();
        QVERIFY(Pole(vysledek)->value() > 0);
        QVERIFY(Platny());
        QCOMPARE(platform::fontStyle(Pole(vysledek)), platform::FontStyle(platform::FontStyleFlag::Bold));
        std::sort(vstupy.begin(), vstupy.end());
        QCOMPARE(Vstupy(), vstupy);
    }
    // A row of Neexistujici, typed key by key and pressed with the mouse. Values that form the
    // figure compute as before: the result, bold and valid, and no message. Values that do not
    // write nothing (the field reads 0 and shows nothing, a spin field too), mark nothing and
    // open no box, and the message line says why until the next change of a field.
    void OveritNeexistujici() const
    {
        QFETCH(QLocale, locale);
        QFETCH(int, typ);
        QFETCH(QList<V>, veliciny);
        QFETCH(QStringList, texty);
        QFETCH(V, vysledek);
        QFETCH(QString, zprava);
        QFETCH(double, ocekavano);
        testsupport::setLocale(locale);
        Typ(typ);
        Vyplnit({});
        for (int i = 0; i < veliciny.size(); ++i) {
            QWidget *pole = List->Pole(veliciny[i]);
            QVERIFY(testsupport::showFocused(*Okno, pole));
            // A spin field emptied shows its 0: the text is selected to be typed over.
            if (qobject_cast<platform::SpinEdit *>(pole))
                QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(pole, QString(texty[i]).replace(QLatin1Char('.'), QLocale().decimalPoint()));
        }
        QTest::mouseClick(Tlacitko(vysledek), Qt::LeftButton);
        QCOMPARE(List->Hlaseni()->text(), zprava);
        if (zprava.isEmpty()) {
            QCOMPARE(pripravek::Hodnota(List->Pole(vysledek)), ocekavano);
            QVERIFY(Platny());
            QCOMPARE(platform::fontStyle(List->Pole(vysledek)),
                platform::FontStyle(platform::FontStyleFlag::Bold));
            return;
        }
        QCOMPARE(pripravek::Hodnota(List->Pole(vysledek)), 0.0);
        if (const platform::NumericEdit *cislo = Pole(vysledek))
            QCOMPARE(cislo->displayText(), QString());
        else if (const auto *spin = qobject_cast<const platform::SpinEdit *>(List->Pole(vysledek)))
            QCOMPARE(spin->text(), QString());
        Neoznaceno();
        QVERIFY(!Platny());
        QWidget *prvni = List->Pole(veliciny.first());
        QVERIFY(testsupport::showFocused(*Okno, prvni));
        QTest::keyClick(prvni, Qt::Key_Backspace);
        QCOMPARE(List->Hlaseni()->text(), QString());
    }
    // Whether the open page holds a valid result (what its preview and print ask).
    bool Platny() const
    {
        const std::optional<TVystupStranky> vystup = VystupyStranek::Najit(convar::PosledniPrikaz);
        return vystup && vystup->SpravnyVysledek();
    }
    // Checks that no field carries a mark.
    void Neoznaceno() const { Oznaceno(Neoznacene()); }
    // Shape Typ, the fields filled with Hodnoty and a press of Vysledek: its field reads Ocekavano
    // and the page's result is valid.
    void Spocitat(int Typ, const THodnoty &Hodnoty, V Vysledek, double Ocekavano) const
    {
        this->Typ(Typ);
        Vyplnit(Hodnoty);
        Tlacitko(Vysledek)->click();
        PRESNE(pripravek::Hodnota(List->Pole(Vysledek)), Ocekavano);
        QVERIFY(Platny());
    }
    // A row of SloupceBarev: Spocitat under its colouring marks the result, the inputs Vstupy and
    // every other field as not used.
    void OveritBarvy(
        int Typ, const THodnoty &Hodnoty, V Vysledek, double Ocekavano, const QList<V> &Vstupy) const
    {
        NastavitBarvy();
        Spocitat(Typ, Hodnoty, Vysledek, Ocekavano);
        Oznaceno(Role(Vysledek, Vstupy));
    }
    // Without colouring Spocitat leaves every field unmarked, the result still valid.
    void OveritBezBarev(int Typ, const THodnoty &Hodnoty, V Vysledek, double Ocekavano) const
    {
        convar::PouzivatBarvy = false;
        Spocitat(Typ, Hodnoty, Vysledek, Ocekavano);
        Neoznaceno();
    }
    // A row of RadkyPodminek: the fields of the condition alone, filled from Hodnoty(shape,
    // fields), underline its button.
    template<typename FHodnoty> void OveritPodminku(FHodnoty Hodnoty) const
    {
        QFETCH(int, typ);
        QFETCH(V, tlacitko);
        QFETCH(QList<V>, vyplnene);
        Typ(typ);
        Vyplnit(Hodnoty(typ, vyplnene));
        QVERIFY(Tlacitko(tlacitko)->isUnderlined());
    }
    // The report's rows of the fields Radky: each button's caption, but an angle's (with a symbol
    // in Uhly) "Úhel" and its symbol; the field and its unit.
    QList<TRadekSestavy> RadkySestavy(const QList<V> &Radky, const QMap<V, QString> &Uhly = {}) const
    {
        QList<TRadekSestavy> radky;
        for (V v : Radky) {
            const bool uhel = Uhly.contains(v);
            radky.append({ uhel ? QStringLiteral("Úhel") : Tlacitko(v)->text(), Uhly.value(v), List->Pole(v),
                List->Jednotka(v) });
        }
        return radky;
    }
    // The preview after a valid result (see obrazec_test::OveritSestavu) titled Titulek: the rows of
    // Radky (RadkySestavy with Uhly), Vysledek bold and Nepouzita struck out.
    void OveritSestavu(const QString &Titulek, const QList<V> &Radky, V Vysledek, V Nepouzita,
        const QString &Pdf, const QMap<V, QString> &Uhly = {}) const
    {
        obrazec_test::OveritSestavu(*Okno, qPrintable(convar::PosledniPrikaz), Titulek,
            RadkySestavy(Radky, Uhly), int(Radky.indexOf(Vysledek)) + 1, int(Radky.indexOf(Nepouzita)) + 1,
            Pdf);
    }
    // The buttons underlined now, in the order of the quantities.
    QList<V> Podtrzene() const
    {
        QList<V> podtrzene;
        for (V v : Vsechny) {
            if (Tlacitko(v)->isUnderlined())
                podtrzene.append(v);
        }
        return podtrzene;
    }
};

// A figure's priority lists as test data: by shape and result button, the lines' inputs in the
// order the press tries them.
template<typename V> using TSeznamy = QList<std::tuple<int, V, QList<QList<V>>>>;

// The rows of a test of the priority lists (see TPripravek::OveritPoradi): every line of every
// list, with the fields VyplnenePro fills for it and its inputs.
template<typename V>
void RadkyPoradi(const TSeznamy<V> &Seznamy, const char *(*NazevTypu)(int), const char *(*Nazev)(V))
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<V>("vysledek");
    QTest::addColumn<QList<V>>("vyplnene");
    QTest::addColumn<QList<V>>("vstupy");
    for (const auto &[typ, vysledek, radky] : Seznamy) {
        for (int i = 0; i < radky.size(); ++i)
            QTest::addRow("%s, %s, line %d", NazevTypu(typ), Nazev(vysledek), i + 1)
                << typ << vysledek << VyplnenePro(radky, i) << radky[i];
    }
}

// The columns of a marking table: "typ" (the shape; 0 on a sheet without shapes), "vysledek",
// "varianta" and "vstupy" (see OveritZnaceni).
template<typename V> void SloupceZnaceni()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<V>("vysledek");
    QTest::addColumn<quint16>("varianta");
    QTest::addColumn<QList<V>>("vstupy");
}

// A row of a marking table (see SloupceZnaceni) on the fixture F of a sheet: the shape chosen and
// the page logic's marking F.Oznacit(result, variant) run, the result is valid and marked, the
// row's inputs too and every other field as not used (a line without inputs marks the result
// alone).
template<typename P> void OveritZnaceni(const P &F)
{
    using V = typename P::TVelicina;
    QFETCH(int, typ);
    QFETCH(V, vysledek);
    QFETCH(quint16, varianta);
    QFETCH(QList<V>, vstupy);
    F.Typ(typ);
    F.Oznacit(vysledek, varianta);
    QVERIFY(F.Platny());
    F.Oznaceno(F.Role(vysledek, vstupy, vstupy.isEmpty() ? TRole::Zadna : TRole::Nepouzite));
}

// The rows of a test of the underline chains (see TPripravek::OveritPodminku): every condition of
// every chain of Seznamy, named Polozka and its number.
template<typename V>
void RadkyPodminek(const TSeznamy<V> &Seznamy, const char *(*NazevTypu)(int), const char *(*Nazev)(V),
    const char *Polozka = "condition")
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<V>("tlacitko");
    QTest::addColumn<QList<V>>("vyplnene");
    for (const auto &[typ, tlacitko, podminky] : Seznamy) {
        for (int i = 0; i < podminky.size(); ++i)
            QTest::addRow("%s, %s, %s %d", NazevTypu(typ), Nazev(tlacitko), Polozka, i + 1)
                << typ << tlacitko << podminky[i];
    }
}

// The values of the quantities Veliciny in the figure Obrazec, in their order (0 where it has none).
template<typename V>
QList<std::pair<V, double>> Hodnoty(const QMap<V, double> &Obrazec, const QList<V> &Veliciny)
{
    QList<std::pair<V, double>> hodnoty;
    for (V v : Veliciny)
        hodnoty.append({ v, Obrazec.value(v) });
    return hodnoty;
}

// The base of a figure sheet's test classes: one main window for the class, every test starting
// on the sheet as it is just opened.
class TTest : public QObject
{
    Q_OBJECT

protected:
    virtual bool Otevrit() = 0;
    virtual bool Obnovit() = 0;
    virtual void Zavrit() = 0;

private Q_SLOTS:
    void initTestCase() { QVERIFY(Otevrit()); }
    void init() { QVERIFY(Obnovit()); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }
    void cleanupTestCase() { Zavrit(); }
};

// The base of the test classes of one sheet, on its fixture P (a TPripravek).
template<typename P> class TTestListu : public TTest
{
protected:
    P F;

    bool Otevrit() override { return F.Otevrit(); }
    bool Obnovit() override { return F.Obnovit(); }
    void Zavrit() override { F.Zavrit(); }
};

} // namespace obrazec_test
