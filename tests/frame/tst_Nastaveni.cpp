/*
 * Checks how input fields take keys and colours, and how a list view moves an item. Key handling
 * is tested at two levels: keyFilter() hands one character straight to a filter function, while
 * typedIntoField() and the tests after it install a FiltrKlaves on a widget and send it key
 * events. The number filters depend on the global FormatVstupu, so those tests set it before the
 * first key and cleanup() puts it back. The data-driven tests take their rows from the _data
 * function of the same name, and the remaining tests are single scenarios.
 */
#include "frame/Nastaveni.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using Filtr = std::function<void(QLineEdit *, QChar &)>;

namespace {

// Turns the separator column of the test tables into a locale whose decimal separator is that
// character. The value goes into FormatVstupu, so a row picks its separator and not a language.
QLocale Locale(const QString &oddelovac)
{
    if (oddelovac == QLatin1String(","))
        return QLocale(QLocale::Czech, QLocale::Czechia);
    if (oddelovac == QLatin1String("."))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    // Every other string lands here, such as the "x" of the "other separator" rows. The decimal
    // separator is then neither comma nor period, which makes both of those keys foreign to the
    // field.
    return QLocale(QLocale::Arabic, QLocale::Egypt); // "٫"
}

// Wraps the differing filter signatures into one callable, so that keyFilter() can run every row
// with the same code. The key goes by reference because the filter answers through it: it leaves
// the key, replaces it, or nulls it to refuse it.
Filtr FiltrPodleJmena(const QString &jmeno)
{
    if (jmeno == QLatin1String("real"))
        return [](QLineEdit *e, QChar &k) { Nastaveni.StiskKlavesyReal(e, k, false); };
    if (jmeno == QLatin1String("real signed"))
        return [](QLineEdit *e, QChar &k) { Nastaveni.StiskKlavesyReal(e, k, true); };
    if (jmeno == QLatin1String("scientific"))
        return [](QLineEdit *e, QChar &k) { Nastaveni.StiskKlavesyRealVeda(e, k); };
    if (jmeno == QLatin1String("file"))
        return [](QLineEdit *e, QChar &k) { Nastaveni.StiskKlavesySoubor(e, k); };
    // The fallback serves "roman" and also any name not matched above, so a new filter needs its
    // own branch before this line.
    return [](QLineEdit *e, QChar &k) { Nastaveni.StiskKlavesyRimsky(e, k); };
}

} // namespace

