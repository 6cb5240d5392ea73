#pragma once

#include "frame/RegistrListu.h"
#include "platform/widgets/TabSheet.h"

#include <QStringList>

#include <memory>

class TFormHlavni;

namespace platform {
class NumericEdit;
class PageControl;
} // namespace platform

// What the shell's tests share: a clean start (settings, registry, language document, data
// module) and calculation sheets registered through the sheet registry, built as the pages
// build theirs but reduced to what the shell touches.
namespace oknotestu {

// Initial settings, no registry file (nor its folder), no language document, a data module.
void CistyStart();

// A new main window (FormHlavni is not touched).
std::unique_ptr<TFormHlavni> NoveOkno();

// Shows the window and waits until it is the active window.
bool ZobrazitAktivni(TFormHlavni &okno);

// A sheet "ts" + X with a numeric field right on it ("jvce" + X + "Primo"), one in a group box
// ("jvce" + X + "Skupina") and a page control "pc" + X with two sub-sheets holding one field
// each ("jvce" + X + "Podlist0", "...Podlist1"), plus any further fields named in Dalsi, right
// on the sheet. A name "!jvceJmeno" makes that field read-only, "-3:jvceJmeno" gives it Tag -3.
class TTestovaciList : public platform::TabSheet
{
    Q_OBJECT

public:
    explicit TTestovaciList(const QString &Nazev, const QStringList &Dalsi = {});

    platform::NumericEdit *Primo = nullptr;
    platform::NumericEdit *VeSkupine = nullptr;
    platform::NumericEdit *NaPodlistu[2] = {};
    platform::PageControl *Pc = nullptr;
};

// Registers a TTestovaciList for a sheet while it lives.
class TRegistrace
{
public:
    TRegistrace(TOblast Oblast, int Index, const QString &Nazev, const QStringList &Dalsi = {});
    ~TRegistrace();
    TRegistrace(const TRegistrace &) = delete;
    TRegistrace &operator=(const TRegistrace &) = delete;

private:
    QString FNazev;
};

// Registers a TTestovaciList for every one of the 59 sheets while it lives.
class TRegistraceVsech
{
public:
    TRegistraceVsech();
    ~TRegistraceVsech();
    TRegistraceVsech(const TRegistraceVsech &) = delete;
    TRegistraceVsech &operator=(const TRegistraceVsech &) = delete;

private:
    std::vector<std::unique_ptr<TRegistrace>> FRegistrace;
};

} // namespace oknotestu
