#pragma once

// Trigonometry in degrees. The functions of an angle come from platform/Degrees.h: exact at the
// whole multiples of 15° (sin 180° is 0, sin 30° is 0.5), any other angle multiplied by pi/180 as
// a double. The inverse functions multiply by 180/pi as a double. One multiplication each way, so
// results match the last bit of the reference values.
class TMatika
{
public:
    double SinDeg(double Uhel) const;
    double CosDeg(double Uhel) const;
    double TanDeg(double Uhel) const;
    double CotanDeg(double Uhel) const;
    double SecantDeg(double Uhel) const;
    double CosecantDeg(double Uhel) const;
    double ArcSinDeg(double Hodnota) const;
    double ArcCosDeg(double Hodnota) const;
    double ArcTanDeg(double Hodnota) const;
    double ArcCotanDeg(double Hodnota) const; // 90 for |Hodnota| <= 1E-12
    double ArcSecantDeg(double Hodnota) const; // +inf for |Hodnota| <= 1E-12
    double ArcCosecantDeg(double Hodnota) const; // +inf for |Hodnota| <= 1E-12
};

extern TMatika Matika;
