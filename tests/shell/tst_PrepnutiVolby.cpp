#include "frame/VystupyStranek.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/StavStranky.h"
#include "tests/shell/VolbyStranek.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <optional>

namespace {

using namespace zametani;
using volby::TVolba;
using volby::TZpusob;

using stav::TStavVoleb;

// The items a sheet's choices show: every page control's page, then the choice switched, then
// the other choices a person can change.
TStavVoleb StavVoleb(QWidget *List, const TVolba &Prepnuta)
{
    TStavVoleb stav;
    QList<TVolba> volby = volby::Volby(List);
    volby.removeAll(Prepnuta);
    volby.prepend(Prepnuta);
    for (int i = 0; i < List->findChildren<platform::PageControl *>().size(); ++i)
        volby.prepend({ TVolba::Zalozky, i });
    for (const TVolba &v : std::as_const(volby)) {
        if (std::none_of(stav.begin(), stav.end(), [&v](const auto &s) { return s.first == v; }))
            stav.append({ v, volby::Polozka(List, v) });
    }
    return stav;
}

// One case: with a result of Tlacitko (none: the page computes as it is typed), the choice
// switched the way Zpusob.
struct TPripad
{
    TSituace Situace;
    TVolba Volba;
    TZpusob Zpusob;
    QString Zmena; // the choice and its items before and after, for messages
    QString Tlacitko;
    // The choices and the inputs after the switch, the fields the press wrote left out.
    TStavVoleb Volby;
    stav::TVstupy Vstupy;
    // The fields typed since the window opened that the press did not write: inputs, which a
    // choice that no longer takes them may leave as they were typed.
    QSet<QString> Psane;
    // The lists of results the presses add rows to: a record of earlier results, which a
    // switch leaves.
    QSet<QString> Zaznamy;
    TObraz Po;

    QString Popis() const
    {
        return QStringLiteral("[%1] %2 by %3 after %4")
            .arg(zametani::Popis(Situace), Zmena, volby::Popis(Zpusob),
                Tlacitko.isEmpty() ? QStringLiteral("the inputs typed") : Tlacitko);
    }
};

// A row of a page: a choice of one of its sub-pages (none on a sub-page without choices) and the
// result button it tries first; each choice of the page starts one further than the one before,
// on the page's earlier sub-pages too.
struct TCast
{
    TSituace Situace;
    std::optional<TVolba> Volba;
    int Tlacitko = 0;
};

} // namespace

Q_DECLARE_METATYPE(TCast)

