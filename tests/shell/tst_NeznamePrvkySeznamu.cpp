#include "frame/convar.h"
#include "platform/ListFile.h"
#include "platform/Modal.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "precision/ToleranceF.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/ListDialogs.h"
#include "tests/support/ListReader.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

namespace {

// Elements no list of the program knows, with texts that only a careful writer gives back: white
// space at both ends, markup characters, a letter of windows-1250 and one beyond it.
const QString Poznamka = QStringLiteral("Poznamka= můj zdroj & <tabulka> Ω ");
const QString Zdroj = QStringLiteral("Zdroj=ČSN 42 0002, str. 7");

// The two rows of a user's file: the list's own elements (Znama, "name=text", in the list's
// order) with the unknown ones before, between and after them, and a second element of the name
// Prvek, which the list does not read either.
QList<QStringList> RadkySouboru(const QStringList &Znama, const QString &Prvek)
{
    const QString druhy = Prvek + QStringLiteral("=druhý popis");
    return { QStringList { Znama[0], Poznamka } + Znama.mid(1) + QStringList { druhy, Zdroj },
        QStringList { Zdroj } + Znama + QStringList { Poznamka } };
}

QString Escapovany(QString Text)
{
    return Text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"));
}

// The file of the rows in UTF-8.
QByteArray Soubor(const QList<QStringList> &Radky)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Polozky>");
    for (qsizetype i = 0; i < Radky.size(); ++i) {
        xml += QStringLiteral("<P%1>").arg(i);
        for (const QString &prvek : Radky[i]) {
            const QString nazev = prvek.section(QLatin1Char('='), 0, 0);
            xml += QStringLiteral("<%1>%2</%1>").arg(nazev, Escapovany(prvek.section(QLatin1Char('='), 1)));
        }
        xml += QStringLiteral("</P%1>\n").arg(i);
    }
    return (xml + QStringLiteral("</Polozky>\n")).toUtf8();
}

// Each row of the file as another XML parser reads it ("name=text" apart by tabs); a list
// declared in "unicode", a name that parser does not know, as the program reads it. Empty when
// the file cannot be read.
QStringList RadkyNaDisku(const QString &Cesta)
{
    const testsupport::ReadList python = testsupport::readListWithPython(Cesta);
    if (python.error.isEmpty() && python.read)
        return python.rows;
    const QString text = QStringDecoder(QStringDecoder::Utf16LE).decode(testsupport::readFile(Cesta));
    if (!text.contains(QLatin1String("encoding=\"unicode\"")))
        return {};
    QList<platform::ListRow> radky;
    if (platform::ListFile::read(Cesta, radky) != platform::ListFile::Status::Loaded)
        return {};
    return testsupport::rowTexts(radky);
}

// Shows the sheets that hold Prvek, each by a click on its tab.
void Ukazat(QWidget *Prvek)
{
    QList<platform::TabSheet *> listy;
    for (QWidget *w = Prvek->parentWidget(); w; w = w->parentWidget()) {
        if (auto *list = qobject_cast<platform::TabSheet *>(w))
            listy.prepend(list);
    }
    for (platform::TabSheet *list : std::as_const(listy)) {
        auto *pc = qobject_cast<platform::PageControl *>(list->parentWidget());
        while (list->parentWidget() && !pc)
            pc = qobject_cast<platform::PageControl *>(list->parentWidget()->parentWidget());
        if (!pc || pc->activePage() == list)
            continue;
        QTabBar *zalozky = pc->tabBar();
        QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(pc->indexOf(list)).center());
    }
}

// Answers the row dialog as a person does: the field Pole typed over with Text, then Enter.
std::function<int(QDialog &)> Prepsat(const QString &Pole, const QString &Text)
{
    return [=](QDialog &Dialog) {
        Dialog.show();
        auto *pole = Dialog.findChild<QLineEdit *>(Pole);
        if (!QTest::qWaitForWindowExposed(&Dialog) || !pole)
            return int(QDialog::Rejected);
        QTest::keySequence(pole, QKeySequence::SelectAll);
        testsupport::typeKeys(pole, Text);
        QTest::keyClick(pole, Qt::Key_Return);
        const int vysledek = Dialog.isVisible() ? int(QDialog::Rejected) : Dialog.result();
        Dialog.hide();
        return vysledek;
    };
}

