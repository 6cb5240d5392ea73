#include "frame/VyberF.h"

#include "frame/DataModul.h"
#include "frame/KontextNapovedy.h"
#include "frame/convar.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QScreen>

#include <array>

TFormVyber *FormVyber = nullptr;

namespace {

constexpr int SirkaSeznamu = 176, VyskaSeznamu = 359;

const std::array<QString, 5> JmenaSeznamu { QStringLiteral("lvObrabeni"), QStringLiteral("lvPresnost"),
    QStringLiteral("lvMatematika"), QStringLiteral("lvPrevody"), QStringLiteral("lvPrehledy") };
const std::array<QString, 5> Skupiny { QStringLiteral("Obrábění"), QStringLiteral("Přesnost"),
    QStringLiteral("Matematika"), QStringLiteral("Převody"), QStringLiteral("Přehledy") };

QPushButton *Tlacitko(const QString &jmeno, const QString &text, int vlevo, QWidget *rodic)
{
    auto *tlacitko = new QPushButton(text, rodic);
    tlacitko->setObjectName(jmeno);
    tlacitko->setGeometry(vlevo, 367, 75, 25);
    return tlacitko;
}

} // namespace

QList<TFormVyber::TPolozka> TFormVyber::Polozky(int oblast)
{
    // The code follows the row's position, not its caption: the precision list skips B06 and
    // the reference list has no E05 (the ASCII page) but E14 third.
    switch (oblast) {
    case 0:
        return {
            { 4, QStringLiteral("Řezné rychlosti"), QStringLiteral("A01") },
            { 10, QStringLiteral("Odebraný materiál"), QStringLiteral("A02") },
            { 75, QStringLiteral("Hmotnost třísek"), QStringLiteral("A03") },
            { 76, QStringLiteral("Průřez třísky"), QStringLiteral("A04") },
            { 77, QStringLiteral("Tloušťka třísky"), QStringLiteral("A05") },
            { 78, QStringLiteral("Čas obrábění"), QStringLiteral("A06") },
            { 79, QStringLiteral("Jakost povrchu"), QStringLiteral("A07") },
            { 80, QStringLiteral("Kuželovitost"), QStringLiteral("A08") },
            { 81, QStringLiteral("Frézování závitů"), QStringLiteral("A09") },
            { 82, QStringLiteral("Špička vrtáku"), QStringLiteral("A10") },
            { 83, QStringLiteral("Předvrtání otvorů"), QStringLiteral("A11") },
            { 84, QStringLiteral("Pravidelné otvory"), QStringLiteral("A12") },
            { 85, QStringLiteral("Množství tepla"), QStringLiteral("A13") },
            { 86, QStringLiteral("Řezná síla"), QStringLiteral("A14") },
            { 87, QStringLiteral("Výkon"), QStringLiteral("A15") },
            { 88, QStringLiteral("Kroutící moment"), QStringLiteral("A16") },
        };
    case 1:
        return {
            { 67, QStringLiteral("Základní úchylky"), QStringLiteral("B01") },
            { 68, QStringLiteral("Všeobecné úchylky"), QStringLiteral("B02") },
            { 69, QStringLiteral("Všeobecné tolerance"), QStringLiteral("B03") },
            { 70, QStringLiteral("Geometrické tolerance"), QStringLiteral("B04") },
            { 71, QStringLiteral("Úchylky výkovků"), QStringLiteral("B05") },
            { 72, QStringLiteral("Tolerance odlitků"), QStringLiteral("B07") },
            { 73, QStringLiteral("Úchylky závitů"), QStringLiteral("B08") },
            { 74, QStringLiteral("Úchylky měrek"), QStringLiteral("B09") },
        };
    case 2:
        return {
            { 54, QStringLiteral("Prvočísla"), QStringLiteral("C01") },
            { 55, QStringLiteral("Goniometrické funkce"), QStringLiteral("C02") },
            { 56, QStringLiteral("Trojúhelník"), QStringLiteral("C03") },
            { 57, QStringLiteral("Pravoúhelník"), QStringLiteral("C04") },
            { 58, QStringLiteral("Kosoúhelník"), QStringLiteral("C05") },
            { 59, QStringLiteral("Lichoběžník"), QStringLiteral("C06") },
            { 60, QStringLiteral("Pravidelný mnohoúhelník"), QStringLiteral("C07") },
            { 61, QStringLiteral("Kruh"), QStringLiteral("C08") },
            { 62, QStringLiteral("Elipsa"), QStringLiteral("C09") },
            { 63, QStringLiteral("Mezi body"), QStringLiteral("C10") },
            { 64, QStringLiteral("Hranol"), QStringLiteral("C11") },
            { 65, QStringLiteral("Válec"), QStringLiteral("C12") },
            { 66, QStringLiteral("Koule"), QStringLiteral("C13") },
        };
    case 3:
        return {
            { 32, QStringLiteral("Tvrdosti materiálů"), QStringLiteral("D01") },
            { 33, QStringLiteral("Porovnání materiálů"), QStringLiteral("D02") },
            { 34, QStringLiteral("Jednotky"), QStringLiteral("D03") },
            { 50, QStringLiteral("Číselné soustavy"), QStringLiteral("D04") },
            { 51, QStringLiteral("Číslice"), QStringLiteral("D05") },
            { 52, QStringLiteral("Zobrazení úhlu"), QStringLiteral("D06") },
            { 53, QStringLiteral("Souřadnice"), QStringLiteral("D07") },
        };
    case 4:
        return {
            { 14, QStringLiteral("Předpony jednotek SI"), QStringLiteral("E01") },
            { 15, QStringLiteral("Jednotky SI"), QStringLiteral("E02") },
            { 27, QStringLiteral("Značky veličin"), QStringLiteral("E14") },
            { 16, QStringLiteral("Binární předpony"), QStringLiteral("E03") },
            { 17, QStringLiteral("Řecká abeceda"), QStringLiteral("E04") },
            { 19, QStringLiteral("CNC kódy"), QStringLiteral("E06") },
            { 20, QStringLiteral("Konstanty"), QStringLiteral("E07") },
            { 25, QStringLiteral("Formáty papírů"), QStringLiteral("E08") },
            { 26, QStringLiteral("Břitové destičky"), QStringLiteral("E09") },
            { 28, QStringLiteral("Nástrojové materiály"), QStringLiteral("E10") },
            { 29, QStringLiteral("Hmotnosti materiálů"), QStringLiteral("E11") },
            { 30, QStringLiteral("Převodová kola"), QStringLiteral("E12") },
            { 31, QStringLiteral("Technické symboly"), QStringLiteral("E13") },
        };
    default:
        return {};
    }
}

