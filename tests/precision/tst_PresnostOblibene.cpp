#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "platform/ListFile.h"
#include "platform/Modal.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "precision/ToleranceF.h"
#include "tests/support/ListReader.h"
#include "tests/support/OwnFolders.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using testsupport::modals;

namespace {

const QByteArray jazyk = R"(<?xml version="1.0" encoding="UTF-8"?>
<Jazyk><Obecne>
  <rsCHYBNYSOUBOR>Soubor nelze přečíst:</rsCHYBNYSOUBOR>
  <rsNENISOUBOR>Soubor nenalezen:</rsNENISOUBOR>
</Obecne></Jazyk>)";

const QByteArray jedenRadek
    = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<Polozky>\r\n"
      "  <P0>\r\n    <Pole>h</Pole>\r\n    <Stupen>6</Stupen>\r\n  </P0>\r\n"
      "  <P1>\r\n    <Pole>H</Pole>\r\n    <Stupen>7</Stupen>\r\n  </P1>\r\n"
      "  <P2>\r\n    <Pole>q</Pole>\r\n    <Stupen>77</Stupen>\r\n  </P2>\r\n</Polozky>\r\n";

void Zapsat(const QString &Cesta, const QByteArray &Obsah)
{
    QFile f(Cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Obsah);
}

QByteArray Precist(const QString &Cesta)
{
    QFile f(Cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Radky(const TFormTolerance &Okno)
{
    QStringList r;
    for (int i = 0; i < Okno.lvTolerance->itemCount(); ++i)
        r << Okno.lvTolerance->item(i)->caption() + QLatin1Char(' ') + Okno.lvTolerance->item(i)->subItem(0);
    return r;
}

// The user adds field Pole with grade Stupen, then leaves with OK or Storno.
void Pridat(const QString &Pole, const QString &Stupen, bool Ok)
{
    modals().expectDialog([=](QDialog &d) {
        auto &okno = static_cast<TFormTolerance &>(d);
        okno.cbxPole->setCurrentText(Pole);
        okno.cbxStupen->setCurrentText(Stupen);
        okno.bbPridat->click();
        (Ok ? okno.btnOK : okno.btnStorno)->click();
        return okno.result();
    });
}

} // namespace

// The favourite tolerances: the dialog, its file and the choice applied to the sheet's selectors.
class tst_PresnostOblibene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_jazyk.loadText(jazyk));
        m_puvodni = JazykXML.Dokument();
        JazykXML.setDokument(&m_jazyk);
        convar::rsCHYBA = QStringLiteral("Chyba");
    }

    void cleanupTestCase() { JazykXML.setDokument(m_puvodni); }

    void init()
    {
        m_data.reset(new QTemporaryDir);
        m_prace.reset(new QTemporaryDir);
        convar::SlozkaDat = m_data->path();
        m_cwd = QDir::currentPath();
        QDir::setCurrent(m_prace->path());
        FormTolerance = new TFormTolerance;
        convar::HlaseniSeznamu.clear();
    }

    void cleanup()
    {
        modals().verifyAllUsed();
        delete FormTolerance;
        FormTolerance = nullptr;
        QDir::setCurrent(m_cwd);
    }

    void firstUseIsAnEmptyListThenOkWritesTheFile()
    {
        Pridat(QStringLiteral("H"), QStringLiteral("7"), true);
        FormTolerance->Zobrazit();
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
        QVERIFY(modals().takeBoxes().isEmpty());
        QCOMPARE(Precist(m_data->filePath("oblibenetolerance.xml")),
            QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>\n"
                       "<P0><Pole>H</Pole><Stupen>7</Stupen></P0>\n</Polozky>\n"));
        QVERIFY(FormTolerance->Ulozeno());
        modals().expectDialog([](QDialog &) { return int(QDialog::Rejected); });
        FormTolerance->Zobrazit();
        QCOMPARE(Radky(*FormTolerance), QStringList { "H 7" });
    }

    void stornoWritesNothingAndDropsTheRows()
    {
        const QString soubor = m_data->filePath("oblibenetolerance.xml");
        Zapsat(soubor, jedenRadek);
        Pridat(QStringLiteral("js"), QStringLiteral("01"), false);
        FormTolerance->Zobrazit();
        QCOMPARE(Precist(soubor), jedenRadek);
        QFile::remove(soubor);
        modals().expectDialog([](QDialog &) { return int(QDialog::Rejected); });
        FormTolerance->Zobrazit();
        QVERIFY(Radky(*FormTolerance).isEmpty());
    }

    void unreadableFileShowsItsBoxAndIsKept_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::newRow("truncated") << QByteArray("<Polozky><P0>");
        constexpr int deep = 200000;
        QTest::newRow("nested 200000 deep") << "<Polozky><P0><Pole>" + QByteArray("<a>").repeated(deep)
                + QByteArray("</a>").repeated(deep) + "</Pole></P0></Polozky>";
    }
    void unreadableFileShowsItsBoxAndIsKept()
    {
        QFETCH(QByteArray, obsah);
        const QString soubor = m_data->filePath("oblibenetolerance.xml");
        Zapsat(soubor, obsah);
        modals().expectBox();
        modals().expectDialog([](QDialog &d) {
            static_cast<TFormTolerance &>(d).btnOK->click();
            return int(QDialog::Accepted);
        });
        FormTolerance->Zobrazit();
        const QList<platform::MessageBoxRequest> boxy = modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QVERIFY2(boxy[0].text.startsWith(QStringLiteral("Chyba 0812001:\rSoubor nelze přečíst:")),
            qPrintable(boxy[0].text));
        QVERIFY(Radky(*FormTolerance).isEmpty());
        QCOMPARE(Precist(soubor), obsah);
    }

    // An OK whose save fails does not drop the rows without the user's word: a box says why and
    // offers a copy. Cancel keeps the dialog open with its rows, the list unsaved; Yes writes them
    // to a copy in a folder that takes it, which the next box names, and the dialog closes.
    void failedSaveOffersACopy()
    {
        // The data folder is a file: nothing can be written below it, whoever runs the test.
        const QString soubor = m_data->filePath("soubor");
        Zapsat(soubor, "x");
        convar::SlozkaDat = soubor;
        const testsupport::OwnFolders vlastni;
        const QString domov = vlastni.home();
        bool otevreno = false;
        QStringList radky;
        modals().expectDialog([&](QDialog &d) {
            auto &okno = static_cast<TFormTolerance &>(d);
            okno.cbxPole->setCurrentText(QStringLiteral("H"));
            okno.cbxStupen->setCurrentText(QStringLiteral("7"));
            okno.bbPridat->click();
            modals().expectBox(platform::mb::IdCancel);
            okno.btnOK->click();
            otevreno = okno.result() != QDialog::Accepted;
            radky = Radky(okno);
            modals().expectBox(platform::mb::IdYes);
            modals().expectBox();
            okno.btnOK->click();
            return okno.result();
        });
        QCOMPARE(FormTolerance->Zobrazit(), int(QDialog::Accepted));
        QVERIFY(otevreno);
        QCOMPARE(radky, QStringList { "H 7" });
        QVERIFY(!FormTolerance->Ulozeno());
        const QList<platform::MessageBoxRequest> boxy = modals().takeBoxes();
        QCOMPARE(boxy.size(), 3);
        QCOMPARE(boxy[0].style, platform::mb::YesNoCancel | platform::mb::IconWarning);
        QVERIFY2(boxy[0].text.contains(
                     QStringLiteral(": oblibenetolerance.xml.\r(složku %1 nelze vytvořit").arg(soubor)),
            qPrintable(boxy[0].text));
        QCOMPARE(boxy[1].text, boxy[0].text);
        const QString kopie = domov + QStringLiteral("/oblibenetolerance.neulozeno.xml");
        QCOMPARE(boxy[2].text,
            QStringLiteral("Řádky seznamu oblibenetolerance.xml jsou uloženy v souboru %1.").arg(kopie));
        QList<platform::ListRow> vKopii;
        QCOMPARE(platform::ListFile::read(kopie, vKopii), platform::ListFile::Status::Loaded);
        const QList<platform::ListRow> ocekavane = { { { QStringLiteral("Pole"), QStringLiteral("H") },
            { QStringLiteral("Stupen"), QStringLiteral("7") } } };
        QCOMPARE(vKopii, ocekavane);
        const testsupport::ReadList python = testsupport::readListWithPython(kopie);
        QVERIFY2(python.error.isEmpty(), qPrintable(python.error));
        QCOMPARE(python.rows, testsupport::rowTexts(ocekavane));
    }

    // The chosen pair reaches the selectors as the user's own choice: each selector that takes
    // another item runs its change event once, as a pick by hand does.
    void chosenFavouriteSetsTheSelectors_data()
    {
        QTest::addColumn<int>("radek");
        QTest::addColumn<int>("pole");
        QTest::addColumn<int>("stupen");
        QTest::addColumn<int>("zmenPole");
        QTest::addColumn<int>("zmenStupne");
        QTest::newRow("shaft h6") << 0 << 10 << 7 << 1 << 1;
        QTest::newRow("hole H7") << 1 << 38 << 8 << 1 << 1;
        QTest::newRow("hole H7 over H3") << 1 << 38 << 8 << 0 << 1;
        QTest::newRow("no such item") << 2 << 3 << 4 << 0 << 0;
        QTest::newRow("no row selected") << -1 << 3 << 4 << 0 << 0;
    }

    void chosenFavouriteSetsTheSelectors()
    {
        QFETCH(int, radek);
        QFETCH(int, pole);
        QFETCH(int, stupen);
        QFETCH(int, zmenPole);
        QFETCH(int, zmenStupne);
        Zapsat(m_data->filePath("oblibenetolerance.xml"), jedenRadek);
        platform::ComboBox cbxPole, cbxStupen;
        cbxPole.addItems(presnost::TextyPoli());
        cbxStupen.addItems(presnost::TextyStupnu());
        cbxPole.setCurrentIndex(zmenPole ? 3 : pole);
        cbxStupen.setCurrentIndex(4);
        QSignalSpy zmenyPole(&cbxPole, &platform::ComboBox::changed);
        QSignalSpy zmenyStupne(&cbxStupen, &platform::ComboBox::changed);
        modals().expectDialog([=](QDialog &d) {
            auto &okno = static_cast<TFormTolerance &>(d);
            if (radek >= 0)
                okno.lvTolerance->setSelectedItem(okno.lvTolerance->item(radek));
            okno.btnOK->click();
            return int(QDialog::Accepted);
        });
        presnost::VybratOblibenou(&cbxPole, &cbxStupen);
        QCOMPARE(cbxPole.currentIndex(), pole);
        QCOMPARE(cbxStupen.currentIndex(), stupen);
        QCOMPARE(zmenyPole.size(), zmenPole);
        QCOMPARE(zmenyStupne.size(), zmenStupne);
    }

private:
    platform::XmlDocument m_jazyk;
    platform::XmlDocument *m_puvodni = nullptr;
    std::unique_ptr<QTemporaryDir> m_data, m_prace;
    QString m_cwd;
};

PELVANT_TEST(tst_PresnostOblibene)
#include "tst_PresnostOblibene.moc"
