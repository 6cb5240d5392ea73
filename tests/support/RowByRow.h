#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace testsupport {

// Qt Test stops a process whose test function runs past a time limit (QTEST_FUNCTION_TIMEOUT,
// five minutes unless set). Qt 6.4 means the limit for each test function and row, but its
// watchdog takes a new start only when its thread gets to run between two of them, and one
// follows the other within microseconds: unless the test waits on something that lets the
// watchdog run, the limit holds in fact for a whole run of Qt Test, every test function and row
// of it together. Each run (qExec) starts a watchdog of its own. A
// test class whose rows take long (a sweep of every page) names its rows, and the test main
// gives each row, and each of its other test functions, a run of its own.
class RowByRow
{
public:
    virtual ~RowByRow() = default;
    // The data tags of the rows of test function Function, in order; none for a function that
    // is run whole, as every function of a class that names no rows is: a run of its own each.
    virtual QStringList rowTags(const QString &function)
    {
        (void)function;
        return {};
    }
    // Whether CTest runs each test function in a process of its own (see entries()): only where
    // no test function needs what another left.
    virtual bool functionsApart() const { return false; }
};

// The test functions of a test class as Qt Test finds them.
QStringList testFunctions(const QObject &test);

// The CTest entries of a test class named `name`: its name, or for a class whose functions run
// apart, a line "name function" for each of its test functions.
QStringList entries(const QString &name, QObject &test);

// Runs the test class `test` as qExec runs it with `args` (the program's name, Qt Test's options
// and the test functions to run, all of them when none is named); a RowByRow class one row at a
// time. The number of runs that failed.
int runTest(QObject &test, const QStringList &args);

} // namespace testsupport
