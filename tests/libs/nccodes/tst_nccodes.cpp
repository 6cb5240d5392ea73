#include "libs/nccodes/nccodes.h"
#include "tests/support/TestSupport.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

using Export = void (*)(QStringList &);

const QHash<QString, Export> &exports()
{
    static const QHash<QString, Export> all {
        { "RidiciSystemy", RidiciSystemy },
        { "SinCAdresy", SinCAdresy },
        { "SinCPrikazoveFunkce", SinCPrikazoveFunkce },
        { "SinCSpecialniFunkce", SinCSpecialniFunkce },
        { "SinCStrojniFunkce", SinCStrojniFunkce },
        { "SinDAdresy", SinDAdresy },
        { "SinDPrikazoveFunkce", SinDPrikazoveFunkce },
        { "SinDSpecialniFunkce", SinDSpecialniFunkce },
        { "SinDStrojniFunkce", SinDStrojniFunkce },
        { "HeidenIsoAdresy", HeidenIsoAdresy },
        { "HeidenIsoPrikazoveFunkce", HeidenIsoPrikazoveFunkce },
        { "HeidenIsoSpecialniFunkce", HeidenIsoSpecialniFunkce },
        { "HeidenIsoStrojniFunkce", HeidenIsoStrojniFunkce },
    };
    return all;
}

QStringList call(const QString &name)
{
    QStringList list;
    exports().value(name)(list);
    return list;
}

const QChar noBreakSpace(0x00A0);

// A record split into its five fields. The key never holds ";" and the marks are the last three
// fields, so a code that holds ";" is whatever lies between them.
struct Record
{
    QString key;
    QString code;
    QStringList marks;
};

Record parse(const QString &line)
{
    const qsizetype keyEnd = line.indexOf(u';');
    const qsizetype third = line.lastIndexOf(u';');
    const qsizetype second = line.lastIndexOf(u';', third - 1);
    const qsizetype first = line.lastIndexOf(u';', second - 1);
    if (keyEnd < 0 || first <= keyEnd)
        return {};
    return { line.left(keyEnd), line.mid(keyEnd + 1, first - keyEnd - 1),
        { line.mid(first + 1, second - first - 1), line.mid(second + 1, third - second - 1),
            line.mid(third + 1) } };
}

// A mark as one letter: x, "-", n (no-break space and "-"), e (empty), ? for anything else.
QChar markLetter(const QString &mark)
{
    if (mark == u"x" || mark == u"-")
        return mark.at(0);
    if (mark == QString(noBreakSpace) + u'-')
        return u'n';
    if (mark.isEmpty())
        return u'e';
    return u'?';
}

// The key tail the general scheme gives a code: signs spelled as words, "@" as "Spec" alone and "F"
// in front of a longer code; "*" is "BlokK" in the Heidenhain keys.
QString schemeTail(const QString &keyStart, const QString &code)
{
    if (code == u"@")
        return QStringLiteral("Spec");
    if (code.startsWith(u'@'))
        return u'F' + code.mid(1);
    static const QHash<QChar, QString> words {
        { u'%', "Proc" },
        { u'(', "KomS" },
        { u')', "KomK" },
        { u':', "Hlavni" },
        { u'/', "Del" },
        { u'=', "Rovn" },
        { u'+', "Plus" },
        { u'-', "Minus" },
        { u'.', "DesOd" },
        { u';', "KomZ" },
        { u'#', "Num" },
    };
    QString tail;
    for (const QChar c : code) {
        if (c == u'*')
            tail += keyStart.startsWith(u"heiI") ? QStringLiteral("BlokK") : QStringLiteral("Nas");
        else
            tail += words.value(c, QString(c));
    }
    return tail;
}

enum class Order { None, Decimal, Hexadecimal };

// Key per row number (counted from 1).
using RowKeys = QMap<int, QString>;
// Rows per mark triple, one letter per model as markLetter() writes them.
using Patterns = QMap<QString, int>;

} // namespace

Q_DECLARE_METATYPE(Order)

class tst_nccodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void familyNames();
    void callContract_data();
    void callContract();
    void tableShape_data();
    void tableShape();
    void codesAndKeys_data();
    void codesAndKeys();
    void markPatterns_data();
    void markPatterns();
    void pinnedRecords_data();
    void pinnedRecords();
};

void tst_nccodes::familyNames()
{
    QCOMPARE(call("RidiciSystemy"),
        QStringList({ "Sinumerik 820 / 880 / 840C", "Sinumerik FMNC / 810D / 840D",
            "Heidenhain (ISO) 415 / 425 / 430" }));
}

