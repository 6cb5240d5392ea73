#include "frame/convar.h"
#include "libs/nccodes/nccodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/RadioGroup.h"
#include "shell/HlavniF.h"
#include "tables/ZaznamyTabulky.h"
#include "tables/cnc_codes/CncKodyL.h"
#include "tables/cnc_codes/KodyCNC.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QRadioButton>
#include <QTest>

namespace {

const QString Nbsp = QStringLiteral("\u00A0-");

QStringList Radek(const platform::ListItem *Polozka)
{
    return QStringList { Polozka->caption() } << Polozka->subItems();
}

const platform::ListItem *NajitKod(const platform::ListView *Seznam, const QString &Kod)
{
    for (int i = 0; i < Seznam->itemCount(); ++i)
        if (Seznam->item(i)->caption() == Kod)
            return Seznam->item(i);
    return nullptr;
}

QStringList Nadpisy(const platform::ListView *Seznam)
{
    QStringList nadpisy;
    for (int i = 0; i < 4; ++i)
        nadpisy << Seznam->columnCaption(i);
    return nadpisy;
}

} // namespace

// The CNC codes: the split of the library's records and the sheet opened through its action in
// the real main window, with the Czech texts of the language file.
class tst_CncKody : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TListCncKody *FList = nullptr;

    void Zvolit(int System, int Skupina)
    {
        FList->cbxCncRidiciSystemy->setItemIndex(System);
        FList->rgpCncSkupiny->setItemIndex(Skupina);
        FList->RidiciSystemyChange();
    }

