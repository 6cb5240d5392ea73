#include "platform/Exception.h"

namespace platform {

Exception::Exception(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toStdString())
{ }

DivisionByZeroError::DivisionByZeroError()
    : Exception(QStringLiteral("Floating point division by zero"))
{ }

OverflowError::OverflowError()
    : Exception(QStringLiteral("Floating point overflow"))
{ }

InvalidOperationError::InvalidOperationError()
    : Exception(QStringLiteral("Invalid floating point operation"))
{ }

} // namespace platform