void tst_nccodes::callContract_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = exports().keys();
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

// The list comes back holding the table alone, whatever it held before, and every call gives the same.
void tst_nccodes::callContract()
{
    QFETCH(QString, name);
    const QStringList fresh = call(name);
    QVERIFY(!fresh.isEmpty());

    QStringList used(500, QStringLiteral("former line"));
    exports().value(name)(used);
    QCOMPARE(used, fresh);
    exports().value(name)(used);
    QCOMPARE(used, fresh);
}

void tst_nccodes::tableShape_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QList<int>>("xPerModel");

    QTest::newRow("SinC addresses") << "SinCAdresy" << 38 << "sinCadresaA;A;x;x;x"
                                    << "sinCadresaSpec;@;x;x;x" << QList<int> { 38, 38, 38 };
    QTest::newRow("SinD addresses") << "SinDAdresy" << 130 << "sinDadresaMinus;-;x;x;x"
                                    << "sinDadresaZ;Z;x;x;x" << QList<int> { 106, 107, 130 };
    QTest::newRow("HeidenIso addresses") << "HeidenIsoAdresy" << 45 << "heiIadresaA;A;x;x;x"
                                         << "heiIadresaBlokK;*;x;x;x" << QList<int> { 39, 39, 45 };
    QTest::newRow("SinC commands") << "SinCPrikazoveFunkce" << 139 << "sinCprikazG0;G0;x;x;x"
                                   << "sinCprikazG935;G935;-;-;x" << QList<int> { 68, 94, 137 };
    QTest::newRow("SinD commands") << "SinDPrikazoveFunkce" << 292 << "sinDprikazG0;G0;x;x;x"
                                   << "sinDprikazORIVIRTAX;ORIVIRTAX;x;x;x" << QList<int> { 241, 240, 291 };
    QTest::newRow("HeidenIso commands") << "HeidenIsoPrikazoveFunkce" << 127 << "heiIprikazG0;G0;x;x;x"
                                        << "heiIprikazG483;G483;-;-;x" << QList<int> { 60, 60, 127 };
    QTest::newRow("SinC special") << "SinCSpecialniFunkce" << 203 << "sinCfunkceF00f;@00f;x;-;-"
                                  << "sinCfunkceFf23;@f23;-;x;-" << QList<int> { 142, 185, 177 };
    QTest::newRow("SinD special") << "SinDSpecialniFunkce" << 123 << "sinDfunkcePRESETON;PRESETON;x;x;x"
                                  << "sinDfunkceSUBSTR;SUBSTR;x;x;x" << QList<int> { 88, 109, 122 };
    QTest::newRow("HeidenIso special") << "HeidenIsoSpecialniFunkce" << 34 << "heiIfunkceD00;D00;x;x;x"
                                       << "heiIfunkceSGN;SGN;x;x;x" << QList<int> { 34, 34, 34 };
    QTest::newRow("SinC machine") << "SinCStrojniFunkce" << 11 << "sinCstrojM00;M00;x;x;x"
                                  << "sinCstrojM37;M37;x;x;x" << QList<int> { 11, 11, 11 };
    QTest::newRow("SinD machine") << "SinDStrojniFunkce" << 17 << "sinDstrojM00;M00;x;x;x"
                                  << "sinDstrojM70;M70;x;x;x" << QList<int> { 17, 17, 17 };
    QTest::newRow("HeidenIso machine") << "HeidenIsoStrojniFunkce" << 59 << "heiIstrojM00;M00;x;x;x"
                                       << "heiIstrojM204;M204;-;-;x" << QList<int> { 28, 28, 57 };
}

void tst_nccodes::tableShape()
{
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QList<int>, xPerModel);

    const QStringList list = call(name);
    QCOMPARE(list.size(), rows);
    QCOMPARE(list.first(), first);
    QCOMPARE(list.last(), last);

    QList<int> xCount(3, 0);
    for (const QString &line : list) {
        const Record record = parse(line);
        for (int model = 0; model < 3; ++model)
            xCount[model] += record.marks.value(model) == u"x" ? 1 : 0;
    }
    QCOMPARE(xCount, xPerModel);
}

