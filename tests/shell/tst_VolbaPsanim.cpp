#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"
#include "threads/Zavity.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace zametani;

// What a sheet shows, by name: every field's, box's and named label's text, every list's rows,
// every chart's points.
using TPohled = QMap<QString, QString>;

TPohled Pohled(QWidget *List)
{
    return Obraz(List, QString(), false, true).Prvky;
}

// Where two views of a sheet differ, a line each.
QStringList RozdilyPohledu(const TPohled &Psany, const TPohled &Mysi)
{
    QStringList rozdily;
    for (auto it = Mysi.begin(); it != Mysi.end(); ++it) {
        if (Psany.value(it.key()) != it.value())
            rozdily << QStringLiteral("    %1 \"%2\", picked with the mouse \"%3\"")
                           .arg(it.key(), Psany.value(it.key()), it.value());
    }
    for (auto it = Psany.begin(); it != Psany.end(); ++it) {
        if (!Mysi.contains(it.key()))
            rozdily << QStringLiteral("    %1 \"%2\", not shown after the mouse").arg(it.key(), it.value());
    }
    return rozdily;
}

// A box of a sheet by its name, the n-th of that name.
struct TNazevSeznamu
{
    QString Nazev;
    qsizetype Poradi = 0;
};

TNazevSeznamu NazevSeznamu(QWidget *List, const platform::ComboBox *Seznam)
{
    const QList<platform::ComboBox *> stejne = List->findChildren<platform::ComboBox *>(Seznam->objectName());
    return { Seznam->objectName(), stejne.indexOf(Seznam) };
}

platform::ComboBox *Seznam(QWidget *List, const TNazevSeznamu &Nazev)
{
    return List->findChildren<platform::ComboBox *>(Nazev.Nazev).value(Nazev.Poradi);
}

// A choice in a box, typed in one window and picked with the mouse in the other: where, what,
// and what the typing left on the sheet.
struct TVolba
{
    qsizetype Situace;
    TNazevSeznamu Seznam;
    QString Polozka;
    QString Klavesy;
    TPohled Obraz;
    QStringList Boxy;
};

// A thread whose pitch is typed: its size and pitch as the boxes list them.
struct TZavit
{
    QString Rozmer;
    QString Stoupani;
};

// A page whose pitch check refuses pitches a size does not take: its command code, the tab of
// the family (-1: none), the boxes of the size and the pitch, the button of the result, the
// fields to type before, and which pitch of which size the standard lists (by the boxes' rows).
struct TStranka
{
    const char *Kod;
    int Zalozka;
    const char *Rozmer;
    const char *Stoupani;
    QStringList Tlacitka;
    QList<std::pair<QString, QString>> Vstupy; // a field and its number, written with "."
    std::function<bool(int Rozmer, int Stoupani)> Normalni;
};

// The pages that check the pitch against the size, by the data tags of their rows.
const QList<std::pair<const char *, TStranka>> &StrankyStoupani()
{
    const auto metricke = [](int Rozmer, int Stoupani) {
        return Zavity::TZavitM().JeStandardniStoupani(quint8(Rozmer), quint8(Stoupani));
    };
    static const QList<std::pair<const char *, TStranka>> stranky = {
        { "B08 metric",
            TStranka { "B08", 0, "cbxUchylZavMZavit", "cbxUchylZavMStoupani",
                { QStringLiteral("bbUchylZavMVypocet") }, {}, metricke } },
        { "B08 trapezoidal",
            TStranka { "B08", 5, "cbxUchylZavTrZavit", "cbxUchylZavTrStoupani",
                { QStringLiteral("bbUchylZavTrVypocet") }, {},
                [](int Rozmer, int Stoupani) {
                    return Zavity::TZavitTr().JeSpravneStoupani(quint8(Rozmer), quint8(Stoupani));
                } } },
        { "A09",
            TStranka { "A09", -1, "cbxFrezZavZavit", "cbxFrezZavStoupani",
                { QStringLiteral("bbFrezZavVyoseni"), QStringLiteral("bbFrezZavPosuvMin") },
                { { QStringLiteral("jvceFrezZavPrumer"), QStringLiteral("0.5") },
                    { QStringLiteral("jvceFrezZavOtacky"), QStringLiteral("1000") },
                    { QStringLiteral("jvceFrezZavPosuvZ"), QStringLiteral("0.01") } },
                metricke } },
    };
    return stranky;
}

