// The transmission-wheels sheet: the two outer sheets with their inner sheets, the result lists,
// the warning and the page's icon, and the bindings of the controls.
#include "tables/transmission_wheels/PrevodovaKolaL.h"

#include "frame/DataModul.h"
#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Tag.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListPrevodovaKola, TOblast::Prehledy, 12, "tsPrevodovaKola");

namespace {

constexpr int Kontext = 1624;

QString Nazev(const char *Vzor, QChar Pismeno)
{
    return QString::fromLatin1(Vzor).arg(Pismeno);
}

template<typename T> T *Prvek(T *Prvek, const QString &Nazev, int Tag = -1)
{
    Prvek->setObjectName(Nazev);
    platform::setTag(Prvek, Tag);
    napoveda::NastavitKontext(Prvek, Kontext);
    return Prvek;
}

QPushButton *Tlacitko(QWidget *Rodic, const QString &Nazev, const char *Titulek)
{
    return Prvek(new QPushButton(QString::fromUtf8(Titulek), Rodic), Nazev);
}

// The "Σ" button of a helper dialog (no help context, as the other speed buttons).
QToolButton *Soucet(QWidget *Rodic, const QString &Nazev)
{
    auto *t = new QToolButton(Rodic);
    t->setObjectName(Nazev);
    platform::setTag(t, -1);
    t->setText(QStringLiteral("Σ"));
    t->setAutoRaise(true);
    return t;
}

// Each row's label names its field: the warning line names a missing input by it.
void SvazatPopisky(const QList<TRadekVeliciny> &Radky)
{
    for (const TRadekVeliciny &r : Radky)
        r.Popisek->setBuddy(r.Pole);
}

platform::SpinEdit *Spin(const TRadekVeliciny &Radek, int Od, int Do, int Hodnota)
{
    platform::SpinEdit *s = Radek.Spin();
    s->setGroupSeparatorShown(false);
    s->setBounds(Od, Do);
    s->setValue(Hodnota);
    return s;
}

// A result list: read-only, whole-row selection, the columns dimension, symbol, value and unit.
platform::ListView *Vysledky(QWidget *Rodic, const char *Nazev)
{
    auto *lv = Prvek(new platform::ListView(Rodic), QLatin1String(Nazev));
    lv->addColumn(QStringLiteral("Rozměr"), 300);
    lv->addColumn(QStringLiteral("Značka"), 50);
    lv->addColumn(QStringLiteral("Hodnota"), 85, Qt::AlignRight);
    lv->addColumn(QString(), 40);
    for (int i = 0; i < 3; ++i)
        lv->setColumnTag(i, -1);
    lv->setContextMenuPolicy(Qt::CustomContextMenu);
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(lv);
    return lv;
}

// An inner page control of flat-button tabs with its two sheets laid out for rows.
platform::PageControl *Vnitrni(QWidget *Rodic, const char *Nazev,
    const std::pair<const char *, const char *> &Prvni, const std::pair<const char *, const char *> &Druhy)
{
    auto *pc = new platform::PageControl(Rodic);
    pc->setObjectName(QLatin1String(Nazev));
    pc->tabBar()->setDocumentMode(true);
    pc->tabBar()->setDrawBase(false);
    for (const auto &[list, titulek] : { Prvni, Druhy }) {
        platform::TabSheet *ts = pc->addPage(QLatin1String(list), QString::fromUtf8(titulek));
        platform::setTag(ts, -1);
    }
    return pc;
}

QGridLayout *Mrizka(QWidget *List)
{
    auto *svisle = new QVBoxLayout(List);
    svisle->setContentsMargins(8, 8, 8, 8);
    auto *mrizka = new QGridLayout;
    mrizka->setHorizontalSpacing(8);
    mrizka->setColumnMinimumWidth(2, 40);
    // The fields keep their width; the room left stays at the right.
    mrizka->setColumnStretch(4, 1);
    svisle->addLayout(mrizka);
    svisle->addStretch(1);
    return mrizka;
}

} // namespace

TListPrevodovaKola::TListPrevodovaKola()
    : TKostraListu("tsPrevodovaKola", "Převodová kola", "pcPevodovaKola")
{
    VytvoritObsah();
    Propojit();
}

