#pragma once

#include "frame/KostraListu.h"

#include <atomic>
#include <memory>
#include <vector>

class QLabel;
class QListView;
class QPushButton;
class QThread;
class QTimer;
class TSeznamPrvocisel;

namespace platform {
class SpinEdit;
}

// The prime-number sheet (C01, "tsPrvocisla"): the verdict on one whole number, refreshed on
// every change, and the list of all primes up to a maximum, searched on a worker thread while
// the window stays responsive.
class TListPrvocisla : public TKostraListu
{
    Q_OBJECT

public:
    TListPrvocisla();
    // Closing the window cancels a running search and waits for its thread.
    ~TListPrvocisla() override;

    QLabel *lblPrvocisloHodnota, *lblPrvocisloPopis, *lblPrvocislo, *lblPrvocislaMax, *lblPrvocisla,
        *lblPrvocislaPocet, *imgPrvocisla;
    platform::SpinEdit *jvsePrvocislo, *jvsePrvocisla;
    QPushButton *btnPrvocisla;
    QListView *lbPrvocisla;

    // The primes the list shows.
    const TSeznamPrvocisel &Seznam() const { return *FSeznam; }
    // True from an accepted press until the list is shown or the search is cancelled.
    bool ProbihaVypocet() const { return FVlakno != nullptr; }

    // The page's action: checks it, stores the command code, refreshes the verdict and shows
    // the sheet.
    void aPrvocislaExecute(QObject *Sender);
    // The number changed: a valid result, the verdict in its colour and style.
    void jvsePrvocisloChange();
    // The maximum changed: a running search is cancelled and its primes dropped; no valid
    // result, the count and the list emptied.
    void jvsePrvocislaChange();
    // Starts the search up to the maximum (above 1; refused while a search runs).
    void btnPrvocislaClick();

Q_SIGNALS:
    // Every text the count label gets, in order: the progress, then the count.
    void lblPrvocislaPocetChanged(const QString &Text);
    // The search ended: its list is shown, or it failed or was cancelled.
    void VypocetSkoncil();

private:
    void Propojit();
    void NapsatPocet(const QString &Text);
    void NapsatPrubeh(quint32 Kandidat);
    // The worker's end, on the GUI thread.
    void Dokoncit();
    // Stops a running search and waits for its thread; its result is dropped.
    void Zrusit();
    // The thread gone, the progress timer stopped and the wait cursor off.
    void Uklidit();

    TSeznamPrvocisel *FSeznam;
    QTimer *FPrubeh;
    QThread *FVlakno = nullptr;
    qint32 FMax = 0;
    // Counts the searches started.
    quint64 FCisloVypoctu = 0;
    // Shared with the worker: the cancel request and the last candidate done.
    std::atomic<bool> FZrusit { false };
    std::atomic<quint32> FKandidat { 0 };
    // Written by the worker before it ends, read after it ended.
    std::vector<quint32> FVysledek;
    bool FSelhalo = false;
};
