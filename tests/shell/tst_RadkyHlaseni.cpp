#include "frame/JazykXML.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <memory>

namespace {

// The row below a sheet's page control that holds its hint and its message line: the last item
// of the sheet's layout, a row of its own or the panel that holds one; nullptr for a sheet
// without it.
QHBoxLayout *Spodek(QWidget *List)
{
    QLayout *rozvrzeni = List->layout();
    if (!rozvrzeni || rozvrzeni->count() == 0)
        return nullptr;
    QLayoutItem *posledni = rozvrzeni->itemAt(rozvrzeni->count() - 1);
    if (auto *radek = qobject_cast<QHBoxLayout *>(posledni->layout()))
        return radek;
    return posledni->widget() ? qobject_cast<QHBoxLayout *>(posledni->widget()->layout()) : nullptr;
}

// A message line: the text label of a hint ("lbl…CoVyplnit"), a page's message label
// ("lblHlaseni…") or the warning of the transmission wheels.
bool Zprava(const QLabel *Popisek)
{
    const QString nazev = Popisek->objectName();
    return nazev.startsWith(QLatin1String("lblHlaseni")) || nazev.endsWith(QLatin1String("CoVyplnit"))
        || nazev == QLatin1String("lblPrevodovaKola");
}

// The labels of the row on screen that show text (not the icon); with Zpravy only the message
// lines.
QList<QLabel *> Popisky(QWidget *List, bool Zpravy = false)
{
    QList<QLabel *> popisky;
    if (QHBoxLayout *spodek = Spodek(List)) {
        for (int i = 0; i < spodek->count(); ++i) {
            auto *popisek = qobject_cast<QLabel *>(spodek->itemAt(i)->widget());
            if (popisek && popisek->isVisible() && popisek->pixmap().isNull() && (!Zpravy || Zprava(popisek)))
                popisky.append(popisek);
        }
    }
    return popisky;
}

// A message as long as the longest a message line shows: the triangle's, of values that
// disagree with the triangle other values give, naming seven of the page's captions.
QString DlouhaZprava(QWidget *List)
{
    QStringList titulky;
    for (const QAbstractButton *b : List->findChildren<QAbstractButton *>()) {
        if (!b->text().trimmed().isEmpty() && !titulky.contains(b->text()))
            titulky.append(b->text());
    }
    if (titulky.isEmpty())
        titulky.append(static_cast<platform::TabSheet *>(List)->caption());
    QStringList sedm;
    for (int i = 0; i < 7; ++i)
        sedm.append(titulky[i % titulky.size()]);
    const QString carka = QStringLiteral(", ");
    return JazykXML.Obecne("rsNENITROJUHELNIKNESHODA")
        .arg(sedm.mid(0, 3).join(carka), sedm.mid(3).join(carka));
}

} // namespace

