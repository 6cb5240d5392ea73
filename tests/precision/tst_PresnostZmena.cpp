#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "precision/Presnost.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

using testsupport::modals;

namespace {

const QByteArray jazyk = R"(<?xml version="1.0" encoding="UTF-8"?>
<Jazyk>
  <Obecne><rsVYJIMKA>Výjimka.</rsVYJIMKA></Obecne>
  <Uchylky><uch001>Horní úchylka je menší než dolní.</uch001>
    <uch100>Mimo rozsah.</uch100><uch102>Jen pro pokusy.</uch102></Uchylky>
</Jazyk>)";

QColor Barva(convar::TColor Barva)
{
    return platform::toQColor(Barva);
}

// The limits-and-fits fields that its change handler resets.
struct TOkno
{
    QWidget okno;
    QCheckBox *pouzivat = new QCheckBox(&okno);
    QLabel *hlaseni = new QLabel(QStringLiteral("staré hlášení"), &okno);
    QMap<QString, platform::NumericEdit *> pole;

    TOkno()
    {
        pouzivat->setObjectName(QStringLiteral("chkZakUchylPouzivat"));
        hlaseni->setObjectName(QStringLiteral("lblHlaseniZaklUchyl"));
        for (const char *n : { "jvceZakUchylJmenovity", "jvceZakUchylTolerance", "jvceZakUchylToleranceM",
                 "jvceZakUchylRozmerHorni", "jvceZakUchylRozmerDolni", "jvceZakUchylStred",
                 "jvceZakUchylUchylkaHorni", "jvceZakUchylUchylkaDolni" }) {
            auto *e = new platform::NumericEdit(&okno);
            e->setObjectName(QLatin1String(n));
            pole.insert(QLatin1String(n), e);
        }
    }
};

} // namespace

// The shared steps of the precision sheets' change handlers and their message boxes.
class tst_PresnostZmena : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_jazyk.loadText(jazyk));
        m_puvodni = JazykXML.Dokument();
        JazykXML.setDokument(&m_jazyk);
        convar::rsCHYBA = QStringLiteral("Chyba");
        convar::rsVAROVANI = QStringLiteral("Varování");
        convar::rsINFORMACE = QStringLiteral("Informace");
    }

    void cleanupTestCase()
    {
        JazykXML.setDokument(m_puvodni);
        convar::Obarvovat = 1;
    }

    void cleanup() { modals().verifyAllUsed(); }

    void everyHandlerHasItsRow()
    {
        QCOMPARE(presnost::ZmenyListu().size(), 11);
        for (const presnost::TZmenaListu &z : presnost::ZmenyListu()) {
            QCOMPARE(presnost::ZmenaListu(z.Obsluha), &z);
            QVERIFY(!z.Vstupy.isEmpty() && !z.Pozadi.isEmpty() && !z.Hlaseni.isEmpty());
        }
        QVERIFY(!presnost::ZmenaListu("ZakladniUchylkyClick"));
        // One flag for the two inner sheets of forgings and of castings; none for casting deviations.
        QCOMPARE(presnost::ZmenaListu("PridavkyVykovkuChange")->Priznak,
            presnost::ZmenaListu("UchylkyVykovkuChange")->Priznak);
        QCOMPARE(presnost::ZmenaListu("ToleranceOdlitkuChange")->Priznak, &Presnost::ToleranceOdlitku);
        QVERIFY(!presnost::ZmenaListu("UchylkyOdlitkuChange")->Priznak);
    }

    void changeUndoesTheComputedLook_data()
    {
        QTest::addColumn<int>("obarvovat");
        QTest::addColumn<bool>("pouzivat");
        QTest::newRow("font colour, system used") << 0 << true;
        QTest::newRow("background, system used") << 1 << true;
        QTest::newRow("background, deviations typed") << 1 << false;
        QTest::newRow("no colour") << 2 << true;
    }

    void changeUndoesTheComputedLook()
    {
        QFETCH(int, obarvovat);
        QFETCH(bool, pouzivat);
        convar::Obarvovat = quint8(obarvovat);
        TOkno o;
        o.pouzivat->setChecked(pouzivat);
        platform::NumericEdit *stred = o.pole.value(QStringLiteral("jvceZakUchylStred"));
        platform::NumericEdit *horni = o.pole.value(QStringLiteral("jvceZakUchylUchylkaHorni"));
        for (platform::NumericEdit *e : o.pole)
            presnost::OznacitVypocet(e);
        QVERIFY(presnost::JeVypocteno(stred));
        Presnost::ZakladniUchylky.SpravnyVysledek = true;

        // A sender without the focus (a choice from the favourites) keeps its colour.
        platform::NumericEdit *jmenovity = o.pole.value(QStringLiteral("jvceZakUchylJmenovity"));
        const QColor bezFokusu = platform::fieldBackground(jmenovity);
        QVERIFY(bezFokusu != Barva(convar::Kurzor));
        presnost::ProvestZmenu(*presnost::ZmenaListu("ZakladniUchylkyChange"), jmenovity, &o.okno);
        QCOMPARE(platform::fieldBackground(jmenovity), bezFokusu);
        QVERIFY(testsupport::showFocused(o.okno, jmenovity));
        presnost::ProvestZmenu(*presnost::ZmenaListu("ZakladniUchylkyChange"), jmenovity, &o.okno);

        QVERIFY(!Presnost::ZakladniUchylky.SpravnyVysledek);
        QVERIFY(!presnost::JeVypocteno(stred));
        QCOMPARE(platform::fieldBackground(stred), Barva(convar::JenProCteni));
        QCOMPARE(platform::fieldTextColor(stred), Barva(platform::colors::clWindowText));
        QCOMPARE(platform::fontStyle(stred), platform::FontStyle());
        // The other results keep their style; only the mean size's is cleared.
        QCOMPARE(platform::fontStyle(o.pole.value(QStringLiteral("jvceZakUchylTolerance"))),
            platform::FontStyle(platform::FontStyleFlag::Bold));
        QCOMPARE(presnost::JeVypocteno(horni), !pouzivat);
        QCOMPARE(platform::fieldBackground(jmenovity), Barva(convar::Kurzor));
        QVERIFY(o.hlaseni->text().isEmpty());
    }

    void boxOfEachCode_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("titulek");
        QTest::newRow("refused size") << 100 << "Mimo rozsah."
                                      << "Informace";
        QTest::newRow("inverted deviations") << 1 << "Horní úchylka je menší než dolní."
                                             << "Chyba";
        QTest::newRow("experimental grades") << 102 << "Jen pro pokusy."
                                             << "Varování";
        QTest::newRow("text missing") << 116 << ""
                                      << "Informace";
        QTest::newRow("exception") << 99 << "Výjimka.\rCHYBA: overflow."
                                   << "Chyba";
    }

    void boxOfEachCode()
    {
        QFETCH(int, kod);
        QFETCH(QString, text);
        QFETCH(QString, titulek);
        modals().expectBox();
        presnost::Hlasit(kod, QStringLiteral("overflow"));
        const QList<platform::MessageBoxRequest> boxy = modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, text);
        QCOMPARE(boxy[0].title, titulek);
    }

private:
    platform::XmlDocument m_jazyk;
    platform::XmlDocument *m_puvodni = nullptr;
};

PELVANT_TEST(tst_PresnostZmena)
#include "tst_PresnostZmena.moc"
