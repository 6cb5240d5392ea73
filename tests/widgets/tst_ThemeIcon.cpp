#include "platform/widgets/ThemeIcon.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QTest>

// A theme icon is looked up when it is drawn, and draws as the theme's own icon does.
class tst_ThemeIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QIcon::setThemeSearchPaths({ QStringLiteral("/usr/share/icons") });
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }

    void drawsAsTheThemesIcon_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("an icon of the theme") << "edit-copy-symbolic" << true;
        QTest::newRow("no such icon") << "no-such-icon-anywhere" << false;
    }
    void drawsAsTheThemesIcon()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        const QIcon lazy = platform::themeIcon(name);
        const QIcon theme = QIcon::fromTheme(name);
        QCOMPARE(lazy.name(), name);
        QCOMPARE(lazy.isNull(), !exists);
        QCOMPARE(theme.isNull(), !exists);
        QCOMPARE(lazy.pixmap(QSize(24, 24)).toImage(), theme.pixmap(QSize(24, 24)).toImage());
    }

    void noNameIsNoIcon() { QVERIFY(platform::themeIcon(QString()).isNull()); }
};

PELVANT_TEST(tst_ThemeIcon)
#include "tst_ThemeIcon.moc"
