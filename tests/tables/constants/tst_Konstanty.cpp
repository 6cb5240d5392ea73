#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "platform/ListFile.h"
#include "platform/Modal.h"
#include "platform/RegistryStore.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "shell/HlavniF.h"
#include "tables/KonstantyDataF.h"
#include "tables/constants/Konst.h"
#include "tables/constants/KonstantyL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/ListReader.h"
#include "tests/support/OwnFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using Konst::TKonstanty;
using seznamy::TRadek;

namespace {

QStringList Nazvy(const platform::ListView *Seznam)
{
    QStringList nazvy;
    for (int i = 0; i < Seznam->itemCount(); ++i)
        nazvy.append(Seznam->item(i)->caption());
    return nazvy;
}

// The rows as the list view shows them.
QList<TRadek> Radky(const platform::ListView *Seznam)
{
    QList<TRadek> radky;
    for (int i = 0; i < Seznam->itemCount(); ++i) {
        const platform::ListItem *r = Seznam->item(i);
        radky.append({ r->caption(), r->subItem(0), r->subItem(1) });
    }
    return radky;
}

// The rows a fresh list reads from the file, as the program reads them at its start.
QList<TRadek> Nacteno()
{
    TKonstanty seznam;
    QString hlaseni;
    if (seznam.NactiSeznam(QLatin1String(Konst::Soubor), hlaseni) != platform::ListFile::Status::Loaded)
        return {};
    return seznam.Radky();
}

// The two parts of each value in the bytes of a file, in the order of its rows.
using TCasti = QList<std::pair<QByteArray, QByteArray>>;
TCasti Casti(const QByteArray &Soubor)
{
    static const QRegularExpression hodnota(
        QStringLiteral("<Hodnota>([^<]*)</Hodnota><HodnotaD>([^<]*)</HodnotaD>"));
    TCasti casti;
    for (const QRegularExpressionMatch &m : hodnota.globalMatch(QString::fromLatin1(Soubor)))
        casti.append({ m.captured(1).toLatin1(), m.captured(2).toLatin1() });
    return casti;
}

// A value written in Czech with the decimal separator of Jazyk.
QString VJazyce(QString Cesky, const QLocale &Jazyk)
{
    return Cesky.replace(QLatin1Char(','), Jazyk.decimalPoint());
}

const QLocale Cestina(QLocale::Czech, QLocale::CzechRepublic);
const QLocale Anglictina(QLocale::English, QLocale::UnitedStates);

// Answers the row dialog with the three texts (Vysledek: OK or Cancel).
std::function<int(QDialog &)> Dialog(
    const QString &Nazev, const QString &Hodnota, const QString &Jednotka, int Vysledek = QDialog::Accepted)
{
    return [=](QDialog &) {
        FormKonstantyData->edtNazev->setText(Nazev);
        FormKonstantyData->edtHodnota->setText(Hodnota);
        FormKonstantyData->edtJednotka->setText(Jednotka);
        return Vysledek;
    };
}

// Answers the row dialog as the user does: shown, the name and the value typed over with the keys
// (the dialog starts from the texts of the last row), then Enter in the value's field.
std::function<int(QDialog &)> Napsat(const QString &Nazev, const QString &Hodnota)
{
    return [=](QDialog &Dialog) {
        Dialog.show();
        if (!QTest::qWaitForWindowExposed(&Dialog))
            return int(QDialog::Rejected);
        for (const auto &[pole, text] : { std::pair { FormKonstantyData->edtNazev, Nazev },
                 std::pair { FormKonstantyData->edtHodnota, Hodnota } }) {
            QTest::keySequence(pole, QKeySequence::SelectAll);
            testsupport::typeKeys(pole, text);
        }
        QTest::keyClick(FormKonstantyData->edtHodnota, Qt::Key_Return);
        const int vysledek = Dialog.isVisible() ? int(QDialog::Rejected) : Dialog.result();
        Dialog.hide();
        return vysledek;
    };
}

} // namespace

// The constants list: its values in the file, the delivered list, and its page.
class tst_Konstanty : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FSlozka;

    QString Uzivatel() const { return convar::SlozkaDat + QStringLiteral("/konstanty.xml"); }

    std::unique_ptr<TFormHlavni> Okno()
    {
        auto okno = pripravek::Okno();
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        convar::FormatCisel = QLocale(QLocale::Czech, QLocale::CzechRepublic);
        return okno;
    }

    TListKonstanty *Otevrit(TFormHlavni &Okno)
    {
        return pripravek::Otevrit<TListKonstanty>(Okno, "aKonstanty", "tsKonstanty");
    }

