#include "platform/NumberText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/InputRefusals.h"
#include "platform/widgets/NumericEdit.h"
#include "tests/support/TestSupport.h"
#include "tests/widgets/BoxItems.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <optional>

using boxitems::numbers;
using boxitems::pitches;
using boxitems::turnWheel;
using platform::ComboBox;

namespace {

// A step from a box's text: the wheel or an arrow key, down or up.
enum class Krok { KoleckoDolu, KoleckoNahoru, SipkaDolu, SipkaNahoru };

// Types `keys` one by one with a pause after each, as a slow hand does: the keyboard input
// interval passes before the next key, and the box's timers that it starts run out.
void typeSlowly(QWidget *target, const QString &keys)
{
    for (const QChar key : keys) {
        QApplication::setKeyboardInputInterval(0);
        testsupport::typeKeys(target, key, Qt::NoModifier);
        QCoreApplication::processEvents();
    }
}

// The ratio C of a taper "a:b" or of a cone angle "α°" (2·tan(α/2)), for a box that orders its
// tapers by it.
std::optional<double> taperRatio(const QString &text)
{
    const QLocale locale;
    bool number = false;
    if (text.endsWith(u'°')) {
        const double angle = locale.toDouble(text.chopped(1), &number);
        return number ? std::optional(2 * std::tan(angle / 2 * M_PI / 180)) : std::nullopt;
    }
    const QStringList parts = text.split(u':');
    if (parts.size() != 2)
        return std::nullopt;
    const double a = locale.toDouble(parts[0], &number);
    if (!number)
        return std::nullopt;
    const double b = locale.toDouble(parts[1], &number);
    return number && b > 0 ? std::optional(a / b) : std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(Krok)

// An editable box as a person types into it: a box of numbers takes what a number field takes,
// the text typed is judged as typed, and a typed value steps to the items next to it.
class tst_EditableBox : public QObject
{
    Q_OBJECT

private:
    int m_interval = 0;

private Q_SLOTS:
    void initTestCase() { m_interval = QApplication::keyboardInputInterval(); }
    void cleanup()
    {
        QApplication::setKeyboardInputInterval(m_interval);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    // An editable box of numbers takes what a number field takes, typed or pasted: it shows the
    // text a fresh number field given the same keys or paste shows, and refuses what that field
    // refuses, for the same reason; what it takes reads as the number meant.
    void anEditableBoxOfNumbersTakesWhatANumberFieldTakes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("value"); // NaN: refused, or as the field reads it
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("cs: .5 typed") << cs << false << ".5" << 0.5;
        QTest::newRow("cs: ,5 typed") << cs << false << ",5" << 0.5;
        QTest::newRow("cs: 1.25 typed") << cs << false << "1.25" << 1.25;
        QTest::newRow("cs: 1.25 pasted") << cs << true << "1.25" << 1.25;
        QTest::newRow("cs: .5 pasted") << cs << true << ".5" << 0.5;
        QTest::newRow("en: ,5 typed") << en << false << ",5" << 0.5;
        QTest::newRow("en: 1,25 pasted") << en << true << "1,25" << 1.25;
        QTest::newRow("cs: 80,5 with a line break pasted") << cs << true << "80,5\n" << nan;
        QTest::newRow("en: 80.5 with CR LF pasted") << en << true << "80.5\r\n" << nan;
        QTest::newRow("cs: a letter typed") << cs << false << "2a" << 2.0;
        QTest::newRow("cs: a second separator typed") << cs << false << "1,2.5" << 1.25;
        QTest::newRow("cs: a minus typed") << cs << false << "-2" << 2.0;
        QTest::newRow("cs: two separators pasted") << cs << true << "1,2,5" << nan;
    }

    void anEditableBoxOfNumbersTakesWhatANumberFieldTakes()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(double, value);
        testsupport::setLocale(locale);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *box = new ComboBox(&window);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->setTakesNumbers(true);
        box->setItems({ locale.toString(0.5), QStringLiteral("1"), locale.toString(1.25) });
        auto *field = new platform::NumericEdit(&window);
        layout->addWidget(box);
        layout->addWidget(field);
        QSignalSpy refused(&platform::InputRefusals::instance(), &platform::InputRefusals::refused);
        QApplication::clipboard()->setText(input);
        // What each of them takes, and the reasons they give for what they refuse.
        const auto enter = [&](QWidget *target) {
            refused.clear();
            if (!testsupport::showFocused(window, target))
                return QStringList { QStringLiteral("(cannot be focused)") };
            if (paste)
                QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            else
                testsupport::typeKeys(target, input, Qt::NoModifier);
            QStringList reasons;
            for (const QList<QVariant> &r : std::as_const(refused))
                reasons << QString::number(int(r.at(1).value<platform::InputRefusal>().reason));
            return reasons;
        };
        const QStringList boxReasons = enter(box);
        const QStringList fieldReasons = enter(field);
        QCOMPARE(box->text(), field->text());
        QCOMPARE(boxReasons, fieldReasons);
        if (!std::isnan(value))
            QCOMPARE(platform::stringToFloat(box->text()), value);
    }

    // An editable box judges the text typed, however slowly it is typed: a pause judges
    // nothing, and a completion the box offers is judged only where the user takes it (Enter,
    // End); leaving the box otherwise judges the text typed without it.
    void anEditableBoxJudgesTheTextTyped_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown"); // what the box shows after the keys, completion and all
        QTest::addColumn<int>("end"); // the key that ends the typing; 0: a click on a button
        QTest::addColumn<QString>("judged");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("cs: 0,75, Tab") << cs << "0,75"
                                       << "0,75" << int(Qt::Key_Tab) << "0,75";
        QTest::newRow("cs: 0.75, a click") << cs << "0.75"
                                           << "0,75" << 0 << "0,75";
        QTest::newRow("en: 0.75, Enter") << en << "0.75"
                                         << "0.75" << int(Qt::Key_Return) << "0.75";
        QTest::newRow("en: 0,75, Tab") << en << "0,75"
                                       << "0.75" << int(Qt::Key_Tab) << "0.75";
        QTest::newRow("cs: 0 completed to 0,2, Tab") << cs << "0"
                                                     << "0,2" << int(Qt::Key_Tab) << "0";
        QTest::newRow("cs: 0 completed to 0,2, a click") << cs << "0"
                                                         << "0,2" << 0 << "0";
        QTest::newRow("cs: 0 completed to 0,2, Enter takes it") << cs << "0"
                                                                << "0,2" << int(Qt::Key_Return) << "0,2";
        QTest::newRow("cs: 0 completed to 0,2, End takes it") << cs << "0"
                                                              << "0,2" << int(Qt::Key_End) << "0,2";
        QTest::newRow("en: 1. completed to 1.25, Tab") << en << "1."
                                                       << "1.25" << int(Qt::Key_Tab) << "1.";
    }

