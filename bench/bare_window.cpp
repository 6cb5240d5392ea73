// The yardstick of bench_startup_ratio: the smallest Qt Widgets program with a main window (a menu
// bar, a central label and a status bar), started the way the program is.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("Holé okno"));
    okno.menuBar()
        ->addMenu(QStringLiteral("&Soubor"))
        ->addAction(QStringLiteral("&Konec"), &okno, &QWidget::close);
    okno.setCentralWidget(new QLabel(QStringLiteral("Holé okno"), &okno));
    okno.statusBar()->showMessage(QStringLiteral("Připraveno"));
    okno.resize(1000, 700);
    okno.show();
    return QApplication::exec();
}
