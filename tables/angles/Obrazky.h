#pragma once

#include <QColor>
#include <QPoint>

class QImage;

// Drawings of the conversion pages on an image of a control.
namespace Obrazky {

class TImageDraw
{
public:
    TImageDraw();

    // Redraws Image (its size kept, filled white) with the angle Angle (degrees) as the plane's
    // mapping of 0.01 mm per logical unit at 96 dpi, the origin at the image's centre and y up:
    // the two axes of length Length() each way in the axis pen (red, dash-dot); above 0° the arc
    // from the positive x axis counter-clockwise to the ray in the shape pen (black, solid);
    // then, in the pen last chosen, the ray along the x axis and the ray of the angle.
    void AngleView(QImage &Image, double Angle);

    // Of the last drawing: the origin in pixels and the length of the axes in logical units.
    int OriginX() const { return FOriginX; }
    int OriginY() const { return FOriginY; }
    int Length() const { return FLength; }

    // The end of the ray of Angle (degrees) of length Delka, in logical units, each coordinate
    // rounded half to even.
    static QPoint KonecPaprsku(int Delka, double Angle);
    // Logical units (0.01 mm) to pixels at 96 dpi.
    static double NaPixely(double Jednotky);

private:
    int FOriginX = 0;
    int FOriginY = 0;
    int FLength = 0;
    QColor FAxisColor;
    Qt::PenStyle FAxisStyle;
    QColor FShapePenColor;
    Qt::PenStyle FShapePenStyle;
};

extern TImageDraw ImageDraw;

} // namespace Obrazky
