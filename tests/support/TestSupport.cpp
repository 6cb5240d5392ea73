#include "tests/support/TestSupport.h"

#include "platform/NumberText.h"
#include "tests/support/RowByRow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

namespace testsupport {

namespace {
QMap<QString, Factory> &registry()
{
    static QMap<QString, Factory> tests;
    return tests;
}
} // namespace

void ScriptedModals::expectBox(int answer)
{
    m_boxAnswers << answer;
}

void ScriptedModals::expectDialog(std::function<int(QDialog &)> answer)
{
    m_dialogAnswers << std::move(answer);
}

QList<platform::MessageBoxRequest> ScriptedModals::takeBoxes()
{
    return std::exchange(m_boxes, {});
}

void ScriptedModals::verifyAllUsed()
{
    if (!m_boxAnswers.isEmpty() || !m_dialogAnswers.isEmpty()) {
        const QByteArray why = QByteArray::number(m_boxAnswers.size()) + " expected box(es) and "
            + QByteArray::number(m_dialogAnswers.size()) + " dialog(s) never came";
        reset();
        QTest::qFail(why.constData(), __FILE__, __LINE__);
    }
}

void ScriptedModals::reset()
{
    m_boxAnswers.clear();
    m_dialogAnswers.clear();
    m_boxes.clear();
}

int ScriptedModals::messageBox(const platform::MessageBoxRequest &request)
{
    m_boxes << request;
    if (m_boxAnswers.isEmpty()) {
        const QByteArray why = "unexpected message box: " + request.text.toUtf8();
        QTest::qFail(why.constData(), __FILE__, __LINE__);
        return platform::mb::IdCancel;
    }
    return m_boxAnswers.takeFirst();
}

int ScriptedModals::dialog(QDialog &dialog)
{
    if (m_dialogAnswers.isEmpty()) {
        const QByteArray why = "unexpected dialog: " + dialog.objectName().toUtf8();
        QTest::qFail(why.constData(), __FILE__, __LINE__);
        return 0;
    }
    return m_dialogAnswers.takeFirst()(dialog);
}

ScriptedModals &modals()
{
    static ScriptedModals instance;
    return instance;
}

void setLocale(const QLocale &locale)
{
    QLocale::setDefault(locale);
}

bool showFocused(QWidget &window, QWidget *field)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    QWidget *target = field ? field : &window;
    target->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([target] { return target->hasFocus(); });
}

void typeKeys(QWidget *widget, const QString &text, Qt::KeyboardModifiers modifiers)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()), modifiers);
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), modifiers);
    }
}

