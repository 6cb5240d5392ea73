#include "frame/MoznostiF.h"
#include "frame/convar.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/StavStranky.h"
#include "tests/support/RowByRow.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace stav;
using namespace zametani;
using volby::TVolba;
using volby::TZpusob;

// What a window shows after a path, to be held to a fresh window of the page given the same
// choices and inputs.
struct TPripad
{
    QString Popis;
    TStavVoleb Volby;
    // The inputs as they stand, the fields a press wrote left out.
    TVstupy Vstupy;
    // The press that a fresh window tries (none: the page computes as it is typed).
    QString Tlacitko;
    // The options' decimal places of results the window was given (none: as it opened).
    QString DesetinnaMista;

    // Inputs typed since the window opened, which a choice that no longer takes them may leave;
    // lists that record earlier results.
    QSet<QString> Psane, Zaznamy;
    TObraz Po;
};

// A number written with a decimal comma, in the process's language.
QString Ceske(QString Text)
{
    return Text.replace(QLatin1Char(','), QLocale().decimalPoint());
}

// Answers the options dialog as a person does: "Desetinná místa výsledků" typed, OK clicked;
// the other boxes and dialogs as the sweeps answer them.
class TMoznosti : public TOdpovedi
{
public:
    QString DesetinnaMista;

    int dialog(QDialog &Dialog) override
    {
        auto *moznosti = qobject_cast<TFormMoznosti *>(&Dialog);
        if (!moznosti || DesetinnaMista.isEmpty())
            return TOdpovedi::dialog(Dialog);
        moznosti->show();
        auto *mista = moznosti->findChild<QWidget *>(QStringLiteral("jvseDesetinnaMista"));
        if (mista && testsupport::showFocused(*moznosti, mista)) {
            QTest::keyClick(mista, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(mista, DesetinnaMista);
        }
        QTest::mouseClick(moznosti->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
        moznosti->hide();
        return moznosti->result();
    }
};

} // namespace

// A page's numbers belong to the choices it shows, whatever path led there: a page opened again
// from another page, the item already chosen taken again, a switch after two presses (the second
// taking the first one's result as an input), a switch after the options rounded the results
// anew, and a count changed after its rounded result. On every sub-page of every page, opened
// through its action in the process's locale (Czech with the results coloured, English without
// their look), the window after the path shows what a fresh window of the page shows, given the
// choices shown and the inputs as they stand (the fields a press wrote left empty), before its
// press or after it; a choice taken again changes nothing at all. Of the pages the Czech process
// walks every other one, the English the rest. The test main runs each page of each path in a run
// of Qt Test of its own, and CTest each path in a process of its own.
class tst_VolbyZnovu : public QObject, public testsupport::RowByRow
{
    Q_OBJECT

public:
    QStringList rowTags(const QString &) override
    {
        const QStringList vsechny = TagyStranek();
        QStringList tagy;
        for (qsizetype i = Jazyk().decimalPoint() == QLatin1Char(',') ? 0 : 1; i < vsechny.size(); i += 2)
            tagy << vsechny[i];
        return tagy;
    }
    bool functionsApart() const override { return true; }

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TMoznosti FOdpovedi;
    std::unique_ptr<TFormMoznosti> FMoznosti;
    QString FKod, FKde;
    QSet<QString> FPsane;
    // The fields the sheet filled itself (a material's density), which the inputs typed leave.
    QSet<QString> FPonechat;
    QStringList FRozdily, FNedosazene, FBezVysledku;
    int FPripadu = 0;
    // A fresh window's pictures before and after its press, by what it was given (Zadani), for
    // the cases that give it the same; none where it could not be given that.
    QHash<QString, std::optional<std::pair<TObraz, TObraz>>> FCerstve;

    static bool Barvy() { return QLocale().decimalPoint() == QLatin1Char(','); }

    // A new window with the page of action Akce opened, in situation Situace.
    platform::TabSheet *Otevrit(const QString &Akce, const TSituace &Situace = {})
    {
        FOkno.reset();
        FOkno = pripravek::OknoVJazyce(Jazyk(), false);
        if (!FOkno)
            return nullptr;
        platform::setModalResponder(&FOdpovedi);
        convar::PouzivatBarvy = Barvy();
        convar::Obarvovat = 0;
        FPsane.clear();
        platform::TabSheet *list = OtevritAkci(*FOkno, Akce, FKde);
        FKod = FKde.section(QLatin1Char(' '), 0, 0);
        if (list)
            Ukazat(list, Situace);
        return list;
    }

