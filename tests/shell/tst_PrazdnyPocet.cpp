/*
 * Drives conversion and table pages of the main window through two presses per row: one with valid
 * inputs, which must give a result, and one after a single spin field has been emptied, which must
 * give none. nicZPrazdneho_data supplies the rows and nicZPrazdneho runs them, reading widgets
 * back through Ukazuje as displayed text. FOkno holds the window of the current row and is closed
 * by cleanup, while the two dialogs are globals that live for the whole run. Modal boxes and
 * dialogs go through the shared responder, so an expected one has to be announced before the press
 * that opens it.
 */
#include "app/Spusteni.h"
#include "frame/VystupyStranek.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tables/ModulyF.h"
#include "tables/UhelSklonuF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAbstractSpinBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <utility>

namespace {

// Fields by name, each with the text typed into it.
using TVstupy = QList<std::pair<QString, QString>>;

// What a widget shows: a field's or label's text, a list's rows that have a value.
QString Ukazuje(const QWidget *Prvek)
{
    // The displayed text is read, not value(): a spin box whose text has been deleted still holds
    // a number, and only the text shows that it is empty.
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(Prvek))
        return spin->text();
    if (const auto *radek = qobject_cast<const QLineEdit *>(Prvek))
        return radek->text();
    if (const auto *popisek = qobject_cast<const QLabel *>(Prvek))
        return popisek->text();
    QStringList radky;
    const auto *seznam = qobject_cast<const platform::ListView *>(Prvek);
    // A widget of none of the handled kinds leaves seznam null, so the loop is skipped and the
    // result is an empty string.
    for (int i = 0; seznam && i < seznam->itemCount(); ++i) {
        // A row counts only if one of its columns beside the caption has text. Rows "A" with ""
        // and "B" with "11" give "B", so a list that keeps its captions but loses its values reads
        // as empty.
        if (!seznam->item(i)->subItems().join(QString()).isEmpty())
            radky << seznam->item(i)->caption();
    }
    return radky.join(QLatin1Char(' '));
}

} // namespace

// A spin field of the conversions and tables that is no variant input, emptied by keys after a
// result: the press that reads it computes nothing from a number no longer shown (its results
// stay empty, the page has no result to print) and says why where the page says why of its
// other inputs, in a box, on its warning line or in its hint. Each case in Czech and in English.
class tst_PrazdnyPocet : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;