// Every page at the main window's smallest size, in Czech and in English: each hint its result
// buttons show and a message as long as the longest there is stand whole in the page's message
// line, wrapped onto as many lines as they need, inside the window. The oracle is the laid-out
// geometry: the rectangle the label's words take at its width, measured by the font, against
// the label and every widget up to the window.
class tst_RadkyHlaseni : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    QStringList FMimo;
    QSet<QString> FZmereno;
    QSize FNejmensi;

    // Lets the window lay itself out again (layout requests are posted, nested a few levels deep)
    // and records every text of the bottom row not wholly on screen.
    void Zkontrolovat(QWidget *List, const QString &Kde)
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        // A text that widened the window would stand inside a window wider than the smallest (the
        // window grows taller where a page with its message lines needs it).
        if (FOkno->width() != FNejmensi.width())
            FMimo.append(QStringLiteral("%1: the window grew to %2 x %3")
                             .arg(Kde)
                             .arg(FOkno->width())
                             .arg(FOkno->height()));
        for (const QLabel *popisek : Popisky(List)) {
            if (popisek->text().isEmpty())
                continue;
            FZmereno.insert(popisek->objectName());
            const QString mimo = testsupport::textOutside(*popisek);
            if (!mimo.isEmpty())
                FMimo.append(QStringLiteral("%1: %2: %3").arg(Kde, mimo, popisek->text()));
        }
    }

    // The sub-page on screen: each hint its result buttons show, then a long message in the lines
    // that stay on screen when the hint is hidden.
    void ZkontrolovatPodlist(QWidget *List, const QString &Kde)
    {
        for (platform::ResultButton *b : List->findChildren<platform::ResultButton *>()) {
            if (!b->isVisible() || !b->isEnabled())
                continue;
            QTest::mouseMove(b, b->rect().center());
            Zkontrolovat(List, Kde + QStringLiteral(" hint of ") + b->objectName());
            QTest::mouseMove(FOkno.get(), QPoint(1, 1));
        }
        const QString zprava = DlouhaZprava(List);
        QList<std::pair<QLabel *, QString>> puvodni;
        for (QLabel *popisek : Popisky(List, true)) {
            puvodni.append({ popisek, popisek->text() });
            popisek->setText(zprava);
        }
        Zkontrolovat(List, Kde + QStringLiteral(" message"));
        for (const auto &[popisek, text] : puvodni)
            popisek->setText(text);
    }

private Q_SLOTS:
    void cleanup()
    {
        FOkno.reset();
        pripravek::ZpetDoCestiny();
    }

    void kazdaStranka_data() { pripravek::JazykyProcesu(); }
    void kazdaStranka()
    {
        QFETCH(QLocale, locale);
        if (!pripravek::JazykProcesu(locale))
            QSKIP("checked in a process started in this language");
        FOkno = pripravek::OknoVJazyce(locale);
        QVERIFY(FOkno);
        FMimo.clear();
        FZmereno.clear();
        for (const Prikazy::TPrikaz &p : Prikazy::Vse()) {
            FOkno->Akce(p.Akce())->trigger();
            // The smallest window the page allows.
            testsupport::layOut();
            FNejmensi = FOkno->minimumSize();
            FOkno->resize(FNejmensi);
            QTRY_COMPARE(FOkno->size(), FNejmensi);
            QWidget *list = FOkno->List(p.List());
            QVERIFY2(list && list->isVisible(), qPrintable(p.Kod));
            const QString kde = p.Kod + QLatin1Char(' ') + p.Nazev;
            const QList<platform::PageControl *> stranky
                = list->findChildren<platform::PageControl *>(Qt::FindDirectChildrenOnly);
            if (stranky.isEmpty() || stranky[0]->pageCount() == 0) {
                ZkontrolovatPodlist(list, kde);
            } else {
                platform::PageControl *pc = stranky[0];
                for (int i = 0; i < pc->pageCount(); ++i) {
                    pc->setActivePageIndex(i);
                    if (pc->activePageIndex() == i)
                        ZkontrolovatPodlist(list, kde + QStringLiteral(" / ") + pc->page(i)->caption());
                }
            }
        }
        // The sweep reached the message lines of each kind: of the figures, of the triangle, those
        // of pages of their own, the hints of the machining pages.
        for (const char *radek : { "lblHlaseniTrojuhelnik", "lblHlaseniKruh", "lblHlaseniGonioFunkce",
                 "lblHlaseniPredvrtOt", "lblHlaseniZaklUchyl", "lblHlaseniUchylZav", "lblHlaseniPravOtv",
                 "lblRezRychCoVyplnit", "lblHlaseniHmotnostiMaterialu", "lblPrevodovaKola" })
            QVERIFY2(FZmereno.contains(QLatin1String(radek)), radek);
        // Each on a line of its own: a failure's message is cut short.
        for (const QString &mimo : std::as_const(FMimo))
            qWarning().noquote() << mimo;
        QVERIFY2(FMimo.isEmpty(), qPrintable(QStringLiteral("%1 texts not whole").arg(FMimo.size())));
    }
};

PELVANT_TEST(tst_RadkyHlaseni)
#include "tst_RadkyHlaseni.moc"