void tst_nccodes::codesAndKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keyStart");
    QTest::addColumn<Order>("order");
    QTest::addColumn<bool>("unique");
    // Rows (counted from 1) whose key the scheme does not give.
    QTest::addColumn<RowKeys>("irregularKeys");

    QTest::newRow("SinC addresses") << "SinCAdresy"
                                    << "sinCadresa" << Order::None << false
                                    << RowKeys { { 10, "sinCadresaI" }, { 11, "sinCadresaI" } };
    QTest::newRow("SinD addresses") << "SinDAdresy"
                                    << "sinDadresa" << Order::None << true << RowKeys();
    QTest::newRow("HeidenIso addresses") << "HeidenIsoAdresy"
                                         << "heiIadresa" << Order::None << false << RowKeys();
    QTest::newRow("SinC commands") << "SinCPrikazoveFunkce"
                                   << "sinCprikaz" << Order::Decimal << true << RowKeys();
    QTest::newRow("SinD commands") << "SinDPrikazoveFunkce"
                                   << "sinDprikaz" << Order::None << true << RowKeys();
    QTest::newRow("HeidenIso commands") << "HeidenIsoPrikazoveFunkce"
                                        << "heiIprikaz" << Order::Decimal << true << RowKeys();
    QTest::newRow("SinC special") << "SinCSpecialniFunkce"
                                  << "sinCfunkce" << Order::Hexadecimal << true << RowKeys();
    QTest::newRow("SinD special") << "SinDSpecialniFunkce"
                                  << "sinDfunkce" << Order::None << true << RowKeys();
    QTest::newRow("HeidenIso special") << "HeidenIsoSpecialniFunkce"
                                       << "heiIfunkce" << Order::None << true << RowKeys();
    QTest::newRow("SinC machine") << "SinCStrojniFunkce"
                                  << "sinCstroj" << Order::Decimal << true << RowKeys();
    QTest::newRow("SinD machine") << "SinDStrojniFunkce"
                                  << "sinDstroj" << Order::Decimal << true << RowKeys();
    QTest::newRow("HeidenIso machine") << "HeidenIsoStrojniFunkce"
                                       << "heiIstroj" << Order::Decimal << true << RowKeys();
}

// Every key is the family's beginning, the kind word and the code with its signs spelled out; codes
// use the allowed characters only, rise where the table is ordered and repeat only where allowed.
void tst_nccodes::codesAndKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, keyStart);
    QFETCH(Order, order);
    QFETCH(bool, unique);
    QFETCH(RowKeys, irregularKeys);

    static const QRegularExpression codeChars(QStringLiteral("^[A-Za-z0-9#%()*+\\-./:;=@]{1,10}$"));
    static const QRegularExpression keyChars(QStringLiteral("^[A-Za-z0-9]+$"));

    const QStringList list = call(name);
    QSet<QString> keys;
    QSet<QString> codes;
    qlonglong previous = -1;
    for (int row = 1; row <= list.size(); ++row) {
        const QString &line = list.at(row - 1);
        const Record record = parse(line);
        const QString where = QStringLiteral("row %1: %2").arg(row).arg(line);
        QVERIFY2(line.count(u';') == 4 + record.code.count(u';'), qPrintable(where));
        QVERIFY2(codeChars.match(record.code).hasMatch(), qPrintable(where));
        QVERIFY2(keyChars.match(record.key).hasMatch(), qPrintable(where));
        const QString expectedKey = irregularKeys.value(row, keyStart + schemeTail(keyStart, record.code));
        QVERIFY2(record.key == expectedKey, qPrintable(where + " expected key " + expectedKey));

        if (order != Order::None) {
            bool ok = false;
            const qlonglong number = record.code.mid(1).toLongLong(&ok, order == Order::Decimal ? 10 : 16);
            QVERIFY2(ok && number > previous, qPrintable(where));
            previous = number;
        }
        if (unique) {
            QVERIFY2(!keys.contains(record.key), qPrintable(where));
            QVERIFY2(!codes.contains(record.code), qPrintable(where));
        }
        keys.insert(record.key);
        codes.insert(record.code);
    }
}

