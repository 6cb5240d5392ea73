/*
 * Checks small text and number helpers against fixed expected values: XML nodes added to a tree
 * widget, separated records cut into fields and list rows, trigonometry in degrees, angle
 * conversion and hex text. The helpers are called through the global objects Retezce, Matika and
 * PrevodyUhlu. A slot whose name ends in _data supplies rows to the slot of the same name without
 * the suffix, which QtTest runs once per row. The other slots set up their own input, so the tests
 * need no order among themselves.
 */
#include "frame/Matika.h"
#include "frame/Prevody.h"
#include "frame/Retezce.h"
#include "platform/Exception.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "tests/support/TestSupport.h"

#include <QDomDocument>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <limits>

class tst_TextHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The sample mixes text and an element inside P0, so a walk that visited only elements would
    // lose the first child and fail the count of 2.
    void xmlTreeKeepsDocumentOrderAndTextNodes()
    {
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<Polozky><P0>a<b/></P0><P1/></Polozky>")));
        QTreeWidget strom;
        // A null node adds nothing, so the count of 1 further down comes from the second call
        // alone.
        Retezce.PridatDoTreeViewXML(&strom, static_cast<QTreeWidgetItem *>(nullptr), QDomNode());
        QCOMPARE(strom.topLevelItemCount(), 0);
        // With a null parent item the document element becomes a top-level item, and its whole
        // subtree follows in the same call.
        Retezce.PridatDoTreeViewXML(&strom, static_cast<QTreeWidgetItem *>(nullptr), doc.documentElement());
        QCOMPARE(strom.topLevelItemCount(), 1);
        const QTreeWidgetItem *koren = strom.topLevelItem(0);
        QCOMPARE(koren->text(0), QStringLiteral("Polozky"));
        QCOMPARE(koren->childCount(), 2);
        const QTreeWidgetItem *p0 = koren->child(0);
        QCOMPARE(p0->text(0), QStringLiteral("P0"));
        QCOMPARE(p0->childCount(), 2);
        // Text nodes appear under the DOM node name "#text"; their content "a" is not the item's
        // caption.
        QCOMPARE(p0->child(0)->text(0), QStringLiteral("#text"));
        QCOMPARE(p0->child(1)->text(0), QStringLiteral("b"));
        QCOMPARE(koren->child(1)->text(0), QStringLiteral("P1"));
        // A parent node puts the new branch below it instead of at the top level.
        Retezce.PridatDoTreeViewXML(&strom, koren->child(1), doc.documentElement().firstChild().firstChild());
        QCOMPARE(koren->child(1)->child(0)->text(0), QStringLiteral("#text"));
        QCOMPARE(strom.topLevelItemCount(), 1);
    }

    // Parse returns the text before the first separator and shortens the record by that text and
    // the separator. Without a separator it returns the whole rest and leaves the record empty:
    // "a;b" gives "a", then "b", then nothing remains. The record is changed in place, so a caller
    // that still needs it must keep a copy.
    void parse()
    {
        QString record = QStringLiteral("a;b");
        QCOMPARE(Retezce.Parse(QLatin1Char(';'), record), QStringLiteral("a"));
        QCOMPARE(record, QStringLiteral("b"));
        QCOMPARE(Retezce.Parse(QLatin1Char(';'), record), QStringLiteral("b"));
        QCOMPARE(record, QString());
        record = QStringLiteral(";b");
        QCOMPARE(Retezce.Parse(QLatin1Char(';'), record), QString());
        QCOMPARE(record, QStringLiteral("b"));
    }

    // Fields follow from cutting until the record is empty. In "x;y;" nothing is left after the
    // second cut, so the final separator adds no third field, while the empty fields in "x;;y" and
    // ";x" are kept because text still follows them.
    void recordFields_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("empty middle field") << "x;;y" << QStringList { "x", "", "y" };
        QTest::newRow("trailing separator") << "x;y;" << QStringList { "x", "y" };
        QTest::newRow("leading separator") << ";x" << QStringList { "", "x" };
        QTest::newRow("empty record") << "" << QStringList {};
        // QString::trimmed() would strip a no-break space, so this row fails if fields are ever
        // trimmed on the way.
        QTest::newRow("no-break space kept")
            << QString::fromUtf8("k;;\u00a0-") << QStringList { "k", "", QString::fromUtf8("\u00a0-") };
    }

    // A list row gets one sub-item per field.
    void recordFields()
    {
        QFETCH(QString, record);
        QFETCH(QStringList, fields);
        platform::ListView list;
        list.addColumn(QStringLiteral("Název"));
        Retezce.PridatDoListView(&list, QStringLiteral("Řádek"), record, 3);
        QCOMPARE(list.itemCount(), 1);
        QCOMPARE(list.item(0)->caption(), QStringLiteral("Řádek"));
        QCOMPARE(list.item(0)->subItems(), fields);
        QCOMPARE(list.item(0)->imageIndex(), 3);
        // The short form leaves the row without a group, which shows as -1.
        QCOMPARE(list.item(0)->groupId(), -1);
    }

    // The long form takes the image index, the state index and the group id after the record, here
    // 1, 2 and 7, and also selects the new row.
    void rowWithGroupIsSelected()
    {
        platform::ListView list;
        list.addColumn(QStringLiteral("Materiál"));
        list.addColumn(QStringLiteral("Norma"));
        list.setGroupView(true);
        list.addGroup(7, QStringLiteral("Oceli"));
        Retezce.PridatDoListView(&list, QStringLiteral("první"), QStringLiteral("a"), 0);
        QCOMPARE(list.selectedItem(), nullptr); // the short form does not select
        Retezce.PridatDoListView(&list, QStringLiteral("11 373"), QStringLiteral("S235;EN"), 1, 2, 7);
        QCOMPARE(list.itemCount(), 2);
        platform::ListItem *row = list.item(1);
        QCOMPARE(row->subItems(), (QStringList { "S235", "EN" }));
        QCOMPARE(row->imageIndex(), 1);
        QCOMPARE(row->stateIndex(), 2);
        QCOMPARE(row->groupId(), 7);
        QCOMPARE(list.selectedItem(), row);
    }

    // The results are computed here, while the rows are built; degreeTrigonometry() only compares
    // the two numbers.
    void degreeTrigonometry_data()
    {
        QTest::addColumn<double>("result");
        QTest::addColumn<double>("expected");
        QTest::newRow("SinDeg 30") << Matika.SinDeg(30) << 0.5;
        QTest::newRow("CosDeg 60") << Matika.CosDeg(60) << 0.5;
        QTest::newRow("TanDeg 45") << Matika.TanDeg(45) << 1.0;
        QTest::newRow("ArcTanDeg 1") << Matika.ArcTanDeg(1) << 45.0;
        QTest::newRow("ArcSinDeg 0.5") << Matika.ArcSinDeg(0.5) << 30.0;
        QTest::newRow("ArcCosDeg 0") << Matika.ArcCosDeg(0) << 90.0;
        QTest::newRow("ArcCotanDeg 0") << Matika.ArcCotanDeg(0) << 90.0;
        QTest::newRow("ArcCotanDeg 1") << Matika.ArcCotanDeg(1) << 45.0;
        QTest::newRow("SecantDeg 60") << Matika.SecantDeg(60) << 2.0;
    }

    // The tolerance is relative: for 45 it is about 2e-14. An expected value of 0 would demand
    // exact equality, so such a row does not fit this table.
    void degreeTrigonometry()
    {
        QFETCH(double, result);
        QFETCH(double, expected);
        // within the last bit of a double
        QVERIFY2(
            std::fabs(result - expected) <= 2 * std::numeric_limits<double>::epsilon() * std::fabs(expected),
            qPrintable(QString::number(result, 'g', 17)));
    }

    // Multiplying once by a ready factor can differ in the last bit from multiplying and dividing
    // in two steps, so the expected value is built with the same single product.
    void oneMultiplicationByTheFactor()
    {
        PRESNE(Matika.SinDeg(10), std::sin(10 * 0.017453292519943295));
        PRESNE(Matika.SinDeg(30), 0.5);
        QCOMPARE(Matika.ArcTanDeg(0.3), std::atan(0.3) * 57.29577951308232);
        QCOMPARE(Matika.ArcSecantDeg(0), std::numeric_limits<double>::infinity());
        // The reciprocal 1e13 lies outside the domain of the arcsine and would give NaN; infinity
        // is returned instead.
        QCOMPARE(Matika.ArcCosecantDeg(1e-13), std::numeric_limits<double>::infinity());
    }

    void degreesMinutesSeconds()
    {
        // 10 + 30/60 + 36/3600 = 10.51.
        QCOMPARE(PrevodyUhlu.StupneNaDesetiny(10, 30, 36), 10.51);
        quint16 degrees = 0, minutes = 0;
        double seconds = 0;
        // The whole part gives 10 degrees, 0.51 * 60 = 30.6 gives 30 minutes, and the remaining
        // 0.6 * 60 gives the seconds. 10.51 has no exact binary form, so they land just under 36.
        PrevodyUhlu.DesetinyNaStupne(10.51, degrees, minutes, seconds);
        QCOMPARE(degrees, quint16(10));
        QCOMPARE(minutes, quint16(30));
        QCOMPARE(seconds, 35.99999999999923); // not rounded

        // 65536 does not fit in 16 bits and becomes 0, while the fraction 0.5 still yields 30
        // minutes.
        PrevodyUhlu.DesetinyNaStupne(65536.5, degrees, minutes, seconds); // a Word wraps
        QCOMPARE(degrees, quint16(0));
        QCOMPARE(minutes, quint16(30));
        QVERIFY_THROWS_EXCEPTION(platform::InvalidOperationError,
            PrevodyUhlu.DesetinyNaStupne(
                std::numeric_limits<double>::quiet_NaN(), degrees, minutes, seconds));
    }

    void hexText()
    {
        QCOMPARE(PrevodyUhlu.StrToHex(QStringLiteral("AZ")), QStringLiteral("415A"));
        QCOMPARE(PrevodyUhlu.StringToHex(QStringLiteral("\n")), QStringLiteral("0A"));
        // A character above 0xFF gives as many digits as it needs, so the text can no longer be
        // cut into pairs to get the characters back.
        QCOMPARE(PrevodyUhlu.StrToHex(QString(QChar(0x010D))), QStringLiteral("10D"));
        // Both decoders read pairs of digits and differ on a single digit left at the end:
        // HexToStr turns it into a character of its own, HexToString drops it.
        QCOMPARE(PrevodyUhlu.HexToStr(QStringLiteral("414")), QString(QChar(0x41)) + QChar(0x4));
        QCOMPARE(PrevodyUhlu.HexToString(QStringLiteral("414")), QStringLiteral("A"));
        QVERIFY_THROWS_EXCEPTION(platform::ConversionError, PrevodyUhlu.HexToStr(QStringLiteral("4G")));
        // Number parsers often accept a leading blank or sign, so these two inputs check that only
        // hex digits pass.
        QVERIFY_THROWS_EXCEPTION(platform::ConversionError, PrevodyUhlu.HexToString(QStringLiteral(" 4")));
        QVERIFY_THROWS_EXCEPTION(platform::ConversionError, PrevodyUhlu.HexToStr(QStringLiteral("+4")));
    }
};

PELVANT_TEST(tst_TextHelpers)
#include "tst_TextHelpers.moc"