private Q_SLOTS:
    void split_data()
    {
        QTest::addColumn<QString>("zaznam");
        QTest::addColumn<QStringList>("cast");
        QTest::newRow("plain") << "sinCprikazG0;G0;x;-;x"
                               << QStringList { "sinCprikazG0", "G0", "x", "-", "x" };
        QTest::newRow("trailing empty marks")
            << "sinDprikazDRIVE;DRIVE;x;;" << QStringList { "sinDprikazDRIVE", "DRIVE", "x", "", "" };
        QTest::newRow("empty first mark") << "k;ABS;;x;x" << QStringList { "k", "ABS", "", "x", "x" };
        QTest::newRow("code is the separator")
            << "sinDadresaKomZ;;;x;x;x" << QStringList { "sinDadresaKomZ", ";", "x", "x", "x" };
        QTest::newRow("no-break space mark kept")
            << QStringLiteral("k;Q;\u00A0-;-;x") << QStringList { "k", "Q", Nbsp, "-", "x" };
    }

    void split()
    {
        QFETCH(QString, zaznam);
        QFETCH(QStringList, cast);
        const KodyCNC::TKodCNC kod = KodyCNC::RozdelitZaznam(zaznam);
        QCOMPARE((QStringList { kod.Klic, kod.Kod, kod.Znacky[0], kod.Znacky[1], kod.Znacky[2] }), cast);
    }

    void shortRecord()
    {
        QVERIFY_THROWS_EXCEPTION(tabulky::EChybiPole, KodyCNC::RozdelitZaznam(QStringLiteral("k;G0;x;x")));
    }

    // Every key of every table names a description in the language file.
    void everyKeyDescribed()
    {
        pripravek::Start();
        QStringList chybi;
        for (const auto tabulka : { SinCAdresy, SinCPrikazoveFunkce, SinCSpecialniFunkce, SinCStrojniFunkce,
                 SinDAdresy, SinDPrikazoveFunkce, SinDSpecialniFunkce, SinDStrojniFunkce, HeidenIsoAdresy,
                 HeidenIsoPrikazoveFunkce, HeidenIsoSpecialniFunkce, HeidenIsoStrojniFunkce })
            for (const QString &zaznam : tabulky::Zaznamy(tabulka)) {
                const QString klic = KodyCNC::RozdelitZaznam(zaznam).Klic;
                if (pripravek::Text(QStringLiteral("Polozky"), klic).trimmed().isEmpty())
                    chybi << klic;
            }
        QCOMPARE(chybi, QStringList());
    }

    void init()
    {
        if (QByteArray(QTest::currentTestFunction()).startsWith("page")) {
            FOkno = pripravek::Okno();
            QVERIFY(FOkno);
            FList = pripravek::Otevrit<TListCncKody>(*FOkno, "aCncKody", "tsCncKody");
            QVERIFY(FList);
        }
    }

    void cleanup()
    {
        if (FOkno)
            pripravek::Zavrit(FOkno);
        FList = nullptr;
    }

    void pageOpens()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E06"));
        QCOMPARE(FList->cbxCncRidiciSystemy->items(),
            QStringList({ "Sinumerik 820 / 880 / 840C", "Sinumerik FMNC / 810D / 840D",
                "Heidenhain (ISO) 415 / 425 / 430" }));
        QCOMPARE(FList->cbxCncRidiciSystemy->itemIndex(), 0);
        QCOMPARE(Nadpisy(FList->lvCncKody), QStringList({ "Sinumerik ", "820", "880", "840C" }));
        QCOMPARE(FList->lvCncKody->columnCaption(4), QStringLiteral("Popis"));
        QCOMPARE(FList->lvCncKody->itemCount(), 38);
        const QStringList prvni = Radek(FList->lvCncKody->item(0));
        QCOMPARE(prvni.mid(0, 4), QStringList({ "A", "x", "x", "x" }));
        QCOMPARE(prvni[4], QStringLiteral("Rotační osa kolem osy X (úhel ve stupních)"));
    }

    void pageTables_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("skupina");
        QTest::addColumn<int>("pocet");
        QTest::newRow("SinumerikD command functions") << 1 << 1 << 292;
        QTest::newRow("SinumerikC machine functions") << 0 << 3 << 11;
        QTest::newRow("SinumerikC special functions") << 0 << 2 << 203;
        QTest::newRow("Heidenhain machine functions") << 2 << 3 << 59;
        QTest::newRow("family outside the list") << -1 << 0 << 0;
    }

    void pageTables()
    {
        QFETCH(int, system);
        QFETCH(int, skupina);
        QFETCH(int, pocet);
        Zvolit(system, skupina);
        QCOMPARE(FList->lvCncKody->itemCount(), pocet);
    }

    // A code typed into the list as machinists write it, with or without the leading zeros of its
    // number, picks the list's row of that code, the row that is the code before those that go on.
    void pageFindsCodesAsWritten_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("skupina");
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QString>("kod");
        QTest::newRow("G02 finds G2") << 0 << 1 << "G02"
                                      << "G2";
        QTest::newRow("G2 finds G2") << 0 << 1 << "G2"
                                     << "G2";
        QTest::newRow("G00 finds G0") << 0 << 1 << "G00"
                                      << "G0";
        QTest::newRow("M3 finds M03") << 0 << 3 << "M3"
                                      << "M03";
        QTest::newRow("M03 finds M03") << 0 << 3 << "M03"
                                       << "M03";
        QTest::newRow("Heidenhain: M3 finds M03") << 2 << 3 << "M3"
                                                  << "M03";
        QTest::newRow("SinumerikD: G02 finds G2") << 1 << 1 << "G02"
                                                  << "G2";
    }

    void pageFindsCodesAsWritten()
    {
        QFETCH(int, system);
        QFETCH(int, skupina);
        QFETCH(QString, klavesy);
        Zvolit(system, skupina);
        platform::ListView *seznam = FList->lvCncKody;
        seznam->setSelectedItem(seznam->item(0));
        QVERIFY(testsupport::showFocused(*FOkno, seznam));
        QTest::keyClicks(seznam, klavesy);
        QVERIFY(seznam->selectedItem());
        QTEST(seznam->selectedItem()->caption(), "kod");
    }

    // Codes and marks as the library returns them, also where the plain split would lose them.
    void pageRowsAsReturned_data()
    {
        QTest::addColumn<int>("skupina");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("znacky");
        QTest::newRow("marks after the code DRIVE") << 1 << "DRIVE" << QStringList { "x", "", "" };
        QTest::newRow("address that is the separator") << 0 << ";" << QStringList { "x", "x", "x" };
        QTest::newRow("no-break space marks") << 0 << "A5" << QStringList { Nbsp, Nbsp, "x" };
    }

    void pageRowsAsReturned()
    {
        QFETCH(int, skupina);
        QFETCH(QString, kod);
        QFETCH(QStringList, znacky);
        Zvolit(1, skupina);
        const platform::ListItem *radek = NajitKod(FList->lvCncKody, kod);
        QVERIFY(radek);
        QCOMPARE(radek->subItems().mid(0, 3), znacky);
    }

    void pageFamilyCaptions()
    {
        FList->cbxCncRidiciSystemy->setItemIndex(2);
        FList->RidiciSystemyChange();
        QCOMPARE(Nadpisy(FList->lvCncKody), QStringList({ "Heidenhain ", "415", "425", "430" }));
        QCOMPARE(FList->lvCncKody->itemCount(), 45);
        FList->cbxCncRidiciSystemy->setItemIndex(1);
        FList->RidiciSystemyChange();
        QCOMPARE(Nadpisy(FList->lvCncKody), QStringList({ "Sinumerik ", "FMNC", "810D", "840D" }));
    }

    // The first family's comment runs from "(" to ")"; the third family's M105 and M106 name the
    // servo gain as the quantity kᵥ. The family is chosen with the keyboard, the group with the
    // mouse.
    void pageDescriptions()
    {
        const platform::ListView *lv = FList->lvCncKody;
        const platform::ListItem *zacatek = NajitKod(lv, QStringLiteral("("));
        const platform::ListItem *konec = NajitKod(lv, QStringLiteral(")"));
        QVERIFY(zacatek && konec);
        QVERIFY(zacatek->subItems().at(3).startsWith(QStringLiteral("Začátek poznámky")));
        QCOMPARE(konec->subItems().at(3), QStringLiteral("Konec poznámky"));

        QVERIFY(testsupport::showFocused(*FOkno, FList->cbxCncRidiciSystemy));
        QTest::keyClick(FList->cbxCncRidiciSystemy, Qt::Key_End);
        QCOMPARE(FList->cbxCncRidiciSystemy->itemIndex(), 2);
        QAbstractButton *strojni = FList->rgpCncSkupiny->findChildren<QRadioButton *>().value(3);
        QVERIFY(strojni);
        QTest::mouseClick(strojni, Qt::LeftButton);
        QCOMPARE(lv->itemCount(), 59);
        for (const char *kod : { "M105", "M106" }) {
            const platform::ListItem *radek = NajitKod(lv, QLatin1String(kod));
            QVERIFY(radek);
            const QString popis = radek->subItems().at(3);
            QVERIFY2(popis.endsWith(QStringLiteral("sadou faktorů kᵥ")), qPrintable(popis));
        }
    }

    // Reopening returns to the first family; the group stays as chosen.
    void pageReopenKeepsGroup()
    {
        Zvolit(2, 3);
        pripravek::Otevrit(*FOkno, "aCncKody", "tsCncKody");
        QCOMPARE(FList->cbxCncRidiciSystemy->itemIndex(), 0);
        QCOMPARE(FList->rgpCncSkupiny->itemIndex(), 3);
        QCOMPARE(Nadpisy(FList->lvCncKody), QStringList({ "Sinumerik ", "820", "880", "840C" }));
        QCOMPARE(FList->lvCncKody->itemCount(), 11);
    }
};

PELVANT_TEST(tst_CncKody)
#include "tst_CncKody.moc"