// A switch of a page's choice (a drop-down box, a radio group, a check box, a tool bar of kinds,
// a tab whose results show outside it) leaves no number of the choice before anywhere: after a
// result and the switch, every field, label, list, chart and the report show what a fresh window
// shows with the new choice and the same inputs, before the press that gave the result or after
// it (where the page computes again at once). On each sub-page of every page, opened through its
// action in the process's locale (CTest entries in Czech with the results coloured and English
// without their look), every choice a person can change (a row each) is switched after a result
// with the keys, with the mouse and with a notch of the wheel, as each applies. A tab switch is
// walked in a window of its own, so that the sub-page it shows holds only what the switch left
// there. The fresh window of each case is opened anew, its choices made and its inputs typed as
// the case left them, the fields the press wrote left empty (once for cases that leave the same).
class tst_PrepnutiVolby : public zametani::TZametaniOblasti
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TOdpovedi FOdpovedi;
    // The fields typed since the window opened.
    QSet<QString> FPsane;
    // The switches a page put back.
    QStringList FVracene;

    static bool Barvy() { return QLocale().decimalPoint() == QLatin1Char(','); }

    platform::TabSheet *Otevrit(const QString &Kod, const TSituace &Situace)
    {
        platform::TabSheet *list = zametani::Otevrit(FOkno, FOdpovedi, Kod, Barvy());
        FPsane.clear();
        if (list)
            Ukazat(list, Situace);
        return list;
    }

    // A result: the button that gave it (none: the page shows what it shows for its inputs) and
    // the fields, labels and lists the press wrote.
    struct TVysledek
    {
        QString Tlacitko;
        QSet<QString> Zapsane;
    };

    // The inputs of the sheet filled, those typed kept in FPsane; false when a field cannot be
    // typed.
    bool Vyplnit(QWidget *List, bool Ruzne)
    {
        if (!zametani::Vyplnit(*FOkno, List, Ruzne))
            return false;
        for (QWidget *w : Vstupy(List))
            FPsane.insert(Nazev(w));
        return true;
    }

    // A result of the sheet: its inputs filled and the buttons tried from the Prvni-th on, with
    // the inputs typed alike, then each a number of its own, until one shows a result. Without
    // one (a page without buttons, a table that only shows the rows of its choice) the inputs
    // typed; nothing when a field cannot be typed.
    std::optional<TVysledek> Vysledek(QWidget *List, const QString &Kod, int Prvni, bool &Bez)
    {
        const QStringList tlacitka = Tlacitka(List);
        for (qsizetype i = 0; i < tlacitka.size(); ++i) {
            const QString &tlacitko = tlacitka[(Prvni + i) % tlacitka.size()];
            for (const bool ruzne : { false, true }) {
                if (!Vyplnit(List, ruzne))
                    return std::nullopt;
                const TObraz pred = Obraz(List, Kod, false, true);
                if (!Stisknout(List, tlacitko))
                    return std::nullopt;
                const TObraz po = Obraz(List, Kod, false, true);
                const QSet<QString> zapsane = stav::Zmenene(pred, po);
                for (const QString &n : zapsane) {
                    if (const QString text = po.Prvky.value(n); !text.isEmpty() && text != QLatin1String("0"))
                        return TVysledek { tlacitko, zapsane };
                }
            }
        }
        Bez = !tlacitka.isEmpty();
        if (!Vyplnit(List, false))
            return std::nullopt;
        return TVysledek {};
    }

    // The case of choice Volba switched the way Zpusob in the sheet List after a result (after the
    // inputs typed where no press gives one: to BezVysledku); nothing where the sheet puts the
    // choice back (to FVracene). A choice the way cannot reach or an input that cannot be typed
    // goes to Chyby.
    std::optional<TPripad> Pripad(QWidget *List, const QString &Kod, const TSituace &Situace,
        const TVolba &Volba, TZpusob Zpusob, int Tlacitko, QStringList &BezVysledku, QStringList &Chyby)
    {
        const QString predtim = QStringLiteral("%1 \"%2\"")
                                    .arg(volby::Nazev(List, Volba),
                                        volby::Polozky(List, Volba).value(volby::Polozka(List, Volba)));
        bool bez = false;
        const auto vysledek = Vysledek(List, Kod, Tlacitko, bez);
        if (bez)
            BezVysledku << zametani::Popis(Situace) + QLatin1Char(' ') + predtim;
        if (!vysledek) {
            Chyby << zametani::Popis(Situace) + QLatin1Char(' ') + predtim
                    + QStringLiteral(": an input cannot be typed");
            return std::nullopt;
        }
        TPripad pripad { Situace, Volba, Zpusob, predtim, vysledek->Tlacitko, {}, {}, {}, {}, {} };
        // A press again adds a row below those of a record of results.
        if (!pripad.Tlacitko.isEmpty()) {
            const TObraz pred = Obraz(List, Kod, false, true);
            Stisknout(List, pripad.Tlacitko);
            pripad.Zaznamy = stav::Zaznamy(pred, Obraz(List, Kod, false, true));
        }
        // The mouse comes after an input typed anew, which takes the results' look (or leaves
        // them grey on the sheets that grey them): what the press wrote is its number all the same.
        const QSet<QString> zapsane = vysledek->Zapsane;
        if (Zpusob == TZpusob::Mys) {
            for (QWidget *w : Vstupy(List)) {
                bool cislo = false;
                const int hodnota = Psany(w).toInt(&cislo);
                if (cislo && !zapsane.contains(Nazev(w))) {
                    Napsat(*FOkno, w, QString::number(hodnota + 1));
                    FPsane.insert(Nazev(w));
                    break;
                }
            }
        }
        const int pred = volby::Polozka(List, Volba);
        FOdpovedi.Boxy.clear();
        if (!volby::Zmenit(*FOkno, List, Volba, Zpusob)) {
            Chyby << pripad.Popis() + QStringLiteral(": the choice cannot be reached");
            return std::nullopt;
        }
        const int po = volby::Polozka(List, Volba);
        pripad.Zmena += QStringLiteral(" to \"%1\"").arg(volby::Polozky(List, Volba).value(po));
        // A page may put a choice back: "all" of a list's groups while each is ticked, a pitch too
        // fine for the size (in a box).
        if (po == pred) {
            FVracene << pripad.Popis();
            return std::nullopt;
        }
        pripad.Po = Obraz(List, Kod, true, true);
        pripad.Volby = StavVoleb(List, Volba);
        pripad.Psane = FPsane - zapsane;
        for (QWidget *w : Vstupy(List)) {
            if (!zapsane.contains(Nazev(w)))
                pripad.Vstupy.append({ Nazev(w), Psany(w) });
        }
        return pripad;
    }

    // The cases of the choice of Cast: a window for the choice, whose ways follow one another
    // (each after a result of its own), and one for each way of a tab.
    bool Projit(const QString &Kod, const TCast &Cast, QList<TPripad> &Pripady, QStringList &BezVysledku,
        QStringList &Chyby)
    {
        const TSituace &s = Cast.Situace;
        platform::TabSheet *list = Otevrit(Kod, s);
        if (!list || !Cast.Volba)
            return list;
        const TVolba &v = *Cast.Volba;
        for (const TZpusob zpusob : { TZpusob::Klavesy, TZpusob::Mys, TZpusob::Kolecko }) {
            if (!volby::Plati(v, zpusob))
                continue;
            if (v.Druh == TVolba::Zalozky || zpusob == TZpusob::Klavesy)
                list = Otevrit(Kod, s);
            if (!list)
                return false;
            if (auto p = Pripad(list, Kod, s, v, zpusob, Cast.Tlacitko, BezVysledku, Chyby))
                Pripady.append(*p);
        }
        return true;
    }

    // What a fresh window of the case is given: the sub-page, the choices, the inputs and the
    // button pressed.
    static QString Zadani(const TPripad &P)
    {
        return stav::Zadani({ zametani::Popis(P.Situace), P.Tlacitko }, P.Volby, P.Vstupy);
    }

    // What the case's window shows that neither the fresh window shows before the press nor
    // after it, a line each.
    static QStringList Rozdily(const TPripad &P, const TObraz &Pred, const TObraz &Po)
    {
        QStringList radky;
        const QString skryty = QStringLiteral("(hidden)");
        QSet<QString> nazvy(P.Po.Prvky.keyBegin(), P.Po.Prvky.keyEnd());
        nazvy.unite(QSet<QString>(Pred.Prvky.keyBegin(), Pred.Prvky.keyEnd()));
        nazvy.subtract(P.Zaznamy);
        nazvy.subtract(P.Psane);
        for (const QString &n : std::as_const(nazvy)) {
            const QString text = P.Po.Prvky.value(n, skryty), pred = Pred.Prvky.value(n, skryty),
                          po = Po.Prvky.value(n, skryty);
            if (text != pred && text != po)
                radky << QStringLiteral("    %1 shows %2, a fresh page %3 (after the press %4)")
                             .arg(n, Zkracene(text, pred), Zkracene(pred, text), Zkracene(po, text));
        }
        if (P.Po.Sestava != Pred.Sestava && P.Po.Sestava != Po.Sestava) {
            const QStringList &cerstva = Po.Sestava.isEmpty() ? Pred.Sestava : Po.Sestava;
            for (const QString &r : P.Po.Sestava) {
                if (!cerstva.contains(r))
                    radky << QStringLiteral("    the report prints %1, a fresh page's not").arg(r);
            }
            if (P.Po.Sestava.isEmpty())
                radky << QStringLiteral("    no report, a fresh page prints %1 lines").arg(cerstva.size());
        }
        return radky;
    }

    // A row a choice a person can change on each sub-page (a tab from each of its pages once,
    // whatever the pages within it show), and one for a sub-page without choices.
    QList<TRadek> RadkyTestu(QChar Oblast) override
    {
        QList<TRadek> radky;
        for (const TRadek &stranka : Stranky(Oblast)) {
            platform::TabSheet *list = Otevrit(stranka.Kod, {});
            const QList<TSituace> situace = list ? Situace(list, false) : QList<TSituace> { {} };
            QList<std::pair<int, int>> zalozky;
            TCast cast;
            for (const TSituace &s : situace) {
                cast.Situace = s;
                cast.Volba.reset();
                if (!(list = Otevrit(stranka.Kod, {}))) {
                    radky.append({ stranka.Nazev, stranka.Kod, QVariant::fromValue(cast) });
                    break;
                }
                const QString cesta = Cesta(list, s);
                const QString podlist = situace.size() > 1 ? QStringLiteral(" / ") + cesta : QString();
                const QList<TVolba> vsechny = volby::Volby(list);
                if (vsechny.isEmpty())
                    radky.append({ stranka.Nazev + podlist, stranka.Kod, QVariant::fromValue(cast) });
                for (const TVolba &v : vsechny) {
                    if (v.Druh == TVolba::Zalozky) {
                        const std::pair<int, int> zalozka { v.Poradi, volby::Polozka(list, v) };
                        if (zalozky.contains(zalozka))
                            continue;
                        zalozky.append(zalozka);
                    }
                    cast.Volba = v;
                    radky.append({ stranka.Nazev + podlist + QStringLiteral(" / ") + volby::Nazev(list, v),
                        stranka.Kod, QVariant::fromValue(cast) });
                    ++cast.Tlacitko;
                }
            }
        }
        cleanup();
        return radky;
    }

    void Overit() override
    {
        QFETCH(QString, kod);
        QFETCH(QVariant, cast);
        QList<TPripad> pripady;
        QStringList bezVysledku, rozdily, nedosazene;
        FVracene.clear();
        QVERIFY2(Projit(kod, cast.value<TCast>(), pripady, bezVysledku, rozdily), qPrintable(kod));
        // The fresh window's pictures before and after the press, by what it was given (cases
        // that give it the same share them); none where it could not be given that.
        QHash<QString, std::optional<std::pair<TObraz, TObraz>>> cerstve;
        for (const TPripad &p : std::as_const(pripady)) {
            const QString zadani = Zadani(p);
            if (!cerstve.contains(zadani)) {
                platform::TabSheet *list = Otevrit(kod, p.Situace);
                QVERIFY(list);
                std::optional<std::pair<TObraz, TObraz>> obrazy;
                if (stav::Obnovit(list, p.Volby) && stav::Zadat(*FOkno, list, p.Vstupy)) {
                    const TObraz pred = Obraz(list, kod, true, true);
                    TObraz po = pred;
                    if (!p.Tlacitko.isEmpty() && Tlacitka(list).contains(p.Tlacitko)) {
                        QVERIFY(Stisknout(list, p.Tlacitko));
                        po = Obraz(list, kod, true, true);
                    }
                    obrazy = std::pair { pred, po };
                }
                cerstve.insert(zadani, obrazy);
            }
            const auto &obrazy = cerstve[zadani];
            if (!obrazy) {
                nedosazene << p.Popis();
                continue;
            }
            const auto &[pred, po] = *obrazy;
            if (const QStringList radky = Rozdily(p, pred, po); !radky.isEmpty()) {
                QStringList vstupy;
                for (const auto &[nazev, text] : p.Vstupy)
                    vstupy << nazev + QStringLiteral("=\"") + text + QLatin1Char('"');
                rozdily << p.Popis() + QStringLiteral(", the inputs ") + vstupy.join(QLatin1Char(' '))
                        + QLatin1Char('\n') + radky.join(QLatin1Char('\n'));
            }
        }
        if (!bezVysledku.isEmpty())
            qInfo().noquote() << "no result:" << bezVysledku.join(QStringLiteral(", "));
        if (!FVracene.isEmpty())
            qInfo().noquote() << "put back:" << FVracene.join(QLatin1Char('\n'));
        if (!nedosazene.isEmpty())
            qInfo().noquote() << "not reached in a fresh window:" << nedosazene.join(QLatin1Char('\n'));
        qInfo().noquote() << pripady.size() << "switches";
        QVERIFY2(rozdily.isEmpty(), qPrintable(rozdily.join(QLatin1Char('\n'))));
        // A choice has switches to hold to the fresh window, unless the page puts it back each way.
        QVERIFY2(!cast.value<TCast>().Volba || pripady.size() > nedosazene.size()
                || (pripady.isEmpty() && !FVracene.isEmpty()),
            "no switch compared");
    }

