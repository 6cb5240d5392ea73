#include "frame/VystupyStranek.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/MezeObrazcu.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QTest>

#include <cmath>

#include <memory>
#include <optional>

namespace {

using namespace zametani;

// What every input is typed before a result (a field that takes no digits, a Roman numeral),
// and what one input then becomes: emptied, a number the field takes that is far below the
// others, one far above them.
const QString Zaklad = QStringLiteral("10");
const QString ZakladBezCislic = QStringLiteral("X");
QStringList Zmeny()
{
    return { QString(), QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("001"),
        QString(12, u'9') };
}

// How a field is marked: its background (but for the focus colour of the field that has the
// focus, whose colour tells the focus), and while it shows something its font and text colour.
QString Znacka(const QWidget *Pole)
{
    const QString pozadi
        = Pole->hasFocus() ? QStringLiteral("(focus)") : platform::fieldBackground(Pole).name();
    if (Zobrazeny(Pole).isEmpty())
        return QStringLiteral(" empty on ") + pozadi;
    const QFont f = Pole->font();
    return QString(f.bold() ? QStringLiteral(" bold") : QString())
        + (f.strikeOut() ? QStringLiteral(" struck") : QString())
        + QStringLiteral(" %1 on %2").arg(platform::fieldTextColor(Pole).name(), pozadi);
}

// What a sheet shows, by name: each field's text and marks, each named label's text, each
// list's rows; the page's result flag and the boxes of the last press.
struct TSnimek
{
    QHash<QString, QString> Texty;
    QHash<QString, QString> Znacky;
    QHash<QString, QStringList> Seznamy;
    bool Platny = false;
    QStringList Boxy;
};

TSnimek Snimek(QWidget *List, const QString &Kod)
{
    TSnimek s;
    for (QWidget *w : List->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (Textove(w)) {
            s.Texty.insert(Nazev(w), Zobrazeny(w));
            s.Znacky.insert(Nazev(w), Znacka(w));
        } else if (auto *popisek = qobject_cast<QLabel *>(w); popisek && !w->objectName().isEmpty()) {
            s.Texty.insert(w->objectName(), popisek->text());
        } else if (auto *seznam = qobject_cast<platform::ListView *>(w)) {
            s.Seznamy.insert(w->objectName(), Radky(seznam));
        }
    }
    if (const std::optional<TVystupStranky> vystup = VystupyStranek::Najit(Kod);
        vystup && vystup->SpravnyVysledek)
        s.Platny = vystup->SpravnyVysledek();
    return s;
}

// The fields, labels and lists whose text or rows differ between two snapshots.
QSet<QString> Zmenene(const TSnimek &Pred, const TSnimek &Po)
{
    QSet<QString> zmenene;
    for (auto it = Po.Seznamy.begin(); it != Po.Seznamy.end(); ++it) {
        if (Pred.Seznamy.value(it.key()) != it.value())
            zmenene.insert(it.key());
    }
    for (auto it = Po.Texty.begin(); it != Po.Texty.end(); ++it) {
        if (Pred.Texty.value(it.key()) != it.value())
            zmenene.insert(it.key());
    }
    for (auto it = Pred.Texty.begin(); it != Pred.Texty.end(); ++it) {
        if (!Po.Texty.contains(it.key()))
            zmenene.insert(it.key());
    }
    return zmenene;
}

// The fields of Zmenene a person types numbers into that show one their field would not take if
// typed (a length below zero, a count outside its range), with what they show.
QStringList MimoRozsah(QWidget *List, const QSet<QString> &Zmenene)
{
    QStringList mimo;
    for (QWidget *w : List->findChildren<QWidget *>()) {
        if (!Vstup(w) || !Zmenene.contains(Nazev(w)))
            continue;
        bool bere = true;
        if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(w))
            bere = cislo->isBlank() || !cislo->holdsValue() || cislo->takes(cislo->value());
        else if (const auto *pocet = qobject_cast<const platform::SpinEdit *>(w))
            bere = pocet->isEmpty()
                || (pocet->value() >= pocet->minValue() && pocet->value() <= pocet->maxValue());
        if (!bere)
            mimo << QStringLiteral("%1 shows \"%2\"").arg(Nazev(w), Zobrazeny(w));
    }
    return mimo;
}