    bool Vyplnit(QWidget *List, const std::function<QString(qsizetype)> &Text)
    {
        for (QComboBox *box : List->findChildren<QComboBox *>()) {
            if (box->isVisible() && box->isEnabled() && box->currentIndex() < 0 && box->count() > 0) {
                if (!testsupport::showFocused(*FOkno, box))
                    return false;
                QTest::keyClick(box, Qt::Key_Down);
            }
        }
        const QList<QWidget *> vstupy = Vstupy(List);
        for (qsizetype i = 0; i < vstupy.size(); ++i) {
            if (FPonechat.contains(Nazev(vstupy[i])))
                continue;
            FPsane.insert(Nazev(vstupy[i]));
            if (Psany(vstupy[i]) == Text(i))
                continue;
            if (!Napsat(*FOkno, vstupy[i], Text(i))
                || (Psany(vstupy[i]).isEmpty() && !Napsat(*FOkno, vstupy[i], QStringLiteral("X"))))
                return false;
        }
        return true;
    }

    // Presses Tlacitko; the fields, labels and lists it wrote.
    QSet<QString> Stisk(QWidget *List, const QString &Tlacitko)
    {
        const TObraz pred = Obraz(List, FKod, false, true);
        if (!Stisknout(List, Tlacitko))
            return {};
        return Zmenene(pred, Obraz(List, FKod, false, true));
    }

    // A result of the sheet: its inputs filled and its buttons tried from the Prvni-th on, with
    // the inputs typed alike, then each a number of its own, until one writes a number; the
    // button and what it wrote. Without one, the inputs typed and no button. Desetinne: first
    // with inputs of two decimals, until a press writes a number that one decimal place rounds
    // anew (10,37 alike: a square's diagonal 14,665).
    std::optional<std::pair<QString, QSet<QString>>> Vysledek(
        QWidget *List, int Prvni, bool Desetinne = false)
    {
        static const QRegularExpression cislo(QStringLiteral("[1-9]")),
            zaokrouhlitelne(QStringLiteral("\\d[.,]\\d\\d*[1-9]"));
        const QStringList tlacitka = Tlacitka(List);
        const QString carka = QLocale().decimalPoint() + QStringLiteral("37");
        for (const bool desetinne : { true, false }) {
            if (desetinne && !Desetinne)
                continue;
            for (qsizetype i = 0; i < tlacitka.size(); ++i) {
                const QString &tlacitko = tlacitka[(Prvni + i) % tlacitka.size()];
                for (const bool ruzne : { false, true }) {
                    const auto vzor = [ruzne, desetinne, &carka](qsizetype j) {
                        return QString::number(ruzne ? 10 + 2 * j : 10) + (desetinne ? carka : QString());
                    };
                    // A field that takes no decimals refuses such an input: the next try.
                    if (!Vyplnit(List, vzor)) {
                        if (desetinne)
                            continue;
                        return std::nullopt;
                    }
                    const QSet<QString> zapsane = Stisk(List, tlacitko);
                    const TObraz po = Obraz(List, FKod, false, true);
                    // A number other than 0: a message that says why nothing came is no result.
                    for (const QString &n : zapsane) {
                        if (po.Prvky.value(n).contains(desetinne ? zaokrouhlitelne : cislo))
                            return std::pair { tlacitko, zapsane };
                    }
                }
            }
        }
        if (!tlacitka.isEmpty())
            FBezVysledku << FKde;
        if (!Vyplnit(List, [](qsizetype) { return QStringLiteral("10"); }))
            return std::nullopt;
        return std::pair { QString(), QSet<QString>() };
    }

