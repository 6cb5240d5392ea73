/*
 * Exercises the global JazykXML object in three ways: looking up single texts by section and key,
 * reading the texts from a file, and translating a whole window. The tests share one small
 * document, which init() parses and hands to JazykXML and cleanup() detaches again. A translation
 * test builds a window with Okno(), gives its components a name, tag and design hint, calls
 * RetezceFormulare() and compares the captions and hints that result. JazykXML outlives each test,
 * so whatever a test sets on it has to be undone or replaced before the next one.
 */
#include "frame/JazykXML.h"
#include "frame/Obrazky.h"
#include "frame/Vlastnosti.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/TabSheet.h"
#include "platform/widgets/Tag.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WithoutPermissions.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Section "FormTest" of a small language file: the keys of a component "cmp" (by name) and of
// the tag 7 (by tag), and the keys the special rules use.
const char *const Jazyk = R"(<?xml version="1.0" encoding="UTF-8"?>
<Jazyk>
  <AUTOR>Autor textů</AUTOR>
  <JAZYK></JAZYK>
  <FormTest>
    <FormTest>Testovací okno</FormTest>
    <cmp>Titulek</cmp>
    <cmp-H>Nápověda</cmp-H>
    <K7>Titulek K7</K7>
    <K7-H>Nápověda K7</K7-H>
    <K1001-H>Převod jednotek</K1001-H>
    <rgp0>První</rgp0>
    <rgp2>Třetí</rgp2>
    <lv>Seznam hodnot</lv>
    <lv-H>Nápověda seznamu</lv-H>
    <lv0>Sloupec A</lv0>
    <lv1>Sloupec B</lv1>
    <lvGroupH0>Skupina A</lvGroupH0>
    <lvGroupH1>Skupina B</lvGroupH1>
    <aC>Akce</aC>
    <aC-H>Provede akci</aC-H>
    <aK>Konec</aK>
    <aK-H>Ukončí program|</aK-H>
    <aBez>Bez nápovědy</aBez>
    <mnu>&amp;Nabídka</mnu>
    <mnuPolozka>Položka</mnuPolozka>
    <mnuPolozka-H>Nápověda položky</mnuPolozka-H>
    <gbx>Skupina</gbx>
    <lbl>Vnořený popisek</lbl>
    <dlgLabel>Text dialogu</dlgLabel>
  </FormTest>
  <Obecne>
    <rsCHYBA>Chyba</rsCHYBA>
    <rsPrazdny></rsPrazdny>
  </Obecne>
</Jazyk>)";

// Neither design text occurs in the language file above, so a component that still reads "design"
// after the translation was left alone, not translated to the same words.
const QString DesignCaption = QStringLiteral("design");
const QString DesignHint = QStringLiteral("design hint");

// One kind of component: how it is made and how its caption reads.
struct Druh
{
    // Makes the component as a child of the given window, which then owns and deletes it.
    std::function<QObject *(QWidget *)> vytvor;
    // Casts without a check, so it may only be given an object made by vytvor of the same entry.
    std::function<QString(QObject *)> titulek;
};