private Q_SLOTS:
    // The dialogs of the transmission wheels, created once as the program's start does.
    void initTestCase()
    {
        // The guard keeps a dialog that already exists, as a second one would overwrite the only
        // pointer to the first.
        if (!FormModuly)
            FormModuly = new TFormModuly();
        if (!FormUhelSklonu)
            FormUhelSklonu = new TFormUhelSklonu();
    }
    void cleanupTestCase()
    {
        // The globals are reset after the delete, so that a later null test does not take a
        // dangling pointer for a live dialog.
        delete FormModuly;
        FormModuly = nullptr;
        delete FormUhelSklonu;
        FormUhelSklonu = nullptr;
    }
    void cleanup()
    {
        // Qt Test calls this after every row, a failed one too, so neither the window nor the
        // language of one row reaches the next.
        pripravek::Zavrit(FOkno);
        pripravek::ZpetDoCestiny();
    }

    void nicZPrazdneho_data()
    {
        // The columns are filled by position in the addRow stream below and fetched by name, so
        // their order and types must match both places.
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<TVstupy>("vstupy");
        QTest::addColumn<QString>("pocet");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<QStringList>("vysledky");
        QTest::addColumn<QString>("proc");
        // Whether the press decides if the page has a result to print.
        QTest::addColumn<bool>("tiskne");
        // The reasons are expected in the same Czech wording in the English rows too, since both
        // languages of a case share one proc.
        const QString zadej = QStringLiteral("Zadejte hodnotu větší než nula: %1");
        const QString chybne = QStringLiteral("Chybná vstupní hodnota");
        const QStringList zlomek { QStringLiteral("jvceCiPalce"), QStringLiteral("jvceCiMilimetry") };
        const QString stupne = QStringLiteral("Stupně+Minuty+Vteřiny");
        const QStringList uhel { QStringLiteral("jvceZuDekadicky"), QStringLiteral("lblZuNazevTypuUhlu") };
        // The four values agree with each other: 20 × 100 = 40 × 50 = 2000.
        const TVstupy prime { { QStringLiteral("jvsePkOkZubuPc"), QStringLiteral("20") },
            { QStringLiteral("jvsePkOkOtacekPc"), QStringLiteral("100") },
            { QStringLiteral("jvsePkOkZubuPn"), QStringLiteral("40") },
            { QStringLiteral("jvsePkOkOtacekPn"), QStringLiteral("50") } };
        // A null button name becomes an empty string and marks a page that computes while it is
        // typed in. An empty reason means that no box may appear.
        const QList<std::tuple<const char *, const char *, const char *, TVstupy, const char *, const char *,
            QStringList, QString, bool>>
            pripady = {
                { "number base", "aCiselneSoustavy", "D04",
                    { { "edtCSPuvodniHodnota", "255" }, { "jvseCSPuvodniSoustava", "16" } },
                    "jvseCSPuvodniSoustava", "btnCSPrevest", { "lvCiselneSoustavy" }, QString(), true },
                { "Arabic numeral", "aCislice", "D05", { { "jvseCiArabsky", "7" } }, "jvseCiArabsky",
                    "btnCiRimsky", {}, chybne, true },
                { "table from", "aCislice", "D05", { { "jvseCiTabulkaOd", "1" }, { "jvseCiTabulkaDo", "3" } },
                    "jvseCiTabulkaOd", "btnTabulka", { "lvCiRimske" }, chybne, false },
                { "table to", "aCislice", "D05", { { "jvseCiTabulkaOd", "1" }, { "jvseCiTabulkaDo", "3" } },
                    "jvseCiTabulkaDo", "btnTabulka", { "lvCiRimske" }, chybne, false },
                { "numerator", "aCislice", "D05",
                    { { "jvseCiZlomekCitatel", "1" }, { "jvseCiZlomekJmenovatel", "4" } },
                    "jvseCiZlomekCitatel", "btnCiPrevestZlomek", zlomek, chybne, true },
                { "denominator", "aCislice", "D05",
                    { { "jvseCiZlomekCitatel", "1" }, { "jvseCiZlomekJmenovatel", "4" } },
                    "jvseCiZlomekJmenovatel", "btnCiPrevestZlomek", zlomek, chybne, true },
                { "degrees", "aZobrazeniUhlu", "D06",
                    { { "jvseZuStupne", "10" }, { "jvseZuMinuty", "30" }, { "jvceZuVteriny", "0" } },
                    "jvseZuStupne", "btnZuDekadicky", uhel, stupne, true },
                { "minutes", "aZobrazeniUhlu", "D06",
                    { { "jvseZuStupne", "10" }, { "jvseZuMinuty", "30" }, { "jvceZuVteriny", "0" } },
                    "jvseZuMinuty", "btnZuDekadicky", uhel, stupne, true },
                { "prime", "aPrvocisla", "C01", { { "jvsePrvocislo", "7" } }, "jvsePrvocislo", nullptr,
                    { "lblPrvocislo" }, QString(), true },
                { "primes up to", "aPrvocisla", "C01", { { "jvsePrvocisla", "10" } }, "jvsePrvocisla",
                    "btnPrvocisla", { "lblPrvocislaPocet" }, QString(), true },
                { "driven teeth from the driving teeth", "aPrevodovaKola", "E12", prime, "jvsePkOkZubuPc",
                    "btnPkOkZubuPn", {}, zadej.arg(QStringLiteral("Hnací kolo – Počet zubů")), false },
                { "driven speed from the driving speed", "aPrevodovaKola", "E12", prime, "jvsePkOkOtacekPc",
                    "btnPkOkOtacekPn", {}, zadej.arg(QStringLiteral("Hnací kolo – Otáčky")), false },
                { "helix angle from the driven teeth", "aPrevodovaKola", "E12",
                    { { "cbePkOkModulS", "2" }, { "jvsePkOkZubuSc", "20" }, { "jvsePkOkZubuSn", "40" } },
                    "jvsePkOkZubuSn", "sbtPkOkSklonSJ", {},
                    zadej.arg(QStringLiteral("Hnané kolo – Počet zubů")), false },
            };
        const QList<std::pair<const char *, QLocale>> jazyky = {
            { "cs", QLocale(QLocale::Czech, QLocale::CzechRepublic) },
            { "en", QLocale(QLocale::English, QLocale::UnitedStates) },
        };
        for (const auto &[nazev, akce, kod, vstupy, pocet, tlacitko, vysledky, proc, tiskne] : pripady) {
            // Each case gives two rows, for example "prime, cs" and "prime, en".
            for (const auto &[zkratka, jazyk] : jazyky)
                QTest::addRow("%s, %s", nazev, zkratka)
                    << jazyk << QString::fromLatin1(akce) << QString::fromLatin1(kod) << vstupy
                    << QString::fromLatin1(pocet) << QString::fromLatin1(tlacitko) << vysledky << proc
                    << tiskne;
        }
    }

    void nicZPrazdneho()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, akce);
        QFETCH(QString, kod);
        QFETCH(TVstupy, vstupy);
        QFETCH(QString, pocet);
        QFETCH(QString, tlacitko);
        QFETCH(QStringList, vysledky);
        QFETCH(QString, proc);
        QFETCH(bool, tiskne);
        FOkno = pripravek::OknoVJazyce(jazyk);
        QVERIFY(FOkno);
        FOkno->SpustitAkci(akce, nullptr);
        // The lookup is by type as well as name, so a row naming a field that is not a SpinEdit
        // fails here.
        QWidget *pole = FOkno->findChild<platform::SpinEdit *>(pocet);
        QVERIFY(pole);
        auto *stisk = tlacitko.isEmpty() ? nullptr : FOkno->findChild<QAbstractButton *>(tlacitko);
        // Only a row without a button name may go on with a null button. Otherwise a misspelt name
        // would turn the press into a mere wait.
        QVERIFY(tlacitko.isEmpty() || stisk);
        // An error the press raises is shown as the program's message loop shows it.
        const auto stisknout = [stisk] {
            // Without a button the typing itself has started the computation, and only the wait
            // below remains.
            if (stisk)
                Spusteni::ObslouzitUdalost([stisk] {
                    QTest::mouseClick(stisk, Qt::LeftButton);
                    return true;
                });
            // The primes are searched on a thread of their own.
            return QTest::qWaitFor([] { return !QGuiApplication::overrideCursor(); }, 60000);
        };
        // The widgets are looked up once, so both presses are judged on the same ones.
        QList<QWidget *> prvky;
        for (const QString &v : std::as_const(vysledky)) {
            prvky << FOkno->findChild<QWidget *>(v);
            QVERIFY2(prvky.last(), qPrintable(v));
        }
        // The line where the page says why, where it has one: the wheels' warning, the angles' hint.
        const QLabel *warning = nullptr;
        // The first label found is kept. If neither exists, warning stays null and the reason is
        // expected in a box.
        for (const char *nazev : { "lblPrevodovaKola", "lblZuCoVyplnit" })
            warning = warning ? warning : FOkno->findChild<QLabel *>(QString::fromLatin1(nazev));

        // A result first.
        for (const auto &[nazev, text] : vstupy)
            pripravek::Napsat(*FOkno, nazev, text);
        // The helix angle's button asks for the centre distance in a dialog, left with Storno.
        const bool dialog = tlacitko == QLatin1String("sbtPkOkSklonSJ");
        // The answer is queued before the click because the dialog runs inside it. verifyAllUsed
        // then proves that the dialog did open.
        if (dialog)
            testsupport::modals().expectDialog([](QDialog &) { return int(QDialog::Rejected); });
        QVERIFY(stisknout());
        testsupport::modals().verifyAllUsed();
        // Without this check the emptiness test after the second press could pass on a page that
        // never computed anything.
        for (const QWidget *p : std::as_const(prvky))
            QVERIFY2(!Ukazuje(p).isEmpty(), qPrintable(p->objectName()));
        QVERIFY(!warning || warning->text().isEmpty());
        QVERIFY(testsupport::modals().takeBoxes().isEmpty());

        // Only the field under test is emptied; the other inputs keep their valid values, so a
        // missing result can be put down to this field.
        pripravek::Napsat(*FOkno, pocet, QString());
        if (!proc.isEmpty() && !warning)
            testsupport::modals().expectBox();
        QVERIFY(stisknout());
        // The press must not write a number back into the emptied field, such as the 7 typed
        // before.
        QCOMPARE(Ukazuje(pole), QString());
        for (const QWidget *p : std::as_const(prvky))
            QVERIFY2(Ukazuje(p).isEmpty(), qPrintable(p->objectName() + QStringLiteral(": ") + Ukazuje(p)));
        // The output must be registered under the page's code and yet hold no valid result. Rows
        // whose press does not decide this skip the check.
        if (tiskne) {
            const std::optional<TVystupStranky> vystup = VystupyStranek::Najit(kod);
            QVERIFY(vystup && !vystup->SpravnyVysledek());
        }
        if (warning) {
            QCOMPARE(warning->text(), proc);
        } else {
            QStringList boxy;
            for (const platform::MessageBoxRequest &b : testsupport::modals().takeBoxes())
                boxy << b.text;
            // The whole list is compared, so a second box fails as surely as a wrong text: the
            // numerator row allows exactly one box, the prime row none.
            QCOMPARE(boxy, proc.isEmpty() ? QStringList() : QStringList { proc });
        }
    }
};

// The class has Q_OBJECT inside a source file, so the moc output must be included here, after its
// definition.
PELVANT_TEST(tst_PrazdnyPocet)
#include "tst_PrazdnyPocet.moc"
