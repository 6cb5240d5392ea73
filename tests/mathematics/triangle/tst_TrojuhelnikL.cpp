#include "frame/HlavniRozhrani.h"
#include "frame/MoznostiF.h"
#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/Vlastnosti.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/triangle/TrojuhelnikL.h"
#include "platform/report/Report.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/RowByRow.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <cmath>

using V = TVelicinaTroj;
using L = TListTrojuhelnik;
using Matematika::StrankaTrojuhelnik;
using platform::FontStyle;
using platform::FontStyleFlag;

namespace {

using THodnoty = QList<std::pair<V, double>>;
// Fields and the texts typed into them, with a point for the decimal separator.
using TZapis = QList<std::pair<V, QString>>;

const QList<V> Vsechny = { V::StranaA, V::StranaB, V::StranaC, V::PolomerO, V::PolomerV, V::MeziStredy,
    V::VyskaA, V::VyskaB, V::VyskaC, V::TezniceA, V::TezniceB, V::TezniceC, V::PrumetnaA, V::PrumetnaB,
    V::UhelA, V::UhelB, V::UhelC, V::UhelA1, V::UhelB1, V::UhelC1, V::Obvod, V::Obsah };
const QList<V> Uhly = { V::UhelA, V::UhelB, V::UhelC, V::UhelA1, V::UhelB1, V::UhelC1 };

// Fields typed over, then a result button pressed, and what its field then shows (a point for
// the decimal separator).
struct TKrok
{
    TZapis Zapis;
    V Tlacitko;
    const char *Ukaze;
};

// How a field ends after a computation.
enum class TRole { Vstup, Nepouzite, Vysledek, Zadna };

constexpr convar::TColor Spocitana = 0x0080FF80;
constexpr convar::TColor Nepocitana = 0x008080FF;
constexpr convar::TColor Stribrna = 0x00C0C0C0;

} // namespace

Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(TZapis)
Q_DECLARE_METATYPE(V)
Q_DECLARE_METATYPE(QList<TKrok>)

// The triangle sheet in the real main window with the shell's 3 decimal places: types, results
// and their marks, computable buttons, hints, clear-all, the report and the picture window.
// Each test function runs under a time limit of its own: together they take minutes on a busy
// machine.
class tst_TrojuhelnikL : public QObject, public testsupport::RowByRow
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    platform::NumericEdit *Pole(V v) const { return FList->Pole(v); }
    platform::ResultButton *Tlacitko(V v) const { return FList->Tlacitko(v); }
    void Typ(int Typ) { FList->rgpTrojuhelnik->setItemIndex(Typ); }
    void Vyplnit(const THodnoty &Hodnoty)
    {
        pripravek::Vyplnit([this](V v) { return Pole(v); }, Vsechny, Hodnoty);
    }
    // Types each text key by key into its field, with the decimal separator of the locale.
    void Napsat(const TZapis &Zapis)
    {
        for (const auto &[v, text] : Zapis) {
            QVERIFY(testsupport::showFocused(*FOkno, Pole(v)));
            QTest::keyClicks(Pole(v), QString(text).replace(QLatin1Char('.'), QLocale().decimalPoint()));
        }
    }
    // Types each text over what its field holds, key by key; an empty text empties the field.
    void Prepsat(const TZapis &Zapis)
    {
        for (const auto &[v, text] : Zapis) {
            QVERIFY(testsupport::showFocused(*FOkno, Pole(v)));
            QTest::keySequence(Pole(v), QKeySequence::SelectAll);
            QTest::keyClick(Pole(v), Qt::Key_Delete);
            QTest::keyClicks(Pole(v), Cislo(text.toLatin1().constData()));
        }
    }
    // Presses the result buttons in order with the mouse.
    void Stisknout(const QList<V> &Tlacitka)
    {
        for (V v : Tlacitka)
            QTest::mouseClick(Tlacitko(v), Qt::LeftButton);
    }
    // A number as the fields show it in the current locale.
    static QString Cislo(const char *Text)
    {
        return QString::fromLatin1(Text).replace(QLatin1Char('.'), QLocale().decimalPoint());
    }
    QString Zprava() const { return FList->lblHlaseniTrojuhelnik->text(); }
    // Adds the rows of a case table once for each decimal separator, named by the locale.
    template<typename F> static void ProObaZapisy(F Radky)
    {
        for (const QLocale &locale :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) })
            Radky(locale.name().toLatin1().constData(), locale);
    }
    QString Napoveda(V v)
    {
        Q_EMIT Tlacitko(v)->mouseMoved(QPoint(2, 2));
        return FList->lblHlaseniTrojuhelnik->text();
    }

