#include "machining/SeznamNaStrance.h"

#include "frame/DataModul.h"
#include "frame/Hlaseni.h"
#include "frame/HlavniRozhrani.h"
#include "frame/JazykXML.h"
#include "frame/KontextNapovedy.h"
#include "frame/convar.h"
#include "machining/RychlostiDataF.h"
#include "machining/SeznamRychlosti.h"
#include "platform/Modal.h"
#include "platform/NumberText.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/Tag.h"

#include "frame/Vlastnosti.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString TextObecne(const char *klic)
{
    return JazykXML.Retezec(QStringLiteral("Obecne"), QLatin1String(klic));
}

// The program's lists are saved at close when they changed; each is registered once.
void RegistrovatUlozeni(TDisciplina Disciplina)
{
    static bool registrovan[3] = {};
    if (std::exchange(registrovan[Disciplina], true))
        return;
    hlavni::RegistrovatSeznam(nullptr,
        { SouborRychlosti(Disciplina), [Disciplina] { return SeznamRychlosti(Disciplina).Ulozeno(); },
            [Disciplina] { UlozitZmeny(SeznamRychlosti(Disciplina)); } });
}

QAction *Akce(
    QToolBar *lista, const QString &nazev, const QString &titulek, const QString &napoveda, int obrazek)
{
    auto *akce = new QAction(titulek, lista);
    akce->setObjectName(nazev);
    platform::setTag(akce, -1);
    Vlastnosti::setHint(akce, napoveda);
    if (dm)
        akce->setIcon(dm->ilHlavniMenu->icon(obrazek));
    lista->addAction(akce);
    return akce;
}

// Fixed-point text with the number of decimal places of the options, at least one.
QString TextRadku(double Hodnota)
{
    return platform::formatFixed(Hodnota, std::max<int>(1, convar::DesetinnychMist), convar::FormatCisel);
}

void ZobrazitChybu(const QString &text)
{
    Hlaseni.Dialog(tdChyba, text, convar::rsCHYBA, 0);
}

} // namespace

TSeznamNaStrance::TSeznamNaStrance(TDisciplina Disciplina, const QString &Kod, bool PosuvNaZub,
    platform::NumericEdit *Rychlost, platform::NumericEdit *Posuv, int Kontext, QWidget *Rodic)
    : QObject(Rodic)
    , FDisciplina(Disciplina)
    , FPosuvNaZub(PosuvNaZub)
    , FRychlost(Rychlost)
    , FPosuv(Posuv)
{
    FPanel = new QWidget(Rodic);
    FPanel->setObjectName(QStringLiteral("pnl") + Kod);
    auto *rozvrzeni = new QVBoxLayout(FPanel);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    rozvrzeni->setSpacing(2);

    FLista = new QToolBar(FPanel);
    FLista->setObjectName(QStringLiteral("atb") + Kod);
    FLista->setIconSize(QSize(16, 16));
    FLista->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FPridat = Akce(FLista, QStringLiteral("a%1Pridat").arg(Kod), QStringLiteral("Přidat..."),
        QStringLiteral("Přidá do seznamu další položku"), 21);
    FUpravit = Akce(FLista, QStringLiteral("a%1Upravit").arg(Kod), QStringLiteral("Upravit..."),
        QStringLiteral("Upraví vybranou položku seznamu"), 22);
    FSmazat = Akce(FLista, QStringLiteral("a%1Smazat").arg(Kod), QStringLiteral("Smazat"),
        QStringLiteral("Smaže vybranou položku ze seznamu"), 23);
    rozvrzeni->addWidget(FLista);

    FSeznam = new platform::ListView(FPanel);
    FSeznam->setObjectName(QStringLiteral("lv") + Kod);
    platform::setTag(FSeznam, -1);
    FSeznam->addColumn(QStringLiteral("Popis"), 180, Qt::AlignLeft, -1);
    FSeznam->addColumn(QStringLiteral("Rychlost (m/min)"), 110, Qt::AlignRight, -1);
    FSeznam->addColumn(
        PosuvNaZub ? QStringLiteral("Posuv (mm/z)") : QStringLiteral("Posuv (mm/U)"), 90, Qt::AlignRight, -1);
    // The description takes the width the numbers leave.
    FSeznam->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FSeznam->setMinimumWidth(300);
    rozvrzeni->addWidget(FSeznam, 1);
    for (QObject *o : { static_cast<QObject *>(FSeznam), static_cast<QObject *>(FLista) })
        napoveda::NastavitKontext(o, Kontext);
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(FSeznam);

    connect(&Data(), &TSeznamRychlosti::zmeneno, this, &TSeznamNaStrance::Zobrazit);
    RegistrovatUlozeni(Disciplina);
    Zobrazit();
}

