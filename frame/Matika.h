#pragma once

// Trigonometry in degrees. The factors are pi/180 and 180/pi as doubles, applied as one
// multiplication, so results match the last bit of the reference values.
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
