#include "frame/Varianty.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using TPriprava = std::function<QWidget *()>;

Q_DECLARE_METATYPE(TPriprava)

namespace {

QWidget *Cislo(double Hodnota)
{
    auto *pole = new platform::NumericEdit;
    pole->setValue(Hodnota);
    return pole;
}

// A numeric field of a quantity whose 0 is a value, holding Text as typed.
QWidget *SNulou(const QString &Text)
{
    auto *pole = new platform::NumericEdit;
    varianty::PovolitNulu(pole);
    pole->setText(Text);
    return pole;
}

// A count field of a quantity whose 0 is a value; empty unless Hodnota is given.
QWidget *Pocet(std::optional<double> Hodnota)
{
    auto *pole = new platform::SpinEdit;
    varianty::PovolitNulu(pole);
    pole->setBounds(0, 10);
    if (Hodnota)
        pole->setValue(*Hodnota);
    else
        pole->clear();
    return pole;
}

// A list with two items, Index chosen; an editable one with Text typed over it.
QWidget *Seznam(bool Upravitelny, int Index, const QString &Text = QString())
{
    auto *seznam = new platform::ComboBox;
    seznam->setEditable(Upravitelny);
    seznam->setItems({ QStringLiteral("1:10"), QStringLiteral("1:20") });
    seznam->setItemIndex(Index);
    if (Upravitelny)
        seznam->setText(Text);
    return seznam;
}

} // namespace

// Which fields count as filled when a page tells the computable result buttons: a number above
// zero, 0 only where the quantity may be 0, never a field without a number.
class tst_Varianty : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vyplneno_data()
    {
        QTest::addColumn<TPriprava>("pole");
        QTest::addColumn<bool>("vyplneno");
        QTest::newRow("number above zero") << TPriprava([] { return Cislo(0.5); }) << true;
        QTest::newRow("number zero") << TPriprava([] { return Cislo(0); }) << false;
        QTest::newRow("negative number") << TPriprava([] { return Cislo(-2); }) << false;
        QTest::newRow("lone separator") << TPriprava([] {
            auto *pole = new platform::NumericEdit;
            pole->setText(QStringLiteral(","));
            return pole;
        }) << false;
        QTest::newRow("zero of a quantity that may be 0") << TPriprava([] { return SNulou("0"); }) << true;
        QTest::newRow("empty field of a quantity that may be 0")
            << TPriprava([] { return SNulou(""); }) << false;
        QTest::newRow("lone separator of a quantity that may be 0")
            << TPriprava([] { return SNulou(","); }) << false;
        QTest::newRow("minus alone of a quantity that may be 0")
            << TPriprava([] { return SNulou("-"); }) << false;
        QTest::newRow("count 0 of a quantity that may be 0") << TPriprava([] { return Pocet(0); }) << true;
        QTest::newRow("empty count of a quantity that may be 0")
            << TPriprava([] { return Pocet(std::nullopt); }) << false;
        QTest::newRow("list with a choice") << TPriprava([] { return Seznam(false, 1); }) << true;
        QTest::newRow("list without a choice") << TPriprava([] { return Seznam(false, -1); }) << false;
        QTest::newRow("editable list, typed text")
            << TPriprava([] { return Seznam(true, -1, "1:7"); }) << true;
        QTest::newRow("editable list, item chosen")
            << TPriprava([] { return Seznam(true, 0, "1:10"); }) << true;
        QTest::newRow("editable list, text erased over a choice")
            << TPriprava([] { return Seznam(true, 1, ""); }) << false;
    }
    void vyplneno()
    {
        QFETCH(TPriprava, pole);
        QFETCH(bool, vyplneno);
        const std::unique_ptr<QWidget> w(pole());
        QCOMPARE(varianty::Vyplneno(w.get()), vyplneno);
    }
};

PELVANT_TEST(tst_Varianty)
#include "tst_Varianty.moc"