// A row of the pitches: a page and the rows of its size box from Od to before Do.
struct TRozmery
{
    TStranka Stranka;
    int Od = 0;
    int Do = 0;
};

} // namespace

Q_DECLARE_METATYPE(TRozmery)

// A choice typed into a drop-down box is the one a mouse picks. Every number item of every box of
// every page and choice, typed with the other language's decimal separator ("4.5" in Czech, "4,5"
// in English), leaves the sheet as a mouse pick of the item leaves it in a fresh window that
// walks the same items. Every pitch the standard lists for every size on the pages that check
// the pitch against the size (thread deviations, metric and trapezoidal; thread milling), typed
// key by key and followed by a click on the result button, gives no box, shows the pitch and the
// results of that pitch, as a fresh window where size and pitch are picked with the mouse. In
// the process's language (CTest entries in Czech and in English).
class tst_VolbaPsanim : public zametani::TZametaniOblasti
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TOdpovedi FOdpovedi;
    int FInterval = 0;

    platform::TabSheet *Otevrit(const QString &Kod) { return zametani::Otevrit(FOkno, FOdpovedi, Kod); }

    // The typing of a box ends as a person ends it: an editable box's text with Enter, a search
    // in a closed box with the pause after it.
    static void Dopsat(platform::ComboBox *Seznam)
    {
        if (Seznam->isEditable())
            QTest::keyClick(Seznam, Qt::Key_Return);
        else
            Seznam->endTyping();
    }

    // Each number item of each box of the page's situations, typed with the other separator.
    QList<TVolba> Napsat(platform::TabSheet *List, const QList<TSituace> &Situace)
    {
        QList<TVolba> volby;
        QSet<QString> zametene;
        for (qsizetype i = 0; i < Situace.size(); ++i) {
            Ukazat(List, Situace[i]);
            for (platform::ComboBox *c : List->findChildren<platform::ComboBox *>()) {
                const QString klic = c->objectName() + QLatin1Char('|') + c->items().join(u'|');
                if (!c->isVisible() || !c->isEnabled() || zametene.contains(klic))
                    continue;
                zametene.insert(klic);
                for (const QString &p : c->items()) {
                    const QString klavesy = SJinymOddelovacem(p);
                    if (klavesy.isEmpty())
                        continue;
                    FOdpovedi.Boxy.clear();
                    if (!NapsatDoSeznamu(*FOkno, c, klavesy))
                        QTest::qFail(qPrintable(c->objectName() + QStringLiteral(" cannot be focused")),
                            __FILE__, __LINE__);
                    Dopsat(c);
                    volby.append({ i, NazevSeznamu(List, c), p, klavesy, Pohled(List), FOdpovedi.Boxy });
                }
            }
        }
        return volby;
    }

    void Overit() override
    {
        QFETCH(QString, kod);
        platform::TabSheet *list = Otevrit(kod);
        QVERIFY(list);
        QList<TSituace> situace = Situace(list);
        const QList<TVolba> volby = Napsat(list, situace);
        if (volby.isEmpty())
            return;

        // The fresh window walks the same situations and items.
        list = Otevrit(kod);
        QVERIFY(list);
        situace = Situace(list);
        QStringList chyby;
        auto volba = volby.cbegin();
        for (qsizetype i = 0; i < situace.size(); ++i) {
            Ukazat(list, situace[i]);
            for (; volba != volby.cend() && volba->Situace == i; ++volba) {
                const QString kde = QStringLiteral("[%1] %2: \"%3\" typed")
                                        .arg(Popis(situace[i]), volba->Seznam.Nazev, volba->Klavesy);
                platform::ComboBox *c = Seznam(list, volba->Seznam);
                FOdpovedi.Boxy.clear();
                // An item the box shows already is chosen: typing it changes nothing, nor does
                // the mouse then.
                if (!c || (c->text() != volba->Polozka && !VybratMysi(c, volba->Polozka))) {
                    chyby << kde + QStringLiteral(": the mouse cannot pick \"%1\"").arg(volba->Polozka);
                    continue;
                }
                QStringList rozdily = RozdilyPohledu(volba->Obraz, Pohled(list));
                if (volba->Boxy != FOdpovedi.Boxy)
                    rozdily << QStringLiteral("    boxes \"%1\", picked with the mouse \"%2\"")
                                   .arg(volba->Boxy.join(u'|'), FOdpovedi.Boxy.join(u'|'));
                if (!rozdily.isEmpty())
                    chyby << kde + QLatin1Char('\n') + rozdily.join(u'\n');
            }
        }
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(u'\n')));
    }

    // Clicks the buttons, the results of the inputs as they stand.
    static void Kliknout(QWidget *List, const QStringList &Tlacitka)
    {
        for (const QString &t : Tlacitka)
            QTest::mouseClick(List->findChild<QAbstractButton *>(t), Qt::LeftButton);
    }

    // The page of Stranka opened in a new window, its family's tab clicked, its fields typed.
    platform::TabSheet *OtevritZavity(const TStranka &Stranka)
    {
        platform::TabSheet *list = Otevrit(QLatin1String(Stranka.Kod));
        if (!list)
            return nullptr;
        if (Stranka.Zalozka >= 0) {
            QTabBar *zalozky = list->findChild<platform::PageControl *>()->tabBar();
            QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(Stranka.Zalozka).center());
        }
        for (const auto &[pole, cislo] : Stranka.Vstupy) {
            if (!zametani::Napsat(*FOkno, list->findChild<QWidget *>(pole),
                    QString(cislo).replace(u'.', QLocale().decimalPoint())))
                return nullptr;
        }
        return list;
    }

    // The rows of the pitches, found once in a process: a row for the sizes of a page that have
    // up to some 80 pitches together.
    QList<std::pair<QString, TRozmery>> FRozmery;
    const QList<std::pair<QString, TRozmery>> &RadkyStoupani()
    {
        if (!FRozmery.isEmpty())
            return FRozmery;
        for (const auto &[nazev, stranka] : StrankyStoupani()) {
            platform::TabSheet *list = OtevritZavity(stranka);
            const platform::ComboBox *rozmer
                = list ? list->findChild<platform::ComboBox *>(QLatin1String(stranka.Rozmer)) : nullptr;
            const platform::ComboBox *stoupani
                = list ? list->findChild<platform::ComboBox *>(QLatin1String(stranka.Stoupani)) : nullptr;
            if (!rozmer || !stoupani) {
                FRozmery.append({ QLatin1String(nazev), { stranka, 0, 0 } });
                continue;
            }
            QList<TRozmery> casti { { stranka, 0, 0 } };
            int zavitu = 0;
            for (int r = 0; r < rozmer->count(); ++r) {
                int pocet = 0;
                for (int s = 0; s < stoupani->count(); ++s)
                    pocet += stranka.Normalni(r, s);
                if (zavitu > 0 && zavitu + pocet > 80) {
                    casti.append({ stranka, r, r });
                    zavitu = 0;
                }
                zavitu += pocet;
                casti.last().Do = r + 1;
            }
            for (const TRozmery &c : std::as_const(casti)) {
                const QString rozmery = casti.size() < 2 ? QString()
                    : c.Do - c.Od < 2
                    ? QStringLiteral(", %1").arg(rozmer->itemText(c.Od))
                    : QStringLiteral(", %1 to %2").arg(rozmer->itemText(c.Od), rozmer->itemText(c.Do - 1));
                FRozmery.append({ QLatin1String(nazev) + rozmery, c });
            }
        }
        FOkno.reset();
        return FRozmery;
    }