private Q_SLOTS:
    void init()
    {
        if (!FormObrazek)
            FormObrazek = new TFormObrazek();
        FOkno = pripravek::Okno(false);
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aTrojuhelnik", "tsTrojuhelnik");
        QVERIFY(FList);
    }
    void cleanup()
    {
        FormObrazek->hide();
        pripravek::Zavrit(FOkno);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    // The action: the command code, the sheet shown, the right type applied.
    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C03"));
        QCOMPARE(FOkno->Vypocty(TOblast::Matematika)->activePage(), FList);
        QVERIFY(FOkno->Akce(QStringLiteral("aTrojuhelnik"))->isChecked());
        QCOMPARE(FList->rgpTrojuhelnik->itemIndex(), 0);
        QCOMPARE(Pole(V::UhelC)->value(), 90.0);
        QVERIFY(FList->imgTrojuhelniky->hasPicture());
        QCOMPARE(Pole(V::UhelA)->decimalPlaces(), 3);
        QCOMPARE(FList->Jednotka(V::Obsah), QStringLiteral("mm² "));
        QVERIFY(Vlastnosti::hintOf(FList->JednotkaPrvek(V::UhelA))
                    .contains(pripravek::Text(QStringLiteral("FormHlavni"), QStringLiteral("K1001-H"))));
        // Rows, selector, picture and hint are the sheet's own children.
        for (QWidget *w :
            { static_cast<QWidget *>(Pole(V::StranaA)), static_cast<QWidget *>(FList->rgpTrojuhelnik),
                static_cast<QWidget *>(FList->imgTrojuhelniky),
                static_cast<QWidget *>(FList->lblHlaseniTrojuhelnik) })
            QCOMPARE(w->parentWidget(), FList);
    }

    // The type table, to each type from the equilateral and from the right type: the fixed
    // angles and d, the projections, read-only silver struck-out fields; the sides stay, and so
    // does an angle typed where the new type leaves it free (α 30 of the right triangle), also
    // when the page is opened again. An angle the type before fixed is free and empty.
    void typy_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("na");
        QTest::addColumn<QList<double>>("uhly"); // alpha, beta, gamma, exterior alpha, beta, gamma
        QTest::addColumn<QList<V>>("pevne");
        const QList<V> pravouhly = { V::UhelC, V::UhelC1 };
        const QList<V> rovnostranny = Uhly + QList<V> { V::MeziStredy };
        for (int z : { 0, 2 }) {
            const QString odkud = z == 0 ? QStringLiteral("right") : QStringLiteral("equilateral");
            // α 30 is typed on the right triangle, the equilateral fixes it.
            const double alfa = z == 0 ? 30 : 0;
            QList<double> volne = { alfa, 0, 0, 0, 0, 0 };
            QTest::addRow("%s to right", qPrintable(odkud))
                << z << 0 << QList<double> { alfa, 0, 90, 0, 0, 90 } << pravouhly;
            QTest::addRow("%s to isosceles", qPrintable(odkud)) << z << 1 << volne << QList<V> {};
            QTest::addRow("%s to equilateral", qPrintable(odkud))
                << z << 2 << QList<double> { 60, 60, 60, 120, 120, 120 } << rovnostranny;
            QTest::addRow("%s to general", qPrintable(odkud)) << z << 3 << volne << QList<V> {};
        }
    }
    void typy()
    {
        QFETCH(int, z);
        QFETCH(int, na);
        QFETCH(QList<double>, uhly);
        QFETCH(QList<V>, pevne);
        Typ(z);
        Vyplnit({ { V::StranaA, 3 }, { V::StranaB, 4 }, { V::PrumetnaA, 1.8 } });
        if (z != 2)
            pripravek::Zadat(Pole(V::UhelA), 30);
        Typ(na);
        // Opening the sheet again applies the type once more, and keeps what it leaves free.
        FOkno->SpustitAkci(QStringLiteral("aTrojuhelnik"), FOkno.get());
        const QList<V> poradi = { V::UhelA, V::UhelB, V::UhelC, V::UhelA1, V::UhelB1, V::UhelC1 };
        for (int i = 0; i < poradi.size(); ++i)
            QCOMPARE(Pole(poradi[i])->value(), uhly[i]);
        for (V v : Uhly + QList<V> { V::MeziStredy }) {
            const bool pevny = pevne.contains(v);
            QVERIFY2(Pole(v)->isReadOnly() == pevny, qPrintable(Pole(v)->objectName()));
            QCOMPARE(Tlacitko(v)->isEnabled(), !pevny);
            QCOMPARE(FList->JednotkaPrvek(v)->isEnabled(), !pevny);
            QCOMPARE(platform::fontStyle(Pole(v)), pevny ? FontStyle(FontStyleFlag::StrikeOut) : FontStyle());
            QCOMPARE(platform::fieldBackground(Pole(v)),
                platform::toQColor(pevny ? Stribrna : platform::colors::clWindow));
        }
        PRESNE(Pole(V::MeziStredy)->value(), 0.0);
        for (V v : { V::PrumetnaA, V::PrumetnaB }) {
            QCOMPARE(Pole(v)->isEnabled(), na == 0);
            QCOMPARE(Tlacitko(v)->isEnabled(), na == 0);
        }
        PRESNE(Pole(V::StranaA)->value(), 3.0);
        PRESNE(Pole(V::StranaB)->value(), 4.0);
        PRESNE(Pole(V::PrumetnaA)->value(), 1.8);
    }

    // Right type, b 3 and c 5: a = 4 by variant 1. Each field by its role, for every way of
    // colouring and for the default and the user's colours.
    void oznaceni_data()
    {
        QTest::addColumn<int>("obarvovat");
        QTest::addColumn<bool>("vychozi");
        for (int o : { 0, 1, 2 }) {
            QTest::addRow("colouring %d, default colours", o) << o << true;
            QTest::addRow("colouring %d, user colours", o) << o << false;
        }
    }
    void oznaceni()
    {
        QFETCH(int, obarvovat);
        QFETCH(bool, vychozi);
        convar::Obarvovat = quint8(obarvovat);
        convar::HodnotyVstupu = vychozi ? platform::colors::clWindow : 0x00FFFF00;
        convar::HodnotySpocitane = vychozi ? Spocitana : 0x0000FF00;
        convar::HodnotyNepocitane = vychozi ? Nepocitana : 0x000000FF;
        FList->rgpTrojuhelnikClick();
        Vyplnit({ { V::StranaB, 3 }, { V::StranaC, 5 } });
        Tlacitko(V::StranaA)->click();
        PRESNE(Pole(V::StranaA)->value(), 4.0);
        QVERIFY(StrankaTrojuhelnik.SpravnyVysledek);
        for (V v : Vsechny) {
            const TRole role = v == V::StranaA         ? TRole::Vysledek
                : (v == V::StranaB || v == V::StranaC) ? TRole::Vstup
                : (v == V::UhelC || v == V::UhelC1)    ? TRole::Zadna
                                                       : TRole::Nepouzite;
            convar::TColor barva = Stribrna;
            FontStyle styl = FontStyle(FontStyleFlag::StrikeOut);
            if (role == TRole::Vysledek) {
                barva = convar::HodnotySpocitane;
                styl = vychozi ? FontStyle(FontStyleFlag::Bold) : FontStyle();
            } else if (role == TRole::Vstup) {
                barva = convar::HodnotyVstupu;
                styl = FontStyle();
            } else if (role == TRole::Nepouzite) {
                barva = convar::HodnotyNepocitane;
                styl = vychozi ? FontStyle(FontStyleFlag::StrikeOut) : FontStyle();
            }
            const QByteArray nazev = Pole(v)->objectName().toUtf8();
            QVERIFY2(platform::fontStyle(Pole(v)) == styl, nazev);
            const QColor text = platform::toQColor(obarvovat == 0 ? barva : platform::colors::clWindowText);
            // A fixed field keeps the read-only background the opened sheet gave it.
            const QColor pozadi = platform::toQColor(
                role == TRole::Zadna || obarvovat == 1 ? barva : platform::colors::clWindow);
            QVERIFY2(platform::fieldTextColor(Pole(v)) == text, nazev);
            QVERIFY2(platform::fieldBackground(Pole(v)) == pozadi, nazev);
        }
    }

    // Nothing to compute from: the field stays empty, nothing is marked, nothing is said, the
    // sheet is not printable.
    void bezVysledku_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::newRow("general, R from the sides alone")
            << 3 << THodnoty { { V::StranaA, 6 }, { V::StranaB, 4 }, { V::StranaC, 5 } } << V::PolomerO;
        QTest::newRow("isosceles, the area from a and b")
            << 1 << THodnoty { { V::StranaA, 6 }, { V::StranaB, 6 } } << V::Obsah;
    }
    void bezVysledku()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        Typ(typ);
        Vyplnit(hodnoty);
        Tlacitko(vysledek)->click();
        QCOMPARE(Pole(vysledek)->displayText(), QString());
        PRESNE(Pole(vysledek)->value(), 0.0);
        QVERIFY(!StrankaTrojuhelnik.SpravnyVysledek);
        for (const auto &[v, h] : hodnoty)
            QCOMPARE(platform::fontStyle(Pole(v)), FontStyle());
        QCOMPARE(platform::fontStyle(Pole(vysledek)), FontStyle());
        QCOMPARE(Zprava(), QString());
    }

    // With the three sides known an angle comes from them by the law of cosines, whichever
    // variant the chain takes; the variant's inputs are marked. A computed side counts at its
    // full precision while its field shows it unchanged (c 4,51396, shown 4,514: beta 94,6037,
    // where the arcsine of R as its field shows it, 3,511, gave 94,537, and c as shown 94,6046);
    // a side typed over it counts as typed.
    void tupyUhel_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("vsechnaMista");
        QTest::addColumn<TZapis>("zapis");
        QTest::addColumn<QList<V>>("stisky");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<V>>("vstupy");
        ProObaZapisy([](const char *Nazev, const QLocale &Locale) {
            const TZapis strany346 = { { V::StranaA, "3" }, { V::StranaB, "4" }, { V::StranaC, "6" } };
            QTest::addRow("%s: 3, 4, 6, the area, then gamma", Nazev)
                << Locale << false << strany346 << QList<V> { V::Obsah, V::UhelC } << 117.28
                << QList<V> { V::Obsah, V::StranaA, V::StranaB };
            QTest::addRow("%s: 3, 4, 6 at all places", Nazev)
                << Locale << true << strany346 << QList<V> { V::Obsah, V::UhelC } << 117.27961273597809
                << QList<V> { V::Obsah, V::StranaA, V::StranaB };
            const TZapis ab40 = { { V::StranaA, "5" }, { V::StranaB, "7" }, { V::UhelC, "40" } };
            const QList<V> stisky = { V::StranaC, V::Obsah, V::PolomerO, V::UhelB };
            QTest::addRow("%s: 5, 7, 40; c, the area, R, then beta", Nazev)
                << Locale << false << ab40 << stisky << 94.604 << QList<V> { V::StranaB, V::PolomerO };
            QTest::addRow("%s: 5, 7, 40 at all places", Nazev)
                << Locale << true << ab40 << stisky << 94.60365460202934
                << QList<V> { V::StranaB, V::PolomerO };
        });
    }
    void tupyUhel()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, vsechnaMista);
        QFETCH(TZapis, zapis);
        QFETCH(QList<V>, stisky);
        QFETCH(double, ocekavano);
        QFETCH(QList<V>, vstupy);
        testsupport::setLocale(locale);
        convar::VsechnaDesetinnaMista = vsechnaMista;
        FOkno->NastavFormatyCisel();
        Typ(3);
        Napsat(zapis);
        Stisknout(stisky);
        const V vysledek = stisky.constLast();
        if (vsechnaMista)
            QVERIFY2(
                qAbs(Pole(vysledek)->value() - ocekavano) < 1e-9, qPrintable(Pole(vysledek)->displayText()));
        else
            QCOMPARE(
                Pole(vysledek)->displayText(), Cislo(QByteArray::number(ocekavano, 'g', 15).constData()));
        QVERIFY(StrankaTrojuhelnik.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(Pole(vysledek)), FontStyle(FontStyleFlag::Bold));
        for (V v : vstupy)
            QCOMPARE(platform::fieldBackground(Pole(v)), platform::toQColor(convar::HodnotyVstupu));
        QCOMPARE(Zprava(), QString());
    }

    // Values that fix the triangle more than once must agree with the triangle the result belongs
    // to, each within the rounding of its field; values that fix it once must fit a triangle of
    // the type, its implied sides included (the legs of the isosceles type are equal). Otherwise
    // the field stays empty and the message line names the values (only those the triangle was
    // built from as the ones that give it), whole at the window's smallest size. Typed after the
    // options dialog was opened and confirmed.
    void neshoda_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("typ");
        QTest::addColumn<TZapis>("zapis");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("klic"); // empty: computed
        QTest::addColumn<QList<V>>("nesouhlasi"); // the values the message names first
        QTest::addColumn<QList<V>>("urcuji"); // and then
        QTest::addColumn<QString>("text");
        ProObaZapisy([](const char *Nazev, const QLocale &Locale) {
            const QString zakladna = QStringLiteral("rsNENITROJUHELNIKZAKLADNA");
            const QString neshoda = QStringLiteral("rsNENITROJUHELNIKNESHODA");
            const QString hodnoty = QStringLiteral("rsNENITROJUHELNIKHODNOTY");
            const TZapis ramena1 = { { V::StranaA, "1" }, { V::StranaC, "10" } };
            QTest::addRow("%s: isosceles, legs a 1, base c 10, perimeter", Nazev)
                << Locale << 1 << ramena1 << V::Obvod << zakladna << QList<V> {} << QList<V> {} << QString();
            QTest::addRow("%s: isosceles, legs a 1, base c 10, area", Nazev)
                << Locale << 1 << ramena1 << V::Obsah << zakladna << QList<V> {} << QList<V> {} << QString();
            QTest::addRow("%s: isosceles, leg b 1, base c 10, perimeter", Nazev)
                << Locale << 1 << TZapis { { V::StranaB, "1" }, { V::StranaC, "10" } } << V::Obvod << zakladna
                << QList<V> {} << QList<V> {} << QString();
            QTest::addRow("%s: isosceles, legs a 6, base c 10, perimeter", Nazev)
                << Locale << 1 << TZapis { { V::StranaA, "6" }, { V::StranaC, "10" } } << V::Obvod
                << QString() << QList<V> {} << QList<V> {} << QStringLiteral("22");

            const QList<V> strany = { V::StranaA, V::StranaB, V::StranaC };
            QTest::addRow("%s: general, sides 3, 4, 5 with alpha 40 and beta 50, gamma", Nazev)
                << Locale << 3
                << TZapis { { V::StranaA, "3" }, { V::StranaB, "4" }, { V::StranaC, "5" }, { V::UhelA, "40" },
                       { V::UhelB, "50" } }
                << V::UhelC << neshoda << QList<V> { V::UhelA, V::UhelB } << strany << QString();
            QTest::addRow("%s: general, sides 3, 4, 5 with alpha 36.87 and beta 53.13, gamma", Nazev)
                << Locale << 3
                << TZapis { { V::StranaA, "3" }, { V::StranaB, "4" }, { V::StranaC, "5" },
                       { V::UhelA, "36.87" }, { V::UhelB, "53.13" } }
                << V::UhelC << QString() << QList<V> {} << QList<V> {} << QStringLiteral("90");
            QTest::addRow("%s: general, 3, 4, 4.5 and an area that does not fit them, beta", Nazev)
                << Locale << 3
                << TZapis { { V::StranaA, "3" }, { V::StranaB, "4" }, { V::StranaC, "4.5" },
                       { V::Obsah, "5.333" } }
                << V::UhelB << neshoda << QList<V> { V::Obsah } << strany << QString();
            // Two legs fix the right triangle: c is compared with it, not one of the values it
            // comes from.
            QTest::addRow("%s: right, legs a 3, b 4 with c 6, perimeter", Nazev)
                << Locale << 0 << TZapis { { V::StranaA, "3" }, { V::StranaB, "4" }, { V::StranaC, "6" } }
                << V::Obvod << neshoda << QList<V> { V::StranaC } << QList<V> { V::StranaA, V::StranaB }
                << QString();
            QTest::addRow("%s: right, b 4, c 5, alpha 40, area", Nazev)
                << Locale << 0 << TZapis { { V::StranaB, "4" }, { V::StranaC, "5" }, { V::UhelA, "40" } }
                << V::Obsah << neshoda << QList<V> { V::UhelA } << QList<V> { V::StranaB, V::StranaC }
                << QString();
            QTest::addRow("%s: right, b 4, c 5, alpha 36.87 as shown, area", Nazev)
                << Locale << 0 << TZapis { { V::StranaB, "4" }, { V::StranaC, "5" }, { V::UhelA, "36.87" } }
                << V::Obsah << QString() << QList<V> {} << QList<V> {} << QStringLiteral("6");
            const QList<V> bcRS = { V::StranaB, V::StranaC, V::PolomerO, V::Obsah };
            QTest::addRow("%s: general, b 4, c 5, R 3, area 6, side a", Nazev)
                << Locale << 3
                << TZapis { { V::StranaB, "4" }, { V::StranaC, "5" }, { V::PolomerO, "3" },
                       { V::Obsah, "6" } }
                << V::StranaA << hodnoty << QList<V> {} << bcRS << QString();
            // A message of two lines at the window's smallest size.
            QTest::addRow("%s: general, b 8, c 9, R 5, area 26.833, side a", Nazev)
                << Locale << 3
                << TZapis { { V::StranaB, "8" }, { V::StranaC, "9" }, { V::PolomerO, "5" },
                       { V::Obsah, "26.833" } }
                << V::StranaA << hodnoty << QList<V> {} << bcRS << QString();
            QTest::addRow("%s: general, b 4, c 5, R 2.5, area 6, side a", Nazev)
                << Locale << 3
                << TZapis { { V::StranaB, "4" }, { V::StranaC, "5" }, { V::PolomerO, "2.5" },
                       { V::Obsah, "6" } }
                << V::StranaA << QString() << QList<V> {} << QList<V> {} << QStringLiteral("3");
            QTest::addRow("%s: isosceles, a 5, b 6, gamma 60, area", Nazev)
                << Locale << 1 << TZapis { { V::StranaA, "5" }, { V::StranaB, "6" }, { V::UhelC, "60" } }
                << V::Obsah << neshoda << QList<V> { V::StranaB } << QList<V> { V::StranaA, V::UhelC }
                << QString();
            QTest::addRow("%s: equilateral, a 2, r 1, perimeter", Nazev)
                << Locale << 2 << TZapis { { V::StranaA, "2" }, { V::PolomerV, "1" } } << V::Obvod
                << QString() << QList<V> {} << QList<V> {} << QStringLiteral("6");
            QTest::addRow("%s: general, perimeter 10, r 1, area", Nazev)
                << Locale << 3 << TZapis { { V::Obvod, "10" }, { V::PolomerV, "1" } } << V::Obsah << hodnoty
                << QList<V> {} << QList<V> { V::PolomerV, V::Obvod } << QString();
            QTest::addRow("%s: right, hc 3 above half of c from the area 6, side c", Nazev)
                << Locale << 0 << TZapis { { V::VyskaC, "3" }, { V::Obsah, "6" } } << V::StranaC << hodnoty
                << QList<V> {} << QList<V> { V::VyskaC, V::Obsah } << QString();
        });
    }
    void neshoda()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, typ);
        QFETCH(TZapis, zapis);
        QFETCH(V, vysledek);
        QFETCH(QString, klic);
        QFETCH(QList<V>, nesouhlasi);
        QFETCH(QList<V>, urcuji);
        QFETCH(QString, text);
        testsupport::setLocale(locale);
        // The message line at the window's smallest size.
        FOkno->resize(FOkno->minimumSize());
        const std::unique_ptr<TFormMoznosti> moznosti(FormMoznosti = new TFormMoznosti);
        const auto bezMoznosti = qScopeGuard([] { FormMoznosti = nullptr; });
        testsupport::modals().expectDialog([](QDialog &d) {
            d.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
            return d.result();
        });
        FOkno->Akce(QStringLiteral("aMoznosti"))->trigger();
        testsupport::modals().verifyAllUsed();
        Typ(typ);
        Napsat(zapis);
        Stisknout({ vysledek });
        QCOMPARE(Pole(vysledek)->displayText(), Cislo(text.toLatin1().constData()));
        QCOMPARE(StrankaTrojuhelnik.SpravnyVysledek, klic.isEmpty());
        if (klic.isEmpty()) {
            QCOMPARE(platform::fontStyle(Pole(vysledek)), FontStyle(FontStyleFlag::Bold));
            QCOMPARE(Zprava(), QString());
            return;
        }
        const auto nazvy = [this](const QList<V> &Velicinky) {
            QStringList texty;
            for (V v : Velicinky)
                texty.append(Tlacitko(v)->text());
            return texty.join(QStringLiteral(", "));
        };
        QString zprava = pripravek::Obecne(klic.toLatin1().constData());
        if (!nesouhlasi.isEmpty())
            zprava = zprava.arg(nazvy(nesouhlasi));
        if (!urcuji.isEmpty())
            zprava = zprava.arg(nazvy(urcuji));
        QCOMPARE(Zprava(), zprava);
        for (V v : Vsechny)
            QVERIFY2(platform::fontStyle(Pole(v)) != FontStyle(FontStyleFlag::Bold),
                qPrintable(Pole(v)->objectName()));
        // Wholly on screen, wrapped as it needs.
        QTRY_COMPARE(testsupport::textOutside(*FList->lblHlaseniTrojuhelnik), QString());
    }

    // d² = R (R − 2r) (Euler) is 0 where R = 2r: the circles of the equilateral triangle share
    // their centre. That 0 is a result, shown and marked, R and r marked as its inputs, also from
    // radii typed within their rounding of R = 2r or computed from three equal sides; R below 2r
    // beyond that rounding is no triangle's, and the message line says why. Typed key by key.
    void nulovaVzdalenost_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<TZapis>("zapis");
        QTest::addColumn<QList<V>>("tlacitka"); // pressed in order, d last
        QTest::addColumn<QString>("klic"); // empty: d is 0
        ProObaZapisy([](const char *Nazev, const QLocale &Locale) {
            const QList<V> d = { V::MeziStredy };
            QTest::addRow("%s: R 10, r 5", Nazev)
                << Locale << TZapis { { V::PolomerO, "10" }, { V::PolomerV, "5" } } << d << QString();
            QTest::addRow("%s: R 5.773 a hair below 2r 5.774", Nazev)
                << Locale << TZapis { { V::PolomerO, "5.773" }, { V::PolomerV, "2.887" } } << d << QString();
            QTest::addRow("%s: sides 10, 10, 10, their area, R and r", Nazev)
                << Locale << TZapis { { V::StranaA, "10" }, { V::StranaB, "10" }, { V::StranaC, "10" } }
                << QList<V> { V::Obsah, V::PolomerO, V::PolomerV, V::MeziStredy } << QString();
            QTest::addRow("%s: R 10, r 6", Nazev)
                << Locale << TZapis { { V::PolomerO, "10" }, { V::PolomerV, "6" } } << d
                << QStringLiteral("rsNENITROJUHELNIKPOLOMERY");
        });
    }
    void nulovaVzdalenost()
    {
        QFETCH(QLocale, locale);
        QFETCH(TZapis, zapis);
        QFETCH(QList<V>, tlacitka);
        QFETCH(QString, klic);
        testsupport::setLocale(locale);
        Typ(3);
        Napsat(zapis);
        Stisknout(tlacitka);
        platform::NumericEdit *d = Pole(V::MeziStredy);
        QCOMPARE(StrankaTrojuhelnik.SpravnyVysledek, klic.isEmpty());
        if (!klic.isEmpty()) {
            QCOMPARE(d->displayText(), QString());
            QCOMPARE(platform::fontStyle(d), FontStyle());
            QCOMPARE(Zprava(), pripravek::Obecne(klic.toLatin1().constData()));
            return;
        }
        QCOMPARE(d->displayText(), QStringLiteral("0"));
        // The result bold, its inputs plain, the other fields struck out as not used.
        QCOMPARE(platform::fontStyle(d), FontStyle(FontStyleFlag::Bold));
        for (V v : { V::PolomerO, V::PolomerV })
            QCOMPARE(platform::fontStyle(Pole(v)), FontStyle());
        for (V v : { V::StranaA, V::Obvod })
            QCOMPARE(platform::fontStyle(Pole(v)), FontStyle(FontStyleFlag::StrikeOut));
        QCOMPARE(Zprava(), QString());
    }

    // A computed side typed over counts as typed, even as the same text it showed.
    void prepsanaStrana_data()
    {
        QTest::addColumn<QLocale>("locale");
        ProObaZapisy([](const char *Nazev, const QLocale &Locale) { QTest::addRow("%s", Nazev) << Locale; });
    }
    void prepsanaStrana()
    {
        QFETCH(QLocale, locale);
        testsupport::setLocale(locale);
        Typ(3);
        Napsat({ { V::StranaA, "5" }, { V::StranaB, "7" }, { V::UhelC, "40" } });
        Stisknout({ V::StranaC, V::Obsah, V::PolomerO });
        QCOMPARE(Pole(V::StranaC)->displayText(), Cislo("4.514"));
        QVERIFY(testsupport::showFocused(*FOkno, Pole(V::StranaC)));
        QTest::keySequence(Pole(V::StranaC), QKeySequence::SelectAll);
        QTest::keyClicks(Pole(V::StranaC), Cislo("4.514"));
        Stisknout({ V::UhelB });
        QCOMPARE(Pole(V::UhelB)->displayText(), Cislo("94.605"));
        QVERIFY(StrankaTrojuhelnik.SpravnyVysledek);
    }

    // A computed result counts at its full precision for the number of the next press, but
    // whether the values form a triangle is judged on the fields as they show them: the last
    // press shows what a fresh sheet typed as the fields read shows. The hypotenuse of the legs
    // 0.001 and 10 is 10.00000005, shown 10: leg b is not shorter than c as shown. Side c of 2.5,
    // 2.5 and 178.5° is 4.99957, shown 5: a + b does not exceed c as shown. Side a of 5, 5 and
    // 178.644° is 9.9993, shown 9.999, and R of b 9.999 and beta 89.99° is 4.9995001, shown 5:
    // alpha is asin(9.999 / 10) = 89.19° as shown, where the kept values leave the arc sine of
    // 1.00003 no number.
    void zobrazeneHodnoty_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QList<TKrok>>("kroky");
        QTest::addColumn<QString>("klic"); // the condition the fields as shown break; empty: none
        ProObaZapisy([](const char *Nazev, const QLocale &Locale) {
            QTest::addRow("%s: right, c of legs 0.001 and 10, then R", Nazev)
                << Locale << 0
                << QList<TKrok> { { { { V::StranaA, "0.001" }, { V::StranaB, "10" } }, V::StranaC, "10" },
                       { {}, V::PolomerO, "" } }
                << QStringLiteral("rsNENITROJUHELNIKODVESNA");
            QTest::addRow("%s: general, c of 2.5, 2.5 and 178.5, then the perimeter", Nazev)
                << Locale << 3
                << QList<TKrok> { { { { V::StranaA, "2.5" }, { V::StranaB, "2.5" }, { V::UhelC, "178.5" } },
                                      V::StranaC, "5" },
                       { {}, V::Obvod, "" } }
                << QStringLiteral("rsNENITROJUHELNIKSTRANY");
            QTest::addRow("%s: general, a and R kept beyond a = 2R, then alpha", Nazev)
                << Locale << 3
                << QList<TKrok> { { { { V::StranaB, "5" }, { V::StranaC, "5" }, { V::UhelA, "178.644" } },
                                      V::StranaA, "9.999" },
                       { { { V::StranaC, "" }, { V::UhelA, "" }, { V::StranaB, "9.999" },
                             { V::UhelB, "89.99" } },
                           V::PolomerO, "5" },
                       { { { V::StranaB, "" }, { V::UhelB, "89.5" } }, V::UhelA, "89.19" } }
                << QString();
        });
    }
    void zobrazeneHodnoty()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, typ);
        QFETCH(QList<TKrok>, kroky);
        QFETCH(QString, klic);
        testsupport::setLocale(locale);
        Typ(typ);
        for (const TKrok &k : kroky) {
            Prepsat(k.Zapis);
            Stisknout({ k.Tlacitko });
            QCOMPARE(Pole(k.Tlacitko)->displayText(), Cislo(k.Ukaze));
        }
        const V vysledek = kroky.constLast().Tlacitko;
        // What the press shows: the result, the message, the marks of every field.
        const auto stav = [this, vysledek] {
            QStringList s = { Pole(vysledek)->displayText(), Zprava(),
                QString::number(StrankaTrojuhelnik.SpravnyVysledek) };
            for (V v : Vsechny)
                s.append(QString::number(platform::fontStyle(Pole(v)).toInt()));
            return s;
        };
        const QStringList prosly = stav();
        QCOMPARE(Zprava(), klic.isEmpty() ? QString() : pripravek::Obecne(klic.toLatin1().constData()));
        QCOMPARE(StrankaTrojuhelnik.SpravnyVysledek, klic.isEmpty());
        // A fresh sheet, each input typed as the fields show it.
        TZapis cerstvy;
        for (V v : Vsechny) {
            if (v != vysledek && !Pole(v)->isReadOnly() && !Pole(v)->displayText().isEmpty())
                cerstvy.append({ v, Pole(v)->displayText() });
        }
        cleanup();
        init();
        testsupport::setLocale(locale);
        Typ(typ);
        Napsat(cerstvy);
        Stisknout({ vysledek });
        QCOMPARE(stav(), prosly);
    }

    // Side, side and the angle opposite the shorter one: the angle sought by its sine has an
    // obtuse twin that fits as well. The first is shown and marked; the message label names the
    // second. A hint covers the message while the mouse is on a button; typing removes it.
    void druhyTrojuhelnik_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<TZapis>("zapis");
        QTest::addColumn<QString>("beta");
        QTest::addColumn<QString>("druhy"); // empty: no second triangle
        ProObaZapisy([](const char *Nazev, const QLocale &Locale) {
            QTest::addRow("%s: 6, 8, 40", Nazev)
                << Locale << TZapis { { V::StranaA, "6" }, { V::StranaB, "8" }, { V::UhelA, "40" } }
                << QStringLiteral("58.987") << QStringLiteral("121.013");
            QTest::addRow("%s: 6, 8, 40.5", Nazev)
                << Locale << TZapis { { V::StranaA, "6" }, { V::StranaB, "8" }, { V::UhelA, "40.5" } }
                << QStringLiteral("59.989") << QStringLiteral("120.011");
            QTest::addRow("%s: 8, 6, 40 has one", Nazev)
                << Locale << TZapis { { V::StranaA, "8" }, { V::StranaB, "6" }, { V::UhelA, "40" } }
                << QStringLiteral("28.822") << QString();
        });
    }
    void druhyTrojuhelnik()
    {
        QFETCH(QLocale, locale);
        QFETCH(TZapis, zapis);
        QFETCH(QString, beta);
        QFETCH(QString, druhy);
        testsupport::setLocale(locale);
        Typ(3);
        Napsat(zapis);
        Stisknout({ V::PolomerO, V::UhelB });
        QCOMPARE(Pole(V::UhelB)->displayText(), Cislo(beta.toLatin1().constData()));
        QVERIFY(StrankaTrojuhelnik.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(Pole(V::UhelB)), FontStyle(FontStyleFlag::Bold));
        const QString zprava = druhy.isEmpty()
            ? QString()
            : pripravek::Obecne("rsDRUHYTROJUHELNIK")
                  .arg(Tlacitko(V::UhelB)->text(), Cislo(druhy.toLatin1().constData()));
        QCOMPARE(Zprava(), zprava);
        if (druhy.isEmpty())
            return;
        QVERIFY(Zprava().contains(QStringLiteral("Úhel (β)")));

        QVERIFY(Napoveda(V::UhelA) != zprava);
        QVERIFY(FList->lblTrojuhVyplnit->isVisible());
        Q_EMIT Tlacitko(V::UhelA)->mouseLeft();
        QVERIFY(FList->lblTrojuhVyplnit->isHidden());
        QCOMPARE(Zprava(), zprava);
        QCOMPARE(FList->lblHlaseniTrojuhelnik->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));

        Napsat({ { V::StranaC, "1" } });
        QCOMPARE(Zprava(), QString());
        QVERIFY(!StrankaTrojuhelnik.SpravnyVysledek);
    }

    // Values that form no triangle: known sides that break the triangle inequality, a right
    // triangle's leg not below its hypotenuse, interior angles that reach 180°, or a result that
    // is no triangle's (NaN, an infinity, not above 0, a side that breaks the inequality). The
    // field stays empty, nothing is marked, and the message label names the broken condition
    // until the next change. The field sought does not count, so a stale value there does not
    // block its own computation.
    void nemoznyTrojuhelnik_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("typ");
        QTest::addColumn<TZapis>("zapis");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("klic"); // empty: computed
        QTest::addColumn<QString>("text");
        ProObaZapisy([](const char *Nazev, const QLocale &Locale) {
            const TZapis strany = { { V::StranaA, "1" }, { V::StranaB, "2" }, { V::StranaC, "10" } };
            const QString s = QStringLiteral("rsNENITROJUHELNIKSTRANY");
            const QString u = QStringLiteral("rsNENITROJUHELNIKUHLY");
            QTest::addRow("%s: 1, 2, 10, perimeter", Nazev)
                << Locale << 3 << strany << V::Obvod << s << QString();
            QTest::addRow("%s: 1, 2, 10, area", Nazev) << Locale << 3 << strany << V::Obsah << s << QString();
            QTest::addRow("%s: 1, 2, 10, r", Nazev) << Locale << 3 << strany << V::PolomerV << s << QString();
            QTest::addRow("%s: 2.5, 2.5, 5 flat, alpha", Nazev)
                << Locale << 3 << TZapis { { V::StranaA, "2.5" }, { V::StranaB, "2.5" }, { V::StranaC, "5" } }
                << V::UhelA << s << QString();
            QTest::addRow("%s: alpha 100, beta 80, gamma", Nazev)
                << Locale << 3 << TZapis { { V::UhelA, "100" }, { V::UhelB, "80" } } << V::UhelC << u
                << QString();
            QTest::addRow("%s: beta 100, gamma 90, alpha", Nazev)
                << Locale << 3 << TZapis { { V::UhelB, "100" }, { V::UhelC, "90" } } << V::UhelA << u
                << QString();
            QTest::addRow("%s: right, alpha 90.5, side a", Nazev)
                << Locale << 0 << TZapis { { V::UhelA, "90.5" }, { V::StranaC, "5" } } << V::StranaA << u
                << QString();
            const QString odvesna = QStringLiteral("rsNENITROJUHELNIKODVESNA");
            QTest::addRow("%s: right, leg b 5 above hypotenuse 3, side a", Nazev)
                << Locale << 0 << TZapis { { V::StranaB, "5" }, { V::StranaC, "3" } } << V::StranaA << odvesna
                << QString();
            QTest::addRow("%s: right, leg a as long as c, side b by the perimeter", Nazev)
                << Locale << 0 << TZapis { { V::StranaA, "5" }, { V::StranaC, "5" }, { V::Obvod, "13" } }
                << V::StranaB << odvesna << QString();
            QTest::addRow("%s: alpha 180, area", Nazev)
                << Locale << 3 << TZapis { { V::UhelA, "180" }, { V::StranaB, "3" }, { V::StranaC, "4" } }
                << V::Obsah << QStringLiteral("rsNENITROJUHELNIKUHEL") << QString();
            QTest::addRow("%s: hb 6 above c 5, alpha", Nazev)
                << Locale << 3 << TZapis { { V::VyskaB, "6" }, { V::StranaC, "5" } } << V::UhelA
                << QStringLiteral("rsNENITROJUHELNIKVYSKA") << QString();
            QTest::addRow("%s: area 7 above a b / 2, gamma", Nazev)
                << Locale << 3 << TZapis { { V::StranaA, "3" }, { V::StranaB, "4" }, { V::Obsah, "7" } }
                << V::UhelC << QStringLiteral("rsNENITROJUHELNIKOBSAH") << QString();
            QTest::addRow("%s: a 6 above 2R, alpha", Nazev)
                << Locale << 3 << TZapis { { V::StranaA, "6" }, { V::PolomerO, "2.5" } } << V::UhelA
                << QStringLiteral("rsNENITROJUHELNIKPRUMER") << QString();
            const QString obvod = QStringLiteral("rsNENITROJUHELNIKOBVOD");
            QTest::addRow("%s: perimeter below side a, alpha", Nazev)
                << Locale << 3 << TZapis { { V::StranaA, "5" }, { V::PolomerV, "1" }, { V::Obvod, "8" } }
                << V::UhelA << obvod << QString();
            QTest::addRow("%s: perimeter below a + b, side c", Nazev)
                << Locale << 3 << TZapis { { V::StranaA, "3" }, { V::StranaB, "4" }, { V::Obvod, "6" } }
                << V::StranaC << obvod << QString();
            QTest::addRow("%s: perimeter leaving a side too long, side a", Nazev)
                << Locale << 3 << TZapis { { V::StranaB, "1" }, { V::StranaC, "1" }, { V::Obvod, "100" } }
                << V::StranaA << obvod << QString();
            QTest::addRow("%s: R 1.9 below 2r, d", Nazev)
                << Locale << 3 << TZapis { { V::PolomerO, "1.9" }, { V::PolomerV, "1" } } << V::MeziStredy
                << QStringLiteral("rsNENITROJUHELNIKPOLOMERY") << QString();
            const QString obri = QStringLiteral("1") + QString(160, QLatin1Char('0'));
            QTest::addRow("%s: sides of 161 digits, area", Nazev)
                << Locale << 3 << TZapis { { V::StranaA, obri }, { V::StranaB, obri }, { V::StranaC, obri } }
                << V::Obsah << QStringLiteral("rsPRETECENI") << QString();
            QTest::addRow("%s: a stale gamma is recomputed", Nazev)
                << Locale << 3 << TZapis { { V::UhelA, "30.5" }, { V::UhelB, "40" }, { V::UhelC, "150" } }
                << V::UhelC << QString() << QStringLiteral("109.5");
        });
    }
    void nemoznyTrojuhelnik()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, typ);
        QFETCH(TZapis, zapis);
        QFETCH(V, vysledek);
        QFETCH(QString, klic);
        QFETCH(QString, text);
        testsupport::setLocale(locale);
        Typ(typ);
        Napsat(zapis);
        Stisknout({ vysledek });
        QCOMPARE(Pole(vysledek)->displayText(), Cislo(text.toLatin1().constData()));
        QCOMPARE(Zprava(), klic.isEmpty() ? QString() : pripravek::Obecne(klic.toLatin1().constData()));
        QCOMPARE(StrankaTrojuhelnik.SpravnyVysledek, klic.isEmpty());
        if (klic.isEmpty())
            return;
        for (V v : Vsechny) {
            if (typ == 0 && (v == V::UhelC || v == V::UhelC1))
                continue;
            const QByteArray nazev = Pole(v)->objectName().toUtf8();
            QVERIFY2(platform::fontStyle(Pole(v)) == FontStyle(), nazev);
            for (convar::TColor barva : { Spocitana, Nepocitana })
                QVERIFY2(platform::fieldBackground(Pole(v)) != platform::toQColor(barva), nazev);
        }
        // The next change removes the message.
        Napsat({ { V::MeziStredy, "1" } });
        QCOMPARE(Zprava(), QString());
    }

    // Every enabled button of every type on values that form no triangle (sides, heights, areas
    // and radii that cannot go together, a perimeter that makes a side negative, straight
    // angles, degenerate and huge sides): a field either stays empty, and then says why when its
    // button promised a result, or shows a finite value above 0 (an angle below 180°); never
    // "NAN" or "INF".
    void zadnyNeplatnyVysledek_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::newRow("leg above hypotenuse")
            << THodnoty { { V::StranaB, 5 }, { V::StranaC, 3 }, { V::UhelA, 30 }, { V::PolomerO, 1 } };
        QTest::newRow("heights above the sides") << THodnoty { { V::StranaA, 3 }, { V::StranaB, 4 },
            { V::VyskaA, 5 }, { V::VyskaB, 6 }, { V::VyskaC, 7 }, { V::UhelC, 60 } };
        QTest::newRow("area above the sides")
            << THodnoty { { V::StranaA, 3 }, { V::StranaB, 4 }, { V::Obsah, 20 }, { V::UhelA, 30 } };
        QTest::newRow("perimeter below the sides") << THodnoty { { V::StranaA, 5 }, { V::StranaB, 4 },
            { V::Obvod, 6 }, { V::PolomerV, 1 }, { V::UhelA, 50 }, { V::UhelB, 60 } };
        QTest::newRow("R below 2r") << THodnoty { { V::PolomerO, 1 }, { V::PolomerV, 1 }, { V::UhelA, 60 },
            { V::StranaA, 1.5 } };
        QTest::newRow("straight angle") << THodnoty { { V::UhelA, 180 }, { V::StranaB, 3 }, { V::StranaC, 4 },
            { V::VyskaB, 2 }, { V::PolomerO, 2 }, { V::Obvod, 10 } };
        QTest::newRow("angles reaching 180")
            << THodnoty { { V::UhelA, 100 }, { V::UhelB, 80 }, { V::StranaA, 3 }, { V::PolomerO, 2 } };
        QTest::newRow("degenerate sides") << THodnoty { { V::StranaA, 2 }, { V::StranaB, 3 },
            { V::StranaC, 5 }, { V::Obvod, 10 }, { V::PolomerV, 1 } };
        QTest::newRow("leg as long as the hypotenuse, alpha 90") << THodnoty { { V::StranaA, 5 },
            { V::StranaC, 5 }, { V::UhelA, 90 }, { V::PrumetnaA, 5 }, { V::VyskaC, 5 } };
        QTest::newRow("huge sides") << THodnoty { { V::StranaA, 1e160 }, { V::StranaB, 1e160 },
            { V::StranaC, 1e160 }, { V::PolomerO, 1e160 }, { V::UhelA, 60 } };
    }
    void zadnyNeplatnyVysledek()
    {
        QFETCH(THodnoty, hodnoty);
        for (int typ = 0; typ < 4; ++typ) {
            Typ(typ);
            for (V v : Vsechny) {
                if (!Tlacitko(v)->isEnabled())
                    continue;
                Vyplnit(hodnoty);
                const bool slibeno = Tlacitko(v)->isUnderlined();
                Tlacitko(v)->click();
                const QString text = Pole(v)->displayText();
                const double hodnota = Pole(v)->value();
                const QByteArray nazev = QStringLiteral("type %1, %2 \"%3\", message \"%4\"")
                                             .arg(typ)
                                             .arg(Pole(v)->objectName(), text, Zprava())
                                             .toUtf8();
                QVERIFY2(!text.contains(QLatin1String("NAN")) && !text.contains(QLatin1String("INF")), nazev);
                if (text.isEmpty()) {
                    QVERIFY2(!slibeno || !Zprava().isEmpty(), nazev);
                    QVERIFY2(!StrankaTrojuhelnik.SpravnyVysledek, nazev);
                } else {
                    QVERIFY2(std::isfinite(hodnota) && hodnota > 0, nazev);
                    QVERIFY2(!Uhly.contains(v) || hodnota < 180, nazev);
                }
            }
        }
    }

    // Results and their marks that depend on the type or on the side: variant 16 of the sides,
    // the exterior angle, the heights of the equilateral type.
    void vysledky_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<V>>("vstupy");
        QTest::addColumn<QList<V>>("neoznacene");
        QTest::newRow("general, side a by 16")
            << 3 << THodnoty { { V::StranaB, 4 }, { V::StranaC, 5 }, { V::Obvod, 12 } } << V::StranaA << 3.0
            << QList<V> { V::StranaB, V::StranaC, V::Obvod } << QList<V> { V::PrumetnaA, V::PrumetnaB };
        QTest::newRow("right, exterior alpha")
            << 0 << THodnoty { { V::UhelA, 36.87 } } << V::UhelA1 << 143.13 << QList<V> { V::UhelA }
            << QList<V> { V::PrumetnaA, V::PrumetnaB };
        QTest::newRow("general, exterior alpha")
            << 3 << THodnoty { { V::UhelA, 36.87 } } << V::UhelA1 << 143.13 << QList<V> { V::UhelA }
            << QList<V> { V::PrumetnaA, V::PrumetnaB };
        QTest::newRow("equilateral, ha from a 10")
            << 2 << THodnoty { { V::StranaA, 10 } } << V::VyskaA << 8.66 << QList<V> { V::StranaA }
            << Uhly + QList<V> { V::MeziStredy, V::PrumetnaA, V::PrumetnaB };
        QTest::newRow("right, alpha 1 from a 3, c 5")
            << 0 << THodnoty { { V::StranaA, 3 }, { V::StranaC, 5 } } << V::UhelA << 36.87
            << QList<V> { V::StranaA, V::StranaC } << QList<V> { V::UhelC, V::UhelC1 };
        QTest::newRow("right, R from c alone") << 0 << THodnoty { { V::StranaC, 5 } } << V::PolomerO << 2.5
                                               << QList<V> { V::StranaC } << QList<V> { V::UhelC, V::UhelC1 };
        QTest::newRow("isosceles, perimeter by 11")
            << 1 << THodnoty { { V::StranaA, 5 }, { V::StranaB, 5 }, { V::StranaC, 6 } } << V::Obvod << 16.0
            << QList<V> { V::StranaA, V::StranaC } << QList<V> { V::PrumetnaA, V::PrumetnaB };
    }
    void vysledky()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(double, ocekavano);
        QFETCH(QList<V>, vstupy);
        QFETCH(QList<V>, neoznacene);
        Typ(typ);
        Vyplnit(hodnoty);
        Tlacitko(vysledek)->click();
        PRESNE(Pole(vysledek)->value(), ocekavano);
        QVERIFY(StrankaTrojuhelnik.SpravnyVysledek);
        const QColor vstup = platform::toQColor(convar::HodnotyVstupu);
        for (V v : Vsechny) {
            const QByteArray nazev = Pole(v)->objectName().toUtf8();
            if (v == vysledek)
                QVERIFY2(platform::fontStyle(Pole(v)) == FontStyle(FontStyleFlag::Bold), nazev);
            else if (vstupy.contains(v))
                QVERIFY2(platform::fieldBackground(Pole(v)) == vstup, nazev);
            else if (neoznacene.contains(v))
                QVERIFY2(platform::fieldBackground(Pole(v)) != platform::toQColor(Nepocitana), nazev);
            else
                QVERIFY2(platform::fieldBackground(Pole(v)) == platform::toQColor(Nepocitana), nazev);
        }
    }

    // Typing removes the marks and the valid result; without colouring a result is shown
    // unmarked and stays printable.
    void psaniABarvy_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("strana");
        QTest::newRow("comma locale") << QLocale(QLocale::Czech, QLocale::Czechia) << QStringLiteral("2,5");
        QTest::newRow("point locale")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("2.5");
    }
    void psaniABarvy()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, strana);
        testsupport::setLocale(locale);
        Vyplnit({});
        QVERIFY(testsupport::showFocused(*FOkno, Pole(V::StranaA)));
        QTest::keyClicks(Pole(V::StranaA), QStringLiteral("3"));
        QVERIFY(testsupport::showFocused(*FOkno, Pole(V::StranaB)));
        QTest::keyClicks(Pole(V::StranaB), QStringLiteral("4"));
        QVERIFY(Tlacitko(V::StranaC)->isUnderlined());
        Tlacitko(V::StranaC)->click();
        PRESNE(Pole(V::StranaC)->value(), 5.0);
        QVERIFY(StrankaTrojuhelnik.SpravnyVysledek);
        QVERIFY(VystupyStranek::Najit(QStringLiteral("C03"))->SpravnyVysledek());

        QVERIFY(testsupport::showFocused(*FOkno, Pole(V::StranaA)));
        QTest::keyClicks(Pole(V::StranaA), strana);
        QVERIFY(!StrankaTrojuhelnik.SpravnyVysledek);
        for (V v : { V::StranaA, V::StranaB, V::StranaC, V::PolomerO })
            QCOMPARE(platform::fontStyle(Pole(v)), FontStyle());

        convar::PouzivatBarvy = false;
        Tlacitko(V::StranaC)->click();
        QCOMPARE(platform::fontStyle(Pole(V::StranaC)), FontStyle());
        QVERIFY(StrankaTrojuhelnik.SpravnyVysledek);
    }

    // Clear-all empties the sheet and the type puts its fixed values back.
    void vymazatVse()
    {
        Typ(2);
        Vyplnit({ { V::StranaA, 4 } });
        FOkno->Akce(QStringLiteral("aVymazatVse"))->trigger();
        QVERIFY(Pole(V::StranaA)->displayText().isEmpty());
        for (V v : { V::UhelA, V::UhelB, V::UhelC })
            PRESNE(Pole(v)->value(), 60.0);
        for (V v : { V::UhelA1, V::UhelB1, V::UhelC1 })
            PRESNE(Pole(v)->value(), 120.0);
        QCOMPARE(platform::fontStyle(Pole(V::UhelA)), FontStyle(FontStyleFlag::StrikeOut));
        Typ(0);
        FOkno->Akce(QStringLiteral("aVymazatVse"))->trigger();
        PRESNE(Pole(V::UhelC)->value(), 90.0);
    }

    // The buttons underlined by type and filled fields, the "always" ones included.
    void vypocitatelnost_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("right, nothing") << 0 << THodnoty {} << QList<V> { V::UhelC, V::UhelC1 };
        QTest::newRow("equilateral, nothing") << 2 << THodnoty {} << Uhly;
        QTest::newRow("right, a and b") << 0 << THodnoty { { V::StranaA, 3 }, { V::StranaB, 4 } }
                                        << QList<V> { V::StranaC, V::UhelA, V::UhelB, V::UhelC, V::UhelC1,
                                               V::VyskaA, V::VyskaB, V::TezniceC, V::PolomerO, V::Obsah };
        QTest::newRow("isosceles, a and b")
            << 1 << THodnoty { { V::StranaA, 3 }, { V::StranaB, 4 } } << QList<V> { V::StranaA, V::StranaB };
        QTest::newRow("general, b and c")
            << 3 << THodnoty { { V::StranaB, 3 }, { V::StranaC, 4 } } << QList<V> {};
        QTest::newRow("general, alpha") << 3 << THodnoty { { V::UhelA, 30 } } << QList<V> { V::UhelA1 };
        QTest::newRow("equilateral, c") << 2 << THodnoty { { V::StranaC, 2 } }
                                        << Uhly
                + QList<V> { V::StranaA, V::StranaB, V::VyskaA, V::VyskaB, V::VyskaC, V::Obvod, V::Obsah,
                      V::PolomerO };
        QTest::newRow("right, ca and cb") << 0 << THodnoty { { V::PrumetnaA, 4 }, { V::PrumetnaB, 9 } }
                                          << QList<V> { V::UhelC, V::UhelC1, V::VyskaC };
    }
    void vypocitatelnost()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        Typ(typ);
        Vyplnit(hodnoty);
        for (V v : Vsechny)
            QVERIFY2(
                Tlacitko(v)->isUnderlined() == podtrzene.contains(v), qPrintable(Tlacitko(v)->objectName()));
    }

    // The hints with the design captions, and how many combinations each type names.
    void napovedy()
    {
        Typ(2);
        QCOMPARE(Napoveda(V::StranaA),
            QStringLiteral("Strana (b) / Strana (c) / Výška (ha) / Výška (hb) / Výška (hc) / Obvod / Obsah / "
                           "Poloměr (R)"));
        QVERIFY(FList->lblTrojuhVyplnit->isVisible());
        QCOMPARE(Napoveda(V::MeziStredy), QStringLiteral("Poloměr (r)+Poloměr (R)"));
        Q_EMIT Tlacitko(V::MeziStredy)->mouseLeft();
        QVERIFY(FList->lblTrojuhVyplnit->isHidden());
        QVERIFY(FList->lblHlaseniTrojuhelnik->text().isEmpty());
        Typ(3);
        QCOMPARE(Napoveda(V::TezniceA),
            QStringLiteral("Strana (a)+Strana (b)+Strana (c) / Strana (b)+Strana (c)+Úhel (α)"));

        const QList<std::pair<V, QList<int>>> pocty = { { V::StranaA, { 12, 8, 8, 9 } },
            { V::StranaC, { 12, 9, 8, 9 } }, { V::Obsah, { 13, 14, 7, 14 } } };
        for (const auto &[v, pocet] : pocty) {
            for (int t = 0; t < 4; ++t) {
                Typ(t);
                QVERIFY2(Napoveda(v).split(QStringLiteral(" / ")).size() == pocet[t],
                    qPrintable(QStringLiteral("%1, type %2").arg(Tlacitko(v)->objectName()).arg(t)));
            }
        }
    }

    // The report by type: its rows, the angle rows cut with their symbols, the title.
    void sestava_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<int>("radku");
        QTest::addColumn<int>("radekAlfa");
        QTest::addColumn<QString>("titulek");
        QTest::newRow("right") << 0 << THodnoty { { V::StranaA, 3 }, { V::StranaB, 4 } } << V::StranaC << 22
                               << 15 << QStringLiteral("Trojúhelník (Pravoúhlý )");
        QTest::newRow("general") << 3 << THodnoty { { V::StranaA, 3 }, { V::StranaB, 4 }, { V::StranaC, 5 } }
                                 << V::Obsah << 20 << 13
                                 << QStringLiteral("Trojúhelník (Kosoúhlý (obecný) )");
        QTest::newRow("equilateral") << 2 << THodnoty { { V::StranaA, 2 } } << V::Obsah << 19 << 12
                                     << QStringLiteral("Trojúhelník (Rovnostranný )");
    }
    void sestava()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(int, radku);
        QFETCH(int, radekAlfa);
        QFETCH(QString, titulek);
        // An earlier report of more rows: the clearing empties what this one does not fill.
        Vyplnit({ { V::StranaA, 3 }, { V::StranaB, 4 } });
        Tlacitko(V::StranaC)->click();
        pripravek::Sestava("C03");
        Typ(typ);
        Vyplnit(hodnoty);
        Tlacitko(vysledek)->click();
        const TReportForm &r = pripravek::Sestava("C03");
        QCOMPARE(r.rllblPolozka->caption(), titulek);
        for (int n = 1; n <= 22; ++n)
            QVERIFY2(r.rllblText(n)->caption().isEmpty() == (n > radku), qPrintable(QString::number(n)));
        QCOMPARE(r.rllblText(1)->caption(), QStringLiteral("Strana (a)"));
        QCOMPARE(r.rllblText(radekAlfa)->caption(), QStringLiteral("Úhel"));
        QCOMPARE(r.rllblSymbolRadku(radekAlfa)->caption(), QStringLiteral("(a)"));
        QCOMPARE(r.rllblSymbolRadku(radekAlfa + 5)->caption(), QStringLiteral("(g1)"));
        QCOMPARE(r.rllblJednotka(radekAlfa)->caption(), FList->Jednotka(V::UhelA));
        QCOMPARE(r.rllblText(radku)->caption(), QStringLiteral("Obsah"));
        QCOMPARE(r.rllblJednotka(radku)->caption(), QStringLiteral("mm² "));
        if (typ == 0) {
            QCOMPARE(r.rllblText(13)->caption(), QStringLiteral("Průmětna (ca)"));
            QCOMPARE(r.rllblText(14)->caption(), QStringLiteral("Průmětna (cb)"));
        }
        if (typ == 2)
            QCOMPARE(r.rllblHodnota(radekAlfa)->caption(), QStringLiteral("60"));
        QVERIFY(!r.rlimgZaklad->isEmpty());
        QCOMPARE(r.rllblHodnota(radku)->fontStyle(),
            report::FontStyles(
                vysledek == V::Obsah ? report::FontStyle::Bold : report::FontStyle::StrikeOut));
        QCOMPARE(r.rllblHodnota(1)->fontStyle(), report::FontStyles());
        QCOMPARE(
            r.rllblInfo->caption(), pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsINFODATA")));
        const QString pdf = QDir::temp().filePath(QStringLiteral("trojuhelnik_%1.pdf").arg(typ));
        QString chyba;
        QVERIFY2(r.rlrptStandard->save(report::Format::Pdf, pdf, &chyba), qPrintable(chyba));
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }

    // The shared marking: numeric and spin edits only, the style by the colour value.
    void obarveniPole_data()
    {
        QTest::addColumn<int>("obarvovat");
        QTest::addColumn<quint32>("barva");
        QTest::addColumn<bool>("tucne");
        QTest::addColumn<bool>("preskrtnute");
        QTest::newRow("background, computed colour") << 1 << quint32(Spocitana) << true << false;
        QTest::newRow("font, not-used colour") << 0 << quint32(Nepocitana) << false << true;
        QTest::newRow("no colour, computed colour") << 2 << quint32(Spocitana) << true << false;
        QTest::newRow("background, silver") << 1 << quint32(Stribrna) << false << true;
        QTest::newRow("background, other colour") << 1 << quint32(0x00123456) << false << false;
    }
    void obarveniPole()
    {
        QFETCH(int, obarvovat);
        QFETCH(quint32, barva);
        QFETCH(bool, tucne);
        QFETCH(bool, preskrtnute);
        platform::NumericEdit cislo;
        platform::SpinEdit spin;
        platform::ComboBox seznam;
        QLabel popisek(QStringLiteral("x"));
        const QFont pismo = popisek.font();
        const QColor pozadiSeznamu = platform::fieldBackground(&seznam);
        for (QObject *o : std::initializer_list<QObject *> { &cislo, &spin, &seznam, &popisek, nullptr })
            Matematika::TObrazec::ObarveniPole(o, quint8(obarvovat), barva);
        for (QWidget *pole : std::initializer_list<QWidget *> { &cislo, &spin }) {
            const QByteArray nazev = pole->metaObject()->className();
            QVERIFY2(platform::fontStyle(pole).testFlag(FontStyleFlag::Bold) == tucne, nazev);
            QVERIFY2(platform::fontStyle(pole).testFlag(FontStyleFlag::StrikeOut) == preskrtnute, nazev);
            QVERIFY2(platform::fieldBackground(pole)
                    == platform::toQColor(obarvovat == 1 ? barva : platform::colors::clWindow),
                nazev);
            QVERIFY2(platform::fieldTextColor(pole)
                    == platform::toQColor(obarvovat == 0 ? barva : platform::colors::clWindowText),
                nazev);
        }
        QCOMPARE(platform::fontStyle(&seznam), FontStyle());
        QCOMPARE(platform::fieldBackground(&seznam), pozadiSeznamu);
        QCOMPARE(popisek.font(), pismo);
    }

    // The picture window: one window with the current picture, the new type's picture, Esc and
    // Enter close it, and so does leaving the sheet.
    void obrazek()
    {
        const auto dvojklik = [this] { QTest::mouseDClick(FList->imgTrojuhelniky, Qt::LeftButton); };
        dvojklik();
        dvojklik();
        QVERIFY(FormObrazek->isVisible());
        QVERIFY(!FormObrazek->isModal());
        QCOMPARE(FormObrazek->imgObrazek->svg(), FList->imgTrojuhelniky->svg());
        const QByteArray pravouhly = FList->imgTrojuhelniky->svg();
        Typ(2);
        dvojklik();
        QVERIFY(FormObrazek->imgObrazek->svg() != pravouhly);
        QCOMPARE(FormObrazek->imgObrazek->svg(), FList->imgTrojuhelniky->svg());
        for (Qt::Key klavesa : { Qt::Key_Escape, Qt::Key_Return }) {
            dvojklik();
            QTest::keyClick(FormObrazek, klavesa);
            QVERIFY(!FormObrazek->isVisible());
        }
        dvojklik();
        FOkno->SpustitAkci(QStringLiteral("aKrouticiMoment"), FOkno.get());
        QVERIFY(!FormObrazek->isVisible());
    }
};

PELVANT_TEST(tst_TrojuhelnikL)
#include "tst_TrojuhelnikL.moc"