TSeznamRychlosti &TSeznamNaStrance::Data() const
{
    return SeznamRychlosti(FDisciplina);
}

void TSeznamNaStrance::Zobrazit()
{
    // Rebuilding is no choice of the user: the fields keep their values.
    const QSignalBlocker ticho(FSeznam);
    const int vybrana = FSeznam->itemIndex();
    FSeznam->beginUpdate();
    FSeznam->clearItems();
    for (const TRadekRychlosti &r : Data().Radky())
        FSeznam->addItem(r.Popis, { r.Rychlost, r.Posuv });
    FSeznam->endUpdate();
    if (vybrana >= 0 && vybrana < FSeznam->itemCount())
        FSeznam->setSelectedItem(FSeznam->item(vybrana));
}

void TSeznamNaStrance::Nacist()
{
    // The sheet is built before the data module: the pictures come with the first showing.
    if (dm && FPridat->icon().isNull()) {
        FPridat->setIcon(dm->ilHlavniMenu->icon(21));
        FUpravit->setIcon(dm->ilHlavniMenu->icon(22));
        FSmazat->setIcon(dm->ilHlavniMenu->icon(23));
    }
    Data().NactiSeznam(convar::HlaseniSeznamu);
}

void TSeznamNaStrance::Ulozit()
{
    UlozitZmeny(Data());
}

QString TSeznamNaStrance::TextPole(const platform::NumericEdit *Pole) const
{
    if (!Pole)
        return {};
    QString text = Pole->displayText();
    text.remove(QLocale().groupSeparator());
    return text.trimmed();
}

void TSeznamNaStrance::PridatExecute()
{
    TFormRychlostiData *dialog = FormRychlostiData;
    if (!dialog)
        return;
    dialog->ZobrazitPridani(FPosuvNaZub);
    dialog->edtReznaRychlost->setText(TextPole(FRychlost));
    dialog->edtPosuv->setText(TextPole(FPosuv));
    if (platform::execDialog(*dialog) == QDialog::Accepted)
        Data().Pridat(
            { dialog->edtPopis->text(), TextRadku(dialog->Rychlost()), TextRadku(dialog->Posuv()) });
    dialog->SkrytZahlavi();
}

void TSeznamNaStrance::UpravitExecute()
{
    TFormRychlostiData *dialog = FormRychlostiData;
    const int index = FSeznam->itemIndex();
    if (index < 0) {
        ZobrazitChybu(TextObecne("rsNENIVYBPOLOZKA"));
        return;
    }
    if (!dialog)
        return;
    dialog->ZobrazitUpravu(FPosuvNaZub);
    const platform::ListItem *polozka = FSeznam->item(index);
    dialog->edtPopis->setText(polozka->caption());
    dialog->edtReznaRychlost->setText(polozka->subItem(0));
    dialog->edtPosuv->setText(polozka->subItem(1));
    if (platform::execDialog(*dialog) == QDialog::Accepted)
        Data().Zmenit(
            index, { dialog->edtPopis->text(), TextRadku(dialog->Rychlost()), TextRadku(dialog->Posuv()) });
    dialog->SkrytZahlavi();
}

void TSeznamNaStrance::SmazatExecute()
{
    const int index = FSeznam->itemIndex();
    if (index < 0) {
        ZobrazitChybu(TextObecne("rsNENIVYBPOLOZKA"));
        return;
    }
    const int odpoved = Hlaseni.Dialog(tdVarovani, TextObecne("rsSMAZATVYBPOLOZKU"), convar::rsVAROVANI,
        platform::mb::YesNo | platform::mb::IconWarning);
    if (odpoved == platform::mb::IdYes)
        Data().Smazat(index);
    else
        Data().OznacitZmenu();
}

void TSeznamNaStrance::SelectItem(platform::ListItem *Polozka, bool)
{
    if (!Polozka)
        return;
    // The speed is written before the feed is read, so a bad feed still leaves the new speed.
    const std::pair<platform::NumericEdit *, QString> pole[]
        = { { FRychlost, Polozka->subItem(0) }, { FPosuv, Polozka->subItem(1) } };
    for (const auto &[cil, text] : pole) {
        double hodnota = 0;
        if (!platform::tryStringToFloat(text, hodnota, convar::FormatCisel)) {
            ZobrazitChybu(TextObecne("rsNEPLATNECISLO") + QStringLiteral(" \"") + text + QLatin1Char('"'));
            return;
        }
        if (cil)
            cil->setValue(hodnota);
    }
}
