#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace platform {
class XmlDocument;
}

// Models of seven thread families: dimensions, fundamental deviations, tolerances and limit sizes
// from built-in tables, and the layout of the thread-dimension result list from its row template.
// Lengths are millimetres (inches for TZavitUNx); deviations and tolerances are micrometres in
// qint16 fields whose sums and differences wrap as 16-bit values. -1 marks a value that is not
// defined for the thread type, size, pitch or grade; callers show "-" for it.
namespace Zavity {

enum TTypZavitu : quint8 { tztVnitrni, tztVnejsi }; // nut, bolt
enum TDruhZavituRx : quint8 { dzrValcovy, dzrKuzelovy }; // parallel, taper
enum TRadaUNx : quint8 { prUNC, prUNF, prUNEF, prUN4, prUN6, prUN8, prUN12, prUN16, prUN20, prUN28, prUN32 };
enum TTridaPresnostiUNx : quint8 { tp1AB, tp2AB, tp3AB };

// One row of the result list as NactiSeznam lays it out.
struct TRadekSeznamu
{
    QString Caption;
    QStringList SubItems; // the two value columns
    int ImageIndex = -1;
    int StateIndex = -1;
    int GroupID = -1;
};

// The result list that NactiSeznam fills; the precision page adapts its list view to it. Each
// family's NactiSeznam reads the row template "lng/zavity.xml" anew and lays out the rows of a
// nut or a bolt. A missing template leaves the list as it was, one that cannot be read leaves it
// empty; either sets Hlaseni to its message ("rsNENISOUBOR", "rsCHYBNYSOUBOR") and the file's
// name, which is otherwise left as it is.
class TSeznamRadku
{
public:
    virtual ~TSeznamRadku() = default;
    virtual void Clear() = 0;
    // No repainting between BeginUpdate and EndUpdate.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void Add(const TRadekSeznamu &Radek) = 0;
};

// Public tables: the callers' size and pitch combo boxes list them in this order.
extern const std::array<double, 105> PrumeryM; // M1 to M300, mm
extern const std::array<double, 25> StoupaniM; // 0.2 to 8, mm
extern const std::array<double, 72> PrumeryTr; // Tr 8 to Tr 640, mm
extern const std::array<double, 23> StoupaniTr; // 1.5 to 48, mm
extern const QStringList RozmeryRx; // "1/16" to "6"
extern const QStringList RozmeryUNC, RozmeryUNF, RozmeryUNEF, RozmeryUN4, RozmeryUN6, RozmeryUN8, RozmeryUN12,
    RozmeryUN16, RozmeryUN20, RozmeryUN28, RozmeryUN32;

// Metric ISO thread (60°), M1 to M300 with 25 pitches from 0.2 to 8 mm.
class TZavitM
{
public:
    double Prumer = 0; // input: nominal diameter d
    double Stoupani = 0; // input: pitch P
    double TrojuhelnikH = 0;
    double HloubkaH1 = 0;
    qint16 PolomerDna = 0; // bolt only
    QString DelkaZasroubovani;
    double PrumerVelky = 0;
    double PrumerStredni = 0;
    double PrumerMaly = 0;
    double PrumerMaly3 = 0; // bolt only
    qint16 ZakladniUchylkaVelky = 0;
    qint16 ZakladniUchylkaStredni = 0;
    qint16 ZakladniUchylkaMaly = 0;
    qint16 ToleranceVelky = 0;
    qint16 ToleranceStredni = 0;
    qint16 ToleranceMaly = 0;
    qint16 UchylkaHorniVelky = 0;
    qint16 UchylkaHorniStredni = 0;
    qint16 UchylkaHorniMaly = 0;
    qint16 UchylkaDolniVelky = 0;
    qint16 UchylkaDolniStredni = 0;
    qint16 UchylkaDolniMaly = 0;
    double UchylkaMaly3 = 0; // mm, bolt only
    double RozmerHorniVelky = 0;
    double RozmerDolniVelky = 0;
    double RozmerHorniStredni = 0;
    double RozmerDolniStredni = 0;
    double RozmerHorniMaly = 0;
    double RozmerDolniMaly = 0;

