// The prime-number sheet: its layout, its handlers and the search on a worker thread.
#include "mathematics/primes/PrvocislaL.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "mathematics/Matematika.h"
#include "mathematics/primes/Prvocisla.h"
#include "mathematics/primes/SeznamPrvocisel.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <new>

PELVANT_LIST(TListPrvocisla, TOblast::Matematika, 0, "tsPrvocisla");

namespace {

// The help topic of the prime numbers.
constexpr int Kontext = 1424;
// The shortest interval between two progress texts, in ms.
constexpr int IntervalPrubehu = 50;

QString Text(const char *Sekce, const char *Klic)
{
    return JazykXML.Retezec(QLatin1String(Sekce), QLatin1String(Klic));
}

platform::SpinEdit *NovyCiselnik(QWidget *Rodic, const QString &Nazev, double Max)
{
    auto *spin = new platform::SpinEdit(Rodic);
    spin->setObjectName(Nazev);
    platform::setTag(spin, -1);
    spin->setDecimals(0);
    spin->setGroupSeparatorShown(false);
    spin->setBounds(0, Max);
    spin->setValue(2);
    spin->setAlignment(Qt::AlignRight);
    spin->setMinimumWidth(120);
    Vlastnosti::setHint(spin, QStringLiteral("Zadejte celé číslo"));
    napoveda::NastavitKontext(spin, Kontext);
    hlavni::SvazatFokus(spin);
    return spin;
}

qint32 Cele(const platform::SpinEdit *Spin)
{
    return qint32(std::nearbyint(Spin->value()));
}

} // namespace

TListPrvocisla::TListPrvocisla()
    : TKostraListu("tsPrvocisla", "Prvočísla", nullptr)
    , FSeznam(new TSeznamPrvocisel(this))
    , FPrubeh(new QTimer(this))
{
    const TPodlist p = PridatObsah();
    QWidget *rodic = p.List;
    lblPrvocisloHodnota
        = NovyPopisek(rodic, QStringLiteral("lblPrvocisloHodnota"), QStringLiteral("Vstupní hodnota"), -1);
    jvsePrvocislo = NovyCiselnik(rodic, QStringLiteral("jvsePrvocislo"), 2147483647);
    lblPrvocisloPopis
        = NovyPopisek(rodic, QStringLiteral("lblPrvocisloPopis"), QStringLiteral("Zadané číslo je"), -1);
    lblPrvocislo = NovyPopisek(rodic, QStringLiteral("lblPrvocislo"), QStringLiteral("PRVOČÍSLO"), 0);
    lblPrvocislo->setAlignment(Qt::AlignCenter);
    lblPrvocislo->setFixedSize(160, 20);
    QFont tucne = lblPrvocislo->font();
    tucne.setBold(true);
    lblPrvocislo->setFont(tucne);
    platform::setCaptionColor(lblPrvocislo, QColor(0, 128, 0));
    lblPrvocislaMax = NovyPopisek(
        rodic, QStringLiteral("lblPrvocislaMax"), QStringLiteral("Zadejte maximální hodnotu"), -1);
    jvsePrvocisla = NovyCiselnik(rodic, QStringLiteral("jvsePrvocisla"), 100000000);
    btnPrvocisla = new QPushButton(QStringLiteral("Výpočet"), rodic);
    btnPrvocisla->setObjectName(QStringLiteral("btnPrvocisla"));
    platform::setTag(btnPrvocisla, -1);
    Vlastnosti::setHint(
        btnPrvocisla, QStringLiteral("Vypočítá posloupnou řadu prvočísel do zvoleného maxima"));
    napoveda::NastavitKontext(btnPrvocisla, Kontext);

    p.Mrizka->addWidget(lblPrvocisloHodnota, 0, 0);
    p.Mrizka->addWidget(jvsePrvocislo, 0, 1);
    p.Mrizka->addWidget(lblPrvocisloPopis, 1, 0);
    p.Mrizka->addWidget(lblPrvocislo, 1, 1);
    p.Mrizka->setRowMinimumHeight(2, 16);
    p.Mrizka->addWidget(lblPrvocislaMax, 3, 0);
    p.Mrizka->addWidget(jvsePrvocisla, 3, 1);
    p.Mrizka->addWidget(btnPrvocisla, 4, 1);

    // Never translated: it also heads the list in the report and in every export.
    lblPrvocisla = NovyPopisek(rodic, QStringLiteral("lblPrvocisla"),
        QStringLiteral("Posloupnost prvočísel do zadané maximální hodnoty"), 0);
    lbPrvocisla = new QListView(rodic);
    lbPrvocisla->setObjectName(QStringLiteral("lbPrvocisla"));
    lbPrvocisla->setModel(FSeznam);
    lbPrvocisla->setUniformItemSizes(true);
    lbPrvocisla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbPrvocisla->setMinimumWidth(240);
    napoveda::NastavitKontext(lbPrvocisla, Kontext);
    lblPrvocislaPocet = NovyPopisek(rodic, QStringLiteral("lblPrvocislaPocet"), QString(), 0);
    auto *seznam = new QVBoxLayout;
    seznam->addWidget(lblPrvocisla);
    seznam->addWidget(lbPrvocisla, 1);
    seznam->addWidget(lblPrvocislaPocet);
    p.Vedle->addSpacing(24);
    p.Vedle->addLayout(seznam, 1);

    Spodek(QStringLiteral("pnlPrvocislaSpodek"));
    imgPrvocisla = PridatIkonu(
        QStringLiteral("imgPrvocisla"), QStringLiteral(":/mathematics/primes/art/prvocisla.svg"));
    FPrubeh->setInterval(IntervalPrubehu);
    Propojit();
}

