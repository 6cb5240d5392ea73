#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "shell/HlavniF.h"
#include "tables/ZnackyVelicinDataF.h"
#include "tables/quantity_symbols/Veliciny.h"
#include "tables/quantity_symbols/ZnackyVelicinL.h"
#include "tests/machining/PripravekObrabeni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using seznamy::TRadek;
using Veliciny::TZnackyVelicin;

Q_DECLARE_METATYPE(TRadek)

namespace {

// A UTF-16LE document with its byte order mark.
QByteArray Unicode(const QString &Text)
{
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return utf16.encode(Text);
}

QStringList Znacky(const platform::ListView *Seznam)
{
    QStringList znacky;
    for (int i = 0; i < Seznam->itemCount(); ++i)
        znacky.append(Seznam->item(i)->caption());
    return znacky;
}

std::function<int(QDialog &)> Dialog(const QString &Znacka, const QString &Velicina, const QString &Jednotka)
{
    return [=](QDialog &) {
        FormZnackyVelicinData->edtZnacka->setText(Znacka);
        FormZnackyVelicinData->edtVelicina->setText(Velicina);
        FormZnackyVelicinData->edtJednotka->setText(Jednotka);
        return int(QDialog::Accepted);
    };
}

} // namespace

// The quantity-symbol lists: their UTF-16 files, the delivered lists, and switching on the page.
class tst_ZnackyVelicin : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FSlozka;

    QString Uzivatel(const char *Soubor) const
    {
        return convar::SlozkaDat + QLatin1Char('/') + QLatin1String(Soubor);
    }

    std::unique_ptr<TFormHlavni> Okno()
    {
        auto okno = pripravek::Okno();
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        return okno;
    }

    TListZnackyVelicin *Otevrit(TFormHlavni &Okno)
    {
        return pripravek::Otevrit<TListZnackyVelicin>(Okno, "aZnackyVelicin", "tsZnackyVelicin");
    }

