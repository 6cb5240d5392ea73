#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QTest>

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
// every other one), each input the result took typed key by key, emptied, far below or far
// above the others in turn. The fresh page is a second window of the page, in which each case
// types its inputs (the fields the presses wrote left empty) and presses once.
class tst_StiskJakoCerstvy : public zametani::TZametaniOblasti
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TOdpovedi FOdpovedi;
    // The lists of the page whose presses add rows to those they show.
    QSet<QString> FPridavajici;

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

    // The inputs filled, the button pressed; while that shows no result, the inputs filled with
    // different numbers, then as at first with one more input left empty. The fields, labels
    // and lists the result wrote; nothing without one.
    std::optional<QSet<QString>> Vysledek(QWidget *List, const QString &Kod, const QString &Tlacitko)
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
                    return Zmenene(pred, *po);
                if (prazdne >= 0 && !Napsat(vstupy[prazdne], puvodni))
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // The cases of every result button of every situation of the page, walked in one window:
    // a result, then each input the result took (every input where none is marked) changed in
    // turn, the button pressed, the input typed back and the result pressed again. The buttons
    // that gave no result go to BezVysledku. False when the page did not open or a field could
    // not be typed.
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
            for (const QString &tlacitko : Tlacitka(list)) {
                Ukazat(list, s);
                const std::optional<QSet<QString>> zapsane = Vysledek(list, Kod, tlacitko);
                if (!zapsane) {
                    BezVysledku << zametani::Popis(s) + QLatin1Char(' ') + tlacitko;
                    continue;
                }
                QList<QWidget *> vzate, ostatni;
                for (QWidget *p : Vstupy(list)) {
                    if (zapsane->contains(Nazev(p)) || Psany(p).isEmpty())
                        continue;
                    ostatni << p;
                    if (platform::fieldTextColor(p) == barvaVstupu)
                        vzate << p;
                }
                for (QWidget *p : vzate.isEmpty() ? ostatni : vzate) {
                    if (!Vstup(p))
                        continue;
                    const QString zpet = Psany(p);
                    const QString zmena = Zmeny().value(zmen++ % Zmeny().size());
                    TPripad pripad { s, tlacitko, Nazev(p), zmena, {}, *zapsane, {}, {} };
                    std::optional<TSnimek> po;
                    if (!Napsat(p, zmena) || !(po = Stisk(list, Kod, tlacitko, &pripad.Pred)))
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
        QVERIFY2(Projit(kod, pripady, bezVysledku), qPrintable(kod));
        QStringList rozdily;
        platform::TabSheet *list = Otevrit(kod);
        QVERIFY(list);
        for (const TPripad &p : pripady) {
            Ukazat(list, p.Situace);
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
