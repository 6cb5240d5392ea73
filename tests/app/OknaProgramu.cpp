/*
 * Builds the program's real windows inside the test process, opens sheets in them and destroys
 * them again. Spustit comes first, since Otevrit works on the FormHlavni it leaves behind.
 */
#include "tests/app/OknaProgramu.h"

#include "app/Spusteni.h"
#include "frame/Nastaveni.h"
#include "frame/convar.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QTest>

namespace oknaprogramu {

namespace {

void NastavitJazyk(const QLocale &Jazyk)
{
    testsupport::setLocale(Jazyk);
    convar::FormatCisel = Jazyk;
    FormatVstupu = Jazyk;
}

} // namespace

bool Spustit(const QLocale &Jazyk)
{
    // Set before the windows are made, so that their creation already runs in this locale.
    testsupport::setLocale(Jazyk);
    Spusteni::VytvoritOkna(Spusteni::KrokyVytvoreni());
    if (!FormHlavni)
        return false;
    FormHlavni->show();
    FormHlavni->activateWindow();
    if (!QTest::qWaitForWindowActive(FormHlavni))
        return false;
    // The first show read the settings, the number formats among them.
    NastavitJazyk(Jazyk);
    FormHlavni->NastavFormatyCisel();
    return true;
}

platform::TabSheet *Otevrit(const QString &Akce)
{
    FormHlavni->Akce(Akce)->trigger();
    // The sheet is named after the action, with "ts" for the first letter: aKonstanty gives
    // tsKonstanty.
    platform::TabSheet *list = FormHlavni->List(QStringLiteral("ts") + Akce.mid(1));
    return list && list->isVisible() ? list : nullptr;
}

void Zavrit()
{
    Spusteni::ZrusitOkna();
    NastavitJazyk(QLocale(QLocale::Czech, QLocale::Czechia));
}

} // namespace oknaprogramu
