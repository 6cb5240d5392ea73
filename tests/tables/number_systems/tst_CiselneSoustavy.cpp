#include "frame/ReportF.h"
#include "frame/convar.h"
#include "platform/export/DocxWriter.h"
#include "platform/export/XlsxWriter.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tables/Prevod.h"
#include "tables/number_systems/CiselneSoustavy.h"
#include "tables/number_systems/CiselneSoustavyL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/SpreadsheetReader.h"
#include "tests/support/TestSupport.h"
#include "tests/tables/ExportTabulek.h"
#include "tests/tables/VlozitText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using CiselneSoustavy::TRadekSoustavy;
using L = TListCiselneSoustavy;
using Prevod::StrankaCiselneSoustavy;

namespace {

QList<TRadekSoustavy> PrevestModelem(const QString &Cislo, int Soustava)
{
    QList<TRadekSoustavy> radky { { QStringLiteral("stary"), QStringLiteral("radek") } };
    CiselneSoustavy::CiselneSoustavy.PrevedCislo(radky, Cislo, Soustava);
    return radky;
}

// A line of the report memos: the first text in 45 characters, two blanks, " " right-aligned in
// 17, a blank and the second text right-aligned in 13.
QString RadekSestavy(const QString &Prvni, const QString &Druhy)
{
    return Prvni.leftJustified(45) + QStringLiteral("  ") + QString(17, u' ') + QLatin1Char(' ')
        + Druhy.rightJustified(13);
}

} // namespace