// Builds the table behind the "kind" column of componentRules_data(); its keys must match that
// column letter for letter. Kinds without a caption to compare return DesignCaption as a constant,
// so their rows expect "design" and in effect test the hint alone.
QMap<QString, Druh> Druhy()
{
    QMap<QString, Druh> d;
    d.insert("label",
        { [](QWidget *p) { return new QLabel(DesignCaption, p); },
            [](QObject *o) { return static_cast<QLabel *>(o)->text(); } });
    // Reads every kind treated as a QAbstractButton, which declares text() for all of them.
    const auto buttonText = [](QObject *o) { return static_cast<QAbstractButton *>(o)->text(); };
    d.insert("button", { [](QWidget *p) { return new QPushButton(DesignCaption, p); }, buttonText });
    d.insert("result button",
        { [](QWidget *p) { return new platform::ResultButton(DesignCaption, p); }, buttonText });
    // QToolButton has no constructor that takes a text, so the caption is set afterwards.
    d.insert("tool button",
        { [](QWidget *p) {
             auto *b = new QToolButton(p);
             b->setText(DesignCaption);
             return b;
         },
            buttonText });
    d.insert("check box", { [](QWidget *p) { return new QCheckBox(DesignCaption, p); }, buttonText });
    d.insert("radio button", { [](QWidget *p) { return new QRadioButton(DesignCaption, p); }, buttonText });
    d.insert("group box",
        { [](QWidget *p) { return new QGroupBox(DesignCaption, p); },
            [](QObject *o) { return static_cast<QGroupBox *>(o)->title(); } });
    d.insert("tab sheet",
        { [](QWidget *p) {
             auto *t = new platform::TabSheet(p);
             t->setCaption(DesignCaption);
             return t;
         },
            [](QObject *o) { return static_cast<platform::TabSheet *>(o)->caption(); } });
    d.insert(
        "picture", { [](QWidget *p) { return new PictureBox(p); }, [](QObject *) { return DesignCaption; } });
    // A QLabel holds either a text or a pixmap, and setting a text drops the pixmap. The reader
    // uses this: while the pixmap is there it answers "design", and if the translation wrote a
    // text it returns that text, so the row fails.
    d.insert("pixmap label",
        { [](QWidget *p) {
             auto *l = new QLabel(p);
             QPixmap obraz(4, 4);
             obraz.fill(Qt::red);
             l->setPixmap(obraz);
             return l;
         },
            [](QObject *o) {
                auto *l = static_cast<QLabel *>(o);
                return l->pixmap().isNull() ? l->text() : DesignCaption;
            } });
    d.insert(
        "plain panel", { [](QWidget *p) { return new QFrame(p); }, [](QObject *) { return DesignCaption; } });
    d.insert("numeric field",
        { [](QWidget *p) { return new platform::NumericEdit(p); }, [](QObject *) { return DesignCaption; } });
    return d;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data. init() and cleanup() run around every row, so no row sees the window or the
// document state of the one before.
class tst_JazykXML : public QObject
{
    Q_OBJECT

private:
    // JazykXML is given the address of this member, so it has to stay alive until cleanup() passes
    // a null pointer instead.
    platform::XmlDocument FDokument;
    // Owns the window of the running test and, through Qt parentage, every component created in
    // it; the tests therefore never delete the raw pointers they hold.
    std::unique_ptr<QWidget> FOkno;

    // Makes a fresh window and destroys the previous one, so pointers from an earlier call in the
    // same test would dangle. The name FormTest is both a section of the language file and a key
    // in that section, which holds the window's caption. The tag is left to the test.
    QWidget *Okno()
    {
        FOkno = std::make_unique<QWidget>();
        FOkno->setObjectName(QStringLiteral("FormTest"));
        FOkno->setWindowTitle(DesignCaption);
        return FOkno.get();
    }

    // Puts a component into the state a form design would give it. The tag picks the rule: in most
    // rows below -1 means keys built from the object name, a positive number means keys such as
    // K7, and 0 means hands off. The hint matters too, since several kinds get a translated hint
    // only if the design had one.
    static void Navrh(QObject *o, int tag, const QString &hint = DesignHint)
    {
        platform::setTag(o, tag);
        Vlastnosti::setHint(o, hint);
    }

private Q_SLOTS:
    // A failure here keeps the test itself from running, so the tests may rely on the document
    // being loaded. Setting the document also replaces any texts the previous test read from a
    // file.
    void init()
    {
        QVERIFY(FDokument.loadText(QByteArray(Jazyk)));
        JazykXML.setDokument(&FDokument);
    }

    // Runs after a failed test as well, so a test that returns early leaves neither its window nor
    // its document behind.
    void cleanup()
    {
        FOkno.reset();
        JazykXML.setDokument(nullptr);
    }

    // Texts that are empty, absent or impossible to find all read as empty. QCOMPARE takes a null
    // and an empty QString as equal, so these rows do not tell the two apart.
    void lookup_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("existing key") << "Obecne"
                                      << "rsCHYBA"
                                      << "Chyba";
        QTest::newRow("empty text") << "Obecne"
                                    << "rsPrazdny"
                                    << "";
        QTest::newRow("missing key") << "Obecne"
                                     << "rsNeni"
                                     << "";
        QTest::newRow("missing section") << "Neni"
                                         << "rsCHYBA"
                                         << "";
        // The key "cmp" exists, but in FormTest: a lookup must stay inside the section it was
        // given.
        QTest::newRow("key of another section") << "Obecne"
                                                << "cmp"
                                                << "";
        // An element name can neither start with a digit nor contain a space, so no file can hold
        // this key; the lookup has to answer with an empty text all the same.
        QTest::newRow("key not an element name") << "Obecne"
                                                 << "1 K"
                                                 << "";
        QTest::newRow("empty key") << "Obecne"
                                   << ""
                                   << "";
        QTest::newRow("section not an element name") << "<Obecne>"
                                                     << "rsCHYBA"
                                                     << "";
    }

    void lookup()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QCOMPARE(JazykXML.Retezec(section, key), text);
        // A second lookup of the same key gives the same.
        QCOMPARE(JazykXML.Retezec(section, key), text);
    }

    void lookupWithoutDocumentGivesEmptyTexts()
    {
        JazykXML.setDokument(nullptr);
        QCOMPARE(JazykXML.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsCHYBA")), QString());
        // The header texts fall back to a question mark where an ordinary lookup gives an empty
        // text.
        QCOMPARE(JazykXML.JazykTextu(), QStringLiteral("?"));
        QWidget *okno = Okno();
        platform::setTag(okno, -1);
        auto *popisek = new QLabel(DesignCaption, okno);
        popisek->setObjectName(QStringLiteral("cmp"));
        platform::setTag(popisek, -1);
        JazykXML.RetezceFormulare(okno);
        // The two differ on purpose of the rules: a window tagged -1 takes whatever the lookup
        // gives, even an empty text, while a label without a text keeps its design caption.
        QCOMPARE(okno->windowTitle(), QString());
        QCOMPARE(popisek->text(), DesignCaption);
    }

    void missingKeysAreReportedForDirectLookupsOnly()
    {
        QStringList chybi;
        JazykXML.setChybejiciKlic(
            [&](const QString &sekce, const QString &klic) { chybi << sekce + QLatin1Char('/') + klic; });
        // The callback holds a reference to the local list, and JazykXML lives on after the test.
        // The guard is declared after the list, so it is destroyed first and removes the callback
        // in time, also when a QCOMPARE returns early.
        const auto konec = qScopeGuard([] { JazykXML.setChybejiciKlic({}); });
        JazykXML.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsCHYBA"));
        JazykXML.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsPrazdny")); // present, empty
        JazykXML.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsNENI"));
        JazykXML.Retezec(QStringLiteral("Neni"), QStringLiteral("rsCHYBA"));
        // The translation tries keys a file may leave out.
        QWidget *okno = Okno();
        // No key "bezKlice" exists, so translating this label looks for texts in vain; none of
        // those attempts may reach the callback.
        auto *popisek = new QLabel(okno);
        popisek->setObjectName(QStringLiteral("bezKlice"));
        Navrh(popisek, -1);
        JazykXML.RetezceFormulare(okno);
        // With no document at all every key would be missing, and reporting them would say
        // nothing; the lookup below must stay silent.
        JazykXML.setDokument(nullptr);
        JazykXML.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsBezDokumentu"));
        // Exactly the two failed direct lookups, in the order they were made. The empty rsPrazdny
        // counts as present, and a missing section is reported just like a missing key.
        QCOMPARE(chybi, (QStringList { QStringLiteral("Obecne/rsNENI"), QStringLiteral("Neni/rsCHYBA") }));
    }

    // The program reads the file in one pass; it must know exactly what the document knows.
    void fileReadsAsTheDocument()
    {
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("pelvant.xml"));
        QFile f(soubor);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Jazyk);
        f.close();
        QStringList zDokumentu;
        // Lists every key as "section/key=text", for example "Obecne/rsCHYBA=Chyba". AUTOR and
        // JAZYK are walked as sections too, but they have no child elements and add nothing, which
        // is why the author is compared separately.
        for (QDomElement s = FDokument.root().firstChildElement(); !s.isNull(); s = s.nextSiblingElement())
            for (QDomElement k = s.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
                zDokumentu << s.tagName() + QLatin1Char('/') + k.tagName() + QLatin1Char('=')
                        + JazykXML.Retezec(s.tagName(), k.tagName());
        const QString autor = JazykXML.AutorTextu();
        // Detached first, so that the texts compared below can only come from the file.
        JazykXML.setDokument(nullptr);
        QVERIFY(JazykXML.Nacist(soubor));
        QVERIFY(JazykXML.Nacteny());
        QStringList zeSouboru;
        for (const QString &radek : std::as_const(zDokumentu)) {
            // Takes the part before the first equals sign and splits it: "Obecne/rsCHYBA=Chyba"
            // gives "Obecne" and "rsCHYBA". Neither separator can occur in an element name, so the
            // split is exact even if the text itself contains one.
            const QStringList cesta = radek.section(QLatin1Char('='), 0, 0).split(QLatin1Char('/'));
            zeSouboru << cesta.join(QLatin1Char('/')) + QLatin1Char('=')
                    + JazykXML.Retezec(cesta[0], cesta[1]);
        }
        QCOMPARE(zeSouboru, zDokumentu);
        QCOMPARE(JazykXML.AutorTextu(), autor);
        QCOMPARE(JazykXML.VerzeTextu(), QStringLiteral("?"));

        // A file that is not well-formed is refused with the place of the fault; the texts stay.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The closing tag does not match the open rsCHYBA. The column expected below counts
        // characters up to the end of that tag: 7 + 8 + 9 for the three opening tags, 4 for the
        // text and 9 for "</Obecne>" make 37. The accented letter counts once, although it takes
        // two bytes in UTF-8.
        f.write("<Jazyk><Obecne><rsCHYBA>Jiná</Obecne></Jazyk>");
        f.close();
        QString chyba;
        QVERIFY(!JazykXML.Nacist(soubor, &chyba));
        QCOMPARE(chyba,
            QStringLiteral("Jazykový soubor %1 nelze načíst: není platný zápis XML (řádek 1, sloupec 37).")
                .arg(soubor));
        // Still the text of the first reading, not the "Jiná" that stood before the fault: a
        // refused file must not leave half of its texts behind.
        QCOMPARE(
            JazykXML.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsCHYBA")), QStringLiteral("Chyba"));
        // The error text is optional; a missing file is refused without it too.
        QVERIFY(!JazykXML.Nacist(slozka.filePath(QStringLiteral("neni.xml"))));
    }

    // A file is read again whenever its bytes differ from those of the texts held, however alike
    // its size and time; texts of a document in between are replaced by the file's.
    void fileReadAgainWhenItsBytesDiffer()
    {
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("pelvant.xml"));
        // The local QFile closes when the lambda returns, so the bytes are on hand before Nacist()
        // opens the same path.
        const auto zapsat = [&soubor](const QByteArray &Text) {
            QFile f(soubor);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("<Jazyk><Obecne><rsCHYBA>" + Text + "</rsCHYBA></Obecne></Jazyk>");
        };
        const auto chyba = [] { return JazykXML.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsCHYBA")); };
        zapsat("Jedna");
        QVERIFY(JazykXML.Nacist(soubor));
        QCOMPARE(chyba(), QStringLiteral("Jedna"));
        // As long as "Jedna" and written right after it, so the size is the same and the time may
        // be too; only comparing the bytes reveals the change.
        zapsat("Druha");
        QVERIFY(JazykXML.Nacist(soubor));
        QCOMPARE(chyba(), QStringLiteral("Druha"));
        JazykXML.setDokument(&FDokument);
        QCOMPARE(chyba(), QStringLiteral("Chyba"));
        // The file has not changed since it was last read, but the document has replaced its texts
        // meanwhile. A shortcut for unchanged files must not leave "Chyba" in place here.
        QVERIFY(JazykXML.Nacist(soubor));
        QCOMPARE(chyba(), QStringLiteral("Druha"));
        // Once a file has been read, the document set before is no longer the source.
        QVERIFY(!JazykXML.Dokument());
    }

    // A key holds its text alone: a file nested deeper, or with a text longer than any, is
    // refused like one that is not well-formed, and the texts held stay. The reason names the
    // file and says in Czech why (and where), before any text of the language is there.
    void damagedFileIsRefused_data()
    {
        QTest::addColumn<QByteArray>("obsah"); // null: a folder in the file's place
        QTest::addColumn<qint64>("velikost"); // of a file of zero bytes, when not 0
        QTest::addColumn<bool>("necitelny"); // the file's read permission taken away
        QTest::addColumn<QString>("duvod");
        // Stops before the column number, because the test compares only the beginning of the
        // reason. Rows whose reason ends in a full stop pin the complete place instead.
        const QString vnoreni = QStringLiteral("jeho prvky jsou vnořeny hlouběji než do 3 úrovní (řádek 1, ");
        // Jazyk, Obecne and rsCHYBA are levels 1 to 3, so the b element is the fourth and one too
        // many.
        QTest::newRow("key holding an element")
            << QByteArray("<Jazyk><Obecne><rsCHYBA>a<b/></rsCHYBA></Obecne></Jazyk>") << qint64(0) << false
            << vnoreni;
        constexpr int hloubka = 200000;
        // Expects the same reason as a single extra level. A reader that called itself once per
        // element could run out of stack on such a file before it got to refuse it.
        QTest::newRow("key nested 200000 deep")
            << "<Jazyk><Obecne><rsCHYBA>" + QByteArray("<a>").repeated(hloubka)
                + QByteArray("</a>").repeated(hloubka) + "</rsCHYBA></Obecne></Jazyk>"
            << qint64(0) << false << vnoreni;
        // 1 << 20 is 1048576 characters, far above the limit of 65536 named in the reason.
        QTest::newRow("text of a megabyte")
            << "<Jazyk><Obecne><rsCHYBA>" + QByteArray(1 << 20, 'x') + "</rsCHYBA></Obecne></Jazyk>"
            << qint64(0) << false << "obsahuje řetězec delší než 65536 znaků (řádek 1, ";
        // Column 15 is the end of the input: 7 characters of "<Jazyk>" and 8 of "<Obecne>".
        QTest::newRow("cut short") << QByteArray("<Jazyk><Obecne>") << qint64(0) << false
                                   << "končí dřív, než se uzavřou všechny jeho prvky (řádek 1, sloupec 15).";
        // The first root element ends at column 55; the second one takes 8 more characters, which
        // gives 63.
        QTest::newRow("content after the root")
            << QByteArray("<Jazyk><Obecne><rsCHYBA>Jiná</rsCHYBA></Obecne></Jazyk><Jazyk/>") << qint64(0)
            << false << "není platný zápis XML (řádek 1, sloupec 63).";
        // Well-formed XML is not enough: a file without a single text is refused, so it cannot
        // wipe the texts already held.
        QTest::newRow("no texts") << QByteArray("<Jazyk/>") << qint64(0) << false
                                  << "neobsahuje žádné texty.";
        QTest::newRow("unknown encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"bogus\"?><Jazyk><Obecne><rsCHYBA>Jiná</rsCHYBA>"
                          "</Obecne></Jazyk>")
            << qint64(0) << false
            << "není zapsán ve známém kódování, nebo obsahuje znaky, které XML nedovoluje.";
        // 64 << 20 is 67108864 bytes, and one more is the smallest size over the limit. The
        // content is empty but not null, so the test makes a file here and not a folder.
        QTest::newRow("larger than 64 MiB") << QByteArray("") << (qint64(64) << 20) + 1 << false
                                            << "je větší než 64 MiB, což jazykový soubor nikdy není.";
        QTest::newRow("a folder in its place")
            << QByteArray() << qint64(0) << false << "na jeho místě je složka nebo zvláštní soubor.";
        // The content is a valid language file, so the permission alone can be the cause of the
        // refusal.
        QTest::newRow("no permission to read")
            << QByteArray("<Jazyk><Obecne><rsCHYBA>Jiná</rsCHYBA></Obecne></Jazyk>") << qint64(0) << true
            << "program k tomu nemá oprávnění.";
    }
    void damagedFileIsRefused()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(qint64, velikost);
        QFETCH(bool, necitelny);
        QFETCH(QString, duvod);
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("pelvant.xml"));
        if (obsah.isNull()) {
            QVERIFY(QDir().mkpath(soubor));
        } else {
            testsupport::writeFile(soubor, obsah);
            if (velikost > 0)
                QVERIFY(QFile::resize(soubor, velikost)); // sparse: no disk space taken
        }
        QString chyba;
        {
            // Optional, so that only the row asking for it touches the permissions. The inner
            // block ends its life right after the read, before the temporary folder is removed.
            std::optional<testsupport::WithoutPermissions> bezCteni;
            if (necitelny)
                bezCteni.emplace(soubor, testsupport::NoRead);
            QVERIFY(!JazykXML.Nacist(soubor, &chyba));
        }
        const QString zacatek = QStringLiteral("Jazykový soubor %1 nelze načíst: ").arg(soubor);
        // The full stop is checked separately because some expected reasons are only a beginning.
        // The second argument prints the actual message when the check fails.
        QVERIFY2(chyba.startsWith(zacatek + duvod) && chyba.endsWith(QLatin1Char('.')), qPrintable(chyba));
        // The opening words and the path are cut off first; the path depends on the system and
        // could contain English words of its own.
        QCOMPARE(testsupport::englishWords(chyba.mid(zacatek.size())), QStringList());
        QCOMPARE(
            JazykXML.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsCHYBA")), QStringLiteral("Chyba"));
    }

    // A header that is empty and one that is missing both read as "?", so a caller cannot tell
    // them apart.
    void headerTexts()
    {
        QCOMPARE(JazykXML.AutorTextu(), QStringLiteral("Autor textů"));
        QCOMPARE(JazykXML.JazykTextu(), QStringLiteral("?")); // present but empty
        QCOMPARE(JazykXML.VerzeTextu(), QStringLiteral("?")); // missing
    }

    // Only the tag -1 hands the window's caption over to the language file. It is then replaced
    // even when no key is found, which leaves the caption empty, unlike those of components.
    void windowCaption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("caption");
        QTest::newRow("tag -1 with its key") << "FormTest" << -1 << "Testovací okno";
        QTest::newRow("tag -1 without its key becomes empty") << "FormJiny" << -1 << "";
        QTest::newRow("tag 0 keeps its caption") << "FormTest" << 0 << "design";
        QTest::newRow("tag -2 keeps its caption") << "FormTest" << -2 << "design";
    }

    void windowCaption()
    {
        QFETCH(QString, name);
        QFETCH(int, tag);
        QFETCH(QString, caption);
        QWidget *okno = Okno();
        okno->setObjectName(name);
        platform::setTag(okno, tag);
        JazykXML.RetezceFormulare(okno);
        QCOMPARE(okno->windowTitle(), caption);
    }

    // Caption and hint of one component "cmp" by its kind, tag and design hint.
    void componentRules_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("showHint");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expectedHint");
        // A hint has the form "short|long". The translated text goes before the bar when the
        // component shows hints, and after it when ShowHint is off, as in "|Nápověda".
        const QString T = "Titulek", H = "Nápověda|", K = "Titulek K7", KH = "Nápověda K7|";
        const QString d = DesignCaption, dh = DesignHint;
        QTest::newRow("label by name") << "label" << -1 << dh << true << T << H;
        QTest::newRow("label by tag 7") << "label" << 7 << dh << true << K << KH;
        QTest::newRow("label with tag 0 left alone") << "label" << 0 << dh << true << d << dh;
        // There is no K8 in the file, so both the caption and the hint of the design survive.
        QTest::newRow("label with a tag without keys") << "label" << 8 << dh << true << d << dh;
        // The key cmp-H exists, but a component designed without a hint must not gain one through
        // the translation.
        QTest::newRow("label without design hint") << "label" << -1 << "" << true << T << "";
        QTest::newRow("button by name") << "button" << -1 << dh << true << T << H;
        QTest::newRow("button without design hint gets none") << "button" << -1 << "" << true << T << "";
        QTest::newRow("button without ShowHint: long hint")
            << "button" << -1 << dh << false << T << "|Nápověda";
        // K7 and K7-H exist, so this row would change if push buttons followed positive tags.
        // Check boxes, tab sheets and numeric fields behave the same; labels, tool buttons, group
        // boxes and pictures do follow them.
        QTest::newRow("button ignores a positive tag") << "button" << 7 << dh << true << d << dh;
        QTest::newRow("result button by name") << "result button" << -1 << dh << true << T << H;
        QTest::newRow("speed button by name") << "tool button" << -1 << dh << true << T << H;
        QTest::newRow("speed button by tag 7") << "tool button" << 7 << dh << true << K << KH;
        QTest::newRow("check box by name") << "check box" << -1 << dh << true << T << H;
        QTest::newRow("check box ignores a positive tag") << "check box" << 7 << dh << true << d << dh;
        QTest::newRow("radio button by name") << "radio button" << -1 << dh << true << T << H;
        QTest::newRow("group box by name") << "group box" << -1 << dh << true << T << H;
        // K7-H exists as well, yet a group box takes only the caption by its tag and keeps the
        // design hint.
        QTest::newRow("group box by tag 7: caption only") << "group box" << 7 << dh << true << K << dh;
        QTest::newRow("tab sheet by name") << "tab sheet" << -1 << dh << true << T << H;
        QTest::newRow("tab sheet ignores a positive tag") << "tab sheet" << 7 << dh << true << d << dh;
        // A picture has no caption to show, so the text of the caption key becomes its hint:
        // "Titulek" from cmp, not "Nápověda" from cmp-H. The plain panel below takes cmp-H
        // instead.
        QTest::newRow("picture: hint from its name") << "picture" << -1 << dh << true << d << "Titulek|";
        QTest::newRow("picture without ShowHint") << "picture" << -1 << dh << false << d << "|Titulek";
        QTest::newRow("picture by tag 7: hint from K7") << "picture" << 7 << dh << true << d << "Titulek K7|";
        QTest::newRow("pixmap label is a picture") << "pixmap label" << -1 << dh << true << d << "Titulek|";
        QTest::newRow("plain panel: hint only") << "plain panel" << -1 << dh << true << d << H;
        QTest::newRow("numeric field: hint only") << "numeric field" << -1 << dh << true << d << H;
        QTest::newRow("numeric field ignores a positive tag")
            << "numeric field" << 7 << dh << true << d << dh;
    }

    void componentRules()
    {
        QFETCH(QString, kind);
        QFETCH(int, tag);
        QFETCH(QString, hint);
        QFETCH(bool, showHint);
        QFETCH(QString, caption);
        QFETCH(QString, expectedHint);
        const Druh druh = Druhy().value(kind);
        // QMap::value() gives an empty entry for an unknown kind; without this check a misspelt
        // row would call an empty function.
        QVERIFY(druh.vytvor);
        QWidget *okno = Okno();
        QObject *k = druh.vytvor(okno);
        k->setObjectName(QStringLiteral("cmp"));
        // Has to be set before the translation, which chooses the side of the bar by it.
        Vlastnosti::setShowHint(k, showHint);
        Navrh(k, tag, hint);
        JazykXML.RetezceFormulare(okno);
        QCOMPARE(druh.titulek(k), caption);
        QCOMPARE(Vlastnosti::hintOf(k), expectedHint);
    }

    void hintReachesToolTipAndStatusTip()
    {
        QWidget *okno = Okno();
        auto *tlacitko = new QPushButton(okno);
        tlacitko->setObjectName(QStringLiteral("cmp"));
        Navrh(tlacitko, -1);
        JazykXML.RetezceFormulare(okno);
        // The hint is now "Nápověda|": the part before the bar becomes the tool tip, and the empty
        // part after it leaves the status tip empty.
        QCOMPARE(tlacitko->toolTip(), QStringLiteral("Nápověda"));
        QCOMPARE(tlacitko->statusTip(), QString());
        // Switching ShowHint off after the translation must take effect at once, without
        // translating again.
        Vlastnosti::setShowHint(tlacitko, false);
        QCOMPARE(tlacitko->toolTip(), QString());
    }

    void unitButtonKeepsItsCaption()
    {
        // The unit buttons share tag 1001: the file gives their hint only.
        QWidget *okno = Okno();
        auto *mm = new QToolButton(okno);
        mm->setText(QStringLiteral("mm"));
        auto *stupen = new QToolButton(okno);
        stupen->setText(QStringLiteral("°"));
        // Neither button has an object name: with a positive tag the key K1001-H comes from the
        // number alone.
        Navrh(mm, 1001);
        Navrh(stupen, 1001);
        JazykXML.RetezceFormulare(okno);
        QCOMPARE(mm->text(), QStringLiteral("mm"));
        QCOMPARE(stupen->text(), QStringLiteral("°"));
        QCOMPARE(Vlastnosti::hintOf(mm), QStringLiteral("Převod jednotek|"));
    }

    void radioGroupItemsWithoutKeyBecomeQuestionMarks()
    {
        QWidget *okno = Okno();
        auto *skupina = new platform::RadioGroup(okno);
        skupina->setObjectName(QStringLiteral("rgp"));
        skupina->setCaption(DesignCaption);
        skupina->setItems({ "a", "b", "c" });
        Navrh(skupina, -1);
        JazykXML.RetezceFormulare(okno);
        // The file has rgp0 and rgp2 but no rgp1. The gap in the middle shows that each item is
        // looked up by its own index and that a missing one does not shift the rest.
        QCOMPARE(skupina->items(), QStringList({ "První", "?", "Třetí" }));
        // The group box rule does not apply: the caption key is missing, the design stays.
        QCOMPARE(skupina->caption(), DesignCaption);
        // K7 exists, so a radio group treated as a group box would now read "Titulek K7".
        platform::setTag(skupina, 7);
        JazykXML.RetezceFormulare(okno);
        QCOMPARE(skupina->caption(), DesignCaption);
    }

    void comboBoxItemsWithoutKeyKeepTheirText()
    {
        QWidget *okno = Okno();
        auto *combo = new platform::ComboBox(okno);
        combo->setObjectName(QStringLiteral("rgp"));
        combo->setItems({ "a", "b", "c" });
        Navrh(combo, -1);
        JazykXML.RetezceFormulare(okno);
        // The same keys and the same gap as for the radio group, but here the item without a key
        // keeps "b" instead of turning into a question mark.
        QCOMPARE(combo->items(), QStringList({ "První", "b", "Třetí" }));
    }

    void checkListItemsWithoutKeyBecomeQuestionMarks()
    {
        QWidget *okno = Okno();
        auto *seznam = new QListWidget(okno);
        seznam->setObjectName(QStringLiteral("rgp"));
        for (const char *text : { "a", "b", "c" }) {
            auto *polozka = new QListWidgetItem(QString::fromLatin1(text), seznam);
            // Gives the item a check box, which makes this a check list rather than a plain list.
            polozka->setCheckState(Qt::Unchecked);
        }
        Navrh(seznam, -1);
        JazykXML.RetezceFormulare(okno);
        QCOMPARE(seznam->item(0)->text(), QStringLiteral("První"));
        QCOMPARE(seznam->item(1)->text(), QStringLiteral("?"));
        QCOMPARE(seznam->item(2)->text(), QStringLiteral("Třetí"));
    }

    void listView_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("expectedHint");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("groups");
        // Column 0 takes lv0. Column 1 has the key lv1 but is tagged 0, and column 2 has no key
        // lv2, so both keep their design captions.
        const QStringList translated = { "Sloupec A", "b", "c" };
        // The hint comes from the caption key lv, not from lv-H, and stands on the long side of
        // the bar. The third group keeps "g3" because there is no lvGroupH2.
        QTest::newRow("tag -1: columns and groups") << -1 << DesignHint << "|Seznam hodnot" << translated
                                                    << QStringList({ "Skupina A", "Skupina B", "g3" });
        // With -2 the group headers stay as designed although their keys exist; columns and hint
        // are translated as with -1.
        QTest::newRow("tag -2: columns only")
            << -2 << DesignHint << "|Seznam hodnot" << translated << QStringList({ "g1", "g2", "g3" });
        QTest::newRow("no design hint: none")
            << -1 << ""
            << "" << translated << QStringList({ "Skupina A", "Skupina B", "g3" });
        QTest::newRow("tag 0 left alone") << 0 << DesignHint << DesignHint << QStringList({ "a", "b", "c" })
                                          << QStringList({ "g1", "g2", "g3" });
    }

    void listView()
    {
        QFETCH(int, tag);
        QFETCH(QString, hint);
        QFETCH(QString, expectedHint);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, groups);
        QWidget *okno = Okno();
        auto *seznam = new platform::ListView(okno);
        seznam->setObjectName(QStringLiteral("lv"));
        // Column 1 is tagged 0 and keeps its caption although key lv1 exists.
        seznam->addColumn(QStringLiteral("a"), 50, Qt::AlignLeft, -1);
        seznam->addColumn(QStringLiteral("b"), 50, Qt::AlignLeft, 0);
        seznam->addColumn(QStringLiteral("c"), 50, Qt::AlignLeft, -1);
        // The numbers 10, 20 and 30 differ from the positions 0 to 2, so the result proves that
        // the keys lvGroupH0 and lvGroupH1 go by position.
        seznam->addGroup(10, QStringLiteral("g1"));
        seznam->addGroup(20, QStringLiteral("g2"));
        seznam->addGroup(30, QStringLiteral("g3"));
        Navrh(seznam, tag, hint);
        JazykXML.RetezceFormulare(okno);
        QCOMPARE(Vlastnosti::hintOf(seznam), expectedHint);
        QStringList sloupce, skupiny;
        for (int i = 0; i < seznam->columnCount(); ++i)
            sloupce << seznam->columnCaption(i);
        for (int i = 0; i < seznam->groupCount(); ++i)
            skupiny << seznam->groupHeaderAt(i);
        QCOMPARE(sloupce, columns);
        QCOMPARE(skupiny, groups);
    }

    void action_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        // With -2 the caption and the hint are joined by a bar, with -1 the hint stands alone.
        QTest::newRow("tag -2: caption|hint") << "aC" << -2 << "Akce"
                                              << "Akce|Provede akci";
        QTest::newRow("tag -1: hint alone") << "aC" << -1 << "Akce"
                                            << "Provede akci";
        // Unlike the label with tag 8, an action tagged -1 does not keep its design hint when the
        // key is missing.
        QTest::newRow("tag -1 without hint key clears it") << "aBez" << -1 << "Bez nápovědy"
                                                           << "";
        // A hint that already ends in a bar gets the caption in front even with -1: "Konec", a bar
        // and "Ukončí program|".
        QTest::newRow("tag -1, hint ending in bar") << "aK" << -1 << "Konec"
                                                    << "Konec|Ukončí program|";
        // The caption stays, but the hint is still put together from two empty texts, which leaves
        // the bar alone.
        QTest::newRow("tag -2 without keys") << "aNic" << -2 << "design"
                                             << "|";
        QTest::newRow("tag 0 left alone") << "aC" << 0 << "design"
                                          << "design hint";
        QTest::newRow("positive tag left alone") << "aC" << 7 << "design"
                                                 << "design hint";
    }

    void action()
    {
        QFETCH(QString, name);
        QFETCH(int, tag);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QWidget *okno = Okno();
        auto *akce = new QAction(DesignCaption, okno);
        akce->setObjectName(name);
        Navrh(akce, tag);
        JazykXML.RetezceFormulare(okno);
        QCOMPARE(akce->text(), caption);
        QCOMPARE(Vlastnosti::hintOf(akce), hint);
        // The status tip is expected to be the long part of the whole hint, worked out by the same
        // function from the expected value.
        QCOMPARE(akce->statusTip(), Vlastnosti::longHint(hint));
    }

    void menuAndMenuItemTakeCaptionsOnly()
    {
        QWidget *okno = Okno();
        auto *nabidka = new QMenu(DesignCaption, okno);
        nabidka->setObjectName(QStringLiteral("mnu"));
        Navrh(nabidka, -1);
        // addAction() makes the menu the parent of the item, unlike the action in the test above,
        // which belongs to the window directly.
        QAction *polozka = nabidka->addAction(DesignCaption);
        polozka->setObjectName(QStringLiteral("mnuPolozka"));
        Navrh(polozka, -1);
        JazykXML.RetezceFormulare(okno);
        // The file writes the ampersand as an entity; it arrives as the plain "&" with which Qt
        // marks the access key.
        QCOMPARE(nabidka->title(), QStringLiteral("&Nabídka"));
        QCOMPARE(polozka->text(), QStringLiteral("Položka"));
        // mnuPolozka-H exists, yet the item keeps its design hint, because only the caption of a
        // menu item is translated.
        QCOMPARE(Vlastnosti::hintOf(polozka), DesignHint);
    }

    void nestedComponentsAreTranslatedButNotOtherWindows()
    {
        QWidget *okno = Okno();
        auto *skupina = new QGroupBox(DesignCaption, okno);
        skupina->setObjectName(QStringLiteral("gbx"));
        platform::setTag(skupina, -1);
        // The page control gets neither a name nor a tag here, so the label is reached only if the
        // translation descends through components it does not translate itself.
        auto *stranky = new platform::PageControl(skupina);
        platform::TabSheet *list = stranky->addPage(QStringLiteral("ts"), DesignCaption);
        auto *popisek = new QLabel(DesignCaption, list);
        popisek->setObjectName(QStringLiteral("lbl"));
        platform::setTag(popisek, -1);
        // A child of the window by ownership, but a window of its own. The key dlgLabel exists in
        // FormTest, so its label would change if the walk entered the dialog.
        auto *dialog = new QDialog(okno);
        auto *cizi = new QLabel(DesignCaption, dialog);
        cizi->setObjectName(QStringLiteral("dlgLabel"));
        platform::setTag(cizi, -1);
        JazykXML.RetezceFormulare(okno);
        QCOMPARE(skupina->title(), QStringLiteral("Skupina"));
        QCOMPARE(popisek->text(), QStringLiteral("Vnořený popisek"));
        QCOMPARE(cizi->text(), DesignCaption);
    }

    // Has nothing to compare: the test passes if the call returns without a crash.
    void nullWindowIsIgnored() { JazykXML.RetezceFormulare(nullptr); }
};

PELVANT_TEST(tst_JazykXML)
#include "tst_JazykXML.moc"
