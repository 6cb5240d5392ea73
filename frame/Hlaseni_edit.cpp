#include "frame/Hlaseni.h"

#include "platform/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// MulDiv of the platform: a * b / c rounded to the nearest integer.
int MulDiv(int a, int b, int c)
{
    return static_cast<int>((static_cast<qint64>(a) * b * 2 + c) / (2 * c));
}

} // namespace

bool THlaseni::EditDialog(
    const QString &Nadpis, const QString &Popisek, const QString &BtnOK, QString &Value) const
{
    return ZobrazitVstup(Nadpis, Popisek, BtnOK, nullptr, Value, {});
}

bool THlaseni::VstupniDialog(const QString &Nadpis, const QString &Popisek, const QString &BtnOK,
    const QString &BtnX, QString &Value, const std::function<void(QLineEdit *)> &Priprava) const
{
    return ZobrazitVstup(Nadpis, Popisek, BtnOK, &BtnX, Value, Priprava);
}

bool THlaseni::ZobrazitVstup(const QString &Nadpis, const QString &Popisek, const QString &BtnOK,
    const QString *BtnX, QString &Value, const std::function<void(QLineEdit *)> &Priprava) const
{
    QDialog okno(QApplication::activeWindow(), Qt::Tool);
    okno.setObjectName(QStringLiteral("EditDialog"));
    okno.setWindowTitle(Nadpis);
    // Dialog units: the average width of the alphabet and the line height of the window's font.
    const QFontMetrics fm(okno.font());
    const QString abeceda = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int X = fm.horizontalAdvance(abeceda) / 52;
    const int Y = fm.height();

    auto *popisek = new QLabel(Popisek, &okno);
    popisek->setWordWrap(true);
    popisek->setGeometry(MulDiv(8, X, 4), MulDiv(8, Y, 8), MulDiv(164, X, 4), 0);
    popisek->setFixedWidth(MulDiv(164, X, 4));
    popisek->adjustSize();

    auto *edit = new QLineEdit(Value, &okno);
    edit->setObjectName(QStringLiteral("Edit"));
    edit->setMaxLength(255);
    edit->setGeometry(
        popisek->x(), popisek->y() + popisek->height() + 5, MulDiv(164, X, 4), edit->sizeHint().height());
    edit->selectAll();
    if (Priprava)
        Priprava(edit);

    const int tlacitkaY = edit->y() + edit->height() + 15;
    const int sirka = MulDiv(50, X, 4);
    const int vyska = MulDiv(14, Y, 8);
    auto *ok = new QPushButton(BtnOK, &okno);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &okno, &QDialog::accept);
    ok->setGeometry(MulDiv(BtnX ? 38 : 65, X, 4), tlacitkaY, sirka, vyska);
    if (BtnX) {
        auto *zrusit = new QPushButton(*BtnX, &okno);
        zrusit->setObjectName(QStringLiteral("Cancel"));
        QObject::connect(zrusit, &QPushButton::clicked, &okno, &QDialog::reject);
        zrusit->setGeometry(MulDiv(92, X, 4), tlacitkaY, sirka, vyska);
    }
    okno.setFixedSize(MulDiv(180, X, 4), tlacitkaY + vyska + 13);

    if (platform::execDialog(okno) != QDialog::Accepted)
        return false;
    Value = edit->text();
    return true;
}