TFormVyber::TFormVyber(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormVyber"));
    // F1 here explains the whole program, not the page on screen.
    napoveda::NastavitBezStranky(this);
    setWindowTitle(QStringLiteral("Pelvantor 8 - Rychlý výběr položky"));
    setFixedSize(885, 400);
    QFont pismo(QStringLiteral("Tahoma"));
    pismo.setPixelSize(11);
    setFont(pismo);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 0, width(), 361);

    for (int oblast = 0; oblast < static_cast<int>(JmenaSeznamu.size()); ++oblast)
        FSeznamy.append(Seznam(oblast, JmenaSeznamu[oblast]));

    chkVyberPolozek = new platform::CheckBox(QStringLiteral("Při příštím spuštění již nezobrazovat"), this);
    chkVyberPolozek->setObjectName(QStringLiteral("chkVyberPolozek"));
    chkVyberPolozek->move(8, 371);
    chkVyberPolozek->adjustSize();

    OK = Tlacitko(QStringLiteral("OK"), QStringLiteral("OK"), 721, this);
    Storno = Tlacitko(QStringLiteral("Storno"), QStringLiteral("Storno"), 802, this);
    // Enter chooses Storno unless another button has the focus; Esc always does.
    Storno->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &TFormVyber::Potvrdit);
    connect(Storno, &QPushButton::clicked, this, &QDialog::reject);
}

