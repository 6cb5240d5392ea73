#include "tests/support/RowByRow.h"

#include <QMetaMethod>
#include <QObject>
#include <QTest>

namespace testsupport {

// Its private slots without parameters that return nothing, but the data functions and the ones
// Qt Test calls around the others.
QStringList testFunctions(const QObject &test)
{
    static const QStringList around = { QStringLiteral("initTestCase"), QStringLiteral("initTestCase_data"),
        QStringLiteral("cleanupTestCase"), QStringLiteral("init"), QStringLiteral("cleanup") };
    QStringList functions;
    const QMetaObject *meta = test.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private
            && method.parameterCount() == 0 && method.returnMetaType() == QMetaType::fromType<void>()
            && !name.endsWith(QLatin1String("_data")) && !around.contains(name) && !functions.contains(name))
            functions << name;
    }
    return functions;
}

QStringList entries(const QString &name, QObject &test)
{
    const auto *rows = dynamic_cast<RowByRow *>(&test);
    if (!rows || !rows->functionsApart())
        return { name };
    QStringList lines;
    for (const QString &function : testFunctions(test))
        lines << name + QLatin1Char(' ') + function;
    return lines;
}

int runTest(QObject &test, const QStringList &args)
{
    auto *rows = dynamic_cast<RowByRow *>(&test);
    if (!rows)
        return QTest::qExec(&test, args) != 0;
    // A test function, or one of its rows ("function:tag"); the rest are Qt Test's options.
    const QStringList all = testFunctions(test);
    QStringList options = args.mid(0, 1), functions;
    for (const QString &arg : args.mid(1))
        (all.contains(arg.section(QLatin1Char(':'), 0, 0)) ? functions : options) << arg;
    if (functions.isEmpty())
        functions = all;
    int failed = 0;
    for (const QString &function : std::as_const(functions)) {
        const QStringList tags
            = function.contains(QLatin1Char(':')) ? QStringList() : rows->rowTags(function);
        if (tags.isEmpty())
            failed += QTest::qExec(&test, options + QStringList { function }) != 0;
        for (const QString &tag : tags)
            failed += QTest::qExec(&test, options + QStringList { function + QLatin1Char(':') + tag }) != 0;
    }
    return failed;
}

} // namespace testsupport