    // Sidx: pitch index 0-24; TidxS: nut grades 4-8 (0-4), bolt grades 3-9 (0-6); PidxS, PidxMV:
    // nut G, H (0, 1), bolt e, f, g, h (0-3); TidxMV: nut TD1 grades 4-8 (0-4), bolt Td grades
    // 4, 6, 8 (0-2); Didx: engagement group S, N, L (0-2).
    void VypocetRozmeru(TTypZavitu TypZavitu, double Prumer, double Stoupani, quint8 Sidx, quint8 TidxS,
        quint8 PidxS, quint8 TidxMV, quint8 PidxMV, quint8 Didx);
    double ZakladniStoupani(quint8 Ridx) const; // coarse pitch; -1 outside 0-104
    double MinimalniStoupani(double Prumer) const; // smallest fine pitch; -1 outside 0.99 < d <= 300
    bool JeStandardniStoupani(quint8 Ridx, quint8 Sidx) const;
    void SeznamStoupani(QStringList &Seznam) const;
    void NactiSeznam(
        TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const;
};

// Trapezoidal thread (30°), Tr 8 to Tr 640 with 23 pitches from 1.5 to 48 mm.
class TZavitTr
{
public:
    double Prumer = 0; // input: nominal diameter d
    double Stoupani = 0; // input: pitch P
    double TrojuhelnikH = 0;
    double HloubkaH1 = 0;
    double HloubkaProfilu = 0;
    double PolomerHrbetu = 0; // bolt only
    double VuleHrbetu = 0;
    double PolomerDna = 0;
    QString DelkaZasroubovani;
    quint16 ZavituNaPalec = 0;
    double PrumerVelky = 0;
    double PrumerVelky4 = 0;
    double PrumerStredni = 0;
    double PrumerMaly = 0;
    double PrumerMaly3 = 0; // bolt only
    qint16 ZakladniUchylkaVelky = 0;
    qint16 ZakladniUchylkaStredni = 0;
    qint16 ZakladniUchylkaMaly = 0;
    qint16 ZakladniUchylkaMaly3 = 0; // bolt only
    qint16 ToleranceVelky = 0;
    qint16 ToleranceStredni = 0;
    qint16 ToleranceMaly = 0;
    qint16 ToleranceMaly3 = 0; // bolt only
    qint16 UchylkaHorniVelky = 0;
    qint16 UchylkaHorniStredni = 0;
    qint16 UchylkaHorniMaly = 0;
    qint16 UchylkaHorniMaly3 = 0; // bolt only
    qint16 UchylkaDolniVelky = 0;
    qint16 UchylkaDolniStredni = 0;
    qint16 UchylkaDolniMaly = 0;
    qint16 UchylkaDolniMaly3 = 0; // bolt only
    double RozmerHorniVelky = 0;
    double RozmerDolniVelky = 0;
    double RozmerHorniStredni = 0;
    double RozmerDolniStredni = 0;
    double RozmerHorniMaly = 0;
    double RozmerDolniMaly = 0;
    double RozmerHorniMaly3 = 0; // bolt only
    double RozmerDolniMaly3 = 0; // bolt only

    // Ridx: size row 0-71; Sidx: pitch index 0-22; TidxS: grades 6-9 (0-3) of the pitch diameter
    // and of d3; TidxMV: nut TD1 grade 4 (0), bolt Td grades 4, 6 (0, 1); Didx: N, L (0, 1);
    // PidxcS: "H" (nut), "c", "e", "g" (bolt); PidxcMV: "H" (nut), "h" (bolt).
    void VypocetRozmeru(TTypZavitu TypZavitu, double Prumer, double Stoupani, quint8 Ridx, quint8 Sidx,
        quint8 TidxS, quint8 TidxMV, quint8 Didx, QChar PidxcS, QChar PidxcMV);
    double ZakladniStoupani(quint8 Ridx) const; // preferred pitch; -1 outside 0-71
    bool JeSpravneStoupani(quint8 Ridx, quint8 Sidx) const; // admissible
    bool JeStandardniStoupani(quint8 Ridx, quint8 Sidx) const;
    void SeznamStoupani(QStringList &Seznam) const;
    void NactiSeznam(
        TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const;
};

// Whitworth thread (55°), W 3/16 to W 6.
class TZavitW
{
public:
    double Stoupani = 0; // 25.4 / ZavituNaPalec mm
    double TrojuhelnikH = 0;
    double HloubkaH1 = 0;
    double PolomerZaobleniR = 0;
    double ZavituNaPalec = 0; // threads per inch; 4.5, 3.5, 3.25 ... 2.5 occur
    double PrumerVelky = 0;
    double PrumerStredni = 0;
    double PrumerMaly = 0;
    qint16 ToleranceVelky = 0;
    qint16 ToleranceStredni = 0;
    qint16 ToleranceMaly = 0;
    qint16 UchylkaHorniVelky = 0;
    qint16 UchylkaDolniVelky = 0;
    qint16 UchylkaHorniStredni = 0;
    qint16 UchylkaDolniStredni = 0;
    qint16 UchylkaHorniMaly = 0;
    qint16 UchylkaDolniMaly = 0;
    double RozmerHorniVelky = 0;
    double RozmerDolniVelky = 0;
    double RozmerHorniStredni = 0;
    double RozmerDolniStredni = 0;
    double RozmerHorniMaly = 0;
    double RozmerDolniMaly = 0;

    void VypocetRozmeru(TTypZavitu TypZavitu, quint8 Ridx); // Ridx 0-30
    void NactiSeznam(
        TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const;
};

// Parallel pipe thread G (55°, ISO 228-1), G 1/16 to G 6.
class TZavitG
{
public:
    double Stoupani = 0;
    double TrojuhelnikH = 0;
    double VyskaH = 0;
    double PolomerZaobleniR = 0;
    QString DelkaZasroubovani;
    quint16 ZavituNaPalec = 0;
    double PrumerVelky = 0;
    double PrumerStredni = 0;
    double PrumerMaly = 0;
    qint16 UchylkaHorniVelky = 0;
    qint16 UchylkaDolniVelky = 0;
    qint16 UchylkaHorniStredni = 0;
    qint16 UchylkaDolniStredni = 0;
    qint16 UchylkaHorniMaly = 0;
    qint16 UchylkaDolniMaly = 0;
    double RozmerHorniVelky = 0;
    double RozmerDolniVelky = 0;
    double RozmerHorniStredni = 0;
    double RozmerDolniStredni = 0;
    double RozmerHorniMaly = 0;
    double RozmerDolniMaly = 0;