// The quantity a box of a result beyond its field's range names, or nothing for another box.
QString NazvanaVelicina(const QString &Box)
{
    for (const char *klic : { "rsVYSLEDEKPODMEZI", "rsVYSLEDEKNADMEZI" }) {
        const QString vzor = pripravek::Obecne(klic);
        const qsizetype i = vzor.indexOf(QLatin1String("%1")), j = vzor.indexOf(QLatin1String("%2"));
        const QString pred = vzor.left(i), za = vzor.mid(i + 2, j - i - 2);
        const qsizetype konec = Box.startsWith(pred) ? Box.indexOf(za, pred.size()) : -1;
        if (konec >= 0)
            return Box.mid(pred.size(), konec - pred.size());
    }
    return QString();
}

// Whether a press shows a result: a field or label it wrote shows a number other than 0, or a
// list changed.
bool SVysledkem(const TSnimek &Pred, const TSnimek &Po)
{
    if (Pred.Seznamy != Po.Seznamy)
        return true;
    for (const QString &n : Zmenene(Pred, Po)) {
        const QString text = Po.Texty.value(n);
        if (!text.isEmpty() && text != QLatin1String("0"))
            return true;
    }
    return false;
}

// What a list shows after a press: the rows the press added to a list whose presses add rows,
// all rows of any other list.
QStringList Obsah(const QStringList &Pred, const QStringList &Po, bool Pridava)
{
    return Pridava && Po.mid(0, Pred.size()) == Pred ? Po.mid(Pred.size()) : Po;
}

// Rows of a list in a message: their count, the first and the last.
QString Radky(const QStringList &Radky)
{
    if (Radky.isEmpty())
        return QStringLiteral("no rows");
    return QStringLiteral("%1 rows \"%2\" ... \"%3\"").arg(Radky.size()).arg(Radky.first(), Radky.last());
}

// What a press showed in the lists after the snapshot Pred: the rows it added to a list of
// Pridavajici, all rows of any other.
QHash<QString, QStringList> Seznamy(const TSnimek &Pred, const TSnimek &Po, const QSet<QString> &Pridavajici)
{
    QHash<QString, QStringList> seznamy;
    for (auto it = Po.Seznamy.begin(); it != Po.Seznamy.end(); ++it)
        seznamy.insert(it.key(), Obsah(Pred.Seznamy.value(it.key()), *it, Pridavajici.contains(it.key())));
    return seznamy;
}

// How a press of the same button with nothing changed (Znovu, after the snapshot PredZnovu)
// differs from the press that gave the result (Prvni, after Pred): the fields and labels, their
// marks, the result flag, the boxes and what it showed in the lists, a line each.
QStringList Opakovani(const TSnimek &Pred, const TSnimek &Prvni, const TSnimek &PredZnovu,
    const TSnimek &Znovu, const QSet<QString> &Pridavajici)
{
    QStringList radky;
    QSet<QString> nazvy(Prvni.Texty.keyBegin(), Prvni.Texty.keyEnd());
    nazvy.unite(QSet<QString>(Znovu.Texty.keyBegin(), Znovu.Texty.keyEnd()));
    for (const QString &n : std::as_const(nazvy)) {
        if (Znovu.Texty.value(n) != Prvni.Texty.value(n))
            radky << QStringLiteral("    %1 shows \"%2\", after the first press \"%3\"")
                         .arg(n, Znovu.Texty.value(n), Prvni.Texty.value(n));
        else if (Znovu.Znacky.value(n) != Prvni.Znacky.value(n))
            radky << QStringLiteral("    %1%2, after the first press%3")
                         .arg(n, Znovu.Znacky.value(n), Prvni.Znacky.value(n));
    }
    if (Znovu.Platny != Prvni.Platny)
        radky
            << QStringLiteral("    result %1, after the first press %2").arg(Znovu.Platny).arg(Prvni.Platny);
    if (Znovu.Boxy != Prvni.Boxy)
        radky << QStringLiteral("    boxes \"%1\", after the first press \"%2\"")
                     .arg(Znovu.Boxy.join(u'|'), Prvni.Boxy.join(u'|'));
    const QHash<QString, QStringList> prvni = Seznamy(Pred, Prvni, Pridavajici);
    const QHash<QString, QStringList> znovu = Seznamy(PredZnovu, Znovu, Pridavajici);
    for (auto it = znovu.begin(); it != znovu.end(); ++it) {
        if (*it != prvni.value(it.key()))
            radky << QStringLiteral("    %1 shows %2, after the first press %3")
                         .arg(it.key(), Radky(*it), Radky(prvni.value(it.key())));
    }
    return radky;
}

