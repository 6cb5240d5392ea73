#include "platform/NumberInput.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using namespace platform;

Q_DECLARE_METATYPE(NumberKind)
Q_DECLARE_METATYPE(Refusal)

namespace {
const QChar comma(u',');
const QChar point(u'.');
const QChar none;
const QString nbsp(QChar(0x00A0));

// The rule of a field with `separator` as its decimal separator: Czech for a comma, English for
// a point, Arabic for anything else.
NumberRule rule(QChar separator, NumberKind kind)
{
    const QLocale locale = separator == comma ? QLocale(QLocale::Czech, QLocale::Czechia)
        : separator == point                  ? QLocale(QLocale::English, QLocale::UnitedStates)
                                              : QLocale(QLocale::Arabic, QLocale::Egypt);
    return { separator, kind, locale };
}
} // namespace

class tst_NumberInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void separatorOfTheLocale()
    {
        QCOMPARE(decimalSeparator(QLocale(QLocale::Czech, QLocale::Czechia)), comma);
        QCOMPARE(decimalSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), point);
        QCOMPARE(decimalSeparator(QLocale(QLocale::Arabic, QLocale::Egypt)), QChar(0x066B));
    }

    // One key against the field's text and selection: the character that goes in, or why not.
    void key_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<NumberKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("repeated");
        const NumberKind real = NumberKind::Real;
        const NumberKind signedReal = NumberKind::RealSigned;
        const NumberKind scientific = NumberKind::Scientific;
        const Refusal ok = Refusal::None;
        const Refusal character = Refusal::Character;
        const Refusal repeated = Refusal::Repeated;
        // clang-format off
        QTest::newRow("comma field: period becomes comma") << comma << real << "12" << "" << "." << "," << ok << "";
        QTest::newRow("period field: comma becomes period") << point << real << "12" << "" << "," << "." << ok << "";
        QTest::newRow("second separator refused") << comma << real << "1,5" << "" << "." << "" << repeated << ",";
        QTest::newRow("separator over a digit refused") << comma << real << "1,5" << "5" << "," << "" << repeated << ",";
        QTest::newRow("separator over the separator") << comma << real << "1,5" << ",5" << "." << "," << ok << "";
        QTest::newRow("other separator: period refused") << QChar(0x066B) << real << "1" << "" << "." << "" << character << "";
        QTest::newRow("no separator: comma refused") << none << real << "1" << "" << "," << "" << character << "";
        QTest::newRow("digit") << comma << real << "1,5" << "" << "7" << "7" << ok << "";
        QTest::newRow("backspace") << comma << real << "1,5" << "" << "\b" << "\b" << ok << "";
        QTest::newRow("letter refused") << comma << real << "" << "" << "x" << "" << character << "";
        QTest::newRow("blank refused") << comma << real << "1" << "" << " " << "" << character << "";
        QTest::newRow("other script's digit refused") << comma << real << "" << "" << "٣" << "" << character << "";
        QTest::newRow("minus refused as a sign") << comma << real << "" << "" << "-" << "" << Refusal::Sign << "";
        QTest::newRow("signed: minus") << comma << signedReal << "5" << "" << "-" << "-" << ok << "";
        QTest::newRow("signed: second minus refused") << comma << signedReal << "-5" << "" << "-" << "" << repeated << "-";
        QTest::newRow("signed: minus over the minus there") << comma << signedReal << "-5" << "-5" << "-" << "-" << ok << "";
        QTest::newRow("signed: minus over a digit refused") << comma << signedReal << "-5" << "5" << "-" << "" << repeated << "-";
        QTest::newRow("signed: plus refused") << comma << signedReal << "5" << "" << "+" << "" << character << "";
        QTest::newRow("scientific: second E refused") << point << scientific << "1E5" << "" << "E" << "" << repeated << "E";
        QTest::newRow("scientific: E over the E there") << point << scientific << "1E5" << "E5" << "E" << "E" << ok << "";
        QTest::newRow("scientific: minus again") << point << scientific << "-1E-" << "" << "-" << "-" << ok << "";
        QTest::newRow("scientific: small e refused") << point << scientific << "1" << "" << "e" << "" << character << "";
        // clang-format on
    }

    void key()
    {
        QFETCH(QChar, separator);
        QFETCH(NumberKind, kind);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QString, key);
        const Accepted accepted = acceptKey(key.front(), text, selected, separator, kind);
        QTEST(accepted.text, "result");
        QTEST(accepted.refusal, "refusal");
        QTEST(accepted.character.isNull() ? QString() : QString(accepted.character), "repeated");
    }

    // A field's text before and after one edit: the text it takes, or why it takes none.
    void edit_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<NumberKind>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Refusal>("refusal");
        const NumberKind real = NumberKind::Real;
        const NumberKind signedReal = NumberKind::RealSigned;
        const Refusal ok = Refusal::None;
        const Refusal character = Refusal::Character;
        const Refusal repeated = Refusal::Repeated;
        // clang-format off
        QTest::newRow("typed at the end") << comma << real << "0" << "0." << "0," << ok;
        QTest::newRow("typed at the start") << comma << real << "1,5" << "21,5" << "21,5" << ok;
        QTest::newRow("typed letter in the middle") << comma << real << "125" << "12x5" << "" << character;
        QTest::newRow("typed separator before the one there") << point << real << "1.5" << ",1.5" << "" << repeated;
        QTest::newRow("typed over the separator") << comma << real << "1,5" << "1.5" << "1,5" << ok;
        QTest::newRow("pasted over everything") << comma << real << "7" << "0.1" << "0,1" << ok;
        QTest::newRow("pasted into the middle") << point << real << "15" << "10,25" << "10.25" << ok;
        QTest::newRow("pasted with a letter") << comma << real << "7" << "12x5" << "" << character;
        QTest::newRow("pasted with two separators") << comma << real << "" << "1,2.3" << "" << repeated;
        QTest::newRow("pasted separator beside the one there") << comma << real << "1,5" << "1,5,25" << "" << repeated;
        QTest::newRow("pasted control character") << comma << real << "1" << "1\b" << "" << character;
        QTest::newRow("signed: pasted sign") << comma << signedReal << "5" << "-5,5" << "-5,5" << ok;
        QTest::newRow("signed: pasted second sign") << comma << signedReal << "-5" << "-5-1" << "" << repeated;
        QTest::newRow("signed: minus typed before the number") << comma << signedReal << "5" << "-5" << "-5" << ok;
        QTest::newRow("signed: minus typed after a digit") << comma << signedReal << "5" << "5-" << "" << Refusal::SignPlace;
        QTest::newRow("signed: minus pasted into the number") << comma << signedReal << "12" << "1-52" << "" << Refusal::SignPlace;
        QTest::newRow("scientific: minus of the exponent") << comma << NumberKind::Scientific << "-1E" << "-1E-" << "-1E-" << ok;
        QTest::newRow("scientific: minus after a digit") << comma << NumberKind::Scientific << "1E5" << "1E5-" << "" << Refusal::SignPlace;
        QTest::newRow("scientific: minus after the separator") << comma << NumberKind::Scientific << "1," << "1,-" << "" << Refusal::SignPlace;
        QTest::newRow("scientific: pasted") << comma << NumberKind::Scientific << "" << "1.5E-3" << "1,5E-3" << ok;
        QTest::newRow("deleted from a text that is no number") << comma << real << "abc" << "ab" << "ab" << ok;
        QTest::newRow("typed into a text that is no number") << comma << real << "abc" << "abcd" << "" << character;
        QTest::newRow("digit typed into a text that is no number") << comma << real << "abc" << "abc1" << "abc1" << ok;
        QTest::newRow("emptied") << comma << real << "1,5" << "" << "" << ok;
        // A pasted number grouped as the locale writes it loses its groups; otherwise the keys' rule.
        QTest::newRow("english: 1,500 pasted is 1500") << point << real << "" << "1,500" << "1500" << ok;
        QTest::newRow("english: grouped with decimals") << point << real << "7" << "12,345.25" << "12345.25" << ok;
        QTest::newRow("english: 12,5 pasted is 12.5") << point << real << "" << "12,5" << "12.5" << ok;
        QTest::newRow("english: grouped into the middle") << point << real << "29" << "21,5009" << "215009" << ok;
        QTest::newRow("english: grouped negative, unsigned field") << point << real << "" << "-1,500" << "" << Refusal::Sign;
        QTest::newRow("english: grouped negative, signed field") << point << signedReal << "" << "-1,500" << "-1500" << ok;
        QTest::newRow("czech: 1 500 pasted is 1500") << comma << real << "" << "1 500" << "1500" << ok;
        QTest::newRow("czech: no-break space") << comma << real << "" << "1" + nbsp + "500,5" << "1500,5" << ok;
        QTest::newRow("czech: 1,500 pasted is 1,5") << comma << real << "" << "1,500" << "1,500" << ok;
        QTest::newRow("czech: misplaced blank refused") << comma << real << "" << "15 00" << "" << character;
        QTest::newRow("whole numbers: grouped paste") << none << real << "" << "1,500" << "" << character;
        // A first group of 0 is no grouping: the text is read as typed.
        QTest::newRow("english: 0,125 pasted is 0.125") << point << real << "7" << "0,125" << "0.125" << ok;
        QTest::newRow("english: 0,005 pasted is 0.005") << point << real << "7" << "0,005" << "0.005" << ok;
        QTest::newRow("english: 00,125 as typed") << point << real << "" << "00,125" << "00.125" << ok;
        QTest::newRow("english: 0,125.5 refused") << point << real << "7" << "0,125.5" << "" << repeated;
        QTest::newRow("english: -0,125, unsigned field") << point << real << "" << "-0,125" << "" << Refusal::Sign;
        QTest::newRow("english: -0,125, signed field") << point << signedReal << "" << "-0,125" << "-0.125" << ok;
        QTest::newRow("czech: 0 125 refused") << comma << real << "7" << "0 125" << "" << character;
        // A number the program shows in scientific notation, written out as its digits are typed.
        QTest::newRow("czech: 6,28E-05") << comma << real << "" << "6,28E-05" << "0,0000628" << ok;
        QTest::newRow("czech: 6.28E-05") << comma << real << "" << "6.28E-05" << "0,0000628" << ok;
        QTest::newRow("english: 6,28E-05") << point << real << "" << "6,28E-05" << "0.0000628" << ok;
        QTest::newRow("english: 1E20") << point << real << "" << "1E20" << "100000000000000000000" << ok;
        QTest::newRow("negative, unsigned field") << comma << real << "" << "-2,45E-16" << "" << Refusal::Sign;
        QTest::newRow("negative, signed field") << comma << signedReal << "" << "-2,45E-16" << "-0,000000000000000245" << ok;
        QTest::newRow("beyond a double") << comma << real << "" << "1E999" << "" << Refusal::Overflow;
        QTest::newRow("whole numbers: 1,5E3") << none << real << "" << "1,5E3" << "1500" << ok;
        QTest::newRow("whole numbers: 1,5E-3") << none << real << "" << "1,5E-3" << "" << character;
        QTest::newRow("small e stays refused") << comma << real << "" << "6,28e-05" << "" << character;
        QTest::newRow("scientific field keeps the notation") << comma << NumberKind::Scientific << "" << "6.28E-05" << "6,28E-05" << ok;
        QTest::newRow("scientific: pasted second E") << comma << NumberKind::Scientific << "" << "1E5E3" << "" << repeated;
        // A cell of a spreadsheet or a number of a web page: the blanks and one line break around
        // it go, what is inside is held to the rule.
        QTest::newRow("czech: cell with LF") << comma << real << "" << "80,5\n" << "80,5" << ok;
        QTest::newRow("english: cell with CR LF") << point << real << "" << "80.5\r\n" << "80.5" << ok;
        QTest::newRow("english: cell with CR") << point << real << "" << "80.5\r" << "80.5" << ok;
        QTest::newRow("english: trailing blank") << point << real << "" << "80.5 " << "80.5" << ok;
        QTest::newRow("czech: leading tab and blanks") << comma << real << "" << "\t  80.5" << "80,5" << ok;
        QTest::newRow("czech: grouped, with CR LF") << comma << real << "" << "1 500,5\r\n" << "1500,5" << ok;
        QTest::newRow("signed: negative with LF") << comma << signedReal << "" << " -2,5\n" << "-2,5" << ok;
        QTest::newRow("two line breaks refused") << comma << real << "" << "80,5\n\n" << "" << character;
        QTest::newRow("blank inside refused") << comma << real << "" << "8 0,5\n" << "" << character;
        QTest::newRow("two cells refused") << comma << real << "" << "80,5\t90\n" << "" << character;
        QTest::newRow("blanks alone refused") << comma << real << "7" << "7 \n" << "" << character;
        // clang-format on
    }

    void edit()
    {
        QFETCH(QChar, separator);
        QFETCH(NumberKind, kind);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const Accepted accepted = acceptEdit(before, after, rule(separator, kind));
        QTEST(accepted.text, "result");
        QTEST(accepted.refusal, "refusal");
    }

    // What a paste brings around a cell or a number of a web page goes, whatever the text holds:
    // the blanks, tabs and one line break at its ends; what stands inside stays, and a text with
    // more line breaks around it (more than one cell) or of blanks alone stays whole.
    void surroundingBlanks_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // clang-format off
        QTest::newRow("hexadecimal with a tab") << " ff\t" << "ff";
        QTest::newRow("Roman numeral with CR LF") << "XIV\r\n" << "XIV";
        QTest::newRow("tab before, blank and LF after") << "\t80,5 \n" << "80,5";
        QTest::newRow("line break before") << "\n80,5" << "80,5";
        QTest::newRow("blank inside stays") << "2 55\n" << "2 55";
        QTest::newRow("line break inside stays") << "255\n256\n" << "255\n256";
        QTest::newRow("two line breaks after") << "80,5\n\n" << "80,5\n\n";
        QTest::newRow("a line break on each side") << "\r\n80,5\r\n" << "\r\n80,5\r\n";
        QTest::newRow("blanks alone") << " \t\n" << " \t\n";
        QTest::newRow("nothing") << "" << "";
        // clang-format on
    }
    void surroundingBlanks()
    {
        QFETCH(QString, pasted);
        QTEST(withoutSurroundingBlanks(pasted), "kept");
    }

    // The stretch an edit replaced: from where it started to the caret after it, also where its
    // first characters equal those it replaced; without a place, or with one the texts do not
    // agree with, between the longest common start and end of the texts.
    void stretch_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<qsizetype>("start"); // -1: no place
        QTest::addColumn<qsizetype>("caretAfter");
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<qsizetype>("removed");
        QTest::addColumn<qsizetype>("inserted");
        const qsizetype none = -1;
        // clang-format off
        QTest::newRow("paste over a selection sharing its start") << "1.5" << "1,500" << qsizetype(0) << qsizetype(5) << qsizetype(0) << qsizetype(3) << qsizetype(5);
        QTest::newRow("same texts, no place") << "1.5" << "1,500" << none << none << qsizetype(1) << qsizetype(2) << qsizetype(4);
        QTest::newRow("paste before the letters it starts with") << "ff" << "ff\nff" << qsizetype(0) << qsizetype(3) << qsizetype(0) << qsizetype(0) << qsizetype(3);
        QTest::newRow("typed key") << "12" << "132" << qsizetype(1) << qsizetype(2) << qsizetype(1) << qsizetype(0) << qsizetype(1);
        QTest::newRow("place the texts do not agree with") << "123" << "12" << qsizetype(3) << qsizetype(2) << qsizetype(2) << qsizetype(1) << qsizetype(0);
        // clang-format on
    }
    void stretch()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(qsizetype, start);
        QFETCH(qsizetype, caretAfter);
        const EditStretch stretch = editedStretch(before, after,
            start < 0 ? std::nullopt : std::optional<EditPlace>(EditPlace { start, caretAfter }));
        QTEST(stretch.start, "from");
        QTEST(stretch.removed, "removed");
        QTEST(stretch.inserted, "inserted");
    }

    // An edit whose place is known: what went in from where it started to the caret is judged
    // whole, also where its first or last characters equal those it replaced. A place the texts
    // do not agree with (a deletion) leaves the judging to the texts alone.
    void editInPlace_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<qsizetype>("start");
        QTest::addColumn<qsizetype>("caretAfter");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Refusal>("refusal");
        const Refusal ok = Refusal::None;
        // clang-format off
        QTest::newRow("english: 1,500 over 1.5") << point << "1.5" << "1,500" << qsizetype(0) << qsizetype(5) << "1500" << ok;
        QTest::newRow("english: 1,000 over 10") << point << "10" << "1,000" << qsizetype(0) << qsizetype(5) << "1000" << ok;
        QTest::newRow("english: 1,000 before 10") << point << "10" << "1,00010" << qsizetype(0) << qsizetype(5) << "100010" << ok;
        QTest::newRow("english: 1,500.5 after 2.5") << point << "2.5" << "2.51,500.5" << qsizetype(3) << qsizetype(10) << "" << Refusal::Repeated;
        QTest::newRow("czech: 1 000 over 10") << comma << "10" << "1 000" << qsizetype(0) << qsizetype(5) << "1000" << ok;
        QTest::newRow("czech: 1 000,5 over 10,5") << comma << "10,5" << "1 000,5" << qsizetype(0) << qsizetype(7) << "1000,5" << ok;
        QTest::newRow("typed key over a selection it begins") << comma << "10" << "1" << qsizetype(0) << qsizetype(1) << "1" << ok;
        QTest::newRow("typed separator over a digit") << comma << "1,5" << "1,." << qsizetype(2) << qsizetype(3) << "" << Refusal::Repeated;
        QTest::newRow("backspace: place before the deleted digit") << comma << "123" << "12" << qsizetype(3) << qsizetype(2) << "12" << ok;
        QTest::newRow("place beyond the texts") << point << "10" << "1,000" << qsizetype(7) << qsizetype(9) << "1.000" << ok;
        // clang-format on
    }

    void editInPlace()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(qsizetype, start);
        QFETCH(qsizetype, caretAfter);
        const Accepted accepted
            = acceptEdit(before, after, rule(separator, NumberKind::Real), EditPlace { start, caretAfter });
        QTEST(accepted.text, "result");
        QTEST(accepted.refusal, "refusal");
    }

    // A key typed over a selection (Ctrl+A, or the caret dragged) replaces it before it is judged:
    // what a number holds once, its places and its bounds are those of the text the key leaves.
    void keyOverSelection_data()
    {
        QTest::addColumn<NumberKind>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<qsizetype>("start"); // the selection runs from here to the end
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Refusal>("refusal");
        const NumberKind signedReal = NumberKind::RealSigned;
        const NumberKind scientific = NumberKind::Scientific;
        // clang-format off
        QTest::newRow("minus over a negative number") << signedReal << "-3,5" << qsizetype(0) << "-" << "-" << Refusal::None;
        QTest::newRow("minus over its digits refused") << signedReal << "-3,5" << qsizetype(1) << "-" << "" << Refusal::Repeated;
        QTest::newRow("separator over a decimal number") << NumberKind::Real << "12,5" << qsizetype(0) << "." << "," << Refusal::None;
        QTest::newRow("E over a scientific number") << scientific << "1,5E-3" << qsizetype(0) << "E" << "E" << Refusal::None;
        QTest::newRow("E over its exponent refused") << scientific << "1,5E-3" << qsizetype(4) << "E" << "" << Refusal::Repeated;
        QTest::newRow("digit over a number at the bound") << signedReal << "-10" << qsizetype(0) << "9" << "9" << Refusal::None;
        QTest::newRow("digit over the last place") << signedReal << "2,5" << qsizetype(2) << "7" << "2,7" << Refusal::None;
        // clang-format on
    }

    void keyOverSelection()
    {
        QFETCH(NumberKind, kind);
        QFETCH(QString, before);
        QFETCH(qsizetype, start);
        QFETCH(QString, key);
        NumberRule fits = rule(comma, kind);
        fits.decimals = 1;
        fits.minimum = -10;
        fits.maximum = 10;
        const QString after = before.left(start) + key;
        const Accepted accepted = acceptEdit(before, after, fits, EditPlace { start, start + 1 });
        QTEST(accepted.text, "result");
        QTEST(accepted.refusal, "refusal");
    }

    // Whatever the edit, the number it leaves fits the field's places, bounds and a double.
    void numberFits_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<Refusal>("refusal");
        const QString nines308(308, QLatin1Char('9'));
        // clang-format off
        QTest::newRow("angle up to 360") << -1 << 0.0 << 360.0 << "36" << "360" << Refusal::None;
        QTest::newRow("angle beyond 360") << -1 << 0.0 << 360.0 << "40" << "400" << Refusal::Range;
        QTest::newRow("pasted beyond the bounds") << -1 << 0.0 << 360.0 << "" << "1000" << Refusal::Range;
        QTest::newRow("deleted separator leaves it beyond") << -1 << 0.0 << 360.0 << "359,9" << "3599" << Refusal::Range;
        QTest::newRow("75 minutes") << 0 << 0.0 << 59.0 << "7" << "75" << Refusal::Range;
        QTest::newRow("below a negative minimum") << -1 << -10.0 << 10.0 << "-1" << "-11" << Refusal::Range;
        QTest::newRow("below a positive minimum, still typing") << 0 << 1.0 << 3999.0 << "" << "0" << Refusal::None;
        QTest::newRow("4000 numerals") << 0 << 1.0 << 3999.0 << "400" << "4000" << Refusal::Range;
        QTest::newRow("one decimal place") << 1 << 0.0 << 100.0 << "2,5" << "2,55" << Refusal::Decimals;
        QTest::newRow("no bounds: 308 nines") << -1 << 0.0 << 0.0 << nines308.left(307) << nines308 << Refusal::None;
        QTest::newRow("no bounds: 309 nines") << -1 << 0.0 << 0.0 << nines308 << nines308 + "9" << Refusal::Overflow;
        QTest::newRow("no bounds: pasted 320 nines") << -1 << 0.0 << 0.0 << "" << QString(320, QLatin1Char('9')) << Refusal::Overflow;
        QTest::newRow("no number yet") << -1 << 1.0 << 10.0 << "" << "-" << Refusal::None;
        // clang-format on
    }

    void numberFits()
    {
        QFETCH(int, decimals);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QString, before);
        QFETCH(QString, after);
        NumberRule fits = rule(decimals == 0 ? none : comma, NumberKind::RealSigned);
        fits.decimals = decimals;
        fits.minimum = minimum;
        fits.maximum = maximum;
        const Accepted accepted = acceptEdit(before, after, fits);
        QTEST(accepted.refusal, "refusal");
        QCOMPARE(accepted.text, accepted ? after : QString());
    }

    // A pasted number in scientific notation is held to the field's places and bounds as its
    // written-out digits would be.
    void scientificPastedFits_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Refusal>("refusal");
        // clang-format off
        QTest::newRow("angle 3,6E2") << -1 << 0.0 << 360.0 << "3,6E2" << "360" << Refusal::None;
        QTest::newRow("angle 3,7E2") << -1 << 0.0 << 360.0 << "3,7E2" << "" << Refusal::Range;
        QTest::newRow("below a negative minimum") << -1 << -10.0 << 10.0 << "-1,1E1" << "" << Refusal::Range;
        QTest::newRow("one place: 2,5E-1") << 1 << 0.0 << 100.0 << "2,5E-1" << "" << Refusal::Decimals;
        QTest::newRow("one place: 2,5E1") << 1 << 0.0 << 100.0 << "2,5E1" << "25" << Refusal::None;
        // clang-format on
    }

    void scientificPastedFits()
    {
        QFETCH(int, decimals);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QString, pasted);
        NumberRule fits = rule(comma, NumberKind::RealSigned);
        fits.decimals = decimals;
        fits.minimum = minimum;
        fits.maximum = maximum;
        const Accepted accepted
            = acceptEdit(QStringLiteral("7"), pasted, fits, EditPlace { 0, pasted.size() });
        QTEST(accepted.text, "result");
        QTEST(accepted.refusal, "refusal");
    }

    // The scientific field takes an exponent, but not one beyond a double.
    void scientificExponent_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<Refusal>("refusal");
        QTest::newRow("large") << "1E99" << Refusal::None;
        QTest::newRow("beyond a double") << "1E999" << Refusal::Overflow;
        QTest::newRow("below the smallest double") << "1E-999" << Refusal::None;
        QTest::newRow("exponent not yet typed") << "1E" << Refusal::None;
    }

    void scientificExponent()
    {
        QFETCH(QString, after);
        const QString before = after.left(after.size() - 1);
        QTEST(acceptEdit(before, after, rule(point, NumberKind::Scientific)).refusal, "refusal");
    }
};

PELVANT_TEST(tst_NumberInput)
#include "tst_NumberInput.moc"
