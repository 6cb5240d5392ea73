// The program as a user runs it, for the tests that run it more than once at a time: its real
// start, windows and close (Spusteni::Spustit), on the settings and user lists of the environment
// it is given, in the current folder as the data folder. A test drives it through its standard
// input, one command a line, and it tells what happened on its standard output:
//
//   ready <rows>       the first show has ended; the constants' list view shows that many rows
//   add <text>         the constants' add action, the row dialog's fields typed key by key
//                      (<text>, "1", "m") and confirmed; answered "added <rows>"
//   close              the window manager's close request to the main window
//   box <text>         a box the program showed (answered OK; its line breaks as "|")
//   end <code>         the program ended with that exit code
#include "app/Spusteni.h"
#include "frame/SouborSeznamu.h"
#include "platform/Modal.h"
#include "platform/widgets/ListView.h"
#include "shell/HlavniF.h"
#include "tables/KonstantyDataF.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

void Rici(const QString &Text)
{
    std::printf("%s\n", Text.toUtf8().constData());
    std::fflush(stdout);
}

int RadkuSeznamu()
{
    auto *seznam
        = FormHlavni ? FormHlavni->findChild<platform::ListView *>(QStringLiteral("lvKonstanty")) : nullptr;
    return seznam ? seznam->itemCount() : -1;
}

// The user: answers every box with OK and types the row dialog's texts.
class TUzivatel : public platform::ModalResponder
{
public:
    int messageBox(const platform::MessageBoxRequest &Box) override
    {
        Rici(QStringLiteral("box ") + QString(Box.text).replace(QLatin1Char('\r'), QLatin1Char('|')));
        return platform::mb::IdOk;
    }
    int dialog(QDialog &) override
    {
        const QList<std::pair<QLineEdit *, QString>> pole = { { FormKonstantyData->edtNazev, Nazev },
            { FormKonstantyData->edtHodnota, QStringLiteral("1") },
            { FormKonstantyData->edtJednotka, QStringLiteral("m") } };
        for (const auto &[edit, text] : pole) {
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        return QDialog::Accepted;
    }

    QString Nazev;
};

} // namespace

int main(int argc, char *argv[])
{
    Spusteni::TAplikace aplikace(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    TUzivatel uzivatel;
    platform::setModalResponder(&uzivatel);

    // The user begins once the main window shows the constants, read whole, and the row dialog
    // is there.
    QTimer pripraven;
    pripraven.setInterval(10);
    QObject::connect(&pripraven, &QTimer::timeout, [&] {
        if (FormHlavni && FormHlavni->isVisible() && FormKonstantyData && RadkuSeznamu() > 0
            && !SouborSeznamu::NacitaSe() && !SouborSeznamu::Prochazi()
            && !QApplication::activeModalWidget()) {
            pripraven.stop();
            Rici(QStringLiteral("ready %1").arg(RadkuSeznamu()));
        }
    });
    pripraven.start();

    QSocketNotifier prikazy(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray prijato;
    QObject::connect(&prikazy, &QSocketNotifier::activated, [&] {
        char bajty[1024];
        const ssize_t n = ::read(STDIN_FILENO, bajty, sizeof bajty);
        if (n <= 0) {
            prikazy.setEnabled(false);
            return;
        }
        prijato.append(bajty, n);
        // Whole lines only; the rest waits for its end.
        const qsizetype konec = prijato.lastIndexOf('\n');
        if (konec < 0)
            return;
        const QString radky = QString::fromUtf8(prijato.first(konec));
        prijato.remove(0, konec + 1);
        for (const QString &prikaz : radky.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (prikaz.startsWith(QLatin1String("add "))) {
                uzivatel.Nazev = prikaz.mid(4);
                FormHlavni->findChild<QAction *>(QStringLiteral("aKonstantyPridat"))->trigger();
                Rici(QStringLiteral("added %1").arg(RadkuSeznamu()));
            } else if (prikaz == QLatin1String("close")) {
                QCoreApplication::postEvent(FormHlavni->windowHandle(), new QCloseEvent);
            }
        }
    });

    const int kod = Spusteni::Spustit(aplikace);
    Rici(QStringLiteral("end %1").arg(kod));
    return kod;
}