void TListPrevodovaKola::VytvoritObsah()
{
    VytvoritRetezova();
    VytvoritOzubena();

    QHBoxLayout *spodek = Spodek(QStringLiteral("pnlPrevodovaKola"));
    lblPrevodovaKola = NovyPopisek(this, QStringLiteral("lblPrevodovaKola"), QString(), 0);
    lblPrevodovaKola->setWordWrap(true);
    QFont tucne = lblPrevodovaKola->font();
    tucne.setBold(true);
    lblPrevodovaKola->setFont(tucne);
    QPalette cervena = lblPrevodovaKola->palette();
    cervena.setColor(QPalette::WindowText, Qt::red);
    lblPrevodovaKola->setPalette(cervena);
    spodek->addWidget(lblPrevodovaKola, 1);
    imgPrevodovaKola = PridatIkonu(QStringLiteral("imgPrevodovaKola"),
        QStringLiteral(":/tables/transmission_wheels/art/prevodova-kola.svg"));

    pabPrevodovaKola = new QMenu(this);
    pabPrevodovaKola->setObjectName(QStringLiteral("pabPrevodovaKola"));
    pmnPkKopirovat = pabPrevodovaKola->addAction(QStringLiteral("Kopírovat hodnotu do schránky Windows"));
    pmnPkKopirovat->setObjectName(QStringLiteral("pmnPkKopirovat"));
    platform::setTag(pmnPkKopirovat, -1);
    pmnPkKopirovat->setEnabled(false);
}

void TListPrevodovaKola::VytvoritRetezova()
{
    tsPkRetezova = NovyPodlist("tsPkRetezova", "Řetězová kola");
    auto *svisle = new QVBoxLayout(tsPkRetezova);
    pcPkRetezovaKola = Vnitrni(tsPkRetezova, "pcPkRetezovaKola", { "tsPkRkSvarovany", "Svařovaný řetěz" },
        { "tsPkRkValeckovy", "Válečkový řetěz" });
    svisle->addWidget(pcPkRetezovaKola);

    using J = TJednotkaPole;
    platform::TabSheet *svar = pcPkRetezovaKola->page(0);
    QGridLayout *m = Mrizka(svar);
    rbtPkSrKratkoclankovy = Prvek(
        new QRadioButton(QStringLiteral("Krátkočlánkový"), svar), QStringLiteral("rbtPkSrKratkoclankovy"));
    rbtPkSrDlouhoclankovy = Prvek(
        new QRadioButton(QStringLiteral("Dlouhočlánkový"), svar), QStringLiteral("rbtPkSrDlouhoclankovy"));
    rbtPkSrKratkoclankovy->setChecked(true);
    m->addWidget(rbtPkSrKratkoclankovy, 0, 0);
    m->addWidget(rbtPkSrDlouhoclankovy, 0, 1);
    const QList<TRadekVeliciny> s = VytvoritRadky(svar, m, 1,
        {
            { "lblPkRkTloustka", "Tloušťka článku", "jvsePkRkTloustka", "lblPkRkTloustkaJ", "mm" },
            { "lblPkRkRoztec", "Rozteč", "jvcePkRkRoztec", "lblPkRkRoztecJ", "mm", J::Milimetr },
            { "lblPkRkSirka", "Vnější šířka článku", "jvcePkRkSirka", "lblPkRkSirkaJ", "mm", J::Milimetr },
            { "lblPkRkZubu", "Počet zubů", "jvsePkRkZubu", nullptr, "" },
        },
        Kontext);
    SvazatPopisky(s);
    jvsePkRkTloustka = Spin(s[0], 1, 99, 1);
    jvcePkRkRoztec = s[1].Cislo();
    jvcePkRkSirka = s[2].Cislo();
    jvsePkRkZubu = Spin(s[3], 4, 99, 4);
    btnPkRkVyber = Tlacitko(svar, QStringLiteral("btnPkRkVyber"), "Výběr...");
    btnPkRkVypocet = Tlacitko(svar, QStringLiteral("btnPkRkVypocet"), "Výpočet");
    m->addWidget(btnPkRkVyber, 1, 3);
    m->addWidget(btnPkRkVypocet, 4, 3);

    platform::TabSheet *val = pcPkRetezovaKola->page(1);
    m = Mrizka(val);
    const QList<TRadekVeliciny> v = VytvoritRadky(val, m, 0,
        {
            { "lblPkRkPrumerV", "Průměr válečku", "jvcePkRkPrumerV", "lblPkRkPrumerVJ", "mm" },
            { "lblPkRkRoztecV", "Rozteč", "jvcePkRkRoztecV", "lblPkRkRoztecVJ", "mm" },
            { "lblPkRkSirkaV", "Vnitřní šířka článku", "jvcePkRkSirkaV", "lblPkRkSirkaVJ", "mm" },
            { "lblPkRkZubuV", "Počet zubů", "jvsePkRkZubuV", nullptr, "" },
        },
        Kontext);
    SvazatPopisky(v);
    jvcePkRkPrumerV = v[0].Cislo();
    jvcePkRkRoztecV = v[1].Cislo();
    jvcePkRkSirkaV = v[2].Cislo();
    jvsePkRkZubuV = Spin(v[3], 4, 99, 4);
    btnPkRkVyberV = new QPushButton(QStringLiteral("Výběr..."), val);
    btnPkRkVyberV->setObjectName(QStringLiteral("btnPkRkVyberV"));
    platform::setTag(btnPkRkVyberV, -1);
    btnPkRkVypocetV = Tlacitko(val, QStringLiteral("btnPkRkVypocetV"), "Výpočet");
    m->addWidget(btnPkRkVyberV, 0, 3);
    m->addWidget(btnPkRkVypocetV, 3, 3);

    lvPkRetezova = Vysledky(tsPkRetezova, "lvPkRetezova");
    svisle->addWidget(lvPkRetezova, 1);
}

