/*
 * Runs each calculation twice in the same window, first with an accepted input and then with one
 * it refuses, and checks that the refusal clears the earlier results. The data slot crosses a
 * table of sheets with two locales, and each combination starts with a fresh main window from
 * init. The test opens the sheet by its action, types into the inputs, presses the button and
 * reads the result fields by object name. The locale is global state, so cleanup sets it back.
 */
#include "frame/VystupyStranek.h"
#include "platform/widgets/NumericEdit.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QTest>

// A precision sheet whose box refuses the inputs leaves none of the results of the inputs before
// beside them: every result field of the calculation is empty after the box, on every sheet and
// by every result button whose handler refuses with a box, typed with real keys in either locale.
class tst_OdmitnutyVypocet : public QObject
{
    Q_OBJECT

private:
    // Lives for one data row: init creates it and cleanup closes it, so no result carries over to
    // the next row.
    std::unique_ptr<TFormHlavni> FOkno;

    // Finds a widget by object name and type, and gives null when either does not match. Callers
    // that use the result directly rely on the names in the data table being right.
    template<typename W = QWidget> W *Prvek(const QString &Nazev) const
    {
        return FOkno->findChild<W *>(Nazev);
    }

    // The failed check returns only from this helper, not from the test that called it; the
    // failure is recorded and the test goes on. The null test stands first because isVisible needs
    // a widget.
    void Stisknout(const QString &Tlacitko)
    {
        auto *tlacitko = Prvek<QAbstractButton>(Tlacitko);
        QVERIFY2(tlacitko && tlacitko->isVisible(), qPrintable(Tlacitko));
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::OknoSNulami();
        QVERIFY(FOkno);
    }

    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        // Rows run in Czech and in US English, so without this the English setting would remain
        // for whatever runs next.
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    void refusalEmptiesTheResults_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("dalsi"); // another input, with its value, or none
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("platny");
        QTest::addColumn<QString>("odmitnuty");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<QStringList>("vysledky");
        // Dalsi holds a field name and its value separated by one space, and Vysledky holds field
        // names separated by single spaces. A double space in Vysledky would produce an empty
        // name, for which no field is found.
        struct TRadek
        {
            const char *Nazev, *Akce, *Kod, *Dalsi, *Vstup, *Platny, *Odmitnuty, *Tlacitko, *Vysledky;
        };
        // Platny must fill every field named in Vysledky, and Odmitnuty must lie outside the range
        // the sheet accepts. An empty Kod, as in the B06 row, leaves out the last check of the
        // test.
        const TRadek radky[] = {
            { "B01 above 3150 mm", "aZakladniUchylky", "B01", "", "jvceZakUchylJmenovity", "1.5", "4000",
                "bbZakUchylStred",
                "jvceZakUchylTolerance jvceZakUchylToleranceM jvceZakUchylUchylkaHorni "
                "jvceZakUchylUchylkaDolni "
                "jvceZakUchylRozmerHorni jvceZakUchylRozmerDolni jvceZakUchylStred" },
            { "B02 below 0.5 mm", "aVseobecneUchylky", "B02", "", "jvceVseUchylkyJmenovity", "10", "0.2",
                "bbVseUchylTolerance", "jvceVseUchylTolerance jvceVseUchylHorni jvceVseUchylDolni" },
            { "B03 above 3000 mm", "aVseobecneTolerance", "B03", "", "jvceVseTolJmenovity", "100", "4000",
                "bbVseTolTolerance", "jvceVseTolTolerance" },
            { "B04 above 10000 mm", "aGeometrickeTolerance", "B04", "", "jvceGeoTolJmenovity", "100", "20000",
                "bbGeoTolTolerance", "jvceGeoTolTolerance jvceGeoTolToleranceM" },
            { "B05 allowance, above 1000 mm", "aUchylkyVykovku", "B05", "jvcePridVykVyska 50",
                "jvcePridVykKolmo", "100", "2000", "bbPridVykPridavek", "jvcePridVykPridavek" },
            { "B05 deviations, above 1000 mm", "aUchylkyVykovku", "B05", "jvceUchylVykSmer 50",
                "jvceUchylVykKolmo", "100", "2000", "bbUchylVykUchylky",
                "jvceUchylVykHorni jvceUchylVykDolni jvceUchylVykTolerance" },
            { "B06 above 12500 mm", "aUchylkyOdlitku", "", "jvceUchylOdlSmerodatny 20",
                "jvceUchylOdlJmenovity", "100", "20000", "bbUchylOdlUchylka", "jvceUchylOdlUchylka" },
            { "B07 allowance, above 10000 mm", "aToleranceOdlitku", "B07", "", "jvceTolOdlPridRozmer", "100",
                "20000", "bbTolOdlPridavek", "jvceTolOdlPridavek" },
            { "B07 tolerance, above 10000 mm", "aToleranceOdlitku", "B07", "", "jvceTolOdlTolRozmer", "100",
                "20000", "bbTolOdlTolerance", "jvceTolOdlTolerance" },
            { "B09 above 1000 mm", "aUchylkyMerek", "B09", "", "jvceUchylMerDelka", "100", "2000",
                "bbUchylMerUchylky",
                "jvceUchylMerUchylka jvceUchylMerUchylkaM jvceUchylMerTolerance "
                "jvceUchylMerToleranceM" },
        };
        // Ten rows in two locales make 20 cases. The locale name is added to the row name to keep
        // the names distinct, as in "B01 above 3150 mm, cs_CZ".
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            for (const TRadek &r : radky)
                QTest::addRow("%s, %s", r.Nazev, qPrintable(jazyk.name()))
                    << jazyk << r.Akce << r.Kod << r.Dalsi << r.Vstup << r.Platny << r.Odmitnuty << r.Tlacitko
                    << QString::fromLatin1(r.Vysledky).split(QLatin1Char(' '));
        }
    }

    void refusalEmptiesTheResults()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, akce);
        QFETCH(QString, kod);
        QFETCH(QString, dalsi);
        QFETCH(QString, vstup);
        QFETCH(QString, platny);
        QFETCH(QString, odmitnuty);
        QFETCH(QString, tlacitko);
        QFETCH(QStringList, vysledky);
        // Set before the sheet is opened and anything is typed, so that the input and the results
        // use the same locale.
        testsupport::setLocale(jazyk);
        FOkno->Akce(akce)->trigger();
        // Returns the names of the result fields that show text, in the order of vysledky.
        // Equality with vysledky therefore means that all are filled, an empty list that none is,
        // and a failure names the fields. The displayed text is read because a number alone would
        // not tell an empty field from a zero.
        const auto vyplnene = [&] {
            QStringList texty;
            for (const QString &nazev : vysledky)
                if (!Prvek<platform::NumericEdit>(nazev)->displayText().isEmpty())
                    texty << nazev;
            return texty;
        };

        // For "jvcePridVykVyska 50" the first section is the field name and the rest is the value
        // 50.
        if (!dalsi.isEmpty())
            pripravek::Napsat(
                *FOkno, dalsi.section(QLatin1Char(' '), 0, 0), dalsi.section(QLatin1Char(' '), 1));
        pripravek::Napsat(*FOkno, vstup, platny);
        Stisknout(tlacitko);
        // Discards the boxes recorded so far, so that the count after the refusal covers only that
        // click.
        testsupport::modals().takeBoxes();
        // Without this step, fields that had never been filled would pass the check for empty
        // results.
        QCOMPARE(vyplnene(), vysledky);

        pripravek::Napsat(*FOkno, vstup, odmitnuty);
        // Announced before the click, because the box opens while the click is being handled.
        testsupport::modals().expectBox();
        Stisknout(tlacitko);
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        QCOMPARE(vyplnene(), QStringList());
        QCOMPARE(Prvek<platform::NumericEdit>(vstup)->value(), odmitnuty.toDouble());
        if (!kod.isEmpty())
            QVERIFY(!VystupyStranek::Najit(kod)->SpravnyVysledek());
    }
};

PELVANT_TEST(tst_OdmitnutyVypocet)
#include "tst_OdmitnutyVypocet.moc"
