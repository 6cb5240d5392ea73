#pragma once

#include "platform/ListFile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// A list file as another XML parser reads it: python's (xml.etree over expat), run under
// LC_ALL=cs_CZ.UTF-8.
struct ReadList
{
    QString error; // why the parser could not be run; empty when it ran
    bool read = false; // it took the file
    QStringList rows; // each row's fields in file order, as rowTexts() writes them
};

ReadList readListWithPython(const QString &path);

// Each row as a line of its fields, "name=text" apart by tabs: how readListWithPython() gives
// them.
QStringList rowTexts(const QList<platform::ListRow> &rows);

} // namespace testsupport
