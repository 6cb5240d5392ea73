#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "precision/Presnost.h"
#include "precision/SeznamVysledku.h"
#include "precision/ToleranceF.h"
#include "precision/limits_fits/GrafUchylek.h"
#include "precision/limits_fits/ZakladniUchylkyL.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using L = TListZakladniUchylky;

namespace {

// The user's favourites: rows 0 and 1.
const QByteArray Oblibene = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Polozky>"
                            "<P0><Pole>g</Pole><Stupen>6</Stupen></P0>"
                            "<P1><Pole>H</Pole><Stupen>7</Stupen></P1></Polozky>";

// What the sheet shows and would hand on: every field's and selector's text and look, the chart's
// points, the result flag that preview, print and export ask, and the row "Přidat" then adds.
struct TStav
{
    QMap<QString, QString> Texty, Vzhled;
    QString Fokus;
    QList<int> Body;
    bool Platny = false;
    QString Pridano;
};

QString Vzhled(const QWidget *Prvek)
{
    return QStringLiteral("%1 on %2%3%4")
        .arg(platform::fieldTextColor(Prvek).name(), platform::fieldBackground(Prvek).name(),
            Prvek->font().bold() ? QStringLiteral(" bold") : QString(),
            presnost::JeVypocteno(Prvek) ? QStringLiteral(" computed") : QString());
}

// The state as lines to compare; the focus colour tells the focus, so a control that has the
// focus in either window (Fokus) counts by its text.
QStringList Radky(const TStav &Stav, const QStringList &Fokus)
{
    QStringList radky;
    for (auto it = Stav.Texty.begin(); it != Stav.Texty.end(); ++it)
        radky << it.key() + QStringLiteral(" = ") + it.value()
                + (Fokus.contains(it.key()) ? QString() : QLatin1Char(' ') + Stav.Vzhled.value(it.key()));
    QStringList body;
    for (int pocet : Stav.Body)
        body << QString::number(pocet);
    radky << QStringLiteral("chart points ") + body.join(u' ')
          << QStringLiteral("valid result: %1").arg(Stav.Platny) << QStringLiteral("added: ") + Stav.Pridano;
    return radky;
}

} // namespace