class tst_Nastaveni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this after each test function and after each data row, so a separator set by one
    // row cannot leak into a test that sets none. The C locale uses the period.
    void cleanup() { FormatVstupu = QLocale::c(); }

    // One key against a field's text and selection; "" as the result means refused.
    void keyFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        // With a selLength of 0 this is the cursor position; otherwise it is the first selected
        // character.
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("result");
        // Compares equal to the empty QString that keyFilter() builds from a nulled key.
        const QString no;
        QTest::newRow("comma locale: period becomes comma") << "real"
                                                            << ","
                                                            << "1" << 0 << 0 << "."
                                                            << ",";
        QTest::newRow("comma locale: comma passes") << "real"
                                                    << ","
                                                    << "1" << 0 << 0 << ","
                                                    << ",";
        // The cursor stands before the 1 and nothing is selected, so the comma already in the text
        // would stay and a second one would join it.
        QTest::newRow("comma locale: second comma refused") << "real"
                                                            << ","
                                                            << "1,5" << 0 << 0 << "," << no;
        QTest::newRow("comma locale: second period refused") << "real"
                                                             << ","
                                                             << "1,5" << 0 << 0 << "." << no;
        // The selection covers only the 5 at index 2. Typing would replace that digit but keep the
        // comma at index 1, so the new comma is still a second one.
        QTest::newRow("comma locale: comma over a digit refused") << "real"
                                                                  << ","
                                                                  << "1,5" << 2 << 1 << "," << no;
        // The selection covers ",5", so the only comma goes away as the new one comes in, and the
        // key is allowed.
        QTest::newRow("comma locale: comma over the comma") << "real"
                                                            << ","
                                                            << "1,5" << 1 << 2 << ","
                                                            << ",";
        // Needs both rules at once: the period is turned into the comma, and the selected comma
        // does not count as already present.
        QTest::newRow("comma locale: period over the comma") << "real"
                                                             << ","
                                                             << "1,5" << 1 << 1 << "."
                                                             << ",";
        QTest::newRow("period locale: comma becomes period") << "real"
                                                             << "."
                                                             << "" << 0 << 0 << ","
                                                             << ".";
        QTest::newRow("period locale: second period refused") << "real"
                                                              << "."
                                                              << "0.2" << 0 << 0 << "." << no;
        // Period and comma stand in for each other only when the locale uses one of them. With a
        // third separator neither is converted, and both are refused here and in the next row.
        QTest::newRow("other separator: period refused") << "real"
                                                         << "x"
                                                         << "1" << 0 << 0 << "." << no;
        QTest::newRow("other separator: comma refused") << "real"
                                                        << "x"
                                                        << "1" << 0 << 0 << "," << no;
        QTest::newRow("digit passes") << "real"
                                      << ","
                                      << "1,5" << 0 << 0 << "7"
                                      << "7";
        // Backspace arrives as a control character and has to pass, or the field could not be
        // corrected by that key.
        QTest::newRow("backspace passes") << "real"
                                          << ","
                                          << "1,5" << 0 << 0 << "\b"
                                          << "\b";
        QTest::newRow("minus refused without sign") << "real"
                                                    << ","
                                                    << "" << 0 << 0 << "-" << no;
        QTest::newRow("plus refused") << "real"
                                      << ","
                                      << "" << 0 << 0 << "+" << no;
        QTest::newRow("space refused") << "real"
                                       << ","
                                       << "" << 0 << 0 << " " << no;
        QTest::newRow("letter refused") << "real"
                                        << ","
                                        << "" << 0 << 0 << "a" << no;
        QTest::newRow("capital E refused") << "real"
                                           << ","
                                           << "1" << 0 << 0 << "E" << no;
        // An Arabic-Indic three is a digit to Unicode, so a check by QChar::isDigit() alone would
        // let it through; the filter has to take less than that.
        QTest::newRow("non-latin digit refused") << "real"
                                                 << ","
                                                 << "" << 0 << 0 << "٣" << no;
        // The cursor is at 0, before the 5, so the minus would become the sign of the number.
        QTest::newRow("signed: first minus") << "real signed"
                                             << ","
                                             << "5" << 0 << 0 << "-"
                                             << "-";
        // Only the 5 is selected, so the minus at index 0 stays in the text and blocks another.
        QTest::newRow("signed: second minus refused") << "real signed"
                                                      << ","
                                                      << "-5" << 1 << 1 << "-" << no;
        // The whole "-5" is selected. The old minus is replaced along with the digit, and the new
        // one lands at the start.
        QTest::newRow("signed: minus over a negative number") << "real signed"
                                                              << ","
                                                              << "-5" << 0 << 2 << "-"
                                                              << "-";
        QTest::newRow("scientific: E") << "scientific"
                                       << ","
                                       << "1" << 0 << 0 << "E"
                                       << "E";
        QTest::newRow("scientific: second E refused") << "scientific"
                                                      << ","
                                                      << "1E5" << 0 << 0 << "E" << no;
        // The selection covers "E5", so the old E leaves the text as the new one arrives, the same
        // rule as for the separator.
        QTest::newRow("scientific: E over the E") << "scientific"
                                                  << ","
                                                  << "1E5" << 1 << 2 << "E"
                                                  << "E";
        // The text already has the minus of the exponent, but the cursor is at 0, where the
        // mantissa may take a sign of its own. The scientific filter therefore cannot simply
        // refuse a second minus.
        QTest::newRow("scientific: second minus") << "scientific"
                                                  << ","
                                                  << "1E-" << 0 << 0 << "-"
                                                  << "-";
        // The text has no minus yet, so it is the place that decides: the cursor is at 1, behind
        // the 5.
        QTest::newRow("signed: minus after a digit refused") << "real signed"
                                                             << ","
                                                             << "5" << 1 << 0 << "-" << no;
        // The reverse of the row with the minus before the mantissa: the mantissa has its sign,
        // and the cursor at 3 is right behind the E, where the exponent may take one.
        QTest::newRow("scientific: minus of the exponent") << "scientific"
                                                           << ","
                                                           << "-1E" << 3 << 0 << "-"
                                                           << "-";
        // The cursor at 3 is behind the 5 of the exponent, so the minus would be neither at the
        // start nor right behind the E.
        QTest::newRow("scientific: minus after a digit refused") << "scientific"
                                                                 << ","
                                                                 << "1E5" << 3 << 0 << "-" << no;
        QTest::newRow("scientific: small e refused") << "scientific"
                                                     << ","
                                                     << "1" << 0 << 0 << "e" << no;
        QTest::newRow("scientific: period becomes comma") << "scientific"
                                                          << ","
                                                          << "1" << 0 << 0 << "."
                                                          << ",";
        // The comma is looked for in the whole text, also when an E follows it.
        QTest::newRow("scientific: second comma refused") << "scientific"
                                                          << ","
                                                          << "1,2E" << 0 << 0 << "," << no;
        QTest::newRow("scientific: plus refused") << "scientific"
                                                  << ","
                                                  << "1E" << 0 << 0 << "+" << no;
        QTest::newRow("roman: small m") << "roman"
                                        << ","
                                        << "" << 0 << 0 << "m"
                                        << "m";
        QTest::newRow("roman: capital X") << "roman"
                                          << ","
                                          << "" << 0 << 0 << "X"
                                          << "X";
        QTest::newRow("roman: backspace") << "roman"
                                          << ","
                                          << "X" << 0 << 0 << "\b"
                                          << "\b";
        QTest::newRow("roman: A refused") << "roman"
                                          << ","
                                          << "" << 0 << 0 << "A" << no;
        QTest::newRow("roman: digit refused") << "roman"
                                              << ","
                                              << "" << 0 << 0 << "1" << no;
        QTest::newRow("file: letter") << "file"
                                      << ","
                                      << "" << 0 << 0 << "a"
                                      << "a";
        // The locale uses the comma here, yet the period stays a period, since the file filter
        // does not convert separators.
        QTest::newRow("file: period") << "file"
                                      << ","
                                      << "" << 0 << 0 << "."
                                      << ".";
        QTest::newRow("file: space") << "file"
                                     << ","
                                     << "" << 0 << 0 << " "
                                     << " ";
        QTest::newRow("file: accented letter") << "file"
                                               << ","
                                               << "" << 0 << 0 << "ř"
                                               << "ř";
        // These are the characters Windows forbids in file names. Each gets a row of its own, so a
        // failure names the character that slipped through.
        for (const char *zakazany : { "\"", "*", "/", ":", "<", ">", "?", "\\", "|" })
            QTest::addRow("file: %s refused", zakazany) << "file"
                                                        << ","
                                                        << "" << 0 << 0 << zakazany << no;
    }

    void keyFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, key);
        QFETCH(QString, result);
        FormatVstupu = Locale(separator);
        QLineEdit edit(text);
        // The selection must be set before the filter runs, because the filter judges the text as
        // it would be once the selected part is replaced.
        if (selLength > 0)
            edit.setSelection(selStart, selLength);
        else
            edit.setCursorPosition(selStart);
        // The filter changes this copy, so the key of the row stays as it was. front() needs a key
        // of at least one character.
        QChar klavesa = key.front();
        FiltrPodleJmena(filter)(&edit, klavesa);
        // A refused key is the null QChar. Converting it directly would give a string of length
        // one holding that character, which is not equal to the empty result, hence the separate
        // case.
        QCOMPARE(klavesa.isNull() ? QString() : QString(klavesa), result);
        QCOMPARE(edit.text(), text); // a filter never writes to the field itself
    }

    // Without a field there is no text to search for an earlier separator, but the conversion to
    // the separator of the locale still has to happen.
    void filterWithoutEdit()
    {
        FormatVstupu = Locale(QStringLiteral(","));
        QChar klavesa = u'.';
        Nastaveni.StiskKlavesyReal(nullptr, klavesa, false);
        QCOMPARE(klavesa, QChar(u','));
    }

    // Whole words typed into a field that routes its keys through a filter.
    void typedIntoField_data()
    {
        // The enum travels as an int, and typedIntoField() casts it back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        // The first period becomes the comma, the second period and the typed comma are refused as
        // repeats, and x and the minus do not belong to an unsigned decimal. What remains is 1 2 ,
        // 5 3.
        QTest::newRow("decimal, comma locale") << int(TDruhFiltru::Real) << ","
                                               << "12.5.3,x-"
                                               << "12,53";
        QTest::newRow("decimal, period locale") << int(TDruhFiltru::Real) << "."
                                                << "12,5,3.x-"
                                                << "12.53";
        // The first minus comes into an empty field and passes; the second would stand behind the
        // 1 and is refused.
        QTest::newRow("signed decimal") << int(TDruhFiltru::RealZnamenko) << ","
                                        << "-1-2"
                                        << "-12";
        QTest::newRow("scientific") << int(TDruhFiltru::RealVeda) << ","
                                    << "1E-5"
                                    << "1E-5";
        // The comma becomes a period and the minus right behind the E passes. The next minus
        // follows a minus, the second E is a repeat, and the last minus again follows a minus, so
        // all three are dropped.
        QTest::newRow("scientific repeats") << int(TDruhFiltru::RealVeda) << "."
                                            << "-2,5E--E-"
                                            << "-2.5E-";
        QTest::newRow("roman small") << int(TDruhFiltru::Rimsky) << ","
                                     << "mcmxc"
                                     << "mcmxc";
        QTest::newRow("roman capitals") << int(TDruhFiltru::Rimsky) << ","
                                        << "MCMXC"
                                        << "MCMXC";
        QTest::newRow("roman refuses others") << int(TDruhFiltru::Rimsky) << ","
                                              << "XA1I"
                                              << "XI";
        QTest::newRow("file name") << int(TDruhFiltru::Soubor) << ","
                                   << "a?b/c.xml"
                                   << "abc.xml";
    }

    void typedIntoField()
    {
        QFETCH(int, kind);
        QFETCH(QString, separator);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        FormatVstupu = Locale(separator);
        QLineEdit edit;
        // The result is checked because a filter that was not installed would let every key
        // through, and the text comparison would then fail for a less obvious reason.
        QVERIFY(FiltrKlaves::Instaluj(&edit, TDruhFiltru(kind)));
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), text);
    }

    // Covers the way from keys to a number: the filter leaves the separator of the locale in the
    // text, and value() has to read that same separator back.
    void numericFieldReadsTheTypedNumber()
    {
        FormatVstupu = Locale(QStringLiteral(","));
        platform::NumericEdit pole;
        pole.setDecimalPlaces(3);
        pole.show();
        // The window system grants exposure, activation and focus asynchronously, so each is
        // waited for before the first key is sent.
        QVERIFY(QTest::qWaitForWindowExposed(&pole));
        pole.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&pole));
        pole.setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(pole.hasFocus());
        FiltrKlaves::Instaluj(&pole, TDruhFiltru::Real);
        // The period turns into a comma and the last comma is refused, leaving "1,5".
        QTest::keyClicks(&pole, QStringLiteral("1.5,"));
        QCOMPARE(pole.value(), 1.5);
        // Typing over the separator keeps one separator.
        pole.setSelection(1, 1);
        QTest::keyClicks(&pole, QStringLiteral("."));
        QCOMPARE(pole.value(), 1.5);
        // Selects ",5". The comma typed over it leaves "1,", and a number ending in its separator
        // must still read as 1.
        pole.setSelection(1, 2);
        QTest::keyClicks(&pole, QStringLiteral(","));
        QCOMPARE(pole.value(), 1.0);
    }

    void spinBoxFilterGoesOnItsEdit()
    {
        FormatVstupu = Locale(QStringLiteral("."));
        platform::SpinEdit pole;
        FiltrKlaves *filtr = FiltrKlaves::Instaluj(&pole, TDruhFiltru::Rimsky);
        QVERIFY(filtr);
        // Instaluj() was given the spin field, but the filter has to belong to a QLineEdit. As a
        // QObject child it is also deleted together with that edit.
        QVERIFY(qobject_cast<QLineEdit *>(filtr->parent()));
        QCOMPARE(filtr->Druh(), TDruhFiltru::Rimsky);
    }

    void shortcutsPass()
    {
        FormatVstupu = Locale(QStringLiteral(","));
        QLineEdit edit(QStringLiteral("12"));
        FiltrKlaves::Instaluj(&edit, TDruhFiltru::Real);
        // The decimal filter refuses the letter a, so selecting the text works only if a key held
        // with Ctrl gets past it.
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(edit.selectedText(), QStringLiteral("12"));
        // Relies on the selection made by Ctrl+A. With the cursor at the end and nothing selected,
        // Delete would remove nothing.
        QTest::keyClick(&edit, Qt::Key_Delete);
        QCOMPARE(edit.text(), QString());
    }

    void colours_data()
    {
        QTest::addColumn<QString>("kind");
        // False marks a kind that the colour calls must leave untouched.
        QTest::addColumn<bool>("coloured");
        QTest::newRow("line edit") << "line edit" << true;
        QTest::newRow("numeric field") << "numeric field" << true;
        QTest::newRow("spin field") << "spin field" << true;
        QTest::newRow("combo box") << "combo box" << true;
        QTest::newRow("editable combo box") << "editable combo box" << true;
        QTest::newRow("memo") << "memo" << true;
        QTest::newRow("label") << "label" << false;
        QTest::newRow("button") << "button" << false;
    }

    void colours()
    {
        QFETCH(QString, kind);
        QFETCH(bool, coloured);
        std::unique_ptr<QWidget> w;
        if (kind == QLatin1String("line edit"))
            w = std::make_unique<QLineEdit>();
        else if (kind == QLatin1String("numeric field"))
            w = std::make_unique<platform::NumericEdit>();
        else if (kind == QLatin1String("spin field"))
            w = std::make_unique<platform::SpinEdit>();
        else if (kind.endsWith(QLatin1String("combo box"))) {
            // Kept in a pointer of its own type until it is set up, because QWidget has no
            // setEditable(). This branch serves both combo box rows, and the prefix of the name
            // decides between them.
            auto combo = std::make_unique<platform::ComboBox>();
            combo->setEditable(kind.startsWith(QLatin1String("editable")));
            w = std::move(combo);
        } else if (kind == QLatin1String("memo"))
            w = std::make_unique<QPlainTextEdit>();
        else if (kind == QLatin1String("label"))
            w = std::make_unique<QLabel>();
        else
            w = std::make_unique<QPushButton>();
        // Taken before the two calls, so that for a label or a button the whole palette can be
        // compared and a change in any role shows.
        const QPalette puvodni = w->palette();
        Nastaveni.BarvaPozadi(w.get(), platform::colors::clRed);
        Nastaveni.BarvaTextu(w.get(), platform::colors::clBlue);
        if (!coloured) {
            QCOMPARE(w->palette(), puvodni);
            return;
        }
        QCOMPARE(platform::fieldBackground(w.get()), QColor(Qt::red));
        QCOMPARE(platform::fieldTextColor(w.get()), QColor(Qt::blue));
        // An editable combo box draws its text in an inner line edit, which needs the background
        // too. lineEdit() is null for the plain combo box, so that row skips this check.
        if (auto *combo = qobject_cast<QComboBox *>(w.get()); combo && combo->lineEdit())
            QCOMPARE(platform::fieldBackground(combo->lineEdit()), QColor(Qt::red));
    }

    // clWindow stands for a system colour and not for a fixed value. The expected colour is read
    // from the application palette, so the test holds under a dark theme as well.
    void systemColourFollowsThePalette()
    {
        QLineEdit edit;
        Nastaveni.BarvaPozadi(&edit, platform::colors::clWindow);
        QCOMPARE(platform::fieldBackground(&edit), QApplication::palette().color(QPalette::Base));
    }

    // There is nothing to compare: the test passes when both calls return, one for an object that
    // is no widget and one for a null pointer.
    void nonWidgetsAreLeftAlone()
    {
        QObject objekt;
        Nastaveni.BarvaPozadi(&objekt, platform::colors::clRed);
        Nastaveni.BarvaTextu(nullptr, platform::colors::clRed);
    }

    void moveListItem_data()
    {
        QTest::addColumn<int>("from");
        // The place to insert before, counted while the moved item is still in the list. Three
        // items thus allow 0 to 3, where 3 means the end.
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("order");
        // A goes before index 2, which is C. Once A has left index 0 it ends up at index 1, giving
        // BAC.
        QTest::newRow("first before the last") << 0 << 2 << true << "BAC";
        QTest::newRow("last to the top") << 2 << 0 << true << "CAB";
        QTest::newRow("middle to the end") << 1 << 3 << true << "ACB";
        // A move that changes nothing still counts as done and returns true.
        QTest::newRow("onto itself") << 1 << 1 << true << "ABC";
        // The valid sources are 0 to 2; 3 is good only as a target.
        QTest::newRow("source out of range") << 3 << 0 << false << "ABC";
        QTest::newRow("target out of range") << 0 << 4 << false << "ABC";
        QTest::newRow("negative source") << -1 << 0 << false << "ABC";
    }

    void moveListItem()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, moved);
        QFETCH(QString, order);
        platform::ListView seznam;
        seznam.addColumn(QStringLiteral("Položka"));
        seznam.addColumn(QStringLiteral("Hodnota"));
        // The lower-case sub-item and the image index let the loop below see whether an item moved
        // with all its data or only with its caption.
        for (const QString &p : { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") })
            seznam.addItem(p, { p.toLower() }, 3);
        QCOMPARE(Nastaveni.PresunPolozkyListView(&seznam, from, to), moved);
        QString poradi;
        // Runs for refused moves too, where the order has to come out as ABC and the items
        // unchanged.
        for (int i = 0; i < seznam.itemCount(); ++i) {
            poradi += seznam.item(i)->caption();
            QCOMPARE(seznam.item(i)->subItem(0), seznam.item(i)->caption().toLower());
            QCOMPARE(seznam.item(i)->imageIndex(), 3);
        }
        QCOMPARE(poradi, order);
        // The moved item must end up selected. Moving down, its own removal shifts the target by
        // one: from 0 to 2 it lands at 1, and "BAC"[1] is A. Moving up or onto itself it lands at
        // the target: from 2 to 0, "CAB"[0] is C.
        if (moved)
            QCOMPARE(seznam.selectedItem()->caption(), QString(order[to > from ? to - 1 : to]));
    }
};

PELVANT_TEST(tst_Nastaveni)
#include "tst_Nastaveni.moc"
