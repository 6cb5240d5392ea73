#pragma once

#include "frame/KostraListu.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class ComboBox;
}

namespace presnost {
class TSeznamVysledku;
}

// The casting-deviation sheet ("tsUchylkyOdlitku", reached from the former menus only) after
// ČSN 01 4470: the limit deviation (±) of a casting dimension from the nominal dimension, the
// governing dimension and the accuracy grade .1 .. .6. It has no valid-result flag, report or
// export; the user adds a shown result to the list with "Přidat". Lengths in millimetres.
class TListUchylkyOdlitku : public TKostraListu
{
    Q_OBJECT

public:
    TListUchylkyOdlitku();

    QLabel *lblUchylOdlJmenovity, *lblUchylOdlSmerodatny, *lblUchylOdlStupen, *lblUchylOdlUchylka,
        *lblUchylOdlUchylkaJ;
    platform::NumericEdit *jvceUchylOdlJmenovity, *jvceUchylOdlSmerodatny, *jvceUchylOdlUchylka;
    QToolButton *sbUchylOdlJmenovity, *sbUchylOdlSmerodatny;
    platform::ComboBox *cbxUchylOdlStupen;
    QPushButton *bbUchylOdlUchylka;
    presnost::TSeznamVysledku *lvUchylkyOdlitku;
    QLabel *lblHlaseniUchylOdlitku;

    // Opens the sheet: the shown result loses its computed look.
    void aUchylkyOdlitkuExecute(QObject *Sender);
    // The read-only look of the result and an empty message, for a change of an input.
    void UchylkyOdlitkuChange(QObject *Sender);
    void bbUchylOdlUchylkaClick();

private:
    void NactiVstupyUchylkyOdlitku();
};