private Q_SLOTS:
    void initTestCase()
    {
        pripravek::Start();
        if (!FormKonstantyData)
            FormKonstantyData = new TFormKonstantyData();
    }

    void init()
    {
        QVERIFY(FSlozka.isValid());
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        convar::FormatCisel = QLocale(QLocale::Czech, QLocale::CzechRepublic);
        QDir(convar::SlozkaDat).removeRecursively();
        // Each test reads the program's list afresh.
        Konst::Konstanty().setUlozeno(true);
    }
    void cleanup()
    {
        QDir::setCurrent(testsupport::sourceDataDir());
        testsupport::modals().verifyAllUsed();
        pripravek::ZpetDoCestiny();
    }

    // A value is split at its first separator; one without a decimal part has an empty one.
    void hodnotaVSouboru_data()
    {
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<QString>("cela");
        QTest::addColumn<QString>("desetinna");
        QTest::addColumn<QString>("zpet");
        QTest::newRow("decimal") << "12,75"
                                 << "12"
                                 << "75"
                                 << "12,75";
        QTest::newRow("whole number") << "42"
                                      << "42"
                                      << ""
                                      << "42";
        QTest::newRow("scientific") << "6,674E-11"
                                    << "6"
                                    << "674E-11"
                                    << "6,674E-11";
        QTest::newRow("scientific without a decimal part") << "6E-05"
                                                           << "6E-05"
                                                           << ""
                                                           << "6E-05";
        // The file holds no trailing separator: the value comes back without it.
        QTest::newRow("separator last") << "12,"
                                        << "12"
                                        << ""
                                        << "12";
        QTest::newRow("two separators") << "1,2,3"
                                        << "1"
                                        << "2,3"
                                        << "1,2,3";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
    }
    void hodnotaVSouboru()
    {
        QFETCH(QString, hodnota);
        QFETCH(QString, cela);
        QFETCH(QString, desetinna);
        QFETCH(QString, zpet);
        const auto [c, d] = Konst::RozdelitHodnotu(hodnota, QLatin1Char(','));
        QCOMPARE(c, cela);
        QCOMPARE(d, desetinna);
        QCOMPARE(Konst::SpojitHodnotu(c, d, QLatin1Char(',')), zpet);
    }

    // What the rows hold is written in windows-1250 and read back: ";" stays in its cell, an
    // empty unit is an empty element, characters beyond the code page survive.
    void souborTamAZpet()
    {
        TKonstanty seznam;
        seznam.Pridat({ QStringLiteral("b;c"), QStringLiteral("1,5;2"), QStringLiteral("m;s") });
        seznam.Pridat({ QStringLiteral("Odpor Ω"), QStringLiteral("42"), QString() });
        seznam.Pridat({ QStringLiteral("G"), QStringLiteral("6,674E-11"), QStringLiteral("m³·kg⁻¹·s⁻²") });
        seznam.Ulozit();
        const QByteArray soubor = testsupport::readFile(Uzivatel());
        QVERIFY(soubor.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
        QVERIFY(soubor.contains("<Nazev>G</Nazev><Hodnota>6</Hodnota><HodnotaD>674E-11</HodnotaD>"));
        QVERIFY(soubor.contains("<Hodnota>42</Hodnota><HodnotaD></HodnotaD><Jednotka></Jednotka>"));

        TKonstanty zpet;
        QString hlaseni;
        QCOMPARE(zpet.NactiSeznam(QLatin1String(Konst::Soubor), hlaseni), platform::ListFile::Status::Loaded);
        QVERIFY(hlaseni.isEmpty());
        const QList<TRadek> ocekavane
            = { { "b;c", "1,5;2", "m;s" }, { "G", "6,674E-11", "m³·kg⁻¹·s⁻²" }, { "Odpor Ω", "42", "" } };
        QCOMPARE(zpet.Radky(), ocekavane);
    }

    // A value typed with the keys into the row dialog comes back after a restart exactly as the
    // list showed it, and so does every row of the delivered list saved with it: the file holds
    // the value's text before and after its first separator, nothing added.
    void hodnotaPoRestartu_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<QByteArray>("cela");
        QTest::addColumn<QByteArray>("desetinna");
        const QList<std::tuple<const char *, const char *, QByteArray, QByteArray>> hodnoty = {
            { "scientific E-05", "6E-05", "6E-05", "" },
            { "scientific E-3", "2E-3", "2E-3", "" },
            { "scientific with decimals", "1,5E10", "1", "5E10" },
            { "negative scientific", "-1,602176634E-19", "-1", "602176634E-19" },
            { "whole", "42", "42", "" },
            { "negative whole", "-40", "-40", "" },
            { "negative with decimals", "-273,15", "-273", "15" },
            { "long digits", "3,14159265358979323846", "3", "14159265358979323846" },
            { "zero", "0", "0", "" },
        };
        for (const auto &[nazev, hodnota, cela, desetinna] : hodnoty) {
            for (const QLocale &jazyk : { Cestina, Anglictina })
                QTest::addRow("%s, %s", nazev, qPrintable(jazyk.name()))
                    << jazyk << VJazyce(QString::fromLatin1(hodnota), jazyk) << cela << desetinna;
        }
    }
    void hodnotaPoRestartu()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, hodnota);
        QFETCH(QByteArray, cela);
        QFETCH(QByteArray, desetinna);
        auto okno = pripravek::OknoVJazyce(jazyk);
        QVERIFY(okno);
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        TListKonstanty *list = Otevrit(*okno);
        QVERIFY(list);
        testsupport::modals().expectDialog(Napsat(QStringLiteral("Test"), hodnota));
        okno->findChild<QAction *>(QStringLiteral("aKonstantyPridat"))->trigger();
        const QList<TRadek> ukazane = Radky(list->lvKonstanty);
        QVERIFY(ukazane.size() > 1);
        QVERIFY(ukazane.contains(TRadek { QStringLiteral("Test"), hodnota, QString() }));

        // Leaving the sheet saves the list.
        QVERIFY(pripravek::Otevrit(*okno, "aRezneRychlosti", "tsRezneRychlosti"));
        const QByteArray soubor = testsupport::readFile(Uzivatel());
        QVERIFY2(soubor.contains("<Nazev>Test</Nazev><Hodnota>" + cela + "</Hodnota><HodnotaD>" + desetinna
                     + "</HodnotaD>"),
            soubor.constData());
        QCOMPARE(Nacteno(), ukazane);
        list = Otevrit(*okno);
        QCOMPARE(Radky(list->lvKonstanty), ukazane);
        pripravek::Zavrit(okno);
    }

    // Lists written by other hands: in the documented form, where a value without a decimal part
    // has an empty "HodnotaD", and by earlier versions of the program, which wrote "0" there. Each
    // shows its values in the locale, and a save writes the parts that give them back.
    void souborJinehoZapisu_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<QStringList>("hodnoty"); // as shown, written in Czech
        QTest::addColumn<TCasti>("ulozene"); // the parts of each value after a save
        const QStringList dokumentovane { "299792458", "1,5E+10", "6E-05", "-273,15", "-40",
            "3,14159265358979323846", "" };
        const TCasti dokumentovaneCasti { { "299792458", "" }, { "1", "5E+10" }, { "6E-05", "" },
            { "-273", "15" }, { "-40", "" }, { "3", "14159265358979323846" }, { "", "" } };
        // An earlier version's "0" after a whole number may have been typed ("5,0") and stays;
        // after an exponent it makes no number, and goes.
        const QStringList drivejsi { "5,0", "-40,0", "6E-05", "2E-3", "1,5E10", "12,75" };
        const TCasti drivejsiCasti { { "5", "0" }, { "-40", "0" }, { "6E-05", "" }, { "2E-3", "" },
            { "1", "5E10" }, { "12", "75" } };
        for (const QLocale &jazyk : { Cestina, Anglictina }) {
            QStringList d, s;
            for (const QString &h : dokumentovane)
                d << VJazyce(h, jazyk);
            for (const QString &h : drivejsi)
                s << VJazyce(h, jazyk);
            QTest::addRow("documented form, %s", qPrintable(jazyk.name()))
                << jazyk << "tvar_souboru.xml" << d << dokumentovaneCasti;
            QTest::addRow("earlier versions, %s", qPrintable(jazyk.name()))
                << jazyk << "drivejsi_verze.xml" << s << drivejsiCasti;
        }
    }
    void souborJinehoZapisu()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, soubor);
        QFETCH(QStringList, hodnoty);
        QFETCH(TCasti, ulozene);
        testsupport::setLocale(jazyk);
        convar::FormatCisel = jazyk;
        testsupport::writeFile(Uzivatel(),
            testsupport::readFile(
                QStringLiteral(PELVANT_SOURCE_DIR "/tests/tables/constants/data/") + soubor));
        QStringList nactene;
        for (const TRadek &r : Nacteno())
            nactene << r.Text1;
        QCOMPARE(nactene, hodnoty);

        TKonstanty seznam;
        QString hlaseni;
        seznam.NactiSeznam(QLatin1String(Konst::Soubor), hlaseni);
        seznam.Ulozit();
        QCOMPARE(Casti(testsupport::readFile(Uzivatel())), ulozene);
        nactene.clear();
        for (const TRadek &r : Nacteno())
            nactene << r.Text1;
        QCOMPARE(nactene, hodnoty);
    }

    // Adding sorts by name, case-sensitive and locale-aware; editing keeps the place.
    void razeni()
    {
        TKonstanty seznam;
        QCOMPARE(seznam.Pridat({ QStringLiteral("Planck"), {}, {} }), 0);
        QCOMPARE(seznam.Pridat({ QStringLiteral("Avogadro"), {}, {} }), 0);
        QCOMPARE(seznam.Pridat({ QStringLiteral("Čas"), {}, {} }), 1);
        QCOMPARE(seznam.Pridat({ QStringLiteral("avogadro"), {}, {} }), 0);
        QVERIFY(!seznam.Ulozeno());
        seznam.Zmenit(3, { QStringLiteral("A"), {}, {} });
        QStringList nazvy;
        for (const TRadek &r : seznam.Radky())
            nazvy.append(r.Nazev);
        QCOMPARE(nazvy, (QStringList { "avogadro", "Avogadro", "Čas", "A" }));
    }

    // In a sorted list an add goes straight to its place, behind equal names; an edit that
    // leaves a name out of order makes the next add sort the whole list.
    void pridaniNaMisto_data()
    {
        QTest::addColumn<int>("upravit"); // the row renamed first, -1 none
        QTest::addColumn<QString>("novyNazev");
        QTest::addColumn<QString>("pridany");
        QTest::addColumn<QStringList>("poradi"); // name and value of each row
        QTest::addColumn<int>("index");
        // The list: B 1, D 2, D 3, F 4.
        QTest::newRow("at the front") << -1 << ""
                                      << "A" << QStringList { "A+", "B1", "D2", "D3", "F4" } << 0;
        QTest::newRow("behind equal names") << -1 << ""
                                            << "D" << QStringList { "B1", "D2", "D3", "D+", "F4" } << 3;
        QTest::newRow("at the end") << -1 << ""
                                    << "Z" << QStringList { "B1", "D2", "D3", "F4", "Z+" } << 4;
        QTest::newRow("an edit in order") << 1 << "C"
                                          << "E" << QStringList { "B1", "C2", "D3", "E+", "F4" } << 3;
        QTest::newRow("an edit out of order") << 0 << "G"
                                              << "E" << QStringList { "D2", "D3", "E+", "F4", "G1" } << 2;
    }
    void pridaniNaMisto()
    {
        QFETCH(int, upravit);
        QFETCH(QString, novyNazev);
        QFETCH(QString, pridany);
        QFETCH(QStringList, poradi);
        QFETCH(int, index);
        TKonstanty seznam;
        for (const char *r : { "D2", "B1", "F4", "D3" })
            seznam.Pridat({ QString(QLatin1Char(r[0])), QString(QLatin1Char(r[1])), {} });
        QVERIFY(seznam.Serazeno());
        if (upravit >= 0)
            seznam.Zmenit(upravit, { novyNazev, seznam.Radky()[upravit].Text1, {} });
        QCOMPARE(seznam.Pridat({ pridany, QStringLiteral("+"), {} }), index);
        QStringList skutecne;
        for (const TRadek &r : seznam.Radky())
            skutecne.append(r.Nazev + r.Text1);
        QCOMPARE(skutecne, poradi);
        QVERIFY(seznam.Serazeno());
    }

    // The delivered list: the SI-defining constants exactly, every value a number.
    void vychoziSeznam_data()
    {
        QTest::addColumn<QString>("zacatek");
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<QString>("jednotka");
        QTest::newRow("speed of light") << "Rychlost světla"
                                        << "299792458"
                                        << "m·s⁻¹";
        QTest::newRow("Planck") << "Planckova"
                                << "6,62607015E-34"
                                << "J·s";
        QTest::newRow("elementary charge") << "Elementární náboj"
                                           << "1,602176634E-19"
                                           << "C";
        QTest::newRow("Boltzmann") << "Boltzmannova"
                                   << "1,380649E-23"
                                   << "J·K⁻¹";
        QTest::newRow("Avogadro") << "Avogadrova"
                                  << "6,02214076E23"
                                  << "mol⁻¹";
        QTest::newRow("caesium") << "Frekvence přechodu cesia"
                                 << "9192631770"
                                 << "Hz";
        QTest::newRow("luminous efficacy") << "Světelná účinnost"
                                           << "683"
                                           << "lm·W⁻¹";
        QTest::newRow("gravitation") << "Gravitační konstanta"
                                     << "6,67430E-11"
                                     << "m³·kg⁻¹·s⁻²";
        QTest::newRow("pi") << "Ludolfovo číslo"
                            << "3,14159265358979323846"
                            << "";
        QTest::newRow("ln 2") << "Přirozený logaritmus dvou"
                              << "0,69314718055994530942"
                              << "";
    }
    void vychoziSeznam()
    {
        QFETCH(QString, zacatek);
        QFETCH(QString, hodnota);
        QFETCH(QString, jednotka);
        TKonstanty seznam;
        QString hlaseni;
        seznam.NactiSeznam(QLatin1String(Konst::Soubor), hlaseni);
        QVERIFY(hlaseni.isEmpty());
        QVERIFY(seznam.Radky().size() >= 35);
        int nalezeno = 0;
        for (const TRadek &r : seznam.Radky()) {
            bool cislo = false;
            QString(r.Text1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&cislo);
            QVERIFY2(cislo && !r.Nazev.isEmpty(), qPrintable(r.Nazev + QLatin1Char('|') + r.Text1));
            if (r.Nazev.startsWith(zacatek)) {
                ++nalezeno;
                QCOMPARE(r.Text1, hodnota);
                QCOMPARE(r.Text2, jednotka);
            }
        }
        QCOMPARE(nalezeno, 1);
    }

    // The user's copy first, else lng/; with neither, the message names lng/konstanty.xml and the
    // rows stay; a changed list is not read again.
    void slozky()
    {
        TKonstanty seznam;
        QString hlaseni;
        testsupport::writeFile(
            Uzivatel(), "<Polozky><P0><Nazev>x</Nazev><Hodnota>1</Hodnota></P0></Polozky>");
        seznam.NactiSeznam(QLatin1String(Konst::Soubor), hlaseni);
        QCOMPARE(seznam.Radky(), (QList<TRadek> { { "x", "1", "" } }));

        seznam.Pridat({ QStringLiteral("y"), {}, {} });
        QFile::remove(Uzivatel());
        seznam.NactiSeznam(QLatin1String(Konst::Soubor), hlaseni);
        QCOMPARE(seznam.Radky().size(), 2);

        seznam.setUlozeno(true);
        QDir::setCurrent(FSlozka.path());
        QCOMPARE(
            seznam.NactiSeznam(QLatin1String(Konst::Soubor), hlaseni), platform::ListFile::Status::Missing);
        QCOMPARE(hlaseni, pripravek::Obecne("rsNENISOUBOR") + QStringLiteral(" lng/konstanty.xml"));
        QCOMPARE(seznam.Radky().size(), 2);
    }

    // Add sorts and selects the new row, edit keeps its place, a declined delete still counts
    // as a change; the page action keeps unsaved rows, and leaving the sheet writes them.
    void upravyNaStrance()
    {
        testsupport::writeFile(Uzivatel(),
            "<Polozky><P0><Nazev>Z</Nazev><Hodnota>1</Hodnota><HodnotaD>5</HodnotaD></P0>"
            "<P1><Nazev>B</Nazev><Hodnota>2</Hodnota></P1></Polozky>");
        auto okno = Okno();
        QVERIFY(okno);
        TListKonstanty *list = Otevrit(*okno);
        QVERIFY(list);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E07"));
        platform::ListView *lv = list->lvKonstanty;
        QCOMPARE(Nazvy(lv), (QStringList { "Z", "B" }));
        QCOMPARE(lv->item(0)->subItems(), (QStringList { "1,5", "" }));

        testsupport::modals().expectDialog([](QDialog &) {
            [] {
                QVERIFY(FormKonstantyData->lblPridat->isVisibleTo(FormKonstantyData));
                QVERIFY(!FormKonstantyData->lblUpravit->isVisibleTo(FormKonstantyData));
            }();
            return Dialog("M;N", "12,75", "kg")(*FormKonstantyData);
        });
        list->aKonstantyPridatExecute();
        QCOMPARE(Nazvy(lv), (QStringList { "B", "M;N", "Z" }));
        QCOMPARE(lv->selectedItem(), lv->item(1));
        QCOMPARE(lv->item(1)->subItems(), (QStringList { "12,75", "kg" }));
        QVERIFY(!FormKonstantyData->lblPridat->isVisibleTo(FormKonstantyData));
        QVERIFY(!Konst::Konstanty().Ulozeno());

        // Unsaved rows survive the page action.
        QVERIFY(Otevrit(*okno));
        QCOMPARE(Nazvy(lv), (QStringList { "B", "M;N", "Z" }));

        lv->setSelectedItem(lv->item(0));
        testsupport::modals().expectDialog([](QDialog &) {
            [] {
                QCOMPARE(FormKonstantyData->edtNazev->text(), QStringLiteral("B"));
                QCOMPARE(FormKonstantyData->edtHodnota->text(), QStringLiteral("2"));
                QVERIFY(FormKonstantyData->lblUpravit->isVisibleTo(FormKonstantyData));
            }();
            return Dialog("Y", "42", "")(*FormKonstantyData);
        });
        list->aKonstantyUpravitExecute();
        QCOMPARE(Nazvy(lv), (QStringList { "Y", "M;N", "Z" }));

        // Adding after an edit starts from the edited texts, under the add heading alone.
        testsupport::modals().expectDialog([](QDialog &) {
            [] {
                QCOMPARE(FormKonstantyData->edtNazev->text(), QStringLiteral("Y"));
                QVERIFY(FormKonstantyData->lblPridat->isVisibleTo(FormKonstantyData));
                QVERIFY(!FormKonstantyData->lblUpravit->isVisibleTo(FormKonstantyData));
            }();
            return int(QDialog::Rejected);
        });
        list->aKonstantyPridatExecute();
        QCOMPARE(lv->itemCount(), 3);

        Konst::Konstanty().setUlozeno(true);
        lv->setSelectedItem(lv->item(2));
        testsupport::modals().expectBox(platform::mb::IdNo);
        list->aKonstantySmazatExecute();
        QCOMPARE(lv->itemCount(), 3);
        QVERIFY(!Konst::Konstanty().Ulozeno());

        QVERIFY(pripravek::Otevrit(*okno, "aRezneRychlosti", "tsRezneRychlosti"));
        QVERIFY(Konst::Konstanty().Ulozeno());
        const QByteArray soubor = testsupport::readFile(Uzivatel());
        QVERIFY(soubor.contains("<P0><Nazev>Y</Nazev><Hodnota>42</Hodnota><HodnotaD></HodnotaD>"));
        QVERIFY(soubor.contains("<P1><Nazev>M;N</Nazev><Hodnota>12</Hodnota><HodnotaD>75</HodnotaD>"));

        list = Otevrit(*okno);
        QCOMPARE(list->lvKonstanty->item(0)->subItems().at(0), QStringLiteral("42"));
        lv->setSelectedItem(lv->item(0));
        testsupport::modals().expectBox(platform::mb::IdYes);
        list->aKonstantySmazatExecute();
        QCOMPARE(Nazvy(lv), (QStringList { "M;N", "Z" }));
        pripravek::Zavrit(okno);
    }

    // OK or Enter with a value that holds no number (nothing typed, a lone sign, separator or
    // exponent) keeps no row: an error box asks for the value, in Czech in either locale, and the
    // dialog stays open with the value in the focus; a value typed then is taken.
    void prazdnaHodnota_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<bool>("enter"); // else a click on OK
        // clang-format off
        QTest::newRow("cs: nothing, Enter") << Cestina << "" << true;
        QTest::newRow("cs: minus, OK") << Cestina << "-" << false;
        QTest::newRow("cs: comma, Enter") << Cestina << "," << true;
        QTest::newRow("en: point, OK") << Anglictina << "." << false;
        QTest::newRow("en: minus and E, Enter") << Anglictina << "-E" << true;
        QTest::newRow("en: nothing, OK") << Anglictina << "" << false;
        // clang-format on
    }
    void prazdnaHodnota()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, hodnota);
        QFETCH(bool, enter);
        auto okno = pripravek::OknoVJazyce(jazyk);
        QVERIFY(okno);
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        TListKonstanty *list = Otevrit(*okno);
        QVERIFY(list);
        const int radku = list->lvKonstanty->itemCount();
        QList<platform::MessageBoxRequest> boxy;
        bool otevreny = false;
        QWidget *fokus = nullptr;
        testsupport::modals().expectDialog([&](QDialog &Dialog) {
            Dialog.show();
            if (!QTest::qWaitForWindowExposed(&Dialog))
                return int(QDialog::Rejected);
            QLineEdit *pole = FormKonstantyData->edtHodnota;
            const auto potvrdit = [&] {
                if (enter)
                    QTest::keyClick(pole, Qt::Key_Return);
                else {
                    QTest::mouseMove(FormKonstantyData->btnOK);
                    QTest::mouseClick(FormKonstantyData->btnOK, Qt::LeftButton);
                }
            };
            QTest::keySequence(FormKonstantyData->edtNazev, QKeySequence::SelectAll);
            testsupport::typeKeys(FormKonstantyData->edtNazev, QStringLiteral("Bez hodnoty"));
            QTest::keySequence(pole, QKeySequence::SelectAll);
            QTest::keyClick(pole, Qt::Key_Delete);
            testsupport::typeKeys(pole, hodnota);
            testsupport::modals().takeBoxes();
            testsupport::modals().expectBox();
            potvrdit();
            boxy = testsupport::modals().takeBoxes();
            otevreny = Dialog.isVisible();
            fokus = Dialog.focusWidget();
            QTest::keySequence(pole, QKeySequence::SelectAll);
            testsupport::typeKeys(pole, VJazyce(QStringLiteral("9,81"), jazyk));
            potvrdit();
            const int vysledek = Dialog.isVisible() ? int(QDialog::Rejected) : Dialog.result();
            Dialog.hide();
            return vysledek;
        });
        list->aKonstantyPridatExecute();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, QStringLiteral("Zadejte hodnotu: Hodnota"));
        QVERIFY(boxy[0].style & platform::mb::IconError);
        QVERIFY(otevreny);
        QCOMPARE(fokus, FormKonstantyData->edtHodnota);
        QCOMPARE(list->lvKonstanty->itemCount(), radku + 1);
        QVERIFY(Radky(list->lvKonstanty)
                    .contains(TRadek { QStringLiteral("Bez hodnoty"), VJazyce(QStringLiteral("9,81"), jazyk),
                        FormKonstantyData->edtJednotka->text() }));
        pripravek::Zavrit(okno);
    }

    // Edit and delete without a selected row: the error box only.
    void bezVyberu()
    {
        auto okno = Okno();
        QVERIFY(okno);
        TListKonstanty *list = Otevrit(*okno);
        QVERIFY(list);
        list->lvKonstanty->setSelectedItem(nullptr);
        testsupport::modals().takeBoxes();
        testsupport::modals().expectBox();
        testsupport::modals().expectBox();
        list->aKonstantyUpravitExecute();
        list->aKonstantySmazatExecute();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 2);
        for (const auto &b : boxy)
            QCOMPARE(b.text, pripravek::Obecne("rsNENIVYBPOLOZKA"));
        QVERIFY(Konst::Konstanty().Ulozeno());
        pripravek::Zavrit(okno);
    }

    // Without any file the page shows the missing-file message after the sheet.
    void chybiSoubor()
    {
        auto okno = Okno();
        QVERIFY(okno);
        QDir::setCurrent(FSlozka.path());
        testsupport::modals().takeBoxes();
        testsupport::modals().expectBox();
        QVERIFY(Otevrit(*okno));
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Obecne("rsNENISOUBOR") + QStringLiteral(" lng/konstanty.xml"));
        QVERIFY(boxy[0].style & platform::mb::IconError);
        pripravek::Zavrit(okno);
    }

    // A user's list that cannot be read: the page says so after the sheet and shows no rows;
    // the first save after an add keeps the file byte for byte beside it and says where.
    void poskozenySoubor_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        constexpr int hloubka = 200000;
        QTest::newRow("vnořený 200000 hluboko") << "<Polozky><P0><Nazev>"
                + QByteArray("<a>").repeated(hloubka) + QByteArray("</a>").repeated(hloubka)
                + "</Nazev></P0></Polozky>";
        QTest::newRow("název o megabajtu") << "<Polozky><P0><Nazev>" + QByteArray(1 << 20, 'x')
                + "</Nazev><Hodnota>1</Hodnota></P0></Polozky>";
    }
    void poskozenySoubor()
    {
        QFETCH(QByteArray, obsah);
        testsupport::writeFile(Uzivatel(), obsah);
        auto okno = Okno();
        QVERIFY(okno);
        testsupport::modals().takeBoxes();
        testsupport::modals().expectBox();
        TListKonstanty *list = Otevrit(*okno);
        QVERIFY(list);
        auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Obecne("rsCHYBNYSOUBOR") + QLatin1Char(' ') + Uzivatel());
        QCOMPARE(list->lvKonstanty->itemCount(), 0);
        QCOMPARE(testsupport::readFile(Uzivatel()), obsah);

        testsupport::modals().expectDialog(Dialog("novy", "1", "m"));
        list->aKonstantyPridatExecute();
        testsupport::modals().expectBox();
        QVERIFY(pripravek::Otevrit(*okno, "aRezneRychlosti", "tsRezneRychlosti"));
        boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsKOPIENECITELNEHO") + QLatin1Char(' ') + Uzivatel()
                + QStringLiteral(".unreadable"));
        QCOMPARE(testsupport::readFile(Uzivatel() + QStringLiteral(".unreadable")), obsah);
        list = Otevrit(*okno);
        QCOMPARE(Nazvy(list->lvKonstanty), QStringList { "novy" });
        pripravek::Zavrit(okno);
    }

    // A list that cannot be written shows the error box on leaving and stays unsaved; the
    // close writes it once it can, before the other lists.
    void ulozeniSeNezdari()
    {
        auto okno = Okno();
        QVERIFY(okno);
        TListKonstanty *list = Otevrit(*okno);
        QVERIFY(list);
        testsupport::modals().expectDialog(Dialog("novy", "1", "m"));
        list->aKonstantyPridatExecute();
        testsupport::writeFile(convar::SlozkaDat, "x");
        testsupport::modals().takeBoxes();
        testsupport::modals().expectBox();
        QVERIFY(pripravek::Otevrit(*okno, "aRezneRychlosti", "tsRezneRychlosti"));
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QVERIFY(boxy[0].text.startsWith(
            pripravek::Obecne("rsNELZEULOZITSOUBOR") + QStringLiteral(": konstanty.xml.\r(")));
        QVERIFY(boxy[0].text.endsWith(QStringLiteral(".)")));
        QVERIFY(!Konst::Konstanty().Ulozeno());

        QStringList poradi;
        for (const hlavni::TSeznam &s : hlavni::Seznamy())
            poradi.append(s.Nazev);
        QCOMPARE(poradi.indexOf(QStringLiteral("konstanty.xml")), 0);
        QFile::remove(convar::SlozkaDat);
        okno->close();
        QVERIFY(testsupport::readFile(Uzivatel()).contains("<Nazev>novy</Nazev>"));
        QVERIFY(Konst::Konstanty().Ulozeno());
        pripravek::Zavrit(okno);
    }

    // A constant typed into the row dialog with the keys, in Czech and in English; then a file
    // stands where the user data folder was (whoever runs the test, nothing can be written below
    // it). Leaving the page says so, and the list stays unsaved. The close asks: Cancel keeps the
    // window open with the row on the page and writes neither the list nor the settings; Yes at
    // the next close saves the rows to a copy in the home folder, which the box names, and the
    // window closes. The copy holds the page's rows: the list reads them back as the page showed
    // them, and another XML parser reads the rows the program reads. No closes the window
    // without a copy.
    void zavreniNabidneKopii_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<bool>("kopie"); // Cancel, then Yes; else No
        for (const QLocale &jazyk : { Cestina, Anglictina }) {
            const QString hodnota = VJazyce(QStringLiteral("-1,2E-19"), jazyk);
            QTest::addRow("%s, kept open, then a copy", qPrintable(jazyk.name())) << jazyk << hodnota << true;
            QTest::addRow("%s, closed without the rows", qPrintable(jazyk.name()))
                << jazyk << hodnota << false;
        }
    }
    void zavreniNabidneKopii()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, hodnota);
        QFETCH(bool, kopie);
        const testsupport::OwnFolders vlastni;
        const auto kopieVeSlozkach = [&vlastni] {
            QStringList nalezene;
            for (const QString &slozka : { vlastni.home(), vlastni.temp() })
                nalezene += QDir(slozka).entryList({ QStringLiteral("konstanty.neulozeno*") });
            return nalezene;
        };
        auto okno = pripravek::OknoVJazyce(jazyk);
        QVERIFY(okno);
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        TListKonstanty *list = Otevrit(*okno);
        QVERIFY(list);
        testsupport::modals().expectDialog(Napsat(QStringLiteral("Náboj"), hodnota));
        okno->findChild<QAction *>(QStringLiteral("aKonstantyPridat"))->trigger();
        const QList<TRadek> ukazane = Radky(list->lvKonstanty);
        QVERIFY(Nazvy(list->lvKonstanty).contains(QStringLiteral("Náboj")));
        testsupport::writeFile(convar::SlozkaDat, "");
        const auto uklid = qScopeGuard([] { QFile::remove(convar::SlozkaDat); });
        const QString nastaveni = platform::RegistryStore::defaultFilePath();
        QVERIFY(!QFile::exists(nastaveni));
        const QString duvod
            = QStringLiteral("složku %1 nelze vytvořit: v cestě stojí soubor tam, kde má být složka")
                  .arg(convar::SlozkaDat);
        QCOMPARE(testsupport::onlyBoxText(
                     [&] { pripravek::Otevrit(*okno, "aRezneRychlosti", "tsRezneRychlosti"); }),
            QStringLiteral("Nelze uložit soubor: konstanty.xml.\r(%1.)").arg(duvod));
        QVERIFY(!Konst::Konstanty().Ulozeno());

        if (kopie) {
            testsupport::modals().expectBox(platform::mb::IdCancel);
            QVERIFY(!okno->close());
            QVERIFY(okno->isVisible());
            QCOMPARE(Radky(list->lvKonstanty), ukazane);
            QVERIFY(!QFile::exists(nastaveni));
            QCOMPARE(kopieVeSlozkach(), QStringList());
            testsupport::modals().expectBox(platform::mb::IdYes);
            testsupport::modals().expectBox();
        } else {
            testsupport::modals().expectBox(platform::mb::IdNo);
        }
        QVERIFY(okno->close());
        QVERIFY(QFile::exists(nastaveni));
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), kopie ? 3 : 1);
        for (qsizetype i = 0; i + 1 < boxy.size(); ++i) {
            QCOMPARE(boxy[i].title, QStringLiteral("Varování"));
            QCOMPARE(boxy[i].style, platform::mb::YesNoCancel | platform::mb::IconWarning);
            QCOMPARE(boxy[i].text,
                QStringLiteral("Nelze uložit soubor: konstanty.xml.\r(%1.)\r"
                               "Ano: uložit řádky seznamu do kopie v jiné složce.\r"
                               "Ne: neukládat, změny seznamu se ztratí.\r"
                               "Zrušit: nechat okno otevřené, řádky v něm zůstanou.")
                    .arg(duvod));
        }
        pripravek::Zavrit(okno);
        if (!kopie) {
            QCOMPARE(kopieVeSlozkach(), QStringList());
            return;
        }
        const QString cesta = vlastni.home() + QStringLiteral("/konstanty.neulozeno.xml");
        QCOMPARE(kopieVeSlozkach(), QStringList { QStringLiteral("konstanty.neulozeno.xml") });
        QCOMPARE(boxy[2].title, QStringLiteral("Informace"));
        QCOMPARE(boxy[2].text,
            QStringLiteral("Řádky seznamu konstanty.xml jsou uloženy v souboru %1.").arg(cesta));
        // The copy in the user data folder of the next start.
        QVERIFY(QFile::remove(convar::SlozkaDat));
        QVERIFY(QDir().mkpath(convar::SlozkaDat));
        QVERIFY(QFile::copy(cesta, Uzivatel()));
        QCOMPARE(Nacteno(), ukazane);
        QList<platform::ListRow> radky;
        QCOMPARE(platform::ListFile::read(cesta, radky), platform::ListFile::Status::Loaded);
        const testsupport::ReadList python = testsupport::readListWithPython(cesta);
        QVERIFY2(python.error.isEmpty(), qPrintable(python.error));
        QVERIFY(python.read);
        QCOMPARE(python.rows, testsupport::rowTexts(radky));
    }
};

PELVANT_TEST(tst_Konstanty)
#include "tst_Konstanty.moc"