void TListPrevodovaKola::VytvoritOzubena()
{
    tsPkOzubena = NovyPodlist("tsPkOzubena", "Ozubená kola");
    auto *svisle = new QVBoxLayout(tsPkOzubena);
    pcPkOzubenaKola = Vnitrni(
        tsPkOzubena, "pcPkOzubenaKola", { "tsPkOkPrime", "Přímé ozubení" }, { "tsPkOkSikme", "Šikmé zuby" });
    svisle->addWidget(pcPkOzubenaKola);
    Prime = VytvoritOzubeni(pcPkOzubenaKola->page(0), QLatin1Char('P'), false);
    Sikme = VytvoritOzubeni(pcPkOzubenaKola->page(1), QLatin1Char('S'), true);
    lvPkOzubena = Vysledky(tsPkOzubena, "lvPkOzubena");
    svisle->addWidget(lvPkOzubena, 1);
}

TListPrevodovaKola::TOzubeni TListPrevodovaKola::VytvoritOzubeni(
    platform::TabSheet *List, QChar Pismeno, bool Sikme)
{
    TOzubeni o;
    // The module and the angles at the top, the driving and the driven wheel side by side below.
    auto *svisle = new QVBoxLayout(List);
    auto *mrizka = new QGridLayout;
    mrizka->setColumnMinimumWidth(2, 40);
    mrizka->setColumnStretch(4, 1);
    svisle->addLayout(mrizka);
    auto *vodorovne = new QHBoxLayout;
    svisle->addLayout(vodorovne);
    svisle->addStretch(1);

    auto *lblModul = NovyPopisek(List, Nazev("lblPkOkModul%1", Pismeno), QStringLiteral("Modul"), -1);
    lblModul->setContentsMargins(6, 0, 0, 0);
    o.cbeModul = Prvek(new platform::ComboBox(List), Nazev("cbePkOkModul%1", Pismeno));
    o.cbeModul->setEditable(true);
    o.cbeModul->setInsertPolicy(QComboBox::NoInsert);
    // Free typing: a typed module stays as typed, never completed to a listed one.
    o.cbeModul->setCompleter(nullptr);
    o.cbeModul->setTakesNumbers(true);
    if (dm && dm->ilModuly)
        o.cbeModul->setIconSize(dm->ilModuly->imageSize());
    hlavni::SvazatFokus(o.cbeModul);
    lblModul->setBuddy(o.cbeModul);
    o.sbtModul = Soucet(List, Nazev("sbtPkOkModul%1", Pismeno));
    auto *modul = new QHBoxLayout;
    modul->addWidget(o.cbeModul, 1);
    modul->addWidget(o.sbtModul);
    mrizka->addWidget(lblModul, 0, 0);
    mrizka->addLayout(modul, 0, 1);
    mrizka->addWidget(NovyPopisek(List, Nazev("lblPkOkModul%1J", Pismeno), QStringLiteral("mm"), 0), 0, 2);

    QList<TPopisRadku> uhly;
    const QByteArray uhel = Nazev("jvcePkOkUhel%1", Pismeno).toLatin1();
    const QByteArray lblUhel = Nazev("lblPkOkUhel%1", Pismeno).toLatin1();
    uhly.append({ lblUhel.constData(), "Úhel záběru", uhel.constData(), "lblPkOkUhelJ", "°" });
    if (Sikme)
        uhly.append({ "lblPkOkSklonS", "Úhel sklonu zubu", "jvcePkOkSklonS", "lblPkOkSklonSJ", "°" });
    const QList<TRadekVeliciny> r = VytvoritRadky(List, mrizka, 1, uhly, Kontext);
    SvazatPopisky(r);
    o.jvceUhel = r[0].Cislo();
    o.jvceUhel->setValue(20);
    if (Sikme) {
        o.jvceSklon = r[1].Cislo();
        o.jvceSklon->setZeroEmpty(false);
        o.jvceSklon->setValue(0);
        o.sbtSklon = Soucet(List, QStringLiteral("sbtPkOkSklonSJ"));
        mrizka->addWidget(o.sbtSklon, 2, 3);
    }
    o.btnVypocet = Tlacitko(List, Nazev("btnPkOkVypocet%1", Pismeno), "Výpočet");
    mrizka->addWidget(o.btnVypocet, 0, 4, Qt::AlignRight);

    // The driving and the driven wheel, each with its teeth and speed.
    const auto kolo = [&](const char *Skupina, const char *Titulek, QChar Konec, platform::SpinEdit *&Zubu,
                          platform::SpinEdit *&Otacek) {
        auto *gb = Prvek(new QGroupBox(QString::fromUtf8(Titulek), List), Nazev(Skupina, Pismeno));
        auto *m = new QGridLayout(gb);
        const QByteArray z = (Nazev("jvsePkOkZubu%1", Pismeno) + Konec).toLatin1();
        const QByteArray n = (Nazev("jvsePkOkOtacek%1", Pismeno) + Konec).toLatin1();
        const QByteArray lz = (Nazev("lblPkOkZubu%1", Pismeno) + Konec).toLatin1();
        const QByteArray ln = (Nazev("lblPkOkOtacek%1", Pismeno) + Konec).toLatin1();
        const QList<TRadekVeliciny> radky = VytvoritRadky(gb, m, 0,
            {
                { lz.constData(), "Počet zubů", z.constData(), nullptr, "" },
                { ln.constData(), "Otáčky", n.constData(), "lblPkOkOtacekJ", "1/min" },
            },
            Kontext);
        SvazatPopisky(radky);
        Zubu = Spin(radky[0], 1, 999, 4);
        Otacek = Spin(radky[1], 1, 9999, 1);
        vodorovne->addWidget(gb, 0, Qt::AlignTop);
        return m;
    };
    kolo("gbPkOkHnaci%1", "Hnací kolo", QLatin1Char('c'), o.jvseZubuC, o.jvseOtacekC);
    QGridLayout *hnane = kolo("gbPkOkHnane%1", "Hnané kolo", QLatin1Char('n'), o.jvseZubuN, o.jvseOtacekN);
    o.btnZubuN = Tlacitko(List, Nazev("btnPkOkZubu%1n", Pismeno), "Počet zubů");
    o.btnOtacekN = Tlacitko(List, Nazev("btnPkOkOtacek%1n", Pismeno), "Počet otáček");
    hnane->addWidget(o.btnZubuN, 0, 3);
    hnane->addWidget(o.btnOtacekN, 1, 3);
    hnane->setColumnMinimumWidth(2, 40);
    vodorovne->addStretch(1);
    return o;
}