private Q_SLOTS:
    void cleanup()
    {
        platform::setModalResponder(&testsupport::modals());
        FOkno.reset();
        pripravek::ZpetDoCestiny();
    }

    // The general deviations as a person meets them: 1234.5 mm of a linear size is ±1.2 mm in the
    // medium class; the angle of a leg of 1234.5 mm ±0.0833° (0° 5'); no result of one kind stays
    // under the other's unit, and none is printable after the switch.
    void vseobecneUchylky()
    {
        FOkno = pripravek::OknoVJazyce(Jazyk());
        QVERIFY(FOkno);
        FOkno->Akce(QStringLiteral("aVseobecneUchylky"))->trigger();
        const auto pole = [this](const char *Nazev) {
            return FOkno->findChild<platform::NumericEdit *>(QLatin1String(Nazev));
        };
        platform::NumericEdit *tolerance = pole("jvceVseUchylTolerance");
        const QList<platform::NumericEdit *> meze = { pole("jvceVseUchylHorni"), pole("jvceVseUchylDolni") };
        const auto *jednotka = FOkno->findChild<QLabel *>(QStringLiteral("lblVseUchylToleranceJ"));
        const auto platny = [] { return VystupyStranek::Najit(QStringLiteral("B02"))->SpravnyVysledek(); };
        const auto druh = [this](int Polozka) {
            auto *skupina = FOkno->findChild<platform::RadioGroup *>(QStringLiteral("rgpVseUchylky"));
            for (QRadioButton *b : skupina->findChildren<QRadioButton *>()) {
                if (b->text() == skupina->item(Polozka))
                    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
            }
            QCOMPARE(skupina->itemIndex(), Polozka);
        };
        const auto stisknout = [this] {
            QVERIFY(Stisknout(FOkno->findChild<QAbstractButton *>(QStringLiteral("bbVseUchylTolerance"))));
        };

        pripravek::Napsat(*FOkno, QStringLiteral("jvceVseUchylkyJmenovity"), QStringLiteral("1234.5"));
        stisknout();
        QCOMPARE(tolerance->value(), 1.2);
        QCOMPARE(meze[0]->value(), 1235.7);
        QCOMPARE(meze[1]->value(), 1233.3);
        QCOMPARE(jednotka->text(), QStringLiteral("mm"));
        QVERIFY(platny());

        druh(2);
        QCOMPARE(tolerance->text(), QString());
        QCOMPARE(jednotka->text(), QStringLiteral("°"));
        QVERIFY(!platny());
        stisknout();
        QVERIFY2(qAbs(tolerance->value() - 5.0 / 60) < 1e-4, qPrintable(tolerance->text()));
        QVERIFY(platny());

        druh(0);
        QCOMPARE(jednotka->text(), QStringLiteral("mm"));
        for (const platform::NumericEdit *p : QList { tolerance } + meze)
            QVERIFY2(p->text().isEmpty() && p->isVisible(), qPrintable(p->objectName()));
        QVERIFY(!platny());
    }
};

PELVANT_TEST(tst_PrepnutiVolby)
#include "tst_PrepnutiVolby.moc"
