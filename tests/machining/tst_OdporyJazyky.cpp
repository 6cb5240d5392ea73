#include "frame/convar.h"
#include "machining/OdporyDataF.h"
#include "machining/SeznamOdporu.h"
#include "platform/XmlDocument.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QLocale Cestina(QLocale::Czech, QLocale::Czechia);
const QLocale Anglictina(QLocale::English, QLocale::UnitedStates);

// A page's view of the resistance list and its resistance field.
struct TStranka
{
    const char *Akce;
    const char *List;
    const char *Seznam;
    const char *Pole;
};
const TStranka Sila { "aReznaSila", "tsReznaSila", "lvReznaSila", "jvceRezSilaOdpor" };
const TStranka VykonSoustruzeni { "aVykon", "tsVykon", "lvVykonSoOdpor", "jvceVykonSoOdpor" };

// The resistance list file as it lies on disk: each row's description and resistance text.
QList<TRadekOdporu> RadkySouboru(const QString &Cesta)
{
    platform::XmlDocument dokument;
    if (!dokument.load(Cesta))
        return {};
    QList<TRadekOdporu> radky;
    for (int i = 0; i < dokument.root().childNodes().size(); ++i) {
        const QString p = QLatin1Char('P') + QString::number(i);
        radky.append({ dokument.text({ p, QStringLiteral("Material") }),
            dokument.text({ p, QStringLiteral("Odpor") }) });
    }
    return radky;
}

} // namespace

// A resistance row is the same number in Czech and in English: a row typed in the row dialog of
// one page in one language, saved, and selected on another page in the other language gives
// its field the number typed; so do the rows of the list shipped with the program, also after
// an edit of their description in either language.
class tst_OdporyJazyky : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FUzivatel;
    std::unique_ptr<TFormHlavni> FOkno;

    QString Soubor() const { return FUzivatel.filePath(QStringLiteral("odpory.xml")); }

    // The program started in Jazyk with the page Stranka open; its view of the list.
    platform::ListView *Spustit(const QLocale &Jazyk, const TStranka &Stranka)
    {
        SeznamOdporu().setUlozeno(true);
        FOkno = pripravek::OknoVJazyce(Jazyk);
        if (!FOkno)
            return nullptr;
        convar::SlozkaDat = FUzivatel.path();
        FOkno->Akce(QLatin1String(Stranka.Akce))->trigger();
        auto *seznam = FOkno->findChild<platform::ListView *>(QLatin1String(Stranka.Seznam));
        for (QWidget *w = seznam; w; w = w->parentWidget())
            if (auto *podlist = qobject_cast<platform::TabSheet *>(w)) {
                podlist->activate();
                break;
            }
        return seznam;
    }

    platform::NumericEdit *Pole(const TStranka &Stranka) const
    {
        return FOkno->findChild<platform::NumericEdit *>(QLatin1String(Stranka.Pole));
    }

    // Leaves the page, which writes the list, and ends the program.
    void Ukoncit()
    {
        FOkno->Akce(QStringLiteral("aRezneRychlosti"))->trigger();
        QVERIFY(SeznamOdporu().Ulozeno());
        pripravek::Zavrit(FOkno);
    }

    // Selects row Radek of Seznam with the keys: End and Home (the first row, selected afresh),
    // then Down.
    static void Vybrat(platform::ListView *Seznam, int Radek)
    {
        Seznam->setFocus();
        QTest::keyClick(Seznam, Qt::Key_End);
        QTest::keyClick(Seznam, Qt::Key_Home);
        for (int i = 0; i < Radek; ++i)
            QTest::keyClick(Seznam, Qt::Key_Down);
    }

    // Runs the row dialog that Akce opens and types into it with the keys: the description (when
    // not null) over the old one, Tab, the resistance (when not null) over the old one, Enter.
    void Dialog(const QString &Akce, const QString &Popis, const QString &Odpor)
    {
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto &f = static_cast<TFormOdporyData &>(d);
            f.show();
            if (!QTest::qWaitForWindowExposed(&f))
                return int(QDialog::Rejected);
            f.edtPopis->setFocus();
            if (!Popis.isNull()) {
                QTest::keySequence(f.edtPopis, QKeySequence::SelectAll);
                testsupport::typeKeys(f.edtPopis, Popis);
            }
            QTest::keyClick(f.edtPopis, Qt::Key_Tab);
            if (!Odpor.isNull()) {
                QTest::keySequence(f.jvceMernyOdpor, QKeySequence::SelectAll);
                testsupport::typeKeys(f.jvceMernyOdpor, Odpor);
            }
            QTest::keyClick(f.focusWidget(), Qt::Key_Return);
            const int vysledek = f.isVisible() ? int(QDialog::Rejected) : f.result();
            f.hide();
            return vysledek;
        });
        FOkno->findChild<QAction *>(Akce)->trigger();
        testsupport::modals().verifyAllUsed();
    }

    // Gives the selected row Radek a new description alone in the dialog of Akce, ends the
    // program, starts it in Jazyk on Stranka and selects the row: it has the new description and
    // gives the field Cislo.
    void PrejmenovatAPrecist(
        const QString &Akce, int Radek, const QLocale &Jazyk, const TStranka &Stranka, double Cislo)
    {
        const QString popis = QStringLiteral("Přejmenovaná ocel");
        Dialog(Akce, popis, QString());
        Ukoncit();
        platform::ListView *seznam = Spustit(Jazyk, Stranka);
        QVERIFY(seznam);
        QCOMPARE(seznam->item(Radek)->caption(), popis);
        Vybrat(seznam, Radek);
        PRESNE(Pole(Stranka)->value(), Cislo);
    }

