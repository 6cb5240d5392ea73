// A result of a precision sheet belongs to the sub-page it was computed on. Computed by clicks, it
// can be previewed and exported through the main window's commands after a look at the other tab
// and back; the other tab shown previews and exports nothing of it. A change on one sub-page
// leaves the other's result as it is, and the sheet opened again takes the results of both. In
// Czech and in English.
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "platform/export/TextEncoding.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "precision/Presnost.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/SaveAnswer.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// The inputs typed, field by field, "." standing for the locale's decimal separator.
using TVstupy = QList<std::pair<QString, QString>>;

// A result of one sub-page: typed, pressed, and the value it is by hand.
struct TPodlist
{
    int Zalozka;
    TVstupy Vstupy;
    QString Tlacitko;
    QString Vysledek;
    double Hodnota;
};

// A sheet with two sub-pages, opened through its action.
struct TList
{
    QString Akce;
    QString Nazev;
    QString Stranky;
    TPodlist Podlisty[2];
};

const TList Vykovky { QStringLiteral("aUchylkyVykovku"), QStringLiteral("tsUchylkyVykovku"),
    QStringLiteral("pcUchylkyVykovku"),
    { { 0, { { "jvcePridVykKolmo", "20" }, { "jvcePridVykVyska", "20" } }, "bbPridVykPridavek",
          "jvcePridVykPridavek", 1.5 },
        { 1, { { "jvceUchylVykKolmo", "20" }, { "jvceUchylVykSmer", "20" } }, "bbUchylVykUchylky",
            "jvceUchylVykTolerance", 0.35 } } };

const TList Odlitky { QStringLiteral("aToleranceOdlitku"), QStringLiteral("tsToleranceOdlitku"),
    QStringLiteral("pcToleranceOdlitku"),
    { { 0, { { "jvceTolOdlPridRozmer", "40" } }, "bbTolOdlPridavek", "jvceTolOdlPridavek", 0.2 },
        { 1, { { "jvceTolOdlTolRozmer", "10" } }, "bbTolOdlTolerance", "jvceTolOdlTolerance", 0.09 } } };

} // namespace

Q_DECLARE_METATYPE(TList)

class tst_VysledekPodlistu : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    platform::TabSheet *FList = nullptr;
    TList FStranka;

    void Otevrit(const QLocale &Jazyk, const TList &Stranka)
    {
        FStranka = Stranka;
        FOkno = pripravek::OknoVJazyce(Jazyk);
        QVERIFY(FOkno);
        convar::DoSeznamu = true;
        FList = pripravek::Otevrit(*FOkno, qPrintable(Stranka.Akce), qPrintable(Stranka.Nazev));
        QVERIFY(FList);
    }

    template<typename T = QWidget> T *Prvek(const QString &Nazev) const
    {
        return FList->findChild<T *>(Nazev);
    }
    platform::PageControl *Stranky() const { return Prvek<platform::PageControl>(FStranka.Stranky); }

    // A click on the tab of sub-page Index.
    void Zalozka(int Index)
    {
        QTabBar *zalozky = Stranky()->tabBar();
        QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(Index).center());
        QCOMPARE(Stranky()->activePageIndex(), Index);
    }

    // The sub-page's inputs typed and its button clicked: its result shown, marked as computed.
    void Spocitat(const TPodlist &Podlist)
    {
        Zalozka(Podlist.Zalozka);
        for (const auto &[pole, text] : Podlist.Vstupy)
            pripravek::Napsat(*FOkno, pole, text);
        QTest::mouseClick(Prvek<QPushButton>(Podlist.Tlacitko), Qt::LeftButton);
        const auto *vysledek = Prvek<platform::NumericEdit>(Podlist.Vysledek);
        QCOMPARE(vysledek->value(), Podlist.Hodnota);
        QVERIFY(presnost::JeVypocteno(vysledek));
    }

    // The main window's preview: the texts of the report's title and values, or none when the
    // command said there was no result.
    std::optional<QStringList> Nahled()
    {
        if (!pripravek::Nahled(*FOkno))
            return std::nullopt;
        QStringList texty { ReportForm->rllblPolozka->caption() };
        for (int i = 1; i <= 23; ++i)
            texty << ReportForm->rllblHodnota(i)->caption();
        return texty;
    }

    // The main window's export to a text file: its lines, or none when the command said there was
    // no result (and no file was written).
    std::optional<QStringList> Export()
    {
        QTemporaryDir slozka;
        testsupport::answerSaveDialog(slozka.path(), QStringLiteral("vysledek.txt"));
        testsupport::modals().expectBox();
        FOkno->aExportExecute(FOkno.get());
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        testsupport::modals().reset();
        const QStringList soubory = QDir(slozka.path()).entryList(QDir::Files);
        if (soubory.isEmpty()) {
            [&] {
                QCOMPARE(boxy.size(), 1);
                QCOMPARE(boxy[0].text, pripravek::Obecne("rsNENIVYPOCITANO"));
            }();
            return std::nullopt;
        }
        return platform::exports::decodeWindows1250(testsupport::readFile(slozka.filePath(soubory.value(0))))
            .split(QLatin1Char('\n'));
    }

    // The preview and the export of the sub-page shown give its result: the report's title names
    // the sub-page and one of its values is the result as shown, and a line of the file holds the
    // result with the inputs typed.
    void Vytiskne(const TPodlist &Podlist)
    {
        const QString caption = Stranky()->page(Podlist.Zalozka)->caption();
        const QString vysledek = Prvek<platform::NumericEdit>(Podlist.Vysledek)->displayText();
        const std::optional<QStringList> sestava = Nahled();
        QVERIFY2(sestava, "the preview says there is no result");
        QVERIFY2(sestava->constFirst().contains(caption), qPrintable(sestava->constFirst()));
        QVERIFY2(sestava->contains(vysledek), qPrintable(vysledek + QStringLiteral(" not in the report")));
        const std::optional<QStringList> soubor = Export();
        QVERIFY2(soubor, "the export says there is no result");
        const QString vstup
            = QString(Podlist.Vstupy.constFirst().second).replace(u'.', QLocale().decimalPoint());
        const bool radek = std::any_of(soubor->begin(), soubor->end(),
            [&](const QString &r) { return r.contains(vysledek) && r.contains(vstup); });
        QVERIFY2(radek, qPrintable(soubor->join(u'\n')));
    }

    // Neither the preview nor the export gives anything: each says there is no result.
    void Netiskne()
    {
        QVERIFY2(!Nahled(), "the preview prints a result the sub-page does not show");
        QVERIFY2(!Export(), "the export writes a result the sub-page does not show");
    }

