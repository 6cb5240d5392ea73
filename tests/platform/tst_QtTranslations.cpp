#include "platform/QtTranslations.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTest>
#include <QTranslator>

using namespace platform;

class tst_QtTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingCatalogueChangesNothing()
    {
        QCOMPARE(installQtTranslations(QStringLiteral("xx")), nullptr);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    }

    void dialogsSpeakCzech_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QString>("english");
        QTest::newRow("file dialog") << QByteArray("QFileDialog") << "Look in:";
        QTest::newRow("print dialog") << QByteArray("QPrintDialog") << "Print";
        QTest::newRow("page setup") << QByteArray("QPageSetupWidget") << "Margins";
        QTest::newRow("buttons") << QByteArray("QPlatformTheme") << "Cancel";
    }

    void dialogsSpeakCzech()
    {
        QFETCH(QByteArray, context);
        QFETCH(QString, english);
        QTranslator *translator = installQtTranslations(QStringLiteral("cs"));
        QVERIFY2(translator, "Qt's Czech catalogue is missing (package qt6-translations-l10n)");
        const QString translated
            = QCoreApplication::translate(context.constData(), english.toUtf8().constData());
        QCoreApplication::removeTranslator(translator);
        delete translator;
        QVERIFY2(!translated.isEmpty() && translated != english, qPrintable(translated));
    }

    void fileDialogShowsCzech()
    {
        QTranslator *translator = installQtTranslations(QStringLiteral("cs"));
        QVERIFY(translator);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QCOMPARE(lookIn->text(), QCoreApplication::translate("QFileDialog", "Look in:"));
        QVERIFY(lookIn->text() != QLatin1String("Look in:"));
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
};

PELVANT_TEST(tst_QtTranslations)
#include "tst_QtTranslations.moc"
