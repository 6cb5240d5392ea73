#include "platform/Exception.h"
#include "platform/RegistryStore.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WithoutPermissions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>
#include <tuple>

#include <cerrno>
#include <sys/stat.h>

using namespace platform;

namespace {
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Damaged settings files: each is there, but holds no JSON object; why, and where a file that is
// not JSON stops being it (the byte counted from 0; -1: not checked).
void damagedFiles()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<RegistryStore::Cause>("cause");
    QTest::addColumn<qint64>("offset");
    using C = RegistryStore::Cause;
    QTest::newRow("empty") << QByteArray() << C::NotJson << qint64(0);
    QTest::newRow("truncated") << QByteArray(R"({"software\kwerta":{"Kalkulacka":{"dword":1)") << C::NotJson
                               << qint64(43); // its end
    QTest::newRow("not a value") << QByteArray(R"({"Kalkulacka": ?})") << C::NotJson << qint64(15);
    QTest::newRow("binary") << QByteArray::fromHex("00ff10e2fe7f8081c0de") << C::NotJson << qint64(-1);
    QTest::newRow("UTF-16") << QByteArray::fromHex("fffe7b0022006b0022003a007b007d007d00") << C::NotJson
                            << qint64(-1);
    QTest::newRow("nested 5000 deep")
        << QByteArray(R"({"k":)") + QByteArray(5000, '[') + QByteArray(5000, ']') + QByteArray("}")
        << C::NotJson << qint64(-1);
    QTest::newRow("array") << QByteArray(R"([{"software":{}}])") << C::NotObject << qint64(-1);
    QTest::newRow("number") << QByteArray("42") << C::NotJson << qint64(-1);
}
} // namespace

class tst_RegistryStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("sub/registry.json")); }

