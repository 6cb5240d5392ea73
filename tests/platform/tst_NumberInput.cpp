#include "platform/NumberInput.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using namespace platform;

Q_DECLARE_METATYPE(NumberKind)

namespace {
const QChar comma(u',');
const QChar point(u'.');
const QChar none;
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

    // One key against the field's text and selection; "" as the result means refused.
    void key_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<NumberKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("result");
        const NumberKind real = NumberKind::Real;
        const QString no;
        QTest::newRow("comma field: period becomes comma") << comma << real << "12"
                                                           << ""
                                                           << "."
                                                           << ",";
        QTest::newRow("period field: comma becomes period") << point << real << "12"
                                                            << ""
                                                            << ","
                                                            << ".";
        QTest::newRow("second separator refused") << comma << real << "1,5"
                                                  << ""
                                                  << "." << no;
        QTest::newRow("separator over a digit refused") << comma << real << "1,5"
                                                        << "5"
                                                        << "," << no;
        QTest::newRow("separator over the separator") << comma << real << "1,5"
                                                      << ",5"
                                                      << "."
                                                      << ",";
        QTest::newRow("other separator: period refused") << QChar(0x066B) << real << "1"
                                                         << ""
                                                         << "." << no;
        QTest::newRow("no separator: comma refused") << none << real << "1"
                                                     << ""
                                                     << "," << no;
        QTest::newRow("digit") << comma << real << "1,5"
                               << ""
                               << "7"
                               << "7";
        QTest::newRow("backspace") << comma << real << "1,5"
                                   << ""
                                   << "\b"
                                   << "\b";
        QTest::newRow("letter refused") << comma << real << ""
                                        << ""
                                        << "x" << no;
        QTest::newRow("blank refused") << comma << real << "1"
                                       << ""
                                       << " " << no;
        QTest::newRow("other script's digit refused") << comma << real << ""
                                                      << ""
                                                      << "٣" << no;
        QTest::newRow("minus refused") << comma << real << ""
                                       << ""
                                       << "-" << no;
        QTest::newRow("signed: minus") << comma << NumberKind::RealSigned << "5"
                                       << ""
                                       << "-"
                                       << "-";
        QTest::newRow("signed: second minus refused, even over it") << comma << NumberKind::RealSigned << "-5"
                                                                    << "-5"
                                                                    << "-" << no;
        QTest::newRow("signed: plus refused") << comma << NumberKind::RealSigned << "5"
                                              << ""
                                              << "+" << no;
        QTest::newRow("scientific: E again") << point << NumberKind::Scientific << "1E5"
                                             << ""
                                             << "E"
                                             << "E";
        QTest::newRow("scientific: minus again") << point << NumberKind::Scientific << "-1E-"
                                                 << ""
                                                 << "-"
                                                 << "-";
        QTest::newRow("scientific: small e refused") << point << NumberKind::Scientific << "1"
                                                     << ""
                                                     << "e" << no;
    }

    void key()
    {
        QFETCH(QChar, separator);
        QFETCH(NumberKind, kind);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QString, key);
        QFETCH(QString, result);
        const QChar accepted = acceptKey(key.front(), text, selected, separator, kind);
        QCOMPARE(accepted.isNull() ? QString() : QString(accepted), result);
    }

    // A field's text before and after one edit; "-" as the result means refused.
    void edit_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<NumberKind>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("result");
        const NumberKind real = NumberKind::Real;
        const QString no = QStringLiteral("-");
        QTest::newRow("typed at the end") << comma << real << "0"
                                          << "0."
                                          << "0,";
        QTest::newRow("typed at the start") << comma << real << "1,5"
                                            << "21,5"
                                            << "21,5";
        QTest::newRow("typed letter in the middle") << comma << real << "125"
                                                    << "12x5" << no;
        QTest::newRow("typed separator before the one there") << point << real << "1.5"
                                                              << ",1.5" << no;
        QTest::newRow("typed over the separator") << comma << real << "1,5"
                                                  << "1.5"
                                                  << "1,5";
        QTest::newRow("pasted over everything") << comma << real << "7"
                                                << "0.1"
                                                << "0,1";
        QTest::newRow("pasted into the middle") << point << real << "15"
                                                << "10,25"
                                                << "10.25";
        QTest::newRow("pasted with a letter") << comma << real << "7"
                                              << "12x5" << no;
        QTest::newRow("pasted with a blank") << comma << real << ""
                                             << "12 5" << no;
        QTest::newRow("pasted with two separators") << comma << real << ""
                                                    << "1,2.3" << no;
        QTest::newRow("pasted separator beside the one there") << comma << real << "1,5"
                                                               << "1,5,25" << no;
        QTest::newRow("pasted control character") << comma << real << "1"
                                                  << "1\b" << no;
        QTest::newRow("signed: pasted sign") << comma << NumberKind::RealSigned << "5"
                                             << "-5,5"
                                             << "-5,5";
        QTest::newRow("signed: pasted second sign") << comma << NumberKind::RealSigned << "-5"
                                                    << "-5-1" << no;
        QTest::newRow("scientific: pasted") << comma << NumberKind::Scientific << ""
                                            << "1.5E-3"
                                            << "1,5E-3";
        QTest::newRow("deleted from a text that is no number") << comma << real << "abc"
                                                               << "ab"
                                                               << "ab";
        QTest::newRow("typed into a text that is no number") << comma << real << "abc"
                                                             << "abcd" << no;
        QTest::newRow("digit typed into a text that is no number") << comma << real << "abc"
                                                                   << "abc1"
                                                                   << "abc1";
        QTest::newRow("emptied") << comma << real << "1,5"
                                 << ""
                                 << "";
    }

    void edit()
    {
        QFETCH(QChar, separator);
        QFETCH(NumberKind, kind);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, result);
        const std::optional<QString> accepted = acceptEdit(before, after, separator, kind);
        QCOMPARE(accepted.value_or(QStringLiteral("-")), result);
    }
};

PELVANT_TEST(tst_NumberInput)
#include "tst_NumberInput.moc"
