#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace testsupport {

// The python3 that imports Module: Debian's, which its packages serve, before any other on the
// path (a version manager's shim starts a shell and its own tools for every run). Empty when
// none does.
QString python3With(const QString &Module);

// The system's environment with LC_ALL=cs_CZ.UTF-8, the locale the readers run under.
QProcessEnvironment czechEnvironment();

} // namespace testsupport
