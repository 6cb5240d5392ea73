#include "platform/widgets/ListView.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>
#include <optional>

namespace {

using namespace zametani;

// The row below a page: the hint of what a press needs (its heading "lbl…Vyplnit" and text
// "lbl…CoVyplnit") and the page's message line ("lblHlaseni…").
bool Spodek(const QString &Nazev)
{
    return Nazev.startsWith(QLatin1String("lbl"))
        && (Nazev.endsWith(QLatin1String("Vyplnit")) || Nazev.startsWith(QLatin1String("lblHlaseni")));
}

// What a sheet shows, by name: each text field's and named label's text (of those on screen),
// each list's rows.
struct TSnimek
{
    QHash<QString, QString> Texty;
    QSet<QString> Pole;
    QHash<QString, QStringList> Seznamy;
    QStringList Boxy;
};

// The texts that hold no number, as a person types them before the first digit: the locale's
// decimal separator, a minus, a minus and the separator (each where the field takes it).
QStringList BezCisla()
{
    const QString oddelovac = QLocale().decimalPoint();
    return { oddelovac, QStringLiteral("-"), QStringLiteral("-") + oddelovac };
}

// A text that shows the number 0 ("0", "0,000").
bool Nula(const QString &Text)
{
    return std::any_of(Text.begin(), Text.end(), [](QChar c) { return c.isDigit(); })
        && std::none_of(
            Text.begin(), Text.end(), [](QChar c) { return c.isDigit() && c != QLatin1Char('0'); });
}

// The mouse brought over a button from its corner to its centre: the button feels the mouse
// enter also where it came to stand under a mouse that had not moved (a choice switched).
void Najet(QWidget *Tlacitko)
{
    QTest::mouseMove(Tlacitko, QPoint(1, 1));
    QTest::mouseMove(Tlacitko, Tlacitko->rect().center());
}

TSnimek Snimek(QWidget *List)
{
    TSnimek s;
    for (QWidget *w : List->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (Textove(w)) {
            s.Texty.insert(Nazev(w), Zobrazeny(w));
            s.Pole.insert(Nazev(w));
        } else if (auto *popisek = qobject_cast<QLabel *>(w); popisek && !w->objectName().isEmpty())
            s.Texty.insert(w->objectName(), popisek->text());
        else if (auto *seznam = qobject_cast<platform::ListView *>(w))
            s.Seznamy.insert(w->objectName(), Radky(seznam));
    }
    return s;
}

// The field a result button writes: the text field beside it in its row of the grid, else the
// field named as the button ("bbKuzelVelky": "jvceKuzelVelky"; "bbRezSilaSila": the input among
// "jvceRezSilaSila…"); nullptr where there is none.
QWidget *PoleTlacitka(QWidget *List, QWidget *Tlacitko)
{
    for (QGridLayout *mrizka : List->findChildren<QGridLayout *>()) {
        const int i = mrizka->indexOf(Tlacitko);
        if (i < 0)
            continue;
        int radek = 0, sloupec = 0, vyska = 0, sirka = 0;
        mrizka->getItemPosition(i, &radek, &sloupec, &vyska, &sirka);
        const QLayoutItem *vedle = mrizka->itemAtPosition(radek, sloupec + sirka);
        if (vedle && vedle->widget() && Textove(vedle->widget()))
            return vedle->widget();
    }
    QString kmen = Tlacitko->objectName();
    kmen.remove(QRegularExpression(QStringLiteral("^(bb|btn|bbtn)")));
    QWidget *pole = nullptr;
    for (QWidget *w : List->findChildren<QWidget *>()) {
        QString nazev = w->objectName();
        if (!Textove(w) || !nazev.remove(QRegularExpression(QStringLiteral("^(jvce|jvse)"))).startsWith(kmen))
            continue;
        if (nazev == kmen)
            return w;
        if (Vstup(w))
            pole = w;
    }
    return pole;
}

} // namespace

