#include "frame/VystupyStranek.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumberLabel.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/SpreadsheetReader.h"
#include "tests/support/TestSupport.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using namespace zametani;

// A word without the marks stuck to it that are no part of a number: "±0,3" -> "0,3", "45°" ->
// "45", "(0,450)" -> "0,450"; letters stay ("M10"), and so do a number's own minus or plus and the
// point of an ordinal ("2.").
QString Jadro(const QString &Slovo)
{
    const auto cast = [](QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'+'; };
    qsizetype od = 0, po = Slovo.size();
    while (od < po && !cast(Slovo[od]))
        ++od;
    while (po > od && !cast(Slovo[po - 1]) && Slovo[po - 1] != u'.')
        --po;
    return Slovo.mid(od, po - od);
}

// The words of a printed text, split at blanks (a number's group separator is no blank).
QStringList Slova(const QString &Text)
{
    static const QRegularExpression mezery(QStringLiteral("[ \\t]+"));
    return Text.split(mezery, Qt::SkipEmptyParts);
}

// The value of a text shown as a number in the locale, which ends in a digit; nothing for any
// other text (an ordinal "2.", "NAN").
std::optional<double> Cislo(const QString &Text)
{
    bool ok = false;
    const double hodnota = QLocale().toDouble(Text, &ok);
    if (!ok || !std::isfinite(hodnota) || !Text.back().isDigit())
        return std::nullopt;
    return hodnota;
}

// The number of a label that shows one, alone or with its unit ("0,025 mm", "80°"); "" for any
// other text (a caption, a designation such as "ISO 2768").
QString CisloPopisku(const QString &Text)
{
    const QStringList slova = Slova(Text);
    static const QRegularExpression cislice(QStringLiteral("\\d"));
    if (slova.isEmpty() || slova.size() > 2 || (slova.size() == 2 && slova[1].contains(cislice)))
        return {};
    return slova[0];
}

// The cells of the columns of a list that show numbers: those whose every cell is one.
QStringList CiselneSloupce(const platform::ListView &Seznam)
{
    QStringList cisla;
    for (int c = 0; c < Seznam.columnCount(); ++c) {
        QStringList sloupec;
        for (int i = 0; i < Seznam.itemCount(); ++i)
            sloupec << (c == 0 ? Seznam.item(i)->caption() : Seznam.item(i)->subItem(c - 1));
        sloupec.removeAll(QString());
        if (std::all_of(
                sloupec.cbegin(), sloupec.cend(), [](const QString &t) { return Cislo(t).has_value(); }))
            cisla << sloupec;
    }
    return cisla;
}

// The numbers a sheet shows (numeric fields and labels, spin fields, boxes that take typing,
// labels that show a number and the columns of numbers of its lists), by their text without
// marks: the values of each. A text the sheet also shows as a chosen item (of a box that takes
// no typing, of a choice) or in a field of text is a designation, a name or a numeral, such as a
// grade "3" or an axis named "1", and no number.
QMultiHash<QString, double> CislaStranky(QWidget *List)
{
    QStringList texty;
    QSet<QString> oznaceni;
    for (QWidget *w : List->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(w))
            texty << cislo->displayText();
        else if (const auto *popisek = qobject_cast<const platform::NumberLabel *>(w))
            texty << popisek->wholeText();
        else if (const auto *popisek = qobject_cast<const QLabel *>(w))
            texty << CisloPopisku(popisek->text());
        else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
            texty << spin->text();
        else if (const auto *box = qobject_cast<const QComboBox *>(w); box && box->isEditable())
            texty << box->currentText();
        else if (box)
            oznaceni << box->currentText();
        else if (const auto *volba = qobject_cast<const platform::RadioGroup *>(w))
            oznaceni << volba->item(volba->itemIndex());
        else if (const auto *radek = qobject_cast<const QLineEdit *>(w); radek
                 && !qobject_cast<const QAbstractSpinBox *>(w->parentWidget())
                 && !qobject_cast<const QComboBox *>(w->parentWidget()))
            oznaceni << radek->text();
        else if (const auto *seznam = qobject_cast<const platform::ListView *>(w))
            texty << CiselneSloupce(*seznam);
    }
    QMultiHash<QString, double> cisla;
    for (const QString &text : std::as_const(texty)) {
        const QString jadro = Jadro(text);
        if (const std::optional<double> hodnota = Cislo(jadro); hodnota && !oznaceni.contains(text))
            cisla.insert(jadro, *hodnota);
    }
    return cisla;
}

// One report of a situation of a page: what its sheet showed, what the report printed and the
// workbook it was saved as.
struct TSestava
{
    QString Kde;
    QMultiHash<QString, double> Cisla;
    QStringList Tisk; // the content's captions and memo lines, as printed
    QStringList Okraje; // the header's and footer's captions
    QString Soubor;
};

