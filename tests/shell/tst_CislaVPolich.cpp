#include "frame/StandardniSestava.h"
#include "frame/convar.h"
#include "platform/NumberText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double Nejvetsi = std::numeric_limits<double>::max();

// The values of the longest texts a field can show: its bounds, a number just inside its upper
// bound with every decimal place taken, one with many digits on either side of the separator; a
// field without bounds the largest double (signed: both), a long number with decimals and a tiny
// one.
QList<double> NejdelsiHodnoty(const platform::NumericEdit &Pole)
{
    if (Pole.minValue() != Pole.maxValue()) {
        const double dolni = std::min(Pole.minValue(), Pole.maxValue());
        const double horni = std::max(Pole.minValue(), Pole.maxValue());
        return { horni, dolni, horni - (horni - dolni) * std::ldexp(1.0, -40), dolni + (horni - dolni) / 3 };
    }
    QList<double> hodnoty { Nejvetsi, 123456789012.34567, 1.0 / 3, 1.2345678901234567e-300 };
    if (Pole.numberKind() != platform::NumberKind::Real)
        hodnoty << -Nejvetsi << -123456789012.34567;
    return hodnoty;
}

// Long numbers a person may type into a field: a third into its range, or numbers of many digits
// whose products and quotients no field shows whole.
QList<double> DlouhaCisla(const platform::NumericEdit &Pole)
{
    if (Pole.minValue() != Pole.maxValue()) {
        const double tretina
            = std::min(Pole.minValue(), Pole.maxValue()) + std::fabs(Pole.maxValue() - Pole.minValue()) / 3;
        return { tretina, tretina };
    }
    return { 1.2345678901234567e100, 123456.78901234567 };
}

// Why a text a field shows, or a report prints of it, does not stand for its value; nothing for a
// field that shows nothing.
QString Necte(const QString &Text, double Hodnota)
{
    return Text.isEmpty() ? QString() : testsupport::notTheValue(Text, Hodnota);
}

// The units of a field's row: a label or a button right of it, on its row, in its parent.
QList<QWidget *> Jednotky(QWidget *Pole)
{
    QList<QWidget *> jednotky;
    for (QWidget *w : Pole->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible() || (!qobject_cast<QLabel *>(w) && !qobject_cast<QAbstractButton *>(w)))
            continue;
        const QRect r = w->geometry();
        if (r.left() >= Pole->geometry().center().x()
            && std::abs(r.center().y() - Pole->geometry().center().y()) < 4
            && r.left() - Pole->geometry().right() < 40)
            jednotky << w;
    }
    return jednotky;
}

// Why the text of a unit is not wholly on screen: a field of its parent lies over it, or it lies
// outside a widget that holds it.
QString Zakryto(const QWidget *Jednotka, const QList<QWidget *> &Pole)
{
    QRect text;
    if (const auto *popisek = qobject_cast<const QLabel *>(Jednotka)) {
        if (const QString proc = testsupport::textOutside(*popisek); !proc.isEmpty())
            return proc;
        const QRect plocha = popisek->contentsRect();
        const QSize velikost = popisek->fontMetrics().size(Qt::TextSingleLine, popisek->text());
        text = QStyle::alignedRect(popisek->layoutDirection(), popisek->alignment(), velikost, plocha);
    } else {
        const QString popis = static_cast<const QAbstractButton *>(Jednotka)->text().trimmed();
        const QSize velikost = Jednotka->fontMetrics().size(Qt::TextSingleLine, popis);
        text = QRect(QPoint(0, 0), velikost);
        text.moveCenter(Jednotka->rect().center());
        QRect r(Jednotka->mapTo(Jednotka->window(), text.topLeft()), text.size());
        for (const QWidget *w = Jednotka->parentWidget(); w; w = w->parentWidget()) {
            if (!QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()).contains(r))
                return QStringLiteral("outside ") + w->objectName();
        }
    }
    text.translate(Jednotka->pos());
    for (const QWidget *p : Pole) {
        if (p->parentWidget() == Jednotka->parentWidget() && p->geometry().intersects(text))
            return QStringLiteral("covered by ") + p->objectName();
    }
    return {};
}

} // namespace

