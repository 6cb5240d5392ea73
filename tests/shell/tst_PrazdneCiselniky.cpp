#include "app/Spusteni.h"
#include "frame/HlavniRozhrani.h"
#include "frame/ReportF.h"
#include "frame/Tisk.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

using namespace zametani;

// What every field other than the spin field is typed, and the spin field itself: a number
// inside the bounds of every count, none of them its field's first value.
const QString Ostatni = QStringLiteral("10");
const QString Pocet = QStringLiteral("7");

QString Pismo(const QWidget *Prvek)
{
    const QFont f = Prvek->font();
    return QString(f.bold() ? QStringLiteral(" bold") : QString())
        + (f.strikeOut() ? QStringLiteral(" struck") : QString())
        + (f.underline() ? QStringLiteral(" underlined") : QString());
}

QHash<QString, QStringList> Seznamy(QWidget *List)
{
    QHash<QString, QStringList> seznamy;
    for (const platform::ListView *s : List->findChildren<platform::ListView *>())
        seznamy.insert(s->objectName(), Radky(s));
    return seznamy;
}

// Everything the sheet shows: every field's text, font and colours (an empty field's background
// only), every label (whether it shows a picture), button and list (of a list that a press added to, the rows
// added since Pred), the page's result flag and the report its preview fills.
QStringList Snimek(QWidget *List, const QString &Kod, const QHash<QString, QStringList> &Pred)
{
    QStringList snimek;
    for (QWidget *w : List->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const QString nazev
            = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (qobject_cast<QAbstractSpinBox *>(w)
            || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))) {
            const QString text = Text(w);
            snimek << (text.isEmpty()
                    ? QStringLiteral("%1 empty %2").arg(Nazev(w), platform::fieldBackground(w).name())
                    : QStringLiteral("%1 = \"%2\"%3 %4/%5")
                          .arg(Nazev(w), text, Pismo(w), platform::fieldTextColor(w).name(),
                              platform::fieldBackground(w).name()));
        } else if (auto *popisek = qobject_cast<QLabel *>(w)) {
            const QPixmap obrazek = popisek->pixmap();
            snimek << QStringLiteral("%1: %2%3").arg(nazev, popisek->text(), Pismo(w))
                    + (obrazek.isNull() ? QString() : QStringLiteral(" picture"));
        } else if (auto *tlacitko = qobject_cast<QAbstractButton *>(w)) {
            snimek << QStringLiteral("%1 [%2]%3%4")
                          .arg(nazev, tlacitko->text(), Pismo(w),
                              tlacitko->isChecked() ? QStringLiteral(" checked") : QString());
        } else if (auto *seznam = qobject_cast<platform::ListView *>(w)) {
            const QStringList radky = Radky(seznam), pred = Pred.value(nazev);
            const qsizetype od = radky.mid(0, pred.size()) == pred ? pred.size() : 0;
            for (qsizetype i = od; i < radky.size(); ++i)
                snimek << QStringLiteral("%1 %2 %3: %4")
                              .arg(nazev, od > 0 ? QStringLiteral("added row") : QStringLiteral("row"))
                              .arg(i - od)
                              .arg(radky[i]);
        } else if (auto *vyber = qobject_cast<QComboBox *>(w)) {
            snimek << QStringLiteral("%1 = %2").arg(nazev, vyber->currentText());
        }
    }
    const std::optional<TVystupStranky> vystup = VystupyStranek::Najit(Kod);
    if (!vystup)
        return snimek;
    snimek << QStringLiteral("result: %1").arg(vystup->SpravnyVysledek && vystup->SpravnyVysledek());
    if (vystup->Nahled) {
        // The report form and the print are the program's, shared by every page and window.
        const QList<report::Label *> sestava = ReportForm->findChildren<report::Label *>();
        for (report::Label *l : sestava)
            l->setCaption(QString());
        TiskRTF.TiskovaSestava.clear();
        vystup->Nahled();
        for (const report::Label *l : sestava) {
            if (!l->caption().isEmpty())
                snimek << QStringLiteral("report %1: %2").arg(l->objectName(), l->caption());
        }
        snimek << QStringLiteral("print: ") + QString::fromLatin1(TiskRTF.RtfDokument());
    }
    return snimek;
}

// One press to compare: the fields of the situation as given (the spin field typed or emptied,
// the fields of Prazdna emptied, the others typed), result button Tlacitko pressed.
struct TPripad
{
    TSituace Situace;
    QString Pocet;
    QString Tlacitko;
    QStringList Prazdna;

    QString Popis() const
    {
        return QStringLiteral("[%1] %2 emptied, %3 pressed, also emptied: %4")
            .arg(zametani::Popis(Situace), Pocet, Tlacitko, Prazdna.join(QStringLiteral(", ")));
    }
};

} // namespace

