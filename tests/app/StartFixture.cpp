/*
 * Prepares the settings and the turning list a start will read, then runs that start under a time
 * limit. The list must be saved before it can be damaged. Each opening code overwrites the one
 * before, so the last call decides which page opens.
 */
#include "tests/app/StartFixture.h"

#include "app/Spusteni.h"
#include "frame/convar.h"
#include "platform/ListFile.h"
#include "platform/RegistryStore.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace startfixture {

QString turningList()
{
    return convar::SlozkaDatAplikace() + QLatin1Char('/') + convar::NazevAplikace
        + QStringLiteral("/rychlostis.xml");
}

void openAtStart(const QString &code)
{
    platform::RegistryStore registry;
    QVERIFY(registry.openKey(QStringLiteral("Software\\Kwerta\\Pelvantor 8\\Pozice"), true));
    registry.writeString(QStringLiteral("PosledniPrikaz"), code);
    registry.closeKey();
}

void damageTurningListAtItsEnd(qsizetype length)
{
    QByteArray content = testsupport::readFile(turningList());
    // The last "</" begins the root's closing tag, so the new row lands inside the root, behind
    // the others. A length of 34 << 20 adds 35 651 584 characters of text.
    const qsizetype end = content.lastIndexOf("</");
    QVERIFY(end > 0);
    content.insert(end, "<P9999999><Popis>" + QByteArray(length, 'x') + "</Popis></P9999999>");
    testsupport::writeFile(turningList(), content);
}

void openCuttingSpeedsWithList(int rows)
{
    openAtStart(QStringLiteral("A01"));
    QList<platform::ListRow> content;
    content.reserve(rows);
    for (int i = 0; i < rows; ++i)
        content.append({ { QStringLiteral("Popis"), QStringLiteral("Ocel %1").arg(i) },
            { QStringLiteral("RychlostC"), QStringLiteral("120") },
            { QStringLiteral("RychlostD"), QStringLiteral("5") } });
    QVERIFY(platform::ListFile::save(turningList(), content).saved());
}

void removeSettingsAndList()
{
    QFile::remove(platform::RegistryStore::defaultFilePath());
    QFile::remove(turningList());
}

int runToTheEnd()
{
    // The timer fires from the event loop of the running start. It is local, so a start that ends
    // in time takes it along and no late exit reaches the next test.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(240000);
    return Spusteni::Spustit(*qApp);
}

} // namespace startfixture
