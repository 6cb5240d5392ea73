// What every machining page shows marked as computed can be previewed, and what it does not show
// marked cannot: after a result, across a switch of sub-pages, a visit to another page and a change
// of an input.
#include "frame/convar.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QTest>

namespace {

using THodnoty = QList<std::pair<QString, double>>;

} // namespace

Q_DECLARE_METATYPE(THodnoty)

class tst_PlatnyVysledek : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;

    QWidget *Prvek(const QString &nazev) const { return FOkno->findChild<QWidget *>(nazev); }

    bool Oznaceno(const QString &pole) const
    {
        return platform::fontStyle(Prvek(pole)) == platform::FontStyle(platform::FontStyleFlag::Bold);
    }

    bool Nahled() { return pripravek::Nahled(*FOkno); }

    // The rule: the preview opens exactly while the result is shown marked.
    void Souhlasi(const QString &vysledek, const char *kdy)
    {
        const bool oznaceno = Oznaceno(vysledek);
        QVERIFY2(Nahled() == oznaceno, kdy);
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        convar::HlaseniSeznamu.clear();
    }
    void cleanup() { pripravek::Zavrit(FOkno); }

    void vysledekAOznaceni_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("stranky"); // the page control of the sub-pages
        QTest::addColumn<int>("podlist");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<QString>("jinam"); // the page visited in between

        QTest::newRow("A01 feed per minute, milling")
            << "aRezneRychlosti"
            << "pcRezneRychlosti" << 1
            << THodnoty { { "jvceRezRychFrOtacky", 1000 }, { "jvseRezRychFrZubu", 4 },
                   { "jvceRezRychFrPosuvZ", 0.1 } }
            << "bbRezRychFrPosuvMin"
            << "aOdebranyMaterial";
        QTest::newRow("A02 volume, turning")
            << "aOdebranyMaterial"
            << "pcOdebranyMaterial" << 0
            << THodnoty { { "jvceOdebMatSoRezna", 100 }, { "jvceOdebMatSoHloubka", 2 },
                   { "jvceOdebMatSoPosuvOt", 0.2 } }
            << "bbOdebMatSoObjem"
            << "aRezneRychlosti";
        QTest::newRow("A03 chip mass")
            << "aHmotnostTrisek"
            << "pcHmotnostTrisek" << 0
            << THodnoty { { "jvceHmoTrisekSoVnejsi", 100 }, { "jvceHmoTrisekSoDelka", 200 },
                   { "jvceHmoTrisekSoHloubka", 2 }, { "jvceHmoTrisekSoHustota", 7850 } }
            << "bbHmoTrisekSoHmotnost"
            << "aPrurezTrisky";
        QTest::newRow("A04 cross-section, turning")
            << "aPrurezTrisky"
            << "pcPrurezTrisky" << 0
            << THodnoty { { "jvcePruTriskySoHloubka", 2 }, { "jvcePruTriskySoPosuvOt", 0.25 } }
            << "bbPruTriskySoPrurez"
            << "aHmotnostTrisek";
        QTest::newRow("A05 thickness, drilling")
            << "aTloustkaTrisky"
            << "pcTloustkaTrisky" << 2
            << THodnoty { { "jvceTloTriskyVrSpicka", 118 }, { "jvceTloTriskyVrPosuvOt", 0.2 } }
            << "bbTloTriskyVrMaximalni"
            << "aCasObrabeni";
        QTest::newRow("A06 time, drilling")
            << "aCasObrabeni"
            << "pcCasObrabeni" << 2
            << THodnoty { { "jvceCasObrVrHloubka", 20 }, { "jvceCasObrVrOtacky", 1000 },
                   { "jvceCasObrVrPosuvOt", 0.2 } }
            << "bbCasObrVrCas"
            << "aTloustkaTrisky";
        QTest::newRow("A07 height, turning")
            << "aJakostPovrchu"
            << "pcJakostPovrchu" << 0
            << THodnoty { { "jvceJakPovSoPolomer", 0.8 }, { "jvceJakPovSoPosuvOt", 0.2 } }
            << "bbJakPovSoVyska"
            << "aCasObrabeni";
        // The page's opening runs the change handler of its milling kind while this sub-page is
        // shown; the height stays marked and so printable.
        QTest::newRow("A07 Rz from peaks")
            << "aJakostPovrchu"
            << "pcJakostPovrchu" << 2
            << THodnoty { { "jvceJakPovVysV1", 10 }, { "jvceJakPovVysV2", 11 }, { "jvceJakPovVysV3", 12 },
                   { "jvceJakPovVysV4", 13 }, { "jvceJakPovVysV5", 14 }, { "jvceJakPovVysN1", 1 },
                   { "jvceJakPovVysN2", 2 }, { "jvceJakPovVysN3", 3 }, { "jvceJakPovVysN4", 4 },
                   { "jvceJakPovVysN5", 5 } }
            << "bbJakPovVysRz"
            << "aRezneRychlosti";
    }

    void vysledekAOznaceni()
    {
        QFETCH(QString, akce);
        QFETCH(QString, stranky);
        QFETCH(int, podlist);
        QFETCH(THodnoty, vstupy);
        QFETCH(QString, tlacitko);
        QFETCH(QString, jinam);
        const QString vysledek = QStringLiteral("jvce") + tlacitko.mid(2);

        FOkno->SpustitAkci(akce, FOkno.get());
        auto *pc = FOkno->findChild<platform::PageControl *>(stranky);
        QVERIFY(pc);
        pc->setActivePageIndex(podlist);
        for (const auto &[pole, hodnota] : vstupy) {
            QVERIFY2(Prvek(pole), qPrintable(pole));
            pripravek::Zadat(Prvek(pole), hodnota);
        }
        static_cast<platform::ResultButton *>(Prvek(tlacitko))->click();
        convar::HlaseniSeznamu.clear();
        QVERIFY(Oznaceno(vysledek));
        QVERIFY(Nahled());

        // Another sub-page has no result of its own; coming back shows this one, printable.
        if (pc->pageCount() > 1) {
            pc->setActivePageIndex(podlist == 0 ? 1 : 0);
            QVERIFY(!Nahled());
            pc->setActivePageIndex(podlist);
            QVERIFY(Oznaceno(vysledek));
            QVERIFY(Nahled());
        }

        // Another page and back: whatever the opening does, marks and preview agree.
        FOkno->SpustitAkci(jinam, FOkno.get());
        FOkno->SpustitAkci(akce, FOkno.get());
        convar::HlaseniSeznamu.clear();
        pc->setActivePageIndex(podlist);
        Souhlasi(vysledek, "after another page");

        // An input that changes clears the result and its marks.
        pripravek::Zadat(Prvek(vstupy.constFirst().first), vstupy.constFirst().second + 1);
        QVERIFY(!Oznaceno(vysledek));
        QVERIFY(!Nahled());
    }
};

PELVANT_TEST(tst_PlatnyVysledek)
#include "tst_PlatnyVysledek.moc"
