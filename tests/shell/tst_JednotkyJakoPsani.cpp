#include "frame/HlavniRozhrani.h"
#include "frame/KonverzeJednotek.h"
#include "machining/KonverzeF.h"
#include "platform/NumberText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using namespace zametani;

// The unit-conversion dialog as a person answers it with OK: the value it gives back.
class TPrevodnik : public TPrevodnikJednotek
{
public:
    std::optional<double> PrevodJednotky(std::optional<double>, const QString &, int) override
    {
        return Hodnota;
    }
    double Hodnota = 0;
};

// The boxes as the sweep answers them; a dialog as Prevod answers it, while it is set.
class TOdpovediSPrevodem : public TOdpovedi
{
public:
    std::function<int(QDialog &)> Prevod;

    int dialog(QDialog &Dialog) override { return Prevod ? Prevod(Dialog) : TOdpovedi::dialog(Dialog); }
};

// The unit of the kind's list in which typed decimals weigh most in the field's unit without
// making the number large: the smallest at least twice the field's unit, else the largest.
int JednotkaProDesetinna(const TJednotkyDruhu &Jednotky, int Pole)
{
    double pole = 0;
    platform::tryStringToFloat(Jednotky.Velikosti.value(Pole), pole);
    int vybrana = -1, nejvetsi = -1;
    double vybranyPomer = 0, nejvetsiPomer = 0;
    for (int i = 0; i < Jednotky.Velikosti.size(); ++i) {
        double velikost = 0;
        if (!platform::tryStringToFloat(Jednotky.Velikosti[i], velikost) || !(pole > 0))
            continue;
        const double pomer = velikost / pole;
        if (pomer >= 2 && (vybrana < 0 || pomer < vybranyPomer))
            std::tie(vybrana, vybranyPomer) = std::pair(i, pomer);
        if (nejvetsi < 0 || pomer > nejvetsiPomer)
            std::tie(nejvetsi, nejvetsiPomer) = std::pair(i, pomer);
    }
    return vybrana >= 0 ? vybrana : nejvetsi;
}

// The real dialog answered as a person does: the unit in which typed decimals weigh most chosen,
// 0.0015 typed over the input (more decimals than it shows), the typing ended by Tab and a click
// on OK, by a click on OK or by Enter (Odchod 0, 1, 2). Prevedena: the typed digits converted.
std::function<int(QDialog &)> PsatDoDialogu(int Odchod, std::optional<double> &Prevedena)
{
    return [Odchod, &Prevedena](QDialog &d) {
        auto &f = static_cast<TFormKonverze &>(d);
        TJednotkyDruhu jednotky;
        NacistJednotky(DruhPrevodu(f.JednotkaKonverze), jednotky);
        const int vybrana = JednotkaProDesetinna(jednotky, f.VystupniIndex);
        if (!testsupport::showFocused(f, f.cbxJednotka))
            return int(QDialog::Rejected);
        f.cbxJednotka->setItemIndex(vybrana);
        Q_EMIT f.cbxJednotka->activated(vybrana);
        QTest::keyClick(f.cbxJednotka, Qt::Key_Tab);
        QTest::keyClick(f.jvceVstupni, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.jvceVstupni, Qt::Key_Backspace);
        QTest::keyClicks(
            f.jvceVstupni, QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("0015"));
        testsupport::leaveDialogInput(f.jvceVstupni, f.btnOK, static_cast<testsupport::DialogExit>(Odchod));
        Prevedena = PrevestJednotku(
            0.0015, jednotky.Velikosti.value(vybrana), jednotky.Velikosti.value(f.VystupniIndex));
        return f.result();
    };
}

// The real dialog opened on an empty field: what its input and result show ("|" when both are
// empty), then Enter in the input.
std::function<int(QDialog &)> PotvrditPrazdny(QString &Otevreno)
{
    return [&Otevreno](QDialog &d) {
        auto &f = static_cast<TFormKonverze &>(d);
        Otevreno = f.jvceVstupni->text() + QLatin1Char('|') + f.jvceVysledna->text();
        if (!testsupport::showFocused(f, f.jvceVstupni))
            return int(QDialog::Rejected);
        QTest::keyClick(f.jvceVstupni, Qt::Key_Return);
        return f.result();
    };
}

// What a sheet shows, by name: each field's text, each named label's text, each list's rows.
QHash<QString, QString> Snimek(QWidget *List)
{
    QHash<QString, QString> s;
    for (QWidget *w : List->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(w))
            s.insert(Nazev(w), cislo->displayText());
        else if (const auto *seznam = qobject_cast<const platform::ComboBox *>(w))
            s.insert(Nazev(w), seznam->text());
        else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
            s.insert(Nazev(w), spin->text());
        else if (const auto *popisek = qobject_cast<const QLabel *>(w); popisek && !w->objectName().isEmpty())
            s.insert(w->objectName(), popisek->text());
        else if (const auto *radky = qobject_cast<const platform::ListView *>(w))
            s.insert(w->objectName(), Radky(radky).join(QLatin1Char('\n')));
    }
    return s;
}

// Pastes Hodnota over the field's text as a person does, written to the field's decimal places.
bool Vlozit(QWidget &Okno, platform::NumericEdit *Pole, double Hodnota)
{
    if (!testsupport::showFocused(Okno, Pole))
        return false;
    QTest::keyClick(Pole, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(
        platform::formatFloat(QStringLiteral("0.") + QString(Pole->decimalPlaces(), u'#'), Hodnota));
    QTest::keyClick(Pole, Qt::Key_V, Qt::ControlModifier);
    return true;
}

} // namespace