// A press whose inputs match no formula shows no number: every field, label and list shows what
// the page shows for the same inputs with the result field empty, as no press left it, no box
// comes, and the row below the page still names what the press needs. Every result button of
// every sub-page and choice of every page, opened through its action in the process's locale
// (two CTest entries, Czech and English), hovered and pressed as a person does: with every input
// emptied (the hint stays as the hovered button showed it); with every input typed but one
// emptied, where that leaves the button without an underline (no combination of its inputs
// whole); and with that input holding each text that is no number either, what a person types
// before the first digit (the locale's decimal separator, a minus, a minus and the separator,
// each where the field takes it): no underline, and the row below the page as with the input
// emptied. The oracle is the
// same page before the press, the result field emptied by typing, on which no press computed
// anything. The other buttons of the pages, which tell no combination of inputs (the precision
// sheets, the conversions), pressed with no input typed show nothing in their field and no 0
// nobody computed, and show with an input holding such a text what they show with it emptied,
// boxes and the rows a log gains included.
class tst_StiskBezVstupu : public zametani::TZametaniOblasti
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TOdpovedi FOdpovedi;
    int FStisku = 0;

    bool Napsat(QWidget *Pole, const QString &Text) { return zametani::Napsat(*FOkno, Pole, Text); }

    // How a case holds the row below the page after the press: as the hovered button showed it
    // before (nothing typed), as it may (one input short: a page may say why), or as SpodekBez
    // gives it (the same press with the input emptied).
    enum class TSpodek { Napoveda, Volny, Jako };

    // The page as its inputs leave it with the field of Tlacitko empty (typed so, or a read-only
    // field without its text), hovered: what a press that computes nothing shows. Then, the field
    // typed back, Tlacitko hovered and pressed as a person does; what the press shows otherwise, a
    // line each in Rozdily (Kde names the case). The row below the page after the press.
    QHash<QString, QString> Stisk(QWidget *List, QPushButton *Tlacitko, const QString &Kde, TSpodek Kontrola,
        const QHash<QString, QString> &SpodekBez, QStringList &Rozdily)
    {
        QWidget *pole = PoleTlacitka(List, Tlacitko);
        const QString text = pole ? Psany(pole) : QString();
        const bool psany = pole && Vstup(pole) && !text.isEmpty();
        if (psany && !Napsat(pole, QString()))
            return {};
        Najet(Tlacitko);
        TSnimek cerstvy = Snimek(List);
        if (pole && cerstvy.Texty.contains(Nazev(pole)))
            cerstvy.Texty[Nazev(pole)] = QString();
        if (psany && !Napsat(pole, text))
            return {};
        Najet(Tlacitko);
        const TSnimek pred = Snimek(List);
        FOdpovedi.Boxy.clear();
        ++FStisku;
        if (!Stisknout(Tlacitko)) {
            Rozdily << Kde + QStringLiteral(": the press did not end");
            return {};
        }
        const TSnimek po = Snimek(List);
        QStringList radky;
        QSet<QString> nazvy(po.Texty.keyBegin(), po.Texty.keyEnd());
        nazvy.unite(QSet<QString>(cerstvy.Texty.keyBegin(), cerstvy.Texty.keyEnd()));
        const QString skryty = QStringLiteral("(hidden)");
        QHash<QString, QString> spodek;
        for (const QString &n : std::as_const(nazvy)) {
            QString ocekavany = cerstvy.Texty.value(n, skryty);
            if (Spodek(n)) {
                spodek.insert(n, po.Texty.value(n, skryty));
                if (Kontrola == TSpodek::Volny)
                    continue;
                ocekavany = Kontrola == TSpodek::Napoveda ? pred.Texty.value(n, skryty)
                                                          : SpodekBez.value(n, skryty);
            }
            if (po.Texty.value(n, skryty) != ocekavany)
                radky << QStringLiteral("    %1 shows \"%2\", expected \"%3\"")
                             .arg(n, po.Texty.value(n, skryty), ocekavany);
        }
        for (auto it = po.Seznamy.begin(); it != po.Seznamy.end(); ++it) {
            if (*it != cerstvy.Seznamy.value(it.key()))
                radky << QStringLiteral("    %1 shows %2 rows, expected %3")
                             .arg(it.key())
                             .arg(it->size())
                             .arg(cerstvy.Seznamy.value(it.key()).size());
        }
        if (!FOdpovedi.Boxy.isEmpty())
            radky << QStringLiteral("    boxes \"%1\"").arg(FOdpovedi.Boxy.join(u'|'));
        if (!radky.isEmpty())
            Rozdily << Kde + QLatin1Char('\n') + radky.join(QLatin1Char('\n'));
        return spodek;
    }

    // Tlacitko hovered and pressed: what the page then shows, with the boxes of the press; of a
    // list the press added rows to (a log of results), the rows it added.
    std::optional<TSnimek> Stisknuto(QWidget *List, QPushButton *Tlacitko)
    {
        Najet(Tlacitko);
        const TSnimek pred = Snimek(List);
        FOdpovedi.Boxy.clear();
        ++FStisku;
        if (!Stisknout(Tlacitko))
            return std::nullopt;
        TSnimek po = Snimek(List);
        po.Boxy = FOdpovedi.Boxy;
        for (auto it = po.Seznamy.begin(); it != po.Seznamy.end(); ++it) {
            const QStringList radky = pred.Seznamy.value(it.key());
            if (!radky.isEmpty() && it->mid(0, radky.size()) == radky)
                *it = it->mid(radky.size());
        }
        return po;
    }

    // A button without an underline, which tells no combination of its inputs (a page may compute
    // from its choices alone), pressed with no input typed: its field shows nothing, and no field
    // shows a 0 that the page did not show before.
    void ZadnyVstup(QWidget *List, QPushButton *Tlacitko, const QString &Kde, QStringList &Rozdily)
    {
        const TSnimek pred = Snimek(List);
        const std::optional<TSnimek> po = Stisknuto(List, Tlacitko);
        if (!po) {
            Rozdily << Kde + QStringLiteral(": the press did not end");
            return;
        }
        QStringList radky;
        if (QWidget *pole = PoleTlacitka(List, Tlacitko); pole && !Zobrazeny(pole).isEmpty())
            radky << QStringLiteral("    %1 shows \"%2\"").arg(Nazev(pole), Zobrazeny(pole));
        for (const QString &n : po->Pole) {
            const QString text = po->Texty.value(n);
            if (Nula(text) && text != pred.Texty.value(n))
                radky << QStringLiteral("    %1 shows \"%2\", before the press \"%3\"")
                             .arg(n, text, pred.Texty.value(n));
        }
        if (!radky.isEmpty())
            Rozdily << Kde + QLatin1Char('\n') + radky.join(QLatin1Char('\n'));
    }

    // Types Texty back into the fields whose text a press or a case changed.
    bool Obnovit(const QList<QWidget *> &Vstupy, const QStringList &Texty)
    {
        for (qsizetype i = 0; i < Vstupy.size(); ++i) {
            if (Psany(Vstupy[i]) != Texty[i] && !Napsat(Vstupy[i], Texty[i]))
                return false;
        }
        return true;
    }

    // A button without an underline, which tells no combination of inputs: with every input
    // typed but one, that one emptied and then holding each text that is no number, the press
    // shows the same (the field of that text but its own text). False when a field could not be
    // typed.
    bool Stejne(QWidget *List, QPushButton *Tlacitko, const QString &Kde, const QList<QWidget *> &Vstupy,
        const QStringList &Texty, QStringList &Rozdily)
    {
        for (qsizetype i = 0; i < Vstupy.size(); ++i) {
            if (!Obnovit(Vstupy, Texty))
                return false;
            if (!Tlacitko->isVisible() || !Tlacitko->isEnabled())
                break;
            if (!Napsat(Vstupy[i], QString()))
                return false;
            const std::optional<TSnimek> prazdne = Stisknuto(List, Tlacitko);
            for (const QString &bezCisla : BezCisla()) {
                if (!Obnovit(Vstupy, Texty) || !Napsat(Vstupy[i], bezCisla))
                    return false;
                if (Psany(Vstupy[i]) != bezCisla)
                    continue;
                Porovnat(List, Tlacitko, prazdne,
                    QStringLiteral("[%1] %2 with %3 holding \"%4\"")
                        .arg(Kde, Tlacitko->objectName(), Nazev(Vstupy[i]), bezCisla),
                    Nazev(Vstupy[i]), Rozdily);
            }
        }
        return true;
    }

    // Tlacitko pressed: what the page shows but the text of field Pole, the boxes and the rows the
    // lists gained, against Prazdne, the same press with the field emptied; Kde names the case.
    void Porovnat(QWidget *List, QPushButton *Tlacitko, const std::optional<TSnimek> &Prazdne,
        const QString &Kde, const QString &Pole, QStringList &Rozdily)
    {
        const std::optional<TSnimek> bezCisla = Stisknuto(List, Tlacitko);
        if (!Prazdne || !bezCisla) {
            Rozdily << Kde + QStringLiteral(": the press did not end");
            return;
        }
        QStringList radky;
        for (auto it = bezCisla->Texty.begin(); it != bezCisla->Texty.end(); ++it) {
            if (it.key() != Pole && *it != Prazdne->Texty.value(it.key()))
                radky << QStringLiteral("    %1 shows \"%2\", with the input emptied \"%3\"")
                             .arg(it.key(), *it, Prazdne->Texty.value(it.key()));
        }
        for (auto it = bezCisla->Seznamy.begin(); it != bezCisla->Seznamy.end(); ++it) {
            if (*it != Prazdne->Seznamy.value(it.key()))
                radky << QStringLiteral("    %1 shows %2 rows, with the input emptied %3")
                             .arg(it.key())
                             .arg(it->size())
                             .arg(Prazdne->Seznamy.value(it.key()).size());
        }
        if (bezCisla->Boxy != Prazdne->Boxy)
            radky << QStringLiteral("    boxes \"%1\", with the input emptied \"%2\"")
                         .arg(bezCisla->Boxy.join(u'|'), Prazdne->Boxy.join(u'|'));
        if (!radky.isEmpty())
            Rozdily << Kde + QLatin1Char('\n') + radky.join(QLatin1Char('\n'));
    }

    // The cases of one situation of the page; false when a field could not be typed.
    bool ProjitSituaci(QWidget *List, const TSituace &Situace, QStringList &Rozdily)
    {
        const QString kde = Popis(Situace);
        Ukazat(List, Situace);
        QList<QPushButton *> tlacitka;
        for (const QString &n : Tlacitka(List)) {
            if (auto *b = List->findChild<QPushButton *>(n))
                tlacitka << b;
        }
        // Nothing typed.
        for (QWidget *p : Vstupy(List)) {
            if (!Psany(p).isEmpty() && !Napsat(p, QString()))
                return false;
        }
        const bool sVstupy = !Vstupy(List).isEmpty();
        for (QPushButton *b : std::as_const(tlacitka)) {
            Ukazat(List, Situace);
            const QString kdeZadny = QStringLiteral("[%1] %2 with no input").arg(kde, b->objectName());
            if (qobject_cast<platform::ResultButton *>(b))
                Stisk(List, b, kdeZadny, TSpodek::Napoveda, {}, Rozdily);
            else if (sVstupy)
                ZadnyVstup(List, b, kdeZadny, Rozdily);
        }
        // Every input typed but one: emptied, then holding each text that is no number either.
        Ukazat(List, Situace);
        if (!zametani::Vyplnit(*FOkno, List, false))
            return false;
        const QList<QWidget *> vstupy = Vstupy(List);
        QStringList texty;
        for (QWidget *p : vstupy)
            texty << Psany(p);
        for (QPushButton *tlacitko : std::as_const(tlacitka)) {
            auto *b = qobject_cast<platform::ResultButton *>(tlacitko);
            if (!b) {
                if (!Stejne(List, tlacitko, kde, vstupy, texty, Rozdily))
                    return false;
                continue;
            }
            for (qsizetype i = 0; i < vstupy.size(); ++i) {
                if (!Obnovit(vstupy, texty))
                    return false;
                if (!b->isVisible() || !b->isEnabled() || !b->isUnderlined())
                    break;
                if (PoleTlacitka(List, b) == vstupy[i] || !Napsat(vstupy[i], QString()))
                    continue;
                // An input the button's combinations can do without (still underlined) is held to
                // the press with it emptied; one they need, to the page before the press.
                const bool podtrzeno = b->isUnderlined();
                const QString kdeBez
                    = QStringLiteral("[%1] %2 with %3").arg(kde, b->objectName(), Nazev(vstupy[i]));
                std::optional<TSnimek> prazdne;
                QHash<QString, QString> spodek;
                if (podtrzeno)
                    prazdne = Stisknuto(List, b);
                else
                    spodek = Stisk(List, b, kdeBez + QStringLiteral(" empty"), TSpodek::Volny, {}, Rozdily);
                for (const QString &bezCisla : BezCisla()) {
                    if (!Obnovit(vstupy, texty) || !Napsat(vstupy[i], bezCisla))
                        return false;
                    if (Psany(vstupy[i]) != bezCisla)
                        continue;
                    const QString kdeText = kdeBez + QStringLiteral(" holding \"%1\"").arg(bezCisla);
                    if (b->isUnderlined() != podtrzeno)
                        Rozdily << kdeText
                                + QStringLiteral(": underlined %1, when empty %2")
                                      .arg(b->isUnderlined())
                                      .arg(podtrzeno);
                    else if (podtrzeno)
                        Porovnat(List, b, prazdne, kdeText, Nazev(vstupy[i]), Rozdily);
                    else
                        Stisk(List, b, kdeText, TSpodek::Jako, spodek, Rozdily);
                }
            }
        }
        return Obnovit(vstupy, texty);
    }

    void Overit() override
    {
        QFETCH(QString, kod);
        platform::TabSheet *list = Otevrit(FOkno, FOdpovedi, kod);
        QVERIFY(list);
        QStringList rozdily;
        FStisku = 0;
        for (const TSituace &s : zametani::Situace(list))
            QVERIFY2(ProjitSituaci(list, s, rozdily), qPrintable(kod));
        qInfo().noquote() << FStisku << "presses";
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

PELVANT_TEST(tst_StiskBezVstupu)
#include "tst_StiskBezVstupu.moc"