    // The press again, which tells the lists that record results; what the window shows now,
    // as a case.
    TPripad Zaznamenat(QWidget *List, const QString &Tlacitko, const QSet<QString> &Zapsane)
    {
        TPripad p;
        p.Tlacitko = Tlacitko;
        p.Po = Obraz(List, FKod, true, true);
        p.Volby = StavVoleb(List);
        p.Psane = FPsane - Zapsane;
        for (QWidget *w : Vstupy(List)) {
            if (!Zapsane.contains(Nazev(w)))
                p.Vstupy.append({ Nazev(w), Psany(w) });
        }
        return p;
    }

    QSet<QString> ZaznamyVysledku(QWidget *List, const QString &Tlacitko)
    {
        if (Tlacitko.isEmpty())
            return {};
        const TObraz pred = Obraz(List, FKod, false, true);
        Stisknout(List, Tlacitko);
        return Zaznamy(pred, Obraz(List, FKod, false, true));
    }

    // What a fresh window of page Akce is given for case P: the options' decimal places, the
    // choices, the inputs and the press (none JenPred).
    static QString Zadani(const QString &Akce, const TPripad &P, bool JenPred)
    {
        return stav::Zadani({ Akce, P.DesetinnaMista, JenPred ? QString() : P.Tlacitko }, P.Volby, P.Vstupy);
    }

    // Holds the case to a fresh window of the page given its choices and inputs: each control
    // shows what the fresh window shows before its press or after it, the report too. With
    // JenPred, before the press only, the fields in Vynechat left out.
    void Overit(
        const QString &Akce, const TPripad &P, bool JenPred = false, const QSet<QString> &Vynechat = {})
    {
        ++FPripadu;
        const QString zadani = Zadani(Akce, P, JenPred);
        if (!FCerstve.contains(zadani)) {
            platform::TabSheet *list = Otevrit(Akce);
            if (list && !P.DesetinnaMista.isEmpty())
                Moznosti(P.DesetinnaMista);
            // An input typed may fill a box anew: the choices are given again until both stand.
            bool dosazeno = false;
            for (int pokus = 0; list && pokus < 3 && !dosazeno; ++pokus)
                dosazeno = Obnovit(list, P.Volby) && Zadat(*FOkno, list, P.Vstupy) && Ukazuje(list, P.Volby);
            std::optional<std::pair<TObraz, TObraz>> obrazy;
            if (dosazeno) {
                const TObraz pred = Obraz(list, FKod, true, true);
                TObraz po = pred;
                if (!JenPred && !P.Tlacitko.isEmpty() && Tlacitka(list).contains(P.Tlacitko)) {
                    Stisknout(list, P.Tlacitko);
                    po = Obraz(list, FKod, true, true);
                }
                obrazy = std::pair { pred, po };
            }
            FCerstve.insert(zadani, obrazy);
        }
        const auto &obrazy = FCerstve[zadani];
        if (!obrazy) {
            FNedosazene << P.Popis;
            return;
        }
        const auto &[pred, po] = *obrazy;
        QStringList radky;
        const QString skryty = QStringLiteral("(hidden)");
        QSet<QString> nazvy(P.Po.Prvky.keyBegin(), P.Po.Prvky.keyEnd());
        nazvy.unite(QSet<QString>(pred.Prvky.keyBegin(), pred.Prvky.keyEnd()));
        nazvy -= P.Zaznamy + P.Psane + Vynechat;
        for (const QString &n : std::as_const(nazvy)) {
            const QString text = BezOs(P.Po.Prvky.value(n, skryty)), t1 = BezOs(pred.Prvky.value(n, skryty)),
                          t2 = BezOs(po.Prvky.value(n, skryty));
            const bool zaokrouhleny = !P.DesetinnaMista.isEmpty() && Zaokrouhleny(text, t2);
            if (text != t1 && text != t2 && !zaokrouhleny)
                radky << QStringLiteral("    %1 shows %2, a fresh page %3 (after its press %4)")
                             .arg(n, Zkracene(text, t1), Zkracene(t1, text), Zkracene(t2, text));
        }
        if (P.Po.Sestava != pred.Sestava && P.Po.Sestava != po.Sestava) {
            const QStringList &cerstva = po.Sestava.isEmpty() ? pred.Sestava : po.Sestava;
            for (const QString &r : P.Po.Sestava) {
                if (!cerstva.contains(r))
                    radky << QStringLiteral("    the report prints %1, a fresh page's not").arg(r);
            }
            for (const QString &r : cerstva) {
                if (!P.Po.Sestava.contains(r))
                    radky << QStringLiteral("    a fresh page's report prints %1, this one not").arg(r);
            }
        }
        if (!radky.isEmpty()) {
            QStringList vstupy;
            for (const auto &[nazev, text] : P.Vstupy)
                vstupy << nazev + QStringLiteral("=\"") + text + QLatin1Char('"');
            FRozdily << P.Popis + QStringLiteral(", the inputs ") + vstupy.join(QLatin1Char(' '))
                    + QLatin1Char('\n') + radky.join(QLatin1Char('\n'));
        }
    }

