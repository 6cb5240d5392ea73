#include "frame/DataModul.h"
#include "frame/Nastaveni.h"
#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/taper/KuzelovitostL.h"
#include "platform/report/Report.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumberLabel.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/SaveAnswer.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cmath>

using V = TVelicinaKZ;
using L = TListKuzelovitost;
using Obrabeni::StrankaKuzelovitost;
using platform::FontStyle;
using platform::FontStyleFlag;
using pripravek::Vstup;

namespace {

using THodnoty = QList<std::pair<V, double>>;
constexpr convar::TColor Spocitana = 0x0080FF80;
const THodnoty Kuzel = { { V::Velky, 20 }, { V::Maly, 10 }, { V::Delka, 100 } };
const QLocale Cs(QLocale::Czech, QLocale::Czechia);
const QLocale En(QLocale::English, QLocale::UnitedStates);

QColor Barva(convar::TColor b)
{
    return platform::toQColor(b);
}

} // namespace

Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(QList<V>)
Q_DECLARE_METATYPE(V)

// The taper page driven as a user does: its two sub-pages and lists, the results with their
// variants and marks, the taper's list with its ratio and key filter, the hints, the picture and
// the report.
class tst_KuzelovitostL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    QWidget *Pole(V v) const { return FList->Pole(v); }
    platform::ComboBox *Seznam() const { return FList->cbxKuzelKuzelovitost; }
    // The calculation sub-page with only the given fields filled and the taper's text T, as a
    // user's edits leave them.
    void Vyplnit(const THodnoty &Hodnoty, const QString &T = QString())
    {
        FList->pcKuzelovitost->setActivePageIndex(L::Soustruzeni);
        Seznam()->setText(T);
        FList->cbxKuzelKuzelovitostChange();
        QList<V> cisla = L::Veliciny();
        cisla.removeOne(V::Kuzelovitost);
        pripravek::Vyplnit([this](V v) { return Pole(v); }, cisla, Hodnoty);
    }
    // Types T into the taper's list and leaves it for the field of D.
    void Napsat(const QString &T)
    {
        FList->pcKuzelovitost->setActivePageIndex(L::Soustruzeni);
        QVERIFY(testsupport::showFocused(*FOkno, Seznam()));
        Seznam()->lineEdit()->selectAll();
        testsupport::typeKeys(Seznam(), T);
        QVERIFY(testsupport::showFocused(*FOkno, Pole(V::Velky)));
    }
    QString Text(const char *Klic) const
    {
        return pripravek::Text(QStringLiteral("Obecne"), QLatin1String(Klic));
    }
    const platform::ListItem *Radek(const QString &Nazev) const
    {
        const platform::ListView *seznam = FList->lvKuzelovitost;
        for (int i = 0; i < seznam->itemCount(); ++i) {
            if (seznam->item(i)->caption() == Nazev)
                return seznam->item(i);
        }
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        if (!FormObrazek)
            FormObrazek = new TFormObrazek();
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aKuzelovitost", "tsKuzelovitost");
        QVERIFY(FList);
    }
    void cleanup()
    {
        FormObrazek->hide();
        pripravek::Zavrit(FOkno);
        testsupport::setLocale(Cs);
        FormatVstupu = Cs;
    }

    // The page opens on the overview with both lists read from the taper table and its picture.
    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A08"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        QCOMPARE(FList->pcKuzelovitost->activePageIndex(), int(L::Prehled));
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
        QCOMPARE(Seznam()->count(), 32);
        QCOMPARE(Seznam()->itemText(0), QStringLiteral("120°"));
        QVERIFY(Seznam()->text().isEmpty());
        QCOMPARE(FList->lvKuzelovitost->itemCount(), 32);
        QCOMPARE(FList->lvKuzelovitost->smallImages(), dm->ilRady);
        QVERIFY(FList->imgKuzelovitosti->hasPicture() || !FList->imgKuzelovitosti->canvasText().isEmpty());
        QVERIFY(FList->lblKuzelKuzelovitostR->isHidden());
        QCOMPARE(FList->Jednotka(V::UhelSklonu), QStringLiteral("°"));
    }

    // Overview rows of the real table: ratio tapers in group 0, angle tapers in group 1, the
    // marker of the series.
    void prehled_data()
    {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QStringList>("sloupce");
        QTest::addColumn<int>("skupina");
        QTest::addColumn<int>("obrazek");
        QTest::newRow("1:20, series 1") << "1:20"
                                        << QStringList { "1:20 (0,0500000)", "2,86419237 (2° 51' 51,0925\")",
                                               "1,43209618 (1° 25' 55,5463\")" }
                                        << 0 << 0;
        QTest::newRow("30°, an angle")
            << "30°"
            << QStringList { "1:1,866025 (0,5358985)", "30,00000000 (30° 0' 0,0000\")",
                   "15,00000000 (15° 0' 0,0000\")" }
            << 1 << 0;
        QTest::newRow("1:4, series 2") << "1:4"
                                       << QStringList { "1:4 (0,2500000)", "14,25003270 (14° 15' 0,1177\")",
                                              "7,12501635 (7° 7' 30,0589\")" }
                                       << 0 << 1;
    }
    void prehled()
    {
        QFETCH(QString, nazev);
        QFETCH(QStringList, sloupce);
        QFETCH(int, skupina);
        QFETCH(int, obrazek);
        const platform::ListItem *radek = Radek(nazev);
        QVERIFY(radek);
        QCOMPARE(radek->subItems(), sloupce);
        QCOMPARE(radek->groupId(), skupina);
        QCOMPARE(radek->imageIndex(), obrazek);
    }

    // A table missing in both places leaves both lists as they were, one that cannot be read
    // empties them; either is told in the error box, with the file's name, as the page opens,
    // and the page is shown.
    void tabulka_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("hlaseni");
        QTest::addColumn<int>("radku");
        QTest::newRow("missing") << QByteArray() << "rsNENISOUBOR" << 32;
        QTest::newRow("not XML") << QByteArray("P0 1:20") << "rsCHYBNYSOUBOR" << 0;
        QTest::newRow("cut short") << QByteArray("<Polozky><P0><Nazev>1:20</Nazev>") << "rsCHYBNYSOUBOR" << 0;
        constexpr int hloubka = 200000;
        QTest::newRow("nested 200000 deep") << "<Polozky><P0><Nazev>" + QByteArray("<a>").repeated(hloubka)
                + QByteArray("</a>").repeated(hloubka) + "</Nazev></P0></Polozky>"
                                            << "rsCHYBNYSOUBOR" << 0;
    }
    void tabulka()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, hlaseni);
        QFETCH(int, radku);
        QTemporaryDir uzivatel, prazdna;
        convar::SlozkaDat = uzivatel.path();
        QString soubor = QStringLiteral("kuzelovitost.xml");
        if (!obsah.isEmpty()) {
            soubor = uzivatel.filePath(soubor);
            testsupport::writeFile(soubor, obsah);
        }
        const QString puvodni = QDir::currentPath();
        QVERIFY(QDir::setCurrent(prazdna.path()));
        convar::HlaseniSeznamu.clear();
        testsupport::modals().expectBox();
        FOkno->SpustitAkci(QStringLiteral("aKuzelovitost"), FOkno.get());
        QVERIFY(QDir::setCurrent(puvodni));
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, Text(qPrintable(hlaseni)) + QLatin1Char(' ') + soubor);
        QCOMPARE(boxy[0].title, Text("rsCHYBA"));
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        QCOMPARE(Seznam()->count(), radku);
        QCOMPARE(FList->lvKuzelovitost->itemCount(), radku);
        if (!obsah.isEmpty())
            QCOMPARE(testsupport::readFile(soubor), obsah);
        // The page goes on: a cone angle from a typed designation.
        Vyplnit({});
        Napsat(QStringLiteral("1:20"));
        FList->Tlacitko(V::UhelKuzelu)->click();
        PRESNE(pripravek::Hodnota(Pole(V::UhelKuzelu)), 2.864192368329293);
    }

    // Each result from a variant's inputs: the value, the inputs marked, every other field struck
    // out as not used, the result bold in the computed colour, the page printable.
    void vypocet_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QString>("kuzel");
        QTest::addColumn<QList<V>>("vstupy");
        QTest::addColumn<double>("ocekavano");
        const QList<V> dDL = { V::Velky, V::Maly, V::Delka };
        QTest::newRow("l from D, d, L") << V::Sklon << Kuzel << "" << dDL << 100.12492197250393;
        QTest::newRow("alpha from D, d, L") << V::UhelKuzelu << Kuzel << "" << dDL << 5.724810452223496;
        QTest::newRow("alpha/2 from D, d, L") << V::UhelSklonu << Kuzel << "" << dDL << 2.862405226111748;
        QTest::newRow("alpha from the designation before D, d, L")
            << V::UhelKuzelu << Kuzel << "1:20" << QList<V> { V::Kuzelovitost } << 2.864192368329293;
        QTest::newRow("alpha/2 from 30°")
            << V::UhelSklonu << THodnoty {} << "30°" << QList<V> { V::Kuzelovitost } << 14.999999999999998;
        QTest::newRow("D from d, L and alpha/2")
            << V::Velky
            << THodnoty { { V::Maly, 10 }, { V::Delka, 100 }, { V::UhelSklonu, 2.862405226111748 } } << ""
            << QList<V> { V::Maly, V::Delka, V::UhelSklonu } << 20.0;
        QTest::newRow("d from D, L and a plain taper")
            << V::Maly << THodnoty { { V::Velky, 20 }, { V::Delka, 100 } } << "0,1"
            << QList<V> { V::Velky, V::Delka, V::Kuzelovitost } << 10.0;
        // A taper of 1:2 takes 10 off the diameter over 20: turned down to its point.
        QTest::newRow("d of 0 from D 10, L 20 and 1:2")
            << V::Maly << THodnoty { { V::Velky, 10 }, { V::Delka, 20 } } << "1:2"
            << QList<V> { V::Velky, V::Delka, V::Kuzelovitost } << 0.0;
        QTest::newRow("L from D, d and the taper before l")
            << V::Delka << THodnoty { { V::Velky, 20 }, { V::Maly, 10 }, { V::Sklon, 200 } } << "1:10"
            << QList<V> { V::Velky, V::Maly, V::Kuzelovitost } << 100.0;
    }
    void vypocet()
    {
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QString, kuzel);
        QFETCH(QList<V>, vstupy);
        QFETCH(double, ocekavano);
        Vyplnit(hodnoty, kuzel);
        FList->Tlacitko(vysledek)->click();
        PRESNE(pripravek::Hodnota(Pole(vysledek)), ocekavano);
        QVERIFY(StrankaKuzelovitost.SpravnyVysledek);
        QVERIFY(VystupyStranek::Najit(QStringLiteral("A08"))->SpravnyVysledek());
        for (V v : L::Veliciny()) {
            const QWidget *pole = Pole(v);
            if (v == vysledek) {
                QCOMPARE(platform::fontStyle(pole), FontStyle(FontStyleFlag::Bold));
                QCOMPARE(platform::fieldBackground(pole), Barva(Spocitana));
            } else if (vstupy.contains(v)) {
                QCOMPARE(platform::fontStyle(pole), FontStyle());
                QCOMPARE(platform::fieldBackground(pole), Barva(Vstup));
            } else {
                QCOMPARE(platform::fontStyle(pole), FontStyle(FontStyleFlag::StrikeOut));
                QCOMPARE(platform::fieldBackground(pole), Barva(convar::HodnotyNepocitane));
            }
        }
    }

    // The taper is written into its list with the result's decimal places in the user's format
    // and marked by the value computed; with colouring off it is shown, unmarked, and printable.
    void kuzelovitost_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<bool>("barvy");
        QTest::addColumn<QString>("text");
        QTest::addColumn<FontStyle>("styl");
        QTest::newRow("from D, d, L") << Kuzel << true << "0,100" << FontStyle(FontStyleFlag::Bold);
        QTest::newRow("from alpha") << THodnoty { { V::UhelKuzelu, 30 } } << true << "0,536"
                                    << FontStyle(FontStyleFlag::Bold);
        QTest::newRow("colouring off") << Kuzel << false << "0,100" << FontStyle();
        QTest::newRow("below the shown decimals, still a result")
            << THodnoty { { V::Velky, 10.00001 }, { V::Maly, 10 }, { V::Delka, 100 } } << true << "0,000"
            << FontStyle(FontStyleFlag::Bold);
    }
    void kuzelovitost()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(bool, barvy);
        QFETCH(QString, text);
        QFETCH(FontStyle, styl);
        convar::PouzivatBarvy = barvy;
        Vyplnit(hodnoty, QStringLiteral("1:50"));
        FList->cbxKuzelKuzelovitostExit(Seznam());
        QVERIFY(FList->lblKuzelKuzelovitostR->isVisibleTo(FList));
        FList->bbKuzelKuzelovitostClick();
        QCOMPARE(Seznam()->text(), text);
        QCOMPARE(platform::fontStyle(Seznam()), styl);
        QVERIFY(StrankaKuzelovitost.SpravnyVysledek);
        // The button took the ratio beside the list away.
        QVERIFY(FList->lblKuzelKuzelovitost->text().isEmpty());
        QVERIFY(FList->lblKuzelKuzelovitostR->isHidden());
    }

    // No variant's inputs: the result is 0 (the taper's list empty), nothing is marked.
    void bezVstupu()
    {
        Vyplnit({ { V::Maly, 10 } }, QStringLiteral("1:20"));
        FList->bbKuzelVelkyClick();
        PRESNE(pripravek::Hodnota(Pole(V::Velky)), 0.0);
        Vyplnit({ { V::Velky, 20 } });
        Seznam()->setText(QStringLiteral("0,5"));
        FList->bbKuzelKuzelovitostClick();
        QVERIFY(Seznam()->text().isEmpty());
        QVERIFY(!StrankaKuzelovitost.SpravnyVysledek);
        for (V v : L::Veliciny())
            QCOMPARE(platform::fontStyle(Pole(v)), FontStyle());
    }

    // A taper text that cannot be read: the error box, and the variants with C skipped; a failed
    // result stays 0, unmarked, not printable.
    void chyby_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QString>("kuzel");
        QTest::addColumn<double>("ocekavano");
        QTest::newRow("alpha from 1:0, then from alpha/2")
            << V::UhelKuzelu << THodnoty { { V::UhelSklonu, 1 } } << "1:0" << 2.0;
        QTest::newRow("alpha/2 from a lone colon only") << V::UhelSklonu << THodnoty {} << ":" << 0.0;
    }
    void chyby()
    {
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QString, kuzel);
        QFETCH(double, ocekavano);
        Vyplnit(hodnoty, kuzel);
        // Text in the list underlines what needs C, readable or not.
        QCOMPARE(FList->Tlacitko(vysledek)->isUnderlined(), true);
        testsupport::modals().expectBox();
        FList->Tlacitko(vysledek)->click();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].title, convar::rsCHYBA);
        PRESNE(pripravek::Hodnota(Pole(vysledek)), ocekavano);
        QCOMPARE(bool(StrankaKuzelovitost.SpravnyVysledek), ocekavano > 0);
        QCOMPARE(platform::fontStyle(Pole(vysledek)) == FontStyle(FontStyleFlag::Bold), ocekavano > 0);
    }

    // An angle no cone has, typed with real keys in Czech or in English into its field or as the
    // taper's designation, is refused with the range's words by a press that would compute from
    // it: one information box, and the result field shows nothing, unmarked. A designation
    // is refused on leaving the list as well, and stands for no ratio there. The ends of the
    // ranges and beyond.
    void uhelMimoRozsah_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<V>("uhel"); // the field typed into, the taper: its designation
        QTest::addColumn<QString>("text");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QString>("zprava");
        const QString kuzelu = QStringLiteral("Úhel kuželu musí ležet mezi 0° a 180°.");
        const QString sklonu = QStringLiteral("Úhel sklonu musí ležet mezi 0° a 90°.");
        const THodnoty dL = { { V::Maly, 10 }, { V::Delka, 100 } },
                       Dd = { { V::Velky, 20 }, { V::Maly, 10 } };
        QTest::newRow("D from d, L, alpha 180") << Cs << V::UhelKuzelu << "180" << V::Velky << dL << kuzelu;
        QTest::newRow("D from d, L, alpha 359,999")
            << Cs << V::UhelKuzelu << "359,999" << V::Velky << dL << kuzelu;
        QTest::newRow("d from D, l, alpha 200.5, decimal point")
            << En << V::UhelKuzelu << "200.5" << V::Maly << THodnoty { { V::Velky, 20 }, { V::Sklon, 100 } }
            << kuzelu;
        QTest::newRow("L from D, d, alpha/2 90") << Cs << V::UhelSklonu << "90" << V::Delka << Dd << sklonu;
        QTest::newRow("l from D, d, alpha/2 179,5")
            << Cs << V::UhelSklonu << "179,5" << V::Sklon << Dd << sklonu;
        QTest::newRow("alpha/2 from alpha 180")
            << Cs << V::UhelKuzelu << "180" << V::UhelSklonu << THodnoty {} << kuzelu;
        QTest::newRow("alpha from alpha/2 90.5, decimal point")
            << En << V::UhelSklonu << "90.5" << V::UhelKuzelu << THodnoty {} << sklonu;
        QTest::newRow("D from d, L, designation 200°")
            << Cs << V::Kuzelovitost << "200°" << V::Velky << dL << kuzelu;
        QTest::newRow("D from d, L, designation 400°, whose tangent term is positive")
            << Cs << V::Kuzelovitost << "400°" << V::Velky << dL << kuzelu;
        QTest::newRow("alpha/2 from designation 180°")
            << Cs << V::Kuzelovitost << "180°" << V::UhelSklonu << THodnoty {} << kuzelu;
        QTest::newRow("d from D, L, designation 0.0°, decimal point")
            << En << V::Kuzelovitost << "0.0°" << V::Maly << THodnoty { { V::Velky, 20 }, { V::Delka, 100 } }
            << kuzelu;
    }
    void uhelMimoRozsah()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(V, uhel);
        QFETCH(QString, text);
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QString, zprava);
        testsupport::setLocale(jazyk);
        FormatVstupu = jazyk;
        Vyplnit(hodnoty);
        pripravek::Zadat(Pole(vysledek), 33);
        if (uhel == V::Kuzelovitost) {
            testsupport::modals().expectBox();
            Napsat(text);
            QCOMPARE(testsupport::modals().takeBoxes().value(0).text, zprava);
            QCOMPARE(Seznam()->text(), text);
            QVERIFY(FList->lblKuzelKuzelovitost->text().isEmpty());
            QVERIFY(FList->lblKuzelKuzelovitostR->isHidden());
        } else {
            auto *pole = qobject_cast<platform::NumericEdit *>(Pole(uhel));
            QVERIFY(testsupport::showFocused(*FOkno, pole));
            pole->selectAll();
            QTest::keyClicks(pole, text);
        }
        pripravek::Odmitnuti([&] { FList->Tlacitko(vysledek)->click(); }, Pole(vysledek), zprava);
        QVERIFY(!StrankaKuzelovitost.SpravnyVysledek);
    }

    // A small diameter the cone cannot have (40 mm over 50 mm at 30° would end at -17,735 mm) is
    // not written: the box names the quantity by its button and says what it can be.
    void zapornyPrumer()
    {
        Vyplnit({ { V::Velky, 40 }, { V::Delka, 50 }, { V::UhelSklonu, 30 } });
        testsupport::modals().expectBox();
        FList->Tlacitko(V::Maly)->click();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsVYSLEDEKPODMEZI")
                .arg(QStringLiteral("Malý průměr"), QStringLiteral("-17,735 mm"), QStringLiteral("0 mm")));
        QVERIFY(pripravek::Zobrazeno(Pole(V::Maly)).isEmpty());
        QVERIFY(!StrankaKuzelovitost.SpravnyVysledek);
    }

    // An angle of the cone the dimensions would give outside its range is refused as a typed one
    // is, and the field keeps the press's 0: a slant length equal to half the difference of the
    // diameters (a flat ring).
    void spocitanyUhel_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QByteArray>("klic");
        QTest::newRow("alpha/2 of a flat ring")
            << V::UhelSklonu << THodnoty { { V::Velky, 20 }, { V::Maly, 10 }, { V::Sklon, 5 } }
            << QByteArray("rsUHELSKLONU");
        QTest::newRow("alpha of a flat ring")
            << V::UhelKuzelu << THodnoty { { V::Velky, 20 }, { V::Maly, 10 }, { V::Sklon, 5 } }
            << QByteArray("rsUHELKUZELU");
    }
    void spocitanyUhel()
    {
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QByteArray, klic);
        Vyplnit(hodnoty);
        pripravek::Zadat(Pole(vysledek), 33);
        pripravek::Odmitnuti(
            [&] { FList->Tlacitko(vysledek)->click(); }, Pole(vysledek), Text(klic.constData()), true);
        QVERIFY(!StrankaKuzelovitost.SpravnyVysledek);
    }

    // Dimensions no cone has write nothing, the taper's list neither, and a box names the
    // quantity and why: a slant of 10 shorter than the half difference (50 − 20) / 2 = 15, one of
    // 50 shorter than the length 100, a large diameter 10 below the small one 20 (where the slant
    // √(100² + 5²) = 100,125 and the taper (10 − 20) / 100 = −0,1 came out before).
    void neexistujiciObrazec_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QString>("kuzel");
        QTest::addColumn<QByteArray>("duvod");
        const THodnoty kratkySklon = { { V::Velky, 50 }, { V::Maly, 20 }, { V::Sklon, 10 } };
        const THodnoty obraceny = { { V::Velky, 10 }, { V::Maly, 20 }, { V::Delka, 100 } };
        QTest::newRow("L from l below (D - d) / 2")
            << V::Delka << kratkySklon << "" << QByteArray("rsSKLONPODROZDILEM");
        QTest::newRow("alpha from l below (D - d) / 2")
            << V::UhelKuzelu << kratkySklon << "" << QByteArray("rsSKLONPODROZDILEM");
        QTest::newRow("D from l below L")
            << V::Velky << THodnoty { { V::Maly, 10 }, { V::Delka, 100 }, { V::Sklon, 50 } } << ""
            << QByteArray("rsSKLONPODDELKOU");
        QTest::newRow("d from l below L")
            << V::Maly << THodnoty { { V::Velky, 20 }, { V::Delka, 100 }, { V::Sklon, 50 } } << ""
            << QByteArray("rsSKLONPODDELKOU");
        QTest::newRow("l from D below d") << V::Sklon << obraceny << "" << QByteArray("rsVELKYPODMALYM");
        QTest::newRow("alpha from D below d")
            << V::UhelKuzelu << obraceny << "" << QByteArray("rsVELKYPODMALYM");
        QTest::newRow("alpha/2 from D below d")
            << V::UhelSklonu << obraceny << "" << QByteArray("rsVELKYPODMALYM");
        QTest::newRow("the taper from D below d")
            << V::Kuzelovitost << obraceny << "1:20" << QByteArray("rsVELKYPODMALYM");
        QTest::newRow("L from D below d and 1:10")
            << V::Delka << THodnoty { { V::Velky, 10 }, { V::Maly, 20 } } << "1:10"
            << QByteArray("rsVELKYPODMALYM");
    }
    void neexistujiciObrazec()
    {
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QString, kuzel);
        QFETCH(QByteArray, duvod);
        Vyplnit(hodnoty, kuzel);
        testsupport::modals().expectBox();
        QTest::mouseClick(FList->Tlacitko(vysledek), Qt::LeftButton);
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsNEEXISTUJE")
                .arg(FList->Titulek(L::Soustruzeni, vysledek), pripravek::Obecne(duvod.constData())));
        if (vysledek == V::Kuzelovitost)
            QVERIFY(Seznam()->text().isEmpty());
        else
            QVERIFY(pripravek::Zobrazeno(Pole(vysledek)).isEmpty());
        QVERIFY(!StrankaKuzelovitost.SpravnyVysledek);
    }

    // Angles just inside the ends compute as any other, by the formulas by hand; an angle out of
    // its range that the variant does not read stands in no one's way (the length from D, d and l
    // beside a slope angle of 95°).
    void uhelVRozsahu_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<double>("ocekavano");
        const double stupen = 3.141592653589793 / 180;
        QTest::newRow("D from d, L, alpha 179,999: d + 2 L / tan 0,0005°")
            << V::Velky << THodnoty { { V::Maly, 10 }, { V::Delka, 100 }, { V::UhelKuzelu, 179.999 } }
            << 10 + 200 / std::tan(0.0005 * stupen);
        QTest::newRow("L from D, d, alpha/2 0,001: 5 / tan 0,001°")
            << V::Delka << THodnoty { { V::Velky, 20 }, { V::Maly, 10 }, { V::UhelSklonu, 0.001 } }
            << 5 / std::tan(0.001 * stupen);
        QTest::newRow("l from D, d, alpha/2 89,999: 5 / cos 0,001°")
            << V::Sklon << THodnoty { { V::Velky, 20 }, { V::Maly, 10 }, { V::UhelSklonu, 89.999 } }
            << 5 / std::cos(0.001 * stupen);
        QTest::newRow("alpha/2 95 not read by the variant of D, d, L")
            << V::Delka
            << THodnoty { { V::Velky, 20 }, { V::Maly, 10 }, { V::Sklon, 100 }, { V::UhelSklonu, 95 } }
            << std::sqrt(100.0 * 100 - 5 * 5);
    }
    void uhelVRozsahu()
    {
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(double, ocekavano);
        Vyplnit(hodnoty);
        FList->Tlacitko(vysledek)->click();
        const double vysledekPole = pripravek::Hodnota(Pole(vysledek));
        QVERIFY2(std::fabs(vysledekPole - ocekavano) <= 1e-9 * ocekavano,
            qPrintable(QString::number(vysledekPole, 'g', 17)));
        QVERIFY(StrankaKuzelovitost.SpravnyVysledek);
    }

    // The taper itself overflowing: the error box in Czech, and the list shows no taper, not the
    // one it held before the click; nothing is marked.
    void chybaKuzelovitosti()
    {
        Vyplnit({ { V::Velky, 1.7e308 }, { V::Maly, 1 }, { V::Delka, 0.1 } }, QStringLiteral("1:20"));
        testsupport::modals().expectBox();
        FList->bbKuzelKuzelovitostClick();
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text,
            Text("rsVYJIMKA") + QStringLiteral("\rCHYBA: ") + Text("rsPRETECENI") + QLatin1Char('.'));
        QCOMPARE(Seznam()->text(), QString());
        QVERIFY(!StrankaKuzelovitost.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(Seznam()), FontStyle());
    }

    void vypocitatelnost_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QString>("kuzel");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("nothing") << THodnoty {} << "" << QList<V> {};
        QTest::newRow("the taper only") << THodnoty {} << "1:20" << QList<V> { V::UhelKuzelu, V::UhelSklonu };
        QTest::newRow("alpha only") << THodnoty { { V::UhelKuzelu, 30 } } << ""
                                    << QList<V> { V::Kuzelovitost, V::UhelSklonu };
        QTest::newRow("D, d, L") << Kuzel << ""
                                 << QList<V> { V::Sklon, V::Kuzelovitost, V::UhelKuzelu, V::UhelSklonu };
        QTest::newRow("d, l, alpha/2") << THodnoty { { V::Maly, 1 }, { V::Sklon, 1 }, { V::UhelSklonu, 1 } }
                                       << "" << QList<V> { V::Velky, V::Kuzelovitost, V::UhelKuzelu };
        QTest::newRow("D, d and the taper") << THodnoty { { V::Velky, 1 }, { V::Maly, 1 } } << "x"
                                            << QList<V> { V::Delka, V::UhelKuzelu, V::UhelSklonu };
    }
    void vypocitatelnost()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(QString, kuzel);
        QFETCH(QList<V>, podtrzene);
        Vyplnit(hodnoty, kuzel);
        for (V v : L::Veliciny())
            QVERIFY2(FList->Tlacitko(v)->isUnderlined() == podtrzene.contains(v),
                qPrintable(FList->Tlacitko(v)->objectName()));
    }

    // On the overview an edit only clears the valid result: the calculation sub-page keeps its
    // underlines and marks.
    void prehledBezZmen()
    {
        Vyplnit(Kuzel);
        FList->bbKuzelSklonClick();
        FList->pcKuzelovitost->setActivePageIndex(L::Prehled);
        FList->KuzelovitostChange();
        QVERIFY(!StrankaKuzelovitost.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(Pole(V::Sklon)), FontStyle(FontStyleFlag::Bold));
        QVERIFY(FList->Tlacitko(V::Kuzelovitost)->isUnderlined());
    }

    // The ratio follows the list's text as typed, before the list is left: a designation shows
    // "=" and its ratio with the special decimal places, a plain number nothing, and each edit
    // the ratio of what then stands there; leaving the list puts the background back to the
    // window colour, the marks' font stays.
    void pomer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pomer");
        QTest::addColumn<QString>("zkraceny"); // the ratio once the last character is deleted
        QTest::newRow("1:20") << "1:20"
                              << "0,05000"
                              << "0,50000";
        QTest::newRow("Morse 0") << "1:19,212"
                                 << "0,05205"
                                 << "0,05206";
        QTest::newRow("30°") << "30°"
                             << "0,53590"
                             << "";
        QTest::newRow("plain number") << "0,05"
                                      << ""
                                      << "";
    }
    void pomer()
    {
        QFETCH(QString, text);
        QFETCH(QString, pomer);
        QFETCH(QString, zkraceny);
        FList->pcKuzelovitost->setActivePageIndex(L::Soustruzeni);
        QVERIFY(testsupport::showFocused(*FOkno, Seznam()));
        Seznam()->lineEdit()->selectAll();
        testsupport::typeKeys(Seznam(), text);
        QCOMPARE(Seznam()->text(), text);
        QCOMPARE(FList->lblKuzelKuzelovitost->text(), pomer);
        QCOMPARE(FList->lblKuzelKuzelovitostR->isVisible(), !pomer.isEmpty());

        FList->bbKuzelUhelSklonuClick();
        QCOMPARE(platform::fieldBackground(Seznam()), Barva(Vstup));
        QVERIFY(testsupport::showFocused(*FOkno, Pole(V::Velky)));
        QCOMPARE(platform::fieldBackground(Seznam()), Barva(platform::colors::clWindow));
        QCOMPARE(FList->lblKuzelKuzelovitost->text(), pomer);

        QVERIFY(testsupport::showFocused(*FOkno, Seznam()));
        QTest::keyClick(Seznam(), Qt::Key_Backspace);
        QCOMPARE(FList->lblKuzelKuzelovitost->text(), zkraceny);
        QCOMPARE(FList->lblKuzelKuzelovitostR->isVisible(), !zkraceny.isEmpty());
        QVERIFY(!StrankaKuzelovitost.SpravnyVysledek);
    }

    // A taper picked from the list with the mouse shows its ratio; the taper's button hovered and
    // clicked without the inputs of a formula empties the list and takes the ratio and its "="
    // away, also from the report of a result computed after it, under either decimal separator.
    void pomerPoStisku_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pomer");
        QTest::newRow("cs") << Cs << QStringLiteral("0,20000");
        QTest::newRow("en") << En << QStringLiteral("0.20000");
    }
    void pomerPoStisku()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, pomer);
        testsupport::setLocale(locale);
        convar::FormatCisel = locale;
        const auto zpet = qScopeGuard([] {
            testsupport::setLocale(Cs);
            convar::FormatCisel = QLocale();
        });
        FList->pcKuzelovitost->setActivePageIndex(L::Soustruzeni);
        Seznam()->showPopup();
        QAbstractItemView *seznam = Seznam()->view();
        QVERIFY(QTest::qWaitFor([seznam] { return seznam->isVisible(); }));
        const QModelIndex polozka = Seznam()->model()->index(
            Seznam()->findText(QStringLiteral("1:5"), Qt::MatchExactly), Seznam()->modelColumn());
        QVERIFY(polozka.isValid());
        seznam->scrollTo(polozka);
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualRect(polozka).center());
        QVERIFY(QTest::qWaitFor([seznam] { return !seznam->isVisible(); }));
        QCOMPARE(Seznam()->text(), QStringLiteral("1:5"));
        QCOMPARE(FList->lblKuzelKuzelovitost->text(), pomer);
        QVERIFY(FList->lblKuzelKuzelovitostR->isVisible());

        platform::ResultButton *tlacitko = FList->Tlacitko(V::Kuzelovitost);
        QTest::mouseMove(tlacitko, tlacitko->rect().center());
        QTest::mouseClick(tlacitko, Qt::LeftButton, {}, tlacitko->rect().center());
        QCOMPARE(Seznam()->text(), QString());
        QCOMPARE(FList->lblKuzelKuzelovitost->text(), QString());
        QVERIFY(FList->lblKuzelKuzelovitostR->isHidden());
        QVERIFY(!StrankaKuzelovitost.SpravnyVysledek);

        // The cone's angle of D, d and L needs no taper: its report prints the list as it stands.
        for (const auto &[v, text] : { std::pair { V::Velky, "20" }, { V::Maly, "10" }, { V::Delka, "100" } })
            pripravek::Napsat(*FOkno, Pole(v)->objectName(), QLatin1String(text));
        platform::ResultButton *uhel = FList->Tlacitko(V::UhelKuzelu);
        QTest::mouseClick(uhel, Qt::LeftButton, {}, uhel->rect().center());
        QVERIFY(StrankaKuzelovitost.SpravnyVysledek);
        const TReportForm &r = pripravek::Sestava("A08");
        QCOMPARE(r.rllblText(5)->caption(), QStringLiteral("Kuželovitost"));
        QCOMPARE(r.rllblHodnota(5)->caption(), QString());
    }

    // A designation of a ratio of 0 ("0:5") stands for no cone: typed, it shows no ratio and no
    // "=", whatever the digits after the colon.
    void pomerNuly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("0:5") << QStringLiteral("0:5");
        QTest::newRow("0,0:20") << QStringLiteral("0,0:20");
    }
    void pomerNuly()
    {
        QFETCH(QString, text);
        FList->pcKuzelovitost->setActivePageIndex(L::Soustruzeni);
        QVERIFY(testsupport::showFocused(*FOkno, Seznam()));
        Seznam()->lineEdit()->selectAll();
        testsupport::typeKeys(Seznam(), text);
        QCOMPARE(Seznam()->text(), text);
        QCOMPARE(FList->lblKuzelKuzelovitost->text(), QString());
        QVERIFY(FList->lblKuzelKuzelovitostR->isHidden());
    }

    // The key filter under both decimal separators: digits, the separator (the other one becomes
    // it), ":" and "°" once each, unless a selection holding the first is replaced.
    void klavesy_data()
    {
        QTest::addColumn<QLocale>("format");
        QTest::addColumn<QString>("pred");
        QTest::addColumn<int>("vybrano");
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("balonek"); // why the last refused key was refused
        const QString jednou = QStringLiteral("Znak „%1“ smí být v čísle jen jednou");
        QTest::newRow("cs: point becomes comma") << Cs << "" << 0 << "1:19.212"
                                                 << "1:19,212"
                                                 << "";
        QTest::newRow("cs: second colon") << Cs << "" << 0 << "1:2:0"
                                          << "1:20" << jednou.arg(QChar(u':'));
        QTest::newRow("cs: second separator") << Cs << "" << 0 << "0,0,5"
                                              << "0,05" << jednou.arg(QChar(u','));
        QTest::newRow("cs: second degree sign") << Cs << "" << 0 << "30°°"
                                                << "30°" << jednou.arg(QChar(u'°'));
        QTest::newRow("cs: letters, minus, blank")
            << Cs << "" << 0 << "M-1 a:x5"
            << "1:5"
            << "Jen číslice, desetinný oddělovač „,“, dvojtečka a znak °";
        QTest::newRow("en: comma becomes point") << En << "" << 0 << "7,5°"
                                                 << "7.5°"
                                                 << "";
        QTest::newRow("en: second point") << En << "" << 0 << "0.0.5"
                                          << "0.05" << jednou.arg(QChar(u'.'));
        QTest::newRow("colon over a selection holding it") << Cs << "1:20" << 2 << ":"
                                                           << ":20"
                                                           << "";
        QTest::newRow("colon over a selection without it") << Cs << "1:20" << 1 << ":"
                                                           << "1:20" << jednou.arg(QChar(u':'));
    }
    void klavesy()
    {
        QFETCH(QLocale, format);
        QFETCH(QString, pred);
        QFETCH(int, vybrano);
        QFETCH(QString, klavesy);
        QFETCH(QString, text);
        testsupport::setLocale(format);
        FormatVstupu = format;
        FList->pcKuzelovitost->setActivePageIndex(L::Soustruzeni);
        Seznam()->setText(pred);
        QVERIFY(testsupport::showFocused(*FOkno, Seznam()));
        QLineEdit *edit = Seznam()->lineEdit();
        if (vybrano > 0)
            edit->setSelection(0, vybrano);
        else
            edit->end(false);
        testsupport::typeKeys(Seznam(), klavesy);
        QCOMPARE(Seznam()->text(), text);
        QFETCH(QString, balonek);
        QCOMPARE(dm->jvbhNapoveda->isShowing(), !balonek.isEmpty());
        if (!balonek.isEmpty())
            QCOMPARE(dm->jvbhNapoveda->text(), balonek);
        dm->jvbhNapoveda->cancelHint();
    }

    // Each button's hint names its variants' inputs in table order.
    void napoveda_data()
    {
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("text");
        QTest::newRow("D") << V::Velky
                           << QStringLiteral(
                                  "Malý průměr+Délka+Kuželovitost / Malý průměr+Délka+Délka sklonu / "
                                  "Malý průměr+Délka+Úhel kuželu / Malý průměr+Délka+Úhel sklonu / "
                                  "Malý průměr+Délka sklonu+Úhel kuželu / "
                                  "Malý průměr+Délka sklonu+Úhel sklonu");
        QTest::newRow("alpha/2") << V::UhelSklonu
                                 << QStringLiteral(
                                        "Kuželovitost / Úhel kuželu / Velký průměr+Malý průměr+Délka / "
                                        "Velký průměr+Malý průměr+Délka sklonu");
    }
    void napoveda()
    {
        QFETCH(V, velicina);
        QFETCH(QString, text);
        FList->pcKuzelovitost->setActivePageIndex(L::Soustruzeni);
        Q_EMIT FList->Tlacitko(velicina)->mouseMoved(QPoint(3, 3));
        QVERIFY(FList->lblKuzelVyplnit->isVisible());
        QCOMPARE(FList->lblKuzelCoVyplnit->text(), text);
        Q_EMIT FList->Tlacitko(velicina)->mouseLeft();
        QVERIFY(FList->lblKuzelVyplnit->isHidden());
        QVERIFY(FList->lblKuzelCoVyplnit->text().isEmpty());
    }

    // The picture library holds the page's picture; the picture window shows a copy of it,
    // without blocking.
    void obrazek()
    {
        PictureBox knihovna;
        NactiObrazek(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/figures"),
            QStringLiteral("kuzelovitost"), &knihovna);
        QVERIFY(knihovna.hasPicture());
        FList->pcKuzelovitost->setActivePageIndex(L::Soustruzeni);
        FList->imgKuzelovitostiDblClick();
        QVERIFY(FormObrazek->isVisible());
        QVERIFY(!FormObrazek->isModal());
        QCOMPARE(FormObrazek->imgObrazek->svg(), FList->imgKuzelovitosti->svg());
    }

    // At the smallest window with fifteen decimal places, a taper too wide for its list shows
    // shorter, reading as the taper within its last digit, and whole in the tool tip, in the
    // report and in the list's text the presses read: C = (D − d) / L = 10 / 81 gives the cone
    // angle 2 · atan(C / 2) of all its digits. The ratio 1E9 of the designation 1000000000:1
    // shows whole or shorter beside the list, whole in the report. Neither widens the window.
    void dlouhaKuzelovitost_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("kuzel");
        QTest::addColumn<QString>("pomer");
        QTest::newRow("decimal comma") << Cs << "0,123456790123457"
                                       << "1000000000,000000000000000";
        QTest::newRow("decimal point") << En << "0.123456790123457"
                                       << "1000000000.000000000000000";
    }
    void dlouhaKuzelovitost()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, kuzel);
        QFETCH(QString, pomer);
        testsupport::setLocale(jazyk);
        FormatVstupu = jazyk;
        convar::FormatCisel = jazyk;
        convar::DesetinnychMist = convar::MaxDesetinnychMist;
        convar::DesetinnychMistG = convar::MaxDesetinnychMist;
        FOkno->NastavFormatyCisel();
        FList->pcKuzelovitost->setActivePageIndex(L::Soustruzeni);
        FOkno->resize(FOkno->minimumSize());
        QTRY_COMPARE(FOkno->size(), FOkno->minimumSize());
        const int nejmensi = FOkno->minimumWidth();

        for (const auto &[v, text] :
            { std::pair { V::Velky, "20" }, std::pair { V::Maly, "10" }, std::pair { V::Delka, "81" } })
            pripravek::Napsat(*FOkno, Pole(v)->objectName(), QLatin1String(text));
        QTest::mouseClick(FList->Tlacitko(V::Kuzelovitost), Qt::LeftButton);
        QLineEdit *editor = Seznam()->lineEdit();
        const QString kratsi = editor->text();
        QVERIFY(testsupport::shownWhole(*editor));
        QCOMPARE(testsupport::notTheValue(kratsi, 10.0 / 81, jazyk), QString());
        QCOMPARE(Seznam()->text(), kuzel);
        QVERIFY2(kratsi != kuzel, qPrintable(kratsi));
        QHelpEvent napoveda(QEvent::ToolTip, QPoint(5, 5), editor->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(editor, &napoveda);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), kuzel);
        QToolTip::hideText();
        QCOMPARE(pripravek::Sestava("A08").rllblHodnota(5)->caption(), kuzel);
        // Edited, the list holds the taper whole.
        QVERIFY(testsupport::showFocused(*FOkno, Seznam()));
        QCOMPARE(editor->text(), kuzel);
        QVERIFY(testsupport::showFocused(*FOkno, Pole(V::Velky)));
        QCOMPARE(editor->text(), kratsi);
        // The cone angle pressed next comes from the taper whole, not from its shorter form.
        QTest::mouseClick(FList->Tlacitko(V::UhelKuzelu), Qt::LeftButton);
        const auto uhel
            = [&jazyk](const QString &C) { return 2 * std::atan(jazyk.toDouble(C) / 2) * 180 / M_PI; };
        QVERIFY(std::fabs(uhel(kratsi) - uhel(kuzel)) > 1e-12);
        QVERIFY(std::fabs(pripravek::Hodnota(Pole(V::UhelKuzelu)) - uhel(kuzel)) <= 1e-12);

        const QString oznaceni = QStringLiteral("1000000000:1");
        Napsat(oznaceni);
        const platform::NumberLabel *cislo = FList->lblKuzelKuzelovitost;
        QCOMPARE(cislo->wholeText(), pomer);
        QCOMPARE(testsupport::textOutside(*cislo), QString());
        QCOMPARE(testsupport::notTheValue(cislo->text(), 1e9, jazyk), QString());
        QCOMPARE(
            pripravek::Sestava("A08").rllblHodnota(5)->caption(), oznaceni + QStringLiteral(" = ") + pomer);
        testsupport::layOut();
        QCOMPARE(FOkno->minimumWidth(), nejmensi);
    }

    // The calculation prints its seven rows (the taper with its ratio) and the picture as one
    // clean PDF page; the result stays printable on the overview, which prints the title alone.
    void sestava()
    {
        Vyplnit({}, QStringLiteral("1:20"));
        FList->cbxKuzelKuzelovitostExit(Seznam());
        FList->bbKuzelUhelKuzeluClick();
        const TReportForm &r = pripravek::Sestava("A08");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Kuželovitost (Soustružení )"));
        const QStringList texty = { "Velký průměr", "Malý průměr", "Délka", "Délka sklonu", "Kuželovitost",
            "Úhel kuželu", "Úhel sklonu" };
        const QStringList jednotky = { "mm", "mm", "mm", "mm", "", "°", "°" };
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(r.rllblText(n)->caption(), texty[n - 1]);
            QCOMPARE(r.rllblJednotka(n)->caption(), jednotky[n - 1]);
        }
        QCOMPARE(r.rllblHodnota(5)->caption(), QStringLiteral("1:20 = 0,05000"));
        QCOMPARE(r.rllblHodnota(6)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
        QCOMPARE(r.rllblHodnota(1)->fontStyle(), report::FontStyles(report::FontStyle::StrikeOut));
        QVERIFY(r.rllblText(8)->caption().isEmpty());
        QVERIFY(!r.rlimgZaklad->isEmpty());
        const QString pdf = QDir::temp().filePath(QStringLiteral("kuzelovitost.pdf"));
        QString chyba;
        QVERIFY2(r.rlrptStandard->save(report::Format::Pdf, pdf, &chyba), qPrintable(chyba));
        QVERIFY(QFileInfo(pdf).size() > 1000);

        // The result belongs to its sub-page: the overview has none to print.
        FList->pcKuzelovitost->setActivePageIndex(L::Prehled);
        QVERIFY(!StrankaKuzelovitost.SpravnyVysledek);
        FList->pcKuzelovitost->setActivePageIndex(L::Soustruzeni);
        QVERIFY(StrankaKuzelovitost.SpravnyVysledek);
    }

    // The report saved from the preview of values typed in Czech or in English asks before it
    // replaces a file, about the file it writes: a name with a dot gets the chosen type's
    // extension, a name ending in ".htm" is HTML.
    void ulozeniSestavy_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::newRow("cs") << Cs;
        QTest::newRow("en") << En;
    }
    void ulozeniSestavy()
    {
        QFETCH(QLocale, jazyk);
        testsupport::setLocale(jazyk);
        FormatVstupu = jazyk;
        Vyplnit({});
        for (const auto &[v, text] :
            { std::pair { V::Velky, "20" }, { V::Maly, "12.5" }, { V::Delka, "100" } })
            pripravek::Napsat(*FOkno, Pole(v)->objectName(), QLatin1String(text));
        QTest::mouseClick(FList->Tlacitko(V::UhelKuzelu), Qt::LeftButton);
        QVERIFY(StrankaKuzelovitost.SpravnyVysledek);
        QTemporaryDir slozka;
        const struct
        {
            const char *Nazev;
            int Typ; // in the dialog's list: rtf, html, pdf, xlsx
            const char *Soubor;
            const char *Format;
        } ulozeni[] = { { "příruba 12.5", 3, "příruba 12.5.pdf", "pdf" },
            { "A08-htm.htm", 2, "A08-htm.htm", "html" } };
        for (const auto &u : ulozeni) {
            const QString soubor = slozka.filePath(QString::fromUtf8(u.Soubor));
            const QString proc = testsupport::replacesOnlyWhenAsked(soubor, false, [&] {
                testsupport::answerPreviewSave(slozka.path(), QString::fromUtf8(u.Nazev), u.Typ);
                FOkno->Akce(QStringLiteral("aNahled"))->trigger();
            });
            QVERIFY2(proc.isEmpty(), qPrintable(soubor + QStringLiteral(": ") + proc));
            QCOMPARE(testsupport::formatOfBytes(testsupport::readFile(soubor)), QLatin1String(u.Format));
        }
    }
};

PELVANT_TEST(tst_KuzelovitostL)
#include "tst_KuzelovitostL.moc"
