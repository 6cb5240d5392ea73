/*
 * Starts rizeny_program from the test's own folder, writes commands to it and searches all it has
 * said.
 */
#include "tests/app/RizeneOkno.h"

#include "tests/support/TestSupport.h"

#include <QCoreApplication>

TOkno::TOkno(const QString &Jazyk)
{
    FProces.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/rizeny_program"));
    FProces.setWorkingDirectory(testsupport::sourceDataDir());
    // Errors go to the test's own error output, so FVypis holds standard output alone.
    FProces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!Jazyk.isEmpty()) {
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("LC_ALL"), Jazyk);
        FProces.setProcessEnvironment(prostredi);
    }
    FProces.start();
}

TOkno::~TOkno()
{
    if (FProces.state() != QProcess::NotRunning) {
        FProces.kill();
        FProces.waitForFinished();
    }
}

void TOkno::Prikaz(const QString &Text)
{
    FProces.write((Text + QLatin1Char('\n')).toUtf8());
}

QStringList TOkno::Radky(const QString &Zacatek)
{
    // The output is kept, not used up, so a later call finds the same lines again: "added 5" gives
    // "5" for "added " each time.
    FVypis += FProces.readAllStandardOutput();
    QStringList radky;
    for (const QString &radek : QString::fromUtf8(FVypis).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (radek.startsWith(Zacatek))
            radky << radek.mid(Zacatek.size());
    }
    return radky;
}