    void Vyhodnotit()
    {
        if (!FBezVysledku.isEmpty())
            qInfo().noquote() << "no result:" << FBezVysledku.join(QStringLiteral(", "));
        if (!FNedosazene.isEmpty())
            qInfo().noquote() << "not reached in a fresh window:" << FNedosazene.join(QLatin1Char('\n'));
        qInfo().noquote() << FPripadu << "cases";
        QVERIFY2(FRozdily.isEmpty(), qPrintable(FRozdily.join(QLatin1Char('\n'))));
    }

    // The sub-pages of the page of Akce, as the situations that show them; SVolbami: with each item
    // of each radio group shown there.
    QList<TSituace> Podlisty(const QString &Akce, bool SVolbami = false)
    {
        platform::TabSheet *list = Otevrit(Akce);
        return list ? Situace(list, SVolbami) : QList<TSituace>();
    }

    QString Popis(const TSituace &S, QWidget *List, const TVolba &V, const QString &Cesta) const
    {
        return QStringLiteral("[%1] %2 \"%3\" %4")
            .arg(zametani::Popis(S), volby::Nazev(List, V),
                volby::Polozky(List, V).value(volby::Polozka(List, V)), Cesta);
    }

    // The case of choice V switched with the keys after Priprava (which presses, or changes
    // the options); nothing where the switch cannot be made.
    std::optional<TPripad> Prepnout(QWidget *List, const TSituace &S, const TVolba &V, const QString &Cesta,
        const QString &Tlacitko, const QSet<QString> &Zapsane, const QSet<QString> &Zaznamy_)
    {
        const QString popis = Popis(S, List, V, Cesta);
        const int pred = volby::Polozka(List, V);
        if (!volby::Zmenit(*FOkno, List, V, TZpusob::Klavesy) || volby::Polozka(List, V) == pred)
            return std::nullopt;
        TPripad p = Zaznamenat(List, Tlacitko, Zapsane);
        p.Zaznamy = Zaznamy_;
        p.Popis = popis
            + QStringLiteral(", switched to \"%1\"")
                  .arg(volby::Polozky(List, V).value(volby::Polozka(List, V)));
        return p;
    }

    // The options dialog given the decimal places of results Mista, as a person gives them.
    void Moznosti(const QString &Mista)
    {
        FOdpovedi.DesetinnaMista = Mista;
        FOkno->Akce(QStringLiteral("aMoznosti"))->trigger();
        FOdpovedi.DesetinnaMista.clear();
    }

    // The first input the presses did not write, typed anew as a number one higher.
    void ZvysitVstup(QWidget *List, const QSet<QString> &Zapsane)
    {
        for (QWidget *w : Vstupy(List)) {
            bool cislo = false;
            const int hodnota = Psany(w).toInt(&cislo);
            if (cislo && !Zapsane.contains(Nazev(w))) {
                Napsat(*FOkno, w, QString::number(hodnota + 1));
                return;
            }
        }
    }

private Q_SLOTS:
    void init()
    {
        FRozdily.clear();
        FNedosazene.clear();
        FBezVysledku.clear();
        FPripadu = 0;
        FCerstve.clear();
        FOdpovedi.DesetinnaMista.clear();
        convar::DesetinnychMist = 3;
        // The options dialog, which the program's start makes.
        if (!FormMoznosti)
            FMoznosti.reset(FormMoznosti = new TFormMoznosti);
    }

