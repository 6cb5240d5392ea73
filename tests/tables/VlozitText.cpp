#include "tests/tables/VlozitText.h"

#include "shell/HlavniF.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

void VlozitText(TFormHlavni &Okno, QLineEdit *Pole, const QString &Jak, const QString &Text)
{
    QVERIFY(testsupport::showFocused(Okno, Pole));
    Pole->clear();
    if (Jak == QLatin1String("drop")) {
        QMimeData mime;
        mime.setText(Text);
        QDropEvent drop(QPointF(Pole->width() / 2.0, Pole->height() / 2.0), Qt::CopyAction, &mime, Qt::LeftButton,
            Qt::NoModifier);
        // The application hands a drop on only in a drag of its own; the field gets it as one would.
        static_cast<QObject *>(Pole)->event(&drop);
        return;
    }
    QApplication::clipboard()->setText(Text);
    if (Jak == QLatin1String("Ctrl+V"))
        QTest::keySequence(Pole, QKeySequence::Paste);
    else
        Okno.Akce(QStringLiteral("aVlozit"))->trigger();
}
