#include "platform/Exception.h"
#include "platform/RegistryStore.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

class tst_RegistryStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("sub/registry.json")); }

private Q_SLOTS:
    void init() { QFile::remove(path()); }

    void valuesSurviveAReopen()
    {
        {
            RegistryStore reg(path());
            QVERIFY(!reg.keyExists(QStringLiteral("Software\\A")));
            QVERIFY(!reg.openKey(QStringLiteral("Software\\A"), false));
            QVERIFY(reg.openKey(QStringLiteral("Software\\A\\B"), true));
            reg.writeInteger(QStringLiteral("Colour"), 0xFF000005u);
            reg.writeBool(QStringLiteral("Flag"), true);
            reg.writeString(QStringLiteral("Code"), QStringLiteral("A01 Příkaz"));
            reg.closeKey();
        }
        RegistryStore reg(path());
        QVERIFY(reg.keyExists(QStringLiteral("Software\\A"))); // parents exist with the key
        QVERIFY(reg.keyExists(QStringLiteral("software\\a\\b"))); // keys ignore case
        QVERIFY(reg.openKey(QStringLiteral("Software\\A\\B"), false));
        QCOMPARE(reg.readInteger(QStringLiteral("Colour")), 0xFF000005u);
        QCOMPARE(reg.readBool(QStringLiteral("Flag")), true);
        QCOMPARE(reg.readString(QStringLiteral("Code")), QStringLiteral("A01 Příkaz"));
        QVERIFY(reg.valueExists(QStringLiteral("Flag")));
        QVERIFY(reg.deleteValue(QStringLiteral("Flag")));
        QVERIFY(!reg.valueExists(QStringLiteral("Flag")));
        QVERIFY(!reg.deleteValue(QStringLiteral("Flag")));
    }

    void wrongOrMissingTypeRaises()
    {
        RegistryStore reg(path());
        reg.openKey(QStringLiteral("K"), true);
        reg.writeString(QStringLiteral("DesetinnychMist"), QStringLiteral("3"));
        reg.writeInteger(QStringLiteral("Number"), 3);
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.readInteger(QStringLiteral("DesetinnychMist")));
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.readString(QStringLiteral("Number")));
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.readBool(QStringLiteral("Missing")));
    }

    void unwritableFileRaisesOnClose()
    {
        QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // a file where the folder should be: the store cannot be written
        RegistryStore reg(m_dir.filePath(QStringLiteral("blocker/registry.json")));
        reg.openKey(QStringLiteral("K"), true);
        reg.writeInteger(QStringLiteral("V"), 1);
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.closeKey());
    }

    void deleteKeyTakesSubkeys()
    {
        RegistryStore reg(path());
        reg.openKey(QStringLiteral("A\\B\\C"), true);
        reg.closeKey();
        QVERIFY(reg.deleteKey(QStringLiteral("A\\B")));
        QVERIFY(!reg.keyExists(QStringLiteral("A\\B\\C")));
        QVERIFY(reg.keyExists(QStringLiteral("A")));
    }
};

PELVANT_TEST(tst_RegistryStore)
#include "tst_RegistryStore.moc"
