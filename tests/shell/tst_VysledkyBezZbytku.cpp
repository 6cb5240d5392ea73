#include "frame/HlavniRozhrani.h"
#include "frame/MoznostiF.h"
#include "frame/Nastaveni.h"
#include "frame/convar.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// The angles typed into every angle field; every other field takes one number, so that a
// difference of two fields (two equal points, equal diameters) is 0: a whole one and one that no
// double holds (typed with the locale's decimal separator).
const QStringList Uhly = { QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"),
    QStringLiteral("270"), QStringLiteral("360") };
const QStringList Stejne = { QStringLiteral("10"), QStringLiteral("2.2") };

// A field a person types a number into: a numeric or spin field on screen, enabled, not
// read-only.
bool Vstup(const QWidget *Pole)
{
    if (!Pole->isVisible() || !Pole->isEnabled())
        return false;
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return !cislo->isReadOnly();
    if (const auto *spin = qobject_cast<const platform::SpinEdit *>(Pole))
        return !spin->isReadOnly();
    return false;
}

QList<QWidget *> Pole(QWidget *List)
{
    QList<QWidget *> pole;
    for (QWidget *w : List->findChildren<QWidget *>()) {
        if (qobject_cast<platform::NumericEdit *>(w) || qobject_cast<platform::SpinEdit *>(w))
            pole.append(w);
    }
    return pole;
}

// The fields that hold an angle in degrees: those a unit button of degrees converts, and those
// whose row ends in a "°".
QSet<const QWidget *> UhlovaPole(QWidget *List)
{
    QSet<const QWidget *> uhly;
    const QList<QWidget *> pole = Pole(List);
    for (QWidget *w : List->findChildren<QWidget *>()) {
        const auto *tlacitko = qobject_cast<QAbstractButton *>(w);
        if (tlacitko && hlavni::JednotkaTlacitka(tlacitko) == TJednotkaPole::Stupen) {
            uhly.insert(hlavni::PoleJednotky(tlacitko));
            continue;
        }
        const auto *popisek = qobject_cast<QLabel *>(w);
        const QString text = tlacitko ? tlacitko->text() : popisek ? popisek->text() : QString();
        if (text.trimmed() != QStringLiteral("°"))
            continue;
        // The field left of the sign on its row.
        const QWidget *nejblizsi = nullptr;
        for (const QWidget *p : pole) {
            if (p->parentWidget() != w->parentWidget() || p->geometry().right() > w->geometry().left()
                || std::abs(p->geometry().center().y() - w->geometry().center().y()) > p->height() / 2)
                continue;
            if (!nejblizsi || p->geometry().right() > nejblizsi->geometry().right())
                nejblizsi = p;
        }
        if (nejblizsi)
            uhly.insert(nejblizsi);
    }
    return uhly;
}

// The text a field shows.
QString Text(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return cislo->text();
    return static_cast<const platform::SpinEdit *>(Pole)->text();
}

// A residue of rounding shown as a result: a number in E notation far below or above anything
// the inputs (0 to 360) make, or a zero with a sign.
bool Zbytek(const QString &Text)
{
    static const QRegularExpression eNotace(QStringLiteral("E([+-]?\\d+)$"));
    const QRegularExpressionMatch m = eNotace.match(Text);
    if (m.hasMatch()) {
        const int exponent = m.captured(1).toInt();
        return exponent <= -9 || exponent >= 15;
    }
    static const QRegularExpression zapornaNula(QStringLiteral("^-0([.,]0*)?$"));
    return zapornaNula.match(Text).hasMatch();
}

// The offscreen platform cannot raise a window, and says so each time the balloon of a refused
// key asks it: hundreds of times in a sweep. Every other message goes on.
QtMessageHandler PredchoziHlaseni = nullptr;
void BezZvednuti(QtMsgType Typ, const QMessageLogContext &Kontext, const QString &Zprava)
{
    if (Zprava != QLatin1String("This plugin does not support raise()"))
        PredchoziHlaseni(Typ, Kontext, Zprava);
}

} // namespace