void tst_nccodes::markPatterns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Patterns>("patterns");

    QTest::newRow("SinC addresses") << "SinCAdresy" << Patterns { { "xxx", 38 } };
    QTest::newRow("SinD addresses") << "SinDAdresy"
                                    << Patterns { { "xxx", 106 }, { "--x", 10 }, { "-nx", 6 }, { "nnx", 6 },
                                           { "n-x", 1 }, { "exx", 1 } };
    QTest::newRow("HeidenIso addresses") << "HeidenIsoAdresy" << Patterns { { "xxx", 39 }, { "--x", 6 } };
    QTest::newRow("SinC commands") << "SinCPrikazoveFunkce"
                                   << Patterns { { "xxx", 66 }, { "--x", 43 }, { "-xx", 26 }, { "x-x", 2 },
                                          { "-x-", 2 } };
    QTest::newRow("SinD commands") << "SinDPrikazoveFunkce"
                                   << Patterns { { "xxx", 234 }, { "--x", 45 }, { "-xx", 6 }, { "x-x", 6 },
                                          { "xee", 1 } };
    QTest::newRow("HeidenIso commands")
        << "HeidenIsoPrikazoveFunkce" << Patterns { { "xxx", 60 }, { "--x", 67 } };
    QTest::newRow("SinC special") << "SinCSpecialniFunkce"
                                  << Patterns { { "xxx", 130 }, { "-xx", 39 }, { "-x-", 16 }, { "x--", 10 },
                                         { "--x", 6 }, { "x-x", 2 } };
    QTest::newRow("SinD special") << "SinDSpecialniFunkce"
                                  << Patterns { { "xxx", 86 }, { "-xx", 22 }, { "--x", 12 }, { "x--", 1 },
                                         { "xex", 1 }, { "exx", 1 } };
    QTest::newRow("HeidenIso special") << "HeidenIsoSpecialniFunkce" << Patterns { { "xxx", 34 } };
    QTest::newRow("SinC machine") << "SinCStrojniFunkce" << Patterns { { "xxx", 11 } };
    QTest::newRow("SinD machine") << "SinDStrojniFunkce" << Patterns { { "xxx", 17 } };
    QTest::newRow("HeidenIso machine")
        << "HeidenIsoStrojniFunkce" << Patterns { { "xxx", 28 }, { "--x", 29 }, { "---", 2 } };
}

void tst_nccodes::markPatterns()
{
    QFETCH(QString, name);
    QFETCH(Patterns, patterns);

    Patterns found;
    for (const QString &line : call(name)) {
        const Record record = parse(line);
        QString pattern;
        for (const QString &mark : record.marks)
            pattern += markLetter(mark);
        ++found[pattern];
    }
    QCOMPARE(found, patterns);
}

