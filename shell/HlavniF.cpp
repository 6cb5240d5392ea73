#include "shell/HlavniF.h"

#include <QCloseEvent>

TFormHlavni *FormHlavni = nullptr;

TFormHlavni::TFormHlavni(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormHlavni"));
    setWindowTitle(convar::NazevAplikace);
    resize(1000, 700);
    FMenu.StylMenu = 0;
    FMenu.StinyMenu = true;
    FMenu.DruhAnimaceMenu = 1;
    FMenu.DobaTrvaniAnimaceMenu = 150;
    FMenu.SkryvatPolozkyMenu = false;
    FMenu.DobaSkryvaniPolozekMenu = 4000;
    FormCreate();
}

void TFormHlavni::FormCreate()
{
    convar::TNastaveniOkna okno;
    convar::CtiRegistr(okno);
    PouzitNastaveniOkna(okno);
    convar::FormatCisel = QLocale();
}

void TFormHlavni::PouzitNastaveniOkna(const convar::TNastaveniOkna &okno)
{
    for (auto [cil, zdroj] : {std::pair{&FMenu.StylMenu, &okno.StylMenu},
                              {&FMenu.DruhAnimaceMenu, &okno.DruhAnimaceMenu},
                              {&FMenu.DobaTrvaniAnimaceMenu, &okno.DobaTrvaniAnimaceMenu},
                              {&FMenu.DobaSkryvaniPolozekMenu, &okno.DobaSkryvaniPolozekMenu}})
        if (zdroj->has_value())
            *cil = *zdroj;
    if (okno.StinyMenu)
        FMenu.StinyMenu = okno.StinyMenu;
    if (okno.SkryvatPolozkyMenu)
        FMenu.SkryvatPolozkyMenu = okno.SkryvatPolozkyMenu;
    if (okno.Maximalni.value_or(false)) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    if (!okno.Vlevo && !okno.Nahore && !okno.Vyska && !okno.Sirka)
        return; // designed size, placed by the window manager
    QRect r = geometry();
    if (okno.Vlevo)
        r.moveLeft(*okno.Vlevo);
    if (okno.Nahore)
        r.moveTop(*okno.Nahore);
    if (okno.Vyska)
        r.setHeight(*okno.Vyska);
    if (okno.Sirka)
        r.setWidth(*okno.Sirka);
    setGeometry(r);
}

convar::TNastaveniOkna TFormHlavni::NastaveniOkna() const
{
    convar::TNastaveniOkna okno = FMenu;
    okno.Maximalni = isMaximized();
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    okno.Vlevo = r.left();
    okno.Nahore = r.top();
    okno.Vyska = r.height();
    okno.Sirka = r.width();
    okno.RezneRychlosti = 0;
    okno.ZaklUchPole = convar::ZaklUchPoleIdx;
    okno.ZaklUchStupen = convar::ZaklUchStupenIdx;
    return okno;
}

void TFormHlavni::FormClose()
{
    convar::ZapisRegistr(NastaveniOkna());
}

void TFormHlavni::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}
