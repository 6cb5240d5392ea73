#include "app/Spusteni.h"
#include "frame/JazykXML.h"
#include "platform/Modal.h"
#include "platform/XmlDocument.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "tables/ZaznamyTabulky.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using tabulky::EChybiPole;
using tabulky::TPoleZaznamu;
using tabulky::TRadekSeznamu;

namespace {

// An export that returns Zaznamy, after what the list held was cleared.
tabulky::TVolani Export(const QStringList &Zaznamy)
{
    return [Zaznamy](QStringList &Seznam) {
        Seznam.clear();
        Seznam << Zaznamy;
    };
}

// A row of three fields: the first the caption, the others the sub-items.
TRadekSeznamu TriPole(const TPoleZaznamu &Pole)
{
    const QStringList pole = Pole.Prvni(3);
    return { pole[0], pole.mid(1) };
}

QStringList Radek(const platform::ListItem *Polozka)
{
    return QStringList { Polozka->caption() } << Polozka->subItems();
}

} // namespace

// Reading the table libraries' records: splitting, missing fields, the "Polozky" lookup and the
// list filler every table page uses.
class tst_ZaznamyTabulky : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { testsupport::modals().reset(); }

    void deleniZaznamu_data()
    {
        QTest::addColumn<QString>("zaznam");
        QTest::addColumn<QStringList>("pole");
        QTest::newRow("three fields") << "a;b;c" << QStringList { "a", "b", "c" };
        QTest::newRow("adjacent separators give an empty field") << "a;;c" << QStringList { "a", "", "c" };
        QTest::newRow("trailing separator adds no field") << "a;b;" << QStringList { "a", "b" };
        QTest::newRow("leading separator gives an empty first field") << ";b" << QStringList { "", "b" };
        QTest::newRow("separator alone") << ";" << QStringList { "" };
        QTest::newRow("empty record has no field") << "" << QStringList {};
        QTest::newRow("blanks are kept") << " a ; b" << QStringList { " a ", " b" };
    }
    void deleniZaznamu()
    {
        QFETCH(QString, zaznam);
        QFETCH(QStringList, pole);
        const TPoleZaznamu p(zaznam);
        QCOMPARE(p.Pocet(), pole.size());
        QCOMPARE(p.Prvni(pole.size()), pole);
        for (qsizetype i = 0; i < pole.size(); ++i)
            QCOMPARE(p[i], pole[i]);
    }

    // A missing field is a typed error naming the record and the field; further fields are
    // ignored.
    void chybejiciPole()
    {
        const TPoleZaznamu p(QStringLiteral("1;2;"));
        QCOMPARE(p.Prvni(1), QStringList { "1" });
        try {
            p.Prvni(3);
            QFAIL("three fields of a record of two");
        } catch (const EChybiPole &e) {
            QCOMPARE(e.Zaznam(), QStringLiteral("1;2;"));
            QCOMPARE(e.Pole(), 2);
            QVERIFY(e.message().endsWith(QStringLiteral("2: 1;2;")));
        }
        QVERIFY_THROWS_EXCEPTION(EChybiPole, p[2]);
        QVERIFY_THROWS_EXCEPTION(EChybiPole, p[-1]);
    }

    // The application's handler shows the error of a short record in its error box.
    void chybaVeSchranceAplikace()
    {
        testsupport::modals().expectBox();
        QVERIFY(
            !Spusteni::ObslouzitUdalost([]() -> bool { return TPoleZaznamu(QStringLiteral("x"))[1] == ""; }));
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QVERIFY(boxy[0].text.endsWith(QStringLiteral("1: x")));
        QVERIFY(boxy[0].style & platform::mb::IconError);
    }

    void polozky()
    {
        platform::XmlDocument jazyk;
        QVERIFY(jazyk.loadText("<Jazyk><Polozky><Uhel90>Pravý úhel</Uhel90></Polozky>"
                               "<Obecne><Uhel90>jinde</Uhel90></Obecne></Jazyk>"));
        JazykXML.setDokument(&jazyk);
        const TPoleZaznamu p(QStringLiteral("0;Uhel90;Nic"));
        const QString pravy = p.Polozka(1);
        const QString nic = p.Polozka(2);
        JazykXML.setDokument(nullptr);
        QCOMPARE(pravy, QStringLiteral("Pravý úhel"));
        QCOMPARE(nic, QString());
    }

    void naplneniSeznamu()
    {
        platform::ListView seznam;
        seznam.addItem(QStringLiteral("stary"));
        tabulky::NaplnitSeznam(&seznam, Export({ "a;b;c", "d;;f;g", ";x;y" }), TriPole);
        QCOMPARE(seznam.itemCount(), 3);
        QCOMPARE(Radek(seznam.item(0)), (QStringList { "a", "b", "c" }));
        QCOMPARE(Radek(seznam.item(1)), (QStringList { "d", "", "f" }));
        QCOMPARE(seznam.item(2)->caption(), QString());
        QVERIFY(seznam.updatesEnabled());

        tabulky::NaplnitSeznam(&seznam, Export({}), TriPole);
        QCOMPARE(seznam.itemCount(), 0);
    }

    // A short record stops the filling: the rows before it stay and the list paints again.
    void kratkyZaznam()
    {
        platform::ListView seznam;
        QVERIFY_THROWS_EXCEPTION(EChybiPole,
            tabulky::NaplnitSeznam(&seznam, Export({ "a;b;c", "d;e;f", "g;h", "i;j;k" }), TriPole));
        QCOMPARE(seznam.itemCount(), 2);
        QCOMPARE(seznam.item(1)->caption(), QStringLiteral("d"));
        QVERIFY(seznam.updatesEnabled());
    }
};

PELVANT_TEST(tst_ZaznamyTabulky)
#include "tst_ZaznamyTabulky.moc"
