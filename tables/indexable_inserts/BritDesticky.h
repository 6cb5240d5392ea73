#pragma once

#include <QChar>
#include <QString>

// The designation of an indexable insert decoded position by position. The positions whose
// meanings are texts (shape, clearance angle, insert type, cutting edge, feed direction) read
// the records of the insertcodes library: record i belongs to item i of the sheet's combo box.
// The numeric positions (tolerance class, inscribed circle, thickness, corner radius, wiper
// angles) decode from the tables of BritDesticky.cpp. Lengths in mm.
namespace BritDesticky {

// The designation system: the index of the sheet's ISO/ANSI tab.
enum TZnaceni : int {
    znIso = 0,
    znAnsi = 1,
};

class TDesticky
{
public:
    // Letter, corner angle, description and shape group of shape record Index; the outputs keep
    // their values when there is no such record. A record short of a field raises
    // tabulky::EChybiPole.
    void VyberTvaru(
        QString &ZnakTvaru, QString &UhelSpicky, QString &PopisTvaru, QString &Skupina, int Index) const;
    // Letter and clearance angle of record Index (the last record's angle is a key).
    void VyberUhluHrbetu(QString &ZnakUhlu, QString &Uhel, int Index) const;
    // The ± tolerances of the inscribed circle d, the thickness s and the dimension m of class
    // ZnakTolerance for a shape and inscribed-circle diameter; size-dependent values are 0 for a
    // shape or diameter the tables do not list. An unknown class leaves the outputs.
    void VyberTolerance(QChar ZnakTolerance, double &TolKruznice, double &TolTloustky, double &TolM,
        QChar ZnakTvaru, double VepsanyPrumer) const;
    void VyberProvedeni(QString &ZnakProvedeni, QString &PopisProvedeni, int Index) const;
    // The inscribed-circle diameter: ISO from the two-digit edge-length code, ANSI from the size
    // in eighths of an inch; 0 for a shape, code or system not listed.
    double VyberVepsaneKruznice(int IndexZnaceni, QChar ZnakTvaru, int DelkaHrany) const;
    // Thickness and corner radius by their code text; 0 for a code or system not listed.
    void VyberTloustky(int IndexZnaceni, const QString &ZnakTloustky, double &TloustkaDesticky) const;
    void VyberRadiusu(int IndexZnaceni, const QString &ZnakRadiusu, double &RadiusDesticky) const;
    // The two angles of an ISO wiper insert; "?" for a letter not listed.
    void VyberUhluNastaveni(QChar ZnakUhlu, QString &Uhel) const;
    void VyberUhluFazetky(QChar ZnakUhlu, QString &Uhel) const;
    void VyberRezneHrany(QString &ZnakRezneHrany, QString &PopisRezneHrany, int Index) const;
    void VyberSmeruPosuvu(QString &ZnakPosuvu, QString &PopisPosuvu, int Index) const;
};

// The decoder the sheet uses.
extern const TDesticky Desticky;

} // namespace BritDesticky