// A favourite chosen with ★ on the limits-and-fits sheet is the user's own choice of its field and
// grade: after a result of another pair, the sheet shows, flags and adds to its result list what a
// fresh window shows in which the same size, pair and result were typed, the favourite's pair then
// picked in the selectors with the keys; and a press then computes the favourite's pair. In Czech
// and English.
class tst_OblibenaJakoRucni : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FData;
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    void Otevrit(const QLocale &Jazyk)
    {
        FOkno = pripravek::OknoVJazyce(Jazyk);
        QVERIFY(FOkno);
        convar::SlozkaDat = FData.path();
        FList = pripravek::Otevrit<L>(*FOkno, "aZakladniUchylky", "tsZakladniUchylky");
        QVERIFY(FList);
    }

    // Picks the item Text of a selector with the arrow keys, as a person does.
    void Zvolit(platform::ComboBox *Vyber, const QString &Text)
    {
        const int polozka = Vyber->findText(Text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY(polozka >= 0);
        QVERIFY(testsupport::showFocused(*FOkno, Vyber));
        for (int i = 0; i < Vyber->count() && Vyber->currentIndex() != polozka; ++i)
            QTest::keyClick(Vyber, Vyber->currentIndex() < polozka ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(Vyber->text(), Text);
    }

    // The size typed, the pair picked and the mean size pressed.
    void Vysledek(const QString &Pole, const QString &Stupen)
    {
        pripravek::Napsat(*FOkno, QStringLiteral("jvceZakUchylJmenovity"), QStringLiteral("50"));
        Zvolit(FList->cbxZakUchylPole, Pole);
        Zvolit(FList->cbxZakUchylStupen, Stupen);
        QTest::mouseClick(FList->bbZakUchylStred, Qt::LeftButton);
        QVERIFY(Presnost::ZakladniUchylky.SpravnyVysledek);
    }

    // ★, the favourite Radek (none: -1) chosen and the dialog left with OK or Storno.
    void Oblibena(int Radek, bool Ok)
    {
        testsupport::modals().expectDialog([Radek, Ok](QDialog &d) {
            auto &okno = static_cast<TFormTolerance &>(d);
            if (Radek >= 0)
                okno.lvTolerance->setSelectedItem(okno.lvTolerance->item(Radek));
            (Ok ? okno.btnOK : okno.btnStorno)->click();
            return okno.result();
        });
        QTest::mouseClick(FList->sbZakUchylOblibene, Qt::LeftButton);
        testsupport::modals().verifyAllUsed();
    }

    // The sheet's state, then "Přidat" pressed.
    TStav Stav() const
    {
        TStav stav;
        for (QWidget *prvek : FList->findChildren<QWidget *>()) {
            QString text;
            if (auto *cislo = qobject_cast<platform::NumericEdit *>(prvek))
                text = cislo->displayText();
            else if (auto *vyber = qobject_cast<platform::ComboBox *>(prvek))
                text = vyber->text();
            else
                continue;
            stav.Texty.insert(prvek->objectName(), text);
            stav.Vzhled.insert(prvek->objectName(), Vzhled(prvek));
            if (prvek->hasFocus())
                stav.Fokus = prvek->objectName();
        }
        for (int rada = 0; rada < IGrafUchylek::PocetRad; ++rada)
            stav.Body << int(FList->chZakladniUchylky->Body(rada).size());
        stav.Platny = Presnost::ZakladniUchylky.SpravnyVysledek;
        platform::ListView *seznam = FList->lvZakladniUchylky->Seznam();
        const int radku = seznam->itemCount();
        FList->lvZakladniUchylky->Pridat()->trigger();
        for (int i = radku; i < seznam->itemCount(); ++i)
            stav.Pridano
                += seznam->item(i)->caption() + QLatin1Char('|') + seznam->item(i)->subItems().join(u'|');
        return stav;
    }

    // The last row of the result list.
    QString PosledniRadek() const
    {
        platform::ListView *seznam = FList->lvZakladniUchylky->Seznam();
        const platform::ListItem *radek = seznam->item(seznam->itemCount() - 1);
        return radek ? radek->caption() : QString();
    }

    void Zavrit()
    {
        pripravek::Zavrit(FOkno);
        pripravek::ZpetDoCestiny();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(FData.isValid());
        QFile soubor(QDir(FData.path()).filePath(QStringLiteral("oblibenetolerance.xml")));
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        soubor.write(Oblibene);
    }

    void init() { FormTolerance = new TFormTolerance; }

    void cleanup()
    {
        Zavrit();
        delete FormTolerance;
        FormTolerance = nullptr;
    }

    void jakoRucni_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<int>("radek");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("stupen");
        // The row added after a press: 50 g6 is -0.009/-0.025, 50 H7 +0.025/0.
        QTest::addColumn<QString>("poStisku");
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            const auto radek = [&](const char *Nazev) -> QTestData & {
                return QTest::addRow("%s, %s", Nazev, qPrintable(jazyk.name())) << jazyk;
            };
            const bool cs = jazyk.language() == QLocale::Czech;
            const QString g6 = cs ? QStringLiteral("50 g6 (-0,009/-0,025)") : "50 g6 (-0.009/-0.025)";
            const QString h7 = cs ? QStringLiteral("50 H7 (0,025/0)") : "50 H7 (0.025/0)";
            radek("g6 after H7") << 0 << true << "g"
                                 << "6" << g6;
            radek("H7 again") << 1 << true << "H"
                              << "7" << h7;
            // Nothing chosen, nothing changes: the fresh window picks its H7 again.
            radek("no row") << -1 << true << "H"
                            << "7" << h7;
            radek("Storno") << 0 << false << "H"
                            << "7" << h7;
        }
    }

    void jakoRucni()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(int, radek);
        QFETCH(bool, ok);
        QFETCH(QString, pole);
        QFETCH(QString, stupen);
        QFETCH(QString, poStisku);

        Otevrit(jazyk);
        Vysledek(QStringLiteral("H"), QStringLiteral("7"));
        Oblibena(radek, ok);
        const TStav oblibena = Stav();
        QTest::mouseClick(FList->bbZakUchylStred, Qt::LeftButton);
        FList->lvZakladniUchylky->Pridat()->trigger();
        const QString spocitano = PosledniRadek();
        Zavrit();

        Otevrit(jazyk);
        Vysledek(QStringLiteral("H"), QStringLiteral("7"));
        if (ok && radek >= 0) {
            Zvolit(FList->cbxZakUchylPole, pole);
            Zvolit(FList->cbxZakUchylStupen, stupen);
        }
        const TStav rucni = Stav();
        const QStringList fokus { oblibena.Fokus, rucni.Fokus };
        QCOMPARE(Radky(oblibena, fokus), Radky(rucni, fokus));
        QCOMPARE(spocitano, poStisku);
    }
};

PELVANT_TEST(tst_OblibenaJakoRucni)
#include "tst_OblibenaJakoRucni.moc"
