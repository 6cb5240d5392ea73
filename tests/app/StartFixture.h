#pragma once

#include <QString>

// What the tests of the program's start share: a user whose last calculation was the cutting
// speeds, with a turning list of a chosen length, and a start run to its end.
namespace startfixture {

// The user's file of the turning cutting speeds.
QString turningList();

// Settings that open the cutting speeds at start, whose first show reads the turning list:
// `rows` rows in the user's file.
void openCuttingSpeedsWithList(int rows);
// Settings that open the page of that command code at start.
void openAtStart(const QString &code);
// Damages the turning list at its end: a row whose description is `length` characters long,
// far longer than any value, after all the list's rows.
void damageTurningListAtItsEnd(qsizetype length);

// Removes the settings file and the turning list the test made.
void removeSettingsAndList();

// Runs the program from its start to its end; one that does not end within four minutes (a start
// takes seconds, even on a loaded machine) ends with exit code 1, so a test fails instead of
// hanging.
int runToTheEnd();

} // namespace startfixture
