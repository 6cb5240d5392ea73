#include "frame/NapovedaVstupu.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QTest>

using TStyl = TNapovedaVstupu::TStyl;

Q_DECLARE_METATYPE(TStyl)

// The hint of the inputs a result needs, in its two styles.
class tst_NapovedaVstupu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Showing writes the text under the heading; hiding hides the heading and empties the text.
    // The ordinary style hides the text label too; the message label stays, red and bold, and
    // turns grey and regular again when shown.
    void zobrazitASkryt_data()
    {
        QTest::addColumn<TStyl>("styl");
        QTest::newRow("ordinary") << TStyl::Obycejny;
        QTest::newRow("message label") << TStyl::ZpravovyPopisek;
    }
    void zobrazitASkryt()
    {
        QFETCH(TStyl, styl);
        QWidget okno;
        auto *vyplnit = new QLabel(QStringLiteral("Potřebná pole pro vyplnění:"), &okno);
        auto *coVyplnit = new QLabel(&okno);
        const TNapovedaVstupu napoveda(vyplnit, coVyplnit, styl);
        const bool zprava = styl == TStyl::ZpravovyPopisek;
        napoveda.Skryt();
        okno.show();

        for (int kolo = 0; kolo < 2; ++kolo) {
            napoveda.Zobrazit(QStringLiteral("Průměr+Síla"));
            QVERIFY(vyplnit->isVisible());
            QVERIFY(coVyplnit->isVisible());
            QCOMPARE(coVyplnit->text(), QStringLiteral("Průměr+Síla"));
            if (zprava) {
                QCOMPARE(coVyplnit->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
                QVERIFY(!coVyplnit->font().bold());
            }

            napoveda.Skryt();
            QVERIFY(vyplnit->isHidden());
            QVERIFY(coVyplnit->text().isEmpty());
            QCOMPARE(coVyplnit->isVisible(), zprava);
            if (zprava) {
                QCOMPARE(coVyplnit->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
                QVERIFY(coVyplnit->font().bold());
            }
        }
    }

    // A message takes the text label at once, in red and bold, also over a hint that shows; a
    // hint covers it only while shown; emptying it leaves a hint that shows alone.
    void zprava()
    {
        QWidget okno;
        auto *vyplnit = new QLabel(QStringLiteral("Potřebná pole pro vyplnění:"), &okno);
        auto *coVyplnit = new QLabel(&okno);
        TNapovedaVstupu napoveda(vyplnit, coVyplnit, TStyl::ZpravovyPopisek);
        napoveda.Skryt();
        okno.show();
        const auto cervena = [&] {
            return coVyplnit->palette().color(QPalette::WindowText) == QColor(0xFF, 0, 0)
                && coVyplnit->font().bold();
        };

        napoveda.Zobrazit(QStringLiteral("A+B"));
        napoveda.Zprava(QStringLiteral("Zpráva"));
        QVERIFY(vyplnit->isHidden());
        QCOMPARE(coVyplnit->text(), QStringLiteral("Zpráva"));
        QVERIFY(cervena());

        napoveda.Zobrazit(QStringLiteral("A+B"));
        QCOMPARE(coVyplnit->text(), QStringLiteral("A+B"));
        napoveda.Skryt();
        QCOMPARE(coVyplnit->text(), QStringLiteral("Zpráva"));
        QVERIFY(cervena());

        napoveda.Zobrazit(QStringLiteral("A+B"));
        napoveda.Zprava(QString());
        QVERIFY(vyplnit->isVisible());
        QCOMPARE(coVyplnit->text(), QStringLiteral("A+B"));
        napoveda.Skryt();
        QCOMPARE(coVyplnit->text(), QString());
    }

    void text_data()
    {
        QTest::addColumn<QList<QStringList>>("kombinace");
        QTest::addColumn<QString>("text");
        QTest::newRow("one combination") << QList<QStringList> { { "A", "B" } } << QStringLiteral("A+B");
        QTest::newRow("two combinations")
            << QList<QStringList> { { "A", "B" }, { "C" } } << QStringLiteral("A+B / C");
        QTest::newRow("a caption the sub-page lacks")
            << QList<QStringList> { { "A", "", "B" } } << QStringLiteral("A+B");
    }
    void text()
    {
        QFETCH(QList<QStringList>, kombinace);
        QFETCH(QString, text);
        QCOMPARE(TNapovedaVstupu::Text(kombinace), text);
    }
};

PELVANT_TEST(tst_NapovedaVstupu)
#include "tst_NapovedaVstupu.moc"
