#include "frame/DataModul.h"
#include "frame/Obrazky.h"
#include "frame/convar.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using namespace zametani;

// The controls a person aims at and the figures beside them: buttons, fields, boxes, lists,
// charts and pictures, tab bars and choices; not the labels, whose text is what they show, nor
// the parts of a control (a spin box's edit, a list's viewport), which move with it.
bool Ovladac(const QWidget *w)
{
    const QWidget *rodic = w->parentWidget();
    if (qobject_cast<const QAbstractSpinBox *>(rodic) || qobject_cast<const QComboBox *>(rodic)
        || qobject_cast<const QAbstractScrollArea *>(rodic))
        return false;
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QTabBar *>(w)
        || qobject_cast<const QGroupBox *>(w) || qobject_cast<const PictureBox *>(w);
}

QString Jmeno(const QWidget *w)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// Where each control of the sheet stands in its window (a picture where it shows its picture),
// and the window and the sheet themselves.
using TMista = QHash<const QWidget *, QRect>;
QRect VOkne(const QWidget *w, const QRect &Obdelnik)
{
    return Obdelnik.translated(w->mapTo(w->window(), QPoint(0, 0)));
}
TMista Zmerit(QWidget *List)
{
    TMista mista;
    for (const QWidget *w : List->findChildren<QWidget *>()) {
        if (!w->isVisible() || !Ovladac(w))
            continue;
        const auto *obrazek = qobject_cast<const PictureBox *>(w);
        mista.insert(w, VOkne(w, obrazek && obrazek->hasPicture() ? obrazek->pictureRect() : w->rect()));
    }
    mista.insert(List, VOkne(List, List->rect()));
    mista.insert(List->window(), List->window()->geometry());
    return mista;
}

// The places once the layouts have done their work: a window that grows to what its page needs
// lays its page out again.
TMista Mista(QWidget *List)
{
    TMista mista;
    for (int kolo = 0; kolo < 10; ++kolo) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        TMista ted = Zmerit(List);
        if (ted == mista)
            break;
        mista = std::move(ted);
    }
    return mista;
}

// The controls on screen both times that stand elsewhere or are of another size, with Kdy.
QStringList Posunute(const TMista &Pred, const TMista &Po, const QString &Kdy)
{
    QStringList posunute;
    for (auto it = Po.begin(); it != Po.end(); ++it) {
        const auto pred = Pred.find(it.key());
        if (pred == Pred.end() || *pred == it.value())
            continue;
        const QRect &a = *pred, &b = it.value();
        posunute << QStringLiteral("    %1: %2 %3,%4 %5×%6, before %7,%8 %9×%10")
                        .arg(Jmeno(it.key()), Kdy)
                        .arg(b.x())
                        .arg(b.y())
                        .arg(b.width())
                        .arg(b.height())
                        .arg(a.x())
                        .arg(a.y())
                        .arg(a.width())
                        .arg(a.height());
    }
    std::sort(posunute.begin(), posunute.end());
    return posunute;
}

// The style option a spin box paints with (protected there, reached through a pointer to it).
struct TMoznostiSpinu : QAbstractSpinBox
{
    static QStyleOptionSpinBox Z(const QAbstractSpinBox &Spin)
    {
        QStyleOptionSpinBox moznosti;
        (Spin.*&TMoznostiSpinu::initStyleOption)(&moznosti);
        return moznosti;
    }
};

// The middle of a spin field's arrow (up or down) in its window's coordinates.
QPoint Sipka(const QAbstractSpinBox *Spin, bool Nahoru)
{
    const QStyleOptionSpinBox moznosti = TMoznostiSpinu::Z(*Spin);
    const QRect sipka = Spin->style()->subControlRect(
        QStyle::CC_SpinBox, &moznosti, Nahoru ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, Spin);
    return Spin->mapTo(Spin->window(), sipka.center());
}

