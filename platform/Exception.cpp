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

} // namespace platform