    void anEditableBoxJudgesTheTextTyped()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, end);
        QFETCH(QString, judged);
        testsupport::setLocale(locale);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *box = new ComboBox(&window);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        QStringList items = pitches();
        items.replaceInStrings(QStringLiteral(","), QString(locale.decimalPoint()));
        box->setItems(items);
        box->setText(locale.toString(1.5));
        auto *button = new QPushButton(QStringLiteral("Vyosení"), &window);
        layout->addWidget(box);
        layout->addWidget(button);
        QStringList judgedTexts;
        connect(box, &ComboBox::changed, box, [&] { judgedTexts << box->text(); });
        QVERIFY(testsupport::showFocused(window, box));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);

        typeSlowly(box, keys);
        QVERIFY2(judgedTexts.isEmpty(), qPrintable(judgedTexts.join(u' ')));
        QCOMPARE(box->lineEdit()->text(), shown);
        if (end == 0)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key(end));
        QCOMPARE(judgedTexts, QStringList { judged });
        QCOMPARE(box->text(), judged);
    }

    // An editable box's text that is no item shows no item (no picture of another item), and the
    // wheel and the arrow keys step from it to the item next to it in the list's order, as the
    // box's order key places it: among modules listed from the smallest, among tapers listed from
    // the steepest; beyond the last item a step that way stays.
    void aTypedValueStepsToItsNeighbour_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("tapers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Krok>("step");
        QTest::addColumn<QString>("expected");
        const QStringList modules = numbers({ "0,05", "0,055", "0,06", "1", "1,25", "2", "2,5", "3", "4" });
        QTest::newRow("module 2,6, wheel down") << modules << false << "2,6" << Krok::KoleckoDolu << "3";
        QTest::newRow("module 2,6, wheel up") << modules << false << "2,6" << Krok::KoleckoNahoru << "2,5";
        QTest::newRow("module 2,6, Down") << modules << false << "2,6" << Krok::SipkaDolu << "3";
        QTest::newRow("module 2,6, Up") << modules << false << "2,6" << Krok::SipkaNahoru << "2,5";
        QTest::newRow("module 2,50, Down") << modules << false << "2,50" << Krok::SipkaDolu << "3";
        QTest::newRow("module 2,50, Up") << modules << false << "2,50" << Krok::SipkaNahoru << "2";
        QTest::newRow("module 0,01, wheel down") << modules << false << "0,01" << Krok::KoleckoDolu << "0,05";
        QTest::newRow("module 0,01, wheel up stays")
            << modules << false << "0,01" << Krok::KoleckoNahoru << "0,01";
        QTest::newRow("module 5, Down stays") << modules << false << "5" << Krok::SipkaDolu << "5";
        QTest::newRow("module 5, Up") << modules << false << "5" << Krok::SipkaNahoru << "4";
        // Listed from the steepest, then tapers of another series.
        const QStringList tapers = { QStringLiteral("120°"), QStringLiteral("60°"), QStringLiteral("1:3"),
            QStringLiteral("1:5"), QStringLiteral("1:10"), QStringLiteral("1:20"), QStringLiteral("1:50"),
            QStringLiteral("7:24"), QStringLiteral("1:19,212"), QStringLiteral("1:16") };
        QTest::newRow("taper 1:11, wheel down") << tapers << true << "1:11" << Krok::KoleckoDolu << "1:20";
        QTest::newRow("taper 1:11, Up") << tapers << true << "1:11" << Krok::SipkaNahoru << "1:10";
        QTest::newRow("taper 1:1, Up") << tapers << true << "1:1" << Krok::SipkaNahoru << "60°";
        QTest::newRow("taper 1:1, Down") << tapers << true << "1:1" << Krok::SipkaDolu << "1:3";
        QTest::newRow("taper 150°, Up stays") << tapers << true << "150°" << Krok::SipkaNahoru << "150°";
        QTest::newRow("taper 150°, Down") << tapers << true << "150°" << Krok::SipkaDolu << "120°";
    }

    void aTypedValueStepsToItsNeighbour()
    {
        QFETCH(QStringList, items);
        QFETCH(bool, tapers);
        QFETCH(QString, typed);
        QFETCH(Krok, step);
        QFETCH(QString, expected);
        QWidget window;
        auto *box = new ComboBox(&window);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        if (tapers)
            box->setOrderKey(taperRatio);
        else
            box->setTakesNumbers(true);
        box->setItems(items);
        box->setText(items.first());
        QVERIFY(testsupport::showFocused(window, box));
        QSignalSpy changed(box, &ComboBox::changed);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        testsupport::typeSearch(box, typed, false);
        box->endTyping();
        QCOMPARE(box->text(), typed);
        QCOMPARE(box->itemIndex(), -1);

        switch (step) {
        case Krok::KoleckoDolu:
        case Krok::KoleckoNahoru:
            turnWheel(box, step == Krok::KoleckoDolu);
            break;
        case Krok::SipkaDolu:
        case Krok::SipkaNahoru:
            QTest::keyClick(box, step == Krok::SipkaDolu ? Qt::Key_Down : Qt::Key_Up);
            break;
        }
        QCOMPARE(box->text(), expected);
        QCOMPARE(box->itemIndex(), static_cast<int>(items.indexOf(expected)));
        QCOMPARE(changed.size(), expected == typed ? 1 : 2);
    }
};

PELVANT_TEST(tst_EditableBox)
#include "tst_EditableBox.moc"
