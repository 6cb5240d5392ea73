/*
 * Checks the print preview window TFormNahled: how it reads a report's RTF into a text document,
 * how it is laid out, and how it prints and saves. Several tests take the report from Sestava(),
 * load it with CtiRtf or NactiRtf and compare the outcome with fixed texts, formats or bytes. The
 * texts looked up come from a small language document that is installed for the whole run and
 * taken out again at its end. Dialogs are answered by handlers that have to be queued before the
 * action that opens them is triggered.
 */
#include "frame/JazykXML.h"
#include "frame/NahledF.h"
#include "frame/Tisk.h"
#include "frame/convar.h"
#include "platform/XmlDocument.h"
#include "platform/widgets/Tag.h"
#include "tests/support/SaveAnswer.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

namespace {

// A report as a page's rich-text print method builds it.
QByteArray Sestava()
{
    // The window is neither shown nor passed on, but its title comes back as the report's first
    // line, so it has to exist while the report is built.
    QWidget hlavni;
    hlavni.setObjectName(QStringLiteral("FormHlavni"));
    hlavni.setWindowTitle(QStringLiteral("Pelvantor 8"));
    TiskRTF.TiskZahlavi();
    // Braces delimit groups in RTF and β is not ASCII, so these names come back unchanged only if
    // they are escaped on the way out.
    TiskRTF.TiskParametru(QStringLiteral("Průměr {D}"), QStringLiteral("12,5"), QStringLiteral("mm"));
    TiskRTF.TiskParametru(QStringLiteral("Úhel (β)"), QStringLiteral("45"), QStringLiteral("°"));
    TiskRTF.TiskZapati();
    return TiskRTF.RtfDokument();
}

QTextCharFormat FormatTextu(const QTextBlock &blok)
{
    // Format of the block's first run of text. An empty block has no fragment to ask, so callers
    // pass blocks with text in them.
    return blok.begin().fragment().charFormat();
}

} // namespace