platform::ListView *TFormVyber::Seznam(int oblast, const QString &jmeno)
{
    auto *seznam = new platform::ListView(Panel1);
    seznam->setObjectName(jmeno);
    seznam->setGeometry(1 + oblast * SirkaSeznamu, 1, SirkaSeznamu, VyskaSeznamu);
    seznam->addColumn(QStringLiteral("Položky"), 170);
    seznam->setColumnHeadersVisible(false);
    seznam->setGroupView(true);
    // the main menu's pictures (the data module is created before this window)
    seznam->setSmallImages(dm ? dm->ilHlavniMenu : nullptr);
    for (int skupina = 0; skupina < static_cast<int>(Skupiny.size()); ++skupina)
        seznam->addGroup(skupina, Skupiny[skupina], Qt::AlignHCenter);
    for (const TPolozka &polozka : Polozky(oblast))
        seznam->addItem(polozka.Nazev, {}, polozka.Obrazek, oblast);
    connect(seznam, &platform::ListView::selectItem, this,
        [this, oblast](
            platform::ListItem *polozka, bool vybrana) { lvSelectItem(oblast, polozka, vybrana); });
    seznam->installEventFilter(this);
    seznam->viewport()->installEventFilter(this);
    return seznam;
}

void TFormVyber::showEvent(QShowEvent *event)
{
    Umistit();
    QDialog::showEvent(event);
    Storno->setFocus(Qt::OtherFocusReason);
}

bool TFormVyber::eventFilter(QObject *objekt, QEvent *udalost)
{
    for (platform::ListView *seznam : std::as_const(FSeznamy)) {
        if (objekt == seznam && udalost->type() == QEvent::FocusIn)
            lvEnter(seznam);
        else if (objekt == seznam->viewport() && udalost->type() == QEvent::MouseButtonDblClick)
            Potvrdit();
    }
    return QDialog::eventFilter(objekt, udalost);
}

// The code is the selected row's: a row that loses the selection (another list entered, a row
// unselected) takes its code with it, so that OK opens only a calculation shown selected.
void TFormVyber::lvSelectItem(int oblast, platform::ListItem *polozka, bool vybrana)
{
    const QList<TPolozka> polozky = Polozky(oblast);
    const int index = polozka ? polozka->index() : -1;
    if (index < 0 || index >= polozky.size())
        return;
    if (vybrana)
        FKod = polozky[index].Kod;
    else if (FKod == polozky[index].Kod)
        FKod.clear();
}

void TFormVyber::lvEnter(platform::ListView *seznam)
{
    for (platform::ListView *jiny : std::as_const(FSeznamy))
        if (jiny != seznam)
            jiny->setSelectedItem(nullptr);
}

// OK and a double click on any list. Without a selection the stored command code stays, so
// the calculation restored from the settings opens as before.
void TFormVyber::Potvrdit()
{
    if (!FKod.isEmpty())
        convar::PosledniPrikaz = FKod;
    accept();
}

void TFormVyber::done(int vysledek)
{
    convar::VyberPolozek = !chkVyberPolozek->isChecked();
    QDialog::done(vysledek);
}

void TFormVyber::Umistit()
{
    QRect kolem;
    for (QWidget *okno : QApplication::topLevelWidgets()) {
        if (okno->objectName() == QLatin1String("FormHlavni") && okno->isVisible())
            kolem = okno->frameGeometry();
    }
    if (kolem.isNull()) {
        const QScreen *obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!obrazovka)
            return;
        kolem = obrazovka->availableGeometry();
    }
    QRect misto = frameGeometry();
    misto.moveCenter(kolem.center());
    move(misto.topLeft());
}
