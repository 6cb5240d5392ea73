#include "frame/ReportF.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/primes/Prvocisla.h"
#include "mathematics/primes/PrvocislaL.h"
#include "mathematics/primes/SeznamPrvocisel.h"
#include "platform/export/DocxWriter.h"
#include "platform/export/XlsxWriter.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/RowByRow.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using L = TListPrvocisla;
using Matematika::StrankaPrvocisla;

namespace {

QByteArray Precist(const QString &Cesta)
{
    QFile soubor(Cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// The user picks file type Typ in the export dialog, types Nazev and confirms.
void UlozitJako(int Typ, const QString &Nazev)
{
    testsupport::modals().expectDialog([=](QDialog &dialog) {
        auto &soubory = static_cast<QFileDialog &>(dialog);
        auto *typy = soubory.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        typy->setCurrentIndex(Typ - 1);
        Q_EMIT typy->activated(Typ - 1);
        Q_EMIT typy->textActivated(typy->currentText());
        soubory.selectFile(Nazev);
        return static_cast<int>(QDialog::Accepted);
    });
}

} // namespace

// The prime-number sheet in the real main window: the verdict, the search on its worker thread
// with its progress, the faults of a search interrupted by the user, the report and the export.
// Each test function runs under a time limit of its own: together they take minutes on a busy
// machine.
class tst_PrvocislaL : public QObject, public testsupport::RowByRow
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    QStringList Seznam() const
    {
        QStringList radky;
        for (qsizetype i = 0; i < FList->Seznam().Pocet(); ++i)
            radky << FList->Seznam().Text(i);
        return radky;
    }
    // Types maximum Max key by key, presses the button and waits for the list; the count
    // label's texts.
    QStringList Vypocet(int Max)
    {
        if (!testsupport::showFocused(*FOkno, FList->jvsePrvocisla))
            return {};
        QTest::keyClick(FList->jvsePrvocisla, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(FList->jvsePrvocisla, QString::number(Max));
        if (FList->jvsePrvocisla->value() != Max)
            return {};
        QSignalSpy pocet(FList, &L::lblPrvocislaPocetChanged);
        QSignalSpy konec(FList, &L::VypocetSkoncil);
        QTest::mouseClick(FList->btnPrvocisla, Qt::LeftButton);
        if (!konec.wait(300000))
            return {};
        QStringList texty;
        for (const QList<QVariant> &t : pocet)
            texty << t.value(0).toString();
        return texty;
    }
    // Starts the search to 10^8, which runs long enough for a test to act in the middle.
    void Spustit()
    {
        pripravek::Zadat(FList->jvsePrvocisla, 100000000);
        FList->btnPrvocisla->click();
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aPrvocisla", "tsPrvocisla");
        QVERIFY(FList);
    }
    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    // Opening: command code, the verdict of the initial 2, a valid result with an empty list.
    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C01"));
        QCOMPARE(FOkno->Vypocty(TOblast::Matematika)->activePage(), FList);
        QVERIFY(StrankaPrvocisla.SpravnyVysledek);
        QCOMPARE(FList->lbPrvocisla->model()->rowCount(), 0);
        QVERIFY(FList->lbPrvocisla->uniformItemSizes());
        QVERIFY(!FList->imgPrvocisla->pixmap().isNull());
    }

    void verdikt_data()
    {
        QTest::addColumn<double>("cislo");
        QTest::addColumn<QString>("klic");
        QTest::addColumn<bool>("tucne");
        QTest::newRow("0 empty") << 0.0 << QString() << false;
        QTest::newRow("1 empty") << 1.0 << QString() << false;
        QTest::newRow("2 prime") << 2.0 << "Prvocislo" << true;
        QTest::newRow("3 prime") << 3.0 << "Prvocislo" << true;
        QTest::newRow("4 composite") << 4.0 << "SlozeneCislo" << false;
        QTest::newRow("9 composite") << 9.0 << "SlozeneCislo" << false;
        QTest::newRow("25 composite") << 25.0 << "SlozeneCislo" << false;
        QTest::newRow("2^31-1 prime") << 2147483647.0 << "Prvocislo" << true;
    }
    void verdikt()
    {
        QFETCH(double, cislo);
        QFETCH(QString, klic);
        QFETCH(bool, tucne);
        pripravek::Zadat(FList->jvsePrvocislo, 100);
        pripravek::Zadat(FList->jvsePrvocisla, 50);
        QVERIFY(!StrankaPrvocisla.SpravnyVysledek);
        pripravek::Zadat(FList->jvsePrvocislo, cislo);
        QVERIFY(StrankaPrvocisla.SpravnyVysledek);
        QCOMPARE(FList->lblPrvocislo->text(),
            klic.isEmpty() ? QString() : pripravek::Text(QStringLiteral("Popisy"), klic));
        QCOMPARE(FList->lblPrvocislo->font().bold(), tucne);
        QCOMPARE(FList->lblPrvocislo->palette().color(QPalette::WindowText),
            tucne ? QColor(0, 128, 0) : QColor(255, 0, 0));
        QCOMPARE(FList->jvsePrvocislo->text(), QString::number(qint64(cislo)));
    }

    // Maxima below 2: the press changes nothing, not even the flag.
    void malaMaxima_data()
    {
        QTest::addColumn<int>("max");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
    }
    void malaMaxima()
    {
        QFETCH(int, max);
        pripravek::Zadat(FList->jvsePrvocisla, max);
        FList->btnPrvocisla->click();
        QVERIFY(!FList->ProbihaVypocet());
        QVERIFY(!StrankaPrvocisla.SpravnyVysledek);
        QCOMPARE(FList->lblPrvocislaPocet->text(), QString());
        QCOMPARE(FList->Seznam().Pocet(), 0);
    }

    // The primes up to the maximum typed, none above it: the list, the last progress text (the
    // last odd number tested; none for 2) and the count, under either locale.
    void seznam_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("max");
        QTest::addColumn<QStringList>("konec");
        QTest::addColumn<int>("pocet");
        QTest::addColumn<QString>("prubeh");
        const QLocale cs(QLocale::Czech, QLocale::Czechia), en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("2") << cs << 2 << QStringList { "2" } << 1 << QString();
        QTest::newRow("3") << cs << 3 << QStringList { "2", "3" } << 2 << QStringLiteral("3 / 3");
        QTest::newRow("10") << cs << 10 << QStringList { "3", "5", "7" } << 4 << QStringLiteral("9 / 10");
        QTest::newRow("11") << cs << 11 << QStringList { "5", "7", "11" } << 5 << QStringLiteral("11 / 11");
        QTest::newRow("100") << cs << 100 << QStringList { "83", "89", "97" } << 25
                             << QStringLiteral("99 / 100");
        QTest::newRow("100, en") << en << 100 << QStringList { "83", "89", "97" } << 25
                                 << QStringLiteral("99 / 100");
        QTest::newRow("10^8, en") << en << 100000000 << QStringList { "99999971", "99999989" } << 5761455
                                  << QStringLiteral("99999999 / 100000000");
    }
    void seznam()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, max);
        QFETCH(QStringList, konec);
        QFETCH(int, pocet);
        QFETCH(QString, prubeh);
        testsupport::setLocale(locale);
        const QStringList texty = Vypocet(max);
        QVERIFY(texty.size() >= 2);
        QCOMPARE(texty.first(), QString());
        if (prubeh.isEmpty())
            QCOMPARE(texty.size(), 2);
        else
            QCOMPARE(texty[texty.size() - 2], prubeh);
        QCOMPARE(texty.last(),
            pripravek::Obecne("rsPOCETPRVOCISEL") + QStringLiteral(": ") + QString::number(pocet));
        QCOMPARE(FList->lblPrvocislaPocet->text(), texty.last());
        QCOMPARE(FList->lbPrvocisla->model()->rowCount(), pocet);
        const QAbstractItemModel *model = FList->lbPrvocisla->model();
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("2"));
        QCOMPARE(Seznam().mid(pocet - konec.size()), konec);
        QVERIFY(StrankaPrvocisla.SpravnyVysledek);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // While a search runs: a second press is refused and outputs are not computed; a change of
    // the maximum cancels it and drops its primes.
    void prerusenyVypocet()
    {
        Spustit();
        QVERIFY(FList->ProbihaVypocet());
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QVERIFY(!StrankaPrvocisla.SpravnyVysledek);

        QSignalSpy pocet(FList, &L::lblPrvocislaPocetChanged);
        FList->btnPrvocisla->click();
        // Only the running search's progress: the label is not emptied, the model keeps its maximum.
        for (const QList<QVariant> &t : pocet)
            QVERIFY(t.value(0).toString().endsWith(QStringLiteral(" / 100000000")));
        QCOMPARE(Prvocisla::Prvocisla.MaxHodnota, 100000000);
        QVERIFY(FList->ProbihaVypocet());

        pripravek::Zadat(FList->jvsePrvocislo, 7);
        testsupport::modals().expectBox();
        FOkno->aExportExecute(nullptr);
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text, pripravek::Obecne("rsNENIVYPOCITANO"));

        pripravek::Zadat(FList->jvsePrvocisla, 60);
        QVERIFY(!FList->ProbihaVypocet());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!StrankaPrvocisla.SpravnyVysledek);
        QCOMPARE(FList->lblPrvocislaPocet->text(), QString());
        QCOMPARE(FList->Seznam().Pocet(), 0);
        // The cancelled search's thread has ended: what it queued before comes now.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(FList->Seznam().Pocet(), 0);
        QCOMPARE(FList->lblPrvocislaPocet->text(), QString());

        // A later search runs normally.
        QCOMPARE(Vypocet(60).last(), pripravek::Obecne("rsPOCETPRVOCISEL") + QStringLiteral(": 17"));
    }

    // Closing the window in the middle of a search stops it before the sheet goes.
    void zavreniBehemVypoctu()
    {
        Spustit();
        QVERIFY(FList->ProbihaVypocet());
        pripravek::Zavrit(FOkno);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The report at 99: number, verdict, list heading and maximum, one memo line per prime;
    // after a new maximum and a new number only the number and its verdict.
    void sestava()
    {
        Vypocet(99);
        const TReportForm &r = pripravek::Sestava("C01");
        QCOMPARE(r.rllblPolozkaPa->caption(), QStringLiteral("Prvočísla"));
        QCOMPARE(r.rllblTextPa(1)->caption(), FList->lblPrvocisloHodnota->text());
        QCOMPARE(r.rllblHodnotaPa(1)->caption(), QStringLiteral("2"));
        QCOMPARE(r.rllblHodnotaPa(2)->caption(),
            pripravek::Text(QStringLiteral("Popisy"), QStringLiteral("Prvocislo")));
        QVERIFY(r.rllblHodnotaPa(2)->fontStyle().testFlag(report::FontStyle::Bold));
        QCOMPARE(r.rllblTextPa(5)->caption(), FList->lblPrvocisla->text());
        QCOMPARE(r.rllblHodnotaPa(6)->caption(), QStringLiteral("99"));
        QCOMPARE(r.rllblTextPa(6)->caption(), QString());
        const QStringList memo = r.rlmSouradnice->lines();
        QCOMPARE(memo.size(), 25);
        QCOMPARE(memo.last(), QStringLiteral("97").leftJustified(60));
        for (const QString &radek : memo)
            QCOMPARE(radek.size(), 60);

        pripravek::Zadat(FList->jvsePrvocisla, 98);
        pripravek::Zadat(FList->jvsePrvocislo, 8);
        const TReportForm &s = pripravek::Sestava("C01");
        QCOMPARE(s.rllblHodnotaPa(1)->caption(), QStringLiteral("8"));
        QVERIFY(!s.rllblHodnotaPa(2)->fontStyle().testFlag(report::FontStyle::Bold));
        QCOMPARE(s.rllblTextPa(5)->caption(), QString());
        QCOMPARE(s.rllblHodnotaPa(6)->caption(), QString());
        QVERIFY(s.rlmSouradnice->lines().isEmpty());
    }

    // The text formats equal the reference files byte for byte, for the list of the opened page
    // and for maximum 10.
    void exportSouboru_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("vzor");
        for (const auto &[max, nazev] : { std::pair { 0, "empty" }, std::pair { 10, "ten" } }) {
            const QString zaklad = QStringLiteral("primes_") + QLatin1String(nazev);
            QTest::addRow("%s text", nazev) << max << 1 << zaklad + QStringLiteral(".txt");
            QTest::addRow("%s CSV", nazev) << max << 2 << zaklad + QStringLiteral(".csv");
            QTest::addRow("%s XML", nazev) << max << 3 << zaklad + QStringLiteral(".xml");
            QTest::addRow("%s HTML", nazev) << max << 6 << zaklad + QStringLiteral(".html");
        }
    }
    void exportSouboru()
    {
        QFETCH(int, max);
        QFETCH(int, typ);
        QFETCH(QString, vzor);
        if (max > 0)
            Vypocet(max);
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(vzor);
        UlozitJako(typ, soubor);
        testsupport::modals().expectBox();
        FOkno->aExportExecute(nullptr);
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text, pripravek::Obecne("rsEXPORTOK"));
        QCOMPARE(Precist(soubor),
            Precist(QStringLiteral(PELVANT_SOURCE_DIR "/tests/mathematics/primes/data/") + vzor));
    }

    // The workbook's first column and the document's paragraphs in Courier New.
    void exportKancelar()
    {
        Vypocet(10);
        const platform::exports::Document d = StrankaPrvocisla.Obsah();
        const QString m = QStringLiteral("Posloupnost prvočísel do zadané maximální hodnoty 10");
        QStringList sloupec;
        for (const auto &bunka : platform::exports::XlsxWriter::cells(d)) {
            QCOMPARE(bunka.column, 1);
            sloupec << bunka.text;
        }
        QCOMPARE(sloupec, QStringList({ "Prvočísla", m, "2", "3", "5", "7" }));
        QStringList odstavce = platform::exports::DocxWriter::paragraphs(d);
        QCOMPARE(odstavce.mid(0, 6), QStringList({ "Prvočísla-", m, "2", "3", "5", "7" }));
        QCOMPARE(d.docx.fontName, QStringLiteral("Courier New"));
    }

    // A list longer than a workbook's rows: the error box names the file and says why, no file,
    // no success box.
    void exportXlsxPrilisDlouhy()
    {
        Vypocet(20000000);
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("primes.xlsx"));
        UlozitJako(4, soubor);
        testsupport::modals().expectBox();
        FOkno->aExportExecute(nullptr);
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            QStringLiteral("Nelze uložit soubor %1 (tabulka má víc řádků, než pojme list sešitu)")
                .arg(soubor));
        QVERIFY(!QFile::exists(soubor));
    }
};

PELVANT_TEST(tst_PrvocislaL)
#include "tst_PrvocislaL.moc"
