#include "tests/support/UserLocale.h"

#include <QTest>

#include <clocale>

namespace testsupport {

UserLocale::UserLocale(const QByteArray &name)
    : m_previous(std::setlocale(LC_ALL, nullptr))
{
    QVERIFY2(std::setlocale(LC_ALL, name.constData()),
        qPrintable(QStringLiteral("The locale %1 is not installed: run scripts/install-deps")
                       .arg(QString::fromLatin1(name))));
    QLocale::setDefault(QLocale(QString::fromLatin1(name.left(name.indexOf('.')))));
}

UserLocale::~UserLocale()
{
    std::setlocale(LC_ALL, m_previous.c_str());
    QLocale::setDefault(m_previousLocale);
}

void addUserLocaleRows(const char *column)
{
    QTest::addColumn<QByteArray>(column);
    QTest::newRow("czech") << QByteArray("cs_CZ.UTF-8");
    QTest::newRow("english") << QByteArray("en_US.UTF-8");
}

} // namespace testsupport
