#pragma once

#include <QString>

class QTranslator;

namespace platform {

// Qt's own texts (the file, print and page-setup dialogs, standard buttons) in `language`, a
// language code such as "cs": loads Qt's catalogue for it from the Qt installation's
// translations folder and installs it in the application, which owns it. Returns the installed
// translator, or nullptr when there is no catalogue for the language (the dialogs then stay in
// English and nothing else changes).
QTranslator *installQtTranslations(const QString &language);

} // namespace platform