    // Ridx 0-23; Tidx: the bolt's class A (0) or B (1), not read for the nut.
    void VypocetRozmeru(TTypZavitu TypZavitu, quint8 Ridx, quint8 Tidx);
    void NactiSeznam(
        TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const;
};

// Pipe threads sealing on the thread (55°, ISO 7-1): Rp (nut, parallel), Rc (nut, taper), R (bolt).
class TZavitRx
{
public:
    double Stoupani = 0;
    double TrojuhelnikH = 0;
    double VyskaH = 0;
    double PolomerZaobleniR = 0;
    quint16 ZavituNaPalec = 0;
    double PrumerVelky = 0;
    double PrumerStredni = 0;
    double PrumerMaly = 0;
    qint16 Tolerance = 0; // ± of the diameters of Rp
    double RozmerHorniVelky = 0;
    double RozmerDolniVelky = 0;
    double RozmerHorniStredni = 0;
    double RozmerDolniStredni = 0;
    double RozmerHorniMaly = 0;
    double RozmerDolniMaly = 0;
    double TolerancePolohy = 0;
    double DelkaJmenovita = 0;
    double DelkaTolerance = 0;
    double DelkaMaximalni = 0;
    double DelkaMinimalni = 0;
    double PridavekNaMontaz = 0;
    double MinimalniDelkaJmenovita = 0;
    double MinimalniDelkaNejvetsi = 0;
    double MinimalniDelkaNejmensi = 0;

    void VypocetRozmeru(TTypZavitu TypZavitu, TDruhZavituRx DruhZavitu, quint8 Ridx); // Ridx 0-14
    void NactiSeznam(
        TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const;
};

// Armoured-conduit thread (80°, DIN 40430), P 7 to P 48: limit sizes straight from the tables.
class TZavitP
{
public:
    double Stoupani = 0;
    double TrojuhelnikH = 0;
    double HloubkaH1 = 0;
    double PolomerZaobleniR = 0;
    quint16 ZavituNaPalec = 0;
    double PrumerVelky = 0;
    double PrumerStredni = 0;
    double PrumerMaly = 0;
    double RozmerHorniVelky = 0;
    double RozmerDolniVelky = 0;
    double RozmerHorniStredni = 0;
    double RozmerDolniStredni = 0;
    double RozmerHorniMaly = 0;
    double RozmerDolniMaly = 0;

    void VypocetRozmeru(TTypZavitu TypZavitu, quint8 Ridx); // Ridx 0-9
    void NactiSeznam(
        TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const;
};

// Unified inch thread (60°, ASME B1.1 formulas), in inches, rounded as the standard's tables are:
// basic values to six decimal places, allowance, tolerances and limits to four, the internal minor
// diameter of sizes from 0.138 inch on to three (its maximum of class 3B to four).
class TZavitUNx
{
public:
    double Stoupani = 0;
    double TrojuhelnikH = 0;
    double NejmensiVule = 0; // allowance es of the bolt
    double ZavituNaPalec = 0;
    double PrumerVelky = 0;
    double PrumerStredni = 0;
    double PrumerMaly = 0;
    double ToleranceVelky = 0;
    double ToleranceStredni = 0;
    double ToleranceMaly = 0;
    double RozmerHorniVelky = 0;
    double RozmerDolniVelky = 0;
    double RozmerHorniStredni = 0;
    double RozmerDolniStredni = 0;
    double RozmerHorniMaly = 0;
    double RozmerDolniMaly = 0;

    // Threads per inch of size row Ridx of the series; -1 outside the series or its size list.
    double PocetZavituNaPalec(TRadaUNx Rada, quint8 Ridx) const;
    // Zavit: the designation of row Ridx of the series ("#10", "2", "5/16", "1 3/8"); Didx: the
    // engagement group 0-2. A designation that is not a number raises platform::ConversionError.
    void VypocetRozmeru(TTypZavitu TypZavitu, const QString &Zavit, TRadaUNx Rada, TTridaPresnostiUNx Trida,
        quint8 Ridx, quint8 Didx);
    void NactiSeznam(
        TTypZavitu TypZavitu, platform::XmlDocument &XMLDoc, TSeznamRadku &Seznam, QString &Hlaseni) const;
};

// The single instances, created at program start in this order.
extern TZavitM ZavitM;
extern TZavitW ZavitW;
extern TZavitG ZavitG;
extern TZavitRx ZavitRx;
extern TZavitP ZavitP;
extern TZavitTr ZavitTr;
extern TZavitUNx ZavitUNx;

} // namespace Zavity
