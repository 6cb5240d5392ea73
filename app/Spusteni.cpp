#include "app/Spusteni.h"

#include "frame/ChranenyVypocet.h"
#include "frame/DataModul.h"
#include "frame/MoznostiF.h"
#include "frame/NahledF.h"
#include "frame/OAplikaciF.h"
#include "frame/ObrazekF.h"
#include "frame/ReportF.h"
#include "frame/UvodF.h"
#include "frame/VyberF.h"
#include "frame/convar.h"
#include "machining/KonverzeF.h"
#include "machining/OdporyDataF.h"
#include "machining/OptimalizaceF.h"
#include "machining/RychlostiDataF.h"
#include "platform/Exception.h"
#include "platform/Modal.h"
#include "precision/PolovinaF.h"
#include "precision/ToleranceF.h"
#include "shell/HlavniF.h"
#include "tables/BritoveDesticky7F.h"
#include "tables/KonstantyDataF.h"
#include "tables/ModulyF.h"
#include "tables/PorMatDataF.h"
#include "tables/RetezyF.h"
#include "tables/UhelSklonuF.h"
#include "tables/ZnackyVelicinDataF.h"

#include <QApplication>
#include <QTimer>

#include <memory>

namespace Spusteni {

namespace {

template<typename T> std::function<void()> Vytvor(T *&globalni)
{
    return [&globalni] { globalni = new T(); };
}

template<typename T> void Zrusit(T *&globalni)
{
    delete globalni;
    globalni = nullptr;
}

} // namespace

QList<TKrok> KrokyVytvoreni()
{
    return {
        { QStringLiteral("0801000"), { Vytvor(FormHlavni), Vytvor(ReportForm) } },
        { QStringLiteral("0802000"), { Vytvor(FormOAplikaci) } },
        { QStringLiteral("0803000"), { Vytvor(FormMoznosti) } },
        { QStringLiteral("0804000"), { Vytvor(FormBritoveDesticky7) } },
        { QStringLiteral("0805000"), { Vytvor(dm) } },
        { QStringLiteral("0806000"), { Vytvor(FormZnackyVelicinData) } },
        { QStringLiteral("0807000"), { Vytvor(FormRetezy) } },
        { QStringLiteral("0808000"), { Vytvor(FormModuly) } },
        { QStringLiteral("0809000"), { Vytvor(FormUhelSklonu) } },
        { QStringLiteral("0810000"), { Vytvor(FormPorMatData) } },
        { QStringLiteral("0811000"), { Vytvor(FormObrazek) } },
        { QStringLiteral("0812000"), { Vytvor(FormTolerance) } },
        { QStringLiteral("0813000"), { Vytvor(FormPolovina) } },
        { QStringLiteral("0814000"), { Vytvor(FormRychlostiData) } },
        { QStringLiteral("0815000"), { Vytvor(FormKonstantyData) } },
        { QStringLiteral("0816000"), { Vytvor(FormOptimalizace) } },
        { QStringLiteral("0817000"), { Vytvor(FormKonverze) } },
        { QStringLiteral("0818000"), { Vytvor(FormOdporyData) } },
        { QStringLiteral("0819000"), { Vytvor(FormNahled) } },
        { QStringLiteral("0821000"), { Vytvor(FormVyber) } },
    };
}

void VytvoritOkna(const QList<TKrok> &kroky)
{
    for (const TKrok &krok : kroky) {
        try {
            for (const auto &vytvor : krok.Vytvor)
                vytvor();
        } catch (const platform::Exception &e) {
            platform::messageBox(
                convar::ChybaKroku(krok.Kod, e.message()), convar::NadpisChyby(), platform::mb::Ok);
        }
    }
}

void ZrusitOkna()
{
    // the reverse of creation, so no window outlives one it may point at
    Zrusit(FormVyber);
    Zrusit(FormNahled);
    Zrusit(FormOdporyData);
    Zrusit(FormKonverze);
    Zrusit(FormOptimalizace);
    Zrusit(FormKonstantyData);
    Zrusit(FormRychlostiData);
    Zrusit(FormPolovina);
    Zrusit(FormTolerance);
    Zrusit(FormObrazek);
    Zrusit(FormPorMatData);
    Zrusit(FormUhelSklonu);
    Zrusit(FormModuly);
    Zrusit(FormRetezy);
    Zrusit(FormZnackyVelicinData);
    Zrusit(dm);
    Zrusit(FormBritoveDesticky7);
    Zrusit(FormMoznosti);
    Zrusit(FormOAplikaci);
    Zrusit(ReportForm);
    Zrusit(FormHlavni);
}

bool ObslouzitUdalost(const std::function<bool()> &udalost)
{
    QString zprava;
    try {
        return udalost();
    } catch (const platform::Exception &e) {
        zprava = modely::TextChyby(e.message());
    } catch (const std::exception &e) {
        zprava = QString::fromLocal8Bit(e.what());
    }
    platform::messageBox(zprava, convar::NazevAplikace, platform::mb::Ok | platform::mb::IconError);
    return false;
}

TAplikace::TAplikace(int &argc, char **argv)
    : QApplication(argc, argv)
{ }

bool TAplikace::notify(QObject *prijemce, QEvent *udalost)
{
    return ObslouzitUdalost([&] { return QApplication::notify(prijemce, udalost); });
}

namespace {

// A step whose window the main window's first show uses.
bool PredZobrazenim(const TKrok &Krok)
{
    return Krok.Kod == QLatin1String("0801000") || Krok.Kod == QLatin1String("0805000")
        || (Krok.Kod == QLatin1String("0821000") && convar::VyberPolozek);
}

} // namespace

QList<TKrok> KrokyPoZobrazeni(const QList<TKrok> &Kroky)
{
    QList<TKrok> pozdeji;
    for (const TKrok &krok : Kroky) {
        if (!PredZobrazenim(krok))
            pozdeji.append(krok);
    }
    return pozdeji;
}

int Spustit(QApplication &aplikace)
{
    QApplication::setApplicationName(convar::NazevAplikace);
    QList<TKrok> pozdeji;
    {
        auto uvod = std::make_unique<TFormUvod>();
        uvod->show();
        uvod->repaint();
        aplikace.processEvents();
        QList<TKrok> kroky = KrokyVytvoreni();
        // The main window reads the settings when it is created: they tell whether its first
        // show opens the quick selection.
        VytvoritOkna({ kroky.takeFirst() });
        pozdeji = KrokyPoZobrazeni(kroky);
        for (const TKrok &krok : std::as_const(kroky)) {
            if (PredZobrazenim(krok))
                VytvoritOkna({ krok });
        }
        // The splash goes away; the main window shows it again on its first show.
        uvod->hide();
        if (FormHlavni)
            FormHlavni->PrevzitUvod(std::move(uvod));
    }
    int vysledek = 0;
    if (FormHlavni) {
        // The windows a user opens later are created once the main window is on screen, or
        // when a command needs them before.
        FormHlavni->OdlozitOkna([pozdeji] { VytvoritOkna(pozdeji); });
        FormHlavni->show();
        QTimer::singleShot(0, FormHlavni, [] { FormHlavni->VytvoritOdlozenaOkna(); });
        vysledek = QApplication::exec();
    }
    ZrusitOkna();
    return vysledek;
}

} // namespace Spusteni