void TListPrevodovaKola::Propojit()
{
    connect(Stranky(), &platform::PageControl::activePageChanged, this,
        &TListPrevodovaKola::pcPevodovaKolaChange);
    connect(pcPkRetezovaKola, &platform::PageControl::activePageChanged, this,
        &TListPrevodovaKola::pcPkRetezovaKolaChange);
    connect(pcPkOzubenaKola, &platform::PageControl::activePageChanged, this,
        &TListPrevodovaKola::pcPkOzubenaKolaChange);
    for (platform::SpinEdit *s : { jvsePkRkTloustka, jvsePkRkZubu, jvsePkRkZubuV })
        connect(s, &platform::SpinEdit::changed, this, &TListPrevodovaKola::pcPkRetezovaKolaChange);
    for (platform::NumericEdit *c :
        { jvcePkRkRoztec, jvcePkRkSirka, jvcePkRkPrumerV, jvcePkRkRoztecV, jvcePkRkSirkaV })
        connect(c, &platform::NumericEdit::changed, this, &TListPrevodovaKola::pcPkRetezovaKolaChange);
    for (QRadioButton *r : { rbtPkSrKratkoclankovy, rbtPkSrDlouhoclankovy })
        connect(r, &QRadioButton::clicked, this, &TListPrevodovaKola::rbtPkSrKratkoclankovyClick);
    connect(btnPkRkVyber, &QPushButton::clicked, this, &TListPrevodovaKola::btnPkRkVyberClick);
    connect(btnPkRkVyberV, &QPushButton::clicked, this, &TListPrevodovaKola::btnPkRkVyberVClick);
    connect(btnPkRkVypocet, &QPushButton::clicked, this, &TListPrevodovaKola::btnPkRkVypocetClick);
    connect(btnPkRkVypocetV, &QPushButton::clicked, this, &TListPrevodovaKola::btnPkRkVypocetVClick);
    connect(Prime.btnVypocet, &QPushButton::clicked, this, &TListPrevodovaKola::btnPkOkVypocetPClick);
    connect(Sikme.btnVypocet, &QPushButton::clicked, this, &TListPrevodovaKola::btnPkOkVypocetSClick);
    connect(Sikme.sbtSklon, &QToolButton::clicked, this, &TListPrevodovaKola::sbtPkOkSklonSJClick);
    PropojitOzubeni(Prime);
    PropojitOzubeni(Sikme);
    for (platform::ListView *lv : { lvPkRetezova, lvPkOzubena }) {
        connect(lv, &QWidget::customContextMenuRequested, this, [this, lv](const QPoint &Misto) {
            pabPrevodovaKolaPopup();
            pabPrevodovaKola->popup(lv->viewport()->mapToGlobal(Misto));
        });
        connect(lv, &platform::ListView::listItemDoubleClicked, this, [this, lv] { lvPkDblClick(lv); });
    }
    connect(pmnPkKopirovat, &QAction::triggered, this, &TListPrevodovaKola::KopirovatPrevodovaKolaClick);
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aPrevodovaKola"), this, [this](QObject *Sender) { aPrevodovaKolaExecute(Sender); });
}