// A click of the left button where a person aimed, in the window's coordinates: it lands on
// whatever stands there now.
void Kliknout(QWidget &Okno, QPoint Misto)
{
    QWidget *cil = Okno.childAt(Misto);
    if (!cil)
        cil = &Okno;
    QTest::mouseClick(cil, Qt::LeftButton, {}, cil->mapFrom(&Okno, Misto));
}

// The balloon that refuses a key typed into field Pole ("+", which no field takes): the controls
// of the window that take a click it covers, a line each (none where it shows no balloon).
QStringList Zakryte(QWidget &Okno, QWidget *Pole, const QString &Kde)
{
    QStringList zakryte;
    if (!testsupport::showFocused(Okno, Pole))
        return { QStringLiteral("    %1 %2 takes no focus").arg(Kde, Nazev(Pole)) };
    dm->jvbhNapoveda->cancelHint();
    QTest::keyClick(Pole, Qt::Key_Plus);
    platform::BalloonHint *balonek = dm->jvbhNapoveda.get();
    const QWidget *u = balonek->control();
    if (!balonek->isShowing() || !u || !(u == Pole || u->isAncestorOf(Pole) || Pole->isAncestorOf(u)))
        return {};
    const QRect misto = balonek->geometry();
    QList<std::pair<const QWidget *, QRect>> ovladace;
    for (const QWidget *w : Okno.findChildren<QWidget *>()) {
        // A picture takes a click where it opens its window (a pointing hand says so).
        const bool obrazek = qobject_cast<const PictureBox *>(w) != nullptr;
        if (w->isVisible() && w->isEnabled() && Ovladac(w) && w != u && !w->isAncestorOf(u)
            && !u->isAncestorOf(w) && !qobject_cast<const QGroupBox *>(w)
            && (!obrazek || w->cursor().shape() == Qt::PointingHandCursor))
            ovladace.append({ w, QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) });
    }
    balonek->cancelHint();
    ovladace.append({ u, QRect(u->mapToGlobal(QPoint(0, 0)), u->size()) });
    const auto zakryva = [&ovladace](const QRect &Misto) {
        return std::any_of(
            ovladace.begin(), ovladace.end(), [&Misto](const auto &o) { return o.second.intersects(Misto); });
    };
    if (!zakryva(misto))
        return {};
    // Where it can be helped: a place beside the field, within 48 pixels of it and on the screen
    // as the balloon is kept, that covers none (every second pixel tried).
    const QRect pole(u->mapToGlobal(QPoint(0, 0)), u->size());
    const QRect obrazovka = u->screen()->availableGeometry();
    std::optional<QPoint> volne;
    for (int mezera = 0; mezera <= 48 && !volne; mezera += 2) {
        QList<QPoint> mista;
        for (int x = pole.left() - misto.width() + 1; x <= pole.right(); x += 2) {
            mista << QPoint(x, pole.bottom() + 1 + mezera) << QPoint(x, pole.top() - misto.height() - mezera);
        }
        for (int y = pole.top() - misto.height() + 1; y <= pole.bottom(); y += 2) {
            mista << QPoint(pole.right() + 1 + mezera, y) << QPoint(pole.left() - misto.width() - mezera, y);
        }
        for (QPoint m : std::as_const(mista)) {
            m.setX(qBound(obrazovka.left(), m.x(), obrazovka.right() - misto.width()));
            m.setY(qBound(obrazovka.top(), m.y(), obrazovka.bottom() - misto.height()));
            if (!zakryva(QRect(m, misto.size()))) {
                volne = m;
                break;
            }
        }
    }
    if (!volne)
        return {};
    for (const auto &[w, kde] : std::as_const(ovladace)) {
        if (kde.intersects(misto))
            zakryte << QStringLiteral("    %1 the balloon at %2 covers %3, where %4,%5 covers none")
                           .arg(Kde, Nazev(Pole), Jmeno(w))
                           .arg(volne->x())
                           .arg(volne->y());
    }
    return zakryte;
}

