/*
 * Tests the list view, whose rows have two orders: the list order, reached with item(i), and the
 * order on screen, reached through the tree's top-level items and their children. In the grouped
 * view the two differ, because rows stand under group headers. Many slots fill a view with the
 * same small grouped list, change it and compare both orders. A log of selection events, attached
 * after the starting selection where that must not count, shows which actions are reported and
 * which are silent. The header tests watch what is painted, and the search tests type real keys
 * into a focused view.
 */
#include "platform/widgets/ImageList.h"
#include "platform/widgets/InputRefusals.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "tests/support/TestSupport.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleOptionHeader>
#include <QTest>
#include <QToolTip>

using namespace platform;

namespace {

// One selection event. Rows are compared by address, so two events are equal when they concern the
// same row object and the same state.
struct Selection
{
    ListItem *item;
    bool selected;
    bool operator==(const Selection &other) const = default;
};

// Records the selection events in the order they come.
QList<Selection> *recordSelections(ListView &view)
{
    // Kept on the heap because the lambda below goes on writing to it after this function returns.
    auto *log = new QList<Selection>;
    QObject::connect(&view, &ListView::selectItem, &view, [log](ListItem *item, bool selected) {
        log->append({ item, selected });
    });
    // The log lives as long as the view and is freed with it. Callers must not delete it or read
    // it once the view is gone.
    QObject::connect(&view, &QObject::destroyed, [log] { delete log; });
    return log;
}

// A thread-deviation style list: three columns, groups by id, two sub-items per row.
void fillGrouped(ListView &view)
{
    view.addColumn(QStringLiteral("Rozměr"), 400, Qt::AlignLeft, -1);
    view.addColumn(QStringLiteral("Hodnota (mm)"), 140, Qt::AlignRight, -1);
    // No tag is given here, unlike in the two columns before, so this column's tag reads 0.
    view.addColumn(QStringLiteral("Hodnota (µm)"), 100, Qt::AlignRight);
    view.setGroupView(true);
    view.addGroup(0, QStringLiteral("Velký průměr (D)"));
    // The ids skip 1 so that an id cannot be mistaken for an index: the group at index 1 has the
    // id 2.
    view.addGroup(2, QStringLiteral("Střední průměr (D2)"));
    view.addGroup(3, QStringLiteral("Malý průměr (D1)"));
    // The rows are added out of group order: ids 2, 0, 2 and 7. Group 3 gets no row, and 7 is the
    // id of no group, which gives the tests an empty group and a loose row.
    view.addItem(QStringLiteral("es"), { QStringLiteral("-0,032"), QStringLiteral("-32") }, -1, 2);
    view.addItem(QStringLiteral("D"), { QStringLiteral("10"), QString() }, -1, 0);
    view.addItem(QStringLiteral("Td2"), { QStringLiteral("0,150"), QStringLiteral("150") }, -1, 2);
    view.addItem(QStringLiteral("bez skupiny"), {}, -1, 7);
}

// Records the header captions a style paints, with the rectangles they are painted in.
class HeaderLabels : public QProxyStyle
{
public:
    struct Label
    {
        QString text;
        QRect rect;
    };
    // Mutable because drawControl is const in QStyle and still has to record what it paints.
    mutable QList<Label> painted;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        if (element == CE_HeaderLabel) {
            // The cast gives null when the option is not a header's, so nothing is recorded then.
            if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option))
                painted.append({ header->text, header->rect });
        }
        // The base style still does the painting, so recording does not alter how the header
        // looks.
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

