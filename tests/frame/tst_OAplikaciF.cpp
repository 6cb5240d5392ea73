#include "frame/JazykXML.h"
#include "frame/OAplikaciF.h"
#include "frame/convar.h"
#include "platform/XmlDocument.h"
#include "tests/support/TestSupport.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

QString Data(const QString &nazev)
{
    return QStringLiteral(PELVANT_SOURCE_DIR "/tests/frame/data/") + nazev;
}

// Takes the URLs the window asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

class tst_OAplikaciF : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_slozka;
    QString m_program; // copy of the 8.7.0.0 fixture, last written 15 March 2024

    static QLabel *Popisek(const QWidget &okno, const char *jmeno)
    {
        auto *popisek = okno.findChild<QLabel *>(QString::fromLatin1(jmeno));
        if (!popisek)
            qFatal("no label %s", jmeno);
        return popisek;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_program = m_slozka.filePath(QStringLiteral("pelvant"));
        QVERIFY(QFile::copy(Data(QStringLiteral("verze-8.7.0.0.bin")), m_program));
        QFile f(m_program);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(
            f.setFileTime(QDateTime(QDate(2024, 3, 15), QTime(9, 30)), QFileDevice::FileModificationTime));
    }

    void init() { convar::rsCHYBA = QStringLiteral("Chyba"); }

    void cleanup()
    {
        testsupport::modals().verifyAllUsed();
        testsupport::modals().reset();
    }

    void designForTranslation()
    {
        TFormOAplikaci okno;
        QCOMPARE(okno.objectName(), QStringLiteral("FormOAplikaci"));
        QCOMPARE(okno.property("Tag").toInt(), -1);
        QCOMPARE(okno.windowTitle(), QStringLiteral("O aplikaci"));
        QCOMPARE(okno.size(), QSize(471, 283));
        for (const char *jmeno : { "lblPopis", "lblVerzePopis", "lblKnihovny" })
            QCOMPARE(Popisek(okno, jmeno)->property("Tag").toInt(), -1);
        for (const char *jmeno : { "Label1", "lblVerze", "lblDatum", "lblPlatforma", "lblPrava", "Label5" })
            QCOMPARE(Popisek(okno, jmeno)->property("Tag").toInt(), 0);
        QCOMPARE(Popisek(okno, "Label1")->text(), QStringLiteral("Pelvantor 8"));
        QCOMPARE(Popisek(okno, "lblPlatforma")->text(), QStringLiteral("?-bit"));
        auto *btnOK = okno.findChild<QPushButton *>(QStringLiteral("btnOK"));
        QVERIFY(btnOK);
        QCOMPARE(btnOK->property("Tag").toInt(), -1);
        QCOMPARE(btnOK->text(), QStringLiteral("Zavřít"));
        QVERIFY(okno.findChild<QWidget *>(QStringLiteral("JvGradient1")));
    }

    // The translated texts are in the program's language file and match the design.
    void translatedFromTheLanguageFile()
    {
        platform::XmlDocument jazyk;
        QVERIFY(jazyk.load(QStringLiteral("lng/pelvant.xml")));
        JazykXML.setDokument(&jazyk);
        TFormOAplikaci okno;
        QStringList design;
        for (const char *jmeno : { "lblPopis", "lblVerzePopis", "lblKnihovny" })
            design << Popisek(okno, jmeno)->text();
        JazykXML.RetezceFormulare(&okno);
        JazykXML.setDokument(nullptr);
        QCOMPARE(okno.windowTitle(), QStringLiteral("O aplikaci"));
        QStringList prelozeno;
        for (const char *jmeno : { "lblPopis", "lblVerzePopis", "lblKnihovny" }) {
            QVERIFY2(!jazyk.root()
                          .firstChildElement(QStringLiteral("FormOAplikaci"))
                          .firstChildElement(QLatin1String(jmeno))
                          .text()
                          .isEmpty(),
                jmeno);
            prelozeno << Popisek(okno, jmeno)->text();
        }
        QCOMPARE(prelozeno, design);
        QCOMPARE(okno.findChild<QPushButton *>(QStringLiteral("btnOK"))->text(), QStringLiteral("Zavřít"));
        QVERIFY(!jazyk.root()
                     .firstChildElement(QStringLiteral("FormOAplikaci"))
                     .firstChildElement(QStringLiteral("btnOK"))
                     .text()
                     .isEmpty());
    }

    // Opened twice, the copyright line is built from the designed caption both times.
    void showsTheProgramsVersionData()
    {
        TFormOAplikaci okno;
        okno.setSouborProgramu(m_program);
        for (int i = 0; i < 2; ++i) {
            okno.show();
            QCOMPARE(Popisek(okno, "lblVerze")->text(), QStringLiteral("8.7.0"));
            QCOMPARE(Popisek(okno, "lblDatum")->text(), QStringLiteral("15.03.24"));
            QCOMPARE(Popisek(okno, "lblPrava")->text(), QStringLiteral("Copyright  © 2026 Kwerta"));
            QCOMPARE(Popisek(okno, "lblPlatforma")->text(), QStringLiteral("64-bit"));
            okno.hide();
        }
    }

    void dateFollowsTheUsersLocale()
    {
        testsupport::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        TFormOAplikaci okno;
        okno.setSouborProgramu(m_program);
        okno.show();
        const QString datum = Popisek(okno, "lblDatum")->text();
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
        QCOMPARE(datum, QStringLiteral("3/15/24"));
    }

    // The steps stop at the first failure; what was set before it stays.
    void fileWithoutVersionBlock()
    {
        TFormOAplikaci okno;
        okno.setSouborProgramu(Data(QStringLiteral("bez-verze.txt")));
        testsupport::modals().expectBox();
        okno.show();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, QStringLiteral("Chyba 0802001:\rInformace o verzi nejsou dostupné."));
        QCOMPARE(boxy[0].title, QStringLiteral("Chyba"));
        QCOMPARE(boxy[0].style, platform::mb::IconError);
        QCOMPARE(Popisek(okno, "lblVerze")->text(), QString());
        QVERIFY(!Popisek(okno, "lblDatum")->text().isEmpty());
        QCOMPARE(Popisek(okno, "lblPrava")->text(), QStringLiteral("Copyright"));
        QCOMPARE(Popisek(okno, "lblPlatforma")->text(), QStringLiteral("?-bit"));
    }

    void missingProgramFile()
    {
        TFormOAplikaci okno;
        okno.setSouborProgramu(m_slozka.filePath(QStringLiteral("chybi")));
        testsupport::modals().expectBox();
        okno.show();
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        // the fixed time of a missing file: 1 January 1900
        QCOMPARE(Popisek(okno, "lblDatum")->text(), QStringLiteral("01.01.00"));
    }

    void webAddress()
    {
        UrlRecorder zaznam;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &zaznam, "open");
        TFormOAplikaci okno;
        okno.setSouborProgramu(m_program);
        okno.show();
        QLabel *Label5 = Popisek(okno, "Label5");
        QVERIFY(Label5->font().underline());

        QTest::mouseMove(Label5, QPoint(5, 5));
        QVERIFY(Label5->font().bold());
        QEvent odchod(QEvent::Leave);
        QCoreApplication::sendEvent(Label5, &odchod);
        QVERIFY(!Label5->font().bold());
        QVERIFY(!Label5->font().underline());

        QTest::mouseClick(Label5, Qt::LeftButton, {}, QPoint(5, 5));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(zaznam.urls, QList<QUrl> { QUrl(Label5->text()) });
        QCOMPARE(zaznam.urls[0].scheme(), QStringLiteral("https"));
    }

    void closeButtonCancels()
    {
        TFormOAplikaci okno;
        okno.setSouborProgramu(m_program);
        okno.show();
        QTest::mouseClick(okno.findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
        QCOMPARE(okno.result(), int(QDialog::Rejected));
        QVERIFY(!okno.isVisible());
        okno.show();
        QTest::keyClick(&okno, Qt::Key_Escape);
        QVERIFY(!okno.isVisible());
    }
};

PELVANT_TEST(tst_OAplikaciF)
#include "tst_OAplikaciF.moc"
