#include "tests/mathematics/rectangle/PripravekPravouhelniku.h"

#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/PripravekObrazce.h"

namespace pravouhelnik_test {

const char *Nazev(V Velicina)
{
    static const char *const nazvy[] = { "a", "b", "u", "R", "r", "O", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

THodnoty Hodnoty(const QList<V> &Veliciny)
{
    static const QMap<V, double> hodnoty
        = { { a, 3 }, { b, 4 }, { u, 5 }, { R, 2.5 }, { r, 1.5 }, { O, 14 }, { S, 12 } };
    return obrazec_test::Hodnoty(hodnoty, Veliciny);
}

TPripravek::TPripravek() = default;
TPripravek::~TPripravek() = default;

bool TPripravek::Otevrit()
{
    Okno = obrazec_test::OtevritOkno("aPravouhelnik", "tsPravouhelnik");
    List = Okno ? qobject_cast<TListPravouhelnik *>(Okno->List(QStringLiteral("tsPravouhelnik"))) : nullptr;
    return List != nullptr;
}

void TPripravek::Zavrit()
{
    obrazec_test::ZavritOkno(Okno);
}

platform::NumericEdit *TPripravek::Pole(V Velicina) const
{
    return qobject_cast<platform::NumericEdit *>(List->Pole(Velicina));
}

void TPripravek::Typ(int Typ) const
{
    List->rgpPravouhelnik->setItemIndex(Typ);
}

void TPripravek::Vyplnit(const THodnoty &Hodnoty) const
{
    pripravek::Vyplnit([this](V v) { return List->Pole(v); }, Vsechny, Hodnoty);
}

void TPripravek::Oznacit(V Velicina, quint16 Varianta) const
{
    using P = Matematika::TPravouhelnik;
    static const QMap<V, void (P::*)(quint16)> metody = { { a, &P::ObarveniStranaA },
        { b, &P::ObarveniStranaB }, { u, &P::ObarveniUhlopricka }, { R, &P::ObarveniPolomerO },
        { r, &P::ObarveniPolomerV }, { O, &P::ObarveniObvod }, { S, &P::ObarveniObsah } };
    (Matematika::StrankaPravouhelnik.*metody[Velicina])(Varianta);
}

QList<V> TPripravek::Vstupy() const
{
    QList<V> vstupy;
    for (V v : Vsechny) {
        if (obrazec_test::JeVstup(Pole(v)))
            vstupy.append(v);
    }
    return vstupy;
}

void TPripravek::Oznaceno(const QMap<V, TRole> &Role) const
{
    for (auto it = Role.begin(); it != Role.end(); ++it)
        obrazec_test::OveritZnaceni(Pole(it.key()), it.value(), Nazev(it.key()));
}

} // namespace pravouhelnik_test
