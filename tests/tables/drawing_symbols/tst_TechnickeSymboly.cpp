#include "frame/DataModul.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "libs/drawsymbols/drawsymbols.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "shell/HlavniF.h"
#include "tables/ZaznamyTabulky.h"
#include "tables/drawing_symbols/TechSymboly.h"
#include "tables/drawing_symbols/TechnickeSymbolyL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QSet>
#include <QTest>

namespace {

using TSeznam = void (*)(QStringList &);

const TSeznam Seznamy[TechSymboly::PocetSkupin] = { SeznamProfilu, SeznamSvaru, SeznamToleranceTaP,
    SeznamValivaLoziska, SeznamPotrubi, SeznamKinemSchem, SeznamHydPneuSchem };

// True when the picture draws something at 16 x 16 (an unreadable file gives an empty pixmap).
bool Kresli(const QIcon &Obrazek)
{
    const QImage bitmapa = Obrazek.pixmap(16, 16).toImage();
    for (int y = 0; y < bitmapa.height(); ++y)
        for (int x = 0; x < bitmapa.width(); ++x)
            if (qAlpha(bitmapa.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

// The technical drawing symbols sheet in the real main window, with the Czech texts and pictures
// it ships with.
class tst_TechnickeSymboly : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;

    TListTechnickeSymboly *Otevrit()
    {
        return pripravek::Otevrit<TListTechnickeSymboly>(*FOkno, "aTechnickeSymboly", "tsTechnickeSymboly");
    }

    // Row i shows picture i of the group's image list, and the list draws with that image list.
    static void OverSkupinu(const TListTechnickeSymboly &List, int Skupina, int Radku)
    {
        const platform::ListView *seznam = List.lvTechnickeSymboly;
        QCOMPARE(seznam->itemCount(), Radku);
        QCOMPARE(seznam->smallImages(), TechSymboly::ObrazkySkupiny(TechSymboly::TSkupiny(Skupina)));
        for (int i = 0; i < Radku; ++i)
            QCOMPARE(seznam->item(i)->imageIndex(), i);
    }

    // The user's choice of group Index (> 0): one step down the drop-down list from the group above.
    static void Vybrat(TListTechnickeSymboly &List, int Index)
    {
        List.cbxSkupinaSymbolu->setItemIndex(Index - 1);
        QTest::keyClick(List.cbxSkupinaSymbolu, Qt::Key_Down);
        QCOMPARE(List.cbxSkupinaSymbolu->itemIndex(), Index);
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
    }

    void cleanup() { pripravek::Zavrit(FOkno); }

    // Opening starts at the profiles, whatever was shown before; a choice replaces rows and
    // pictures together, so groups never mix.
    void groupsShowTheirOwnSymbols()
    {
        TListTechnickeSymboly *list = Otevrit();
        QVERIFY(list);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E13"));
        QCOMPARE(list->cbxSkupinaSymbolu->items().size(), 7);
        QCOMPARE(list->cbxSkupinaSymbolu->items().first(), QStringLiteral("Profilový materiál"));
        QCOMPARE(
            list->cbxSkupinaSymbolu->items().last(), QStringLiteral("Hydraulická a pneumatická schémata"));
        OverSkupinu(*list, 0, 13);

        Vybrat(*list, 4);
        OverSkupinu(*list, 4, 66);
        QCOMPARE(list->lvTechnickeSymboly->item(65)->caption(), tabulky::Polozka(QStringLiteral("TsPo66")));
        Vybrat(*list, 2);
        OverSkupinu(*list, 2, 15);
        QCOMPARE(list->lvTechnickeSymboly->item(0)->caption(), tabulky::Polozka(QStringLiteral("TsTt1")));

        QVERIFY(Otevrit());
        QCOMPARE(list->cbxSkupinaSymbolu->itemIndex(), 0);
        OverSkupinu(*list, 0, 13);
    }

    void restoredCommandOpensTheProfiles()
    {
        convar::PosledniPrikaz = QStringLiteral("E13");
        FOkno->ObnovPosledniPrikaz();
        auto *list = qobject_cast<TListTechnickeSymboly *>(FOkno->Vypocty(TOblast::Prehledy)->activePage());
        QVERIFY(list);
        OverSkupinu(*list, 0, 13);
    }

    // What ships: a picture for every row and a row for every picture, each picture readable,
    // and a distinct Czech name for every key.
    void everySymbolHasPictureAndName()
    {
        QVERIFY(Otevrit());
        for (int skupina = 0; skupina < TechSymboly::PocetSkupin; ++skupina) {
            const QStringList klice = tabulky::Zaznamy(Seznamy[skupina]);
            const platform::ImageList *obrazky = TechSymboly::ObrazkySkupiny(TechSymboly::TSkupiny(skupina));
            QCOMPARE(obrazky->count(), klice.size());
            QSet<QString> nazvy;
            for (int i = 0; i < klice.size(); ++i) {
                const QString nazev = tabulky::Polozka(klice[i]);
                QVERIFY2(!nazev.isEmpty(), qPrintable(klice[i]));
                nazvy.insert(nazev);
                QVERIFY2(Kresli(obrazky->icon(i)), qPrintable(klice[i]));
            }
            QCOMPARE(nazvy.size(), klice.size());
        }
        for (const QString &skupina : tabulky::Zaznamy(SkupinySymbolu))
            QVERIFY(!tabulky::TPoleZaznamu(skupina).Polozka(0).isEmpty());
    }

    // Without the keys in the language file the page still works: empty names, pictures kept.
    void missingKeysLeaveEmptyNames()
    {
        TListTechnickeSymboly *list = Otevrit();
        QVERIFY(list);
        platform::XmlDocument *vlastni = JazykXML.Dokument();
        platform::XmlDocument prazdny;
        QVERIFY(prazdny.loadText("<Jazyk><Polozky/></Jazyk>"));
        JazykXML.setDokument(&prazdny);
        list->aTechnickeSymbolyExecute(nullptr);
        Vybrat(*list, 1);
        JazykXML.setDokument(vlastni);
        QCOMPARE(list->cbxSkupinaSymbolu->items(), QStringList(7, QString()));
        QCOMPARE(list->lvTechnickeSymboly->item(0)->caption(), QString());
        OverSkupinu(*list, 1, 27);
    }
};

PELVANT_TEST(tst_TechnickeSymboly)
#include "tst_TechnickeSymboly.moc"
