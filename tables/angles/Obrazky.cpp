#include "tables/angles/Obrazky.h"

#include "platform/Degrees.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace Obrazky {

TImageDraw ImageDraw;

namespace {

constexpr double Pi = 3.141592653589793;
// Pixels per inch of the drawing surface and logical units (0.01 mm) per inch.
constexpr double Dpi = 96;
constexpr double JednotekNaPalec = 2540;

} // namespace

TImageDraw::TImageDraw()
    : FAxisColor(Qt::red)
    , FAxisStyle(Qt::DashDotLine)
    , FShapePenColor(Qt::black)
    , FShapePenStyle(Qt::SolidLine)
{ }

double TImageDraw::NaPixely(double Jednotky)
{
    return Jednotky * Dpi / JednotekNaPalec;
}

QPoint TImageDraw::KonecPaprsku(int Delka, double Angle)
{
    const double b = platform::sinDegrees(Angle, Angle * Pi / 180) * Delka;
    const double c = platform::cosDegrees(Angle, Angle * Pi / 180) * Delka;
    return { static_cast<int>(std::nearbyint(c)), static_cast<int>(std::nearbyint(b)) };
}

void TImageDraw::AngleView(QImage &Image, double Angle)
{
    Image.fill(Qt::white);
    FOriginX = Image.width() / 2;
    FOriginY = Image.height() / 2;
    FLength = static_cast<int>(std::nearbyint(FOriginX * 25.4));
    const int L = FLength;
    const QPoint konec = KonecPaprsku(L, Angle);

    QPainter kresba(&Image);
    // Logical units to pixels, y up, the origin at the centre.
    kresba.translate(FOriginX, FOriginY);
    kresba.scale(NaPixely(1), -NaPixely(1));
    QPen pero(FAxisColor, 0, FAxisStyle);
    pero.setCosmetic(true);
    kresba.setPen(pero);
    kresba.drawLine(QPointF(0, -L), QPointF(0, L));
    kresba.drawLine(QPointF(-L, 0), QPointF(L, 0));
    if (Angle > 0) {
        pero = QPen(FShapePenColor, 0, FShapePenStyle);
        pero.setCosmetic(true);
        kresba.setPen(pero);
        // The arc counter-clockwise as seen: in these y-up units the angles run the same way.
        QPainterPath oblouk;
        const QRectF ramec(-L, -L, 2.0 * L, 2.0 * L);
        oblouk.arcMoveTo(ramec, 0);
        oblouk.arcTo(ramec, 0, -Angle);
        kresba.drawPath(oblouk);
    }
    kresba.drawLine(QPointF(0, 0), QPointF(L, 0));
    kresba.drawLine(QPointF(0, 0), QPointF(konec));
}

} // namespace Obrazky
