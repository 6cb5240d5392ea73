#include "frame/convar.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "shell/HlavniF.h"
#include "tables/ascii/AsciiZnakyL.h"
#include "tables/ascii/ZnakyASCII.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include <map>

using ZnakyASCII::TAsciiZnaky;
using ZnakyASCII::TKodovani;

namespace {

// The windows-1250 code of each character that Kodovani lacks, and the code the table gives it.
using TNahrady = std::map<int, int>;

const TNahrady NahradyLatin2
    = { { 0x80, 0x5F }, { 0x81, 0x5F }, { 0x82, 0x27 }, { 0x83, 0x5F }, { 0x84, 0x20 }, { 0x85, 0x07 },
          { 0x86, 0xC5 }, { 0x87, 0xC5 }, { 0x88, 0x5F }, { 0x89, 0x25 }, { 0x8B, 0x3C }, { 0x90, 0x5F },
          { 0x91, 0x27 }, { 0x92, 0x27 }, { 0x93, 0x20 }, { 0x94, 0x20 }, { 0x95, 0x07 }, { 0x96, 0x2D },
          { 0x97, 0x2D }, { 0x98, 0x5F }, { 0x99, 0x74 }, { 0x9B, 0x3E }, { 0xA6, 0x7C }, { 0xA9, 0x63 },
          { 0xAE, 0x52 }, { 0xB1, 0x2B }, { 0xB5, 0x75 }, { 0xB6, 0x14 }, { 0xB7, 0x07 } };

const TNahrady NahradyIso = { { 0x80, 0x80 }, { 0x81, 0x81 }, { 0x82, 0x82 }, { 0x83, 0x83 }, { 0x84, 0x84 },
    { 0x85, 0x85 }, { 0x86, 0x86 }, { 0x87, 0x87 }, { 0x88, 0x88 }, { 0x89, 0x89 }, { 0x8B, 0x8B },
    { 0x90, 0x90 }, { 0x91, 0x91 }, { 0x92, 0x92 }, { 0x93, 0x93 }, { 0x94, 0x94 }, { 0x95, 0x95 },
    { 0x96, 0x96 }, { 0x97, 0x97 }, { 0x98, 0x98 }, { 0x99, 0x99 }, { 0x9B, 0x9B }, { 0xA0, 0x20 },
    { 0xA6, 0x8A }, { 0xA9, 0x8C }, { 0xAB, 0x8D }, { 0xAC, 0x8E }, { 0xAE, 0x8F }, { 0xB1, 0x91 },
    { 0xB5, 0x9C }, { 0xB6, 0x9D }, { 0xB7, 0x9E }, { 0xBB, 0x9F } };

// Pairs of the published mappings that the platform's converter lacks: its CP852 table has no
// character at AA, the published one the not sign (windows-1250 AC).
const TNahrady MimoPrevodnik852 = { { 0xAC, 0xAA } };

const platform::ListItem *Radek(const platform::ListView *Seznam, int Kod)
{
    return Seznam->item(Kod - 32);
}

} // namespace

// The ASCII characters: the code-page tables against the published mappings, and the sheet
// opened as the program does at start with the stored command code "E05".
class tst_AsciiZnaky : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TListAsciiZnaky *FList = nullptr;

