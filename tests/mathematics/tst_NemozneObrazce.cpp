#include "frame/VystupyStranek.h"
#include "mathematics/circle/KruhL.h"
#include "mathematics/cuboid/HranolL.h"
#include "mathematics/cylinder/ValecL.h"
#include "mathematics/ellipse/ElipsaL.h"
#include "mathematics/polygon/PravidelnyMnohouhelnikL.h"
#include "mathematics/rectangle/PravouhelnikL.h"
#include "mathematics/rhombus/KosouhelnikL.h"
#include "mathematics/sphere/KouleL.h"
#include "mathematics/trapezoid/LichobeznikL.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/mathematics/PripravekObrazce.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The numbers every input of a formula variant takes in turn: two inputs equal, one twice the
// other and one far above it make the impossible figures (a diagonal not longer than a side, a
// perimeter below twice a side, an inner diameter not below the outer one, a height above the
// diameter, fewer than three sides) and 180 is the bound of every angle.
const QList<double> Cisla = { 1, 2, 180 };

// Every way of giving N inputs a number of Cisla.
QList<QList<double>> Kombinace(qsizetype N)
{
    QList<QList<double>> kombinace = { {} };
    for (qsizetype i = 0; i < N; ++i) {
        QList<QList<double>> delsi;
        for (const QList<double> &k : kombinace) {
            for (double x : Cisla)
                delsi.append(k + QList<double> { x });
        }
        kombinace = delsi;
    }
    return kombinace;
}

// What a press left in the field Pole of a result: nothing (0) with the message line saying why,
// or a finite number above zero (a side count of three at least) inside the field's range and
// strictly below its angle bound Mez (0: none), the page's valid result. A field that reads 0
// without a message holds a result too small for its decimals, which the model computed above
// zero. Popis names the case.
void OveritVysledek(const QWidget *Pole, double Model, const QString &Zprava, double Mez, const char *Kod,
    const QString &Popis)
{
    const QByteArray nazev = Popis.toUtf8();
    const double x = pripravek::Hodnota(Pole);
    const bool platny = VystupyStranek::Najit(QLatin1String(Kod))->SpravnyVysledek();
    QVERIFY2(std::isfinite(x), nazev);
    if (x == 0) {
        QVERIFY2(!Zprava.isEmpty() || (std::isfinite(Model) && Model > 0), nazev);
        QVERIFY2(!platny, nazev);
        return;
    }
    QVERIFY2(Zprava.isEmpty(), nazev);
    QVERIFY2(platny, nazev);
    const auto *spin = qobject_cast<const platform::SpinEdit *>(Pole);
    QVERIFY2(spin ? x >= 3 : x > 0, nazev);
    QVERIFY2(Mez == 0 || x < Mez, nazev);
    const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole);
    if (cislo && cislo->minValue() != cislo->maxValue())
        QVERIFY2(x <= cislo->maxValue(), nazev);
}