// The boxes as a sweep answers them; the preview of a report saved as an Excel workbook to
// Soubor, as a person does with the preview's save command, the type of file picked in the
// dialog. What the preview showed goes to Ukazana.
class TUlozeni : public TOdpovedi
{
public:
    QString Soubor;
    std::optional<TSestava> Ukazana;

    int dialog(QDialog &Dialog) override
    {
        if (auto *soubory = qobject_cast<QFileDialog *>(&Dialog)) {
            const QStringList typy = soubory->nameFilters();
            const QString xlsx = typy.filter(QStringLiteral("*.xlsx")).value(0);
            soubory->selectNameFilter(xlsx);
            Q_EMIT soubory->filterSelected(xlsx);
            soubory->selectFile(Soubor);
            return xlsx.isEmpty() ? QDialog::Rejected : QDialog::Accepted;
        }
        auto *nahled = qobject_cast<report::PreviewDialog *>(&Dialog);
        if (!nahled || !nahled->saveAction())
            return QDialog::Rejected;
        TSestava s;
        s.Soubor = Soubor;
        const report::Report &sestava = nahled->report();
        for (const report::PartState &cast : sestava.parts(true)) {
            const bool obsah = sestava.band(cast.band)->type() == report::BandType::Summary;
            (obsah ? s.Tisk : s.Okraje) << cast.text << cast.lines;
        }
        Ukazana = s;
        nahled->saveAction()->trigger();
        return QDialog::Rejected;
    }
};

} // namespace

// Every page's report as a person takes it to a spreadsheet program, in the language the process
// was started in (two CTest entries, Czech and English: of a page's sub-pages and choices each
// process walks every other one): the page opened through its action, each of its sub-pages and
// choices shown, its inputs typed and its buttons pressed until it has a result; then the main window's
// preview, saved from there as an Excel workbook and read back by a spreadsheet reader (openpyxl, in Czech).
// Each number the sheet shows that the report prints, alone or with a sign or a unit stuck to it ("±0,3",
// "0,375 inch", "120°"), is a number cell of the workbook equal to the sheet's, and no text cell holds it
// with a sign, a unit or other words. One window serves the whole sweep, each page a row of its own; the
// workbooks of a page are read by one run of the reader.
class tst_CislaVSestavach : public TKazdaStranka
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TUlozeni FOdpovedi;
    QTemporaryDir FSlozka;
    int FStranek = 0; // pages whose sweep began
    QHash<QString, int> FSituaci; // situations walked, by page code
    QHash<QString, int> FSestav; // reports checked, by page code

    bool Platny(const QString &Kod) const
    {
        const std::optional<TVystupStranky> vystup = VystupyStranek::Najit(Kod);
        return vystup && vystup->SpravnyVysledek && vystup->SpravnyVysledek();
    }

    // A result of the situation: its inputs filled and every button pressed; while that leaves no
    // result, the buttons pressed again one by one until one gives it; then the same with the
    // inputs of numbers of their own. False when a field could not be typed or a button pressed.
    bool Vysledek(QWidget *List, const QString &Kod)
    {
        for (const bool ruzne : { false, true }) {
            if (!Vyplnit(*FOkno, List, ruzne))
                return false;
            for (const QString &tlacitko : Tlacitka(List)) {
                if (!Stisknout(List, tlacitko))
                    return false;
            }
            for (const QString &tlacitko : Tlacitka(List)) {
                if (Platny(Kod))
                    return true;
                if (!Stisknout(List, tlacitko))
                    return false;
            }
            if (Platny(Kod))
                return true;
        }
        return true;
    }

    // The situation's report saved through the preview, when the page has a result that has one.
    std::optional<TSestava> Sestava(QWidget *List, const QString &Kod, const QString &Kde)
    {
        if (!Vysledek(List, Kod)) {
            QTest::qFail(qPrintable(Kde + QStringLiteral(": a field or a button does not take input")),
                __FILE__, __LINE__);
            return std::nullopt;
        }
        if (!Platny(Kod))
            return std::nullopt;
        FOdpovedi.Soubor = FSlozka.filePath(QStringLiteral("%1-%2.xlsx").arg(Kod).arg(FSestav.value(Kod)));
        FOdpovedi.Ukazana.reset();
        FOkno->Akce(QStringLiteral("aNahled"))->trigger();
        if (!FOdpovedi.Ukazana)
            return std::nullopt;
        TSestava s = *FOdpovedi.Ukazana;
        s.Kde = Kde;
        s.Cisla = CislaStranky(List);
        ++FSestav[Kod];
        return s;
    }

    // Where the workbook does not hold a number the report printed as the sheet's number.
    static QStringList Chyby(const TSestava &S, const testsupport::ReadWorkbook &Kniha)
    {
        if (!Kniha.error.isEmpty())
            return { S.Kde + QStringLiteral(": ") + Kniha.error };
        QStringList chyby;
        QSet<QString> vytistene;
        for (const QString &text : S.Tisk) {
            for (const QString &slovo : Slova(text)) {
                if (S.Cisla.contains(Jadro(slovo)))
                    vytistene.insert(Jadro(slovo));
            }
        }
        for (const QString &cislo : std::as_const(vytistene)) {
            const QList<double> hodnoty = S.Cisla.values(cislo);
            const auto rovna = [&hodnoty](const testsupport::ReadCell &Bunka) {
                return Bunka.isNumber() && std::any_of(hodnoty.cbegin(), hodnoty.cend(), [&Bunka](double h) {
                    return std::abs(Bunka.value.toDouble() - h) <= 1e-12 * std::max(1.0, std::abs(h));
                });
            };
            if (std::none_of(Kniha.cells.cbegin(), Kniha.cells.cend(), rovna))
                chyby << QStringLiteral("%1: %2 is no number in the workbook").arg(S.Kde, cislo);
        }
        // A number stuck to a sign, a unit or other words in one text.
        for (auto it = Kniha.cells.cbegin(); it != Kniha.cells.cend(); ++it) {
            const QString text = it->value.toString();
            if (it->isNumber() || S.Okraje.contains(text))
                continue;
            for (const QString &slovo : Slova(text)) {
                if (vytistene.contains(Jadro(slovo)) && text.trimmed() != Jadro(slovo))
                    chyby << QStringLiteral("%1: %2 holds the number %3 as the text \"%4\"")
                                 .arg(S.Kde, it.key(), Jadro(slovo), text);
            }
        }
        return chyby;
    }