class tst_NahledF : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_jazyk.loadText("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Jazyk><Obecne>"
                                 "<rsINFODATA>Data jsou orientační</rsINFODATA>"
                                 "<rsNELZEULOZITSOUBOR>Nelze uložit soubor</rsNELZEULOZITSOUBOR>"
                                 "</Obecne></Jazyk>"));
        // The earlier document is kept so that cleanupTestCase can put it back; m_jazyk dies with
        // this object and must not stay installed.
        m_puvodni = JazykXML.Dokument();
        JazykXML.setDokument(&m_jazyk);
        convar::NastavitVychoziHodnoty();
        convar::rsCHYBA = QStringLiteral("Chyba");
    }

    void cleanupTestCase() { JazykXML.setDokument(m_puvodni); }
    // Qt Test runs init and cleanup around each data row too, so no row inherits another's queued
    // answers.
    void init() { testsupport::modals().reset(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    void readsTheReportSubset()
    {
        QTextDocument dokument;
        TFormNahled::CtiRtf(Sestava(), dokument);
        // Each block of the report becomes one line, so an index here is also the number that
        // findBlockByNumber takes below.
        const QStringList radky = dokument.toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(radky.value(0), QStringLiteral("Pelvantor 8 "));
        QCOMPARE(radky.value(1), QString());
        // Names are padded to 35 columns and values are set right in the next 15: the 10
        // characters of the name + 25 spaces = 35, then 11 spaces + the 4 characters of "12,5" =
        // 15. In the next row it is 8 + 27 and 13 + 2.
        QCOMPARE(radky.value(2),
            QStringLiteral("Průměr {D}") + QString(25 + 11, QLatin1Char(' ')) + QStringLiteral("12,5 mm "));
        QCOMPARE(radky.value(3),
            QStringLiteral("Úhel (β)") + QString(27 + 13, QLatin1Char(' ')) + QStringLiteral("45 ° "));
        QCOMPARE(radky.mid(4, 3), QStringList(3, QString()));
        QCOMPARE(radky.value(7), QStringLiteral("Data jsou orientační "));

        const QTextBlock titul = dokument.begin();
        QCOMPARE(titul.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        const QTextCharFormat pismoTitulu = FormatTextu(titul);
        QCOMPARE(pismoTitulu.fontFamilies().toStringList(), QStringList { "Calibri" });
        QCOMPARE(pismoTitulu.fontPointSize(), 12.0);
        QCOMPARE(pismoTitulu.fontWeight(), int(QFont::Bold));
        QCOMPARE(pismoTitulu.foreground().color(), QColor(0, 0, 64));

        const QTextBlock parametr = dokument.findBlockByNumber(2);
        QCOMPARE(parametr.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        const QTextCharFormat pismoParametru = FormatTextu(parametr);
        QCOMPARE(pismoParametru.fontFamilies().toStringList(), QStringList { "Courier New" });
        // The columns are made with spaces, so they line up only in a font of fixed pitch.
        QVERIFY(pismoParametru.fontFixedPitch());
        QCOMPARE(pismoParametru.fontWeight(), int(QFont::Normal));
        // An unset colour passes as well as another one; what counts is that the title's colour
        // does not run on into the rows.
        QVERIFY(!pismoParametru.foreground().color().isValid()
            || pismoParametru.foreground().color() != QColor(0, 0, 64));

        const QTextBlock pata = dokument.findBlockByNumber(7);
        QCOMPARE(pata.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(FormatTextu(pata).fontPointSize(), 8.0);
    }

    void readsGroupsHexAndUnicodeEscapes()
    {
        QTextDocument dokument;
        TFormNahled::CtiRtf(
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\*\\generator X;}\\pard\\qr{\\b tu\\'e8n\\'e9}"
            " norm\\u225?ln\\uc2\\u237\\'ed\\'ed\\line dal\\~\\\\\\{\\}\\par}",
            dokument);
        // toPlainText gives a newline for a line separator and a plain space for the no-break
        // space of \~. The newline at the end comes from \par, which leaves an empty last block.
        QCOMPARE(dokument.toPlainText(), QStringLiteral("tučné normální\ndal \\{}\n"));
        const QTextBlock blok = dokument.begin();
        QCOMPARE(blok.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(FormatTextu(blok).fontWeight(), int(QFont::Bold));
        auto fragment = blok.begin();
        ++fragment;
        QCOMPARE(fragment.fragment().charFormat().fontWeight(), int(QFont::Normal));
    }

    void windowLayout()
    {
        TFormNahled okno;
        QCOMPARE(okno.objectName(), QStringLiteral("FormNahled"));
        QCOMPARE(okno.windowTitle(), QStringLiteral("Náhled tisku"));
        QCOMPARE(okno.size(), QSize(634, 506));
        QCOMPARE(platform::tagOf(&okno), -1);
        QVERIFY(okno.redtNahled->isReadOnly());
        QStringList tlacitka;
        for (QAction *akce : okno.atbNahled->actions())
            tlacitka << (akce->isSeparator() ? QStringLiteral("|") : akce->objectName());
        // aStrankaNastaveni has no button here, though the window has the action and the loop
        // below checks it.
        QCOMPARE(tlacitka, (QStringList { "aZavrit", "|", "aTisk", "aTiskNastaveni", "|", "aUlozit" }));
        for (QAction *akce :
            { okno.aZavrit, okno.aTisk, okno.aTiskNastaveni, okno.aStrankaNastaveni, okno.aUlozit }) {
            QCOMPARE(platform::tagOf(akce), -1);
            QVERIFY(!akce->toolTip().isEmpty());
        }
        QCOMPARE(okno.aStrankaNastaveni->text(), QStringLiteral("Nastavení stránky..."));
        QVERIFY(!okno.aTisk->icon().isNull());

        const QPageLayout stranka = okno.Tiskarna().pageLayout();
        QCOMPARE(stranka.pageSize().id(), QPageSize::A4);
        QCOMPARE(stranka.margins(QPageLayout::Millimeter), QMarginsF(25, 25, 25, 25));
        QCOMPARE(stranka.minimumMargins(), QMarginsF(0, 0, 0, 0));
    }

    void printsToThePrinter()
    {
        TFormNahled okno;
        okno.NactiRtf(Sestava());
        QTemporaryDir slozka;
        const QString pdf = slozka.filePath(QStringLiteral("sestava.pdf"));
        okno.Tiskarna().setOutputFormat(QPrinter::PdfFormat);
        okno.Tiskarna().setOutputFileName(pdf);
        okno.aTisk->trigger();
        QCOMPARE(okno.Tiskarna().docName(), QStringLiteral("Sestava"));
        QFile soubor(pdf);
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        const QByteArray obsah = soubor.readAll();
        QVERIFY(obsah.startsWith("%PDF"));
        QVERIFY(obsah.size() > 1000);
    }

    void setupDialogsRunThroughTheSeam()
    {
        TFormNahled okno;
        QString tiskarna, stranka;
        // Handlers are queued in the order in which the two actions are triggered below. They only
        // record what they saw: a failing QCOMPARE leaves by a plain return, which a lambda
        // returning int cannot hold.
        testsupport::modals().expectDialog([&](QDialog &dialog) {
            tiskarna = qobject_cast<QPrintDialog *>(&dialog) ? dialog.objectName() : QString();
            return static_cast<int>(QDialog::Rejected);
        });
        testsupport::modals().expectDialog([&](QDialog &dialog) {
            auto *nastaveni = qobject_cast<QPageSetupDialog *>(&dialog);
            // It has to be the window's own printer, as settings made on another one would not
            // reach the print.
            stranka = nastaveni && nastaveni->printer() == &okno.Tiskarna() ? dialog.objectName() : QString();
            return static_cast<int>(QDialog::Rejected);
        });
        okno.aTiskNastaveni->trigger();
        okno.aStrankaNastaveni->trigger();
        QCOMPARE(tiskarna, QStringLiteral("dlgTiskNastaveni"));
        QCOMPARE(stranka, QStringLiteral("dlgStrankaNastaveni"));
    }

    void savesTheDocumentAsRtf()
    {
        TFormNahled okno;
        const QByteArray rtf = Sestava();
        okno.NactiRtf(rtf);
        QTemporaryDir slozka;
        QStringList typy;
        testsupport::modals().expectDialog([&](QDialog &dialog) {
            auto &soubory = static_cast<QFileDialog &>(dialog);
            typy = soubory.nameFilters();
            soubory.selectFile(slozka.filePath(QStringLiteral("sestava")));
            return static_cast<int>(QDialog::Accepted);
        });
        okno.aUlozit->trigger();
        QCOMPARE(typy, QStringList { "Rich Text Format (*.rtf)" });
        QFile soubor(slozka.filePath(QStringLiteral("sestava.rtf")));
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        // Byte for byte: the file holds what NactiRtf was given, not RTF written anew from the
        // shown document.
        QCOMPARE(soubor.readAll(), rtf);

        // An unwritable file gives the error box with the file's name.
        const QString chybna = slozka.filePath(QStringLiteral("chybi/sestava.rtf"));
        // The folder chybi is never created, so the file cannot be opened for writing.
        testsupport::modals().expectDialog([&](QDialog &dialog) {
            static_cast<QFileDialog &>(dialog).selectFile(chybna);
            return static_cast<int>(QDialog::Accepted);
        });
        testsupport::modals().expectBox();
        okno.aUlozit->trigger();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QVERIFY2(
            boxy[0].text.startsWith(QStringLiteral("Nelze uložit soubor ") + chybna + QStringLiteral(" (")),
            qPrintable(boxy[0].text));
        QCOMPARE(boxy[0].title, QStringLiteral("Chyba"));
    }

    // The window saves rich text only: a name that asks for another format gets ".rtf" added,
    // so no file's extension names a format its bytes are not. Saved again over the file
    // ("dvakrat"), the save asks first, about the file it writes.
    void rtfGoesUnderAnRtfName_data()
    {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<bool>("dvakrat");
        QTest::newRow("rtf") << "sestava.rtf"
                             << "sestava.rtf" << true;
        // The extension is matched in capitals too, so no second .rtf is added.
        QTest::newRow("RTF in capitals") << "SESTAVA.RTF"
                                         << "SESTAVA.RTF" << false;
        QTest::newRow("no extension") << "sestava"
                                      << "sestava.rtf" << true;
        QTest::newRow("pdf") << "sestava.pdf"
                             << "sestava.pdf.rtf" << false;
        QTest::newRow("html") << "sestava.html"
                              << "sestava.html.rtf" << false;
        QTest::newRow("xlsx") << "sestava.xlsx"
                              << "sestava.xlsx.rtf" << false;
        QTest::newRow("txt") << "sestava.txt"
                             << "sestava.txt.rtf" << false;
        // The 5 is no extension to cut off: the name becomes příruba 12.5.rtf, not příruba 12.rtf.
        QTest::newRow("a dot in the name") << "příruba 12.5"
                                           << "příruba 12.5.rtf" << true;
    }

    void rtfGoesUnderAnRtfName()
    {
        QFETCH(QString, nazev);
        QFETCH(QString, soubor);
        QFETCH(bool, dvakrat);
        TFormNahled okno;
        const QByteArray rtf = Sestava();
        okno.NactiRtf(rtf);
        QTemporaryDir slozka;
        // A callable, so that the helper can run the save itself; each run queues its own dialog
        // answer before the trigger.
        const auto ulozit = [&] {
            testsupport::answerSaveDialog(slozka.path(), nazev);
            okno.aUlozit->trigger();
        };
        if (dvakrat) {
            const QString proc = testsupport::replacesOnlyWhenAsked(slozka.filePath(soubor), false, ulozit);
            QVERIFY2(proc.isEmpty(), qPrintable(proc));
        } else {
            ulozit();
            // The whole listing is compared, so a file left under the typed name would fail too.
            QCOMPARE(QDir(slozka.path()).entryList(QDir::Files), QStringList { soubor });
        }
        QCOMPARE(testsupport::readFile(slozka.filePath(soubor)), rtf);
    }

private:
    platform::XmlDocument m_jazyk;
    platform::XmlDocument *m_puvodni = nullptr;
};

PELVANT_TEST(tst_NahledF)
#include "tst_NahledF.moc"