// Every calculation page as a user sweeps it, in Czech and in English, after the options
// dialog: the page opened through its action, each of its sub-pages by its tab and each item of
// its choices; its angle fields typed as 0, 90, 180, 270 and 360 and every other field as 10
// (then as 2.2), key by key; every result button pressed, with the fields it overwrote typed again first. No
// numeric field then shows a residue of rounding in E notation (sin 180° as "1,22E-16", a
// difference of equal values as "-3,55E-15", a tangent of 90° as "1,63E+16").
// One window serves the whole sweep, one page after another, each page a row of its own.
class tst_VysledkyBezZbytku : public zametani::TKazdaStranka
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    zametani::TOdpovedi FOdpovedi;
    QStringList FZbytky;
    QSet<QString> FUhlovaPole;
    int FStisku = 0;
    int FStranek = 0; // pages whose sweep began
    bool FPripraveno = false; // the window made

    // Types Text into Pole as a person does: the field focused, its text selected, the keys.
    void Napsat(QWidget *Pole, const QString &Text)
    {
        QVERIFY(testsupport::showFocused(*FOkno, Pole));
        QTest::keyClick(Pole, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Pole, Text);
    }

    void Zkontrolovat(QWidget *List, const QString &Kde)
    {
        for (const QWidget *p : Pole(List)) {
            const QString zaznam = QStringLiteral("%1: %2 = %3").arg(Kde, p->objectName(), Text(p));
            if (p->isVisible() && Zbytek(Text(p)) && !FZbytky.contains(zaznam))
                FZbytky << zaznam;
        }
    }

    // One angle: every input typed, checked (pages that compute as they are typed), then each
    // button pressed and checked, the inputs it changed typed again before the next one.
    void Zamest(QWidget *List, const QString &Kde, const QString &Uhel, const QString &Delka)
    {
        const QSet<const QWidget *> uhly = UhlovaPole(List);
        QList<std::pair<QWidget *, QString>> napsano;
        for (QWidget *p : Pole(List)) {
            if (!Vstup(p))
                continue;
            if (uhly.contains(p))
                FUhlovaPole.insert(p->objectName());
            Napsat(p, uhly.contains(p) ? Uhel : Delka);
            napsano.append({ p, Text(p) });
        }
        Zkontrolovat(List, Kde + QStringLiteral(" typed"));
        QList<QPushButton *> tlacitka;
        for (QPushButton *b : List->findChildren<QPushButton *>()) {
            if (b->isVisible() && b->isEnabled())
                tlacitka.append(b);
        }
        for (QPushButton *b : std::as_const(tlacitka)) {
            for (const auto &[p, text] : std::as_const(napsano)) {
                if (Vstup(p) && Text(p) != text)
                    Napsat(p, uhly.contains(p) ? Uhel : Delka);
            }
            if (!b->isVisible() || !b->isEnabled())
                continue;
            QTest::mouseClick(b, Qt::LeftButton);
            ++FStisku;
            Zkontrolovat(List, Kde + QLatin1Char(' ') + b->objectName());
        }
    }

    // Every angle, for each item of each choice on screen.
    void ZamestVolby(QWidget *List, const QString &Kde)
    {
        QList<platform::RadioGroup *> volby;
        for (platform::RadioGroup *g : List->findChildren<platform::RadioGroup *>()) {
            if (g->isVisible() && g->isEnabled())
                volby.append(g);
        }
        const auto uhly = [&](const QString &Volba) {
            for (const QString &stejne : Stejne) {
                const QString delka = QString(stejne).replace(QLatin1Char('.'), QLocale().decimalPoint());
                for (const QString &uhel : Uhly)
                    Zamest(List, QStringLiteral("%1%2 at %3°, %4").arg(Kde, Volba, uhel, delka), uhel, delka);
            }
        };
        if (volby.isEmpty())
            uhly(QString());
        for (platform::RadioGroup *g : std::as_const(volby)) {
            const QList<QRadioButton *> polozky = g->findChildren<QRadioButton *>();
            for (QRadioButton *polozka : polozky) {
                if (!polozka->isVisible() || !polozka->isEnabled())
                    continue;
                QTest::mouseClick(polozka, Qt::LeftButton, {}, QPoint(4, polozka->height() / 2));
                uhly(QStringLiteral(" [%1]").arg(polozka->text()));
            }
        }
    }

public:
    ~tst_VysledkyBezZbytku() override
    {
        platform::setModalResponder(&testsupport::modals());
        FOkno.reset();
        delete FormMoznosti;
        FormMoznosti = nullptr;
        pripravek::ZpetDoCestiny();
    }

private Q_SLOTS:
    // The hardness and paper libraries take the decimal separator of the process's locale when
    // they are loaded, as on a desktop of that language: each language is swept in a process
    // started in it (two CTest entries), Czech where the decimal separator is a comma. The window
    // is made before the first page.
    void initTestCase()
    {
        PredchoziHlaseni = qInstallMessageHandler(BezZvednuti);
        if (std::exchange(FPripraveno, true))
            return;
        FormMoznosti = new TFormMoznosti;
        FOkno = pripravek::OknoVJazyce(zametani::Jazyk());
        QVERIFY(FOkno);
        // The options dialog first, confirmed as it stands.
        testsupport::modals().expectDialog([](QDialog &d) {
            d.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
            return d.result();
        });
        FOkno->Akce(QStringLiteral("aMoznosti"))->trigger();
        testsupport::modals().verifyAllUsed();
        platform::setModalResponder(&FOdpovedi);
    }
    void cleanupTestCase() { qInstallMessageHandler(std::exchange(PredchoziHlaseni, nullptr)); }

    void kazdaStranka_data() { zametani::RadkyStranek(); }
    void kazdaStranka()
    {
        QFETCH(QString, akce);
        QVERIFY(FOkno);
        ++FStranek;
        FZbytky.clear();
        QString kde;
        platform::TabSheet *list = zametani::OtevritAkci(*FOkno, akce, kde);
        QVERIFY2(list, qPrintable(akce));
        zametani::Projit(list, kde, [&](const QString &Kde) { ZamestVolby(list, Kde); });
        QVERIFY2(FZbytky.isEmpty(), qPrintable(FZbytky.join(QLatin1Char('\n'))));
    }

    // The sweep of every page reached the angle fields of the pages that turn degrees into
    // trigonometry, and pressed the result buttons.
    void zametenoVse()
    {
        if (FStranek < Prikazy::Vse().size())
            QSKIP("only some of the pages were swept");
        for (const char *uhel : { "jvceGfUhel", "jvceSoAmplituda", "jvceTrojuhUhelA", "jvceKruhUhel",
                 "jvceKosouhUhelA", "jvceLichoUhelA", "jvcePravOtvPrvniUhel", "jvcePravOtvUhelPrimky",
                 "jvceSpicVrtUhel", "jvceKuzelUhelKuzelu", "jvceTloTriskySoNastaveni", "jvcePkOkSklonS" })
            QVERIFY2(FUhlovaPole.contains(QLatin1String(uhel)), uhel);
        QVERIFY2(FStisku > 1000, qPrintable(QString::number(FStisku)));
    }
};

PELVANT_TEST(tst_VysledkyBezZbytku)
#include "tst_VysledkyBezZbytku.moc"
