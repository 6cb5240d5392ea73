#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// One switch of a page's choice after a result: the page opened by its action, the choice Pred
// made (none: the page's own), the inputs typed key by key, the result button pressed (none: the
// page computes as it is typed), then the switch Po. A choice is "control=item": the item of a
// radio group, a combo box, a check box (0 clear, 1 ticked), a page control's tab or a tool bar;
// a radio button of its own is clicked.
struct TPrepnuti
{
    const char *Nazev;
    const char *Akce;
    const char *Kod; // the command code of the page's outputs; "" for a page without
    const char *Pred;
    const char *Vstupy; // "field=value ...", a "." typed as the locale's decimal separator
    const char *Tlacitko;
    const char *Po;
    const char *Vysledky; // result fields: numeric and spin fields, labels, list views
    const char *Popisky; // the captions and units that follow the choice
};

QStringList Seznam(const char *Text)
{
    return QString::fromUtf8(Text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// What a control holds: its text (hidden too: a value kept there shows after the next switch), or
// a list view's rows.
QString Text(const QWidget *Prvek)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Prvek))
        return cislo->text();
    if (const auto *spin = qobject_cast<const platform::SpinEdit *>(Prvek))
        return spin->text();
    if (const auto *popisek = qobject_cast<const QLabel *>(Prvek))
        return popisek->text();
    if (const auto *tlacitko = qobject_cast<const QAbstractButton *>(Prvek))
        return tlacitko->text();
    QStringList radky;
    if (const auto *seznam = qobject_cast<const platform::ListView *>(Prvek)) {
        for (int i = 0; i < seznam->itemCount(); ++i)
            radky << (QStringList { seznam->item(i)->caption() } + seznam->item(i)->subItems()).join(u'|');
    }
    return radky.join(u'\n');
}

// A field a person types into now.
bool Zapisovatelne(const QWidget *Pole)
{
    if (!Pole->isVisible() || !Pole->isEnabled())
        return false;
    const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole);
    return !cislo || !cislo->isReadOnly();
}

// What a page shows after a walk.
struct TStav
{
    QStringList Vysledky, Popisky;
    bool Platny = false;
};