// A value the unit-conversion dialog gives back goes into its field as a person's own typing
// would: through the page's change handler, held to the field's rule and marked as typed. The
// unit buttons of every page and choice, opened through its action in the process's locale (CTest
// entries in Czech and in English, each taking every other button), three times each:
// - the field typed as 30, the button pressed, the dialog answering a number beyond the bounds of
//   the fields that have bounds and with more decimals than most fields hold;
// - the field typed as 30, the real dialog: a unit larger than the field's chosen, 0.0015 typed
//   (more decimals than the input shows), the typing ended by Tab and a click on OK, by a click
//   on OK or by Enter, in turn from button to button; the value is the conversion of the typed
//   digits;
// - the field emptied, the real dialog: it opens empty, and Enter puts nothing in.
// The oracle is a second window of the page, in the same situation, where the same value is
// pasted over the field by hand (or the field is left empty); both sheets show the same in every
// field, label and list.
class tst_JednotkyJakoPsani : public zametani::TZametaniOblasti
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno, FCerstve;
    TOdpovediSPrevodem FOdpovedi;
    TPrevodnik FPrevodnik;
    std::unique_ptr<TFormKonverze> FDialog;
    TPrevodnikJednotek *FPuvodni = nullptr;

    void Overit() override
    {
        QFETCH(QString, kod);
        platform::TabSheet *list = Otevrit(FOkno, FOdpovedi, kod);
        platform::TabSheet *cerstvy = Otevrit(FCerstve, FOdpovedi, kod);
        QVERIFY(list && cerstvy);
        FPuvodni = PrevodnikJednotek();
        FDialog = std::make_unique<TFormKonverze>();
        QSet<QString> hotova;
        QStringList rozdily;
        const int jazyk = QLocale().decimalPoint() == QLatin1Char(',') ? 0 : 1;
        for (const TSituace &s : Situace(list)) {
            Ukazat(list, s);
            Ukazat(cerstvy, s);
            for (QAbstractButton *tlacitko : list->findChildren<QAbstractButton *>()) {
                platform::NumericEdit *pole = hlavni::PoleJednotky(tlacitko);
                const QString nazev = tlacitko->objectName();
                if (!pole || nazev.isEmpty() || hotova.contains(nazev) || !tlacitko->isVisible()
                    || !tlacitko->isEnabled() || !Vstup(pole))
                    continue;
                hotova.insert(nazev);
                if (hotova.size() % 2 != jazyk)
                    continue;
                auto *druhe = cerstvy->findChild<QAbstractButton *>(nazev);
                platform::NumericEdit *rucne = druhe ? hlavni::PoleJednotky(druhe) : nullptr;
                QVERIFY2(rucne && Vstup(rucne), qPrintable(nazev));
                const auto porovnat = [&](const QString &Jak) {
                    const QHash<QString, QString> po = Snimek(list), rucni = Snimek(cerstvy);
                    for (auto it = rucni.begin(); it != rucni.end(); ++it) {
                        if (po.value(it.key()) != it.value())
                            rozdily << QStringLiteral("[%1] %2 after %3 (%4): \"%5\", by hand \"%6\"")
                                           .arg(Popis(s), it.key(), nazev, Jak, po.value(it.key()),
                                               it.value());
                    }
                };

                QVERIFY(Napsat(*FOkno, pole, QStringLiteral("30")));
                QVERIFY(Napsat(*FCerstve, rucne, QStringLiteral("30")));
                NastavitPrevodnikJednotek(&FPrevodnik);
                FPrevodnik.Hodnota = 123456.5678;
                QTest::mouseClick(tlacitko, Qt::LeftButton);
                QVERIFY(Vlozit(*FCerstve, rucne, FPrevodnik.Hodnota));
                porovnat(QStringLiteral("a value given back"));

                QVERIFY(Napsat(*FOkno, pole, QStringLiteral("30")));
                QVERIFY(Napsat(*FCerstve, rucne, QStringLiteral("30")));
                NastavitPrevodnikJednotek(FDialog.get());
                const int odchod = (hotova.size() / 2) % 3;
                std::optional<double> prevedena;
                FOdpovedi.Prevod = PsatDoDialogu(odchod, prevedena);
                QTest::mouseClick(tlacitko, Qt::LeftButton);
                FOdpovedi.Prevod = nullptr;
                QVERIFY2(prevedena, qPrintable(nazev));
                QVERIFY(Vlozit(*FCerstve, rucne, *prevedena));
                porovnat(QStringList { "Tab", "a click", "Enter" }.at(odchod));

                QVERIFY(Napsat(*FOkno, pole, QString()));
                QVERIFY(Napsat(*FCerstve, rucne, QString()));
                QString otevreno;
                FOdpovedi.Prevod = PotvrditPrazdny(otevreno);
                QTest::mouseClick(tlacitko, Qt::LeftButton);
                FOdpovedi.Prevod = nullptr;
                QVERIFY2(otevreno == QLatin1String("|"), qPrintable(nazev + QStringLiteral(": ") + otevreno));
                porovnat(QStringLiteral("opened on an empty field"));
            }
        }
        qInfo().noquote() << kod << hotova.size() << "unit buttons";
        QVERIFY2(rozdily.isEmpty(), qPrintable(rozdily.join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    void cleanup()
    {
        FDialog.reset();
        if (PrevodnikJednotek() == &FPrevodnik || !PrevodnikJednotek())
            NastavitPrevodnikJednotek(FPuvodni);
        platform::setModalResponder(&testsupport::modals());
        FOkno.reset();
        FCerstve.reset();
        pripravek::ZpetDoCestiny();
    }
};

PELVANT_TEST(tst_JednotkyJakoPsani)
#include "tst_JednotkyJakoPsani.moc"
