#include "frame/HlavniRozhrani.h"
#include "frame/KonverzeJednotek.h"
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
#include <QTest>

#include <memory>

namespace {

using namespace zametani;

// The unit-conversion dialog as a person answers it with OK: the value it gives back.
class TPrevodnik : public TPrevodnikJednotek
{
public:
    std::optional<double> PrevodJednotky(double, const QString &, int) override { return Hodnota; }
    double Hodnota = 0;
};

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
// unit buttons of every page and choice, opened through its action in the process's locale (two
// CTest entries, Czech and English, each taking every other button): the field typed as 30, the
// button pressed, the dialog answering a number beyond the bounds of the fields that have bounds
// and with more decimals than most fields hold. The oracle is a second window of the page, in the
// same situation, where the same value is pasted over the field by hand; both sheets show the
// same in every field, label and list.
class tst_JednotkyJakoPsani : public zametani::TZametaniOblasti
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno, FCerstve;
    TOdpovedi FOdpovedi;
    TPrevodnik FPrevodnik;
    TPrevodnikJednotek *FPuvodni = nullptr;

    void Overit() override
    {
        QFETCH(QString, kod);
        platform::TabSheet *list = Otevrit(FOkno, FOdpovedi, kod);
        platform::TabSheet *cerstvy = Otevrit(FCerstve, FOdpovedi, kod);
        QVERIFY(list && cerstvy);
        FPuvodni = PrevodnikJednotek();
        NastavitPrevodnikJednotek(&FPrevodnik);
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
                QVERIFY(Napsat(*FOkno, pole, QStringLiteral("30")));
                QVERIFY(Napsat(*FCerstve, rucne, QStringLiteral("30")));
                FPrevodnik.Hodnota = 123456.5678;
                QTest::mouseClick(tlacitko, Qt::LeftButton);
                QVERIFY(Vlozit(*FCerstve, rucne, FPrevodnik.Hodnota));
                const QHash<QString, QString> po = Snimek(list), rucni = Snimek(cerstvy);
                for (auto it = rucni.begin(); it != rucni.end(); ++it) {
                    if (po.value(it.key()) != it.value())
                        rozdily << QStringLiteral("[%1] %2 after %3: \"%4\", pasted by hand \"%5\"")
                                       .arg(Popis(s), it.key(), nazev, po.value(it.key()), it.value());
                }
            }
        }
        qInfo().noquote() << kod << hotova.size() << "unit buttons";
        QVERIFY2(rozdily.isEmpty(), qPrintable(rozdily.join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    void cleanup()
    {
        if (PrevodnikJednotek() == &FPrevodnik)
            NastavitPrevodnikJednotek(FPuvodni);
        platform::setModalResponder(&testsupport::modals());
        FOkno.reset();
        FCerstve.reset();
        pripravek::ZpetDoCestiny();
    }
};

PELVANT_TEST(tst_JednotkyJakoPsani)
#include "tst_JednotkyJakoPsani.moc"
