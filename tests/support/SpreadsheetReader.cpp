#include "tests/support/SpreadsheetReader.h"

#include "platform/report/Report.h"
#include "tests/support/Python.h"
#include "tests/support/UserLocale.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <tuple>

namespace testsupport {

namespace {

// Prints the workbooks as a JSON list, one object each; a file the reader cannot take gives its
// error there.
const char *const Script = R"(
import json, sys, openpyxl
books = []
for path in sys.argv[1:]:
    try:
        book = openpyxl.load_workbook(path)
    except Exception as error:
        books.append({"error": "%s: %s" % (type(error).__name__, error)})
        continue
    cells = {}
    for row in book.worksheets[0].iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            number = isinstance(cell.value, (int, float)) and not isinstance(cell.value, bool)
            cells[cell.coordinate] = {"number": number,
                "value": float(cell.value) if number else str(cell.value), "format": cell.number_format}
    books.append({"sheets": book.sheetnames, "cells": cells})
print(json.dumps(books))
)";

} // namespace

QString ReadWorkbook::find(const QString &text) const
{
    const auto order
        = [](const QString &ref) { return std::tuple(rowOf(ref), columnOf(ref).size(), columnOf(ref)); };
    QString found;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        if (!it->isNumber() && it->value.toString() == text
            && (found.isEmpty() || order(it.key()) < order(found)))
            found = it.key();
    return found;
}

QStringList ReadWorkbook::row(int number) const
{
    QStringList refs;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        if (rowOf(it.key()) == number)
            refs << it.key();
    std::sort(refs.begin(), refs.end(), [](const QString &a, const QString &b) {
        return std::pair(columnOf(a).size(), columnOf(a)) < std::pair(columnOf(b).size(), columnOf(b));
    });
    return refs;
}

QString columnOf(const QString &ref)
{
    qsizetype letters = 0;
    while (letters < ref.size() && ref[letters].isLetter())
        ++letters;
    return ref.left(letters);
}

QStringList columnsOf(const QStringList &refs)
{
    QStringList columns;
    for (const QString &ref : refs)
        columns << columnOf(ref);
    return columns;
}

int rowOf(const QString &ref)
{
    return ref.mid(columnOf(ref).size()).toInt();
}

ReadWorkbook readWorkbook(const QString &path)
{
    return readWorkbooks({ path }).constFirst();
}

QList<ReadWorkbook> readWorkbooks(const QStringList &paths)
{
    if (paths.isEmpty())
        return {};
    const auto failed = [&paths](const QString &error) {
        ReadWorkbook book;
        book.error = error;
        return QList<ReadWorkbook>(paths.size(), book);
    };
    const QString python = python3With(QStringLiteral("openpyxl"));
    if (python.isEmpty())
        return failed(QStringLiteral("No python3 with openpyxl: run scripts/install-deps"));
    QStringList arguments { QStringLiteral("-c"), QString::fromUtf8(Script) };
    for (const QString &path : paths)
        arguments << QFileInfo(path).absoluteFilePath();
    QProcess reader;
    reader.setProcessEnvironment(czechEnvironment());
    reader.start(python, arguments);
    if (!reader.waitForFinished(-1) || reader.exitStatus() != QProcess::NormalExit
        || reader.exitCode() != 0) {
        const QList<QByteArray> lines = reader.readAllStandardError().trimmed().split('\n');
        return failed(QStringLiteral("openpyxl failed on %1: %2")
                          .arg(paths.join(QStringLiteral(", ")), QString::fromUtf8(lines.last())));
    }
    QList<ReadWorkbook> books;
    const QJsonArray read = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QJsonObject one = read.at(i).toObject();
        ReadWorkbook book;
        if (one.contains(QStringLiteral("error"))) {
            book.error = QStringLiteral("openpyxl refused %1: %2")
                             .arg(paths[i], one.value(QStringLiteral("error")).toString());
            books << book;
            continue;
        }
        for (const QJsonValue &name : one.value(QStringLiteral("sheets")).toArray())
            book.sheetNames << name.toString();
        const QJsonObject cells = one.value(QStringLiteral("cells")).toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            const QJsonObject cell = it.value().toObject();
            const QJsonValue value = cell.value(QStringLiteral("value"));
            book.cells.insert(it.key(),
                { cell.value(QStringLiteral("number")).toBool() ? QVariant(value.toDouble())
                                                                : QVariant(value.toString()),
                    cell.value(QStringLiteral("format")).toString() });
        }
        books << book;
    }
    return books;
}

ReadWorkbook readSavedReport(const report::Report &report, const QByteArray &locale)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sestava.xlsx"));
    QString error;
    {
        UserLocale user(locale);
        if (!report.save(report::Format::Xlsx, path, &error)) {
            ReadWorkbook book;
            book.error = QStringLiteral("The report was not saved: %1").arg(error);
            return book;
        }
    }
    return readWorkbook(path);
}

} // namespace testsupport