// Every spin field of every page, emptied after a result, is no input: with the field emptied
// by keys, each button of the page gives what the same page gives in a window where the field
// was never filled, with the same other fields: the same fields, marks, lists and messages, the
// same result flag and report. The sheets are the program's own, opened through their actions in
// the process's locale (CTest entries in Czech and in English), the fields typed key by key. For
// each result button a set of other fields is looked for with which the button's formula takes
// the spin field as its input (marked as such), so that a number left behind would show.
class tst_PrazdneCiselniky : public zametani::TZametaniOblasti
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    zametani::TOdpovedi FOdpovedi;
    // The text a field shows once Ostatni is typed (a numeral field takes no digits).
    QHash<QString, QString> FNapsano;

    // A new window of the page of Kod; its sheet.
    platform::TabSheet *Otevrit(const QString &Kod)
    {
        FNapsano.clear();
        return zametani::Otevrit(FOkno, FOdpovedi, Kod);
    }

    bool Napsat(QWidget *Pole, const QString &Text) { return zametani::Napsat(*FOkno, Pole, Text); }

    // The fields of the situation as the case has them, each typed where it shows something
    // else, the spin field last, so that it has the focus. Znovu: the spin field emptied first,
    // then every other field typed again, so that the last change is the same in both windows.
    bool Vyplnit(QWidget *List, const TPripad &Pripad, bool SPoctem, bool Znovu = false)
    {
        const QList<QWidget *> vstupy = Vstupy(List);
        const auto pocet = std::find_if(
            vstupy.begin(), vstupy.end(), [&](const QWidget *p) { return Nazev(p) == Pripad.Pocet; });
        if (pocet == vstupy.end() || (Znovu && !Napsat(*pocet, QString())))
            return false;
        for (QWidget *p : vstupy) {
            const QString nazev = Nazev(p);
            if (nazev == Pripad.Pocet)
                continue;
            const bool prazdne = Pripad.Prazdna.contains(nazev);
            if (!prazdne && !FNapsano.contains(nazev)) {
                if (!Napsat(p, Ostatni))
                    return false;
                FNapsano.insert(nazev, Text(p));
            } else if ((Znovu || Text(p) != (prazdne ? QString() : FNapsano.value(nazev)))
                && !Napsat(p, prazdne ? QString() : Ostatni)) {
                return false;
            }
        }
        return Znovu || Napsat(*pocet, SPoctem ? Pocet : QString());
    }

    static bool Stisknout(QWidget *List, const QString &Tlacitko)
    {
        return zametani::Stisknout(List, Tlacitko);
    }

    // The case as a person comes to it: the fields filled (the spin field typed, or left empty),
    // the button pressed; the spin field emptied by keys, the other fields typed again (so that
    // each one's change runs in both windows), the button pressed once more. What the sheet then
    // shows, and the texts of the boxes that press brought.
    std::optional<QStringList> Provest(QWidget *List, const QString &Kod, const TPripad &Pripad, bool SPoctem)
    {
        if (!Vyplnit(List, Pripad, SPoctem) || !Stisknout(List, Pripad.Tlacitko))
            return std::nullopt;
        if (!Vyplnit(List, Pripad, false, true))
            return std::nullopt;
        const QHash<QString, QStringList> pred = Seznamy(List);
        FOdpovedi.Boxy.clear();
        if (!Stisknout(List, Pripad.Tlacitko))
            return std::nullopt;
        QStringList snimek = Snimek(List, Kod, pred);
        for (const QString &box : std::as_const(FOdpovedi.Boxy))
            snimek << QStringLiteral("box: ") + box;
        return snimek;
    }

    // Whether the button's formula took the spin field as an input with these fields emptied;
    // nothing when the button computes the spin field itself (marked bold).
    std::optional<bool> Vstupem(QWidget *List, const TPripad &Pripad)
    {
        if (!Vyplnit(List, Pripad, true) || !Stisknout(List, Pripad.Tlacitko))
            return false;
        auto *pocet = List->findChild<QWidget *>(Pripad.Pocet);
        if (pocet->font().bold())
            return std::nullopt;
        return platform::fieldTextColor(pocet) == platform::toQColor(convar::HodnotyVstupu);
    }

    // Other fields to empty so that the button's formula takes the spin field: none, then the
    // inputs the formula took instead, one by one (up to three); else all but one or two (a
    // figure whose fields, all typed alike, do not agree takes none).
    std::optional<QStringList> Najit(QWidget *List, TPripad Pripad, const QStringList &Ostatni)
    {
        QList<QStringList> fronta { {} };
        while (!fronta.isEmpty()) {
            Pripad.Prazdna = fronta.takeFirst();
            const std::optional<bool> vstupem = Vstupem(List, Pripad);
            if (!vstupem)
                return std::nullopt;
            if (*vstupem)
                return Pripad.Prazdna;
            if (Pripad.Prazdna.size() >= 3)
                continue;
            for (QWidget *p : Vstupy(List)) {
                const QString nazev = Nazev(p);
                if (nazev != Pripad.Pocet && !Pripad.Prazdna.contains(nazev)
                    && platform::fieldTextColor(p) == platform::toQColor(convar::HodnotyVstupu))
                    fronta.append(Pripad.Prazdna + QStringList { nazev });
            }
        }
        QList<QStringList> ponechane, dvojice;
        for (qsizetype i = 0; i < Ostatni.size(); ++i) {
            ponechane.append({ Ostatni[i] });
            for (qsizetype j = i + 1; j < Ostatni.size(); ++j)
                dvojice.append({ Ostatni[i], Ostatni[j] });
        }
        ponechane += dvojice;
        for (const QStringList &ponechat : std::as_const(ponechane)) {
            Pripad.Prazdna = Ostatni;
            for (const QString &nazev : ponechat)
                Pripad.Prazdna.removeAll(nazev);
            if (Vstupem(List, Pripad).value_or(false))
                return Pripad.Prazdna;
        }
        return std::nullopt;
    }

    // A row for each page that has a spin field.
    QList<zametani::TRadek> RadkyTestu(QChar Oblast) override
    {
        QList<zametani::TRadek> radky = zametani::Stranky(Oblast);
        Otevrit(radky.value(0).Kod);
        if (FOkno) {
            radky.removeIf([this](const zametani::TRadek &r) {
                const platform::TabSheet *list = zametani::Stranka(*FOkno, r.Kod);
                return list && list->findChildren<platform::SpinEdit *>().isEmpty();
            });
        }
        cleanup();
        return radky;
    }

    void Overit() override
    {
        QFETCH(QString, kod);
        // The cases, and the fields that make each button take the spin field, from a window
        // of their own.
        QList<TPripad> pripady;
        QStringList vsechnyPocty;
        {
            platform::TabSheet *list = Otevrit(kod);
            QVERIFY(list);
            for (const platform::SpinEdit *s : list->findChildren<platform::SpinEdit *>())
                vsechnyPocty << s->objectName();
            for (const TSituace &s : zametani::Situace(list)) {
                Ukazat(list, s);
                QStringList ostatni;
                QStringList pocty;
                for (QWidget *p : Vstupy(list)) {
                    if (qobject_cast<platform::SpinEdit *>(p))
                        pocty << Nazev(p);
                    else
                        ostatni << Nazev(p);
                }
                for (const QString &pocet : std::as_const(pocty)) {
                    for (const QString &tlacitko : Tlacitka(list)) {
                        TPripad pripad { s, pocet, tlacitko, {} };
                        pripady.append(pripad);
                        if (!qobject_cast<platform::ResultButton *>(list->findChild<QPushButton *>(tlacitko)))
                            continue;
                        const QStringList bezPoctu
                            = ostatni + (pocty.size() > 1 ? QStringList(pocty) : QStringList());
                        QStringList jine = bezPoctu;
                        jine.removeAll(pocet);
                        Ukazat(list, s);
                        if (const std::optional<QStringList> prazdna = Najit(list, pripad, jine);
                            prazdna && !prazdna->isEmpty()) {
                            pripad.Prazdna = *prazdna;
                            pripady.append(pripad);
                        }
                    }
                }
            }
            cleanup();
        }
        // Every spin field of the page is reached on some page or choice of it.
        QStringList pocty;
        for (const TPripad &p : std::as_const(pripady)) {
            if (!pocty.contains(p.Pocet))
                pocty << p.Pocet;
        }
        vsechnyPocty.sort();
        QStringList dosazene = pocty;
        dosazene.sort();
        QCOMPARE(dosazene, vsechnyPocty);

        // For each spin field, the cases in a window where it is typed and in one where it never is.
        QStringList rozdily;
        for (const QString &pocet : std::as_const(pocty)) {
            QList<QStringList> snimky[2];
            for (const bool sPoctem : { true, false }) {
                platform::TabSheet *list = Otevrit(kod);
                QVERIFY(list);
                for (const TPripad &p : std::as_const(pripady)) {
                    if (p.Pocet != pocet)
                        continue;
                    Ukazat(list, p.Situace);
                    const std::optional<QStringList> snimek = Provest(list, kod, p, sPoctem);
                    QVERIFY2(snimek, qPrintable(p.Popis()));
                    snimky[sPoctem ? 0 : 1].append(*snimek);
                }
                cleanup();
            }
            qsizetype i = 0;
            for (const TPripad &p : std::as_const(pripady)) {
                if (p.Pocet != pocet)
                    continue;
                const QStringList &po = snimky[0][i], &nikdy = snimky[1][i];
                ++i;
                if (po == nikdy)
                    continue;
                QStringList radky;
                for (qsizetype r = 0; r < std::max(po.size(), nikdy.size()); ++r) {
                    if (po.value(r) != nikdy.value(r))
                        radky << QStringLiteral("    emptied: %1\n    never:   %2")
                                     .arg(po.value(r), nikdy.value(r));
                }
                rozdily << p.Popis() + QLatin1Char('\n') + radky.join(QLatin1Char('\n'));
            }
        }
        QVERIFY2(rozdily.isEmpty(), qPrintable(rozdily.join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    void cleanup()
    {
        platform::setModalResponder(&testsupport::modals());
        FOkno.reset();
        FNapsano.clear();
        pripravek::ZpetDoCestiny();
    }
};

PELVANT_TEST(tst_PrazdneCiselniky)
#include "tst_PrazdneCiselniky.moc"
