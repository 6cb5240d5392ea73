#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TextRoom.h"
#include "tests/support/TestSupport.h"

#include <QDoubleSpinBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace platform;

namespace {

enum class Field { Numeric, NumericWithButton, CountGrouped, SignedDecimals, CountWithSuffix };

// A field of the kind as the program builds one, in `parent`.
QWidget *makeField(Field kind, QWidget *parent)
{
    switch (kind) {
    case Field::Numeric:
    case Field::NumericWithButton: {
        auto *edit = new NumericEdit(parent);
        edit->setDecimalPlaces(NumericEdit::MaxDecimalPlaces);
        edit->setDisplayFormat(QStringLiteral(",0.###"));
        edit->setShowButton(kind == Field::NumericWithButton);
        edit->setValue(1234.5);
        return edit;
    }
    case Field::CountGrouped:
    case Field::SignedDecimals:
    case Field::CountWithSuffix: {
        auto *spin = new SpinEdit(parent);
        if (kind == Field::CountGrouped) {
            spin->setGroupSeparatorShown(true);
            spin->setBounds(0, std::numeric_limits<qint32>::max());
        } else if (kind == Field::SignedDecimals) {
            spin->setDecimals(2);
            spin->setBounds(-1000, 1000);
        } else {
            spin->setBounds(1, 500);
            spin->setSuffix(QStringLiteral(" ks"));
        }
        spin->setValue(12);
        return spin;
    }
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Field)

// A field asks its layout for the room of its unmarked font, whatever mark it carries and
// whether or not it has the focus: a result set bold, an input struck out, in italics or
// underlined, a count whose grouping the focus hides asks for what the same field unmarked and
// unfocused asks for, so it keeps its size and place in its layout, and so do its neighbours. The
// oracle is a twin of the field that is never marked nor focused, and for a spin field unmarked
// and unfocused Qt's own spin box. What the mark makes wider than the field is shown shorter,
// never cut.
class tst_UnmarkedSize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markKeepsTheRoom_data()
    {
        QTest::addColumn<Field>("kind");
        QTest::addColumn<FontStyle>("mark");
        const std::pair<const char *, Field> kinds[] = { { "numeric field", Field::Numeric },
            { "numeric field with its calculator button", Field::NumericWithButton },
            { "count of 32 bits, grouped", Field::CountGrouped },
            { "signed spin field with decimals", Field::SignedDecimals },
            { "count with a suffix", Field::CountWithSuffix } };
        const std::pair<const char *, FontStyle> marks[]
            = { { "bold", FontStyleFlag::Bold }, { "italic", FontStyleFlag::Italic },
                  { "struck out", FontStyleFlag::StrikeOut }, { "underlined", FontStyleFlag::Underline },
                  { "bold italic", FontStyle(FontStyleFlag::Bold) | FontStyleFlag::Italic } };
        for (const auto &[kindName, kind] : kinds) {
            for (const auto &[markName, mark] : marks)
                QTest::addRow("%s, %s", kindName, markName) << kind << mark;
        }
    }
    void markKeepsTheRoom()
    {
        QFETCH(Field, kind);
        QFETCH(FontStyle, mark);
        QWidget window;
        auto *grid = new QGridLayout(&window);
        QWidget *marked = makeField(kind, &window);
        QWidget *twin = makeField(kind, &window);
        auto *neighbour = new NumericEdit(&window);
        // Each in a column of its own beside a neighbour: a column as wide as its field asks.
        grid->addWidget(marked, 0, 0);
        grid->addWidget(neighbour, 0, 1);
        grid->addWidget(twin, 1, 0);
        grid->setColumnStretch(2, 1);
        window.resize(800, 200);
        // Laid out while the neighbour has the focus, then the field is entered and marked.
        QVERIFY(testsupport::showFocused(window, neighbour));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect before = marked->geometry();
        QVERIFY(testsupport::showFocused(window, marked));
        QCOMPARE(marked->sizeHint(), twin->sizeHint());
        QCOMPARE(marked->minimumSizeHint(), twin->minimumSizeHint());

        setFontStyle(marked, mark);
        QCOMPARE(fontStyle(marked), mark);
        QCOMPARE(marked->sizeHint(), twin->sizeHint());
        QCOMPARE(marked->minimumSizeHint(), twin->minimumSizeHint());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(marked->geometry(), before);

        setFontStyle(marked, {});
        QCOMPARE(marked->sizeHint(), twin->sizeHint());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(marked->geometry(), before);
    }

    // The calculator button switched on or off in a window on screen (the options confirmed)
    // takes its room at once: the field is as wide as a twin built so, and stays so when its
    // result is marked later, so its neighbours do not move under the mouse.
    void buttonSwitchedOnScreen_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("switched on") << true;
        QTest::newRow("switched off") << false;
    }
    void buttonSwitchedOnScreen()
    {
        QFETCH(bool, on);
        QWidget window;
        auto *grid = new QGridLayout(&window);
        auto *field
            = static_cast<NumericEdit *>(makeField(on ? Field::Numeric : Field::NumericWithButton, &window));
        auto *twin = makeField(on ? Field::NumericWithButton : Field::Numeric, &window);
        auto *neighbour = new NumericEdit(&window);
        grid->addWidget(field, 0, 0);
        grid->addWidget(neighbour, 0, 1);
        grid->addWidget(twin, 1, 2);
        grid->setColumnStretch(3, 1);
        window.resize(800, 200);
        QVERIFY(testsupport::showFocused(window, neighbour));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        field->setShowButton(on);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(field->width(), twin->width());
        const QRect before = neighbour->geometry();
        setFontStyle(field, FontStyleFlag::Bold);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(field->width(), twin->width());
        QCOMPARE(neighbour->geometry(), before);
    }