private Q_SLOTS:
    void cleanup()
    {
        testsupport::modals().reset();
        pripravek::Zavrit(FOkno);
        pripravek::ZpetDoCestiny();
    }

    void tamAZpet_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<TList>("stranka");
        QTest::addColumn<int>("podlist");
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            const auto radek = [&](const char *Nazev, const TList &Stranka, int Podlist) {
                QTest::addRow("%s, %s", Nazev, qPrintable(jazyk.name())) << jazyk << Stranka << Podlist;
            };
            radek("B05 allowance", Vykovky, 0);
            radek("B05 deviations", Vykovky, 1);
            radek("B07 allowance", Odlitky, 0);
            radek("B07 tolerance", Odlitky, 1);
        }
    }

    // A result, the other tab and back: previewed and exported as it shows; the other tab, with
    // no result of its own, gives nothing of it.
    void tamAZpet()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(TList, stranka);
        QFETCH(int, podlist);
        Otevrit(jazyk, stranka);
        const TPodlist &p = stranka.Podlisty[podlist];
        Spocitat(p);
        const QString vysledek = Prvek<platform::NumericEdit>(p.Vysledek)->displayText();
        Vytiskne(p);

        Zalozka(1 - podlist);
        Netiskne();
        Zalozka(podlist);
        QCOMPARE(Prvek<platform::NumericEdit>(p.Vysledek)->displayText(), vysledek);
        QVERIFY(presnost::JeVypocteno(Prvek<platform::NumericEdit>(p.Vysledek)));
        Vytiskne(p);
    }

    void kazdyPodlistSvuj_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<TList>("stranka");
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            QTest::addRow("B05, %s", qPrintable(jazyk.name())) << jazyk << Vykovky;
            QTest::addRow("B07, %s", qPrintable(jazyk.name())) << jazyk << Odlitky;
        }
    }

    // Results on both sub-pages: an input typed anew on the second takes its result, not the
    // first's; the sheet opened again from another page, the second shown, keeps both.
    void kazdyPodlistSvuj()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(TList, stranka);
        Otevrit(jazyk, stranka);
        const TPodlist &prvni = stranka.Podlisty[0];
        const TPodlist &druhy = stranka.Podlisty[1];
        Spocitat(prvni);
        Spocitat(druhy);
        Vytiskne(druhy);

        pripravek::Napsat(*FOkno, druhy.Vstupy.constFirst().first, QStringLiteral("30"));
        QVERIFY(!presnost::JeVypocteno(Prvek(druhy.Vysledek)));
        Netiskne();
        Zalozka(0);
        Vytiskne(prvni);

        Spocitat(druhy);
        FOkno->SpustitAkci(QStringLiteral("aUchylkyMerek"), FOkno.get());
        FOkno->SpustitAkci(stranka.Akce, FOkno.get());
        QCOMPARE(Stranky()->activePageIndex(), 1);
        QVERIFY(presnost::JeVypocteno(Prvek(druhy.Vysledek)));
        Vytiskne(druhy);
        Zalozka(0);
        QVERIFY(presnost::JeVypocteno(Prvek(prvni.Vysledek)));
        Vytiskne(prvni);
    }
};

PELVANT_TEST(tst_VysledekPodlistu)
#include "tst_VysledekPodlistu.moc"