private Q_SLOTS:
    void initTestCase()
    {
        pripravek::Start();
        if (!FormZnackyVelicinData)
            FormZnackyVelicinData = new TFormZnackyVelicinData();
    }

    void init()
    {
        QVERIFY(FSlozka.isValid());
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        QDir(convar::SlozkaDat).removeRecursively();
        Veliciny::ZnackyVelicin().setUlozeno(true);
    }
    void cleanup()
    {
        QDir::setCurrent(testsupport::sourceDataDir());
        testsupport::modals().verifyAllUsed();
    }

    // Symbols beyond any code page survive the UTF-16 file, which starts with its mark.
    void souborUnicode()
    {
        TZnackyVelicin seznam;
        seznam.Pridat({ QStringLiteral("Ω"), QStringLiteral("odpor; impedance"), QStringLiteral("V·A⁻¹") });
        seznam.Pridat({ QStringLiteral("μ₀"), QStringLiteral("permeabilita vakua"), QString() });
        seznam.Pridat({ QStringLiteral("𝑅"), QStringLiteral("<odpor> & spol."), QStringLiteral("Ω") });
        seznam.Ulozit();
        const QByteArray soubor = testsupport::readFile(Uzivatel(Veliciny::SouborMechanika));
        QVERIFY(soubor.startsWith(Unicode(QStringLiteral("<?xml version=\"1.0\" encoding=\"unicode\"?>"))));
        QVERIFY(soubor.contains(Unicode(
            QStringLiteral("<Znacka>μ₀</Znacka><Velicina>permeabilita vakua</Velicina><Jednotka></Jednotka>"))
                                    .mid(2)));

        TZnackyVelicin zpet;
        QString hlaseni;
        zpet.NactiSeznam(QLatin1String(Veliciny::SouborMechanika), hlaseni);
        QVERIFY(hlaseni.isEmpty());
        QCOMPARE(zpet.Radky(), seznam.Radky());
    }

    // The delivered lists read, each row with a symbol and a quantity.
    void vychoziSeznamy_data()
    {
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<int>("nejmene");
        QTest::addColumn<TRadek>("radek");
        QTest::newRow("mechanical: force") << Veliciny::SouborMechanika << 45 << TRadek { "F", "síla", "N" };
        QTest::newRow("mechanical: kinematic viscosity")
            << Veliciny::SouborMechanika << 45 << TRadek { "ν", "kinematická viskozita", "m²·s⁻¹" };
        QTest::newRow("electrical: resistance")
            << Veliciny::SouborElektrotechnika << 35 << TRadek { "R", "elektrický odpor", "Ω" };
        QTest::newRow("electrical: magnetic constant")
            << Veliciny::SouborElektrotechnika << 35 << TRadek { "μ₀", "permeabilita vakua", "H·m⁻¹" };
    }
    void vychoziSeznamy()
    {
        QFETCH(QString, soubor);
        QFETCH(int, nejmene);
        QFETCH(TRadek, radek);
        TZnackyVelicin seznam;
        QString hlaseni;
        seznam.NactiSeznam(soubor, hlaseni);
        QVERIFY(hlaseni.isEmpty());
        QVERIFY(seznam.Radky().size() >= nejmene);
        for (const TRadek &r : seznam.Radky())
            QVERIFY2(
                !r.Nazev.isEmpty() && !r.Text1.isEmpty(), qPrintable(r.Nazev + QLatin1Char('|') + r.Text1));
        QVERIFY(seznam.Radky().contains(radek));
    }

    // A row added to the mechanical list is written to its file on the switch; the electrical
    // list then shows, sorted; its file stays unwritten.
    void prepnuti()
    {
        auto okno = Okno();
        QVERIFY(okno);
        TListZnackyVelicin *list = Otevrit(*okno);
        QVERIFY(list);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E14"));
        QVERIFY(list->rbtZnackyVelicinMechanika->isChecked());
        platform::ListView *lv = list->lvZnackyVelicin;
        const QStringList mechanika = Znacky(lv);
        QVERIFY(mechanika.contains(QStringLiteral("F")));
        QVERIFY(std::is_sorted(mechanika.cbegin(), mechanika.cend(),
            [](const QString &a, const QString &b) { return seznamy::Porovnat(a, b) < 0; }));

        testsupport::modals().expectDialog(Dialog("Ff", "nová síla", ""));
        list->aZnackyVelicinPridatExecute();
        QCOMPARE(lv->itemCount(), mechanika.size() + 1);
        QCOMPARE(lv->selectedItem()->caption(), QStringLiteral("Ff"));
        QVERIFY(!Veliciny::ZnackyVelicin().Ulozeno());

        list->rbtZnackyVelicinElektrotechnika->click();
        QVERIFY(Veliciny::ZnackyVelicin().Ulozeno());
        QVERIFY(testsupport::readFile(Uzivatel(Veliciny::SouborMechanika))
                    .contains(Unicode(QStringLiteral("<Znacka>Ff</Znacka>")).mid(2)));
        QVERIFY(!QFile::exists(Uzivatel(Veliciny::SouborElektrotechnika)));
        const QStringList elektro = Znacky(lv);
        QVERIFY(elektro.contains(QStringLiteral("μ₀")));
        QVERIFY(std::is_sorted(elektro.cbegin(), elektro.cend(),
            [](const QString &a, const QString &b) { return seznamy::Porovnat(a, b) < 0; }));

        // Choosing the chosen list again reads nothing.
        lv->item(0)->setCaption(QStringLiteral("zzz"));
        list->rbtZnackyVelicinElektrotechnika->click();
        QCOMPARE(lv->item(0)->caption(), QStringLiteral("zzz"));

        // An added electrical row goes to the electrical file when the page action reloads.
        testsupport::modals().expectDialog(Dialog("Ee", "e", "V"));
        list->aZnackyVelicinPridatExecute();
        QVERIFY(Otevrit(*okno));
        QVERIFY(testsupport::readFile(Uzivatel(Veliciny::SouborElektrotechnika))
                    .contains(Unicode(QStringLiteral("<Znacka>Ee</Znacka>")).mid(2)));
        QVERIFY(!testsupport::readFile(Uzivatel(Veliciny::SouborMechanika))
                     .contains(Unicode(QStringLiteral("<Znacka>Ee</Znacka>")).mid(2)));
        QVERIFY(Znacky(lv).contains(QStringLiteral("Ee")));
        pripravek::Zavrit(okno);
    }

    // A missing electrical file: the message, then an empty list.
    void chybiSoubor()
    {
        testsupport::writeFile(FSlozka.filePath(QStringLiteral("lng/znackyvelicinm.xml")),
            testsupport::readFile(QStringLiteral("lng/znackyvelicinm.xml")));
        auto okno = Okno();
        QVERIFY(okno);
        QDir::setCurrent(FSlozka.path());
        TListZnackyVelicin *list = Otevrit(*okno);
        QVERIFY(list);
        QVERIFY(list->lvZnackyVelicin->itemCount() > 0);
        testsupport::modals().takeBoxes();
        testsupport::modals().expectBox();
        list->rbtZnackyVelicinElektrotechnika->click();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Obecne("rsNENISOUBOR") + QStringLiteral(" lng/znackyvelicine.xml"));
        QCOMPARE(list->lvZnackyVelicin->itemCount(), 0);
        pripravek::Zavrit(okno);
        QFile::remove(FSlozka.filePath(QStringLiteral("lng/znackyvelicinm.xml")));
    }

    // The row dialog is typed as it is read: symbol, Tab, quantity, Tab, unit, Tab to OK and
    // Storno; adding and editing both open in the symbol's field, whatever had the focus last.
    void dialogPoradiPoli()
    {
        auto okno = Okno();
        QVERIFY(okno);
        TListZnackyVelicin *list = Otevrit(*okno);
        QVERIFY(list);
        TFormZnackyVelicinData *dialog = FormZnackyVelicinData;
        for (QLineEdit *pole : { dialog->edtZnacka, dialog->edtVelicina, dialog->edtJednotka })
            pole->clear();
        QList<QWidget *> fokus;
        // Shows the dialog as the modal run does, notes the field that has its focus, then types
        // Klavesy into the focused field with a Tab after each and notes the focus after every Tab.
        const auto psat = [&fokus](QDialog &Okno, const QStringList &Klavesy, int Vysledek) {
            Okno.show();
            if (!QTest::qWaitForWindowExposed(&Okno))
                return int(QDialog::Rejected);
            fokus = { Okno.focusWidget() };
            for (const QString &text : Klavesy) {
                testsupport::typeKeys(Okno.focusWidget(), text);
                QTest::keyClick(Okno.focusWidget(), Qt::Key_Tab);
                fokus.append(Okno.focusWidget());
            }
            Okno.hide();
            return Vysledek;
        };
        testsupport::modals().expectDialog([&psat](QDialog &Okno) {
            return psat(Okno, { "a", "zrychlení", "m·s⁻²", "" }, QDialog::Accepted);
        });
        list->aZnackyVelicinPridat->trigger();
        QCOMPARE(fokus,
            (QList<QWidget *> { dialog->edtZnacka, dialog->edtVelicina, dialog->edtJednotka, dialog->btnOK,
                dialog->btnStorno }));
        const platform::ListItem *radek = list->lvZnackyVelicin->selectedItem();
        QVERIFY(radek);
        QCOMPARE(radek->caption(), QStringLiteral("a"));
        QCOMPARE(radek->subItems(), (QStringList { "zrychlení", "m·s⁻²" }));

        testsupport::modals().expectDialog(
            [&psat](QDialog &Okno) { return psat(Okno, {}, QDialog::Rejected); });
        list->aZnackyVelicinUpravit->trigger();
        QCOMPARE(fokus, QList<QWidget *> { dialog->edtZnacka });
        pripravek::Zavrit(okno);
    }

    // A switch whose save fails keeps the shown list and its button; once the save can be made,
    // the close writes the list to its own file, never to the other one's, and ranks it after
    // the constants and before the material comparison.
    void ulozeniSeNezdari()
    {
        auto okno = Okno();
        QVERIFY(okno);
        QVERIFY(pripravek::Otevrit(*okno, "aKonstanty", "tsKonstanty"));
        QVERIFY(pripravek::Otevrit(*okno, "aPorovnaniMaterialu", "tsPorovnaniMaterialu"));
        TListZnackyVelicin *list = Otevrit(*okno);
        QVERIFY(list);
        testsupport::modals().expectDialog(Dialog("Mm", "m", "kg"));
        list->aZnackyVelicinPridatExecute();
        const QStringList pred = Znacky(list->lvZnackyVelicin);
        testsupport::writeFile(convar::SlozkaDat, "x");
        testsupport::modals().takeBoxes();
        testsupport::modals().expectBox();
        list->rbtZnackyVelicinElektrotechnika->click();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QVERIFY(boxy[0].text.startsWith(
            pripravek::Obecne("rsNELZEULOZITSOUBOR") + QStringLiteral(": znackyvelicinm.xml.\r(")));
        QVERIFY(boxy[0].text.endsWith(QStringLiteral(".)")));
        QVERIFY(list->rbtZnackyVelicinMechanika->isChecked());
        QCOMPARE(Znacky(list->lvZnackyVelicin), pred);
        QVERIFY(!Veliciny::ZnackyVelicin().Ulozeno());

        QFile::remove(convar::SlozkaDat);
        QStringList poradi;
        for (const hlavni::TSeznam &s : hlavni::Seznamy())
            poradi.append(s.Nazev);
        QCOMPARE(poradi.mid(0, 3),
            (QStringList { "konstanty.xml", "znackyvelicinm.xml", "porovnanimaterialu.xml" }));
        okno->close();
        QVERIFY(testsupport::readFile(Uzivatel(Veliciny::SouborMechanika))
                    .contains(Unicode(QStringLiteral("<Znacka>Mm</Znacka>")).mid(2)));
        QVERIFY(!QFile::exists(Uzivatel(Veliciny::SouborElektrotechnika)));
        pripravek::Zavrit(okno);
    }
};

PELVANT_TEST(tst_ZnackyVelicin)
#include "tst_ZnackyVelicin.moc"
