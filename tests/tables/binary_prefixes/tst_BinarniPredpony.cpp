#include "frame/convar.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "shell/HlavniF.h"
#include "tables/binary_prefixes/BinarniPredponyL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

// The binary prefixes sheet opened through its action in the real main window, with the Czech
// texts of the language file.
class tst_BinarniPredpony : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
    }

    void cleanup() { pripravek::Zavrit(FOkno); }

    // Each opening refills the list; the value of 2^80 is exact and grouped by plain spaces, and
    // the delivered texts stay untranslated while the column captions are translated.
    void prefixesAsDelivered()
    {
        pripravek::Otevrit(*FOkno, "aBinarniPredpony", "tsBinarniPredpony");
        auto *list
            = pripravek::Otevrit<TListBinarniPredpony>(*FOkno, "aBinarniPredpony", "tsBinarniPredpony");
        QVERIFY(list);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E03"));
        const platform::ListView *seznam = list->lvBinarniPredpony;
        QCOMPARE(seznam->itemCount(), 8);
        QCOMPARE(seznam->item(0)->caption(), QStringLiteral("2^10"));
        QCOMPARE(
            seznam->item(0)->subItems(), QStringList({ "kibi", "Ki", "1 024", "kilobinary", "10^3 (kilo)" }));
        const QString posledni = seznam->item(7)->subItems().value(2);
        QCOMPARE(posledni, QStringLiteral("1 208 925 819 614 629 174 706 176"));
        QCOMPARE(posledni.size(), 33);
        QCOMPARE(seznam->item(7)->subItems().value(3), QStringLiteral("yottabinary"));
        QCOMPARE(seznam->columnCaption(5), QStringLiteral("Odvozeno"));
    }

    void restoredCommandOpensTheSheet()
    {
        convar::PosledniPrikaz = QStringLiteral("E03");
        FOkno->ObnovPosledniPrikaz();
        auto *list = qobject_cast<TListBinarniPredpony *>(FOkno->Vypocty(TOblast::Prehledy)->activePage());
        QVERIFY(list);
        QCOMPARE(list->lvBinarniPredpony->itemCount(), 8);
    }
};

PELVANT_TEST(tst_BinarniPredpony)
#include "tst_BinarniPredpony.moc"
