#include "precision/thread_deviations/RadkyZavitu.h"

#include "platform/NumberText.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"

#include <type_traits>

namespace radkyzavitu {

namespace {

const QString Pomlcka = QStringLiteral("-");

template<typename M> TRadek<M> L(double M::*Pole, int Mista = -1)
{
    return { .Druh = TDruh::L, .Delka = Pole, .Mista = Mista };
}
template<typename M> TRadek<M> D(qint16 M::*Pole)
{
    return { .Druh = TDruh::D, .Uchylka = Pole };
}
template<typename M> TRadek<M> D3(qint16 M::*Pole, qint16 M::*Tolerance, qint16 M::*Zakladni)
{
    return { .Druh = TDruh::D3, .Uchylka = Pole, .Tolerance = Tolerance, .Zakladni = Zakladni };
}
template<typename M> TRadek<M> R(double M::*Pole)
{
    return { .Druh = TDruh::R, .Delka = Pole };
}
template<typename M> TRadek<M> T(QString M::*Pole)
{
    return { .Druh = TDruh::T, .Retezec = Pole };
}
template<typename M>
TRadek<M> I(
    double M::*Pole, int MistaPalce, std::type_identity_t<double M::*> Test = nullptr, bool Zaporne = false)
{
    return { .Druh = TDruh::I, .Delka = Pole, .Test = Test, .Mista = MistaPalce, .Zaporne = Zaporne };
}

} // namespace

TBunky Delka(double Hodnota, int Mista, const QLocale &Format)
{
    if (Hodnota == -1.0)
        return { Pomlcka, Pomlcka };
    return { platform::formatFixed(Hodnota, Mista, Format), Pomlcka };
}

TBunky Uchylka(qint16 Hodnota, bool Neplati, int Mista, const QLocale &Format)
{
    if (Neplati)
        return { Pomlcka, Pomlcka };
    return { platform::formatFixed(Hodnota / 1000.0, Mista, Format), QString::number(Hodnota) };
}

TBunky ZaokrouhlenaUchylka(double Hodnota, int Mista, const QLocale &Format)
{
    if (Hodnota == -1.0)
        return { Pomlcka, Pomlcka };
    return { platform::formatFixed(Hodnota, Mista, Format),
        QString::number(platform::roundHalfEven(Hodnota * 1000)) };
}

TBunky Text(const QString &Hodnota)
{
    if (Hodnota.isEmpty())
        return { Pomlcka, Pomlcka };
    return { Hodnota, Pomlcka };
}

TBunky Palce(double Hodnota, bool Neplati, int MistaPalce, const QLocale &Format)
{
    if (Neplati)
        return { Pomlcka, Pomlcka };
    return { platform::formatFixed(Hodnota * 25.4, 4, Format),
        platform::formatFixed(Hodnota, MistaPalce, Format) };
}

void Zapsat(platform::ListView &Seznam, int Radek, const TBunky &Bunky)
{
    if (platform::ListItem *polozka = Seznam.item(Radek)) {
        polozka->setSubItem(0, Bunky.Mm);
        polozka->setSubItem(1, Bunky.Treti);
    }
}

const QList<TRadek<Zavity::TZavitM>> &RadkyM(Zavity::TTypZavitu Typ)
{
    using M = Zavity::TZavitM;
    // Rows 0 to 20 of both types.
    const QList<TRadek<M>> prumery = {
        L(&M::PrumerVelky),
        D(&M::ZakladniUchylkaVelky),
        D(&M::ToleranceVelky),
        D3(&M::UchylkaHorniVelky, &M::ToleranceVelky, &M::ZakladniUchylkaVelky),
        D(&M::UchylkaDolniVelky),
        L(&M::RozmerHorniVelky),
        L(&M::RozmerDolniVelky),
        L(&M::PrumerStredni),
        D(&M::ZakladniUchylkaStredni),
        D(&M::ToleranceStredni),
        D3(&M::UchylkaHorniStredni, &M::ToleranceStredni, &M::ZakladniUchylkaStredni),
        D3(&M::UchylkaDolniStredni, &M::ToleranceStredni, &M::ZakladniUchylkaStredni),
        L(&M::RozmerHorniStredni),
        L(&M::RozmerDolniStredni),
        L(&M::PrumerMaly),
        D(&M::ZakladniUchylkaMaly),
        D(&M::ToleranceMaly),
        D3(&M::UchylkaHorniMaly, &M::ToleranceMaly, &M::ZakladniUchylkaMaly),
        D3(&M::UchylkaDolniMaly, &M::ToleranceMaly, &M::ZakladniUchylkaMaly),
        L(&M::RozmerHorniMaly),
        L(&M::RozmerDolniMaly),
    };
    const QList<TRadek<M>> profil = {
        L(&M::Stoupani),
        L(&M::TrojuhelnikH, 6),
        L(&M::HloubkaH1, 6),
        T(&M::DelkaZasroubovani),
    };
    static const QList<TRadek<M>> matice = prumery + profil;
    static const QList<TRadek<M>> sroub = prumery
        + QList<TRadek<M>> { L(&M::PrumerMaly3), R(&M::UchylkaMaly3) } + profil
        + QList<TRadek<M>> { D(&M::PolomerDna) };
    return Typ == Zavity::tztVnitrni ? matice : sroub;
}

const QList<TRadek<Zavity::TZavitTr>> &RadkyTr(Zavity::TTypZavitu Typ)
{
    using M = Zavity::TZavitTr;
    const QList<TRadek<M>> velky = {
        D(&M::ZakladniUchylkaVelky),
        D(&M::ToleranceVelky),
        D3(&M::UchylkaHorniVelky, &M::ToleranceVelky, &M::ZakladniUchylkaVelky),
        D(&M::UchylkaDolniVelky),
        L(&M::RozmerHorniVelky),
        L(&M::RozmerDolniVelky),
    };
    const QList<TRadek<M>> stredniMaly = {
        L(&M::PrumerStredni),
        D(&M::ZakladniUchylkaStredni),
        D(&M::ToleranceStredni),
        D3(&M::UchylkaHorniStredni, &M::ToleranceStredni, &M::ZakladniUchylkaStredni),
        D3(&M::UchylkaDolniStredni, &M::ToleranceStredni, &M::ZakladniUchylkaStredni),
        L(&M::RozmerHorniStredni),
        L(&M::RozmerDolniStredni),
        L(&M::PrumerMaly),
        D(&M::ZakladniUchylkaMaly),
        D(&M::ToleranceMaly),
        D3(&M::UchylkaHorniMaly, &M::ToleranceMaly, &M::ZakladniUchylkaMaly),
        D3(&M::UchylkaDolniMaly, &M::ToleranceMaly, &M::ZakladniUchylkaMaly),
        L(&M::RozmerHorniMaly),
        L(&M::RozmerDolniMaly),
    };
    const QList<TRadek<M>> maly3 = {
        L(&M::PrumerMaly3),
        D(&M::ZakladniUchylkaMaly3),
        D(&M::ToleranceMaly3),
        D3(&M::UchylkaHorniMaly3, &M::ToleranceMaly3, &M::ZakladniUchylkaMaly3),
        D3(&M::UchylkaDolniMaly3, &M::ToleranceMaly3, &M::ZakladniUchylkaMaly3),
        L(&M::RozmerHorniMaly3),
        L(&M::RozmerDolniMaly3),
        L(&M::PolomerHrbetu),
    };
    const QList<TRadek<M>> profil = {
        L(&M::HloubkaProfilu, 2),
        L(&M::Stoupani),
        L(&M::TrojuhelnikH),
        L(&M::HloubkaH1, 2),
        L(&M::VuleHrbetu, 2),
        L(&M::PolomerDna, 2),
        T(&M::DelkaZasroubovani),
    };
    static const QList<TRadek<M>> matice
        = QList<TRadek<M>> { L(&M::PrumerVelky), L(&M::PrumerVelky4) } + velky + stredniMaly + profil;
    static const QList<TRadek<M>> sroub
        = QList<TRadek<M>> { L(&M::PrumerVelky) } + velky + stredniMaly + maly3 + profil;
    return Typ == Zavity::tztVnitrni ? matice : sroub;
}

const QList<TRadek<Zavity::TZavitUNx>> &RadkyUNx()
{
    using M = Zavity::TZavitUNx;
    static const QList<TRadek<M>> radky = {
        I(&M::PrumerVelky, 4),
        I(&M::ToleranceVelky, 4),
        I(&M::RozmerHorniVelky, 4, &M::ToleranceVelky),
        I(&M::RozmerDolniVelky, 4, &M::ToleranceVelky),
        I(&M::PrumerStredni, 4),
        I(&M::ToleranceStredni, 4),
        I(&M::RozmerHorniStredni, 4, &M::ToleranceStredni),
        I(&M::RozmerDolniStredni, 4, &M::ToleranceStredni),
        I(&M::PrumerMaly, 4),
        I(&M::ToleranceMaly, 4),
        I(&M::RozmerHorniMaly, 4, nullptr, true),
        I(&M::RozmerDolniMaly, 4),
        I(&M::Stoupani, 6),
        I(&M::TrojuhelnikH, 6),
        I(&M::NejmensiVule, 6),
    };
    return radky;
}

const QList<TRadek<Zavity::TZavitW>> &RadkyW()
{
    using M = Zavity::TZavitW;
    static const QList<TRadek<M>> radky = {
        L(&M::PrumerVelky),
        D(&M::ToleranceVelky),
        D(&M::UchylkaHorniVelky),
        D(&M::UchylkaDolniVelky),
        L(&M::RozmerHorniVelky),
        L(&M::RozmerDolniVelky),
        L(&M::PrumerStredni),
        D(&M::ToleranceStredni),
        D(&M::UchylkaHorniStredni),
        D(&M::UchylkaDolniStredni),
        L(&M::RozmerHorniStredni),
        L(&M::RozmerDolniStredni),
        L(&M::PrumerMaly),
        D(&M::ToleranceMaly),
        D(&M::UchylkaHorniMaly),
        D(&M::UchylkaDolniMaly),
        L(&M::RozmerHorniMaly),
        L(&M::RozmerDolniMaly),
        L(&M::Stoupani),
        L(&M::TrojuhelnikH),
        L(&M::HloubkaH1),
        L(&M::PolomerZaobleniR),
    };
    return radky;
}

const QList<TRadek<Zavity::TZavitG>> &RadkyG()
{
    using M = Zavity::TZavitG;
    static const QList<TRadek<M>> radky = {
        L(&M::PrumerVelky),
        D(&M::UchylkaHorniVelky),
        D(&M::UchylkaDolniVelky),
        L(&M::RozmerHorniVelky),
        L(&M::RozmerDolniVelky),
        L(&M::PrumerStredni),
        D(&M::UchylkaHorniStredni),
        D(&M::UchylkaDolniStredni),
        L(&M::RozmerHorniStredni),
        L(&M::RozmerDolniStredni),
        L(&M::PrumerMaly),
        D(&M::UchylkaHorniMaly),
        D(&M::UchylkaDolniMaly),
        L(&M::RozmerHorniMaly),
        L(&M::RozmerDolniMaly),
        L(&M::Stoupani),
        L(&M::TrojuhelnikH),
        L(&M::VyskaH),
        L(&M::PolomerZaobleniR),
        T(&M::DelkaZasroubovani),
    };
    return radky;
}

const QList<TRadek<Zavity::TZavitRx>> &RadkyRx(Zavity::TTypZavitu Typ)
{
    using M = Zavity::TZavitRx;
    const QList<TRadek<M>> profil = {
        L(&M::Stoupani),
        L(&M::TrojuhelnikH, 6),
        L(&M::VyskaH),
        L(&M::PolomerZaobleniR),
    };
    // Rp and Rc: the diameters with their tolerance and limits, and the position tolerance.
    static const QList<TRadek<M>> vnitrni = QList<TRadek<M>> {
        L(&M::PrumerVelky),
        D(&M::Tolerance),
        L(&M::RozmerHorniVelky),
        L(&M::RozmerDolniVelky),
        L(&M::PrumerStredni),
        D(&M::Tolerance),
        L(&M::RozmerHorniStredni),
        L(&M::RozmerDolniStredni),
        L(&M::PrumerMaly),
        D(&M::Tolerance),
        L(&M::RozmerHorniMaly),
        L(&M::RozmerDolniMaly),
        L(&M::TolerancePolohy, 1),
    } + profil;
    // R: the diameters and the gauge and useful lengths.
    static const QList<TRadek<M>> vnejsi = QList<TRadek<M>> {
        L(&M::PrumerVelky),
        L(&M::PrumerStredni),
        L(&M::PrumerMaly),
        L(&M::DelkaJmenovita, 1),
        L(&M::DelkaTolerance, 1),
        L(&M::DelkaMaximalni, 1),
        L(&M::DelkaMinimalni, 1),
        L(&M::PridavekNaMontaz, 0),
        L(&M::MinimalniDelkaJmenovita, 0),
        L(&M::MinimalniDelkaNejvetsi, 1),
        L(&M::MinimalniDelkaNejmensi, 1),
    } + profil;
    return Typ == Zavity::tztVnitrni ? vnitrni : vnejsi;
}

const QList<TRadek<Zavity::TZavitP>> &RadkyP()
{
    using M = Zavity::TZavitP;
    // Two decimals throughout: the pitch by the page's places, which are 2 on this sheet.
    static const QList<TRadek<M>> radky = {
        L(&M::PrumerVelky, 2),
        L(&M::RozmerHorniVelky, 2),
        L(&M::RozmerDolniVelky, 2),
        L(&M::PrumerStredni, 2),
        L(&M::RozmerHorniStredni, 2),
        L(&M::RozmerDolniStredni, 2),
        L(&M::PrumerMaly, 2),
        L(&M::RozmerHorniMaly, 2),
        L(&M::RozmerDolniMaly, 2),
        L(&M::Stoupani),
        L(&M::TrojuhelnikH, 2),
        L(&M::HloubkaH1, 2),
        L(&M::PolomerZaobleniR, 2),
    };
    return radky;
}

} // namespace radkyzavitu