// The result button of field Pole: the button in the field's row of its grid; nullptr for a row
// without one.
QAbstractButton *TlacitkoPole(const QWidget *Pole)
{
    const QWidget *rodic = Pole->parentWidget();
    for (const auto *mrizka : rodic ? rodic->findChildren<QGridLayout *>() : QList<QGridLayout *>()) {
        const int i = mrizka->indexOf(Pole);
        if (i < 0)
            continue;
        int radek = 0, sloupec = 0, radku = 0, sloupcu = 0;
        mrizka->getItemPosition(i, &radek, &sloupec, &radku, &sloupcu);
        const QLayoutItem *prvni = mrizka->itemAtPosition(radek, 0);
        return prvni ? qobject_cast<QAbstractButton *>(prvni->widget()) : nullptr;
    }
    return nullptr;
}

// The number of a numeric field as it holds it, and half its last shown digit; nothing without one.
std::optional<std::pair<double, double>> Cislo(const QWidget *Pole)
{
    const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole);
    if (!cislo || cislo->isBlank() || !cislo->holdsValue())
        return std::nullopt;
    return std::pair { cislo->value(), 0.5 * std::pow(10.0, -cislo->decimalPlaces()) };
}

// One case: after a result of Tlacitko, the input Pole typed as Zmena, Tlacitko pressed again.
struct TPripad
{
    TSituace Situace;
    QString Tlacitko;
    QString Pole;
    QString Zmena;
    // The other inputs as the fields showed them then, the fields the presses wrote left out.
    QHash<QString, QString> Vstupy;
    // The fields and labels the presses of the case wrote.
    QSet<QString> Zapsane;
    TSnimek Pred, Po;

    QString Popis() const
    {
        return QStringLiteral("[%1] %2 pressed after %3 typed \"%4\"")
            .arg(zametani::Popis(Situace), Tlacitko, Pole, Zmena);
    }
};

} // namespace