void TListPrevodovaKola::PropojitOzubeni(const TOzubeni &Ozubeni)
{
    connect(Ozubeni.cbeModul, &platform::ComboBox::changed, this, &TListPrevodovaKola::pcPkOzubenaKolaChange);
    for (platform::NumericEdit *c : { Ozubeni.jvceUhel, Ozubeni.jvceSklon }) {
        if (c)
            connect(c, &platform::NumericEdit::changed, this, &TListPrevodovaKola::pcPkOzubenaKolaChange);
    }
    for (platform::SpinEdit *s :
        { Ozubeni.jvseZubuC, Ozubeni.jvseOtacekC, Ozubeni.jvseZubuN, Ozubeni.jvseOtacekN })
        connect(s, &platform::SpinEdit::changed, this, &TListPrevodovaKola::pcPkOzubenaKolaChange);
    const TOzubeni *o = &Ozubeni;
    connect(Ozubeni.btnZubuN, &QPushButton::clicked, this, [this, o] { btnPkOkZubuNClick(*o); });
    connect(Ozubeni.btnOtacekN, &QPushButton::clicked, this, [this, o] { btnPkOkOtacekNClick(*o); });
    connect(Ozubeni.sbtModul, &QToolButton::clicked, this, [this, o] { sbtPkOkModulClick(*o); });
}
