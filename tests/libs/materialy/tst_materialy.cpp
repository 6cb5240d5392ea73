#include "libs/outside/materialy/materialy.h"
#include "tests/support/TestSupport.h"

#include <QTest>

namespace {

using Export = void (*)(QStringList &);
const Export Lists[] = { SkupinyMaterialu, Polotovary };

} // namespace

class tst_materialy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lists_data();
    void lists();
};

void tst_materialy::lists_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("groups P M K N S") << 0
                                      << QStringList { "SkupinaOcel", "SkupinaKorozivzdornaOcel",
                                             "SkupinaLitina", "SkupinaNezelezneKovy", "SkupinaSuperslitiny" };
    QTest::newRow("bars with their pictures")
        << 1
        << QStringList { "TycKruhova;0", "TycCtvercova;1", "TycPlocha;2", "TycSestihranna;3",
               "TycTrojuhelnikova;4" };
}

// Each export replaces what the list held with its records, in order.
void tst_materialy::lists()
{
    QFETCH(int, list);
    QFETCH(QStringList, records);
    QStringList result { QStringLiteral("left over") };
    Lists[list](result);
    QCOMPARE(result, records);
}

PELVANT_TEST(tst_materialy)
#include "tst_materialy.moc"