    void cleanup()
    {
        platform::setModalResponder(&testsupport::modals());
        FOkno.reset();
        if (FMoznosti)
            FormMoznosti = nullptr;
        FMoznosti.reset();
        convar::DesetinnychMist = 3;
        pripravek::ZpetDoCestiny();
    }

    // A page opened again, after every choice of a sub-page took another item and a press gave a
    // result, from another page it was left for, by each path a person takes: the side bar, the
    // menu's command and the quick selection. It shows what it showed when it was left: every
    // field, label and list, the marks of its fields, its underlined buttons, whether it prints and
    // its report. A page whose opening puts a choice back (a material, a class) shows instead what
    // a fresh window shows given that choice and the same inputs.
    void otevrenaZnovu_data() { RadkyStranek(); }
    void otevrenaZnovu()
    {
        QFETCH(QString, akce);
        const Prikazy::TPrikaz *stranka = Prikazy::PodleAkce(akce);
        // Another page: of the same area, where the side bar shows both.
        const Prikazy::TPrikaz *jina = nullptr;
        for (const Prikazy::TPrikaz &p : Prikazy::Vse()) {
            if (p.List() != stranka->List()
                && (!jina || (jina->Oblast != stranka->Oblast && p.Oblast == stranka->Oblast)))
                jina = &p;
        }
        QVERIFY(jina);
        enum class TCesta { BocniLista, Nabidka, RychlyVyber };
        const auto otevrit = [this](TCesta Cesta, const QString &Akce) {
            switch (Cesta) {
            case TCesta::BocniLista:
                if (QPushButton *polozka = FOkno->PolozkaBocniListy(Akce); polozka && polozka->isVisible()) {
                    QTest::mouseClick(polozka, Qt::LeftButton);
                    break;
                }
                FOkno->Akce(Akce)->trigger();
                break;
            case TCesta::Nabidka:
                FOkno->Akce(Akce)->trigger();
                break;
            case TCesta::RychlyVyber:
                // What the quick selection's OK leaves for the window to open.
                convar::PosledniPrikaz = Prikazy::PodleAkce(Akce)->Kod;
                FOkno->ObnovPosledniPrikaz();
                break;
            }
        };
        const QMap<TCesta, QString> cesty { { TCesta::BocniLista, QStringLiteral("the side bar") },
            { TCesta::Nabidka, QStringLiteral("the menu") },
            { TCesta::RychlyVyber, QStringLiteral("the quick selection") } };
        int tlacitko = 0;
        for (const TSituace &s : Podlisty(akce)) {
            platform::TabSheet *list = Otevrit(akce, s);
            QVERIFY(list);
            const auto vstupy = [list] {
                QMap<QString, QString> texty;
                for (QWidget *w : Vstupy(list))
                    texty.insert(Nazev(w), Psany(w));
                return texty;
            };
            const QMap<QString, QString> pred = vstupy();
            for (const TVolba &v : volby::Volby(list)) {
                if (v.Druh != TVolba::Zalozky)
                    volby::Zmenit(*FOkno, list, v, TZpusob::Klavesy);
            }
            // A number a choice filled in (a material's density) is the one the result is of.
            const QMap<QString, QString> po = vstupy();
            FPonechat.clear();
            for (auto it = po.begin(); it != po.end(); ++it) {
                if (!it->isEmpty() && pred.value(it.key()) != *it)
                    FPonechat.insert(it.key());
            }
            // The sub-pages start at buttons of their own, so that more than one result is held.
            const auto vysledek = Vysledek(list, tlacitko++);
            FPonechat.clear();
            QVERIFY2(vysledek, qPrintable(FKde + QStringLiteral(": an input cannot be typed")));
            const QSet<QString> zaznamy = ZaznamyVysledku(list, vysledek->first);
            const TStavVoleb volby = StavVoleb(list);
            const QMap<QString, QString> zadane = vstupy();
            const TObraz obraz = Obraz(list, FKod, true, true);
            const QMap<QString, QString> znacky = Znacky(list, FKod);
            const QString popis
                = QStringLiteral("[%1] opened again after %2")
                      .arg(zametani::Popis(s),
                          vysledek->first.isEmpty() ? QStringLiteral("the inputs typed") : vysledek->first);
            for (auto c = cesty.begin(); c != cesty.end(); ++c) {
                // A page that shares its code with another (the casting deviations) is not the
                // one the quick selection opens.
                if (c.key() == TCesta::RychlyVyber && Prikazy::PodleKodu(stranka->Kod) != stranka)
                    continue;
                ++FPripadu;
                otevrit(c.key(), jina->Akce());
                otevrit(c.key(), akce);
                QVERIFY(list->isVisible());
                if (StavVoleb(list) != volby || vstupy() != zadane) {
                    // The opening put a choice or a value back: the results of the choice before
                    // are gone.
                    TPripad p = Zaznamenat(list, vysledek->first, vysledek->second);
                    p.Zaznamy = zaznamy;
                    p.Popis
                        = popis + QStringLiteral(" by ") + c.value() + QStringLiteral(", a choice put back");
                    Overit(akce, p);
                    break;
                }
                QStringList radky = Rozdily(Obraz(list, FKod, true, true), obraz);
                const QMap<QString, QString> ted = Znacky(list, FKod);
                for (auto it = znacky.begin(); it != znacky.end(); ++it) {
                    if (ted.value(it.key()) != it.value())
                        radky << QStringLiteral("    %1 is marked \"%2\", before \"%3\"")
                                     .arg(it.key(), ted.value(it.key()), it.value());
                }
                if (!radky.isEmpty()) {
                    FRozdily << popis + QStringLiteral(" by ") + c.value() + QLatin1Char('\n')
                            + radky.join(QLatin1Char('\n'))
                                  .replace(QStringLiteral("a fresh page"), QStringLiteral("before"));
                    break;
                }
            }
        }
        Vyhodnotit();
    }

