#include "frame/Obrazky.h"

#include "frame/JazykXML.h"
#include "frame/convar_duvody.h"
#include "platform/Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibrary>
#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
{ }

void PictureBox::clear()
{
    m_svg.clear();
    m_text.clear();
    m_textAt = QPoint();
    update();
}

bool PictureBox::setSvg(const QByteArray &svg)
{
    m_text.clear();
    m_svg.clear();
    if (QSvgRenderer(svg).isValid())
        m_svg = svg;
    update();
    return hasPicture();
}

void PictureBox::drawText(const QPoint &at, const QString &text)
{
    m_text = text;
    m_textAt = at;
    update();
}

void PictureBox::setProportional(bool on)
{
    m_proportional = on;
    update();
}

void PictureBox::setCentered(bool on)
{
    m_centered = on;
    update();
}

QRect PictureBox::pictureRect() const
{
    return hasPicture() ? placed(contentsRect(), m_centered).toAlignedRect() : QRect();
}

QRectF PictureBox::placed(const QRectF &target, bool centered) const
{
    if (!m_proportional)
        return target;
    QSizeF size = QSvgRenderer(m_svg).viewBoxF().size();
    size.scale(target.size(), Qt::KeepAspectRatio);
    QRectF area(QPointF(0, 0), size);
    area.moveCenter(target.center());
    if (!centered)
        area.moveTop(target.top());
    return area;
}

QImage PictureBox::render(const QSize &size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font());
    paint(painter, QRect(QPoint(0, 0), size), true);
    return image;
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    paint(painter, contentsRect(), m_centered);
}

void PictureBox::paint(QPainter &painter, const QRect &target, bool centered) const
{
    if (hasPicture()) {
        QSvgRenderer renderer(m_svg);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, placed(target, centered));
    } else if (!m_text.isEmpty()) {
        // The point is the top left corner of the text, as on a canvas.
        const QFontMetrics metrics(painter.font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(target.topLeft() + m_textAt + QPoint(0, metrics.ascent()), m_text);
    }
}

namespace {

// The library as given, but a bare name is looked for beside the program first.
bool NacistKnihovnu(QLibrary &knihovna, const QString &nazev)
{
    if (!nazev.contains(QLatin1Char('/'))) {
        knihovna.setFileName(QCoreApplication::applicationDirPath() + QLatin1Char('/') + nazev);
        if (knihovna.load())
            return true;
    }
    knihovna.setFileName(nazev);
    return knihovna.load();
}

} // namespace

void NactiObrazek(const QString &Knihovna, const QString &Zdroj, PictureBox *Obrazek)
{
    if (!Obrazek)
        return;
    Obrazek->clear();
    const QPoint bod(5, 5);
    QLibrary knihovna;
    if (!NacistKnihovnu(knihovna, Knihovna)) {
        Obrazek->drawText(bod, JazykXML.Obecne("rsNENIDLL"));
        return;
    }
    // A library registers its pictures under ":/<its name>/" while it is loaded.
    const QString cesta = QStringLiteral(":/%1/%2").arg(QFileInfo(Knihovna).fileName(), Zdroj);
    QFile zdroj(cesta);
    const bool existuje
        = !Zdroj.isEmpty() && !Zdroj.contains(QLatin1Char('/')) && zdroj.open(QIODevice::ReadOnly);
    if (!existuje) {
        Obrazek->clear();
        Obrazek->drawText(bod, JazykXML.Obecne("rsNENIOBRAZEK"));
        knihovna.unload();
        return;
    }
    const bool platny = Obrazek->setSvg(zdroj.readAll());
    zdroj.close();
    knihovna.unload();
    if (!platny)
        throw platform::Exception(convar::TTextyObecne()(
            "rsNEPLATNYOBRAZEK", "Obrázek „%s“ v knihovně obrázků nelze přečíst", Zdroj));
}
