#include "platform/widgets/ListView.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <memory>

namespace {

using namespace zametani;

// Inputs by name in a message.
QString Text(const QList<std::pair<QString, QString>> &Vstupy)
{
    QStringList texty;
    for (const auto &[nazev, text] : Vstupy)
        texty << nazev + QStringLiteral("=\"") + text + QLatin1Char('"');
    return texty.join(QLatin1Char(' '));
}

// One case: with every figure of the page shown, the input Pole typed as Zmena and the button
// Tlacitko pressed (none on a page without buttons).
struct TPripad
{
    TSituace Situace;
    QString Pole;
    QString Zmena;
    QString Tlacitko;
    // Every input as the fields held it then, by name, in the order of the sheet.
    QList<std::pair<QString, QString>> Vstupy;
    TObraz Pred, Po;

    QString Popis() const
    {
        return QStringLiteral("[%1] %2 typed \"%3\", then %4 pressed")
            .arg(zametani::Popis(Situace), Pole, Zmena,
                Tlacitko.isEmpty() ? QStringLiteral("nothing") : Tlacitko);
    }
};

} // namespace

// Every figure a page derives from its inputs (a read-only field, a label beside a result, a
// list, a list box, the rows of its report) shows what a fresh page shows with the same inputs
// after the same press: the value for the inputs as they stand, never one that inputs typed over
// since gave. On each sub-page and choice of every page, opened through its action in the
// process's locale (CTest entries in Czech and in English; of several situations each process
// walks every other one): every input typed as a person does, every button pressed so that every
// figure shows, then, input by input, the input typed anew and the button after its own pressed.
// The fresh page is a second window of the page, in which each case types its inputs and presses
// once.
class tst_OdvozeneHodnoty : public zametani::TZametaniOblasti
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TOdpovedi FOdpovedi;
    // The lists of the page whose presses add rows below those they show.
    QSet<QString> FZaznamy;

    // The i-th input typed as 10 + 2i, or as the Roman numeral X where a field takes no digits.
    bool Vyplnit(QWidget *List)
    {
        const QList<QWidget *> vstupy = Vstupy(List);
        for (qsizetype i = 0; i < vstupy.size(); ++i) {
            QWidget *p = vstupy[i];
            const QString text = QString::number(10 + 2 * i);
            if (Psany(p) == text)
                continue;
            if (!Napsat(*FOkno, p, text) || (Psany(p).isEmpty() && !Napsat(*FOkno, p, QStringLiteral("X"))))
                return false;
        }
        return true;
    }

    // The inputs as the sheet holds them, by name.
    static QList<std::pair<QString, QString>> Zadane(QWidget *List)
    {
        QList<std::pair<QString, QString>> vstupy;
        for (QWidget *w : Vstupy(List))
            vstupy.append({ Nazev(w), Psany(w) });
        return vstupy;
    }

    // The inputs of the case typed, the changed one last, until they all hold what they held
    // then (a field may fill another, as a count its angle). Each input is first typed as 1 and
    // left, so that nothing an earlier case left in the window passes for what a fresh page
    // shows.
    bool Zadat(QWidget *List, const TPripad &P)
    {
        for (QWidget *w : Vstupy(List)) {
            if (!Napsat(*FOkno, w, QStringLiteral("1")))
                return false;
        }
        for (int pokus = 0; pokus < 3; ++pokus) {
            QWidget *zmenene = nullptr;
            for (QWidget *w : Vstupy(List)) {
                const auto text = std::find_if(P.Vstupy.begin(), P.Vstupy.end(),
                    [w](const std::pair<QString, QString> &v) { return v.first == Nazev(w); });
                if (Nazev(w) == P.Pole)
                    zmenene = w;
                else if (text != P.Vstupy.end() && Psany(w) != text->second
                    && !Napsat(*FOkno, w, text->second))
                    return false;
            }
            if (!zmenene || !Napsat(*FOkno, zmenene, P.Zmena))
                return false;
            if (Zadane(List) == P.Vstupy)
                return true;
        }
        return false;
    }

    // Presses the button Tlacitko (none when it is empty); a list the press adds rows to, below
    // those it showed, is a log of results. False when the sheet has no such button.
    bool Stisk(QWidget *List, const QString &Kod, const QString &Tlacitko)
    {
        if (Tlacitko.isEmpty())
            return true;
        const TObraz pred = Obraz(List, Kod, false);
        if (!Stisknout(List, Tlacitko))
            return false;
        const TObraz po = Obraz(List, Kod, false);
        for (auto it = po.Prvky.begin(); it != po.Prvky.end(); ++it) {
            const QString radky = pred.Prvky.value(it.key());
            if (!radky.isEmpty() && it->startsWith(radky + QLatin1Char('\n')))
                FZaznamy.insert(it.key());
        }
        return true;
    }

    // The cases of every situation of the page in one window. False when the page did not open
    // or a field could not be typed.
    bool Projit(const QString &Kod, QList<TPripad> &Pripady)
    {
        platform::TabSheet *list = Otevrit(FOkno, FOdpovedi, Kod);
        if (!list)
            return false;
        const int jazyk = QLocale().decimalPoint() == QLatin1Char(',') ? 0 : 1;
        const QList<TSituace> situace = Situace(list);
        const qsizetype krok = situace.size() > 1 ? 2 : 1;
        for (qsizetype i = krok > 1 ? jazyk : 0; i < situace.size(); i += krok) {
            const TSituace &s = situace[i];
            Ukazat(list, s);
            if (!Vyplnit(list))
                return false;
            const QStringList tlacitka = Tlacitka(list);
            for (const QString &t : tlacitka)
                Stisk(list, Kod, t);
            const qsizetype pocet = Vstupy(list).size();
            for (qsizetype v = 0; v < pocet; ++v) {
                Ukazat(list, s);
                QWidget *pole = Vstupy(list).value(v);
                if (!pole)
                    continue;
                TPripad pripad { s, Nazev(pole), QString::number(3 + v),
                    tlacitka.isEmpty() ? QString() : tlacitka[(v + 1) % tlacitka.size()], {}, {}, {} };
                if (!Napsat(*FOkno, pole, pripad.Zmena))
                    return false;
                pripad.Zmena = Psany(pole);
                pripad.Vstupy = Zadane(list);
                pripad.Pred = Obraz(list, Kod, false);
                if (!Stisk(list, Kod, pripad.Tlacitko))
                    return false;
                pripad.Po = Obraz(list, Kod);
                Pripady.append(pripad);
            }
        }
        return true;
    }

    void Overit() override
    {
        QFETCH(QString, kod);
        QList<TPripad> pripady;
        FZaznamy.clear();
        QVERIFY2(Projit(kod, pripady), qPrintable(kod));
        platform::TabSheet *list = Otevrit(FOkno, FOdpovedi, kod);
        QVERIFY(list);
        QStringList rozdily, nedosazene;
        for (const TPripad &p : pripady) {
            Ukazat(list, p.Situace);
            // Inputs a person cannot type (a computed negative diameter) make no fresh page.
            if (!Zadat(list, p)) {
                nedosazene << p.Popis()
                        + QStringLiteral(": the inputs %1, not %2").arg(Text(Zadane(list)), Text(p.Vstupy));
                continue;
            }
            const TObraz pred = Obraz(list, kod, false);
            if (!p.Tlacitko.isEmpty())
                QVERIFY(Stisknout(list, p.Tlacitko));
            TObraz po = p.Po, cerstvy = Obraz(list, kod);
            po.Pridane(p.Pred, FZaznamy);
            cerstvy.Pridane(pred, FZaznamy);
            if (const QStringList radky = Rozdily(po, cerstvy); !radky.isEmpty())
                rozdily << p.Popis() + QLatin1Char('\n') + radky.join(QLatin1Char('\n'));
        }
        if (!nedosazene.isEmpty())
            qInfo().noquote() << "not typed:" << nedosazene.join(QLatin1Char('\n'));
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

PELVANT_TEST(tst_OdvozeneHodnoty)
#include "tst_OdvozeneHodnoty.moc"
