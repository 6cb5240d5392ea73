#include "frame/JazykXML.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "platform/report/ReportPreview.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ReportInk.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using report::FontStyle;
using report::FontStyles;
using report::Item;
using report::PartState;
using testsupport::modals;

namespace {

const QByteArray jazyk = R"(<?xml version="1.0" encoding="UTF-8"?>
<Jazyk>
  <Obecne><rsNELZEULOZITSOUBOR>Nelze uložit soubor</rsNELZEULOZITSOUBOR></Obecne>
</Jazyk>)";

QString cislo(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QStringList rows(
    const QString &band, const QStringList &kinds, const QList<int> &numbers, const QString &suffix)
{
    QStringList names;
    for (const QString &kind : kinds)
        for (const int n : numbers)
            names << band + QStringLiteral("/rllbl") + kind + QLatin1Char('_') + cislo(n) + suffix;
    return names;
}

QList<int> range(int last)
{
    QList<int> numbers;
    for (int n = 1; n <= last; ++n)
        numbers << n;
    return numbers;
}

Item::Kind kindOf(const QString &name)
{
    if (name.startsWith(QLatin1String("rlm")))
        return Item::Kind::Memo;
    if (name.startsWith(QLatin1String("rlimg")))
        return Item::Kind::Picture;
    if (name.startsWith(QLatin1String("RLDraw")))
        return Item::Kind::Line;
    return Item::Kind::Label;
}

// Fills the standard layout as the milling cutting-speed page does.
void vyplnitFrezovani(TReportForm &form)
{
    form.VycistitReport();
    form.rllblPolozka->setCaption(QStringLiteral("Řezné rychlosti (Frézování )"));
    const struct
    {
        const char *text, *hodnota, *jednotka;
        FontStyles styl;
    } radky[] = {
        { "Průměr frézy", "63", "mm", FontStyle::StrikeOut },
        { "Řezná rychlost", "120", "m/min", FontStyle::StrikeOut },
        { "Otáčky vřetena", "606,3", "1/min", FontStyle::Bold },
        { "Počet zubů", "4", "", {} },
        { "Posuv na zub", "0,1", "mm/z", {} },
        { "Posuv na otáčku", "0,4", "mm/U", FontStyle::StrikeOut },
        { "Posuv za minutu", "242,5", "mm/min", {} },
    };
    int n = 0;
    for (const auto &radek : radky) {
        ++n;
        form.rllblText(n)->setCaption(QString::fromUtf8(radek.text));
        form.rllblHodnota(n)->setFontStyle(radek.styl);
        form.rllblHodnota(n)->setCaption(QString::fromUtf8(radek.hodnota));
        form.rllblJednotka(n)->setCaption(QString::fromUtf8(radek.jednotka));
    }
    form.rllblInfo->setCaption(QStringLiteral("Pelvantor 8 – výpočty pro obrábění"));
}

} // namespace

