// Build tool: renders an SVG picture into a PNG of the given size and scale, so that the program
// shows a picture it needs at once (the splash) without rendering it at every start.
//
//   pelvant_svg2png IN.svg OUT.png WIDTH HEIGHT SCALE
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s IN.svg OUT.png WIDTH HEIGHT SCALE\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikace(argc, argv);
    const QString vstup = QString::fromLocal8Bit(argv[1]);
    const QString vystup = QString::fromLocal8Bit(argv[2]);
    const int sirka = QByteArray(argv[3]).toInt();
    const int vyska = QByteArray(argv[4]).toInt();
    const int meritko = QByteArray(argv[5]).toInt();
    QSvgRenderer svg(vstup);
    if (!svg.isValid() || sirka <= 0 || vyska <= 0 || meritko <= 0) {
        std::fprintf(stderr, "%s: not a picture to render\n", argv[1]);
        return 1;
    }
    QImage obrazek(sirka * meritko, vyska * meritko, QImage::Format_RGB32);
    obrazek.fill(Qt::white);
    {
        QPainter malir(&obrazek);
        malir.setRenderHint(QPainter::Antialiasing);
        svg.render(&malir, QRectF(0, 0, obrazek.width(), obrazek.height()));
    }
    if (!obrazek.save(vystup, "PNG")) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