// Every switch walked, by area: the name of a row begins with its page's command code.
const QList<TPrepnuti> Prepnuti = {
    // The machining pages: the kinds of turning and milling, the hole drilled, the type of insert and
    // of cutter.
    { "A03 longitudinal to face", "aHmotnostTrisek", "A03", "rgpHmoTrisekSoDruh=0",
        "jvceHmoTrisekSoVnejsi=50 jvceHmoTrisekSoDelka=100 jvceHmoTrisekSoHloubka=2 "
        "jvceHmoTrisekSoHustota=7850",
        "bbHmoTrisekSoHmotnost", "rgpHmoTrisekSoDruh=1", "jvceHmoTrisekSoHmotnost", "" },
    { "A03 face to longitudinal", "aHmotnostTrisek", "A03", "rgpHmoTrisekSoDruh=1",
        "jvceHmoTrisekSoVnejsi=50 jvceHmoTrisekSoVnitrni=20 jvceHmoTrisekSoHloubka=2 "
        "jvceHmoTrisekSoHustota=7850",
        "bbHmoTrisekSoHmotnost", "rgpHmoTrisekSoDruh=0", "jvceHmoTrisekSoHmotnost", "" },
    { "A04 pre-drilled to solid", "aPrurezTrisky", "A04", "rgpPruTriskyVrOtvor=1",
        "jvcePruTriskyVrPrumer=20 jvcePruTriskyVrPredvrtany=10 jvcePruTriskyVrPosuvOt=0.2",
        "bbPruTriskyVrPrurez", "rgpPruTriskyVrOtvor=0", "jvcePruTriskyVrPrurez", "" },
    { "A04 solid to pre-drilled", "aPrurezTrisky", "A04", "rgpPruTriskyVrOtvor=0",
        "jvcePruTriskyVrPrumer=20 jvcePruTriskyVrPosuvOt=0.2", "bbPruTriskyVrPrurez", "rgpPruTriskyVrOtvor=1",
        "jvcePruTriskyVrPrurez", "" },
    { "A05 turning insert straight to round", "aTloustkaTrisky", "A05", "",
        "jvceTloTriskySoNastaveni=45 jvceTloTriskySoPosuvOt=0.2", "bbTloTriskySoMaximalni",
        "cbxTloTriskySoTypDesticky=1", "jvceTloTriskySoMaximalni", "" },
    { "A05 milling cylindrical to face cutter", "aTloustkaTrisky", "A05", "",
        "jvceTloTriskyFrNastaveni=45 jvceTloTriskyFrFreza=50 jvceTloTriskyFrPosuvZ=0.1 "
        "jvceTloTriskyFrSirka=20",
        "bbTloTriskyFrStredni", "rgpTloTriskyFrFreza=1", "jvceTloTriskyFrStredni", "" },
    { "A05 milling insert straight to round", "aTloustkaTrisky", "A05", "",
        "jvceTloTriskyFrNastaveni=45 jvceTloTriskyFrPosuvZ=0.1", "bbTloTriskyFrMaximalni",
        "cbxTloTriskyFrTypDesticky=1", "jvceTloTriskyFrMaximalni", "" },
    { "A06 longitudinal to facing", "aCasObrabeni", "A06", "rgpCasObrSoDruh=0",
        "jvceCasObrSoDelka=100 jvceCasObrSoOtacky=500 jvceCasObrSoPosuvOt=0.2 jvseCasObrSoZaberu=2",
        "bbCasObrSoCas", "rgpCasObrSoDruh=1", "jvceCasObrSoCas jvceCasObrSoCasH jvceCasObrSoCasS", "" },
    { "A06 peripheral to face milling", "aCasObrabeni", "A06", "rgpCasObrFrDruh=0",
        "jvceCasObrFrPrumer=50 jvceCasObrFrDelka=200 jvceCasObrFrHloubka=5 jvceCasObrFrBezpVzd=2 "
        "jvceCasObrFrPosuvMin=100 jvseCasObrFrZaberu=1",
        "bbCasObrFrCas", "rgpCasObrFrDruh=1", "jvceCasObrFrCas jvceCasObrFrCasH jvceCasObrFrCasS", "" },
    { "A07 general to climb milling", "aJakostPovrchu", "A07", "rgpJakPovFrDruh=0",
        "jvceJakPovFrPrumer=50 jvceJakPovFrPosuvZ=0.1", "bbJakPovFrVyska", "rgpJakPovFrDruh=1",
        "jvceJakPovFrVyska", "" },
    // The precision sheets: the kinds of dimension and tolerance, the ISO system of the limits and
    // fits, the type and family of a thread (its results share one list).
    { "B01 ISO system to own deviations", "aZakladniUchylky", "B01", "", "jvceZakUchylJmenovity=50",
        "bbZakUchylStred", "chkZakUchylPouzivat=0",
        "jvceZakUchylTolerance jvceZakUchylToleranceM jvceZakUchylUchylkaHorni "
        "jvceZakUchylUchylkaDolni jvceZakUchylRozmerHorni jvceZakUchylRozmerDolni jvceZakUchylStred",
        "" },
    { "B01 own deviations to ISO system", "aZakladniUchylky", "B01", "chkZakUchylPouzivat=0",
        "jvceZakUchylJmenovity=50 jvceZakUchylUchylkaHorni=0.1 jvceZakUchylUchylkaDolni=-0.05",
        "bbZakUchylStred", "chkZakUchylPouzivat=1",
        "jvceZakUchylTolerance jvceZakUchylToleranceM jvceZakUchylUchylkaHorni "
        "jvceZakUchylUchylkaDolni jvceZakUchylRozmerHorni jvceZakUchylRozmerDolni jvceZakUchylStred",
        "" },
    { "B02 linear to angular", "aVseobecneUchylky", "B02", "", "jvceVseUchylkyJmenovity=1234.5",
        "bbVseUchylTolerance", "rgpVseUchylky=2", "jvceVseUchylTolerance jvceVseUchylHorni jvceVseUchylDolni",
        "lblVseUchylJmenovity lblVseUchylDelka lblVseUchylToleranceJ lblVseUchylHorniJ" },
    { "B02 angular to linear", "aVseobecneUchylky", "B02", "rgpVseUchylky=2",
        "jvceVseUchylkyJmenovity=1234.5", "bbVseUchylTolerance", "rgpVseUchylky=0",
        "jvceVseUchylTolerance jvceVseUchylHorni jvceVseUchylDolni",
        "lblVseUchylJmenovity lblVseUchylDelka lblVseUchylToleranceJ lblVseUchylHorniJ" },
    { "B02 broken edge to linear", "aVseobecneUchylky", "B02", "rgpVseUchylky=1",
        "jvceVseUchylkyJmenovity=10", "bbVseUchylTolerance", "rgpVseUchylky=0",
        "jvceVseUchylTolerance jvceVseUchylHorni jvceVseUchylDolni", "lblVseUchylToleranceJ" },
    { "B03 straightness to perpendicularity", "aVseobecneTolerance", "B03", "", "jvceVseTolJmenovity=100",
        "bbVseTolTolerance", "rgpVseTolerance=1", "jvceVseTolTolerance", "" },
    { "B04 first kind to the second", "aGeometrickeTolerance", "B04", "", "jvceGeoTolJmenovity=100",
        "bbGeoTolTolerance", "rgpGeoTolerance=1", "jvceGeoTolTolerance jvceGeoTolToleranceM", "" },
    { "B05 first kind of dimension to the second", "aUchylkyVykovku", "B05", "",
        "jvceUchylVykKolmo=100 jvceUchylVykSmer=50", "bbUchylVykUchylky", "rgpUchylVykRozmer=1",
        "jvceUchylVykHorni jvceUchylVykDolni jvceUchylVykTolerance", "" },
    { "B07 first kind of tolerance to the second", "aToleranceOdlitku", "B07", "", "jvceTolOdlTolRozmer=100",
        "bbTolOdlTolerance", "rgpTolOdlDruh=1", "jvceTolOdlTolerance", "" },
    { "B08 internal to external thread", "aUchylkyZavitu", "B08", "", "", "bbUchylZavMVypocet",
        "rgpUchylZavTypM=1", "lvUchylkyZavitu", "" },
    { "B08 metric to Whitworth tab", "aUchylkyZavitu", "B08", "", "", "bbUchylZavMVypocet",
        "pcUchylkyZavitu=1", "lvUchylkyZavitu", "" },
    // The figures' shapes, the triangle's types and the goniometric function.
    { "C02 sine to cosine", "aGoniometrickeFunkce", "C02", "", "jvceGfUhel=30", "btnGfHodnota",
        "rgpGonioFunkce=1", "jvceGfHodnota", "lblGonioFunkce" },
    { "C02 arc sine to arc cosine", "aGoniometrickeFunkce", "C02", "", "jvceGfHodnota=0.5", "btnGfUhel",
        "rgpGonioFunkce=1", "jvceGfUhel", "lblGonioFunkce" },
    { "C03 general to equilateral", "aTrojuhelnik", "C03", "rgpTrojuhelnik=3",
        "jvceTrojuhStrA=3 jvceTrojuhStrB=4 jvceTrojuhStrC=5", "bbTrojuhObsah", "rgpTrojuhelnik=2",
        "jvceTrojuhObsah", "" },
    { "C03 right-angled to general", "aTrojuhelnik", "C03", "rgpTrojuhelnik=0",
        "jvceTrojuhStrA=3 jvceTrojuhStrB=4", "bbTrojuhObsah", "rgpTrojuhelnik=3", "jvceTrojuhObsah", "" },
    { "C04 square to rectangle", "aPravouhelnik", "C04", "rgpPravouhelnik=0", "jvcePravouhStrA=10",
        "bbPravouhObsah", "rgpPravouhelnik=1", "jvcePravouhObsah", "" },
    { "C04 inscribed radius of a square to rectangle", "aPravouhelnik", "C04", "rgpPravouhelnik=0",
        "jvcePravouhStrA=10", "bbPravouhPolomRv", "rgpPravouhelnik=1", "jvcePravouhPolomRv", "" },
    { "C05 rhombus to rhomboid", "aKosouhelnik", "C05", "rgpKosouhelnik=0",
        "jvceKosouhStrA=10 jvceKosouhUhelA=60", "bbKosouhObsah", "rgpKosouhelnik=1", "jvceKosouhObsah", "" },
    { "C08 circle to annulus", "aKruh", "C08", "rgpKruh=0", "jvceKruhPrumer=10", "bbKruhObsah", "rgpKruh=3",
        "jvceKruhObsah", "" },
    { "C11 cube to cuboid", "aHranol", "C11", "rgpHranol=0", "jvceHranolStrA=10", "bbHranolObjem",
        "rgpHranol=1", "jvceHranolObjem", "" },
    { "C12 solid to hollow cylinder", "aValec", "C12", "rgpValec=0", "jvceValecPrumer=10 jvceValecVyska=20",
        "bbValecObjem", "rgpValec=1", "jvceValecObjem", "" },
    { "C13 sphere to spherical sector", "aKoule", "C13", "rgpKoule=0", "jvceKoulePrumer=10", "bbKouleObjem",
        "rgpKoule=1", "jvceKouleObjem", "" },
    // The conversions and tables: the kind and the output unit of the units (computed again at
    // once), the shape of a bar, the chain of the transmission wheels.
    { "D03 angle to length", "aJednotky", "", "", "jvceJeVstup=10", "", "atbJednotky=1",
        "jvceJeVystup jvceJeVystupZaokr lvJednotky", "lblJeZnackaVstup lblJeZnackaVystup" },
    { "D03 another output unit", "aJednotky", "", "", "jvceJeVstup=10", "", "cbxJeJednotkaVystup=2",
        "jvceJeVystup jvceJeVystupZaokr lvJednotky", "lblJeZnackaVstup lblJeZnackaVystup" },
    { "E11 round bar to square bar", "aHmotnostiMaterialu", "E11", "cbeHmPolotovar=0",
        "jvceHmHustota=7850 jvceHmTycKruhovaD=20 jvceHmTycL=1000", "bbHmHmotnost", "cbeHmPolotovar=1",
        "jvceHmHmotnost lblHmHmotnost1m", "" },
    { "E11 mass to length of another bar", "aHmotnostiMaterialu", "E11", "cbeHmPolotovar=0",
        "jvceHmHustota=7850 jvceHmTycKruhovaD=20 jvceHmHmotnost=5", "bbHmTycL", "cbeHmPolotovar=3",
        "jvceHmTycL", "" },
    { "E12 welded chain to roller chain", "aPrevodovaKola", "", "",
        "jvsePkRkTloustka=10 jvcePkRkRoztec=28 jvcePkRkSirka=34 jvsePkRkZubu=10", "btnPkRkVypocet",
        "pcPkRetezovaKola=1", "lvPkRetezova", "" },
    { "E12 short-link to long-link chain", "aPrevodovaKola", "", "",
        "jvsePkRkTloustka=10 jvcePkRkRoztec=28 jvcePkRkSirka=34 jvsePkRkZubu=10", "btnPkRkVypocet",
        "rbtPkSrDlouhoclankovy=1", "lvPkRetezova", "" },
};

} // namespace