class tst_ReportF : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_jazyk.loadText(jazyk));
        m_puvodni = JazykXML.Dokument();
        JazykXML.setDokument(&m_jazyk);
        convar::rsCHYBA = QStringLiteral("Chyba");
    }

    void cleanupTestCase() { JazykXML.setDokument(m_puvodni); }
    void cleanup() { modals().verifyAllUsed(); }

    void layoutsHoldTheirNamedParts_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("parts");

        QStringList standard { QStringLiteral("rlbandHlavicka/rllblNazevAplikace"),
            QStringLiteral("rlbandHlavicka/rllblPolozka") };
        standard << rows(QStringLiteral("RLBandObsah"),
            { QStringLiteral("Text"), QStringLiteral("Symbol"), QStringLiteral("Hodnota"),
                QStringLiteral("Jednotka") },
            range(23), {});
        for (const char *name :
            { "rlimgZaklad", "rllblText_Obr", "rllblFn", "rllblSymbol", "rllblVzorec", "rlimgTvorba" })
            standard << QStringLiteral("RLBandObsah/") + QLatin1String(name);
        standard << QStringLiteral("rlbandPaticka/rllblInfo");
        QTest::newRow("standard") << "rlrptStandard" << standard;

        QStringList otvory { QStringLiteral("rlbandHlavickaPa/rllblNazevAplikacePa"),
            QStringLiteral("rlbandHlavickaPa/rllblPolozkaPa") };
        otvory << rows(QStringLiteral("RLBandObsahPa"),
            { QStringLiteral("Text"), QStringLiteral("Hodnota"), QStringLiteral("Jednotka") }, range(6),
            QStringLiteral("Pa"));
        otvory << QStringLiteral("RLBandObsahPa/rlimgZakladPa")
               << QStringLiteral("RLBandObsahPa/rllblText_PaSouradnice")
               << QStringLiteral("RLBandObsahPa/rlmSouradnice")
               << QStringLiteral("rlbandPatickaPa/rllblInfoPa");
        QTest::newRow("hole patterns") << "rlrptPravidelneOtvory" << otvory;

        QStringList zavity { QStringLiteral("RLBand1/RLLabel1"), QStringLiteral("RLBand1/rllblPolozkaUz") };
        zavity << rows(QStringLiteral("RLBandObsahUz"), { QStringLiteral("Text"), QStringLiteral("Hodnota") },
            range(5), QStringLiteral("Uz"));
        zavity << QStringLiteral("RLBandObsahUz/rlimgZakladUz")
               << QStringLiteral("RLBandObsahUz/rllblText_Rozmery")
               << QStringLiteral("RLBandObsahUz/rlmHlavickaUz")
               << QStringLiteral("RLBandObsahUz/rlmRozmeryUz")
               << QStringLiteral("rlbandPatickaUz/rllblInfoUz");
        QTest::newRow("thread deviations") << "rlrptUchylkyZavitu" << zavity;

        QStringList souradnice { QStringLiteral("RLBand2/RLLabel2"),
            QStringLiteral("RLBand2/rllblPolozkaSo") };
        souradnice << rows(
            QStringLiteral("RLBand5"), { QStringLiteral("Text") }, range(6), QStringLiteral("So"));
        souradnice << rows(QStringLiteral("RLBand5"),
            { QStringLiteral("Hodnota"), QStringLiteral("Jednotka") }, { 2, 3, 5, 6 }, QStringLiteral("So"));
        souradnice << QStringLiteral("RLBand5/RLDraw1") << QStringLiteral("RLBand5/rlimgPolarniSo")
                   << QStringLiteral("RLBand5/rlimgKartezskeSo") << QStringLiteral("RLBand4/rllblInfoSo");
        QTest::newRow("coordinates") << "rlrptSouradnice" << souradnice;
    }

    void layoutsHoldTheirNamedParts()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, parts);
        TReportForm form;
        report::Report *sestava = nullptr;
        for (report::Report *r : form.layouts())
            if (r->objectName() == layout)
                sestava = r;
        QVERIFY(sestava);
        QCOMPARE(sestava->host(), static_cast<report::Host *>(&form));
        QStringList found;
        for (const PartState &part : sestava->parts()) {
            found << part.band + QLatin1Char('/') + part.name;
            QVERIFY2(part.kind == kindOf(part.name), qPrintable(part.name));
        }
        found.sort();
        parts.sort();
        QCOMPARE(found, parts);
        // the product name is there from the start; everything else waits for a page
        const QString produkt = sestava->parts(true).value(0).text;
        QCOMPARE(produkt, QStringLiteral("Pelvantor 8"));
        QCOMPARE(sestava->parts(true).size(), 1);
    }

    void standardRowsLieAtTheRowPitch()
    {
        TReportForm form;
        for (int n = 1; n <= 23; ++n) {
            const int top = 6 + 22 * (n - 1);
            QCOMPARE(form.rllblText(n)->geometry().top(), top);
            QCOMPARE(form.rllblSymbolRadku(n)->geometry().top(), top);
            QCOMPARE(form.rllblHodnota(n)->geometry().top(), top);
            QCOMPARE(form.rllblJednotka(n)->geometry().top(), top);
            QCOMPARE(form.rllblHodnota(n)->alignment(), Qt::AlignRight);
            QVERIFY(form.rllblSymbolRadku(n)->font().isSymbol());
            QCOMPARE(form.rllblText(n)->objectName(), QStringLiteral("rllblText_") + cislo(n));
        }
        QCOMPARE(form.rllblText(0), nullptr);
        QCOMPARE(form.rllblText(24), nullptr);
        QCOMPARE(form.rllblHodnotaPa(6)->objectName(), QStringLiteral("rllblHodnota_06Pa"));
        QCOMPARE(form.rllblHodnotaPa(6)->geometry().top(), 6 + 22 * 5);
        QCOMPARE(form.rllblTextUz(5)->objectName(), QStringLiteral("rllblText_05Uz"));
        QCOMPARE(form.rllblJednotkaSo(4), nullptr);
        QCOMPARE(form.rllblHodnotaSo(5)->geometry().left(), 497);
        QCOMPARE(form.label(QStringLiteral("rllblInfoSo")), form.rllblInfoSo);
        QCOMPARE(form.memo(QStringLiteral("rlmRozmeryUz")), form.rlmRozmeryUz);
        QCOMPARE(form.picture(QStringLiteral("rlimgTvorba")), form.rlimgTvorba);
        QCOMPARE(form.picture(QStringLiteral("rllblInfo")), nullptr);
    }

    void vycistitReportEmptiesTheStandardContentOnly()
    {
        TReportForm form;
        vyplnitFrezovani(form);
        form.rllblSymbol->setCaption(QStringLiteral("a"));
        form.rlimgZaklad->setImage(QImage(10, 10, QImage::Format_RGB32));
        form.rlimgTvorba->setImage(QImage(20, 10, QImage::Format_RGB32));
        form.rllblPolozkaPa->setCaption(QStringLiteral("Pravidelné otvory"));
        form.rllblTextPa(1)->setCaption(QStringLiteral("Počet otvorů"));

        form.VycistitReport();
        const QList<PartState> zbyva = form.rlrptStandard->parts(true);
        QCOMPARE(zbyva.size(), 3);
        QCOMPARE(form.rllblPolozka->caption(), QStringLiteral("Řezné rychlosti (Frézování )"));
        QCOMPARE(form.rllblInfo->caption(), QStringLiteral("Pelvantor 8 – výpočty pro obrábění"));
        QVERIFY(form.rlimgZaklad->isEmpty() && form.rlimgTvorba->isEmpty());
        // a bold or struck-out value does not carry over to the next report
        QCOMPARE(form.rllblHodnota(3)->fontStyle(), FontStyles());
        QCOMPARE(form.rllblHodnota(1)->fontStyle(), FontStyles());
        // other layouts keep their content
        QCOMPARE(form.rllblTextPa(1)->caption(), QStringLiteral("Počet otvorů"));
    }

    void vycistitReportOfAnotherLayout()
    {
        TReportForm form;
        form.rllblTextUz(1)->setCaption(QStringLiteral("Závit"));
        form.rllblText_Rozmery->setCaption(QStringLiteral("Rozměry:"));
        form.rlmHlavickaUz->setLines({ QStringLiteral("Rozměr  Hodnota (mm)") });
        form.rlmRozmeryUz->setLines({ QStringLiteral("d   10,000"), QStringLiteral("d2   9,026") });
        form.rlimgZakladUz->setImage(QImage(38, 39, QImage::Format_RGB32));
        form.rllblPolozkaUz->setCaption(QStringLiteral("Úchylky závitů"));
        form.rllblText(1)->setCaption(QStringLiteral("Průměr"));

        form.VycistitReport(form.rlrptUchylkyZavitu);
        QCOMPARE(form.rlrptUchylkyZavitu->parts(true).size(), 2); // product name and title
        QVERIFY(form.rlmRozmeryUz->lines().isEmpty());
        QCOMPARE(form.rllblText_Rozmery->fontStyle(), FontStyle::Bold | FontStyle::Underline);
        QCOMPARE(form.rllblText(1)->caption(), QStringLiteral("Průměr"));
    }

    void filledStandardReportReadsBack()
    {
        TReportForm form;
        vyplnitFrezovani(form);
        const QList<PartState> parts = form.rlrptStandard->parts(true);
        QHash<QString, PartState> podleJmena;
        for (const PartState &part : parts)
            podleJmena.insert(part.name, part);
        // product name, title, info and 7 rows of text, value and unit but one empty unit
        QCOMPARE(parts.size(), 3 + 7 * 3 - 1);
        QCOMPARE(podleJmena.value(QStringLiteral("rllblHodnota_03")),
            (PartState { QStringLiteral("rllblHodnota_03"), QStringLiteral("RLBandObsah"), Item::Kind::Label,
                QStringLiteral("606,3"), FontStyle::Bold, {}, {} }));
        QCOMPARE(podleJmena.value(QStringLiteral("rllblHodnota_06")).style, FontStyles(FontStyle::StrikeOut));
        QCOMPARE(podleJmena.value(QStringLiteral("rllblText_04")).text, QStringLiteral("Počet zubů"));
        QVERIFY(!podleJmena.contains(QStringLiteral("rllblJednotka_04")));
        QVERIFY(!podleJmena.contains(QStringLiteral("rllblText_08")));
        QCOMPARE(form.rlrptStandard->title(), QStringLiteral("Řezné rychlosti (Frézování )"));
    }

    void filledStandardReportSavesAsOnePagePdf()
    {
        QTemporaryDir dir;
        TReportForm form;
        vyplnitFrezovani(form);
        QImage graf(700, 240, QImage::Format_RGB32);
        graf.fill(Qt::white);
        form.rlimgTvorba->setImage(graf);
        const QString path = dir.filePath(QStringLiteral("rezne.pdf"));
        QString chyba;
        QVERIFY2(form.rlrptStandard->save(report::Format::Pdf, path, &chyba), qPrintable(chyba));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.size() > 1000);
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
        QCOMPARE(QString::fromLatin1(pdf).count(page), 1);
    }

    // A value too long for its column never prints over the caption (or symbol) beside it, in
    // any layout with caption and value rows: it keeps its right edge and all its characters,
    // and the rows below it stay clear of it.
    void longValuesKeepClearOfTheirCaptions_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("value");
        // a³ of a cube with a = 123 456 789, with the grouping of the decimal comma
        const QString objem
            = QStringLiteral("1 881 676 372 353 657 772 490 265,000").replace(u' ', QChar(0xA0));
        const QString dlouha = QStringLiteral("1 000 000 000 000 000 000 000 000 000 000 000 000 000 000,000")
                                   .replace(u' ', QChar(0xA0));
        for (const char *layout : { "Standard", "Pa", "Uz", "So" }) {
            QTest::addRow("%s, 25 digits", layout) << layout << 2 << "" << objem;
            QTest::addRow("%s, 55 digits, broken over lines", layout) << layout << 2 << "" << dlouha;
        }
        QTest::newRow("Standard, beside a symbol") << "Standard" << 3 << "abg" << objem;
    }

    void longValuesKeepClearOfTheirCaptions()
    {
        QFETCH(QString, layout);
        QFETCH(int, row);
        QFETCH(QString, symbol);
        QFETCH(QString, value);
        TReportForm form;
        report::Report *sestava = form.rlrptStandard;
        report::Label *popis = form.rllblText(row), *hodnota = form.rllblHodnota(row),
                      *jednotka = form.rllblJednotka(row), *pod = form.rllblText(row + 1);
        if (layout == QLatin1String("Pa")) {
            sestava = form.rlrptPravidelneOtvory;
            popis = form.rllblTextPa(row), hodnota = form.rllblHodnotaPa(row);
            jednotka = form.rllblJednotkaPa(row), pod = form.rllblTextPa(row + 1);
        } else if (layout == QLatin1String("Uz")) {
            sestava = form.rlrptUchylkyZavitu;
            popis = form.rllblTextUz(row), hodnota = form.rllblHodnotaUz(row), jednotka = nullptr;
            pod = form.rllblTextUz(row + 1);
        } else if (layout == QLatin1String("So")) {
            sestava = form.rlrptSouradnice;
            popis = form.rllblTextSo(row), hodnota = form.rllblHodnotaSo(row);
            jednotka = form.rllblJednotkaSo(row), pod = form.rllblTextSo(row + 1);
        }
        popis->setCaption(QStringLiteral("Objem"));
        hodnota->setCaption(value);
        hodnota->setFontStyle(FontStyle::Bold);
        if (jednotka)
            jednotka->setCaption(QStringLiteral("mm³"));
        pod->setCaption(QStringLiteral("Povrch"));
        if (!symbol.isEmpty())
            form.rllblSymbolRadku(row)->setCaption(symbol);

        const QList<report::Page> pages = report::layoutPages(*sestava);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(testsupport::overlappingLabels(pages.first()), QStringList());
        for (const report::PlacedItem &placed : pages.first().items) {
            if (placed.item != hodnota)
                continue;
            QString tisk = testsupport::printedText(placed), cely = value;
            QCOMPARE(tisk.remove(QChar(0xA0)).remove(u' '), cely.remove(QChar(0xA0)));
            const QRectF inkoust = testsupport::inkOf(placed);
            QVERIFY2(std::abs(inkoust.right() - placed.rect.right()) < 2,
                qPrintable(QStringLiteral("%1 ends at %2").arg(inkoust.right()).arg(placed.rect.right())));
        }
    }

    void previewOffersTheFourSaveFormats()
    {
        TReportForm form;
        vyplnitFrezovani(form);
        QString titulek, ulozit;
        QStringList filtry;
        modals().expectDialog([&](QDialog &dialog) {
            auto &nahled = static_cast<report::PreviewDialog &>(dialog);
            titulek = nahled.windowTitle();
            ulozit = nahled.saveAction() ? nahled.saveAction()->text() : QString();
            modals().expectDialog([&](QDialog &soubor) {
                filtry = static_cast<QFileDialog &>(soubor).nameFilters();
                return int(QDialog::Rejected);
            });
            nahled.saveAs();
            return int(QDialog::Rejected);
        });
        form.rlrptStandard->preview();
        QCOMPARE(titulek, QStringLiteral("Náhled sestavy"));
        QCOMPARE(ulozit, QStringLiteral("Uložit sestavu"));
        QCOMPARE(filtry,
            QStringList(
                { QStringLiteral("Formát RichText (*.rtf)"), QStringLiteral("Webová stránka (*.html *.htm)"),
                    QStringLiteral("PDF dokument (*.pdf)"), QStringLiteral("Tabulka Excel (*.xlsx)") }));
    }

    // A save that fails (a name the file system refuses, a disk that fills) ends in the error
    // box, and an earlier file of that name keeps every byte.
    void failedSaveFromThePreviewShowsTheErrorBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("name refused")
            << QString(300, QLatin1Char('x')) + QStringLiteral(".rtf") << QByteArray() << false;
        QTest::newRow("full disk, rtf") << QStringLiteral("sestava.rtf") << QByteArray("stara") << true;
        QTest::newRow("full disk, xlsx") << QStringLiteral("sestava.xlsx") << QByteArray("stara") << true;
    }

    void failedSaveFromThePreviewShowsTheErrorBox()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, old);
        QFETCH(bool, fullDisk);
        QTemporaryDir dir;
        TReportForm form;
        vyplnitFrezovani(form);
        const QString cesta = dir.filePath(name);
        if (!old.isEmpty())
            testsupport::writeFile(cesta, old);
        modals().expectDialog([&](QDialog &dialog) {
            modals().expectDialog([&](QDialog &soubor) {
                static_cast<QFileDialog &>(soubor).selectFile(cesta);
                return int(QDialog::Accepted);
            });
            modals().expectBox(platform::mb::IdOk);
            std::optional<testsupport::FullDisk> plny;
            if (fullDisk)
                plny.emplace(200);
            static_cast<report::PreviewDialog &>(dialog).saveAs();
            return int(QDialog::Rejected);
        });
        form.rlrptStandard->preview();
        const QList<platform::MessageBoxRequest> boxes = modals().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(
            boxes[0].text.startsWith(QStringLiteral("Nelze uložit soubor ") + cesta + QStringLiteral(" (")),
            qPrintable(boxes[0].text));
        QCOMPARE(boxes[0].title, QStringLiteral("Chyba"));
        QCOMPARE(boxes[0].style, platform::mb::IconError);
        QCOMPARE(QFile::exists(cesta), !old.isEmpty());
        QCOMPARE(testsupport::readFile(cesta), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), old.isEmpty() ? 0 : 1);
    }

    void printIsCancelledInThePrintDialog()
    {
        TReportForm form;
        vyplnitFrezovani(form);
        modals().expectDialog([](QDialog &) { return int(QDialog::Rejected); });
        QVERIFY(!form.rlrptStandard->print());
    }

private:
    platform::XmlDocument m_jazyk;
    platform::XmlDocument *m_puvodni = nullptr;
};

PELVANT_TEST(tst_ReportF)
#include "tst_ReportF.moc"
