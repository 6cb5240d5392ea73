#pragma once

#include "app/Spusteni.h"
#include "frame/convar.h"
#include "platform/Modal.h"
#include "shell/HlavniF.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The program's real main window, shown offscreen, with its settings and user lists in a
// temporary folder that goes with it; every box and dialog is answered by Uzivatel.
class TProgramOffscreen
{
public:
    TProgramOffscreen(int &argc, char **argv, platform::ModalResponder &Uzivatel)
        : FProstredi(Prostredi(FSlozka))
        , FAplikace(argc, argv)
    {
        platform::useQtModals();
        platform::setModalResponder(&Uzivatel);
        QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
        QApplication::setApplicationName(convar::NazevAplikace);
        Spusteni::VytvoritOkna(Spusteni::KrokyVytvoreni());
        if (FormHlavni)
            FormHlavni->show();
    }

    // False when the temporary folder or the main window could not be made.
    bool Bezi() const { return FProstredi && FormHlavni; }

private:
    static bool Prostredi(const QTemporaryDir &Slozka)
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Slozka.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(Slozka.filePath(QStringLiteral("data"))));
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return Slozka.isValid();
    }

    QTemporaryDir FSlozka;
    bool FProstredi;
    Spusteni::TAplikace FAplikace;
};