    // The item a choice shows taken again, with the mouse and with the keys, after a result:
    // nothing changes, not a field, a label, a list or the report.
    void vybranaZnovu_data() { RadkyStranek(); }
    void vybranaZnovu()
    {
        QFETCH(QString, akce);
        for (const TSituace &s : Podlisty(akce)) {
            platform::TabSheet *list = nullptr;
            for (const TVolba &v : volby::Volby(Otevrit(akce, s))) {
                for (const TZpusob zpusob : { TZpusob::Mys, TZpusob::Klavesy }) {
                    if (!volby::MaZnovu(v, zpusob))
                        continue;
                    // A window of its own after a case that changed it.
                    if (!list) {
                        list = Otevrit(akce, s);
                        QVERIFY(list);
                        QVERIFY2(Vysledek(list, 0),
                            qPrintable(FKde + QStringLiteral(": an input cannot be typed")));
                    }
                    ++FPripadu;
                    const QString popis
                        = Popis(s, list, v, QStringLiteral("taken again by ") + volby::Popis(zpusob));
                    const TStavVoleb volby = StavVoleb(list);
                    const TObraz pred = Obraz(list, FKod, true, true);
                    FOdpovedi.Boxy.clear();
                    if (!volby::Znovu(*FOkno, list, v, zpusob)) {
                        FNedosazene << popis;
                        continue;
                    }
                    QStringList radky;
                    if (StavVoleb(list) != volby)
                        radky << QStringLiteral("    the choices changed");
                    if (!FOdpovedi.Boxy.isEmpty())
                        radky << QStringLiteral("    a box: ") + FOdpovedi.Boxy.join(QStringLiteral(" / "));
                    const TObraz po = Obraz(list, FKod, true, true);
                    for (auto it = pred.Prvky.begin(); it != pred.Prvky.end(); ++it) {
                        if (po.Prvky.value(it.key(), QStringLiteral("(hidden)")) != it.value())
                            radky << QStringLiteral("    %1 shows %2, before %3")
                                         .arg(it.key(), Zkracene(po.Prvky.value(it.key()), it.value()),
                                             Zkracene(it.value(), po.Prvky.value(it.key())));
                    }
                    if (po.Sestava != pred.Sestava)
                        radky << QStringLiteral("    the report prints %1 lines, before %2")
                                     .arg(po.Sestava.size())
                                     .arg(pred.Sestava.size());
                    if (!radky.isEmpty()) {
                        FRozdily << popis + QLatin1Char('\n') + radky.join(QLatin1Char('\n'));
                        list = nullptr;
                    }
                }
            }
        }
        Vyhodnotit();
    }