// Every numeric field of every page, each page in a window of its own at the smallest size the
// program allows, with the options that make numbers longest (15 decimal places, trailing zeros):
// written the longest values its range allows, as a page writes them, and then the results of
// every button pressed with long inputs, a field shows its number whole, or in a shorter form that
// lies whole in it and reads back as its value within the form's last digit, never a cut text;
// what a report prints of it is the number whole. A number in any other line edit (a value as
// listed, a combo box's) lies whole in it and stands for the number it holds. A label of a result number
// shows it whole, no number widens the window, and the unit beside a field stays in view, uncovered. Spin
// fields show their bounds whole. The oracles are the line edit's own layout of the text, the program's
// reader of shown numbers and the laid-out geometry.
class tst_CislaVPolich : public zametani::TKazdaStranka
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    zametani::TOdpovedi FOdpovedi;
    QStringList FChyby;
    int FPoli = 0;
    int FStisku = 0;

    void ZkontrolovatText(platform::NumericEdit *Pole, const QString &Kde, const QString &Zapsano)
    {
        const QString zaznam
            = QStringLiteral("%1: %2 = %3%4").arg(Kde, Pole->objectName(), Pole->text(), Zapsano);
        if (!testsupport::shownWhole(*Pole))
            FChyby << zaznam + QStringLiteral(": cut");
        else if (const QString proc = Necte(Pole->text(), Pole->value()); !proc.isEmpty())
            FChyby << zaznam + QStringLiteral(": ") + proc;
        // A report prints the number whole, as the display mask writes it.
        else if (sestava::TextPole(Pole) != Pole->displayText()
            || !Necte(Pole->displayText(), Pole->value()).isEmpty())
            FChyby << zaznam + QStringLiteral(": reported as ") + sestava::TextPole(Pole);
    }

    void ZkontrolovatCislo(platform::NumericEdit *Pole, const QString &Kde)
    {
        for (const double hodnota : NejdelsiHodnoty(*Pole)) {
            Pole->setValue(hodnota);
            ++FPoli;
            ZkontrolovatText(Pole, Kde, QStringLiteral(" (%1)").arg(hodnota, 0, 'g', 17));
        }
    }

    void ZkontrolovatSpin(platform::SpinEdit *Pole, const QString &Kde)
    {
        for (const double hodnota : { Pole->maximum(), Pole->minimum() }) {
            Pole->setValue(hodnota);
            ++FPoli;
            if (!testsupport::shownWhole(*Pole->findChild<QLineEdit *>()))
                FChyby << QStringLiteral("%1: %2 = %3: cut").arg(Kde, Pole->objectName(), Pole->text());
        }
    }

    // What the sub-page shows: every numeric field whole or shorter and read back, every number a
    // label shows whole, every unit in view.
    void ZkontrolovatZobrazene(QWidget *List, const QString &Kde)
    {
        testsupport::layOut();
        QList<QWidget *> pole;
        for (QWidget *p : List->findChildren<QWidget *>()) {
            if (p->isVisible()
                && (qobject_cast<platform::NumericEdit *>(p) || qobject_cast<platform::SpinEdit *>(p)))
                pole << p;
        }
        for (QWidget *p : std::as_const(pole)) {
            if (auto *cislo = qobject_cast<platform::NumericEdit *>(p))
                ZkontrolovatText(cislo, Kde, QString());
            for (const QWidget *jednotka : Jednotky(p)) {
                if (const QString proc = Zakryto(jednotka, pole); !proc.isEmpty())
                    FChyby << QStringLiteral("%1: unit %2 of %3 %4")
                                  .arg(Kde, jednotka->objectName(), p->objectName(), proc);
            }
        }
        // A number in any other line edit (a value as listed, a combo box's) lies whole in it and
        // stands for the number the edit, or its combo box, holds.
        for (QLineEdit *radek : List->findChildren<QLineEdit *>()) {
            if (!radek->isVisible() || qobject_cast<platform::NumericEdit *>(radek)
                || !platform::readDisplayedNumber(radek->text()))
                continue;
            ++FPoli;
            const auto *seznam = qobject_cast<const platform::ComboBox *>(radek->parentWidget());
            const std::optional<platform::DisplayedNumber> cele
                = platform::readDisplayedNumber(seznam ? seznam->text() : radek->text());
            const QString zaznam
                = QStringLiteral("%1: %2 = %3").arg(Kde, zametani::Nazev(radek), radek->text());
            if (!testsupport::shownWhole(*radek))
                FChyby << zaznam + QStringLiteral(": cut");
            else if (!cele)
                FChyby << zaznam + QStringLiteral(": holds no number but ") + seznam->text();
            else if (const QString proc = Necte(radek->text(), cele->value); !proc.isEmpty())
                FChyby << zaznam + QStringLiteral(": ") + proc;
        }
        for (const QLabel *popisek : List->findChildren<QLabel *>()) {
            if (!popisek->isVisible() || !platform::readDisplayedNumber(popisek->text()))
                continue;
            if (const QString proc = testsupport::textOutside(*popisek); !proc.isEmpty())
                FChyby << QStringLiteral("%1: %2 = %3: %4")
                              .arg(Kde, popisek->objectName(), popisek->text(), proc);
        }
    }

    // The fields of the sub-page on screen, each written its values; then every input written a
    // long number and every button pressed, each result shown.
    void Zkontrolovat(QWidget *List, const QString &Kde)
    {
        // What a page focuses shows its number as it is edited: the sweep looks at fields left.
        if (QWidget *zamereno = QApplication::focusWidget())
            zamereno->clearFocus();
        for (platform::NumericEdit *p : List->findChildren<platform::NumericEdit *>()) {
            if (p->isVisible())
                ZkontrolovatCislo(p, Kde);
        }
        for (platform::SpinEdit *p : List->findChildren<platform::SpinEdit *>()) {
            if (p->isVisible())
                ZkontrolovatSpin(p, Kde);
        }
        const int nejmensi = FOkno->minimumWidth();
        for (int i = 0; i < 2; ++i) {
            for (platform::NumericEdit *p : List->findChildren<platform::NumericEdit *>()) {
                if (p->isVisible() && !p->isReadOnly())
                    p->setValue(DlouhaCisla(*p)[i]);
            }
            ZkontrolovatZobrazene(List, Kde);
            QList<QPushButton *> tlacitka;
            for (QPushButton *b : List->findChildren<QPushButton *>()) {
                if (b->isVisible() && b->isEnabled())
                    tlacitka.append(b);
            }
            for (QPushButton *b : std::as_const(tlacitka)) {
                if (!b->isVisible() || !b->isEnabled())
                    continue;
                QTest::mouseClick(b, Qt::LeftButton);
                ++FStisku;
                if (QWidget *zamereno = QApplication::focusWidget())
                    zamereno->clearFocus();
                ZkontrolovatZobrazene(List, Kde + QLatin1Char(' ') + b->objectName());
            }
        }
        // No number widens its page, nor the window (a message line may make it taller).
        if (FOkno->minimumWidth() != nejmensi)
            FChyby << QStringLiteral("%1: the window's smallest width grew from %2 to %3")
                          .arg(Kde)
                          .arg(nejmensi)
                          .arg(FOkno->minimumWidth());
    }

    // A window of its own for each page, in the language the process was started in (the hardness
    // and paper libraries take its decimal separator when they are loaded; each language runs in a
    // process of its own, two CTest entries): the window is as small as the pages it has shown
    // allow. The longest numbers the options give: all fifteen places shown, with trailing zeros.
    bool NoveOkno()
    {
        FOkno.reset();
        FOkno = pripravek::OknoVJazyce(zametani::Jazyk());
        if (!FOkno)
            return false;
        convar::DesetinnychMist = convar::MaxDesetinnychMist;
        convar::DesetinnychMistG = convar::MaxDesetinnychMist;
        convar::VsechnaDesetinnaMista = true;
        convar::KoncoveNuly = true;
        FOkno->NastavFormatyCisel();
        platform::setModalResponder(&FOdpovedi);
        return true;
    }

