#include "frame/OAplikaciF.h"

#include "frame/Hlaseni.h"
#include "frame/KontextNapovedy.h"
#include "frame/SoubUtility.h"
#include "frame/convar.h"
#include "platform/Exception.h"
#include "platform/Modal.h"
#include "platform/widgets/FieldPalette.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <numbers>

TFormOAplikaci *FormOAplikaci = nullptr;

namespace {

constexpr int Sirka = 471, Vyska = 283, Okraj = 8;
const QString Tahoma = QStringLiteral("Tahoma");
const QString DesignPrava = QStringLiteral("Copyright");
const QString WebovaAdresa = QStringLiteral("https://www.kwerta.cz/pelvantor");

// Concentric ellipses in fixed steps from the edge colour to the centre colour.
class EllipticGradient : public QWidget
{
public:
    EllipticGradient(const QColor &centre, const QColor &edge, int steps, QWidget *parent)
        : QWidget(parent)
        , m_centre(centre)
        , m_edge(edge)
        , m_steps(steps)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.fillRect(rect(), m_edge);
        // the outermost ellipse passes through the corners
        const QPointF centre = QRectF(rect()).center();
        const qreal rx = width() / std::numbers::sqrt2, ry = height() / std::numbers::sqrt2;
        for (int i = 0; i < m_steps; ++i) {
            const qreal t = qreal(i) / (m_steps - 1);
            painter.setBrush(QColor::fromRgbF(m_edge.redF() + (m_centre.redF() - m_edge.redF()) * t,
                m_edge.greenF() + (m_centre.greenF() - m_edge.greenF()) * t,
                m_edge.blueF() + (m_centre.blueF() - m_edge.blueF()) * t));
            const qreal scale = 1.0 - qreal(i) / m_steps;
            painter.drawEllipse(centre, rx * scale, ry * scale);
        }
    }

private:
    QColor m_centre, m_edge;
    int m_steps;
};

QLabel *Popisek(const QString &jmeno, const QString &text, int tag, QWidget *rodic)
{
    auto *popisek = new QLabel(text, rodic);
    popisek->setObjectName(jmeno);
    popisek->setProperty("Tag", tag);
    return popisek;
}

QFont Pismo(int pixely, bool tucne)
{
    QFont pismo(Tahoma);
    pismo.setPixelSize(pixely);
    pismo.setBold(tucne);
    return pismo;
}

QFrame *Cara(const QString &jmeno, int nahore, QWidget *rodic)
{
    auto *cara = new QFrame(rodic);
    cara->setObjectName(jmeno);
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    cara->setGeometry(Okraj, nahore, Sirka - 2 * Okraj, 2);
    return cara;
}

} // namespace

