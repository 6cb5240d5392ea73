#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace testsupport {

// Qt Test stops a process whose test function runs past a time limit (QTEST_FUNCTION_TIMEOUT,
// five minutes unless set). Qt 6.4 means the limit for each row, but its watchdog takes the new
// start only when its thread gets to run between two rows, and a row follows the one before
// within microseconds: the limit holds in fact for a whole test function with all its rows, on
// a busy machine for several functions in a row. Each run of Qt Test (qExec) starts a watchdog
// of its own. A test class whose rows take long (a sweep of every page) names its rows, and the
// test main gives each row, and each of its other test functions, a run of its own.
class RowByRow
{
public:
    virtual ~RowByRow() = default;
    // The data tags of the rows of test function Function, in order; none for a function that
    // is run whole.
    virtual QStringList rowTags(const QString &function) = 0;
};

// Runs the test class `test` as qExec runs it with `args` (the program's name, Qt Test's options
// and the test functions to run, all of them when none is named); a RowByRow class one row at a
// time. The number of runs that failed.
int runTest(QObject &test, const QStringList &args);

} // namespace testsupport