Q_DECLARE_METATYPE(const TPrepnuti *)

// A switch of a page's choice (a kind, a shape, a type of insert or of thread, the system of the
// deviations, a tab whose results share the fields, the unit shown) leaves no result of the choice
// before: after a result and the switch, every result field is empty or shows what a fresh window
// shows with the same inputs and the new choice, before its press or after it, the captions and
// units follow the new choice, and the page has a valid result to preview, print or export only
// where it shows the fresh page's result. Walked with real clicks and keys in Czech and English.
class tst_PrepnutiVolby : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    // The option "Barevně označovat hodnoty výpočtu" of the windows opened.
    bool FBarvy = true;

    QWidget *Prvek(const QString &Nazev) const { return FOkno->findChild<QWidget *>(Nazev); }

    // The sub-page of Prvek shown, as its tab shows it.
    void Zobrazit(QWidget *Prvek)
    {
        for (QWidget *w = Prvek; w; w = w->parentWidget()) {
            if (auto *podlist = qobject_cast<platform::TabSheet *>(w)) {
                podlist->activate();
                break;
            }
        }
    }

    void Zvolit(const QString &Volba)
    {
        const QString nazev = Volba.section(u'=', 0, 0);
        const int polozka = Volba.section(u'=', 1).toInt();
        QWidget *prvek = Prvek(nazev);
        QVERIFY2(prvek, qPrintable(nazev));
        Zobrazit(prvek);
        // A list and a check box take the keys; the rest the mouse.
        const bool klavesy = qobject_cast<QComboBox *>(prvek) || qobject_cast<QCheckBox *>(prvek);
        QVERIFY(testsupport::showFocused(*FOkno, klavesy ? prvek : nullptr));
        if (auto *volba = qobject_cast<platform::RadioGroup *>(prvek)) {
            for (QRadioButton *b : volba->findChildren<QRadioButton *>()) {
                if (b->text() == volba->item(polozka))
                    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
            }
            QCOMPARE(volba->itemIndex(), polozka);
        } else if (auto *seznam = qobject_cast<QComboBox *>(prvek)) {
            for (int i = 0; i < seznam->count() && seznam->currentIndex() != polozka; ++i)
                QTest::keyClick(seznam, seznam->currentIndex() < polozka ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(seznam->currentIndex(), polozka);
        } else if (auto *prepinac = qobject_cast<QRadioButton *>(prvek)) {
            QTest::mouseClick(prepinac, Qt::LeftButton, {}, QPoint(4, prepinac->height() / 2));
            QVERIFY(prepinac->isChecked());
        } else if (auto *zaskrtnuti = qobject_cast<QCheckBox *>(prvek)) {
            if (zaskrtnuti->isChecked() != (polozka != 0))
                QTest::keyClick(zaskrtnuti, Qt::Key_Space);
            QCOMPARE(zaskrtnuti->isChecked(), polozka != 0);
        } else if (auto *stranky = qobject_cast<platform::PageControl *>(prvek)) {
            QTabBar *zalozky = stranky->tabBar();
            QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(polozka).center());
            QCOMPARE(stranky->activePageIndex(), polozka);
        } else if (auto *lista = qobject_cast<QToolBar *>(prvek)) {
            QAction *akce = lista->actions().value(polozka);
            QVERIFY(akce);
            QTest::mouseClick(lista->widgetForAction(akce), Qt::LeftButton);
            QVERIFY(akce->isChecked());
        } else {
            QFAIL(qPrintable(nazev));
        }
    }

    // Presses the result button, when the page shows one to press.
    void Stisknout(const QString &Nazev, bool Musi)
    {
        auto *tlacitko = qobject_cast<QAbstractButton *>(Prvek(Nazev));
        QVERIFY2(tlacitko, qPrintable(Nazev));
        if (!tlacitko->isVisible() || !tlacitko->isEnabled()) {
            QVERIFY2(!Musi, qPrintable(Nazev));
            return;
        }
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    }

    TStav Stav(const TPrepnuti &P) const
    {
        TStav stav;
        for (const QString &nazev : Seznam(P.Vysledky))
            stav.Vysledky << Text(Prvek(nazev));
        for (const QString &nazev : Seznam(P.Popisky)) {
            const QWidget *popisek = Prvek(nazev);
            stav.Popisky << (popisek->isVisible() ? Text(popisek) : QStringLiteral("(hidden)"));
        }
        if (*P.Kod)
            stav.Platny = VystupyStranek::Najit(QLatin1String(P.Kod))->SpravnyVysledek();
        return stav;
    }

    // A window of Jazyk with page P opened and choice Volba made.
    void Otevrit(const QLocale &Jazyk, const TPrepnuti &P, const QString &Volba)
    {
        FOkno = pripravek::OknoVJazyce(Jazyk);
        QVERIFY(FOkno);
        convar::PouzivatBarvy = FBarvy;
        FOkno->Akce(QLatin1String(P.Akce))->trigger();
        if (!Volba.isEmpty())
            Zvolit(Volba);
    }

    // The inputs of P typed, those a person can type into now only unless Vsechny.
    void Napsat(const TPrepnuti &P, bool Vsechny)
    {
        for (const QString &vstup : Seznam(P.Vstupy)) {
            const QString nazev = vstup.section(u'=', 0, 0);
            if (Vsechny || Zapisovatelne(Prvek(nazev)))
                pripravek::Napsat(*FOkno, nazev, vstup.section(u'=', 1));
        }
    }

    // Every control P names is on the page.
    void Existuji(const TPrepnuti &P)
    {
        QStringList nazvy = Seznam(P.Vysledky) + Seznam(P.Popisky);
        for (const QString &vstup : Seznam(P.Vstupy))
            nazvy << vstup.section(u'=', 0, 0);
        for (const QString &nazev : std::as_const(nazvy))
            QVERIFY2(Prvek(nazev), qPrintable(nazev));
    }

    // The walk of P: the result, the switch and what the page then shows.
    TStav Prepnout(const QLocale &Jazyk, const TPrepnuti &P)
    {
        Otevrit(Jazyk, P, QLatin1String(P.Pred));
        if (!QTest::currentTestFailed())
            Existuji(P);
        if (QTest::currentTestFailed())
            return {};
        Napsat(P, true);
        if (*P.Tlacitko)
            Stisknout(QLatin1String(P.Tlacitko), true);
        const TStav vysledek = Stav(P);
        [&] {
            QVERIFY2(!vysledek.Vysledky.filter(QRegularExpression(QStringLiteral("\\d"))).isEmpty(),
                "no result before the switch");
            QVERIFY(!*P.Kod || vysledek.Platny);
        }();
        Zvolit(QLatin1String(P.Po));
        return Stav(P);
    }

    void Zavrit()
    {
        pripravek::Zavrit(FOkno);
        pripravek::ZpetDoCestiny();
    }

    // The rows whose page's command code begins with one of Oblasti (only those named Jen, unless
    // it is empty), in Czech and in English.
    void Radky(const QString &Oblasti, const QStringList &Jen = {})
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<const TPrepnuti *>("prepnuti");
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            for (const TPrepnuti &p : Prepnuti) {
                const QString nazev = QString::fromUtf8(p.Nazev);
                if (Oblasti.contains(nazev.front()) && (Jen.isEmpty() || Jen.contains(nazev)))
                    QTest::addRow("%s, %s", p.Nazev, qPrintable(jazyk.name())) << jazyk << &p;
            }
        }
    }

    // The oracle: the walk's state against a fresh window with the inputs and the new choice.
    void Overit()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(const TPrepnuti *, prepnuti);
        const TPrepnuti &p = *prepnuti;
        const TStav po = Prepnout(jazyk, p);
        Zavrit();
        if (QTest::currentTestFailed())
            return;

        Otevrit(jazyk, p, QLatin1String(p.Po));
        if (QTest::currentTestFailed())
            return;
        Napsat(p, false);
        const TStav pred = Stav(p);
        if (*p.Tlacitko)
            Stisknout(QLatin1String(p.Tlacitko), false);
        const TStav cerstvy = Stav(p);
        Zavrit();

        const QStringList nazvy = Seznam(p.Vysledky);
        QCOMPARE(cerstvy.Vysledky.size(), nazvy.size());
        for (qsizetype i = 0; i < nazvy.size(); ++i) {
            const QString &text = po.Vysledky[i];
            QVERIFY2(text.isEmpty() || text == pred.Vysledky[i] || text == cerstvy.Vysledky[i],
                qPrintable(QStringLiteral("%1 shows \"%2\", a fresh page \"%3\"")
                               .arg(nazvy[i], text, cerstvy.Vysledky[i])));
        }
        QCOMPARE(po.Popisky, cerstvy.Popisky);
        QVERIFY2(!po.Platny || (cerstvy.Platny && po.Vysledky == cerstvy.Vysledky),
            "a result of the choice before is valid to print");
    }

