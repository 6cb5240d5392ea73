// What widgets.h holds and the headers of Qt Test and of the files tests make.
#include "widgets.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMap>
#include <QMetaType>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
