#include "tests/shell/OknoTestu.h"

#include "frame/DataModul.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "platform/RegistryStore.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Tag.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTest>
#include <QVBoxLayout>

namespace oknotestu {

void CistyStart()
{
    convar::NastavitVychoziHodnoty();
    // no settings file, nor a copy of an unreadable one
    QFileInfo(platform::RegistryStore::defaultFilePath()).dir().removeRecursively();
    JazykXML.setDokument(nullptr);
    if (!dm)
        dm = new Tdm();
}

std::unique_ptr<TFormHlavni> NoveOkno()
{
    return std::make_unique<TFormHlavni>();
}

bool ZobrazitAktivni(TFormHlavni &okno)
{
    okno.show();
    okno.activateWindow();
    return QTest::qWaitForWindowActive(&okno);
}

namespace {

platform::NumericEdit *Pole(QWidget *rodic, const QString &nazev)
{
    auto *pole = new platform::NumericEdit(rodic);
    pole->setObjectName(nazev);
    platform::setTag(pole, -1);
    rodic->layout()->addWidget(pole);
    return pole;
}

} // namespace

TTestovaciList::TTestovaciList(const QString &Nazev, const QStringList &Dalsi)
{
    setObjectName(Nazev);
    const QString x = Nazev.mid(2);
    new QVBoxLayout(this);
    Primo = Pole(this, QStringLiteral("jvce%1Primo").arg(x));
    auto *skupina = new QGroupBox(this);
    new QVBoxLayout(skupina);
    layout()->addWidget(skupina);
    VeSkupine = Pole(skupina, QStringLiteral("jvce%1Skupina").arg(x));
    Pc = new platform::PageControl(this);
    Pc->setObjectName(QStringLiteral("pc") + x);
    layout()->addWidget(Pc);
    for (int i = 0; i < 2; ++i) {
        platform::TabSheet *podlist
            = Pc->addPage(QStringLiteral("ts%1Podlist%2").arg(x).arg(i), QString::number(i));
        new QVBoxLayout(podlist);
        NaPodlistu[i] = Pole(podlist, QStringLiteral("jvce%1Podlist%2").arg(x).arg(i));
    }
    for (QString nazev : Dalsi) {
        bool jenProCteni = false;
        int tag = -1;
        if (nazev.startsWith(QLatin1Char('!'))) {
            jenProCteni = true;
            nazev.remove(0, 1);
        }
        if (nazev.startsWith(QStringLiteral("-3:"))) {
            tag = -3;
            nazev.remove(0, 3);
        }
        platform::NumericEdit *pole = Pole(this, nazev);
        pole->setReadOnly(jenProCteni);
        platform::setTag(pole, tag);
    }
}

TRegistrace::TRegistrace(TOblast Oblast, int Index, const QString &Nazev, const QStringList &Dalsi)
    : FNazev(Nazev)
{
    RegistrListu::Registrovat(
        Oblast, Index, Nazev, [Nazev, Dalsi] { return new TTestovaciList(Nazev, Dalsi); });
}

TRegistrace::~TRegistrace()
{
    RegistrListu::Zrusit(FNazev);
}

TRegistraceVsech::TRegistraceVsech()
{
    for (const Prikazy::TPrikaz &p : Prikazy::Vse())
        FRegistrace.push_back(std::make_unique<TRegistrace>(p.Oblast, p.Index, p.List()));
}

TRegistraceVsech::~TRegistraceVsech() = default;

} // namespace oknotestu
