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