private Q_SLOTS:
    void cleanup()
    {
        FBarvy = true;
        FOkno.reset();
        pripravek::ZpetDoCestiny();
    }

    void obrabeni_data() { Radky(QStringLiteral("A")); }
    void obrabeni() { Overit(); }
    void presnost_data() { Radky(QStringLiteral("B")); }
    void presnost() { Overit(); }
    void matematika_data() { Radky(QStringLiteral("C")); }
    void matematika() { Overit(); }
    void prevody_data() { Radky(QStringLiteral("DE")); }
    void prevody() { Overit(); }

    // With colouring off a result has no look of its own, and a switch still finds it: a page of
    // each toolkit's results (the formula variants, the figures, the triangle, the bars).
    void bezBarev_data()
    {
        Radky(QStringLiteral("ACE"),
            { QStringLiteral("A03 longitudinal to face"), QStringLiteral("C03 right-angled to general"),
                QStringLiteral("C04 square to rectangle"), QStringLiteral("E11 round bar to square bar") });
    }
    void bezBarev()
    {
        FBarvy = false;
        Overit();
    }

    // The general deviations as a person meets them: 1234.5 mm of a linear size is ±1.2 mm in the
    // medium class; the angle of a leg of 1234.5 mm ±0.0833° (0° 5'); no result of one kind stays
    // under the other's unit, and none is printable after the switch.
    void vseobecneUchylky_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::newRow("cs") << QLocale(QLocale::Czech, QLocale::Czechia);
        QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void vseobecneUchylky()
    {
        QFETCH(QLocale, jazyk);
        FOkno = pripravek::OknoVJazyce(jazyk);
        QVERIFY(FOkno);
        FOkno->Akce(QStringLiteral("aVseobecneUchylky"))->trigger();
        const auto pole = [this](const char *Nazev) {
            return FOkno->findChild<platform::NumericEdit *>(QLatin1String(Nazev));
        };
        platform::NumericEdit *tolerance = pole("jvceVseUchylTolerance");
        const QList<platform::NumericEdit *> meze = { pole("jvceVseUchylHorni"), pole("jvceVseUchylDolni") };
        const auto *jednotka = FOkno->findChild<QLabel *>(QStringLiteral("lblVseUchylToleranceJ"));
        const auto platny = [] { return VystupyStranek::Najit(QStringLiteral("B02"))->SpravnyVysledek(); };

        pripravek::Napsat(*FOkno, QStringLiteral("jvceVseUchylkyJmenovity"), QStringLiteral("1234.5"));
        Stisknout(QStringLiteral("bbVseUchylTolerance"), true);
        QCOMPARE(tolerance->value(), 1.2);
        QCOMPARE(meze[0]->value(), 1235.7);
        QCOMPARE(meze[1]->value(), 1233.3);
        QCOMPARE(jednotka->text(), QStringLiteral("mm"));
        QVERIFY(platny());

        Zvolit(QStringLiteral("rgpVseUchylky=2"));
        QCOMPARE(tolerance->text(), QString());
        QCOMPARE(jednotka->text(), QStringLiteral("°"));
        QVERIFY(!platny());
        Stisknout(QStringLiteral("bbVseUchylTolerance"), true);
        QVERIFY2(qAbs(tolerance->value() - 5.0 / 60) < 1e-4, qPrintable(tolerance->text()));
        QVERIFY(platny());

        Zvolit(QStringLiteral("rgpVseUchylky=0"));
        QCOMPARE(jednotka->text(), QStringLiteral("mm"));
        for (const platform::NumericEdit *p : QList { tolerance } + meze)
            QVERIFY2(p->text().isEmpty() && p->isVisible(), qPrintable(p->objectName()));
        QVERIFY(!platny());
        Zavrit();
    }
};

PELVANT_TEST(tst_PrepnutiVolby)
#include "tst_PrepnutiVolby.moc"