    // A spin field unmarked and unfocused asks for what Qt's spin box of the same bounds asks for.
    void spinFieldAsksWhatTheSpinBoxAsks_data()
    {
        QTest::addColumn<Field>("kind");
        QTest::newRow("count of 32 bits, grouped") << Field::CountGrouped;
        QTest::newRow("signed spin field with decimals") << Field::SignedDecimals;
        QTest::newRow("count with a suffix") << Field::CountWithSuffix;
    }
    void spinFieldAsksWhatTheSpinBoxAsks()
    {
        QFETCH(Field, kind);
        QWidget window;
        auto *field = static_cast<SpinEdit *>(makeField(kind, &window));
        QDoubleSpinBox spinBox(&window);
        spinBox.setAlignment(field->alignment());
        spinBox.setDecimals(field->decimals());
        spinBox.setRange(field->minimum(), field->maximum());
        spinBox.setGroupSeparatorShown(field->isGroupSeparatorShown());
        spinBox.setSuffix(field->suffix());
        QCOMPARE(field->sizeHint(), spinBox.sizeHint());
        QCOMPARE(field->minimumSizeHint(), spinBox.minimumSizeHint());
    }

    // A number that fits the field unmarked and not in bold is shown shorter while bold, and
    // whole again when the mark goes.
    void boldNumberIsShownShorter()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *field = new NumericEdit(&window);
        field->setDecimalPlaces(3);
        field->setDisplayFormat(QStringLiteral(",0.###"));
        layout->addWidget(field);
        // The focus elsewhere: the field shows its number as its display mask writes it.
        auto *other = new NumericEdit(&window);
        layout->addWidget(other);
        QVERIFY(testsupport::showFocused(window, other));
        QFont bold = field->font();
        bold.setBold(true);
        const QFontMetricsF boldMetrics(bold);
        // Numbers one character longer each: 1, 1.1, 1.12, 1.123, 11.123, 111.123, ...
        bool found = false;
        for (int digits = 1; digits <= 15 && !found; ++digits) {
            for (int decimals = digits == 1 ? 0 : 3; decimals <= 3 && !found; ++decimals) {
                const double whole = (std::pow(10.0, digits) - 1) / 9;
                field->setValue(whole + QStringLiteral("0.123").left(2 + decimals).toDouble());
                found = fitsIn(*field, field->displayText())
                    && boldMetrics.horizontalAdvance(field->displayText()) + 1 > textRoom(*field);
            }
        }
        QVERIFY2(found, "no number fits the field unmarked and not in bold");
        QCOMPARE(field->text(), field->displayText());
        setFontStyle(field, FontStyleFlag::Bold);
        QVERIFY(field->text() != field->displayText());
        QVERIFY(fitsIn(*field, field->text()));
        setFontStyle(field, {});
        QCOMPARE(field->text(), field->displayText());
    }
};

PELVANT_TEST(tst_UnmarkedSize)
#include "tst_UnmarkedSize.moc"