TListPrvocisla::~TListPrvocisla()
{
    Zrusit();
}

void TListPrvocisla::Propojit()
{
    connect(jvsePrvocislo, &platform::SpinEdit::changed, this, &TListPrvocisla::jvsePrvocisloChange);
    connect(jvsePrvocisla, &platform::SpinEdit::changed, this, &TListPrvocisla::jvsePrvocislaChange);
    connect(btnPrvocisla, &QPushButton::clicked, this, &TListPrvocisla::btnPrvocislaClick);
    connect(FPrubeh, &QTimer::timeout, this, [this] { NapsatPrubeh(FKandidat.load()); });
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aPrvocisla"), this, [this](QObject *Sender) { aPrvocislaExecute(Sender); });
}

void TListPrvocisla::aPrvocislaExecute(QObject *)
{
    ZapnoutPrikaz("aPrvocisla", "C01");
    jvsePrvocisloChange();
    activate();
}

void TListPrvocisla::jvsePrvocisloChange()
{
    // An empty field is no number to tell of.
    Matematika::StrankaPrvocisla.SpravnyVysledek = !jvsePrvocislo->isEmpty();
    Prvocisla::Prvocisla.Hodnota = Cele(jvsePrvocislo);
    const bool mala = Prvocisla::Prvocisla.Hodnota < 2;
    const bool prvocislo = !mala && Prvocisla::Prvocisla.JePrvocislo();
    platform::setCaptionColor(lblPrvocislo, prvocislo ? QColor(0, 128, 0) : QColor(255, 0, 0));
    QFont pismo = lblPrvocislo->font();
    pismo.setBold(prvocislo);
    lblPrvocislo->setFont(pismo);
    lblPrvocislo->setText(mala ? QString()
            : prvocislo        ? Text("Popisy", "Prvocislo")
                               : Text("Popisy", "SlozeneCislo"));
}

void TListPrvocisla::jvsePrvocislaChange()
{
    Zrusit();
    Matematika::StrankaPrvocisla.SpravnyVysledek = false;
    NapsatPocet(QString());
    FSeznam->Vyprazdnit();
}

void TListPrvocisla::btnPrvocislaClick()
{
    if (jvsePrvocisla->value() <= 1 || ProbihaVypocet())
        return;
    Matematika::StrankaPrvocisla.SpravnyVysledek = false;
    FSeznam->Vyprazdnit();
    NapsatPocet(QString());
    FMax = Cele(jvsePrvocisla);
    Prvocisla::Prvocisla.MaxHodnota = FMax;
    FZrusit = false;
    FKandidat = 0;
    FSelhalo = false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    FVlakno = QThread::create([this, max = FMax] {
        try {
            auto vysledek = Prvocisla::Hledat(
                max, [this](quint32 Kandidat) { FKandidat.store(Kandidat, std::memory_order_relaxed); },
                FZrusit);
            if (vysledek)
                FVysledek = std::move(*vysledek);
        } catch (const std::bad_alloc &) {
            FVysledek = {};
            FSelhalo = true;
        }
    });
    // A cancelled search may have queued its end already; only the current one's counts.
    connect(FVlakno, &QThread::finished, this, [this, cislo = ++FCisloVypoctu] {
        if (cislo == FCisloVypoctu && FVlakno)
            Dokoncit();
    });
    FPrubeh->start();
    FVlakno->start();
}

void TListPrvocisla::Dokoncit()
{
    Uklidit();
    if (FSelhalo) {
        Hlaseni.Dialog(tdChyba, Text("Obecne", "rsNEDOSTATEKPAMETI"), Text("Obecne", "rsCHYBA"), 0);
    } else {
        NapsatPrubeh(Prvocisla::PosledniKandidat(FMax));
        FSeznam->Nastavit(std::move(FVysledek));
        NapsatPocet(
            Text("Obecne", "rsPOCETPRVOCISEL") + QStringLiteral(": ") + QString::number(FSeznam->Pocet()));
        Matematika::StrankaPrvocisla.SpravnyVysledek = true;
    }
    FVysledek = {};
    Q_EMIT VypocetSkoncil();
}

void TListPrvocisla::Zrusit()
{
    if (!FVlakno)
        return;
    FZrusit = true;
    Uklidit();
    FVysledek = {};
    Q_EMIT VypocetSkoncil();
}

void TListPrvocisla::Uklidit()
{
    FPrubeh->stop();
    // The worker has returned (finished or cancelled); wait for its thread to end.
    FVlakno->wait();
    delete FVlakno;
    FVlakno = nullptr;
    QGuiApplication::restoreOverrideCursor();
}

void TListPrvocisla::NapsatPocet(const QString &Text)
{
    lblPrvocislaPocet->setText(Text);
    Q_EMIT lblPrvocislaPocetChanged(Text);
}

void TListPrvocisla::NapsatPrubeh(quint32 Kandidat)
{
    // A maximum of 2 has no odd candidate (its last is 1).
    if (Kandidat > 1)
        NapsatPocet(QString::number(Kandidat) + QStringLiteral(" / ") + QString::number(FMax));
}
