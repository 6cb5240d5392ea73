#include "precision/ToleranceF.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/Retezce.h"
#include "platform/Exception.h"
#include "platform/Modal.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Tag.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormTolerance *FormTolerance = nullptr;

namespace {

// The item data that holds the index of a row read from the file.
constexpr int Nacteny = Qt::UserRole;

template<typename T> T *Prvek(QWidget *Rodic, const char *Nazev)
{
    auto *prvek = new T(Rodic);
    prvek->setObjectName(QLatin1String(Nazev));
    platform::setTag(prvek, -1);
    return prvek;
}

} // namespace

TFormTolerance::TFormTolerance(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormTolerance"));
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Oblíbené tolerance"));
    setWindowFlags(windowFlags() | Qt::Tool);

    lvTolerance = Prvek<platform::ListView>(this, "lvTolerance");
    lvTolerance->addColumn(QStringLiteral("Pole"), 80, Qt::AlignLeft, -1);
    lvTolerance->addColumn(QStringLiteral("Stupeň"), 80, Qt::AlignLeft, -1);
    // Rows of one line of text: placing a row in a long list does not measure the rows above.
    lvTolerance->setUniformRowHeights(true);

    gbxTolerance = Prvek<QGroupBox>(this, "gbxTolerance");
    gbxTolerance->setTitle(QStringLiteral("Zvolte oblíbenou toleranci"));
    auto *pole = Prvek<platform::ComboBox>(gbxTolerance, "cbxPole");
    pole->addItems(presnost::TextyPoli());
    // H is a hole and h a shaft: a letter never picks the field of the other case
    pole->setLetterCase(platform::ComboBox::LetterCase::Exact);
    cbxPole = pole;
    cbxStupen = Prvek<platform::ComboBox>(gbxTolerance, "cbxStupen");
    cbxStupen->addItems(presnost::TextyStupnu());
    bbPridat = Prvek<QPushButton>(gbxTolerance, "bbPridat");
    bbPridat->setText(QStringLiteral("Přidat"));
    auto *volba = new QHBoxLayout(gbxTolerance);
    volba->addWidget(cbxPole);
    volba->addWidget(cbxStupen);
    volba->addWidget(bbPridat);

    bbSmazat = Prvek<QPushButton>(this, "bbSmazat");
    bbSmazat->setText(QStringLiteral("Smazat"));
    Bevel1 = Prvek<QFrame>(this, "Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    btnOK = Prvek<QPushButton>(this, "btnOK");
    btnOK->setText(QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnStorno = Prvek<QPushButton>(this, "btnStorno");
    btnStorno->setText(QStringLiteral("Storno"));

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(bbSmazat);
    tlacitka->addStretch(1);
    tlacitka->addWidget(btnOK);
    tlacitka->addWidget(btnStorno);
    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(lvTolerance, 1);
    rozvrzeni->addWidget(gbxTolerance);
    rozvrzeni->addWidget(Bevel1);
    rozvrzeni->addLayout(tlacitka);

    connect(bbPridat, &QPushButton::clicked, this, &TFormTolerance::bbPridatClick);
    connect(bbSmazat, &QPushButton::clicked, this, &TFormTolerance::bbSmazatClick);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (btnOKClick())
            accept();
    });
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

int TFormTolerance::Zobrazit()
{
    FormShow();
    return platform::execDialog(*this);
}

void TFormTolerance::FormShow()
{
    // A list left by an earlier Storno is dropped: the dialog shows the file or nothing.
    lvTolerance->clearItems();
    en20286::ZakladniUchylky.NactiSeznam(FNactene);
    lvTolerance->beginUpdate();
    for (qsizetype i = 0; i < FNactene.size(); ++i)
        lvTolerance->addItem(FNactene[i].Pole, { FNactene[i].Stupen })->setData(0, Nacteny, int(i));
    lvTolerance->endUpdate();
}

QList<TOblibenaTolerance> TFormTolerance::Polozky() const
{
    QList<TOblibenaTolerance> polozky;
    for (int i = 0; i < lvTolerance->itemCount(); ++i) {
        const platform::ListItem *polozka = lvTolerance->item(i);
        polozky.append({ polozka->caption(), polozka->subItem(0) });
        const QVariant nacteny = polozka->data(0, Nacteny);
        if (nacteny.isValid())
            polozky.last().Nezname = FNactene.value(nacteny.toInt()).Nezname;
    }
    return polozky;
}

void TFormTolerance::bbPridatClick()
{
    Retezce.PridatDoListView(lvTolerance, cbxPole->currentText(), cbxStupen->currentText(), -1);
    en20286::ZakladniUchylky.OznacitZmenu();
}

void TFormTolerance::bbSmazatClick()
{
    platform::ListItem *vybrana = lvTolerance->selectedItem();
    if (!vybrana) {
        Hlaseni.NeniVybrano();
        return;
    }
    if (Hlaseni.PotvrditSmazani())
        lvTolerance->removeItem(vybrana);
    en20286::ZakladniUchylky.OznacitZmenu();
}

bool TFormTolerance::btnOKClick()
{
    const platform::ListItem *vybrana = lvTolerance->selectedItem();
    sTolerancniPole = vybrana ? vybrana->caption() : QString();
    sTolerancniStupen = vybrana ? vybrana->subItem(0) : QString();
    if (en20286::ZakladniUchylky.Ulozeno())
        return true;
    const QList<TOblibenaTolerance> polozky = Polozky();
    // A list that could not be saved still differs from the file: the next showing reads the
    // file, so the rows are not let go without the user's choice.
    try {
        en20286::ZakladniUchylky.Ulozit(polozky);
        return true;
    } catch (const platform::Exception &e) {
        return SouborSeznamu::NabidnoutKopii(en20286::TZakladniUchylky::Obsah(polozky), e.message());
    }
}

namespace presnost {

const QStringList &TextyPoli()
{
    static const QStringList poli = [] {
        const QStringList hridele
            = QStringLiteral("a b c cd d e ef f fg g h js j k m n p r s t u v x y z za zb zc")
                  .split(QLatin1Char(' '));
        QStringList vse = hridele;
        for (const QString &p : hridele)
            vse << p.toUpper();
        return vse;
    }();
    return poli;
}

const QStringList &TextyStupnu()
{
    static const QStringList stupne = [] {
        QStringList s { QStringLiteral("01"), QStringLiteral("0") };
        for (int i = 1; i <= 18; ++i)
            s << QString::number(i);
        return s;
    }();
    return stupne;
}

void VybratOblibenou(platform::ComboBox *Pole, platform::ComboBox *Stupen)
{
    if (!FormTolerance)
        return;
    FormTolerance->sTolerancniPole.clear();
    FormTolerance->sTolerancniStupen.clear();
    if (FormTolerance->Zobrazit() != QDialog::Accepted)
        return;
    const auto vybrat = [](platform::ComboBox *Vyber, const QString &Text) {
        if (!Text.isEmpty())
            Vyber->choose(Vyber->findText(Text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    };
    vybrat(Pole, FormTolerance->sTolerancniPole);
    vybrat(Stupen, FormTolerance->sTolerancniStupen);
}

} // namespace presnost
