#include "platform/export/CsvWriter.h"
#include "platform/export/DocxWriter.h"
#include "platform/export/HtmlWriter.h"
#include "platform/export/TxtWriter.h"
#include "platform/export/XlsxWriter.h"
#include "platform/export/XmlWriter.h"
#include "tests/export/ExportFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform::exports;

class tst_Writer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writerByFileType()
    {
        QVERIFY(dynamic_cast<TxtWriter *>(Writer::create(1).get()));
        QVERIFY(dynamic_cast<CsvWriter *>(Writer::create(2).get()));
        QVERIFY(dynamic_cast<XmlWriter *>(Writer::create(3).get()));
        QVERIFY(dynamic_cast<XlsxWriter *>(Writer::create(4).get()));
        QVERIFY(dynamic_cast<DocxWriter *>(Writer::create(5).get()));
        QVERIFY(dynamic_cast<HtmlWriter *>(Writer::create(6).get()));
        QVERIFY(!Writer::create(0));
        QVERIFY(!Writer::create(7));
    }

    void saveReplacesTheWholeFile_data()
    {
        QTest::addColumn<int>("format");
        for (int format = 1; format <= 6; ++format)
            QTest::newRow(qPrintable(QStringLiteral("type %1").arg(format))) << format;
    }

    void saveReplacesTheWholeFile()
    {
        QFETCH(int, format);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("export.out"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(100000, 'x'));
        }
        const auto writer = Writer::create(format);
        writer->save(fixture::circle(), path);
        const QByteArray written = fixture::readFile(path);
        QVERIFY(!written.contains("xxxx"));
        if (auto *text = dynamic_cast<TextWriter *>(writer.get()))
            QCOMPARE(written, text->render(fixture::circle()));
        else
            QVERIFY(written.startsWith("PK\x03\x04"));
    }

    // A long list handed over as a row source: the text formats stream it in pieces, the word
    // document stages its main part; both read back whole. A worksheet refuses more rows than
    // it holds and leaves no file.
    void longTableFromARowSource()
    {
        Document d;
        d.title = QStringLiteral("Prvočísla");
        d.table.columns = { QStringLiteral("Posloupnost") };
        d.table.sourceCount = 120000;
        d.table.source = [](qsizetype i) { return QStringList { QString::number(1000000 + i) }; };
        QTemporaryDir folder;
        const QString txt = folder.filePath(QStringLiteral("seznam.txt"));
        TxtWriter().save(d, txt);
        const QList<QByteArray> lines = fixture::readFile(txt).split('\n');
        QCOMPARE(lines.size(), 3 + 120000 + 1);
        QCOMPARE(lines[3], QByteArray("1000000\r"));
        QCOMPARE(lines[lines.size() - 2], QByteArray("1119999\r"));

        d.table.sourceCount = 2000;
        const QString docx = folder.filePath(QStringLiteral("seznam.docx"));
        DocxWriter().save(d, docx);
        QCOMPARE(fixture::unzip(fixture::readFile(docx)).value(QStringLiteral("word/document.xml")),
            DocxWriter::documentXml(d));

        // The title and the header above the rows.
        d.table.sourceCount = XlsxWriter::maxRows - 2;
        QCOMPARE(XlsxWriter::lastRow(d), qint64(XlsxWriter::maxRows));
        d.table.sourceCount = XlsxWriter::maxRows - 1;
        const QString xlsx = folder.filePath(QStringLiteral("seznam.xlsx"));
        QVERIFY_THROWS_EXCEPTION(SaveError, XlsxWriter().save(d, xlsx));
        QVERIFY(!QFile::exists(xlsx));
    }

    void failedSaveLeavesNoFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("missing/export.txt"));
        QVERIFY_THROWS_EXCEPTION(SaveError, TxtWriter().save(fixture::circle(), path));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

PELVANT_TEST(tst_Writer)
#include "tst_Writer.moc"