// Answers the favourite tolerances: the pair the selectors show added, then OK.
int PridatOblibenou(QDialog &Dialog)
{
    Dialog.show();
    if (!QTest::qWaitForWindowExposed(&Dialog))
        return QDialog::Rejected;
    QTest::mouseClick(FormTolerance->bbPridat, Qt::LeftButton);
    QTest::mouseClick(FormTolerance->btnOK, Qt::LeftButton);
    const int vysledek = Dialog.isVisible() ? int(QDialog::Rejected) : Dialog.result();
    Dialog.hide();
    return vysledek;
}

// Typed over a row's caption or designation: it sorts before the other row's, so a list sorted
// by it keeps the edited row first.
const QString NovyPopis = QStringLiteral("1 Nový");

} // namespace

// Every user list keeps what its file's rows hold beyond the elements the program knows: after
// an edit of one row on its page, saved as the program saves it, each row's unknown elements (and
// a second element of a known name) come back with their texts and places, as another XML parser
// reads the file; a row not edited comes back whole.
class tst_NeznamePrvkySeznamu : public QObject
{
    Q_OBJECT

    QTemporaryDir FSlozka;
    std::unique_ptr<TFormHlavni> FOkno;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(FSlozka.isValid());
        pripravek::Start();
        testsupport::createListDialogs();
        FOkno = pripravek::OknoVJazyce(zametani::Jazyk());
        QVERIFY(FOkno);
        convar::SlozkaDat = FSlozka.path();
    }
    void cleanupTestCase()
    {
        pripravek::Zavrit(FOkno);
        pripravek::ZpetDoCestiny();
    }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    void radkySeznamu_data()
    {
        QTest::addColumn<QString>("kod"); // the page
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<QStringList>("znama"); // a row's elements the list knows
        QTest::addColumn<QString>("volba"); // a switch of the page that shows the list
        QTest::addColumn<QString>("seznam"); // the list view; none: the favourite tolerances
        QTest::addColumn<QString>("upravit"); // the edit action
        QTest::addColumn<QString>("pole"); // the dialog's field typed over
        QTest::addColumn<QString>("prvek"); // its element
        const QStringList rychlost
            = { "Popis=Ocel 11 500", "RychlostC=120", "RychlostD=5", "PosuvC=0", "PosuvD=25" };
        for (const char *kod : { "So", "Fr", "Vr" }) {
            const QString k = QLatin1String(kod);
            QTest::addRow("cutting speeds %s", kod)
                << "A01" << QStringLiteral("rychlosti%1.xml").arg(k.left(1).toLower()) << rychlost
                << QString() << "lvRezRych" + k << "aRezRych" + k + "Upravit"
                << "edtPopis"
                << "Popis";
        }
        QTest::newRow("resistances") << "A14"
                                     << "odpory.xml" << QStringList { "Material=Ocel", "Odpor=2150" }
                                     << QString() << "lvReznaSila"
                                     << "aRezSilaUpravit"
                                     << "edtPopis"
                                     << "Material";
        QTest::newRow("constants") << "E07"
                                   << "konstanty.xml"
                                   << QStringList { "Nazev=Avogadrova konstanta", "Hodnota=6",
                                          "HodnotaD=02214076E23", "Jednotka=mol-1" }
                                   << QString() << "lvKonstanty"
                                   << "aKonstantyUpravit"
                                   << "edtNazev"
                                   << "Nazev";
        const QStringList znacka = { "Znacka=F", "Velicina=síla", "Jednotka=N" };
        QTest::newRow("mechanical quantities")
            << "E14"
            << "znackyvelicinm.xml" << znacka << QString() << "lvZnackyVelicin"
            << "aZnackyVelicinUpravit"
            << "edtZnacka"
            << "Znacka";
        QTest::newRow("electrical quantities")
            << "E14"
            << "znackyvelicine.xml" << znacka << "rbtZnackyVelicinElektrotechnika"
            << "lvZnackyVelicin"
            << "aZnackyVelicinUpravit"
            << "edtZnacka"
            << "Znacka";
        QStringList material = { "Typ=P", "CZ-CSN=11 500" };
        for (const char *prvek : { "EU-En", "D-W.-nr.", "D-DIN", "F-AFNOR", "I-UNI", "S-SS", "PL-PN",
                 "A-ONORM", "GB-BS", "RUS-GOST", "USA-ASTM", "PRC-GB", "J-JIS" })
            material << QLatin1String(prvek) + QStringLiteral("=-");
        QTest::newRow("material comparison")
            << "D02"
            << "porovnanimaterialu.xml" << material << QString() << "lvPorovnaniMaterialu"
            << "aPorMatUpravit"
            << "edtCZ"
            << "CZ-CSN";
        QTest::newRow("favourite tolerances")
            << "B01"
            << "oblibenetolerance.xml" << QStringList { "Pole=H", "Stupen=7" } << QString() << QString()
            << QString() << QString() << "Pole";
    }
    void radkySeznamu()
    {
        QFETCH(QString, kod);
        QFETCH(QString, soubor);
        QFETCH(QStringList, znama);
        QFETCH(QString, volba);
        QFETCH(QString, seznam);
        QFETCH(QString, upravit);
        QFETCH(QString, pole);
        QFETCH(QString, prvek);
        const QString cesta = convar::SlozkaDat + QLatin1Char('/') + soubor;
        const QList<QStringList> radky = RadkySouboru(znama, prvek);
        testsupport::writeFile(cesta, Soubor(radky));

        platform::TabSheet *list = zametani::Stranka(*FOkno, kod);
        QVERIFY(list);
        if (!volba.isEmpty())
            QTest::mouseClick(list->findChild<QAbstractButton *>(volba), Qt::LeftButton);
        if (seznam.isEmpty()) {
            testsupport::modals().expectDialog(PridatOblibenou);
            QTest::mouseClick(
                list->findChild<QAbstractButton *>(QStringLiteral("sbZakUchylOblibene")), Qt::LeftButton);
        } else {
            auto *pohled = list->findChild<platform::ListView *>(seznam);
            QVERIFY(pohled);
            Ukazat(pohled);
            QTRY_VERIFY(pohled->isVisible());
            QCOMPARE(pohled->itemCount(), 2);
            // The row's first cell: a wide list shows only its start.
            const QRect radek = pohled->visualItemRect(pohled->item(0));
            QTest::mouseClick(
                pohled->viewport(), Qt::LeftButton, {}, QPoint(radek.left() + 5, radek.center().y()));
            QCOMPARE(pohled->selectedItem(), pohled->item(0));
            testsupport::modals().expectDialog(Prepsat(pole, NovyPopis));
            FOkno->findChild<QAction *>(upravit)->trigger();
            // Leaving the page saves its list.
            QVERIFY(zametani::Stranka(*FOkno, QStringLiteral("C01")));
        }

        const QStringList naDisku = RadkyNaDisku(cesta);
        QCOMPARE(naDisku.size(), seznam.isEmpty() ? 3 : 2);
        QCOMPARE(naDisku[1], radky[1].join(QLatin1Char('\t')));
        if (seznam.isEmpty()) {
            QCOMPARE(naDisku[0], radky[0].join(QLatin1Char('\t')));
            return;
        }
        // The edited row: its elements in their places, the text typed in its element, what the
        // list does not know as it was; the numbers the dialog wrote again are not this test's.
        const QStringList upraveny = naDisku[0].split(QLatin1Char('\t'));
        QCOMPARE(upraveny.size(), radky[0].size());
        bool napsany = false;
        for (qsizetype i = 0; i < upraveny.size(); ++i) {
            const QString nazev = radky[0][i].section(QLatin1Char('='), 0, 0);
            QCOMPARE(upraveny[i].section(QLatin1Char('='), 0, 0), nazev);
            if (nazev == prvek && !std::exchange(napsany, true))
                QCOMPARE(upraveny[i], nazev + QLatin1Char('=') + NovyPopis);
            else if (!znama.contains(radky[0][i]))
                QCOMPARE(upraveny[i], radky[0][i]);
        }
    }
};

PELVANT_TEST(tst_NeznamePrvkySeznamu)
#include "tst_NeznamePrvkySeznamu.moc"