    // Two presses before a switch, the second taking the first one's result as an input (an
    // input typed anew between them): every number either press wrote goes with the choice.
    void dveStisknuti_data() { RadkyStranek(); }
    void dveStisknuti()
    {
        QFETCH(QString, akce);
        int tlacitko = 0;
        for (const TSituace &s : Podlisty(akce)) {
            platform::TabSheet *list = Otevrit(akce, s);
            QVERIFY(list);
            const QList<TVolba> vsechny = volby::Volby(list);
            for (const TVolba &v : vsechny) {
                if (v.Druh == TVolba::Zalozky)
                    continue;
                list = Otevrit(akce, s);
                const auto prvni = Vysledek(list, tlacitko++);
                QVERIFY2(prvni, qPrintable(FKde + QStringLiteral(": an input cannot be typed")));
                if (prvni->first.isEmpty())
                    continue;
                QSet<QString> zapsane = prvni->second;
                const QSet<QString> zaznamy = ZaznamyVysledku(list, prvni->first);
                ZvysitVstup(list, zapsane);
                // The other buttons in turn, until one writes what the first did not leave.
                QString druhe;
                const QStringList tlacitka = Tlacitka(list);
                const qsizetype i = tlacitka.indexOf(prvni->first);
                for (qsizetype j = 1; j < tlacitka.size() && druhe.isEmpty(); ++j) {
                    const QString &t = tlacitka[(i + j) % tlacitka.size()];
                    const QSet<QString> zmenene = Stisk(list, t) - zaznamy;
                    if (!zmenene.isEmpty()) {
                        druhe = t;
                        zapsane += zmenene;
                    }
                }
                if (druhe.isEmpty())
                    continue;
                if (auto p = Prepnout(list, s, v, QStringLiteral("after %1 and %2").arg(prvni->first, druhe),
                        druhe, zapsane, zaznamy))
                    Overit(akce, *p);
            }
        }
        Vyhodnotit();
    }

    // The options' decimal places of results changed from 3 to 1 between a press and a switch: the
    // results rounded anew are still the press's, and go with the choice.
    void poMoznostech_data() { RadkyStranek(); }
    void poMoznostech()
    {
        QFETCH(QString, akce);
        int tlacitko = 0;
        for (const TSituace &s : Podlisty(akce)) {
            platform::TabSheet *list = Otevrit(akce, s);
            QVERIFY(list);
            const QList<TVolba> vsechny = volby::Volby(list);
            for (const TVolba &v : vsechny) {
                if (v.Druh == TVolba::Zalozky)
                    continue;
                convar::DesetinnychMist = 3;
                list = Otevrit(akce, s);
                const auto vysledek = Vysledek(list, tlacitko++, true);
                QVERIFY2(vysledek, qPrintable(FKde + QStringLiteral(": an input cannot be typed")));
                if (vysledek->first.isEmpty())
                    continue;
                const QSet<QString> zaznamy = ZaznamyVysledku(list, vysledek->first);
                Moznosti(QStringLiteral("1"));
                QCOMPARE(convar::DesetinnychMist, quint8(1));
                if (auto p
                    = Prepnout(list, s, v, QStringLiteral("after %1 and the options").arg(vysledek->first),
                        vysledek->first, vysledek->second, zaznamy)) {
                    p->DesetinnaMista = QStringLiteral("1");
                    Overit(akce, *p);
                }
            }
        }
        Vyhodnotit();
    }

