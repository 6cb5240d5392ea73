/*
 * Runs a short python script over a list file and splits its output into one string per row, in
 * the form rowTexts() builds from rows in memory, so that a test can compare the two lists
 * directly.
 */
#include "tests/support/ListReader.h"

#include "tests/support/Python.h"

#include <QProcess>

namespace testsupport {

namespace {

// Prints each row of the root as a line; a file the parser refuses ends it with 3.
const char *const Script = R"(
import sys, xml.etree.ElementTree as E
try: root = E.parse(sys.argv[1]).getroot()
except Exception: sys.exit(3)
for row in root: print('\t'.join(f.tag + '=' + (f.text or '') for f in row))
)";

} // namespace

ReadList readListWithPython(const QString &path)
{
    ReadList list;
    const QString python = python3With(QStringLiteral("xml.etree.ElementTree"));
    if (python.isEmpty()) {
        list.error = QStringLiteral("python3 is not installed");
        return list;
    }
    QProcessEnvironment environment = czechEnvironment();
    // Fixes the encoding of the script's output to the one fromUtf8() decodes below.
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    QProcess parser;
    parser.setProcessEnvironment(environment);
    parser.start(python, { QStringLiteral("-c"), QString::fromLatin1(Script), path });
    // Exit code 3 is the script's answer for a file it could not parse, so it passes here and
    // leaves read false; other non-zero codes count as a failed run.
    if (!parser.waitForFinished(-1) || parser.exitStatus() != QProcess::NormalExit
        || (parser.exitCode() != 0 && parser.exitCode() != 3)) {
        list.error = QString::fromLocal8Bit(parser.readAllStandardError());
        return list;
    }
    list.read = parser.exitCode() == 0;
    QString output = QString::fromUtf8(parser.readAllStandardOutput());
    // print() ends the last row with a newline too, which split() would turn into an extra empty
    // row.
    if (output.endsWith(QLatin1Char('\n')))
        output.chop(1);
    if (!output.isEmpty())
        list.rows = output.split(QLatin1Char('\n'));
    return list;
}

QStringList rowTexts(const QList<platform::ListRow> &rows)
{
    QStringList texts;
    for (const platform::ListRow &row : rows) {
        QStringList fields;
        for (const auto &[name, value] : row.fields())
            fields << name + QLatin1Char('=') + value;
        texts << fields.join(QLatin1Char('\t'));
    }
    return texts;
}

} // namespace testsupport
