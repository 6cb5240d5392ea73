// The program as a user runs it, for the tests that run it more than once at a time: its real
// start, windows and close (Spusteni::Spustit), on the settings and user lists of the environment
// it is given, in the current folder as the data folder. A test drives it through its standard
// input, one command a line, and it tells what happened on its standard output:
//
//   ready <rows>       the first show has ended; the constants' list view shows that many rows
//   add <text>         the constants' add action, the row dialog's fields typed key by key
//                      (<text>, "1", "m") and confirmed; answered "added <rows>"
//   options <name> <value>
//                      the options command (F12), the dialog's control of that name set key by
//                      key (a spin field typed over, a check box ticked with 1 and cleared with 0)
//                      and confirmed; answered "options <name>"
//   action <name>      the main window's action of that name (a page opened); answered
//                      "done <name>"
//   close              the window manager's close request to the main window
//   box <text>         a box the program showed (answered OK; its line breaks as "|")
//   end <code>         the program ended with that exit code
#include "app/Spusteni.h"
#include "frame/MoznostiF.h"
#include "frame/SouborSeznamu.h"
#include "platform/Modal.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/SpinEdit.h"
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
    int dialog(QDialog &Dialog) override
    {
        if (&Dialog == FormMoznosti)
            return Moznosti();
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
    // The control of the options dialog to set, and its value.
    QString Prvek, Hodnota;

private:
    int Moznosti()
    {
        if (auto *cislo = FormMoznosti->findChild<platform::SpinEdit *>(Prvek)) {
            cislo->selectAll();
            QTest::keyClicks(cislo, Hodnota);
        } else if (auto *volba = FormMoznosti->findChild<platform::CheckBox *>(Prvek)) {
            if (volba->isChecked() != (Hodnota == QLatin1String("1")))
                QTest::keyClick(volba, Qt::Key_Space);
        }
        return QDialog::Accepted;
    }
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
            } else if (prikaz.startsWith(QLatin1String("options "))) {
                uzivatel.Prvek = prikaz.section(QLatin1Char(' '), 1, 1);
                uzivatel.Hodnota = prikaz.section(QLatin1Char(' '), 2);
                FormHlavni->findChild<QAction *>(QStringLiteral("aMoznosti"))->trigger();
                Rici(QStringLiteral("options ") + uzivatel.Prvek);
            } else if (prikaz.startsWith(QLatin1String("action "))) {
                FormHlavni->findChild<QAction *>(prikaz.mid(7))->trigger();
                Rici(QStringLiteral("done ") + prikaz.mid(7));
            } else if (prikaz == QLatin1String("close")) {
                QCoreApplication::postEvent(FormHlavni->windowHandle(), new QCloseEvent);
            }
        }
    });

    const int kod = Spusteni::Spustit(aplikace);
    Rici(QStringLiteral("end %1").arg(kod));
    return kod;
}
