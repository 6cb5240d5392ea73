#include "platform/widgets/ComboBox.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

using namespace zametani;

// One notch of the mouse wheel over the box, down (towards the user) or up.
void Otocit(platform::ComboBox *Seznam, bool Dolu)
{
    const QPointF stred = QRectF(Seznam->rect()).center();
    QWheelEvent kolecko(stred, Seznam->mapToGlobal(stred), QPoint(), QPoint(0, Dolu ? -120 : 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Seznam, &kolecko);
}

} // namespace

// The wheel steps from the item a box shows. Every drop-down box of every sub-page and choice of
// every page, as the page shows it (its text set by the page's code, an editable box's too): the
// box's item is the one its text is (none where no item is), and one notch of the wheel down
// shows the next item, one up the item before, unless the page refuses it and says why in a box.
// An editable box of numbers given a number typed halfway between two items next to each other
// (in the middle of its list) shows no item, and a notch down shows the second of them, a notch
// up the first. In the process's language (CTest entries in Czech and in English).
class tst_KoleckoSeznamu : public zametani::TZametaniOblasti
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TOdpovedi FOdpovedi;

    // The item shown after a notch, or why it is not the neighbour of the item Pred.
    QString Krok(platform::ComboBox *Seznam, int Pred, bool Dolu)
    {
        FOdpovedi.Boxy.clear();
        Otocit(Seznam, Dolu);
        const int soused = qBound(0, Pred + (Dolu ? 1 : -1), Seznam->count() - 1);
        if (Seznam->text() == Seznam->itemText(soused) || !FOdpovedi.Boxy.isEmpty())
            return {};
        return QStringLiteral("a notch %1 from \"%2\" shows \"%3\", not \"%4\"")
            .arg(Dolu ? QStringLiteral("down") : QStringLiteral("up"), Seznam->itemText(Pred), Seznam->text(),
                Seznam->itemText(soused));
    }

    // A number typed halfway between the two items next to each other nearest the middle of the
    // list that are numbers, and a notch each way from it: why it does not step to them.
    QStringList Mezi(platform::ComboBox *Seznam, const QString &Kde)
    {
        const QLocale jazyk;
        bool a = false, b = false;
        for (int i = Seznam->count() / 2; i + 1 < Seznam->count(); ++i) {
            const double prvni = jazyk.toDouble(Seznam->itemText(i), &a);
            const double druhy = jazyk.toDouble(Seznam->itemText(i + 1), &b);
            if (!a || !b || prvni == druhy)
                continue;
            const QString mezi = jazyk.toString((prvni + druhy) / 2, 'g', 15);
            QStringList chyby;
            for (const bool dolu : { true, false }) {
                FOdpovedi.Boxy.clear();
                if (!NapsatDoSeznamu(*FOkno, Seznam, mezi))
                    return { Kde + QStringLiteral("cannot be typed") };
                QTest::keyClick(Seznam, Qt::Key_Tab);
                if (Seznam->text() != mezi || Seznam->itemIndex() != -1) {
                    chyby << Kde
                            + QStringLiteral("\"%1\" typed shows \"%2\", the item %3 current")
                                  .arg(mezi, Seznam->text())
                                  .arg(Seznam->itemIndex());
                    continue;
                }
                FOdpovedi.Boxy.clear();
                Otocit(Seznam, dolu);
                const QString soused = Seznam->itemText(dolu ? i + 1 : i);
                if (Seznam->text() != soused && FOdpovedi.Boxy.isEmpty())
                    chyby << Kde
                            + QStringLiteral("a notch %1 from \"%2\" shows \"%3\", not \"%4\"")
                                  .arg(dolu ? QStringLiteral("down") : QStringLiteral("up"), mezi,
                                      Seznam->text(), soused);
            }
            return chyby;
        }
        return {};
    }

    void Overit() override
    {
        QFETCH(QString, kod);
        platform::TabSheet *list = zametani::Otevrit(FOkno, FOdpovedi, kod);
        QVERIFY(list);
        QStringList chyby;
        QSet<QString> zametene;
        for (const TSituace &s : Situace(list)) {
            Ukazat(list, s);
            for (platform::ComboBox *c : list->findChildren<platform::ComboBox *>()) {
                const QString klic = c->objectName() + QLatin1Char('|') + c->items().join(u'|');
                if (!c->isVisible() || !c->isEnabled() || c->count() < 2 || zametene.contains(klic))
                    continue;
                zametene.insert(klic);
                const QString kde = QStringLiteral("[%1] %2: ").arg(Popis(s), c->objectName());
                const int polozka = c->findText(c->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (c->itemIndex() != polozka) {
                    chyby << kde
                            + QStringLiteral("\"%1\" shown, the item %2 current")
                                  .arg(c->text())
                                  .arg(c->itemIndex());
                    continue;
                }
                if (polozka < 0)
                    continue;
                for (const bool dolu : { true, false }) {
                    if (const QString chyba = Krok(c, c->itemIndex(), dolu); !chyba.isEmpty())
                        chyby << kde + chyba;
                }
                if (c->isEditable())
                    chyby << Mezi(c, kde);
            }
        }
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(u'\n')));
    }

private Q_SLOTS:
    void cleanup() { platform::setModalResponder(&testsupport::modals()); }
    void cleanupTestCase() { FOkno.reset(); }
};

PELVANT_TEST(tst_KoleckoSeznamu)
#include "tst_KoleckoSeznamu.moc"