// After a result, a press that computes nothing (an input emptied, a number the formula refuses or
// whose result is out of range) leaves nothing of the press before: every field and label the
// press writes, the marks of every field, the page's result flag, the boxes and what the lists
// show are what a fresh page shows with the same inputs and the same press. Every result button
// of every sub-page and choice of every page, opened through its action in the process's locale
// (two CTest entries, Czech and English: of a page's sub-pages and choices each process walks
// every other one), each input the result took typed key by key, in two of the changes in turn:
// emptied, far below or far above the others. The fresh page is a second window of the page, in
// which each case types its inputs (the fields the presses wrote left empty) and presses once.
// A result pressed twice and three times with nothing changed shows what its first press showed,
// and no press writes a number into a field a person types into that the field would not take
// typed (a length below zero, a count outside its range); the box that refuses such a number
// names the quantity by its button's caption.
class tst_StiskJakoCerstvy : public zametani::TZametaniOblasti
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TOdpovedi FOdpovedi;
    // The lists of the page whose presses add rows to those they show.
    QSet<QString> FPridavajici;
    // Where the walk is (the situation), for the faults it notes.
    QString FKde;
    // The presses that wrote a number its field would not take (or named another quantity in
    // the box refusing one), those that showed other numbers pressed again with nothing
    // changed, those whose numbers break a condition every figure of the page meets, and the
    // results that computed back do not give their inputs: a line each.
    QStringList FMimoRozsah, FOpakovani, FMeze, FZpet;

    platform::TabSheet *Otevrit(const QString &Kod) { return zametani::Otevrit(FOkno, FOdpovedi, Kod); }

    bool Napsat(QWidget *Pole, const QString &Text) { return zametani::Napsat(*FOkno, Pole, Text); }

    // The press and what the sheet then shows, with the boxes it brought. A list the press adds
    // rows to, below those it showed, is one whose presses add rows.
    std::optional<TSnimek> Stisk(
        QWidget *List, const QString &Kod, const QString &Tlacitko, TSnimek *Pred = nullptr)
    {
        const TSnimek pred = Snimek(List, Kod);
        if (Pred)
            *Pred = pred;
        FOdpovedi.Boxy.clear();
        if (!Stisknout(List, Tlacitko))
            return std::nullopt;
        TSnimek po = Snimek(List, Kod);
        po.Boxy = FOdpovedi.Boxy;
        for (auto it = po.Seznamy.begin(); it != po.Seznamy.end(); ++it) {
            const QStringList radky = pred.Seznamy.value(it.key());
            if (!radky.isEmpty() && it.value().size() > radky.size()
                && it.value().mid(0, radky.size()) == radky)
                FPridavajici.insert(it.key());
        }
        for (const QString &mimo : MimoRozsah(List, Zmenene(pred, po)))
            FMimoRozsah << QStringLiteral("[%1] %2: %3").arg(FKde, Tlacitko, mimo);
        // A press that wrote a result, into a field a person types into or a read-only one: its
        // numbers, and the inputs it took, form a figure.
        const QColor barvaVstupu = platform::toQColor(pripravek::Vstup);
        const QList<QWidget *> pole = List->findChildren<QWidget *>();
        if (std::any_of(pole.begin(), pole.end(), [](const QWidget *w) { return znaceni::Spocitano(w); })) {
            const auto vzata = [&barvaVstupu](const QWidget *w) {
                return znaceni::Spocitano(w) || platform::fieldTextColor(w) == barvaVstupu;
            };
            for (const QString &mez : meze::Porusene(List, Kod, vzata))
                FMeze << QStringLiteral("[%1] %2: %3").arg(FKde, Tlacitko, mez);
        }
        // A box that refuses such a number names the quantity by the caption of its button.
        if (const auto *b = List->findChild<QAbstractButton *>(Tlacitko)) {
            const QString titulek = QString(b->text()).remove(QLatin1Char('&'));
            for (const QString &box : std::as_const(po.Boxy)) {
                const QString nazev = NazvanaVelicina(box);
                if (!nazev.isEmpty() && nazev != titulek)
                    FMimoRozsah << QStringLiteral("[%1] %2: the box names \"%3\"").arg(FKde, Tlacitko, nazev);
            }
        }
        return po;
    }

    // Every input typed as Zaklad; or, the i-th input as 10 + 2i (where equal inputs give back
    // what they are, as a driven wheel of the same teeth and speed). False when a field cannot
    // be typed.
    bool Vyplnit(QWidget *List, bool Ruzne)
    {
        const QList<QWidget *> vstupy = Vstupy(List);
        for (qsizetype i = 0; i < vstupy.size(); ++i) {
            QWidget *p = vstupy[i];
            const QString text = Ruzne ? QString::number(10 + 2 * i) : Zaklad;
            if (Psany(p) == text || Psany(p) == ZakladBezCislic)
                continue;
            if (!Napsat(p, text) || (Psany(p).isEmpty() && !Napsat(p, ZakladBezCislic)))
                return false;
        }
        return true;
    }

    // A result: the fields, labels and lists it wrote, and the page before and after its press.
    struct TVysledek
    {
        QSet<QString> Zapsane;
        TSnimek Pred, Po;
    };

    // The inputs filled, the button pressed; while that shows no result, the inputs filled with
    // different numbers, then as at first with one more input left empty. Nothing without a
    // result.
    std::optional<TVysledek> Vysledek(QWidget *List, const QString &Kod, const QString &Tlacitko)
    {
        for (int pokus = 0; pokus < 3; ++pokus) {
            if (!Vyplnit(List, pokus == 1))
                return std::nullopt;
            const QList<QWidget *> vstupy = Vstupy(List);
            // Once with every input, then (at the last filling) with each one left empty.
            const qsizetype prazdnych = pokus == 2 ? vstupy.size() : 0;
            for (qsizetype prazdne = -1; prazdne < prazdnych; ++prazdne) {
                const QString puvodni = prazdne >= 0 ? Psany(vstupy[prazdne]) : QString();
                if (prazdne >= 0 && !Napsat(vstupy[prazdne], QString()))
                    return std::nullopt;
                TSnimek pred;
                const std::optional<TSnimek> po = Stisk(List, Kod, Tlacitko, &pred);
                if (!po)
                    return std::nullopt;
                if (SVysledkem(pred, *po))
                    return TVysledek { Zmenene(pred, *po), pred, *po };
                if (prazdne >= 0 && !Napsat(vstupy[prazdne], puvodni))
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // The result pressed twice more with nothing changed: each press shows what the first showed
    // (FOpakovani notes where not). False when the button could not be pressed.
    bool Opakovat(QWidget *List, const QString &Kod, const QString &Tlacitko, const TVysledek &Vysledek)
    {
        for (int stisk = 2; stisk <= 3; ++stisk) {
            TSnimek pred;
            const std::optional<TSnimek> po = Stisk(List, Kod, Tlacitko, &pred);
            if (!po)
                return false;
            if (const QStringList radky = Opakovani(Vysledek.Pred, Vysledek.Po, pred, *po, FPridavajici);
                !radky.isEmpty())
                FOpakovani << QStringLiteral("[%1] %2 pressed %3 times\n%4")
                                  .arg(FKde, Tlacitko)
                                  .arg(stisk)
                                  .arg(radky.join(QLatin1Char('\n')));
        }
        return true;
    }

    // The number the press of Tlacitko wrote into the field it marked computed, computed back: each
    // input it took (a numeric field in the input colour with a result button of its own) emptied,
    // with the fields it did not take, and its button pressed gives back the input's number,
    // within what the rounding of the numbers shown moves it (four times the relative half digit
    // of each number the back press takes, summed), and it is not refused as a figure no cut has.
    // Where the back press magnifies that rounding (a small inner diameter under a root from a
    // large outer one, whose last digit holds all of it), the number it gives instead gives back
    // the result (DavaVysledek). The page then as it was and the result pressed again (FZpet
    // notes what went otherwise). False when a field could not be typed.
    bool Zpet(QWidget *List, const QString &Tlacitko)
    {
        const QColor barvaVstupu = platform::toQColor(pripravek::Vstup);
        const QList<QWidget *> pole = Vstupy(List);
        QWidget *vysledek = nullptr;
        QList<QWidget *> vzate;
        for (QWidget *w : pole) {
            if (znaceni::Spocitano(w) && Cislo(w))
                vysledek = w;
            else if (platform::fieldTextColor(w) == barvaVstupu && Cislo(w))
                vzate << w;
        }
        if (!vysledek)
            return true;
        QHash<QWidget *, QString> texty;
        for (QWidget *w : pole)
            texty.insert(w, Psany(w));
        for (QWidget *x : std::as_const(vzate)) {
            QAbstractButton *tlacitko = TlacitkoPole(x);
            if (!tlacitko || !tlacitko->isVisible() || !tlacitko->isEnabled())
                continue;
            const auto puvodni = Cislo(x);
            double relativne = 0;
            for (const QWidget *w : std::as_const(vzate)) {
                if (const auto c = Cislo(w); w != x && c->first != 0)
                    relativne += c->second / std::abs(c->first);
            }
            relativne += Cislo(vysledek)->second / std::abs(Cislo(vysledek)->first);
            for (QWidget *w : pole) {
                if (w != vysledek && !vzate.contains(w) && !Psany(w).isEmpty() && !Napsat(w, QString()))
                    return false;
            }
            if (!Napsat(x, QString()))
                return false;
            FOdpovedi.Boxy.clear();
            if (!Stisknout(tlacitko))
                return false;
            const auto zpet = Cislo(x);
            const double tolerance = 4 * std::abs(puvodni->first) * relativne + puvodni->second;
            if (zpet && !(std::abs(zpet->first - puvodni->first) <= tolerance)
                && !DavaVysledek(List, Tlacitko, vysledek, vzate))
                FZpet << QStringLiteral("[%1] %2 gave %3 = %4; %5 computed back from it gives %6")
                             .arg(
                                 FKde, Tlacitko, Nazev(vysledek), Zobrazeny(vysledek), Nazev(x), Zobrazeny(x))
                        + QStringLiteral(" (typed %1)").arg(texty.value(x));
            else if (!zpet && !FOdpovedi.Boxy.isEmpty())
                FZpet << QStringLiteral("[%1] %2 gave %3 = %4; %5 computed back from it is refused: %6")
                             .arg(FKde, Tlacitko, Nazev(vysledek), Zobrazeny(vysledek), Nazev(x),
                                 FOdpovedi.Boxy.join(u'|'));
            for (QWidget *w : pole) {
                if (Psany(w) != texty.value(w) && !Napsat(w, texty.value(w)))
                    return false;
            }
            if (!Stisknout(List, Tlacitko))
                return false;
        }
        return true;
    }

    // Whether the inputs Vzate as they stand, a number computed back among them, give the number
    // the result field Vysledek shows: Tlacitko pressed again shows it within what the rounding of
    // the inputs moves it (four times their relative half digits summed) and the rounding of the
    // two numbers of the result.
    bool DavaVysledek(
        QWidget *List, const QString &Tlacitko, QWidget *Vysledek, const QList<QWidget *> &Vzate)
    {
        const auto pred = Cislo(Vysledek);
        double relativne = 0;
        for (const QWidget *w : Vzate) {
            if (const auto c = Cislo(w); c && c->first != 0)
                relativne += c->second / std::abs(c->first);
        }
        if (!pred || !Stisknout(List, Tlacitko))
            return false;
        const auto po = Cislo(Vysledek);
        return po
            && std::abs(po->first - pred->first) <= 4 * std::abs(pred->first) * relativne + 2 * pred->second;
    }

    // The cases of every result button of every situation of the page, walked in one window:
    // a result, pressed twice more, then each input the result took (every input where none is
    // marked) changed in turn twice (two of the changes), the button pressed, the input typed
    // back and the result pressed again. The buttons that gave no result go to BezVysledku.
    // False when the page did not open or a field could not be typed.
    bool Projit(const QString &Kod, QList<TPripad> &Pripady, QStringList &BezVysledku)
    {
        platform::TabSheet *list = Otevrit(Kod);
        if (!list)
            return false;
        const QColor barvaVstupu = platform::toQColor(pripravek::Vstup);
        // Each input the next of the changes, in turn; the English process starts one further. Of
        // several situations the Czech process walks every other one, the English the rest.
        const int jazyk = QLocale().decimalPoint() == QLatin1Char(',') ? 0 : 1;
        qsizetype zmen = jazyk;
        const QList<TSituace> situace = Situace(list);
        const qsizetype krok = situace.size() > 1 ? 2 : 1;
        for (qsizetype i = krok > 1 ? jazyk : 0; i < situace.size(); i += krok) {
            const TSituace &s = situace[i];
            Ukazat(list, s);
            FKde = zametani::Popis(s);
            for (const QString &tlacitko : Tlacitka(list)) {
                Ukazat(list, s);
                const std::optional<TVysledek> vysledek = Vysledek(list, Kod, tlacitko);
                if (!vysledek) {
                    BezVysledku << zametani::Popis(s) + QLatin1Char(' ') + tlacitko;
                    continue;
                }
                if (!Opakovat(list, Kod, tlacitko, *vysledek) || !Zpet(list, tlacitko))
                    return false;
                const QSet<QString> *zapsane = &vysledek->Zapsane;
                QList<QWidget *> vzate, ostatni;
                for (QWidget *p : Vstupy(list)) {
                    if (zapsane->contains(Nazev(p)) || Psany(p).isEmpty())
                        continue;
                    ostatni << p;
                    if (platform::fieldTextColor(p) == barvaVstupu)
                        vzate << p;
                }
                QList<std::pair<QWidget *, QString>> zmeny;
                for (QWidget *p : vzate.isEmpty() ? ostatni : vzate) {
                    zmeny.append({ p, Zmeny().value(zmen % Zmeny().size()) });
                    zmeny.append({ p, Zmeny().value((zmen + 1) % Zmeny().size()) });
                    ++zmen;
                }
                for (const auto &[p, zmena] : std::as_const(zmeny)) {
                    if (!Vstup(p))
                        continue;
                    const QString zpet = Psany(p);
                    TPripad pripad { s, tlacitko, Nazev(p), zmena, {}, *zapsane, {}, {} };
                    std::optional<TSnimek> po;
                    if (!Napsat(p, zmena) || !(po = Stisk(list, Kod, tlacitko, &pripad.Pred))
                        || !Zpet(list, tlacitko))
                        return false;
                    pripad.Po = *po;
                    pripad.Zapsane += Zmenene(pripad.Pred, pripad.Po);
                    for (QWidget *w : Vstupy(list)) {
                        if (!pripad.Zapsane.contains(Nazev(w)) && w != p)
                            pripad.Vstupy.insert(Nazev(w), Psany(w));
                    }
                    Pripady.append(pripad);
                    // Back to the result.
                    if (!Napsat(p, zpet) || !Stisk(list, Kod, tlacitko))
                        return false;
                }
            }
        }
        return true;
    }

    // The differences of the case from a fresh page: the fields and labels the press writes,
    // every field's marks, the result flag, the boxes and the lists.
    QStringList Rozdily(const TPripad &P, const TSnimek &Pred, const TSnimek &Cerstvy) const
    {
        QStringList radky;
        const QSet<QString> zapsane = P.Zapsane + Zmenene(Pred, Cerstvy);
        for (const QString &n : zapsane) {
            if ((P.Po.Texty.contains(n) || Cerstvy.Texty.contains(n))
                && P.Po.Texty.value(n) != Cerstvy.Texty.value(n))
                radky << QStringLiteral("    %1 shows \"%2\", a fresh page \"%3\"")
                             .arg(n, P.Po.Texty.value(n), Cerstvy.Texty.value(n));
        }
        for (auto it = Cerstvy.Znacky.begin(); it != Cerstvy.Znacky.end(); ++it) {
            if (P.Po.Znacky.value(it.key()) != it.value())
                radky << QStringLiteral("    %1%2, on a fresh page%3")
                             .arg(it.key(), P.Po.Znacky.value(it.key()), it.value());
        }
        if (P.Po.Platny != Cerstvy.Platny)
            radky << QStringLiteral("    result %1, on a fresh page %2").arg(P.Po.Platny).arg(Cerstvy.Platny);
        if (P.Po.Boxy != Cerstvy.Boxy)
            radky << QStringLiteral("    boxes \"%1\", on a fresh page \"%2\"")
                         .arg(P.Po.Boxy.join(u'|'), Cerstvy.Boxy.join(u'|'));
        for (auto it = Cerstvy.Seznamy.begin(); it != Cerstvy.Seznamy.end(); ++it) {
            if (!zapsane.contains(it.key()))
                continue;
            const bool pridava = FPridavajici.contains(it.key());
            const QStringList po
                = Obsah(P.Pred.Seznamy.value(it.key()), P.Po.Seznamy.value(it.key()), pridava);
            const QStringList cerstvy = Obsah(Pred.Seznamy.value(it.key()), it.value(), pridava);
            if (po != cerstvy)
                radky << QStringLiteral("    %1 shows %2, a fresh page %3")
                             .arg(it.key(), Radky(po), Radky(cerstvy));
        }
        return radky;
    }

    // The sweep of the page of the row's command code.
    void Overit() override
    {
        QFETCH(QString, kod);
        QList<TPripad> pripady;
        QStringList bezVysledku;
        FPridavajici.clear();
        FMimoRozsah.clear();
        FOpakovani.clear();
        FMeze.clear();
        FZpet.clear();
        QVERIFY2(Projit(kod, pripady, bezVysledku), qPrintable(kod));
        QStringList rozdily;
        platform::TabSheet *list = Otevrit(kod);
        QVERIFY(list);
        for (const TPripad &p : pripady) {
            Ukazat(list, p.Situace);
            FKde = zametani::Popis(p.Situace) + QStringLiteral(", fresh page");
            // The other inputs as the case had them, the fields the presses wrote emptied, the
            // changed input last, as it was typed there.
            QWidget *zmenene = nullptr;
            for (QWidget *w : Vstupy(list)) {
                if (Nazev(w) == p.Pole)
                    zmenene = w;
                else if (const QString text = p.Vstupy.value(Nazev(w)); Psany(w) != text)
                    QVERIFY(Napsat(w, text));
            }
            QVERIFY2(zmenene && Napsat(zmenene, p.Zmena), qPrintable(p.Popis()));
            TSnimek pred;
            const std::optional<TSnimek> cerstvy = Stisk(list, kod, p.Tlacitko, &pred);
            QVERIFY(cerstvy);
            if (const QStringList radky = Rozdily(p, pred, *cerstvy); !radky.isEmpty())
                rozdily << p.Popis() + QLatin1Char('\n') + radky.join(QLatin1Char('\n'));
        }
        if (!bezVysledku.isEmpty())
            qInfo().noquote() << "no result:" << bezVysledku.join(QStringLiteral(", "));
        QVERIFY2(FOpakovani.isEmpty(), qPrintable(FOpakovani.join(QLatin1Char('\n'))));
        QVERIFY2(FMeze.isEmpty(),
            qPrintable(QStringLiteral("numbers no figure has:\n") + FMeze.join(QLatin1Char('\n'))));
        QVERIFY2(FZpet.isEmpty(),
            qPrintable(QStringLiteral("results that computed back give other inputs:\n")
                + FZpet.join(QLatin1Char('\n'))));
        QVERIFY2(FMimoRozsah.isEmpty(),
            qPrintable(QStringLiteral("numbers their fields would not take:\n")
                + FMimoRozsah.join(QLatin1Char('\n'))));
        QVERIFY2(rozdily.isEmpty(), qPrintable(rozdily.join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    void cleanup()
    {
        platform::setModalResponder(&testsupport::modals());
        FOkno.reset();
        pripravek::ZpetDoCestiny();
    }
};

PELVANT_TEST(tst_StiskJakoCerstvy)
#include "tst_StiskJakoCerstvy.moc"
