// The handlers of the two-points sheet: opening it and the change of a coordinate.
#include "mathematics/Matematika.h"
#include "mathematics/two_points/GrafMeziBody.h"
#include "mathematics/two_points/MeziBody.h"
#include "mathematics/two_points/MeziBodyL.h"

#include "frame/Nastaveni.h"
#include "frame/Varianty.h"
#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/NumericEdit.h"

#include <algorithm>
#include <initializer_list>

void TListMeziBody::aMeziBodyExecute(QObject *)
{
    ZapnoutPrikaz("aMeziBody", "C10");
    MeziBodyChange();
    activate();
}

void TListMeziBody::MeziBodyChange()
{
    using MeziBody::BodA;
    using MeziBody::BodB;
    using MeziBody::BodS;
    const std::initializer_list<platform::NumericEdit *> vysledky
        = { jvceMeziBodyBodSx, jvceMeziBodyBodSy, jvceMeziBodyVzdalenostAB, jvceMeziBodyUhelAB };
    for (platform::NumericEdit *pole : vysledky) {
        Nastaveni.BarvaTextu(pole, platform::colors::clBlack);
        Nastaveni.BarvaPozadi(pole, convar::JenProCteni);
    }
    // A coordinate of 0 is one; a point with a coordinate not given is no point: no results.
    const std::initializer_list<platform::NumericEdit *> vstupy
        = { jvceMeziBodyBodAx, jvceMeziBodyBodAy, jvceMeziBodyBodBx, jvceMeziBodyBodBy };
    if (std::any_of(vstupy.begin(), vstupy.end(),
            [](const platform::NumericEdit *p) { return varianty::Prazdne(p) || !varianty::Citelne(p); })) {
        Matematika::StrankaMeziBody.SpravnyVysledek = false;
        for (platform::NumericEdit *pole : vysledky)
            pole->clear();
        for (int rada : { TGrafMeziBody::Vzdalenost, TGrafMeziBody::BodyAB, TGrafMeziBody::Stred })
            chMeziBody->NastavitBody(rada, {});
        return;
    }
    Matematika::StrankaMeziBody.SpravnyVysledek = true;

    BodA.X = jvceMeziBodyBodAx->value();
    BodA.Y = jvceMeziBodyBodAy->value();
    BodB.X = jvceMeziBodyBodBx->value();
    BodB.Y = jvceMeziBodyBodBy->value();
    BodS.X = (BodA.X + BodB.X) / 2;
    BodS.Y = (BodA.Y + BodB.Y) / 2;
    jvceMeziBodyBodSx->setValue(BodS.X);
    jvceMeziBodyBodSy->setValue(BodS.Y);
    jvceMeziBodyVzdalenostAB->setValue(MeziBody::MeziBody.Vzdalenost(BodA, BodB));
    jvceMeziBodyUhelAB->setValue(MeziBody::MeziBody.UhelAB(BodA, BodB));

    const QPointF a(BodA.X, BodA.Y), b(BodB.X, BodB.Y);
    chMeziBody->NastavitBody(TGrafMeziBody::Vzdalenost, { a, b });
    chMeziBody->NastavitBody(TGrafMeziBody::BodyAB, { a, b });
    chMeziBody->NastavitBody(TGrafMeziBody::Stred, { QPointF(BodS.X, BodS.Y) });
    // Both axes end at the larger of the two points' largest coordinates.
    const double maxY = BodA.Y > BodB.Y ? BodA.Y : BodB.Y;
    const double maxX = BodA.X > BodB.X ? BodA.X : BodB.X;
    const double max = maxY > maxX ? maxY : maxX;
    chMeziBody->NastavitMaxima(max, max);

    if (!convar::PouzivatBarvy)
        return;
    for (platform::NumericEdit *pole : vysledky) {
        if (convar::Obarvovat == 0)
            Nastaveni.BarvaTextu(pole, convar::HodnotySpocitane);
        else if (convar::Obarvovat == 1)
            Nastaveni.BarvaPozadi(pole, convar::HodnotySpocitane);
    }
}