class tst_ListView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnsCarryCaptionsTagsAndAlignment()
    {
        ListView view;
        fillGrouped(view);
        QCOMPARE(view.columnCount(), 3);
        QCOMPARE(view.columnCaption(1), QStringLiteral("Hodnota (mm)"));
        QCOMPARE(view.columnTag(0), -1);
        QCOMPARE(view.columnTag(2), 0);
        QCOMPARE(view.columnTag(3), 0); // out of range
        view.setColumnCaption(2, QStringLiteral("µm"));
        // The new caption must also reach the tree's own header item, from which the header is
        // drawn.
        QCOMPARE(view.headerItem()->text(2), QStringLiteral("µm"));
        // The column's alignment is passed on to its cells. The mask drops the vertical part, so
        // that just left, right or centre is compared.
        QCOMPARE(view.item(0)->textAlignment(1) & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    }

    void itemsKeepListOrderUnderTheirGroups()
    {
        ListView view;
        fillGrouped(view);
        QCOMPARE(view.itemCount(), 4);
        QCOMPARE(view.item(0)->caption(), QStringLiteral("es"));
        // Sub-items are counted without the caption: sub-item 1 is what the tree holds in column
        // 2.
        QCOMPARE(view.item(2)->subItem(1), QStringLiteral("150"));
        // A sub-item that does not exist reads as an empty string.
        QCOMPARE(view.item(1)->subItem(5), QString());
        QCOMPARE(view.item(2)->index(), 2);

        // On screen: each group's header, its items in list order; the empty group is hidden;
        // an item of an unknown group follows the groups.
        QCOMPARE(view.topLevelItemCount(), 4);
        QTreeWidgetItem *d = view.topLevelItem(0);
        QTreeWidgetItem *d2 = view.topLevelItem(1);
        QCOMPARE(d->text(0), QStringLiteral("Velký průměr (D)"));
        QCOMPARE(d->childCount(), 1);
        // "es" and "Td2" are rows 0 and 2 of the list, with "D" between them, yet they stand
        // together here and keep their order.
        QCOMPARE(d2->childCount(), 2);
        QCOMPARE(d2->child(0)->text(0), QStringLiteral("es"));
        QCOMPARE(d2->child(1)->text(2), QStringLiteral("150"));
        QVERIFY(view.topLevelItem(2)->isHidden());
        QCOMPARE(view.topLevelItem(3)->text(0), QStringLiteral("bez skupiny"));
        // A header is a tree item like the rows, so it must be barred from selection or it could
        // be picked as if it were one.
        QVERIFY(!(d->flags() & Qt::ItemIsSelectable));

        // Group headers by index (the translation's order) and by id.
        QCOMPARE(view.groupCount(), 3);
        QCOMPARE(view.groupIdAt(1), 2);
        view.setGroupHeaderAt(1, QStringLiteral("d2"));
        // Renamed by index 1 and read back by id 2: both lead to the same group.
        QCOMPARE(view.groupHeader(2), QStringLiteral("d2"));
        QCOMPARE(view.groupHeader(9), QString());

        // Without the grouped view the rows stand in list order.
        view.setGroupView(false);
        // Four again, but now these are the four rows. Before, they were three headers and one
        // loose row, so the captions below are needed to tell the two apart.
        QCOMPARE(view.topLevelItemCount(), 4);
        QCOMPARE(view.topLevelItem(0)->text(0), QStringLiteral("es"));
        QCOMPARE(view.topLevelItem(1)->text(0), QStringLiteral("D"));

        // Without groups the grouped view shows the rows in list order as well.
        view.setGroupView(true);
        view.clearGroups();
        QCOMPARE(view.topLevelItemCount(), 4);
        QCOMPARE(view.topLevelItem(3)->text(0), QStringLiteral("bez skupiny"));
        // No parent means that the row stands at the top level and not under a header left behind.
        QCOMPARE(view.topLevelItem(2)->parent(), nullptr);
    }

    void insertRemoveAndSort()
    {
        ListView view;
        view.addColumn(QStringLiteral("Název"));
        view.addColumn(QStringLiteral("CZ"));
        for (const char *name : { "C", "A", "B" })
            view.addItem(QString::fromLatin1(name), { QString::fromLatin1(name).toLower() });
        // The list becomes C, X, A, B. With no groups, the tree must show the same order.
        ListItem *inserted = view.insertItem(1, QStringLiteral("X"));
        QCOMPARE(view.indexOf(inserted), 1);
        QCOMPARE(view.item(2)->caption(), QStringLiteral("A"));
        QCOMPARE(view.topLevelItem(1), inserted);

        view.removeItem(inserted);
        QCOMPARE(view.itemCount(), 3);
        // After the removal the indexes close up, so the row at position 1 must also report 1 as
        // its own index.
        QCOMPARE(view.item(1)->index(), 1);

        view.setSelectedItem(view.item(0));
        // Orders the rows by their first sub-item: "c", "a", "b" become "a", "b", "c". The
        // selected C moves from index 0 to 2 and stays selected.
        view.sortBy([](const ListItem *a, const ListItem *b) { return a->subItem(0) < b->subItem(0); });
        QCOMPARE(view.item(0)->caption(), QStringLiteral("A"));
        QCOMPARE(view.topLevelItem(2)->text(0), QStringLiteral("C"));
        QCOMPARE(view.selectedItem()->caption(), QStringLiteral("C")); // the selection stays
        QCOMPARE(view.itemIndex(), 2);
    }

    // Inserting, moving and regrouping one row puts it where its list index says, under its
    // group's header, without rebuilding the other rows; the selection stays and nothing is
    // reported.
    void oneRowChangesInTheGroupedView()
    {
        ListView view;
        fillGrouped(view); // es (2), D (0), Td2 (2), bez skupiny (7)
        // Keeps the addresses of the rows. Comparing them later shows that the rows were moved and
        // not made anew, which equal captions would not prove.
        QList<ListItem *> before;
        for (int i = 0; i < view.itemCount(); ++i)
            before << view.item(i);
        view.setSelectedItem(view.item(2));
        QList<Selection> *log = recordSelections(view);

        // The list is now es, Td2 mezi, D, Td2, bez skupiny, so "Td2" has moved from index 2 to 3.
        ListItem *inserted = view.insertItem(1, QStringLiteral("Td2 mezi"), {}, -1, 2);
        QTreeWidgetItem *d2 = view.topLevelItem(1);
        QCOMPARE(d2->childCount(), 3);
        QCOMPARE(d2->child(1), inserted); // after "es", before "Td2"
        QCOMPARE(view.item(3), before[2]);
        QCOMPARE(view.item(3)->index(), 3);

        // The list order becomes Td2, es, Td2 mezi, D, bez skupiny. Under the header the row moves
        // from last to first.
        view.moveItem(3, 0); // the selected "Td2" to the front
        QCOMPARE(d2->child(0), before[2]);
        QCOMPARE(view.item(0), before[2]);
        QCOMPARE(view.selectedItem(), before[2]);

        // Changing the group must move the row at once: the header of group 3 appears, and the old
        // group keeps "es" and "Td2 mezi".
        view.item(0)->setGroupId(3); // "Td2" to the empty group
        QCOMPARE(view.topLevelItem(2)->childCount(), 1);
        QVERIFY(!view.topLevelItem(2)->isHidden());
        QCOMPARE(d2->childCount(), 2);
        QCOMPARE(view.selectedItem(), before[2]);

        // Index 0 of the list, but the id 9 belongs to no group, so the row comes after the three
        // headers and before "bez skupiny", the other loose row.
        ListItem *loose = view.insertItem(0, QStringLiteral("volny"), {}, -1, 9);
        QCOMPARE(view.topLevelItem(3), loose); // the first loose row follows the headers
        QCOMPARE(view.topLevelItem(4), before[3]);
        // "D" was row 1. One row was inserted before it, "Td2" moved ahead of it and "volny" went
        // to the front, which makes it row 4.
        QCOMPARE(view.item(4), before[1]); // every row that was there is the same row
        QVERIFY(log->isEmpty());
    }

    // Deleting the selected row leaves no row selected, and reports nothing.
    void removingTheSelectedRowSelectsNone_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::newRow("plain") << false;
        QTest::newRow("grouped") << true;
    }
    void removingTheSelectedRowSelectsNone()
    {
        QFETCH(bool, grouped);
        ListView view;
        fillGrouped(view);
        view.setGroupView(grouped);
        view.setSelectedItem(view.item(0));
        // Attached after the selection is made, so an entry in the log could come only from the
        // removal.
        QList<Selection> *log = recordSelections(view);
        ListItem *next = view.item(1);
        view.removeItem(view.item(0));
        QCOMPARE(view.itemCount(), 3);
        QCOMPARE(view.item(0), next);
        // Qt's item views move the current row to a neighbour when it is removed. That must not
        // end up as a selection of "D".
        QCOMPARE(view.selectedItem(), nullptr);
        QVERIFY(log->isEmpty());
    }

    void selectionReportsSelectAndDeselect()
    {
        ListView view;
        fillGrouped(view);
        QList<Selection> *log = recordSelections(view);
        ListItem *first = view.item(0);
        ListItem *second = view.item(1);

        view.setSelectedItem(first);
        // Nothing was selected before, so there is no deselection to report first.
        QCOMPARE(*log, QList<Selection>({ { first, true } }));
        log->clear();

        // Moving the selection: the old item is deselected first.
        view.setSelectedItem(second);
        QCOMPARE(*log, QList<Selection>({ { first, false }, { second, true } }));
        log->clear();

        // A null item clears the selection. It reports the old row as deselected and nothing as
        // selected.
        view.setSelectedItem(nullptr);
        QCOMPARE(*log, QList<Selection>({ { second, false } }));
        QCOMPARE(view.selectedItem(), nullptr);
        QCOMPARE(view.itemIndex(), -1);
    }

    void selectionByMouse()
    {
        ListView view;
        fillGrouped(view);
        // Wide enough for the three columns of 400, 140 and 100 pixels, so the middle of a row is
        // in view.
        view.resize(700, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QList<Selection> *log = recordSelections(view);
        ListItem *item = view.item(2);
        // The rectangle is in the viewport's coordinates, so the click must be sent to the
        // viewport and not to the view.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualItemRect(item).center());
        QCOMPARE(*log, QList<Selection>({ { item, true } }));
        // A click on a group header selects nothing and keeps the selection.
        log->clear();
        QTest::mouseClick(
            view.viewport(), Qt::LeftButton, {}, view.visualItemRect(view.topLevelItem(0)).center());
        QCOMPARE(view.selectedItem(), item);
    }

    void clearingReportsAChangeWithoutItem()
    {
        ListView view;
        fillGrouped(view);
        view.setSelectedItem(view.item(1));
        QList<Selection> *log = recordSelections(view);
        QSignalSpy changed(&view, &ListView::changed);
        view.clearItems();
        QCOMPARE(view.itemCount(), 0);
        // A row was selected, yet clearing does not report it as deselected. The one signal is the
        // change with a null item, so a receiver must be ready for null.
        QVERIFY(log->isEmpty());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].value<ListItem *>(), nullptr);
        // The groups stay, hidden while empty, and take new items.
        QVERIFY(view.topLevelItem(0)->isHidden());
        view.addItem(QStringLiteral("d"), {}, -1, 3);
        // The header of group 3 was hidden even before the clearing, having had no rows. Its first
        // row brings it into view.
        QVERIFY(!view.topLevelItem(2)->isHidden());
        QCOMPARE(view.topLevelItem(2)->child(0)->text(0), QStringLiteral("d"));
    }

    void alternateRowColours()
    {
        ListView view;
        fillGrouped(view);
        const QColor even(0xFF, 0xFB, 0xF0);
        // An invalid colour means that the row has no background of its own.
        QVERIFY(!view.rowBackground(0).isValid());
        view.setAlternateRowColors(true, even);
        // By list index, whatever the grouped view shows: the first row has the row colour.
        QCOMPARE(view.rowBackground(0), even);
        // Row 1 is "D", which the grouped view shows first. It still gets the base colour, because
        // its list index is odd.
        QCOMPARE(view.rowBackground(1), view.palette().color(QPalette::Base));
        QCOMPARE(view.rowBackground(2), even);
        // The four rows have the indexes 0 to 3. Index 4 is outside the list and has no colour,
        // although it is even.
        QVERIFY(!view.rowBackground(4).isValid());
        view.setAlternateRowColors(false);
        QVERIFY(!view.rowBackground(0).isValid());
    }

    void pictures()
    {
        // The view is given this list by pointer, so it is declared before the view and is
        // destroyed after it.
        ImageList images(QStringLiteral("ilHlavniMenu"));
        QPixmap red(16, 16);
        red.fill(Qt::red);
        images.add(QIcon(red));
        ListView view;
        view.addColumn(QStringLiteral("A"));
        view.setSmallImages(&images);
        ListItem *with = view.addItem(QStringLiteral("with"), {}, 0);
        ListItem *without = view.addItem(QStringLiteral("without"), {}, -1);
        // The image list holds one picture, at index 0. An index beyond it leaves the row without
        // an icon, as -1 does.
        ListItem *beyond = view.addItem(QStringLiteral("beyond"), {}, 5);
        QVERIFY(!with->icon(0).isNull());
        QVERIFY(without->icon(0).isNull());
        QVERIFY(beyond->icon(0).isNull());
    }

    // A caption wider than its column is painted cut at its end with "…", inside the section,
    // whatever the column's alignment; one that fits is painted whole.
    void headerCutsTooWideCaptionsAtTheirEnd_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cut");
        QTest::newRow("left, narrow") << int(Qt::AlignLeft) << 60 << true;
        QTest::newRow("right, narrow") << int(Qt::AlignRight) << 60 << true;
        QTest::newRow("centred, narrow") << int(Qt::AlignHCenter) << 60 << true;
        QTest::newRow("right, wide") << int(Qt::AlignRight) << 300 << false;
    }

    void headerCutsTooWideCaptionsAtTheirEnd()
    {
        QFETCH(int, alignment);
        QFETCH(int, width);
        QFETCH(bool, cut);
        const QString caption = QStringLiteral("Středový rozměr");
        HeaderLabels style; // outlives the view that paints with it
        ListView view;
        view.addColumn(QStringLiteral("Rozměr"), 80);
        view.addColumn(caption, width, Qt::Alignment(alignment));
        view.resize(500, 200);
        // Set on the header itself, because the header paints its sections with its own style.
        // QWidget does not take ownership of it.
        view.header()->setStyle(&style);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // Drops what was painted while the window came up. The grab that follows paints the header
        // once more, which makes one label per column, in column order.
        style.painted.clear();
        QVERIFY(!view.header()->grab().isNull());
        QCOMPARE(style.painted.size(), 2);
        const HeaderLabels::Label label = style.painted[1];
        // What the view says it shows must be what was really painted, cut or not.
        QCOMPARE(label.text, view.shownColumnCaption(1));
        QCOMPARE(style.painted[0].text, QStringLiteral("Rozměr"));
        if (!cut) {
            QCOMPARE(label.text, caption);
            return;
        }
        QVERIFY2(label.text.endsWith(QChar(0x2026)), qPrintable(label.text));
        // Without the "…" the text must be the start of the caption. The size check rules out a
        // lone "…", whose empty rest would count as the start of any caption.
        QVERIFY2(label.text.size() > 1 && caption.startsWith(label.text.chopped(1)), qPrintable(label.text));
        // The rectangle is the one the style was given for the label, so this checks that the text
        // fits where it was painted.
        QVERIFY(view.header()->fontMetrics().horizontalAdvance(label.text) <= label.rect.width());
    }

    // The tooltip over a cut caption shows it whole; over a whole one none shows.
    void tooltipShowsACutCaptionWhole()
    {
        ListView view;
        view.addColumn(QStringLiteral("Rozměr"), 120);
        // 50 pixels are too few for this caption, while 120 hold the short one beside it. The two
        // columns cover both cases.
        view.addColumn(QStringLiteral("Dovolená úchylka"), 50, Qt::AlignRight);
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QHeaderView *header = view.header();
        // Sends the header the event that a resting mouse would cause, so the test need not wait
        // for the hover delay. It returns the tooltip's text, or an empty string if none is
        // visible.
        const auto tooltipAt = [header](int column) {
            QToolTip::hideText();
            // A point 10 pixels into the section, at half the header's height. The event needs it
            // twice: in the viewport's coordinates and on the screen.
            const QPoint at(header->sectionViewportPosition(column) + 10, header->height() / 2);
            QHelpEvent event(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
            QApplication::sendEvent(header->viewport(), &event);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tooltipAt(0), QString());
        QCOMPARE(tooltipAt(1), QStringLiteral("Dovolená úchylka"));
        // The tooltip is shared by the whole application, so it is not left open for the next
        // slot.
        QToolTip::hideText();
    }

    // Keys typed into a list find the row that is them or starts with them, in the order the
    // view shows the rows, "." and "," alike after a digit (the tapping drills are listed with
    // "."); where they find none, the list goes back to the row it showed before the search and
    // reports the text typed; Backspace takes back a key.
    void typedSearch_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        // When false, the expected row is the starting row, since a failed search goes back to it.
        QTest::addColumn<bool>("found");
        QTest::newRow("M16 x 1,5 finds M16 x 1.5") << false << "M12"
                                                   << "M16 x 1,5"
                                                   << "M16 x 1.5" << true;
        // On the way, "M12 x 1," fits "M12 x 1.25", which is listed first. The final 5 moves the
        // search on to "M12 x 1.5".
        QTest::newRow("M12 x 1,5 finds M12 x 1.5") << false << "M16"
                                                   << "M12 x 1,5"
                                                   << "M12 x 1.5" << true;
        QTest::newRow("M12 x 1.25 as listed") << false << "M16"
                                              << "M12 x 1.25"
                                              << "M12 x 1.25" << true;
        // "M16 x 1" is listed before "M16" and starts with the same keys, so a row that equals the
        // text must win over one that merely begins with it.
        QTest::newRow("M16 is M16, not M16 x 1") << false << "M12"
                                                 << "M16"
                                                 << "M16" << true;
        // "M16 x " still fits a row and the 7 does not. The list returns to "M12" and not to the
        // last row that fitted.
        QTest::newRow("M16 x 7 finds none") << false << "M12"
                                            << "M16 x 7"
                                            << "M12" << false;
        // The two Backspaces take away "5" and ",", which leaves "M16 x 1", a row of its own.
        QTest::newRow("M16 x 1,5, two Backspaces") << false << "M12"
                                                   << "M16 x 1,5\b\b"
                                                   << "M16 x 1" << true;
        // The screen shows D, es, Td2, bez skupiny. The small "t" finds "Td2", so the case of
        // letters does not matter.
        QTest::newRow("grouped: t after D is Td2") << true << "D"
                                                   << "t"
                                                   << "Td2" << true;
        // The start is the last row on screen, so the search has to go on from the top, past "D",
        // to reach "es".
        QTest::newRow("grouped: e goes round to es") << true << "bez skupiny"
                                                     << "e"
                                                     << "es" << true;
        QTest::newRow("grouped: x finds none") << true << "es"
                                               << "x"
                                               << "es" << false;
    }

    void typedSearch()
    {
        QFETCH(bool, grouped);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(bool, found);
        ListView view;
        if (grouped) {
            fillGrouped(view);
        } else {
            view.addColumn(QStringLiteral("Označení závitu"), 150);
            view.addColumn(QStringLiteral("Vrták"), 80, Qt::AlignRight);
            for (const char *thread :
                { "M12 x 1", "M12 x 1.25", "M12 x 1.5", "M12", "M16 x 1", "M16 x 1.5", "M16" })
                view.addItem(QLatin1String(thread), { QStringLiteral("10") });
        }
        for (int i = 0; i < view.itemCount(); ++i) {
            if (view.item(i)->caption() == start)
                view.setSelectedItem(view.item(i));
        }
        // The keys need a view that is shown and has the focus. The starting row is selected
        // before that, as the row to return to.
        QVERIFY(testsupport::showFocused(view, &view));
        // The refusals are reported through one object shared by the application, so the test
        // below also checks which widget the report names.
        QSignalSpy noItem(&InputRefusals::instance(), &InputRefusals::noItem);

        testsupport::typeSearch(&view, keys, true);
        // Ends the slot here if no row is selected, before the next line would use a null pointer.
        QVERIFY(view.selectedItem());
        QCOMPARE(view.selectedItem()->caption(), expected);
        // The current row, from which the arrow keys move, must follow the selected one, also
        // after a search that failed.
        QCOMPARE(view.currentItem(), view.selectedItem());
        QCOMPARE(noItem.isEmpty(), found);
        if (!found) {
            QCOMPARE(noItem.last().at(0).value<QWidget *>(), &view);
            // The last report must carry the whole text typed, "M16 x 7" for example, and not just
            // the key that failed.
            QCOMPARE(noItem.last().at(1).toString(), keys);
        }
    }

    void columnClick()
    {
        ListView view;
        view.addColumn(QStringLiteral("A"));
        view.addColumn(QStringLiteral("B"));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy clicked(&view, &ListView::columnClicked);
        QHeaderView *header = view.header();
        // A point 5 pixels inside the second section. The test asks for the section's position, so
        // it does not rest on the default column width.
        const QPoint inB(header->sectionViewportPosition(1) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inB);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked[0][0].toInt(), 1);
    }
};

// The class has Q_OBJECT and is declared in a .cpp file, so the code that moc makes for it must be
// included below, after the class.
PELVANT_TEST(tst_ListView)
#include "tst_ListView.moc"