private Q_SLOTS:
    void init()
    {
        QDir(m_dir.filePath(QStringLiteral("sub"))).removeRecursively();
        QDir().mkpath(m_dir.filePath(QStringLiteral("sub")));
    }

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

    // A DWORD is a whole number from 0 to 2^32 - 1; anything else in the file is a bad value
    // that raises, never a conversion of an out-of-range double.
    void onlyWellTypedValuesAreRead_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QVariant>("expected"); // invalid: reading raises RegistryError
        QTest::newRow("zero") << QByteArray(R"({"dword":0})") << QVariant(0u);
        QTest::newRow("largest DWORD") << QByteArray(R"({"dword":4294967295})") << QVariant(4294967295u);
        QTest::newRow("2^32") << QByteArray(R"({"dword":4294967296})") << QVariant();
        QTest::newRow("negative") << QByteArray(R"({"dword":-1})") << QVariant();
        QTest::newRow("1e300") << QByteArray(R"({"dword":1e300})") << QVariant();
        QTest::newRow("fraction") << QByteArray(R"({"dword":2.5})") << QVariant();
        QTest::newRow("string") << QByteArray(R"({"sz":"A01"})") << QVariant(QStringLiteral("A01"));
        // a type of a later version: read as neither
        QTest::newRow("other type") << QByteArray(R"({"qword":5})") << QVariant();
    }

    void onlyWellTypedValuesAreRead()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QVariant, expected);
        writeFile(path(), R"({"k":{"V":)" + entry + "}}");
        RegistryStore reg(path());
        QVERIFY(!reg.readFailure());
        QVERIFY(reg.openKey(QStringLiteral("K"), false));
        QVERIFY(reg.valueExists(QStringLiteral("V")));
        const bool isString = entry.contains("\"sz\"");
        const auto read = [&] {
            return isString ? QVariant(reg.readString(QStringLiteral("V")))
                            : QVariant(reg.readInteger(QStringLiteral("V")));
        };
        if (expected.isValid())
            QCOMPARE(read(), expected);
        else
            QVERIFY_THROWS_EXCEPTION(RegistryError, read());
    }

    // A file that is an object of keys but holds parts not of the store's form: those parts are
    // left out, the rest is read, the file is kept byte for byte before the next write, which
    // leaves them out. What may be a later version's (other keys, other values, other types)
    // is kept.
    void partsNotOfTheFormAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QByteArray>("written"); // the file after the write of K\\New
        const QByteArray sound = R"("k":{"V":{"dword":7}})";
        const auto row = [&](const char *name, const QByteArray &damage, const QStringList &parts,
                             const QByteArray &kept = {}) {
            QTest::newRow(name) << "{" + sound + "," + damage + "}" << parts
                                << "{" + sound.chopped(1) + R"(,"New":{"dword":1}})" + kept + "}";
        };
        row("key holds an array", R"("l":[1,2])", { "l" });
        row("key holds a text", R"("l":"text")", { "l" });
        row("key holds a number", R"("l":5)", { "l" });
        row("key holds null", R"("l":null)", { "l" });
        row("key holds a boolean", R"("l":true)", { "l" });
        row("value is a number", R"("l":{"W":5,"X":{"sz":"x"}})", { "l\\W" }, R"(,"l":{"X":{"sz":"x"}})");
        row("value is an array", R"("l":{"W":[{"dword":1}]})", { "l\\W" }, R"(,"l":{})");
        row("value is a text", R"("l":{"W":"x"})", { "l\\W" }, R"(,"l":{})");
        row("text in dword", R"("l":{"W":{"dword":"5"}})", { "l\\W" }, R"(,"l":{})");
        row("boolean in dword", R"("l":{"W":{"dword":true}})", { "l\\W" }, R"(,"l":{})");
        row("number in sz", R"("l":{"W":{"sz":5}})", { "l\\W" }, R"(,"l":{})");
        row("object in sz", R"("l":{"W":{"sz":{}}})", { "l\\W" }, R"(,"l":{})");
        row("several, in the file's order", R"("a":[],"l":{"W":1,"X":2},"m":0)", { "a", "l\\W", "l\\X", "m" },
            R"(,"l":{})");
        // a later version's
        const QByteArray later = R"("later\\k":{"W":{"qword":5,"dword":1},"X":{},"Y":{"sz":"y","f":[1]}})";
        row("other keys, values and types", later, {}, "," + later);
    }

    void partsNotOfTheFormAreLeftOut()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, parts);
        QFETCH(QByteArray, written);
        writeFile(path(), file);
        {
            RegistryStore reg(path());
            QVERIFY(!reg.readFailure());
            QCOMPARE(reg.damage().has_value(), !parts.isEmpty());
            if (reg.damage()) {
                QCOMPARE(reg.damage()->parts, parts);
                QCOMPARE(reg.damage()->copy, RegistryStore::Copy::Made);
                QCOMPARE(reg.copyPath(), path() + QStringLiteral(".unreadable"));
            }
            QVERIFY(reg.openKey(QStringLiteral("K"), false));
            QCOMPARE(reg.readInteger(QStringLiteral("V")), 7u);
            reg.writeInteger(QStringLiteral("New"), 1);
            reg.closeKey();
        }
        QCOMPARE(QJsonDocument::fromJson(contents(path())), QJsonDocument::fromJson(written));
        QVERIFY(!QJsonDocument::fromJson(written).isNull());
        if (!parts.isEmpty())
            QCOMPARE(contents(path() + QStringLiteral(".unreadable")), file);
        else
            QVERIFY(!QFileInfo::exists(path() + QStringLiteral(".unreadable")));
        QVERIFY(!RegistryStore(path()).damage());
    }

    // The parts are left out of the file even when no value changes.
    void partsNotOfTheFormAreLeftOutWithoutAChange()
    {
        writeFile(path(), R"({"k":{"V":{"dword":7}},"l":[]})");
        {
            RegistryStore reg(path());
            QVERIFY(reg.damage());
        }
        QCOMPARE(
            QJsonDocument::fromJson(contents(path())), QJsonDocument::fromJson(R"({"k":{"V":{"dword":7}}})"));
    }

    void unreadableFileIsCopiedBeforeItIsReplaced_data() { damagedFiles(); }

    void unreadableFileIsCopiedBeforeItIsReplaced()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(RegistryStore::Cause, cause);
        QFETCH(qint64, offset);
        writeFile(path(), bytes);
        {
            RegistryStore reg(path());
            QVERIFY(reg.readFailure());
            QCOMPARE(reg.readFailure()->copy, RegistryStore::Copy::Made);
            QCOMPARE(reg.readFailure()->cause, cause);
            if (offset >= 0)
                QCOMPARE(reg.readFailure()->offset, offset);
            QCOMPARE(reg.copyPath(), path() + QStringLiteral(".unreadable"));
            QCOMPARE(contents(reg.copyPath()), bytes);
            QVERIFY(!reg.keyExists(QStringLiteral("K")));
            reg.openKey(QStringLiteral("K"), true);
            reg.writeInteger(QStringLiteral("V"), 7);
            reg.closeKey();
        }
        RegistryStore again(path());
        QVERIFY(!again.readFailure());
        QVERIFY(again.openKey(QStringLiteral("K"), false));
        QCOMPARE(again.readInteger(QStringLiteral("V")), 7u);
        QCOMPARE(contents(path() + QStringLiteral(".unreadable")), bytes);
    }

    // Every damaged version is kept in a copy of its own, numbered, and a version kept already
    // is named, not copied again; each copy keeps its bytes.
    void everyDamagedVersionIsKept()
    {
        const QString first = path() + QStringLiteral(".unreadable");
        const QString second = path() + QStringLiteral(".unreadable.2");
        const QList<std::tuple<QByteArray, RegistryStore::Copy, QString>> versions = {
            { "first damage", RegistryStore::Copy::Made, first },
            { "[\"second damage\"]", RegistryStore::Copy::Made, second },
            { "first damage", RegistryStore::Copy::EarlierKept, first },
        };
        for (const auto &[bytes, copy, copyPath] : versions) {
            writeFile(path(), bytes);
            RegistryStore reg(path());
            QVERIFY(reg.readFailure());
            QCOMPARE(reg.readFailure()->copy, copy);
            QCOMPARE(reg.copyPath(), copyPath);
        }
        QCOMPARE(contents(first), QByteArray("first damage"));
        QCOMPARE(contents(second), QByteArray("[\"second damage\"]"));
        QVERIFY(!QFile::exists(path() + QStringLiteral(".unreadable.3")));
    }

    // Nothing but a regular file is opened, so a FIFO cannot block the reader; its place is
    // taken by a regular file at the next save.
    void specialFileIsNotOpened_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("directory") << false;
    }

    void specialFileIsNotOpened()
    {
        QFETCH(bool, fifo);
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(path()));
        RegistryStore reg(path());
        QVERIFY(reg.readFailure());
        QCOMPARE(reg.readFailure()->cause, RegistryStore::Cause::NotRegular);
        QCOMPARE(reg.readFailure()->copy, RegistryStore::Copy::NotMade);
        QVERIFY(!QFileInfo::exists(reg.copyPath()));
        reg.openKey(QStringLiteral("K"), true);
        reg.writeInteger(QStringLiteral("V"), 1);
        if (!fifo) {
            QVERIFY_THROWS_EXCEPTION(RegistryError, reg.closeKey());
            return;
        }
        reg.closeKey();
        QVERIFY(QFileInfo(path()).isFile());
        QVERIFY(!RegistryStore(path()).readFailure());
    }

    void linkToARegularFileIsReadAndKept()
    {
        const QString target = m_dir.filePath(QStringLiteral("sub/target.json"));
        writeFile(target, R"({"k":{"V":{"dword":3}}})");
        QVERIFY(QFile::link(target, path()));
        {
            RegistryStore reg(path());
            QVERIFY(!reg.readFailure());
            QVERIFY(reg.openKey(QStringLiteral("K"), false));
            QCOMPARE(reg.readInteger(QStringLiteral("V")), 3u);
            reg.writeInteger(QStringLiteral("V"), 4);
            reg.closeKey();
        }
        QVERIFY(QFileInfo(path()).isSymLink());
        RegistryStore reg(target);
        QVERIFY(reg.openKey(QStringLiteral("K"), false));
        QCOMPARE(reg.readInteger(QStringLiteral("V")), 4u);
    }

    // A save killed between writing its temporary file and renaming it leaves "<name>.XXXXXX"
    // (six letters) beside the file; the next save removes those, and nothing else.
    void saveRemovesLeftoversOfKilledSaves()
    {
        const QStringList leftovers = { "registry.json.AbCdEf", "registry.json.qWeRtY" };
        const QStringList others = { "registry.json.unreadable", "registry.json.Ab3dEf",
            "registry.json.AbCdE", "registry.json.AbCdEfG", "other.json.AbCdEf", "registry.json" };
        for (const QString &name : leftovers + others.mid(0, 5))
            writeFile(m_dir.filePath(QStringLiteral("sub/") + name), "{");
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("sub/registry.json.FolDer"))));
        RegistryStore reg(path());
        reg.openKey(QStringLiteral("K"), true);
        reg.closeKey();
        const QStringList left = QDir(m_dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files);
        for (const QString &name : leftovers)
            QVERIFY2(!left.contains(name), qPrintable(name));
        for (const QString &name : others)
            QVERIFY2(left.contains(name), qPrintable(name));
        QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("sub/registry.json.FolDer"))).isDir());
    }

    // A store that cannot be written raises with the file and the system's reason, and the
    // file on disk keeps every byte it had.
    void unwritableFileRaisesWhy_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<int>("systemError");
        QTest::newRow("a file where the folder should be") << false << ENOTDIR;
        // the test's full disk is a limit on the file's size
        QTest::newRow("full disk") << true << EFBIG;
    }
    void unwritableFileRaisesWhy()
    {
        QFETCH(bool, fullDisk);
        QFETCH(int, systemError);
        QString file = path();
        if (fullDisk) {
            writeFile(file, R"({"k":{"V":{"dword":1}}})");
        } else {
            writeFile(m_dir.filePath(QStringLiteral("sub/blocker")), "");
            file = m_dir.filePath(QStringLiteral("sub/blocker/registry.json"));
        }
        const QByteArray before = contents(file);
        RegistryStore reg(file);
        reg.openKey(QStringLiteral("K"), true);
        reg.writeString(QStringLiteral("V"), QString(200, QLatin1Char('x')));
        std::optional<testsupport::FullDisk> full;
        if (fullDisk)
            full.emplace(100);
        try {
            reg.closeKey();
            QFAIL("the store was written");
        } catch (const RegistryWriteError &e) {
            QCOMPARE(e.filePath(), file);
            QCOMPARE(e.systemError(), systemError);
        }
        full.reset();
        QCOMPARE(contents(file), before);
    }

    // An exclusive store reads the file only once another process lets go of its lock, so it
    // reads what that one wrote meanwhile, and its own write comes after; its lock goes with it.
    // One whose lock cannot be made (a read-only folder) still reads the file.
    void exclusiveStoreWaitsForTheLock()
    {
        const auto write = [this](quint32 value) {
            RegistryStore reg(path());
            reg.openKey(QStringLiteral("K"), true);
            reg.writeInteger(QStringLiteral("V"), value);
            reg.closeKey();
        };
        const auto stored = [this] {
            RegistryStore reg(path());
            return reg.openKey(QStringLiteral("K"), false) ? reg.readInteger(QStringLiteral("V")) : 0u;
        };
        write(1);
        QLockFile another(path() + QStringLiteral(".lock"));
        QVERIFY(another.lock());
        quint32 read = 0;
        std::unique_ptr<QThread> close(QThread::create([&] {
            RegistryStore reg(path(), RegistryStore::Lock::Exclusive);
            reg.openKey(QStringLiteral("K"), true);
            read = reg.readInteger(QStringLiteral("V"));
            reg.writeInteger(QStringLiteral("V"), read + 10);
        }));
        close->start();
        write(2);
        another.unlock();
        QVERIFY(close->wait());
        QCOMPARE(read, 2u);
        QCOMPARE(stored(), 12u);
        QVERIFY(another.tryLock(0));
        another.unlock();

        testsupport::WithoutPermissions readOnly(m_dir.filePath(QStringLiteral("sub")), testsupport::NoWrite);
        RegistryStore reg(path(), RegistryStore::Lock::Exclusive);
        QVERIFY(reg.openKey(QStringLiteral("K"), false));
        QCOMPARE(reg.readInteger(QStringLiteral("V")), 12u);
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