    // A count shown rounded with "≈" changed by the up arrow or typed: the sign goes, as a fresh
    // window with the count typed shows none.
    void pocetPoZaokrouhleni_data() { RadkyStranek(); }
    void pocetPoZaokrouhleni()
    {
        QFETCH(QString, akce);
        // Inputs that make a count come out between two whole numbers that its field can hold: the
        // sheet's inputs typed alike or apart, or, where those give whole counts, the inputs of a
        // rounded count worked out by hand.
        const QList<std::function<QString(qsizetype)>> vzory = {
            [](qsizetype i) { return QString::number(10 + 2 * i); },
            [](qsizetype i) {
                return QString::number(7 + 3 * i) + QLocale().decimalPoint() + QLatin1Char('3');
            },
            [](qsizetype i) { return QString::number(100 + 7 * i); },
            [](qsizetype) { return QStringLiteral("10"); },
        };
        const QMap<QString, TVstupy> rucne {
            // vf / (n fz) = 500 / (1000 × 0,12) = 4,17 teeth
            { QStringLiteral("A01"),
                { { "jvceRezRychFrOtacky", "1000" }, { "jvceRezRychFrPosuvZ", "0,12" },
                    { "jvceRezRychFrPosuvMin", "500" } } },
            // P 240 000 η / (vc f kc D) = 168 000 / (60 × 0,07 × 2000 × 6) = 3,33 teeth
            { QStringLiteral("A15"),
                { { "jvceVykonVrVykon", "1" }, { "jvceVykonVrRezna", "60" }, { "jvceVykonVrPosuvOt", "0,07" },
                    { "jvceVykonVrOdpor", "2000" }, { "jvceVykonVrPrumer", "6" },
                    { "jvceVykonVrUcinnost", "0,7" } } },
        };
        // The signs of the page, and those a rounded count showed in some kind of its sub-page.
        QSet<QString> znaky, ukazane;
        for (const TSituace &s : Podlisty(akce, true)) {
            platform::TabSheet *list = Otevrit(akce, s);
            QVERIFY(list);
            const qsizetype pocet = Znaky(list).size();
            for (qsizetype z = 0; z < pocet; ++z) {
                znaky.insert(Znaky(list).value(z).Znak->objectName());
                for (const bool sipka : { true, false }) {
                    list = Otevrit(akce, s);
                    const TZnak znak = Znaky(list).value(z);
                    QSet<QString> zapsane;
                    for (const auto &vzor : vzory) {
                        if (!Vyplnit(list, vzor))
                            break;
                        zapsane = Stisk(list, znak.Tlacitko->objectName());
                        if (znak.Znak->isVisible())
                            break;
                    }
                    if (!znak.Znak->isVisible() && rucne.contains(FKod)) {
                        for (QWidget *w : Vstupy(list))
                            Napsat(*FOkno, w, QString());
                        for (const auto &[nazev, text] : rucne.value(FKod))
                            Napsat(*FOkno, list->findChild<QWidget *>(nazev), Ceske(text));
                        zapsane = Stisk(list, znak.Tlacitko->objectName());
                    }
                    const QString popis
                        = QStringLiteral("[%1] %2 changed by %3 after \"≈\"")
                              .arg(zametani::Popis(s), Nazev(znak.Pole),
                                  sipka ? QStringLiteral("the up arrow") : QStringLiteral("typing"));
                    if (!znak.Znak->isVisible()) {
                        FNedosazene << popis + QStringLiteral(": no count came out rounded");
                        continue;
                    }
                    ukazane.insert(znak.Znak->objectName());
                    const bool spin = qobject_cast<platform::SpinEdit *>(znak.Pole);
                    if (sipka && spin && testsupport::showFocused(*FOkno, znak.Pole))
                        QTest::keyClick(znak.Pole, Qt::Key_Up);
                    else if (sipka)
                        continue;
                    else
                        Napsat(*FOkno, znak.Pole, QStringLiteral("40"));
                    // The count as changed is an input now; the press's other results stay its,
                    // and the sign is held to the fresh window.
                    zapsane.remove(Nazev(znak.Pole));
                    zapsane.remove(znak.Znak->objectName());
                    TPripad p = Zaznamenat(list, znak.Tlacitko->objectName(), zapsane);
                    p.Popis = popis;
                    Overit(akce, p, true, zapsane);
                }
            }
        }
        Vyhodnotit();
        // Every sign of the page is held to the rule where a rounded count shows it.
        const QSet<QString> neukazane = znaky - ukazane;
        QVERIFY2(neukazane.isEmpty(),
            qPrintable(QStringLiteral("no rounded count shown beside ")
                + QStringList(neukazane.begin(), neukazane.end()).join(u' ')));
    }
};

PELVANT_TEST(tst_VolbyZnovu)
#include "tst_VolbyZnovu.moc"
