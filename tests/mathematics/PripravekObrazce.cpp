#include "tests/mathematics/PripravekObrazce.h"

#include "frame/NahledF.h"
#include "frame/ObrazekF.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "shell/HlavniF.h"

#include <QTest>

namespace obrazec_test {

std::unique_ptr<TFormHlavni> Okno()
{
    if (!FormObrazek)
        FormObrazek = new TFormObrazek();
    if (!FormNahled)
        FormNahled = new TFormNahled();
    return pripravek::Okno(false);
}

void Zavrit(std::unique_ptr<TFormHlavni> &Okno)
{
    FormObrazek->hide();
    pripravek::Zavrit(Okno);
    testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
}

bool JeVstup(const QWidget *Pole)
{
    return platform::fieldBackground(Pole) == platform::toQColor(pripravek::Vstup);
}

void OveritChybu(const QList<platform::MessageBoxRequest> &Boxy, const QString &Zprava)
{
    QCOMPARE(Boxy.size(), 1);
    QCOMPARE(Boxy[0].title, QStringLiteral("Chyba"));
    QVERIFY(Boxy[0].style & platform::mb::IconError);
    QVERIFY2(Boxy[0].text.endsWith(QStringLiteral("CHYBA: ") + Zprava + QLatin1Char('.')),
        qPrintable(Boxy[0].text));
}

QString RadekTisku(const QString &Popis, const QString &Hodnota, const QString &Jednotka)
{
    return QStringLiteral("\\pard\\f1%1%2 %3 \\par").arg(Popis, -35).arg(Hodnota, 15).arg(Jednotka, -1);
}

} // namespace obrazec_test
