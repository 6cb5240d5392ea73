#include "frame/JazykXML.h"
#include "frame/Obrazky.h"
#include "frame/Vlastnosti.h"
#include "platform/XmlDocument.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/TabSheet.h"
#include "platform/widgets/Tag.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"
#include "tests/shell/OknoTestu.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Every object of a window as its translation visits them: children depth-first, windows of
// their own left out (their menus excepted).
void Komponenty(const QObject *rodic, QList<QObject *> &seznam)
{
    for (QObject *dite : rodic->children()) {
        auto *okno = qobject_cast<QWidget *>(dite);
        if (okno && okno->isWindow() && !qobject_cast<QMenu *>(okno))
            continue;
        seznam << dite;
        Komponenty(dite, seznam);
    }
}

// The keys of section FormHlavni whose texts the main window shows: the top-level items of the
// menu bar and the side bars, and every translated object that has a design text.
QStringList KliceHlavnihoOkna(TFormHlavni &okno)
{
    QStringList klice;
    for (QAction *a : okno.ActionMainMenuBar1()->actions())
        klice << QStringLiteral("Nabidka%1").arg(platform::tagOf(a->menu()));
    for (QPushButton *polozka : okno.findChildren<QPushButton *>()) {
        if (polozka->property("NabidkaTag").isValid())
            klice << QStringLiteral("Nabidka%1").arg(polozka->property("NabidkaTag").toInt());
    }
    QList<QObject *> komponenty;
    Komponenty(&okno, komponenty);
    for (QObject *k : std::as_const(komponenty)) {
        const int tag = platform::tagOf(k);
        const QString n = k->objectName();
        if (tag < 0) {
            if (auto *akce = qobject_cast<QAction *>(k)) {
                if (!akce->text().isEmpty())
                    klice << n;
            } else if (auto *list = qobject_cast<platform::TabSheet *>(k)) {
                if (!list->caption().isEmpty())
                    klice << n;
            } else if (auto *volba = qobject_cast<platform::RadioGroup *>(k)) {
                // An item without its text would show "?".
                for (int i = 0; i < volba->itemCount(); ++i)
                    klice << n + QString::number(i);
            }
            if (!Vlastnosti::hintOf(k).isEmpty())
                klice << n + QStringLiteral("-H");
        } else if (tag > 0 && (qobject_cast<QToolButton *>(k) || qobject_cast<QLabel *>(k))) {
            klice << QStringLiteral("K%1").arg(tag);
        }
    }
    if (platform::tagOf(&okno) == -1)
        klice << okno.objectName();
    return klice;
}

} // namespace

class tst_HlavniJazyk : public QObject
{
    Q_OBJECT

private:
    platform::XmlDocument FJazyk;

    QDomElement Prvek(const QString &sekce, const QString &klic) const
    {
        return FJazyk.root().firstChildElement(sekce).firstChildElement(klic);
    }

private Q_SLOTS:
    void initTestCase()
    {
        oknotestu::CistyStart();
        QVERIFY(FJazyk.load(QStringLiteral("lng/pelvant.xml")));
    }

    void cleanup() { testsupport::modals().verifyAllUsed(); }

    void kazdyKlicHlavnihoOknaMaText()
    {
        auto okno = oknotestu::NoveOkno();
        // Every sheet built, as when each calculation has been opened.
        for (const Prikazy::TPrikaz &p : Prikazy::Vse())
            QVERIFY(okno->List(p.List()));
        const QStringList klice = KliceHlavnihoOkna(*okno);
        // At least 9 menus, 58 side-bar items, 81 actions with their hints and 64 sheets.
        QVERIFY2(klice.size() >= 293, qPrintable(QString::number(klice.size())));
        QStringList chybi;
        for (const QString &klic : klice) {
            if (Prvek(QStringLiteral("FormHlavni"), klic).text().trimmed().isEmpty())
                chybi << klic;
        }
        QVERIFY2(chybi.isEmpty(), qPrintable(chybi.join(QStringLiteral(", "))));
    }

    void nazvyZpravSeNacitaji()
    {
        for (const char *klic : { "rsCHYBA", "rsVAROVANI", "rsINFORMACE", "rsPOTVRZENI" })
            QVERIFY2(!Prvek(QStringLiteral("Obecne"), QLatin1String(klic)).text().isEmpty(), klic);
    }

    void jednotkovaTlacitkaMajiJenNapovedu()
    {
        // The unit buttons keep their unit as caption: key K1001 exists with an empty text.
        const QDomElement titulek = Prvek(QStringLiteral("FormHlavni"), QStringLiteral("K1001"));
        QVERIFY(!titulek.isNull());
        QCOMPARE(titulek.text(), QString());
        QVERIFY(!Prvek(QStringLiteral("FormHlavni"), QStringLiteral("K1001-H")).text().isEmpty());
    }

    void kodSePtaJenNaKliceSouboru()
    {
        // Every key the code looks up itself while the window starts, opens each calculation and
        // shows the texts of a missing picture library and a missing picture.
        QStringList chybi;
        JazykXML.setChybejiciKlic(
            [&](const QString &sekce, const QString &klic) { chybi << sekce + QLatin1Char('/') + klic; });
        const auto konec = qScopeGuard([] { JazykXML.setChybejiciKlic({}); });
        {
            auto okno = oknotestu::NoveOkno();
            okno->show();
            for (const Prikazy::TPrikaz &p : Prikazy::Vse())
                okno->Akce(p.Akce())->trigger();
            for (int i = 0; i < Prikazy::PocetOblasti; ++i)
                okno->Akce(QStringLiteral("aNastroje") + Prikazy::Oblast(static_cast<TOblast>(i)).Nazev)
                    ->trigger();
            PictureBox obrazek;
            NactiObrazek(QStringLiteral("neexistujici_knihovna"), QStringLiteral("spickavrtaku"), &obrazek);
            QVERIFY(!obrazek.canvasText().isEmpty());
            // The library of this build lies beside the program, the tests one folder over.
            NactiObrazek(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/figures"),
                QStringLiteral("neexistuje"), &obrazek);
            QVERIFY(!obrazek.canvasText().isEmpty());
        }
        chybi.removeDuplicates();
        QVERIFY2(chybi.isEmpty(), qPrintable(chybi.join(QStringLiteral(", "))));
    }

    void prelozeneOknoUkazujeTextySouboru()
    {
        auto okno = oknotestu::NoveOkno();
        okno->show();
        for (QAction *a : okno->ActionMainMenuBar1()->actions())
            QCOMPARE(a->menu()->title(),
                Prvek(
                    QStringLiteral("FormHlavni"), QStringLiteral("Nabidka%1").arg(platform::tagOf(a->menu())))
                    .text());
        QCOMPARE(okno->PolozkaBocniListy(QStringLiteral("aZnackyVelicin"))->text(),
            QStringLiteral("Značky veličin"));
        QCOMPARE(okno->Akce(QStringLiteral("aVymazatVse"))->statusTip(),
            Prvek(QStringLiteral("FormHlavni"), QStringLiteral("aVymazatVse-H")).text());
    }
};

PELVANT_TEST(tst_HlavniJazyk)
#include "tst_HlavniJazyk.moc"
