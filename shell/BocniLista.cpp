#include "shell/BocniLista.h"

#include "platform/widgets/FieldPalette.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>

namespace {

const QColor Pozadi(0xe8, 0xec, 0xf1);
const QColor Okraj(0xc5, 0xcc, 0xd6);
const QColor Nadpis(0x5a, 0x67, 0x78);
const QColor Text(0x1f, 0x2a, 0x37);
const QColor Pod(0xd5, 0xdd, 0xe7);
const QColor Zvolena(0x2f, 0x6d, 0xb5);
const QColor Vypnuta(0x9a, 0xa3, 0xad);

// Around the caption of an item, and the gap between an item and the bar's edges beyond the
// bar's own margin.
constexpr int Vodorovne = 8, Svisle = 5, OdKraje = 0;

QFont Tucne(QFont pismo)
{
    pismo.setBold(true);
    return pismo;
}

} // namespace

TBocniLista::TBocniLista(QWidget *parent)
    : QToolBar(parent)
{
    setOrientation(Qt::Vertical);
    setMovable(false);
    setFloatable(false);
    setContentsMargins(0, 4, 1, 4);
    layout()->setSpacing(1);
}

QLabel *TBocniLista::PridatNadpis(const QString &Text)
{
    auto *nadpis = new QLabel(Text, this);
    platform::setCaptionColor(nadpis, Nadpis, true);
    nadpis->setContentsMargins(8, 8, 8, 6);
    addWidget(nadpis);
    return nadpis;
}

void TBocniLista::paintEvent(QPaintEvent *)
{
    QPainter malir(this);
    malir.fillRect(rect(), Pozadi);
    malir.setPen(Okraj);
    malir.drawLine(width() - 1, 0, width() - 1, height());
}

TPolozkaBocniListy::TPolozkaBocniListy(const QString &Text, QWidget *parent)
    : QPushButton(Text, parent)
{
    setFont(Tucne(font()));
    setCheckable(true);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
}

QSize TPolozkaBocniListy::sizeHint() const
{
    const QFontMetrics m(font());
    return { m.horizontalAdvance(text()) + 2 * (Vodorovne + OdKraje), m.height() + 2 * Svisle };
}

QSize TPolozkaBocniListy::minimumSizeHint() const
{
    return { 2 * (Vodorovne + OdKraje), sizeHint().height() };
}

void TPolozkaBocniListy::paintEvent(QPaintEvent *)
{
    QPainter malir(this);
    malir.setRenderHint(QPainter::Antialiasing);
    const QRectF polozka = QRectF(rect()).adjusted(OdKraje, 0, -OdKraje, 0);
    QColor barvaTextu = Text;
    if (!isEnabled()) {
        barvaTextu = Vypnuta;
    } else if (isChecked()) {
        malir.setPen(Qt::NoPen);
        malir.setBrush(Zvolena);
        malir.drawRoundedRect(polozka, 3, 3);
        barvaTextu = Qt::white;
    } else if (underMouse()) {
        malir.setPen(Qt::NoPen);
        malir.setBrush(Pod);
        malir.drawRoundedRect(polozka, 3, 3);
    }
    malir.setPen(barvaTextu);
    const QRectF text = polozka.adjusted(Vodorovne, 0, -Vodorovne, 0);
    malir.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
        fontMetrics().elidedText(this->text(), Qt::ElideRight, qRound(text.width())));
}