public:
    ~tst_CislaVSestavach() override
    {
        FOkno.reset();
        pripravek::ZpetDoCestiny();
    }

private Q_SLOTS:
    // The window is made before the first page.
    void initTestCase()
    {
        QVERIFY(FSlozka.isValid());
        if (!FOkno)
            FOkno = pripravek::OknoVJazyce(Jazyk());
        QVERIFY(FOkno);
        platform::setModalResponder(&FOdpovedi);
    }
    void cleanupTestCase() { platform::setModalResponder(&testsupport::modals()); }

    void kazdaStranka_data() { RadkyStranek(); }
    void kazdaStranka()
    {
        QFETCH(QString, akce);
        QString kde;
        platform::TabSheet *list = OtevritAkci(*FOkno, akce, kde);
        QVERIFY2(list, qPrintable(akce));
        ++FStranek;
        const QString kod = Prikazy::PodleAkce(akce)->Kod;
        QList<TSestava> sestavy;
        QStringList bezSestavy;
        // Of several situations the Czech process takes every other one, the English the rest.
        const QList<TSituace> situace = Situace(list);
        const qsizetype krok = situace.size() > 1 ? 2 : 1;
        const qsizetype prvni = krok > 1 && QLocale().decimalPoint() != QLatin1Char(',') ? 1 : 0;
        for (qsizetype i = prvni; i < situace.size(); i += krok) {
            const TSituace &s = situace[i];
            ++FSituaci[kod];
            Ukazat(list, s);
            if (std::optional<TSestava> sestava = Sestava(list, kod, kde + QLatin1Char(' ') + Popis(s)))
                sestavy << *sestava;
            else
                bezSestavy << Popis(s);
            if (QTest::currentTestFailed())
                return;
        }
        if (!bezSestavy.isEmpty())
            qInfo().noquote() << "no report:" << bezSestavy.join(QStringLiteral(", "));
        QStringList soubory;
        for (const TSestava &s : std::as_const(sestavy))
            soubory << s.Soubor;
        const QList<testsupport::ReadWorkbook> knihy = testsupport::readWorkbooks(soubory);
        QStringList chyby;
        for (qsizetype i = 0; i < sestavy.size(); ++i)
            chyby << Chyby(sestavy[i], knihy[i]);
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
    }

    // The sweep saved reports of most pages, and one of every situation it walked of the pages
    // whose values carry a sign or a unit.
    void zametenoVse()
    {
        if (FStranek < Prikazy::Vse().size())
            QSKIP("only some of the pages were swept");
        QVERIFY2(FSestav.size() >= 40, qPrintable(QString::number(FSestav.size())));
        for (const char *kod : { "B01", "B02", "B09", "D05", "E09" })
            QCOMPARE(FSestav.value(QLatin1String(kod)), FSituaci.value(QLatin1String(kod)));
    }
};

PELVANT_TEST(tst_CislaVSestavach)
#include "tst_CislaVSestavach.moc"