private Q_SLOTS:
    void initTestCase() { pripravek::Start(); }

    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        pripravek::ZpetDoCestiny();
        QFile::remove(Soubor());
        SeznamOdporu().setUlozeno(true);
    }

    // A row typed on the cutting-force page in one language and selected on the turning sheet
    // of the cutting-power page in the other: the field takes the number typed, the list shows
    // it in the reader's language, and the file holds a text that reads as that number without
    // any language. An edit of the description alone in the reader's language keeps the number
    // for the writer's.
    void napsanoAPrecteno_data()
    {
        QTest::addColumn<QLocale>("zapis");
        QTest::addColumn<QLocale>("cteni");
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<double>("cislo");
        QTest::addColumn<QString>("ukazano");
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("1800,7 typed in Czech, read in English")
            << Cestina << Anglictina << "1800,7" << 1800.7 << "1,800.7";
        QTest::newRow("2150,3 typed in Czech, read in English")
            << Cestina << Anglictina << "2150,3" << 2150.3 << "2,150.3";
        QTest::newRow("0,5 typed in Czech, read in English")
            << Cestina << Anglictina << "0,5" << 0.5 << "0.5";
        QTest::newRow("3500 typed in English, read in Czech")
            << Anglictina << Cestina << "3500" << 3500.0 << QString(QStringLiteral("3") + nbsp + "500");
        QTest::newRow("2000.5 typed in English, read in Czech")
            << Anglictina << Cestina << "2000.5" << 2000.5 << QString(QStringLiteral("2") + nbsp + "000,5");
        QTest::newRow("12345.6 typed in English, read in English")
            << Anglictina << Anglictina << "12345.6" << 12345.6 << "12,345.6";
        QTest::newRow("1800,7 typed in Czech, read in Czech")
            << Cestina << Cestina << "1800,7" << 1800.7 << QString(QStringLiteral("1") + nbsp + "800,7");
    }
    void napsanoAPrecteno()
    {
        QFETCH(QLocale, zapis);
        QFETCH(QLocale, cteni);
        QFETCH(QString, napsano);
        QFETCH(double, cislo);
        QFETCH(QString, ukazano);

        platform::ListView *seznam = Spustit(zapis, Sila);
        QVERIFY(seznam);
        const int radek = seznam->itemCount();
        Dialog(QStringLiteral("aRezSilaPridat"), QStringLiteral("Ocel 12 050"), napsano);
        QCOMPARE(seznam->itemCount(), radek + 1);
        Ukoncit();
        const QList<TRadekOdporu> naDisku = RadkySouboru(Soubor());
        QCOMPARE(naDisku.size(), radek + 1);
        QCOMPARE(naDisku.last().Material, QStringLiteral("Ocel 12 050"));
        bool ok = false;
        // Read as no language reads: the C locale's decimal point and no groups.
        QCOMPARE(naDisku.last().Odpor.toDouble(&ok), cislo);
        QVERIFY(ok);

        seznam = Spustit(cteni, VykonSoustruzeni);
        QVERIFY(seznam);
        QCOMPARE(seznam->itemCount(), radek + 1);
        QCOMPARE(seznam->item(radek)->caption(), QStringLiteral("Ocel 12 050"));
        QCOMPARE(seznam->item(radek)->subItem(0), ukazano);
        Pole(VykonSoustruzeni)->setValue(7);
        Vybrat(seznam, radek);
        PRESNE(Pole(VykonSoustruzeni)->value(), cislo);

        PrejmenovatAPrecist(QStringLiteral("aVykonSoUpravitOdpor"), radek, zapis, Sila, cislo);
    }

    // The shipped list in either language: every row gives the field the whole number the file
    // holds and is shown grouped as the language groups it; an edit of a row's description in
    // one language keeps its number for the other.
    void dodanySeznam_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QLocale>("jiny");
        QTest::newRow("Czech, then English") << Cestina << Anglictina;
        QTest::newRow("English, then Czech") << Anglictina << Cestina;
    }
    void dodanySeznam()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QLocale, jiny);
        const QList<TRadekOdporu> dodane = RadkySouboru(QStringLiteral("lng/odpory.xml"));
        QVERIFY(dodane.size() >= 20);

        platform::ListView *seznam = Spustit(jazyk, Sila);
        QVERIFY(seznam);
        QCOMPARE(seznam->itemCount(), dodane.size());
        int kalena = -1;
        for (int i = 0; i < dodane.size(); ++i) {
            bool ok = false;
            const int odpor = dodane[i].Odpor.toInt(&ok);
            QVERIFY2(ok, qPrintable(dodane[i].Odpor));
            QCOMPARE(seznam->item(i)->subItem(0), jazyk.toString(odpor));
            Vybrat(seznam, i);
            PRESNE(Pole(Sila)->value(), double(odpor));
            if (dodane[i].Material == QStringLiteral("Kalená ocel 55 HRC"))
                kalena = i;
        }
        QVERIFY(kalena >= 0);

        Vybrat(seznam, kalena);
        PrejmenovatAPrecist(QStringLiteral("aRezSilaUpravit"), kalena, jiny, VykonSoustruzeni,
            dodane[kalena].Odpor.toDouble());
    }
};

PELVANT_TEST(tst_OdporyJazyky)
#include "tst_OdporyJazyky.moc"
