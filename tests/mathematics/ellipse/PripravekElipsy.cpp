/*
 * Backs the ellipse sheet's tests with fixed tables keyed by quantity, for symbols, sample values
 * and marking methods, and reads the warning balloon from the shared data module.
 */
#include "tests/mathematics/ellipse/PripravekElipsy.h"

#include "frame/DataModul.h"
#include "tests/machining/PripravekObrabeni.h"

#include <QMap>
#include <QTimer>

namespace elipsa_test {

const char *Nazev(V Velicina)
{
    // Indexed by the enumerator's number, so the order must follow TVelicinaElipsa.
    static const char *const nazvy[] = { "D", "d", "a", "b", "O", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

THodnoty Hodnoty(const QList<V> &Veliciny)
{
    // O and S must agree with the axes to three places: S = π·10·5 = 157.0796, entered as 157.08.
    static const QMap<V, double> hodnoty
        = { { D, 20 }, { d, 10 }, { a, 10 }, { b, 5 }, { O, 48.442 }, { S, 157.08 } };
    return obrazec_test::Hodnoty(hodnoty, Veliciny);
}

TPripravek::TPripravek()
    : obrazec_test::TPripravek<TListElipsa, V> { "aElipsa", "tsElipsa", elipsa_test::Vsechny,
        &elipsa_test::Nazev, {}, {} }
{ }

void TPripravek::Oznacit(V Velicina, quint16 Varianta) const
{
    using P = Matematika::TElipsa;
    // A quantity without an entry would yield a null method pointer, and calling through it is
    // undefined.
    static const QMap<V, void (P::*)(quint16)> metody
        = { { D, &P::ObarveniOsaHlavni }, { d, &P::ObarveniOsaVedlejsi }, { a, &P::ObarveniPoloosaHlavni },
              { b, &P::ObarveniPoloosaVedlejsi }, { O, &P::ObarveniObvod }, { S, &P::ObarveniObsah } };
    (Matematika::StrankaElipsa.*metody[Velicina])(Varianta);
}

bool TPripravek::Varovani() const
{
    const platform::BalloonHint *bublina = dm->jvbhNapoveda.get();
    if (!bublina->isShowing())
        return false;
    const QTimer *cas = bublina->findChild<QTimer *>();
    return bublina->control() == List->lblElipsaZaokrouhleni
        && bublina->text() == pripravek::Obecne("rsZAOKROUHLENI")
        && bublina->header() == pripravek::Obecne("rsVAROVANI")
        && bublina->icon() == platform::BalloonHint::Icon::Warning && cas && cas->interval() == 5000;
}

bool TTest::Obnovit()
{
    // The balloon hangs on the data module, so one left by an earlier test could still satisfy
    // Varovani.
    dm->jvbhNapoveda->cancelHint();
    return F.Obnovit();
}

} // namespace elipsa_test
