#pragma once

#include "platform/export/ExportDocument.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// Shared content of the export tests: the hole coordinates of a circle of 8 holes
// (D = 100 mm, first hole at 22.5°, three decimals), as the hole-pattern page lays them out.
namespace fixture {

platform::exports::Document circle();

QString goldenPath(const QString &name);
QByteArray readFile(const QString &path);
// Entries of a zip container by name; empty when the bytes are no zip container.
QMap<QString, QByteArray> unzip(const QByteArray &zip);

} // namespace fixture