private Q_SLOTS:
    void cleanupTestCase()
    {
        platform::setModalResponder(&testsupport::modals());
        FOkno.reset();
        convar::NastavitVychoziHodnoty();
        pripravek::ZpetDoCestiny();
    }

    void kazdaStranka_data() { zametani::RadkyStranek(); }
    void kazdaStranka()
    {
        QFETCH(QString, akce);
        QVERIFY(NoveOkno());
        FChyby.clear();
        QString kde;
        platform::TabSheet *list = zametani::OtevritAkci(*FOkno, akce, kde);
        QVERIFY2(list, qPrintable(akce));
        // The smallest window the program allows, once the page is laid out.
        testsupport::layOut();
        FOkno->resize(FOkno->minimumSize());
        QTRY_COMPARE(FOkno->size(), FOkno->minimumSize());
        zametani::Projit(list, kde, [&](const QString &Kde) { Zkontrolovat(list, Kde); });
        QVERIFY2(FChyby.isEmpty(), qPrintable(FChyby.join(QLatin1Char('\n'))));
    }

    // The sweep wrote into the fields of every page and pressed their buttons.
    void zametenoVse()
    {
        QVERIFY2(FPoli > 1000, qPrintable(QString::number(FPoli)));
        QVERIFY2(FStisku > 200, qPrintable(QString::number(FStisku)));
    }
};

PELVANT_TEST(tst_CislaVPolich)
#include "tst_CislaVPolich.moc"