// The sheet L of the figure with the command code Kod, opened by its action Akce: every line of
// its priority lists, on every shape it serves, with its inputs alone filled by every
// combination of Cisla, pressed; Model is the figure's model object.
template<typename L, typename M>
void OveritVarianty(TFormHlavni &Okno, const char *Akce, const char *Nazev, const char *Kod, const M &Model)
{
    L *list = pripravek::Otevrit<L>(Okno, Akce, Nazev);
    QVERIFY(list);
    const auto &popis = list->PopisObrazce();
    QList<QWidget *> vsechna;
    for (const auto &b : popis.Vazby)
        vsechna.append(list->Pole(b.Velicina));
    const int typu = list->Volba() ? int(list->Volba()->items().size()) : 1;
    for (const auto *tabulka : { &popis.Poradi, &popis.Posledni }) {
        for (const auto &radek : *tabulka) {
            double M::*pole = nullptr;
            for (const auto &b : popis.Vazby) {
                if (b.Velicina == radek.Vysledek)
                    pole = b.Pole;
            }
            double mez = 0;
            for (const auto &u : popis.Uhly) {
                if (u.Velicina == radek.Vysledek)
                    mez = u.Mez;
            }
            for (int typ = 0; typ < typu; ++typ) {
                if (!obrazec::PlatiPro(radek.Situace, typ))
                    continue;
                if (list->Volba())
                    list->Volba()->setItemIndex(typ);
                for (const QList<double> &cisla : Kombinace(radek.Vstupy.size())) {
                    QList<std::pair<QWidget *, double>> vstupy;
                    QStringList text;
                    for (qsizetype i = 0; i < cisla.size(); ++i) {
                        // A side count is given from 3 on.
                        QWidget *vstup = list->Pole(radek.Vstupy[i]);
                        const double x = qobject_cast<platform::SpinEdit *>(vstup) ? cisla[i] + 2 : cisla[i];
                        vstupy.append({ vstup, x });
                        text << list->Tlacitko(radek.Vstupy[i])->text() + QLatin1Char(' ')
                                + QString::number(x);
                    }
                    pripravek::Vyplnit(vsechna, vstupy);
                    list->Tlacitko(radek.Vysledek)->click();
                    OveritVysledek(list->Pole(radek.Vysledek), Model.*pole, list->Hlaseni()->text(), mez, Kod,
                        QStringLiteral("shape %1, %2 by variant %3 from %4")
                            .arg(typ)
                            .arg(list->Tlacitko(radek.Vysledek)->text())
                            .arg(radek.Cislo)
                            .arg(text.join(QStringLiteral(", "))));
                    if (QTest::currentTestFailed())
                        return;
                }
            }
        }
    }
}

} // namespace

// Every formula variant of every figure sheet, its inputs numbers that make impossible figures
// beside possible ones: no press leaves a field with NaN, an infinity, a number of zero or below
// or an angle at or beyond its bound; it writes a valid result or nothing, and then says why.
class tst_NemozneObrazce : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;

private Q_SLOTS:
    void initTestCase()
    {
        FOkno = obrazec_test::OtevritOkno("aPravouhelnik", "tsPravouhelnik");
        QVERIFY(FOkno);
    }
    void init() { obrazec_test::ObnovitNastaveni(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }
    void cleanupTestCase() { obrazec_test::ZavritOkno(FOkno); }

    void pravouhelnik()
    {
        OveritVarianty<TListPravouhelnik>(
            *FOkno, "aPravouhelnik", "tsPravouhelnik", "C04", Pravouhelnik::Model);
    }
    void kosouhelnik()
    {
        OveritVarianty<TListKosouhelnik>(*FOkno, "aKosouhelnik", "tsKosouhelnik", "C05", Kosouhelnik::Model);
    }
    void lichobeznik()
    {
        OveritVarianty<TListLichobeznik>(*FOkno, "aLichobeznik", "tsLichobeznik", "C06", Lichobeznik::Model);
    }
    void pravidelnyMnohouhelnik()
    {
        OveritVarianty<TListPravidelnyMnohouhelnik>(*FOkno, "aPravidelnyMnohouhelnik",
            "tsPravidelnyMnohouhelnik", "C07", PravidelnyMnohouhelnik::Model);
    }
    void kruh() { OveritVarianty<TListKruh>(*FOkno, "aKruh", "tsKruh", "C08", Kruh::Model); }
    void elipsa() { OveritVarianty<TListElipsa>(*FOkno, "aElipsa", "tsElipsa", "C09", Elipsa::Model); }
    void hranol() { OveritVarianty<TListHranol>(*FOkno, "aHranol", "tsHranol", "C11", Hranol::Model); }
    void valec() { OveritVarianty<TListValec>(*FOkno, "aValec", "tsValec", "C12", Valec::Model); }
    void koule() { OveritVarianty<TListKoule>(*FOkno, "aKoule", "tsKoule", "C13", Koule::Model); }
};

PELVANT_TEST(tst_NemozneObrazce)
#include "tst_NemozneObrazce.moc"