TFormOAplikaci::TFormOAplikaci(QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , FSouborProgramu(QCoreApplication::applicationFilePath())
{
    setObjectName(QStringLiteral("FormOAplikaci"));
    // F1 here explains the whole program, not the page on screen.
    napoveda::NastavitBezStranky(this);
    setProperty("Tag", -1);
    setWindowTitle(QStringLiteral("O aplikaci"));
    setFixedSize(Sirka, Vyska);
    setFont(Pismo(11, false));

    // cream (#FFFBF0) in the middle, sky blue (#A6CAF0) at the edges
    JvGradient1 = new EllipticGradient(QColor(0xFF, 0xFB, 0xF0), QColor(0xA6, 0xCA, 0xF0), 50, this);
    JvGradient1->setObjectName(QStringLiteral("JvGradient1"));
    JvGradient1->setGeometry(0, 0, Sirka, Vyska);

    Label1 = Popisek(QStringLiteral("Label1"), QStringLiteral("Pelvantor 8"), 0, this);
    Label1->setFont(Pismo(32, true));
    platform::setCaptionColor(Label1, QColor(0x00, 0x00, 0x80));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setGeometry(0, 8, Sirka, 42);

    lblPopis = Popisek(
        QStringLiteral("lblPopis"), QStringLiteral("Strojírenské výpočty, převody a přehledy"), -1, this);
    lblPopis->setFont(Pismo(16, false));
    lblPopis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPopis->setGeometry(0, 53, Sirka, 22);

    Bevel1 = Cara(QStringLiteral("Bevel1"), 80, this);
    Bevel2 = Cara(QStringLiteral("Bevel2"), 120, this);

    lblVerzePopis = Popisek(QStringLiteral("lblVerzePopis"), QStringLiteral("Verze:"), -1, this);
    lblVerzePopis->setFont(Pismo(11, true));
    lblVerzePopis->setGeometry(Okraj, 93, 58, 16);

    lblVerze = Popisek(QStringLiteral("lblVerze"), QString(), 0, this);
    lblVerze->setFont(Pismo(11, true));
    lblVerze->setGeometry(68, 93, 180, 16);

    lblDatum = Popisek(QStringLiteral("lblDatum"), QString(), 0, this);
    lblDatum->setFont(Pismo(11, true));
    lblDatum->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblDatum->setGeometry(Sirka - Okraj - 180, 93, 180, 16);

    lblPlatforma = Popisek(QStringLiteral("lblPlatforma"), QStringLiteral("?-bit"), 0, this);
    lblPlatforma->setFont(Pismo(11, true));
    lblPlatforma->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblPlatforma->setGeometry(Sirka - Okraj - 100, 4, 100, 16);

    lblPrava = Popisek(QStringLiteral("lblPrava"), DesignPrava, 0, this);
    lblPrava->setGeometry(Okraj, 142, Sirka - 2 * Okraj, 16);

    lblKnihovny = Popisek(QStringLiteral("lblKnihovny"),
        QStringLiteral("Uživatelské rozhraní je postaveno na knihovně Qt 6, "
                       "kterou lze šířit za podmínek licence GNU LGPL verze 3."),
        -1, this);
    lblKnihovny->setWordWrap(true);
    lblKnihovny->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblKnihovny->setGeometry(Okraj, 168, Sirka - 2 * Okraj, 32);

    Label5 = Popisek(QStringLiteral("Label5"), WebovaAdresa, 0, this);
    QFont odkaz = Pismo(11, false);
    odkaz.setUnderline(true);
    Label5->setFont(odkaz);
    platform::setCaptionColor(Label5, QColor(0x00, 0x00, 0xff));
    Label5->setCursor(Qt::PointingHandCursor);
    Label5->setMouseTracking(true);
    Label5->move(Okraj, 256);
    Label5->adjustSize();
    Label5->installEventFilter(this);

    btnOK = new QPushButton(QStringLiteral("Zavřít"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setProperty("Tag", -1);
    btnOK->setAutoDefault(false);
    btnOK->setGeometry(388, 250, 75, 25);
    // Esc closes the dialog the same way
    connect(btnOK, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormOAplikaci::showEvent(QShowEvent *event)
{
    Umistit();
    QDialog::showEvent(event);
    FormShow();
}

void TFormOAplikaci::FormShow()
{
    try {
        lblVerze->setText(SouboroveInfo.Verze(FSouborProgramu, vtOprava));
        const double upraveno = SouboroveInfo.CasSouboru(FSouborProgramu, csUpraveno);
        lblDatum->setText(QLocale().toString(ZDennihoCisla(upraveno).date(), QLocale::ShortFormat));
        // the designed caption is the base on every show
        lblPrava->setText(DesignPrava + QStringLiteral("  ")
            + SouboroveInfo.SouborovaInformace(FSouborProgramu, viAutorskaPrava));
        lblPlatforma->setText(SouboroveInfo.SouborovaInformace(FSouborProgramu, viKomentare));
    } catch (const platform::Exception &e) {
        Hlaseni.Dialog(tdChyba, convar::ChybaKroku(QStringLiteral("0802001"), e.message()),
            convar::NadpisChyby(), platform::mb::Ok);
    }
}

bool TFormOAplikaci::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == Label5) {
        switch (udalost->type()) {
        case QEvent::MouseButtonRelease: {
            const auto *mys = static_cast<QMouseEvent *>(udalost);
            if (mys->button() == Qt::LeftButton && Label5->rect().contains(mys->position().toPoint()))
                Label5Click();
            break;
        }
        case QEvent::MouseMove:
            Label5MouseMove();
            break;
        case QEvent::Leave:
            Label5MouseLeave();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TFormOAplikaci::Label5Click()
{
    QDesktopServices::openUrl(QUrl(Label5->text()));
}

void TFormOAplikaci::Label5MouseMove()
{
    QFont pismo = Label5->font();
    pismo.setBold(true);
    Label5->setFont(pismo);
    Label5->adjustSize();
}

void TFormOAplikaci::Label5MouseLeave()
{
    QFont pismo = Label5->font();
    pismo.setBold(false);
    pismo.setUnderline(false);
    Label5->setFont(pismo);
    Label5->adjustSize();
}

void TFormOAplikaci::Umistit()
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