void typeSearch(QWidget *target, const QString &keys, bool shift)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QApplication::setKeyboardInputInterval(i == 0 ? 0 : 3600 * 1000);
        const QChar key = keys[i];
        typeKeys(target, key, shift && key.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

void leaveDialogInput(QWidget *input, QAbstractButton *ok, DialogExit exit)
{
    if (exit == DialogExit::Tab)
        QTest::keyClick(input, Qt::Key_Tab);
    if (exit == DialogExit::Enter)
        QTest::keyClick(input, Qt::Key_Return);
    else
        QTest::mouseClick(ok, Qt::LeftButton);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString onlyBoxText(const std::function<void()> &action)
{
    modals().expectBox();
    action();
    const QList<platform::MessageBoxRequest> boxes = modals().takeBoxes();
    return boxes.size() == 1 ? boxes[0].text : QString();
}

QStringList englishWords(const QString &text)
{
    static const QStringList words = { "Unable", "cannot", "could", "failed", "error", "file", "files",
        "directory", "folder", "Elements", "nested", "deeper", "text", "longer", "larger", "large", "bytes",
        "characters", "levels", "No such", "Permission", "denied", "space", "left", "device", "read", "write",
        "open", "not", "found", "missing", "invalid", "unknown", "memory", "library", "refers", "exists",
        "too", "the", "is", "of", "than", "no", "value", "type", "archive", "worksheet", "picture",
        "document", "content", "end", "entries", "operation", "allowed", "only", "system", "name" };
    QStringList found;
    for (const QString &word : words) {
        const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        if (whole.match(text).hasMatch())
            found << word;
    }
    return found;
}

QString sourceDataDir()
{
    return QStringLiteral(PELVANT_SOURCE_DIR "/data");
}

QString testDataDir()
{
    return QStringLiteral(PELVANT_SOURCE_DIR "/tests/data");
}

bool registerTest(const char *name, Factory factory)
{
    registry().insert(QString::fromLatin1(name), std::move(factory));
    return true;
}

QString textOutside(const QLabel &label)
{
    const QRect contents = label.contentsRect();
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
    const QRect text = QFontMetrics(label.font())
                           .boundingRect(QRect(0, 0, contents.width(), 1000000), flags, label.text());
    QRect place = QStyle::alignedRect(label.layoutDirection(), label.alignment(), text.size(), contents);
    for (const QWidget *w = &label; w; w = w->parentWidget()) {
        if (!w->rect().contains(place)) {
            const QString name
                = w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
            return QStringLiteral("%1 (%2 x %3) outside %4 (%5 x %6)")
                .arg(label.objectName())
                .arg(text.width())
                .arg(text.height())
                .arg(name)
                .arg(w->width())
                .arg(w->height());
        }
        if (w->isWindow())
            break;
        place.translate(w->pos());
    }
    return QString();
}

void layOut()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

bool shownWhole(QLineEdit &edit)
{
    const int caret = edit.cursorPosition();
    const auto caretAt = [&edit](int position) {
        edit.setCursorPosition(position);
        edit.grab(); // lays the text out as it is painted
        return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int start = caretAt(0);
    const int end = caretAt(int(edit.text().size()));
    edit.setCursorPosition(caret);
    return start >= 0 && end <= edit.width()
        && end - start >= edit.fontMetrics().horizontalAdvance(edit.text()) - 1;
}

QString notTheValue(const QString &shown, double value, const QLocale &locale)
{
    if (shown.isEmpty())
        return QStringLiteral("nothing shown");
    const std::optional<platform::DisplayedNumber> number = platform::readDisplayedNumber(shown, locale);
    if (!number)
        return QStringLiteral("no number");
    const int exponent = number->scientific ? shown.mid(shown.indexOf(QLatin1Char('E')) + 1).toInt() : 0;
    const double digit = std::pow(10.0, exponent - number->decimals);
    const double difference = std::fabs(number->value - value);
    if (difference <= digit / 2 + 4 * std::ldexp(std::fabs(value), -52))
        return {};
    if (std::fabs(value) + digit / 2 > std::numeric_limits<double>::max() && difference < digit)
        return {};
    return QStringLiteral("%1 reads %2, not %3")
        .arg(shown)
        .arg(number->value, 0, 'g', 17)
        .arg(value, 0, 'g', 17);
}

} // namespace testsupport

// Runs the test class named by the first argument, or every registered class; a class that names
// its rows a row at a time. With -entries, names the CTest entries of the classes after it.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each process gets its own registry file and user data folder.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    QDir::setCurrent(testsupport::sourceDataDir());
    platform::setModalResponder(&testsupport::modals());

    QStringList args = QCoreApplication::arguments();
    // "-entries tst_A tst_B ...": the CTest entries of the classes named, a line each.
    if (args.size() > 1 && args[1] == QLatin1String("-entries")) {
        QTextStream out(stdout);
        for (const QString &name : args.mid(2)) {
            if (!testsupport::registry().contains(name)) {
                qCritical("No test class %s", qPrintable(name));
                return 1;
            }
            std::unique_ptr<QObject> test(testsupport::registry().value(name)());
            for (const QString &line : testsupport::entries(name, *test))
                out << line << '\n';
        }
        return 0;
    }
    QStringList names = testsupport::registry().keys();
    if (args.size() > 1 && testsupport::registry().contains(args[1])) {
        names = { args[1] };
        args.removeAt(1);
    }
    int failures = 0;
    for (const QString &name : names) {
        std::unique_ptr<QObject> test(testsupport::registry().value(name)());
        failures += testsupport::runTest(*test, args);
        testsupport::modals().reset();
    }
    return failures == 0 ? 0 : 1;
}