// What the sheet shows: every field's text and every named label's.
QHash<QWidget *, QString> Texty(QWidget *List)
{
    QHash<QWidget *, QString> texty;
    for (QWidget *w : List->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (Textove(w))
            texty.insert(w, Zobrazeny(w));
        else if (auto *popisek = qobject_cast<QLabel *>(w); popisek && !w->objectName().isEmpty())
            texty.insert(w, popisek->text());
        else if (auto *seznam = qobject_cast<platform::ListView *>(w))
            texty.insert(w, Radky(seznam).join(QLatin1Char('\n')));
    }
    return texty;
}

} // namespace

// A page keeps its layout whatever its fields show: the controls (and the pictures where they
// show their pictures) stand where they stood before the first press while numbers are typed,
// while the mouse over a result button shows its hint, after a press has written and marked its
// result (bold, coloured, "≈", a message line), after a count's arrows were clicked and after the
// result was emptied (by keys, or by a changed input). A person who aims at a count's arrow
// before a press hits it after the press: three clicks at the place the arrow had step the count
// three times, each click counted. The balloon that says why a field refused a key covers no
// other control a click lands on. Every result button of every sub-page and choice of every
// page, opened through its action, in a Czech and an English process; and with the fields'
// calculator buttons switched on, a result button of each.
class tst_StalaMista : public zametani::TZametaniOblasti
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TOdpovedi FOdpovedi;
    // The fields' calculator buttons switched on; only the first result button of each sub-page
    // and choice is pressed.
    bool FKalkulacka = false;

    bool Napsat(QWidget *Pole, const QString &Text) { return zametani::Napsat(*FOkno, Pole, Text); }

    // The button pressed after the inputs were filled, with other numbers where the first ones
    // show nothing: the fields and labels it wrote, nothing when it wrote none. The places are
    // held to Pred as the inputs are typed, the mouse shows the button's hint and the press
    // writes its result.
    std::optional<QList<QWidget *>> Vysledek(
        QWidget *List, const QString &Tlacitko, QStringList &Posuny, const TMista &Pred, const QString &Kde)
    {
        for (const bool ruzne : { false, true }) {
            if (!zametani::Vyplnit(*FOkno, List, ruzne))
                return std::nullopt;
            Posuny += Posunute(Pred, Mista(List), Kde + QStringLiteral(" typed"));
            auto *tlacitko = List->findChild<QAbstractButton *>(Tlacitko);
            QTest::mouseMove(tlacitko, tlacitko->rect().center());
            Posuny += Posunute(Pred, Mista(List), Kde + QStringLiteral(" hint shown"));
            const QHash<QWidget *, QString> pred = Texty(List);
            if (!Stisknout(List, Tlacitko))
                return std::nullopt;
            Posuny += Posunute(Pred, Mista(List), Kde + QStringLiteral(" pressed"));
            QList<QWidget *> zapsane;
            const QHash<QWidget *, QString> po = Texty(List);
            for (auto it = po.begin(); it != po.end(); ++it) {
                if (pred.value(it.key()) != it.value())
                    zapsane << it.key();
            }
            if (!zapsane.isEmpty())
                return zapsane;
        }
        return std::nullopt;
    }

    // Three clicks at the place of the arrow of the spin input Spin as it stood after the press:
    // the count each must give; what went otherwise goes to Posuny.
    void Sipky(platform::SpinEdit *Spin, const QString &Kde, QStringList &Posuny)
    {
        const double od = Spin->value();
        const bool nahoru = od + 3 * Spin->singleStep() <= Spin->maximum();
        const double krok = nahoru ? Spin->singleStep() : -Spin->singleStep();
        const QPoint misto = Sipka(Spin, nahoru);
        for (int klik = 1; klik <= 3; ++klik) {
            Kliknout(*FOkno, misto);
            Mista(Spin->window());
            if (Spin->isEmpty() || Spin->value() != od + klik * krok) {
                Posuny << QStringLiteral("    %1 %2: click %3 of the %4 arrow gives \"%5\", not %6")
                              .arg(Kde, Nazev(Spin))
                              .arg(klik)
                              .arg(nahoru ? QStringLiteral("up") : QStringLiteral("down"), Spin->text())
                              .arg(od + klik * krok);
                return;
            }
        }
    }

    void Overit() override
    {
        QFETCH(QString, kod);
        platform::TabSheet *list = Otevrit(FOkno, FOdpovedi, kod);
        QVERIFY2(list, qPrintable(kod));
        if (FKalkulacka) {
            // Switched on with the page on screen, as the options' OK does.
            convar::Kalkulacka = true;
            FOkno->NastavFormatyCisel();
        }
        QStringList posuny, bezVysledku;
        QStringList zakryte;
        for (const TSituace &s : Situace(list)) {
            Ukazat(list, s);
            if (!FKalkulacka) {
                for (QWidget *w : Vstupy(list))
                    zakryte += Zakryte(*FOkno, w, QStringLiteral("[%1]").arg(Popis(s)));
            }
            const TMista pred = Mista(list);
            QStringList tlacitka = Tlacitka(list);
            if (FKalkulacka)
                tlacitka = tlacitka.mid(0, 1);
            for (const QString &tlacitko : std::as_const(tlacitka)) {
                Ukazat(list, s);
                const QString kde = QStringLiteral("[%1] %2").arg(Popis(s), tlacitko);
                const std::optional<QList<QWidget *>> zapsane = Vysledek(list, tlacitko, posuny, pred, kde);
                if (!zapsane) {
                    bezVysledku << kde;
                    continue;
                }
                // Each count input's arrows, aimed after a press.
                for (QWidget *w : Vstupy(list)) {
                    auto *spin = qobject_cast<platform::SpinEdit *>(w);
                    if (!spin || spin->isEmpty())
                        continue;
                    QVERIFY(Stisknout(list, tlacitko));
                    Mista(list);
                    Sipky(spin, kde, posuny);
                    posuny += Posunute(pred, Mista(list), kde + QStringLiteral(" arrows clicked"));
                }
                // The result emptied by keys where its field takes them, else by a change of an
                // input it was computed from.
                QVERIFY(Stisknout(list, tlacitko));
                QList<QWidget *> vysledky = *zapsane;
                vysledky.removeIf([](const QWidget *w) { return !Vstup(w); });
                for (QWidget *w : std::as_const(vysledky))
                    QVERIFY(Napsat(w, QString()));
                if (const QList<QWidget *> vstupy = Vstupy(list); vysledky.isEmpty() && !vstupy.isEmpty())
                    QVERIFY(Napsat(vstupy.first(), Psany(vstupy.first())));
                posuny += Posunute(pred, Mista(list), kde + QStringLiteral(" emptied"));
            }
        }
        if (!bezVysledku.isEmpty())
            qInfo().noquote() << "no result:" << bezVysledku.join(QStringLiteral(", "));
        posuny.removeDuplicates();
        if (!posuny.isEmpty())
            qInfo().noquote() << posuny.join(QLatin1Char('\n'));
        QVERIFY2(posuny.isEmpty(),
            qPrintable(QStringLiteral("%1 controls moved or clicks lost").arg(posuny.size())));
        zakryte.removeDuplicates();
        QVERIFY2(zakryte.isEmpty(), qPrintable(zakryte.join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    // The same with the fields' calculator buttons switched on in the options while the page is
    // on screen: a field takes the room of its button at once, and keeps it. A press of each
    // sub-page and choice.
    void kalkulacka_data()
    {
        QTest::addColumn<QString>("kod");
        for (const Prikazy::TPrikaz &p : Prikazy::Vse())
            QTest::newRow(qPrintable(p.Kod + QLatin1Char(' ') + p.Nazev)) << p.Kod;
    }
    void kalkulacka()
    {
        FKalkulacka = true;
        Overit();
    }

    void cleanup()
    {
        convar::Kalkulacka = false;
        FKalkulacka = false;
        platform::setModalResponder(&testsupport::modals());
        FOkno.reset();
        pripravek::ZpetDoCestiny();
    }
};

PELVANT_TEST(tst_StalaMista)
#include "tst_StalaMista.moc"
