#include "platform/Exception.h"

namespace platform {

Exception::Exception(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toStdString())
{ }

DivisionByZeroError::DivisionByZeroError()
    : Exception(DivisionByZeroMessage.toString())
{ }

OverflowError::OverflowError()
    : Exception(OverflowMessage.toString())
{ }

InvalidOperationError::InvalidOperationError()
    : Exception(InvalidOperationMessage.toString())
{ }

namespace {

constexpr QStringView NotAFloatStart = u"'";
constexpr QStringView NotAFloatEnd = u"' is not a valid floating point value";

} // namespace

QString notAFloatMessage(const QString &text)
{
    return NotAFloatStart.toString() + text + NotAFloatEnd.toString();
}

std::optional<QString> notAFloatText(const QString &message)
{
    if (message.size() < NotAFloatStart.size() + NotAFloatEnd.size() || !message.startsWith(NotAFloatStart)
        || !message.endsWith(NotAFloatEnd))
        return std::nullopt;
    return message.mid(NotAFloatStart.size(), message.size() - NotAFloatStart.size() - NotAFloatEnd.size());
}

int systemErrorOf(const QString &message, int errorNumber)
{
    if (message.isEmpty())
        return 0;
    if (errorNumber > 0 && message.contains(qt_error_string(errorNumber)))
        return errorNumber;
    // Every number the system knows has a text of its own; the longest text the message holds
    // wins, so a text that begins another one ("Unknown error 1", "... 12") is not taken for it.
    int found = 0;
    qsizetype longest = 0;
    for (int number = 1; number < 256; ++number) {
        const QString text = qt_error_string(number);
        if (text.size() > longest && message.contains(text)) {
            found = number;
            longest = text.size();
        }
    }
    return found;
}

} // namespace platform