void tst_nccodes::pinnedRecords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("record");

    const QString nb = QString(noBreakSpace) + u'-';
    const auto pin = [](const char *tag, const char *name, int row, const QString &record) {
        QTest::newRow(tag) << QString::fromLatin1(name) << row << record;
    };

    pin("SinC addresses I", "SinCAdresy", 9, "sinCadresaI;I;x;x;x");
    pin("SinC addresses J shares key of I", "SinCAdresy", 10, "sinCadresaI;J;x;x;x");
    pin("SinC addresses K shares key of I", "SinCAdresy", 11, "sinCadresaI;K;x;x;x");
    pin("SinC addresses MPF after M", "SinCAdresy", 14, "sinCadresaMPF;MPF;x;x;x");
    pin("SinC addresses P after N, no O", "SinCAdresy", 16, "sinCadresaP;P;x;x;x");
    pin("SinC addresses SPF", "SinCAdresy", 20, "sinCadresaSPF;SPF;x;x;x");
    pin("SinC addresses percent", "SinCAdresy", 28, "sinCadresaProc;%;x;x;x");
    pin("SinC addresses comment start", "SinCAdresy", 31, "sinCadresaKomS;(;x;x;x");
    pin("SinC addresses comment end", "SinCAdresy", 32, "sinCadresaKomK;);x;x;x");

    pin("SinD addresses semicolon", "SinDAdresy", 7, "sinDadresaKomZ;;;x;x;x");
    pin("SinD addresses equals", "SinDAdresy", 9, "sinDadresaRovn;=;x;x;x");
    pin("SinD addresses A2", "SinDAdresy", 11, "sinDadresaA2;A2;-;" + nb + ";x");
    pin("SinD addresses A4", "SinDAdresy", 13, "sinDadresaA4;A4;" + nb + ";-;x");
    pin("SinD addresses A5", "SinDAdresy", 14, "sinDadresaA5;A5;" + nb + ";" + nb + ";x");
    pin("SinD addresses ACC", "SinDAdresy", 15, "sinDadresaACC;ACC;" + nb + ";" + nb + ";x");
    pin("SinD addresses C5", "SinDAdresy", 32, "sinDadresaC5;C5;-;" + nb + ";x");
    pin("SinD addresses H", "SinDAdresy", 59, "sinDadresaH;H;x;x;x");
    pin("SinD addresses CHF after H", "SinDAdresy", 60, "sinDadresaCHF;CHF;x;x;x");
    pin("SinD addresses CHR", "SinDAdresy", 61, "sinDadresaCHR;CHR;x;x;x");
    pin("SinD addresses I after CHR", "SinDAdresy", 62, "sinDadresaI;I;x;x;x");
    pin("SinD addresses LEAD", "SinDAdresy", 71, "sinDadresaLEAD;LEAD;-;-;x");
    pin("SinD addresses PO empty first mark", "SinDAdresy", 97, "sinDadresaPO;PO;;x;x");
    pin("SinD addresses TILT", "SinDAdresy", 122, "sinDadresaTILT;TILT;-;-;x");

    pin("HeidenIso addresses first F", "HeidenIsoAdresy", 8, "heiIadresaF;F;x;x;x");
    pin("HeidenIso addresses fourth F", "HeidenIsoAdresy", 11, "heiIadresaF;F;-;-;x");
    pin("HeidenIso addresses third H", "HeidenIsoAdresy", 15, "heiIadresaH;H;-;-;x");
    pin("HeidenIso addresses LA", "HeidenIsoAdresy", 22, "heiIadresaLA;LA;-;-;x");
    pin("HeidenIso addresses first R", "HeidenIsoAdresy", 28, "heiIadresaR;R;x;x;x");
    pin("HeidenIso addresses fifth R", "HeidenIsoAdresy", 32, "heiIadresaR;R;x;x;x");
    pin("HeidenIso addresses hash", "HeidenIsoAdresy", 44, "heiIadresaNum;#;x;x;x");

    pin("SinC commands G6 after G4", "SinCPrikazoveFunkce", 6, "sinCprikazG6;G6;x;x;x");
    pin("SinC commands G9 after G6", "SinCPrikazoveFunkce", 7, "sinCprikazG9;G9;x;x;x");
    pin("SinC commands G14", "SinCPrikazoveFunkce", 12, "sinCprikazG14;G14;-;-;x");
    pin("SinC commands G36", "SinCPrikazoveFunkce", 24, "sinCprikazG36;G36;x;-;x");
    pin("SinC commands G98", "SinCPrikazoveFunkce", 63, "sinCprikazG98;G98;x;-;x");
    pin("SinC commands G201", "SinCPrikazoveFunkce", 89, "sinCprikazG201;G201;-;x;-");
    pin("SinC commands G348", "SinCPrikazoveFunkce", 106, "sinCprikazG348;G348;x;x;x");
    pin("SinC commands G400", "SinCPrikazoveFunkce", 107, "sinCprikazG400;G400;-;-;x");

    pin("SinD commands POLY", "SinDPrikazoveFunkce", 9, "sinDprikazPOLY;POLY;-;x;x");
    pin("SinD commands OEMIPO1", "SinDPrikazoveFunkce", 15, "sinDprikazOEMIPO1;OEMIPO1;-;-;x");
    pin("SinD commands G4 after CT", "SinDPrikazoveFunkce", 18, "sinDprikazG4;G4;x;x;x");
    pin("SinD commands G505", "SinDPrikazoveFunkce", 63, "sinDprikazG505;G505;x;x;x");
    pin("SinD commands G599", "SinDPrikazoveFunkce", 157, "sinDprikazG599;G599;x;x;x");
    pin("SinD commands G53 after G599", "SinDPrikazoveFunkce", 158, "sinDprikazG53;G53;x;x;x");
    pin("SinD commands G9", "SinDPrikazoveFunkce", 166, "sinDprikazG9;G9;x;x;x");
    pin("SinD commands BNAT", "SinDPrikazoveFunkce", 189, "sinDprikazBNAT;BNAT;x;-;x");
    pin("SinD commands DRIVE", "SinDPrikazoveFunkce", 197, "sinDprikazDRIVE;DRIVE;x;;");
    pin("SinD commands G810", "SinDPrikazoveFunkce", 223, "sinDprikazG810;G810;-;-;x");
    pin("SinD commands G829", "SinDPrikazoveFunkce", 242, "sinDprikazG829;G829;-;-;x");
    pin("SinD commands SPIF2", "SinDPrikazoveFunkce", 260, "sinDprikazSPIF2;SPIF2;-;x;x");

    pin("HeidenIso commands G59", "HeidenIsoPrikazoveFunkce", 43, "heiIprikazG59;G59;x;x;x");
    pin("HeidenIso commands G60", "HeidenIsoPrikazoveFunkce", 44, "heiIprikazG60;G60;-;-;x");
    pin("HeidenIso commands G86", "HeidenIsoPrikazoveFunkce", 60, "heiIprikazG86;G86;-;-;x");
    pin("HeidenIso commands G120", "HeidenIsoPrikazoveFunkce", 65, "heiIprikazG120;G120;-;-;x");

    pin("SinC special 30c", "SinCSpecialniFunkce", 44, "sinCfunkceF30c;@30c;-;-;x");
    pin("SinC special 342", "SinCSpecialniFunkce", 60, "sinCfunkceF342;@342;x;-;x");
    pin("SinC special 3ff", "SinCSpecialniFunkce", 95, "sinCfunkceF3ff;@3ff;-;-;x");
    pin("SinC special 400 after 3ff", "SinCSpecialniFunkce", 96, "sinCfunkceF400;@400;x;x;x");
    pin("SinC special 43a", "SinCSpecialniFunkce", 122, "sinCfunkceF43a;@43a;x;x;x");
    pin("SinC special 659", "SinCSpecialniFunkce", 162, "sinCfunkceF659;@659;x;x;x");
    pin("SinC special 736", "SinCSpecialniFunkce", 180, "sinCfunkceF736;@736;-;-;x");
    pin("SinC special a15", "SinCSpecialniFunkce", 181, "sinCfunkceFa15;@a15;x;-;-");
    pin("SinC special ccc", "SinCSpecialniFunkce", 189, "sinCfunkceFccc;@ccc;x;-;-");
    pin("SinC special f00", "SinCSpecialniFunkce", 190, "sinCfunkceFf00;@f00;-;x;-");

    pin("SinD special SPLINEPATH", "SinDSpecialniFunkce", 6, "sinDfunkceSPLINEPATH;SPLINEPATH;x;;x");
    pin("SinD special DRIVEA", "SinDSpecialniFunkce", 9, "sinDfunkceDRIVEA;DRIVEA;x;-;-");
    pin("SinD special PUTFTOCF", "SinDSpecialniFunkce", 59, "sinDfunkcePUTFTOCF;PUTFTOCF;;x;x");
    pin("SinD special SIN", "SinDSpecialniFunkce", 102, "sinDfunkceSIN;SIN;x;x;x");
    pin("SinD special ATAN2", "SinDSpecialniFunkce", 107, "sinDfunkceATAN2;ATAN2;x;x;x");
    pin("SinD special ISNUMBER", "SinDSpecialniFunkce", 115, "sinDfunkceISNUMBER;ISNUMBER;x;x;x");

    pin("HeidenIso special D15", "HeidenIsoSpecialniFunkce", 16, "heiIfunkceD15;D15;x;x;x");
    pin("HeidenIso special D19 after D15", "HeidenIsoSpecialniFunkce", 17, "heiIfunkceD19;D19;x;x;x");
    pin("HeidenIso special SQ", "HeidenIsoSpecialniFunkce", 18, "heiIfunkceSQ;SQ;x;x;x");

    pin("SinD machine M06", "SinDStrojniFunkce", 7, "sinDstrojM06;M06;x;x;x");
    pin("HeidenIso machine M01", "HeidenIsoStrojniFunkce", 2, "heiIstrojM01;M01;-;-;x");
    pin("HeidenIso machine M99", "HeidenIsoStrojniFunkce", 20, "heiIstrojM99;M99;x;x;x");
    pin("HeidenIso machine M101", "HeidenIsoStrojniFunkce", 21, "heiIstrojM101;M101;x;x;x");
    pin("HeidenIso machine M104", "HeidenIsoStrojniFunkce", 24, "heiIstrojM104;M104;-;-;x");
    pin("HeidenIso machine M113", "HeidenIsoStrojniFunkce", 33, "heiIstrojM113;M113;-;-;-");
    pin("HeidenIso machine M120", "HeidenIsoStrojniFunkce", 39, "heiIstrojM120;M120;-;-;x");
    pin("HeidenIso machine M124", "HeidenIsoStrojniFunkce", 40, "heiIstrojM124;M124;-;-;-");
    pin("HeidenIso machine M126", "HeidenIsoStrojniFunkce", 41, "heiIstrojM126;M126;-;-;x");
}

void tst_nccodes::pinnedRecords()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(QString, record);

    const QStringList list = call(name);
    QVERIFY(row <= list.size());
    QCOMPARE(list.at(row - 1), record);
}

PELVANT_TEST(tst_nccodes)
#include "tst_nccodes.moc"
