#include "platform/widgets/ComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace zametani;

// A page whose sub-pages share the line of hints below them, and how a person brings a hint of
// one of them: its command code, the tab, what is chosen or typed there (by name: a box's item
// picked with the mouse, a field typed), and the labels of the hint.
struct THlaseni
{
    const char *Kod;
    int Zalozka;
    QList<std::pair<QString, QString>> Kroky;
    QStringList Popisky;
};

// What the hint labels show: their texts, and whether they are shown.
QStringList Stav(QWidget *List, const QStringList &Popisky)
{
    QStringList stav;
    for (const QString &nazev : Popisky) {
        const auto *popisek = List->findChild<QLabel *>(nazev);
        stav << (popisek ? QStringLiteral("%1 \"%2\"%3")
                               .arg(nazev, popisek->text(),
                                   popisek->isVisible() ? QString() : QStringLiteral(" (hidden)"))
                         : nazev + QStringLiteral(" missing"));
    }
    return stav;
}

void Kliknout(QWidget *List, int Zalozka)
{
    QTabBar *zalozky = List->findChild<platform::PageControl *>()->tabBar();
    QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(Zalozka).center());
}

} // namespace

Q_DECLARE_METATYPE(THlaseni)

// A hint below the sub-pages belongs to the sub-page it was given on: shown there, a click on
// another tab shows what a fresh page shows on that tab, and a click back shows the hint again.
// Every page whose sub-pages share a line of hints that one of them fills: the pitch hints of the
// thread deviations (metric, trapezoidal), the note of a hole on the axis of the hole patterns, the
// reamer note of the pre-drilling. In the process's language (two CTest entries).
class tst_HlaseniPodlistu : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TOdpovedi FOdpovedi;

    // The page opened in a new window, on tab Zalozka.
    platform::TabSheet *Otevrit(const char *Kod, int Zalozka)
    {
        platform::TabSheet *list = zametani::Otevrit(FOkno, FOdpovedi, QLatin1String(Kod));
        if (list)
            Kliknout(list, Zalozka);
        return list;
    }

private Q_SLOTS:
    void cleanup() { platform::setModalResponder(&testsupport::modals()); }
    void cleanupTestCase() { FOkno.reset(); }

    void hlaseniPatriPodlistu_data()
    {
        QTest::addColumn<THlaseni>("hlaseni");
        const QString carka = Jazyk().decimalPoint();
        const QStringList zavity { QStringLiteral("lblHlaseniUchylZav"),
            QStringLiteral("lblUchylZavVyplnit") };
        QTest::newRow("B08 metric pitch not standard") << THlaseni { "B08", 0,
            { { QStringLiteral("cbxUchylZavMZavit"), QStringLiteral("M24") },
                { QStringLiteral("cbxUchylZavMStoupani"),
                    QStringLiteral("1") + carka + QStringLiteral("25") } },
            zavity };
        QTest::newRow("B08 trapezoidal pitch not preferred") << THlaseni { "B08", 5,
            { { QStringLiteral("cbxUchylZavTrZavit"), QStringLiteral("Tr 10") },
                { QStringLiteral("cbxUchylZavTrStoupani"), QStringLiteral("3") } },
            zavity };
        QTest::newRow("A12 first hole on the axis")
            << THlaseni { "A12", 0, { { QStringLiteral("jvcePravOtvPrvniUhel"), QStringLiteral("0") } },
                   { QStringLiteral("lblHlaseniPravOtv") } };
        QTest::newRow("A11 reamer") << THlaseni { "A11", 1,
            { { QStringLiteral("cbxPredvrtOtvVysPrumer"), QStringLiteral("20") },
                { QStringLiteral("cbxPredvrtOtvVysToler"), QStringLiteral("H11") } },
            { QStringLiteral("lblHlaseniPredvrtOt") } };
    }

    void hlaseniPatriPodlistu()
    {
        QFETCH(THlaseni, hlaseni);
        // What a fresh page shows on each tab.
        platform::TabSheet *list = Otevrit(hlaseni.Kod, hlaseni.Zalozka);
        QVERIFY(list);
        const int zalozek = list->findChild<platform::PageControl *>()->pageCount();
        QList<QStringList> cerstve;
        for (int z = 0; z < zalozek; ++z) {
            platform::TabSheet *cerstvy = Otevrit(hlaseni.Kod, z);
            QVERIFY(cerstvy);
            cerstve << Stav(cerstvy, hlaseni.Popisky);
        }

        list = Otevrit(hlaseni.Kod, hlaseni.Zalozka);
        QVERIFY(list);
        for (const auto &[nazev, hodnota] : hlaseni.Kroky) {
            QWidget *pole = list->findChild<QWidget *>(nazev);
            QVERIFY2(pole, qPrintable(nazev));
            if (auto *seznam = qobject_cast<platform::ComboBox *>(pole))
                QVERIFY2(VybratMysi(seznam, hodnota), qPrintable(nazev + QLatin1Char(' ') + hodnota));
            else
                QVERIFY(zametani::Napsat(*FOkno, pole, hodnota));
        }
        QVERIFY(FOdpovedi.Boxy.isEmpty());
        const QStringList danou = Stav(list, hlaseni.Popisky);
        QVERIFY2(danou != cerstve[hlaseni.Zalozka], qPrintable(danou.join(u'\n')));

        for (int z = 0; z < zalozek; ++z) {
            if (z == hlaseni.Zalozka)
                continue;
            Kliknout(list, z);
            QCOMPARE(Stav(list, hlaseni.Popisky), cerstve[z]);
            Kliknout(list, hlaseni.Zalozka);
            QCOMPARE(Stav(list, hlaseni.Popisky), danou);
        }
    }
};

PELVANT_TEST(tst_HlaseniPodlistu)
#include "tst_HlaseniPodlistu.moc"