private Q_SLOTS:
    // Each entry is the code the other code page gives the same character, unless the table
    // of replacements names it.
    void derivedTables_data()
    {
        QTest::addColumn<TKodovani>("kodovani");
        QTest::addColumn<QByteArray>("kodek");
        QTest::addColumn<TNahrady>("nahrady");
        QTest::addColumn<TNahrady>("mimoPrevodnik");
        QTest::newRow("Latin II") << TKodovani::Latin2 << QByteArray("IBM852") << NahradyLatin2
                                  << MimoPrevodnik852;
        QTest::newRow("ISO-8859-2") << TKodovani::ISO88592 << QByteArray("ISO-8859-2") << NahradyIso
                                    << TNahrady();
    }

    void derivedTables()
    {
        QFETCH(TKodovani, kodovani);
        QFETCH(QByteArray, kodek);
        QFETCH(TNahrady, nahrady);
        QFETCH(TNahrady, mimoPrevodnik);
        QStringDecoder ansi("windows-1250");
        QStringEncoder cil(kodek.constData());
        QVERIFY(ansi.isValid() && cil.isValid());
        for (int c = 128; c <= 255; ++c) {
            const char bajt = char(c);
            int ocekavany;
            if (const auto n = nahrady.find(c); n != nahrady.end()) {
                ocekavany = n->second;
            } else if (const auto m = mimoPrevodnik.find(c); m != mimoPrevodnik.end()) {
                ocekavany = m->second;
            } else {
                const QByteArray kod = cil.encode(ansi.decode(QByteArrayView(&bajt, 1)));
                QVERIFY2(kod.size() == 1 && !cil.hasError(), qPrintable(QString::number(c, 16)));
                ocekavany = quint8(kod[0]);
            }
            QCOMPARE(int(TAsciiZnaky::KodovanyZnak(quint8(c), kodovani)), ocekavany);
        }
    }

    void codePageEntries_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QList<int>>("kody");
        QTest::newRow("S caron") << 0x8A << QList<int> { 0xE6, 0x9B, 0xA9 };
        QTest::newRow("no-break space") << 0xA0 << QList<int> { 0xFF, 0x20, 0x20 };
        QTest::newRow("y acute") << 0xFD << QList<int> { 0xEC, 0x98, 0xFD };
        QTest::newRow("first code") << 0x80 << QList<int> { 0x5F, 0x80, 0x80 };
        QTest::newRow("below the tables") << 0x41 << QList<int> { 0, 0, 0 };
    }

    void codePageEntries()
    {
        QFETCH(int, kod);
        QFETCH(QList<int>, kody);
        const QList<int> tabulky { TAsciiZnaky::KodovanyZnak(quint8(kod), TKodovani::Latin2),
            TAsciiZnaky::KodovanyZnak(quint8(kod), TKodovani::Kamenickych),
            TAsciiZnaky::KodovanyZnak(quint8(kod), TKodovani::ISO88592) };
        QCOMPARE(tabulky, kody);
        QCOMPARE(int(TAsciiZnaky::KodovanyZnak(quint8(kod), TKodovani(3))), 0);
    }

    void init()
    {
        if (QByteArray(QTest::currentTestFunction()).startsWith("page")) {
            FOkno = pripravek::Okno();
            QVERIFY(FOkno);
            convar::PosledniPrikaz = QStringLiteral("E05");
            FOkno->ObnovPosledniPrikaz();
            FList = FOkno->findChild<TListAsciiZnaky *>(QStringLiteral("tsAsciiZnaky"));
            QVERIFY(FList);
            QVERIFY(FList->isVisible());
        }
    }

    void cleanup()
    {
        if (FOkno)
            pripravek::Zavrit(FOkno);
        FList = nullptr;
    }

    void pageList()
    {
        const platform::ListView *seznam = FList->lvAsciiZnaky;
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E05"));
        QCOMPARE(seznam->itemCount(), 224);
        QCOMPARE(Radek(seznam, 32)->caption(), QStringLiteral(" "));
        QCOMPARE(Radek(seznam, 32)->subItems(), QStringList({ "32", "20" }));
        QCOMPARE(Radek(seznam, 255)->subItems(), QStringList({ "255", "FF" }));
        QCOMPARE(Radek(seznam, 0x8A)->caption(), QStringLiteral("Š"));
        QCOMPARE(FList->lblAsciiKod->text(), QStringLiteral("DOS - 852 / Windows - 1250"));
        QVERIFY(FList->gbxAsciiKodovani->isVisible());
    }

    void pageChosenCharacter_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QStringList>("pole");
        QTest::newRow("S caron") << 0x8A << QStringList { "Š", "ć", "›", "©" };
        QTest::newRow("no-break space") << 0xA0 << QStringList { QStringLiteral("\u00A0"), "˙", " ", " " };
        QTest::newRow("A") << 0x41 << QStringList { "A", "A", "A", "A" };
    }

    void pageChosenCharacter()
    {
        QFETCH(int, kod);
        QFETCH(QStringList, pole);
        FList->lvAsciiZnaky->setSelectedItem(FList->lvAsciiZnaky->item(kod - 32));
        QCOMPARE((QStringList { FList->edtAsciiZnak->text(), FList->edtAsciiLatin2->text(),
                     FList->edtAsciiKamenickych->text(), FList->edtAscii88592->text() }),
            pole);
        FList->lvAsciiZnaky->setSelectedItem(nullptr);
        for (const QLineEdit *p :
            { FList->edtAsciiZnak, FList->edtAsciiLatin2, FList->edtAsciiKamenickych, FList->edtAscii88592 })
            QVERIFY(p->text().isEmpty());
    }
};

PELVANT_TEST(tst_AsciiZnaky)
#include "tst_AsciiZnaky.moc"
