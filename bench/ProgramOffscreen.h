#pragma once

#include "app/Spusteni.h"
#include "frame/convar.h"
#include "platform/Modal.h"
#include "shell/HlavniF.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The program's settings and user lists in a temporary folder that goes with it, and the
// offscreen platform; made before the application object.
class TProstrediOffscreen
{
public:
    TProstrediOffscreen()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FSlozka.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(FSlozka.filePath(QStringLiteral("data"))));
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    // False when the temporary folder could not be made.
    bool Pripraveno() const { return FSlozka.isValid(); }

    // The program's data files (the language file) found as the installed program finds them;
    // once the application object exists.
    static void DataProgramu()
    {
        QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
        QApplication::setApplicationName(convar::NazevAplikace);
    }

private:
    QTemporaryDir FSlozka;
};

// The program's real main window, shown offscreen, in a TProstrediOffscreen; every box and
// dialog is answered by Uzivatel.
class TProgramOffscreen
{
public:
    TProgramOffscreen(int &argc, char **argv, platform::ModalResponder &Uzivatel)
        : FAplikace(argc, argv)
    {
        platform::useQtModals();
        platform::setModalResponder(&Uzivatel);
        TProstrediOffscreen::DataProgramu();
        Spusteni::VytvoritOkna(Spusteni::KrokyVytvoreni());
        if (FormHlavni)
            FormHlavni->show();
    }

    // False when the temporary folder or the main window could not be made.
    bool Bezi() const { return FProstredi.Pripraveno() && FormHlavni; }

private:
    TProstrediOffscreen FProstredi;
    Spusteni::TAplikace FAplikace;
};
