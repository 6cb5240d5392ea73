#include "frame/ReportF.h"
#include "mathematics/ListObrazce.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>
#include <QToolButton>

// What the figure toolkit does apart from a figure: the shapes a table line serves and the angle
// rows of the report.
class tst_ListObrazce : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { pripravek::Start(); }

    void platiPro_data()
    {
        QTest::addColumn<quint32>("typy");
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("plati");
        QTest::newRow("own shape") << obrazec::Typ(1) << 1 << true;
        QTest::newRow("other shape") << obrazec::Typ(1) << 0 << false;
        QTest::newRow("both shapes, no choice") << (obrazec::Typ(0) | obrazec::Typ(1)) << -1 << false;
        QTest::newRow("every shape, no choice") << obrazec::KazdyTyp << -1 << true;
        QTest::newRow("every shape, an index beyond the items") << obrazec::KazdyTyp << 40 << true;
    }
    void platiPro()
    {
        QFETCH(quint32, typy);
        QFETCH(int, typ);
        QFETCH(bool, plati);
        QCOMPARE(obrazec::PlatiPro(typy, typ), plati);
    }

    // The text of an angle row: what stands before the blank before the first "(".
    void bezSymbolu_data()
    {
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<QString>("text");
        QTest::newRow("angle") << QStringLiteral("Úhel (α)") << QStringLiteral("Úhel");
        QTest::newRow("blanks around")
            << QStringLiteral("  Středový úhel  (α)") << QStringLiteral("Středový úhel");
        QTest::newRow("no blank before it") << QStringLiteral("Úhel(α)") << QStringLiteral("Úhe");
        QTest::newRow("first character") << QStringLiteral("(α) úhel") << QString();
        QTest::newRow("second character") << QStringLiteral("Ú(α)") << QString();
        QTest::newRow("no parenthesis") << QStringLiteral("Úhel") << QString();
        QTest::newRow("two of them") << QStringLiteral("Úhel (α) (°)") << QStringLiteral("Úhel");
    }
    void bezSymbolu()
    {
        QFETCH(QString, titulek);
        QFETCH(QString, text);
        QCOMPARE(obrazec::BezSymbolu(titulek), text);
    }

    // A report row: the text, the symbol of an angle row, the value in the field's style, the
    // unit.
    void radekSestavy()
    {
        QWidget rodic;
        TRadekVeliciny r;
        r.Tlacitko = new platform::ResultButton(QStringLiteral("Úhel (β)"), &rodic);
        auto *pole = new platform::NumericEdit(&rodic);
        pole->setDecimalPlaces(3);
        pole->setDisplayFormat(QStringLiteral(",0.###"));
        pole->setValue(120.5);
        platform::setFontStyle(pole, platform::FontStyleFlag::Bold);
        r.Pole = pole;
        r.JednotkaTlacitko = new QToolButton(&rodic);
        r.JednotkaTlacitko->setText(QStringLiteral("°"));
        ReportForm->VycistitReport();
        obrazec::RadekSestavy(4, r, QStringLiteral("(b)"));
        obrazec::RadekSestavy(5, r, QString());
        QCOMPARE(ReportForm->rllblText(4)->caption(), QStringLiteral("Úhel"));
        QCOMPARE(ReportForm->rllblSymbolRadku(4)->caption(), QStringLiteral("(b)"));
        QCOMPARE(ReportForm->rllblHodnota(4)->caption(), pole->displayText());
        QCOMPARE(ReportForm->rllblHodnota(4)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
        QCOMPARE(ReportForm->rllblJednotka(4)->caption(), QStringLiteral("°"));
        // Without a symbol the caption stands whole.
        QCOMPARE(ReportForm->rllblText(5)->caption(), QStringLiteral("Úhel (β)"));
        QCOMPARE(ReportForm->rllblSymbolRadku(5)->caption(), QString());
    }
};

PELVANT_TEST(tst_ListObrazce)
#include "tst_ListObrazce.moc"
