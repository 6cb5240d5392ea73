/*
 * Finds a python3 that can import a given module and supplies a Czech environment for child
 * processes.
 */
#include "tests/support/Python.h"

#include <QHash>
#include <QProcess>

namespace testsupport {

QString python3With(const QString &Module)
{
    // Failures are kept as well, as an empty string, so a module that was not found is not probed
    // again.
    static QHash<QString, QString> found;
    if (const auto it = found.constFind(Module); it != found.constEnd())
        return *it;
    QString python;
    for (const QString &candidate : { QStringLiteral("/usr/bin/python3"), QStringLiteral("python3") }) {
        QProcess probe;
        probe.start(candidate, { QStringLiteral("-c"), QStringLiteral("import ") + Module });
        if (probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0) {
            python = candidate;
            break;
        }
    }
    found.insert(Module, python);
    return python;
}

QProcessEnvironment czechEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over LANG and the other LC_ variables inherited from the system.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("cs_CZ.UTF-8"));
    return environment;
}

} // namespace testsupport