public:
    // The rows of the pitches too, each in a run of its own.
    QStringList rowTags(const QString &Funkce) override
    {
        if (Funkce != QLatin1String("stoupani"))
            return TZametaniOblasti::rowTags(Funkce);
        QStringList tagy;
        for (const auto &[nazev, rozmery] : RadkyStoupani())
            tagy << nazev;
        return tagy;
    }

private Q_SLOTS:
    void initTestCase() { FInterval = QApplication::keyboardInputInterval(); }
    void init() { platform::setModalResponder(&FOdpovedi); }
    void cleanup()
    {
        QApplication::setKeyboardInputInterval(FInterval);
        platform::setModalResponder(&testsupport::modals());
    }
    void cleanupTestCase() { FOkno.reset(); }

    void stoupani_data()
    {
        QTest::addColumn<TRozmery>("rozmery");
        for (const auto &[nazev, rozmery] : RadkyStoupani())
            QTest::newRow(nazev.toUtf8().constData()) << rozmery;
    }

    // Every pitch the standard lists for every size: the size typed and left with Tab, the pitch
    // typed, the result button clicked with the mouse at once.
    void stoupani()
    {
        QFETCH(TRozmery, rozmery);
        const TStranka &stranka = rozmery.Stranka;
        platform::TabSheet *list = OtevritZavity(stranka);
        QVERIFY(list);
        auto *rozmer = list->findChild<platform::ComboBox *>(QLatin1String(stranka.Rozmer));
        auto *stoupani = list->findChild<platform::ComboBox *>(QLatin1String(stranka.Stoupani));
        QVERIFY(rozmer && stoupani);
        QList<TZavit> zavity;
        int vsech = 0;
        for (int r = 0; r < rozmer->count(); ++r) {
            for (int s = 0; s < stoupani->count(); ++s) {
                if (!stranka.Normalni(r, s))
                    continue;
                ++vsech;
                if (r >= rozmery.Od && r < rozmery.Do)
                    zavity.append({ rozmer->itemText(r), stoupani->itemText(s) });
            }
        }
        // Every size has a pitch the standard lists.
        QVERIFY2(vsech > rozmer->count(), qPrintable(QString::number(vsech)));
        QVERIFY(!zavity.isEmpty());

        QStringList chyby;
        QList<TPohled> psane;
        for (const TZavit &z : std::as_const(zavity)) {
            const QString kde = QStringLiteral("%1 x %2").arg(z.Rozmer, z.Stoupani);
            FOdpovedi.Boxy.clear();
            if (rozmer->text() != z.Rozmer) {
                QVERIFY(NapsatDoSeznamu(*FOkno, rozmer, z.Rozmer));
                QTest::keyClick(rozmer, Qt::Key_Tab);
            }
            QVERIFY(NapsatDoSeznamu(*FOkno, stoupani, z.Stoupani));
            Kliknout(list, stranka.Tlacitka);
            if (!FOdpovedi.Boxy.isEmpty())
                chyby << kde + QStringLiteral(": box \"%1\"").arg(FOdpovedi.Boxy.join(u'|'));
            if (rozmer->text() != z.Rozmer || stoupani->text() != z.Stoupani)
                chyby << kde + QStringLiteral(": %1 x %2 shown").arg(rozmer->text(), stoupani->text());
            psane.append(Pohled(list));
        }

        list = OtevritZavity(stranka);
        QVERIFY(list);
        rozmer = list->findChild<platform::ComboBox *>(QLatin1String(stranka.Rozmer));
        stoupani = list->findChild<platform::ComboBox *>(QLatin1String(stranka.Stoupani));
        for (qsizetype i = 0; i < zavity.size(); ++i) {
            const TZavit &z = zavity[i];
            const QString kde = QStringLiteral("%1 x %2").arg(z.Rozmer, z.Stoupani);
            if ((rozmer->text() != z.Rozmer && !VybratMysi(rozmer, z.Rozmer))
                || !VybratMysi(stoupani, z.Stoupani)) {
                chyby << kde + QStringLiteral(": the mouse cannot pick it");
                continue;
            }
            Kliknout(list, stranka.Tlacitka);
            if (const QStringList rozdily = RozdilyPohledu(psane[i], Pohled(list)); !rozdily.isEmpty())
                chyby << kde + QLatin1Char('\n') + rozdily.join(u'\n');
        }
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(u'\n')));
    }
};

PELVANT_TEST(tst_VolbaPsanim)
#include "tst_VolbaPsanim.moc"
