#include "tests/tables/ExportTabulek.h"

#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace exporttabulek {

QStringList Exportovat(TFormHlavni &Okno, int Typ)
{
    static const char *const Pripony[] = { "txt", "csv", "xml", "xlsx", "docx", "html" };
    QTemporaryDir slozka;
    const QString soubor
        = slozka.filePath(QStringLiteral("export.") + QLatin1String(Pripony[qBound(1, Typ, 6) - 1]));
    testsupport::modals().expectDialog([=](QDialog &dialog) {
        auto &soubory = static_cast<QFileDialog &>(dialog);
        auto *typy = soubory.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        typy->setCurrentIndex(Typ - 1);
        Q_EMIT typy->activated(Typ - 1);
        Q_EMIT typy->textActivated(typy->currentText());
        soubory.selectFile(soubor);
        return static_cast<int>(QDialog::Accepted);
    });
    testsupport::modals().expectBox();
    Okno.aExportExecute(nullptr);
    const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
    if (boxy.size() != 1
        || boxy[0].text != pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsEXPORTOK")))
        return {};
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder dekoder("windows-1250");
    QStringList radky = QString(dekoder(f.readAll())).split(QStringLiteral("\r\n"));
    if (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    return radky;
}

} // namespace exporttabulek
