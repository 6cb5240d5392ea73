// A choice typed into a box of a precision sheet is the item the typing ends on, not those passed
// on the way. After a result, on every box of every sheet, sub-page and kind: keys that end on the
// item the box shows (its own text, or a letter of another item taken back with Backspace) leave
// the sheet as it was, result and flag included; keys that end on another item leave it as a pick
// of that item with the mouse leaves a fresh window that walks the same steps. The typing ends as a
// person ends it: the pause after the keys (endTyping) or Tab. In Czech and in English.
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "platform/Modal.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/TabSheet.h"
#include "precision/Presnost.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/RowByRow.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The inputs typed, field by field.
using TVstupy = QList<std::pair<QString, QString>>;

// Where a result stands: the sheet opened through its action, the tab of its sub-page clicked
// (-1: none), a kind clicked in a radio group (none: ""), the inputs typed and the button clicked.
struct TSituace
{
    QString Akce;
    QString Nazev;
    int Zalozka = -1;
    QString Druh;
    int DruhIndex = 0;
    TVstupy Vstupy;
    QString Tlacitko;
};

// Answers every box with OK and keeps its text; a dialog has no place here.
class TOdpovedi : public platform::ModalResponder
{
public:
    QStringList Boxy;

    int messageBox(const platform::MessageBoxRequest &request) override
    {
        Boxy << request.text;
        return platform::mb::IdOk;
    }
    int dialog(QDialog &dialog) override
    {
        Boxy << QStringLiteral("dialog ") + dialog.objectName();
        return QDialog::Rejected;
    }
};

// What a sheet shows, by name: every field (its number, and whether it carries the computed
// mark), box, label and list, every box shown since, and whether preview and export may run.
using TStav = QMap<QString, QString>;

} // namespace

Q_DECLARE_METATYPE(TSituace)

