#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Long enough for a start of the program under the load of a parallel test run.
inline constexpr int Chvile = 120000; // ms

// One window of the program as a process of its own (rizeny_program), on the settings and user
// lists of this test's environment, and what it said.
class TOkno
{
public:
    // Jazyk: the process's locale (LC_ALL), or the test's own when it is empty.
    explicit TOkno(const QString &Jazyk = QString());
    ~TOkno();
    TOkno(const TOkno &) = delete;
    TOkno &operator=(const TOkno &) = delete;

    void Prikaz(const QString &Text);
    // Whether it said a line that starts so.
    bool Rekl(const QString &Zacatek) { return !Radky(Zacatek).isEmpty(); }
    // What it said in the lines that start so, without that start.
    QStringList Radky(const QString &Zacatek);
    bool Skoncil() const { return FProces.state() == QProcess::NotRunning; }
    int Kod() const { return FProces.exitStatus() == QProcess::NormalExit ? FProces.exitCode() : -1; }

private:
    QProcess FProces;
    QByteArray FVypis;
};
