#include "tests/shell/ZametaniStranek.h"

#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QTabBar>
#include <QTest>

namespace zametani {

int TOdpovedi::messageBox(const platform::MessageBoxRequest &request)
{
    Boxy << request.text;
    const int tlacitka = request.style & 0xF;
    if (tlacitka == platform::mb::YesNo || tlacitka == platform::mb::YesNoCancel)
        return platform::mb::IdNo;
    return platform::mb::IdOk;
}

int TOdpovedi::dialog(QDialog &)
{
    return QDialog::Rejected;
}

QLocale JazykProcesu()
{
    return QLocale::system().decimalPoint() == QLatin1Char(',')
        ? QLocale(QLocale::Czech, QLocale::Czechia)
        : QLocale(QLocale::English, QLocale::UnitedStates);
}

void RadkyStranek()
{
    QTest::addColumn<QString>("akce");
    for (const Prikazy::TPrikaz &p : Prikazy::Vse())
        QTest::addRow("%s %s", qPrintable(p.Kod), qPrintable(p.Nazev)) << p.Akce();
}

platform::TabSheet *Otevrit(TFormHlavni &Okno, const QString &Akce, QString &Kde)
{
    const Prikazy::TPrikaz *p = Prikazy::PodleAkce(Akce);
    if (!p)
        return nullptr;
    Kde = p->Kod + QLatin1Char(' ') + p->Nazev;
    Okno.Akce(Akce)->trigger();
    platform::TabSheet *list = Okno.List(p->List());
    return list && list->isVisible() ? list : nullptr;
}

void Rozvrhnout()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void Projit(QWidget *Oblast, const QString &Kde, const std::function<void(const QString &)> &Podlist)
{
    QList<platform::PageControl *> vnorene;
    for (platform::PageControl *pc : Oblast->findChildren<platform::PageControl *>()) {
        QWidget *rodic = pc->parentWidget();
        while (rodic != Oblast && !qobject_cast<platform::PageControl *>(rodic))
            rodic = rodic->parentWidget();
        if (rodic == Oblast)
            vnorene.append(pc);
    }
    if (vnorene.isEmpty()) {
        Podlist(Kde);
        return;
    }
    for (platform::PageControl *pc : std::as_const(vnorene)) {
        for (int i = 0; i < pc->pageCount(); ++i) {
            QTabBar *zalozky = pc->tabBar();
            if (zalozky->isVisible() && zalozky->isTabVisible(i))
                QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(i).center());
            else
                pc->setActivePageIndex(i);
            if (pc->activePageIndex() == i)
                Projit(pc->page(i), Kde + QStringLiteral(" / ") + pc->page(i)->caption(), Podlist);
        }
    }
}

} // namespace zametani