class tst_PsaniDoVyberu : public QObject, public testsupport::RowByRow
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    platform::TabSheet *FList = nullptr;
    TOdpovedi FOdpovedi;
    int FInterval = 0;

    // A window in Jazyk with the result of Situace; the boxes of the sheet that take a choice there.
    QList<platform::ComboBox *> Otevrit(const QLocale &Jazyk, const TSituace &Situace)
    {
        FOkno = pripravek::OknoVJazyce(Jazyk);
        if (!FOkno)
            return {};
        FList = pripravek::Otevrit(*FOkno, qPrintable(Situace.Akce), qPrintable(Situace.Nazev));
        if (!FList)
            return {};
        if (Situace.Zalozka >= 0) {
            QTabBar *zalozky = FList->findChild<platform::PageControl *>()->tabBar();
            QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(Situace.Zalozka).center());
        }
        if (!Situace.Druh.isEmpty()) {
            const auto *skupina = FList->findChild<platform::RadioGroup *>(Situace.Druh);
            for (QRadioButton *b : skupina->findChildren<QRadioButton *>()) {
                if (b->text() == skupina->item(Situace.DruhIndex))
                    QTest::mouseClick(b, Qt::LeftButton);
            }
            if (skupina->itemIndex() != Situace.DruhIndex)
                return {};
        }
        for (const auto &[pole, text] : Situace.Vstupy)
            pripravek::Napsat(*FOkno, pole, text);
        Stisknout(Situace);
        QList<platform::ComboBox *> boxy;
        for (platform::ComboBox *box : FList->findChildren<platform::ComboBox *>()) {
            if (box->isVisible() && box->isEnabled() && box->count() > 1)
                boxy << box;
        }
        return boxy;
    }

    void Stisknout(const TSituace &Situace)
    {
        QTest::mouseClick(FList->findChild<QPushButton *>(Situace.Tlacitko), Qt::LeftButton);
    }

    TStav Stav() const
    {
        TStav stav;
        const auto pridat = [&](const QWidget *w, const QString &text) {
            QString klic = w->objectName();
            while (stav.contains(klic))
                klic += QLatin1Char('+');
            stav.insert(klic, text);
        };
        for (const QWidget *w : FList->findChildren<QWidget *>()) {
            if (w->objectName().isEmpty())
                continue;
            if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(w)) {
                pridat(w,
                    cislo->displayText()
                        + (presnost::JeVypocteno(w) ? QStringLiteral(" computed") : QString()));
            } else if (const auto *box = qobject_cast<const platform::ComboBox *>(w)) {
                pridat(w, box->text());
            } else if (const auto *popisek = qobject_cast<const QLabel *>(w)) {
                pridat(w, popisek->text());
            } else if (const auto *seznam = qobject_cast<const platform::ListView *>(w)) {
                QStringList radky;
                for (int i = 0; i < seznam->itemCount(); ++i)
                    radky << (QStringList { seznam->item(i)->caption() } + seznam->item(i)->subItems())
                                 .join(u'|');
                pridat(w, radky.join(u'/'));
            }
        }
        stav.insert(QStringLiteral("(boxes)"), FOdpovedi.Boxy.join(u'/'));
        if (const std::optional<TVystupStranky> vystup = VystupyStranek::Najit(convar::PosledniPrikaz))
            stav.insert(QStringLiteral("(printable)"), vystup->SpravnyVysledek() ? "yes" : "no");
        return stav;
    }

    // Whether the sheet shows a result: a field marked as computed, or the flag of the lists.
    static bool Vysledek(const TStav &Stav)
    {
        return Stav.value(QStringLiteral("(printable)")) == QLatin1String("yes")
            || std::any_of(Stav.begin(), Stav.end(),
                [](const QString &t) { return t.endsWith(QLatin1String(" computed")); });
    }

    static QStringList Rozdily(const TStav &Pred, const TStav &Po)
    {
        QStringList rozdily;
        for (auto it = Pred.begin(); it != Pred.end(); ++it) {
            if (Po.value(it.key()) != it.value())
                rozdily << QStringLiteral("    %1 \"%2\", before \"%3\"")
                               .arg(it.key(), Po.value(it.key()), it.value());
        }
        return rozdily;
    }

    // Keys typed into the box as one search, Backspace among them, and the typing ended: by its
    // pause, or with Tab.
    void Napsat(platform::ComboBox *Box, const QString &Klavesy, bool Tab)
    {
        QVERIFY(testsupport::showFocused(*FOkno, Box));
        for (qsizetype i = 0; i < Klavesy.size(); ++i) {
            QApplication::setKeyboardInputInterval(i == 0 ? 0 : 3600 * 1000);
            if (Klavesy[i] == u'\b')
                QTest::keyClick(Box, Qt::Key_Backspace);
            else
                testsupport::typeKeys(
                    Box, Klavesy.mid(i, 1), Klavesy[i].isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        }
        if (Tab)
            QTest::keyClick(Box, Qt::Key_Tab);
        else
            Box->endTyping();
    }

    // The item Text picked with the mouse in the box's open list, the box clicked into first.
    void Vybrat(platform::ComboBox *Box, const QString &Text)
    {
        QVERIFY(testsupport::showFocused(*FOkno, Box));
        const int radek = Box->findText(Text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY(radek >= 0);
        Box->showPopup();
        QAbstractItemView *seznam = Box->view();
        QVERIFY(QTest::qWaitFor([seznam] { return seznam->isVisible(); }));
        const QModelIndex polozka = Box->model()->index(radek, Box->modelColumn(), Box->rootModelIndex());
        seznam->scrollTo(polozka);
        const QRect misto = seznam->visualRect(polozka).intersected(seznam->viewport()->rect());
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, misto.center());
        QVERIFY(QTest::qWaitFor([seznam] { return !seznam->isVisible(); }));
        QCOMPARE(Box->text(), Text);
    }

    // The item after the one shown, going round, that a person can pick and that the first key of
    // its text finds: not the item shown, where that is the key alone.
    static int Dalsi(const platform::ComboBox *Box)
    {
        for (int i = 1; i < Box->count(); ++i) {
            const int radek = (Box->currentIndex() + i) % Box->count();
            const QString text = Box->itemText(radek);
            if ((Box->model()->flags(Box->model()->index(radek, Box->modelColumn())) & Qt::ItemIsEnabled)
                && !text.isEmpty() && text.left(1) != Box->text())
                return radek;
        }
        return -1;
    }

    void Zavrit()
    {
        pripravek::Zavrit(FOkno);
        pripravek::ZpetDoCestiny();
    }

public:
    QStringList rowTags(const QString &Funkce) override
    {
        if (Funkce != QLatin1String("psani"))
            return {};
        QStringList tagy;
        for (const auto &[nazev, situace] : Situace())
            for (const char *jazyk : { "cs_CZ", "en_US" })
                tagy << QStringLiteral("%1, %2").arg(QLatin1String(nazev), QLatin1String(jazyk));
        return tagy;
    }

private:
    static const QList<std::pair<const char *, TSituace>> &Situace()
    {
        const auto zavit = [](int Zalozka, const char *Rodina) {
            return TSituace { "aUchylkyZavitu", "tsUchylkyZavitu", Zalozka, {}, 0, {},
                QStringLiteral("bbUchylZav%1Vypocet").arg(QLatin1String(Rodina)) };
        };
        static const QList<std::pair<const char *, TSituace>> situace = {
            { "B01",
                { "aZakladniUchylky", "tsZakladniUchylky", -1, {}, 0, { { "jvceZakUchylJmenovity", "50" } },
                    "bbZakUchylStred" } },
            { "B02",
                { "aVseobecneUchylky", "tsVseobecneUchylky", -1, {}, 0,
                    { { "jvceVseUchylkyJmenovity", "50" } }, "bbVseUchylTolerance" } },
            { "B03",
                { "aVseobecneTolerance", "tsVseobecneTolerance", -1, {}, 0,
                    { { "jvceVseTolJmenovity", "50" } }, "bbVseTolTolerance" } },
            { "B04 by degree",
                { "aGeometrickeTolerance", "tsGeometrickeTolerance", -1, "rgpGeoTolerance", 0,
                    { { "jvceGeoTolJmenovity", "50" } }, "bbGeoTolTolerance" } },
            { "B04 by IT grade",
                { "aGeometrickeTolerance", "tsGeometrickeTolerance", -1, "rgpGeoTolerance", 4,
                    { { "jvceGeoTolJmenovity", "50" } }, "bbGeoTolTolerance" } },
            { "B05 allowance",
                { "aUchylkyVykovku", "tsUchylkyVykovku", 0, {}, 0,
                    { { "jvcePridVykKolmo", "20" }, { "jvcePridVykVyska", "20" } }, "bbPridVykPridavek" } },
            { "B05 deviations",
                { "aUchylkyVykovku", "tsUchylkyVykovku", 1, {}, 0,
                    { { "jvceUchylVykKolmo", "20" }, { "jvceUchylVykSmer", "20" } }, "bbUchylVykUchylky" } },
            { "B07 casting deviations",
                { "aUchylkyOdlitku", "tsUchylkyOdlitku", -1, {}, 0,
                    { { "jvceUchylOdlJmenovity", "6" }, { "jvceUchylOdlSmerodatny", "6" } },
                    "bbUchylOdlUchylka" } },
            { "B07 allowance",
                { "aToleranceOdlitku", "tsToleranceOdlitku", 0, {}, 0, { { "jvceTolOdlPridRozmer", "40" } },
                    "bbTolOdlPridavek" } },
            { "B07 linear tolerance",
                { "aToleranceOdlitku", "tsToleranceOdlitku", 1, "rgpTolOdlDruh", 0,
                    { { "jvceTolOdlTolRozmer", "40" } }, "bbTolOdlTolerance" } },
            { "B07 geometrical tolerance",
                { "aToleranceOdlitku", "tsToleranceOdlitku", 1, "rgpTolOdlDruh", 3,
                    { { "jvceTolOdlTolRozmer", "40" } }, "bbTolOdlTolerance" } },
            { "B08 metric", zavit(0, "M") },
            { "B08 Whitworth", zavit(1, "W") },
            { "B08 pipe", zavit(2, "G") },
            { "B08 Rx", zavit(3, "Rx") },
            { "B08 P", zavit(4, "P") },
            { "B08 trapezoidal", zavit(5, "Tr") },
            { "B08 unified", zavit(6, "UNx") },
            { "B09",
                { "aUchylkyMerek", "tsUchylkyMerek", -1, {}, 0, { { "jvceUchylMerDelka", "50" } },
                    "bbUchylMerUchylky" } },
        };
        return situace;
    }

private Q_SLOTS:
    void initTestCase() { FInterval = QApplication::keyboardInputInterval(); }
    void init() { platform::setModalResponder(&FOdpovedi); }
    void cleanup()
    {
        Zavrit();
        QApplication::setKeyboardInputInterval(FInterval);
        platform::setModalResponder(&testsupport::modals());
    }

    void psani_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<TSituace>("situace");
        for (const auto &[nazev, situace] : Situace()) {
            for (const QLocale &jazyk : { QLocale(QLocale::Czech, QLocale::Czechia),
                     QLocale(QLocale::English, QLocale::UnitedStates) })
                QTest::addRow("%s, %s", nazev, qPrintable(jazyk.name())) << jazyk << situace;
        }
    }

    void psani()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(TSituace, situace);
        QStringList chyby;

        // The keys, box by box; each box back at its item and the result pressed again after it.
        QList<platform::ComboBox *> boxy = Otevrit(jazyk, situace);
        QVERIFY(!boxy.isEmpty());
        QStringList puvodni, jine;
        QList<TStav> napsano;
        for (platform::ComboBox *box : std::as_const(boxy)) {
            const QString polozka = box->text();
            QVERIFY2(Dalsi(box) >= 0, qPrintable(box->objectName()));
            const QString dalsi = box->itemText(Dalsi(box));
            puvodni << polozka;
            jine << dalsi;
            FOdpovedi.Boxy.clear();
            const TStav pred = Stav();
            if (!Vysledek(pred))
                chyby << box->objectName() + QStringLiteral(": no result before the typing");
            const QStringList klavesy { polozka, dalsi.left(1) + QLatin1Char('\b') };
            for (qsizetype i = 0; i < klavesy.size(); ++i) {
                QSignalSpy prechody(box, &QComboBox::currentIndexChanged);
                Napsat(box, klavesy[i], i == 1);
                // Away to the other item and back: the typing passed an item on the way.
                if (i == 1 && prechody.count() < 2)
                    chyby << QStringLiteral("%1: \"%2\" typed did not pass \"%3\"")
                                 .arg(box->objectName(), klavesy[i], dalsi);
                const QStringList rozdily = Rozdily(pred, Stav());
                if (!rozdily.isEmpty())
                    chyby << QStringLiteral("%1 showing \"%2\": \"%3\" typed\n%4")
                                 .arg(box->objectName(), polozka, QString(klavesy[i]).replace(u'\b', u'⌫'),
                                     rozdily.join(u'\n'));
            }
            Napsat(box, dalsi, false);
            if (box->text() != dalsi)
                chyby << QStringLiteral("%1: \"%2\" typed shows \"%3\"")
                             .arg(box->objectName(), dalsi, box->text());
            napsano << Stav();
            Vybrat(box, polozka);
            Stisknout(situace);
        }
        Zavrit();

        // The mouse in a fresh window, the same steps.
        FOdpovedi.Boxy.clear();
        boxy = Otevrit(jazyk, situace);
        QCOMPARE(boxy.size(), napsano.size());
        for (qsizetype i = 0; i < boxy.size(); ++i) {
            platform::ComboBox *box = boxy[i];
            QCOMPARE(box->text(), puvodni[i]);
            FOdpovedi.Boxy.clear();
            Vybrat(box, jine[i]);
            const QStringList rozdily = Rozdily(napsano[i], Stav());
            if (!rozdily.isEmpty())
                chyby << QStringLiteral("%1: \"%2\" typed, against the mouse\n%3")
                             .arg(box->objectName(), jine[i], rozdily.join(u'\n'));
            Vybrat(box, puvodni[i]);
            Stisknout(situace);
        }
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(u'\n')));
    }
};

PELVANT_TEST(tst_PsaniDoVyberu)
#include "tst_PsaniDoVyberu.moc"