// The number systems: the model's list of the 35 bases, the sheet driven as a user does, its
// report and its exports.
class tst_CiselneSoustavy : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    QStringList Hodnoty() const
    {
        QStringList hodnoty;
        for (int i = 0; i < FList->lvCiselneSoustavy->itemCount(); ++i)
            hodnoty << FList->lvCiselneSoustavy->item(i)->subItem(0);
        return hodnoty;
    }
    // Types Cislo in base Soustava as a user does and converts it.
    void Prevest(const QString &Cislo, int Soustava) const
    {
        FList->jvseCSPuvodniSoustava->setValue(Soustava);
        FList->edtCSPuvodniHodnota->clear();
        QTest::keyClicks(FList->edtCSPuvodniHodnota, Cislo);
        FList->btnCSPrevest->click();
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        // The page object outlives the windows of the earlier tests.
        StrankaCiselneSoustavy.SpravnyVysledek = false;
        FList = pripravek::Otevrit<L>(*FOkno, "aCiselneSoustavy", "tsCiselneSoustavy");
        QVERIFY(FList);
    }
    void cleanup()
    {
        QApplication::clipboard()->clear();
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
        pripravek::Zavrit(FOkno);
    }

    // Whatever was typed, the list holds the bases 2 to 36 in rising order with the library's
    // answers, and the former rows are gone.
    void model_data()
    {
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<int>("soustava");
        QTest::addColumn<QStringList>("hodnoty"); // bases 2, 8, 10, 16, 36

        QTest::newRow("255 decimal") << "255" << 10 << QStringList { "11111111", "377", "255", "FF", "73" };
        QTest::newRow("ff hex") << "ff" << 16 << QStringList { "11111111", "377", "255", "FF", "73" };
        QTest::newRow("negative binary") << "-1010" << 2 << QStringList { "-1010", "-12", "-10", "-A", "-A" };
        QTest::newRow("digit outside base") << "19" << 8 << QStringList { "?", "?", "?", "?", "?" };
        QTest::newRow("blank kept") << " 1" << 10 << QStringList { "?", "?", "?", "?", "?" };
        QTest::newRow("empty") << "" << 10 << QStringList { "", "", "", "", "" };
        QTest::newRow("2^64 - 1") << "18446744073709551615" << 10
                                  << QStringList { QString(64, u'1'), "1777777777777777777777",
                                         "18446744073709551615", "FFFFFFFFFFFFFFFF", "3W5E11264SGSF" };
    }
    void model()
    {
        QFETCH(QString, cislo);
        QFETCH(int, soustava);
        QFETCH(QStringList, hodnoty);
        const QList<TRadekSoustavy> radky = PrevestModelem(cislo, soustava);
        QCOMPARE(radky.size(), 35);
        for (int i = 0; i < radky.size(); ++i)
            QCOMPARE(radky[i].Soustava, QString::number(i + 2));
        const QStringList vybrane { radky[0].Hodnota, radky[6].Hodnota, radky[8].Hodnota, radky[14].Hodnota,
            radky[34].Hodnota };
        QCOMPARE(vybrane, hodnoty);
    }

    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("D04"));
        QCOMPARE(FOkno->Vypocty(TOblast::Prevody)->activePage(), FList);
        QCOMPARE(FList->jvseCSPuvodniSoustava->value(), 10.0);
        QVERIFY(FList->edtCSVyber->isReadOnly());
        QCOMPARE(FList->lvCiselneSoustavy->columnCaption(0), QStringLiteral("Číselná soustava"));
        QVERIFY(!StrankaCiselneSoustavy.SpravnyVysledek);
    }

    // A conversion fills the list and gives a result; selecting a row copies its value, another
    // conversion keeps the copied text; either input changing empties list and selection.
    void prevodAVyber()
    {
        Prevest(QStringLiteral("ff"), 16);
        QCOMPARE(FList->lvCiselneSoustavy->itemCount(), 35);
        QCOMPARE(Hodnoty().value(8), QStringLiteral("255"));
        QVERIFY(StrankaCiselneSoustavy.SpravnyVysledek);

        FList->lvCiselneSoustavy->setSelectedItem(FList->lvCiselneSoustavy->item(14));
        QCOMPARE(FList->edtCSVyber->text(), QStringLiteral("FF"));
        FList->btnCSPrevest->click();
        QCOMPARE(FList->edtCSVyber->text(), QStringLiteral("FF"));
        QVERIFY(StrankaCiselneSoustavy.SpravnyVysledek);

        QTest::keyClicks(FList->edtCSPuvodniHodnota, QStringLiteral("f"));
        QCOMPARE(FList->lvCiselneSoustavy->itemCount(), 0);
        QVERIFY(FList->edtCSVyber->text().isEmpty());
        QVERIFY(!StrankaCiselneSoustavy.SpravnyVysledek);

        FList->btnCSPrevest->click();
        FList->lvCiselneSoustavy->setSelectedItem(FList->lvCiselneSoustavy->item(0));
        FList->jvseCSPuvodniSoustava->setValue(36);
        QCOMPARE(FList->lvCiselneSoustavy->itemCount(), 0);
        QVERIFY(FList->edtCSVyber->text().isEmpty());
        QVERIFY(!StrankaCiselneSoustavy.SpravnyVysledek);
    }

    // The typed base is the one converted from, in either locale.
    void soustava_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("psano");
        QTest::addColumn<double>("soustava");
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            const QByteArray n = jazyk.name().toLatin1();
            QTest::addRow("%s 16", n.constData()) << jazyk << "16" << 16.0;
            QTest::addRow("%s 36", n.constData()) << jazyk << "36" << 36.0;
        }
    }
    void soustava()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, psano);
        QFETCH(double, soustava);
        testsupport::setLocale(jazyk);
        platform::SpinEdit *pole = FList->jvseCSPuvodniSoustava;
        QVERIFY(testsupport::showFocused(*FOkno, pole));
        pole->selectAll();
        QTest::keyClicks(pole, psano);
        FList->edtCSPuvodniHodnota->setFocus();
        QCOMPARE(pole->value(), soustava);
        FList->edtCSPuvodniHodnota->clear();
        QTest::keyClicks(FList->edtCSPuvodniHodnota, QStringLiteral("10"));
        FList->btnCSPrevest->click();
        QCOMPARE(Hodnoty().value(8), QString::number(int(soustava)));
    }

    // A numeral pasted or dropped as a spreadsheet's cell or a web page brings it is the numeral
    // meant: the blanks, tabs and the one line break around it go, what stands inside stays (a
    // blank inside, two cells). By Ctrl+V, the menu's Vložit and a drop, in either locale.
    void vlozenaHodnota_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("jak");
        QTest::addColumn<int>("soustava");
        QTest::addColumn<QString>("schranka");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("desitkove");
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            for (const char *jak : { "Ctrl+V", "menu", "drop" }) {
                const QByteArray n = jazyk.name().toLatin1() + ", " + jak;
                // clang-format off
                QTest::addRow("%s: 255 with CR LF", n.constData()) << jazyk << jak << 10 << "255\r\n" << "255" << "255";
                QTest::addRow("%s: ff with a tab", n.constData()) << jazyk << jak << 16 << " ff\t" << "ff" << "255";
                QTest::addRow("%s: blank inside", n.constData()) << jazyk << jak << 10 << "2 55\n" << "2 55" << "?";
                QTest::addRow("%s: two cells", n.constData()) << jazyk << jak << 10 << "255\n256\n" << "255\n256" << "?";
                // clang-format on
            }
        }
    }
    void vlozenaHodnota()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, jak);
        QFETCH(int, soustava);
        QFETCH(QString, schranka);
        testsupport::setLocale(jazyk);
        FList->jvseCSPuvodniSoustava->setValue(soustava);
        QLineEdit *pole = FList->edtCSPuvodniHodnota;
        VlozitText(*FOkno, pole, jak, schranka);
        QTEST(pole->text(), "text");
        QTest::mouseClick(FList->btnCSPrevest, Qt::LeftButton);
        QCOMPARE(FList->lvCiselneSoustavy->itemCount(), 35);
        QTEST(Hodnoty().value(8), "desitkove");
    }

    // Ctrl+V and the menu's Vložit put a pasted cell in place of what the field holds, wherever
    // the caret stands, as in a number field of a page: "255" pasted after "255" is 255.
    void vlozeniNahradi_data()
    {
        QTest::addColumn<QString>("jak");
        QTest::addColumn<bool>("naKonci"); // the caret after the text, else before it
        QTest::addColumn<int>("soustava");
        QTest::addColumn<QString>("schranka");
        QTest::addColumn<QString>("text");
        for (const char *jak : { "Ctrl+V", "menu" }) {
            QTest::addRow("%s, caret at the end", jak) << jak << true << 10 << "255\n" << "255";
            QTest::addRow("%s, caret at the start", jak) << jak << false << 16 << " ff\t" << "ff";
        }
    }
    void vlozeniNahradi()
    {
        QFETCH(QString, jak);
        QFETCH(bool, naKonci);
        QFETCH(int, soustava);
        QFETCH(QString, schranka);
        FList->jvseCSPuvodniSoustava->setValue(soustava);
        QLineEdit *pole = FList->edtCSPuvodniHodnota;
        QVERIFY(testsupport::showFocused(*FOkno, pole));
        pole->setText(QStringLiteral("255"));
        if (naKonci)
            pole->end(false);
        else
            pole->home(false);
        QApplication::clipboard()->setText(schranka);
        if (jak == QLatin1String("Ctrl+V"))
            QTest::keySequence(pole, QKeySequence::Paste);
        else
            FOkno->Akce(QStringLiteral("aVlozit"))->trigger();
        QTEST(pole->text(), "text");
        QTest::mouseClick(FList->btnCSPrevest, Qt::LeftButton);
        QCOMPARE(Hodnoty().value(8), QStringLiteral("255"));
    }

    // A press without a base, or without a numeral (nothing but a sign or a separator), lists
    // nothing, none of the list before either, and the hint below the page names the two inputs;
    // a letter is a digit of the higher bases ("E" is 14 in base 16), and any other character an
    // invalid one, which the library answers: no hint. A typed key takes the hint away.
    void bezCisla_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("soustava"); // typed; "" empties the field
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<QString>("desitkove"); // "": no list
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        // clang-format off
        QTest::newRow("cs: no value") << cs << "10" << "" << "";
        QTest::newRow("cs: minus") << cs << "10" << "-" << "";
        QTest::newRow("cs: comma") << cs << "10" << "," << "";
        QTest::newRow("en: point") << en << "10" << "." << "";
        QTest::newRow("en: minus and point") << en << "10" << "-." << "";
        QTest::newRow("cs: blanks") << cs << "10" << "  " << "";
        QTest::newRow("cs: no base") << cs << "" << "255" << "";
        QTest::newRow("en: no base") << en << "" << "255" << "";
        QTest::newRow("cs: E in base 16") << cs << "16" << "E" << "14";
        QTest::newRow("en: -E in base 16") << en << "16" << "-E" << "-14";
        QTest::newRow("cs: E in base 10") << cs << "10" << "E" << "?";
        QTest::newRow("en: other characters") << en << "10" << "<&>" << "?";
        // clang-format on
    }
    void bezCisla()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, soustava);
        QFETCH(QString, hodnota);
        QFETCH(QString, desitkove);
        testsupport::setLocale(jazyk);
        Prevest(QStringLiteral("255"), 10);
        QCOMPARE(FList->lvCiselneSoustavy->itemCount(), 35);
        platform::SpinEdit *zaklad = FList->jvseCSPuvodniSoustava;
        QVERIFY(testsupport::showFocused(*FOkno, zaklad));
        QTest::keySequence(zaklad, QKeySequence::SelectAll);
        QTest::keyClick(zaklad, Qt::Key_Delete);
        QTest::keyClicks(zaklad, soustava);
        QLineEdit *pole = FList->edtCSPuvodniHodnota;
        pole->setFocus();
        pole->clear();
        QTest::keyClicks(pole, hodnota);
        QTest::mouseClick(FList->btnCSPrevest, Qt::LeftButton);

        QCOMPARE(FList->lvCiselneSoustavy->itemCount(), desitkove.isEmpty() ? 0 : 35);
        QCOMPARE(Hodnoty().value(8), desitkove.isEmpty() ? QString() : desitkove);
        QCOMPARE(StrankaCiselneSoustavy.SpravnyVysledek, !desitkove.isEmpty());
        QCOMPARE(FList->lblCSVyplnit->isVisible(), desitkove.isEmpty());
        QCOMPARE(FList->lblCSCoVyplnit->isVisible(), desitkove.isEmpty());
        if (desitkove.isEmpty())
            QCOMPARE(FList->lblCSCoVyplnit->text(), QStringLiteral("Původní číselná soustava+Hodnota"));

        QTest::keyClicks(pole, QStringLiteral("1"));
        QVERIFY(!FList->lblCSVyplnit->isVisible());
        QVERIFY(!FList->lblCSCoVyplnit->isVisible());
    }

    void bezVysledku()
    {
        for (auto akce : { &TFormHlavni::aNahledExecute, &TFormHlavni::aExportExecute }) {
            testsupport::modals().expectBox();
            (FOkno.get()->*akce)(nullptr);
            const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
            QCOMPARE(boxy.size(), 1);
            QCOMPARE(
                boxy[0].text, pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENIVYPOCITANO")));
        }
    }

    // The thread-deviation layout: title, base and number in bold, the table title, the header
    // and 35 lines; what an earlier report left in the layout is gone, the standard layout is
    // left alone.
    void sestava()
    {
        Prevest(QStringLiteral("255"), 10);
        TReportForm &r = *ReportForm;
        r.rllblText(1)->setCaption(QStringLiteral("jiná stránka"));
        r.rllblHodnotaUz(4)->setCaption(QStringLiteral("zbytek"));
        r.rllblHodnotaUz(3)->setFontStyle(report::FontStyle::StrikeOut);
        pripravek::Sestava([this] { FOkno->aNahledExecute(nullptr); });
        QCOMPARE(r.rllblPolozkaUz->caption(), QStringLiteral("Číselné soustavy"));
        QCOMPARE(r.rllblTextUz(1)->caption(), QStringLiteral("Původní číselná soustava:"));
        QCOMPARE(r.rllblHodnotaUz(1)->caption(), QStringLiteral("10"));
        QCOMPARE(r.rllblTextUz(2)->caption(), QStringLiteral("Hodnota:"));
        QCOMPARE(r.rllblHodnotaUz(2)->caption(), QStringLiteral("255"));
        for (int n : { 1, 2 })
            QVERIFY(r.rllblHodnotaUz(n)->fontStyle().testFlag(report::FontStyle::Bold));
        QCOMPARE(r.rllblHodnotaUz(4)->caption(), QString());
        QCOMPARE(r.rllblHodnotaUz(3)->fontStyle(), r.rllblHodnotaUz(3)->designStyle());
        QCOMPARE(r.rllblText_Rozmery->caption(), QStringLiteral("Číselné soustavy:"));
        QCOMPARE(r.rlmHlavickaUz->lines(), QStringList { RadekSestavy("Číselná soustava", "Hodnota") });
        const QStringList radky = r.rlmRozmeryUz->lines();
        QCOMPARE(radky.size(), 35);
        QCOMPARE(radky.first(), RadekSestavy("2", "11111111"));
        QCOMPARE(radky.last(), RadekSestavy("36", "73"));
        QVERIFY(!r.rllblInfoUz->caption().isEmpty());
        QCOMPARE(r.rllblText(1)->caption(), QStringLiteral("jiná stránka"));
    }

    // The report saved as a workbook holds the page's values as the page shows them: the base
    // as a number, the typed numeral and the table's numerals as texts to the last digit (a
    // hexadecimal 1E5 is no 100000, thirty-two binary ones no 1.1E+31), one value a cell, every
    // table row's base and numeral in the same two columns.
    void sestavaVTabulce_data()
    {
        QTest::addColumn<QByteArray>("jazyk");
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<int>("soustava");
        for (const QByteArray &jazyk : { QByteArray("cs_CZ.UTF-8"), QByteArray("en_US.UTF-8") }) {
            QTest::addRow("%s, hexadecimal 1E5", jazyk.constData()) << jazyk << "1E5" << 16;
            QTest::addRow("%s, thirty-two binary ones", jazyk.constData()) << jazyk << QString(32, u'1') << 2;
        }
    }
    void sestavaVTabulce()
    {
        QFETCH(QByteArray, jazyk);
        QFETCH(QString, cislo);
        QFETCH(int, soustava);
        testsupport::setLocale(QLocale(QString::fromLatin1(jazyk)));
        Prevest(cislo, soustava);
        const TReportForm &r = pripravek::Sestava([this] { FOkno->aNahledExecute(nullptr); });
        const testsupport::ReadWorkbook kniha = testsupport::readSavedReport(*r.rlrptUchylkyZavitu, jazyk);
        QVERIFY2(kniha.error.isEmpty(), qPrintable(kniha.error));

        const QStringList zaklad
            = kniha.row(testsupport::rowOf(kniha.find(FList->lblCSPuvodniSoustava->text())));
        QCOMPARE(zaklad.size(), 2);
        QVERIFY(kniha.isNumber(zaklad[1]));
        PRESNE(kniha.number(zaklad[1]), double(soustava));
        const QStringList hodnota
            = kniha.row(testsupport::rowOf(kniha.find(FList->lblCSPuvodniHodnota->text())));
        QCOMPARE(hodnota.size(), 2);
        QVERIFY(!kniha.isNumber(hodnota[1]));
        QCOMPARE(kniha.text(hodnota[1]), cislo);

        const platform::ListView *seznam = FList->lvCiselneSoustavy;
        const int hlavicka = testsupport::rowOf(kniha.find(seznam->columnCaption(0)));
        QVERIFY(hlavicka > 0);
        QStringList sloupce;
        for (int i = 0; i < seznam->itemCount(); ++i) {
            const QStringList radek = kniha.row(hlavicka + 1 + i);
            QCOMPARE(radek.size(), 2);
            QVERIFY(kniha.isNumber(radek[0]));
            PRESNE(kniha.number(radek[0]), seznam->item(i)->caption().toDouble());
            QVERIFY(!kniha.isNumber(radek[1]));
            QCOMPARE(kniha.text(radek[1]), seznam->item(i)->subItem(0));
            if (sloupce.isEmpty())
                sloupce = testsupport::columnsOf(radek);
            QCOMPARE(testsupport::columnsOf(radek), sloupce);
        }
        QCOMPARE(Hodnoty().value(soustava - 2), cislo.toUpper());
    }

    void exportTextu_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("pocet");
        QTest::addColumn<QStringList>("zacatek");
        QTest::addColumn<QString>("posledni");
        const QString hlavicka = QStringLiteral("Číselná soustava Hodnota        ");
        QTest::newRow("text") << 1 << 38
                              << QStringList { "Číselné soustavy - ", "", hlavicka,
                                     "2               11111111       " }
                              << "36              73             ";
        QTest::newRow("CSV") << 2 << 37
                             << QStringList { "Číselné soustavy", "Číselná soustava;Hodnota", "2;11111111" }
                             << "36;73";
        QTest::newRow("XML") << 3 << 145
                             << QStringList { "<?xml version=\"1.0\" encoding=\"windows-1250\"?>",
                                    "<!--Pelvantor 8-->", " <polozky>", "<typ>Číselné soustavy</typ>",
                                    "  <polozka>", "    <soustava>2</soustava>",
                                    "    <hodnota>11111111</hodnota>", "  </polozka>" }
                             << " </polozky>";
        QTest::newRow("HTML")
            << 6 << 450
            << QStringList { "<html>", "<head>", "<title>Pelvantor 8</title>",
                   "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Windows-1250\">",
                   "</head>", "<body bgcolor=\"#FFFFFF\" text=\"#000000\">", "<div align=\"left\">",
                   "<font size=\"+1\" color=#800080><b>", "Číselné soustavy", "</font></b><br><br>",
                   "<table border=1 bordercolor=\"#C0C0C0\" cellpadding=\"0\" cellspacing=\"0\">", "<tr>",
                   "<td width=\"100\" align=\"center\" colspan =\"0\">", "<b>", "<font color=\"#000000\">",
                   "Číselná soustava" }
            << "</html>";
    }
    void exportTextu()
    {
        QFETCH(int, typ);
        QFETCH(int, pocet);
        QFETCH(QStringList, zacatek);
        QFETCH(QString, posledni);
        Prevest(QStringLiteral("255"), 10);
        const QStringList radky = exporttabulek::Exportovat(*FOkno, typ);
        QCOMPARE(radky.size(), pocet);
        QCOMPARE(radky.mid(0, zacatek.size()), zacatek);
        QCOMPARE(radky.last(), posledni);
    }

    // The typed text reaches XML and HTML escaped.
    void exportZnacek()
    {
        Prevest(QStringLiteral("<&>"), 10);
        for (int typ : { 3, 6 }) {
            const QStringList radky = exporttabulek::Exportovat(*FOkno, typ);
            QVERIFY(!radky.isEmpty());
            QVERIFY(!radky.join(u'\n').contains(QStringLiteral("<&>")));
        }
    }

    // The spreadsheet: title, column captions, then the rows: the base a number, the value the
    // numeral as text; the document: "T-" and the lines of the text file.
    void exportKancelar()
    {
        Prevest(QStringLiteral("255"), 10);
        const platform::exports::Document d = FList->Obsah();
        QStringList bunky;
        for (const auto &bunka : platform::exports::XlsxWriter::cells(d))
            if (bunka.row <= 3 || bunka.row == 37)
                bunky << QStringLiteral("%1,%2=%3%4")
                             .arg(bunka.row)
                             .arg(bunka.column)
                             .arg(bunka.text, bunka.isNumber ? "#" : "");
        QCOMPARE(bunky,
            QStringList({ "1,1=Číselné soustavy", "2,1=Číselná soustava", "2,2=Hodnota", "3,1=2#",
                "3,2=11111111", "37,1=36#", "37,2=73" }));
        const QStringList odstavce = platform::exports::DocxWriter::paragraphs(d);
        QCOMPARE(odstavce.mid(0, 3),
            QStringList({ "Číselné soustavy-", "Číselná soustava Hodnota        ",
                "2               11111111       " }));
        QVERIFY(!d.docx.landscape);
    }
};

PELVANT_TEST(tst_CiselneSoustavy)
#include "tst_CiselneSoustavy.moc"
