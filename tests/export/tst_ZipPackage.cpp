#include "platform/export/ZipPackage.h"
#include "tests/export/ExportFixture.h"
#include "tests/support/TestSupport.h"

#include <QRandomGenerator>
#include <QTest>

using platform::exports::ZipPackage;

// The zip container is built by our own writer and read back by an independent implementation,
// which also checks every entry's checksum.
class tst_ZipPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesReadBack()
    {
        QByteArray nahodne(70000, Qt::Uninitialized);
        QRandomGenerator generator(8);
        for (char &c : nahodne)
            c = char(generator.bounded(256));
        const QList<std::pair<QString, QByteArray>> vstupy = {
            { QStringLiteral("[Content_Types].xml"), QByteArrayLiteral("<Types/>") },
            { QStringLiteral("word/document.xml"), QByteArray(200000, 'a') }, // packs well
            { QStringLiteral("media/obrázek.bin"), nahodne }, // does not pack; a UTF-8 name
            { QStringLiteral("prazdny.txt"), QByteArray() },
        };
        ZipPackage balik;
        for (const auto &[nazev, data] : vstupy)
            balik.add(nazev, data);
        const QByteArray archiv = balik.build();
        QVERIFY(archiv.size() < 200000); // the long run was deflated
        const QMap<QString, QByteArray> precteno = fixture::unzip(archiv);
        QCOMPARE(precteno.size(), vstupy.size());
        for (const auto &[nazev, data] : vstupy)
            QVERIFY2(precteno.value(nazev) == data, qPrintable(nazev));
    }

    void emptyPackage()
    {
        const QByteArray archiv = ZipPackage().build();
        QCOMPARE(archiv.size(), 22); // the end record alone
        QVERIFY(archiv.startsWith("PK\x05\x06"));
    }
};

PELVANT_TEST(tst_ZipPackage)
#include "tst_ZipPackage.moc"
