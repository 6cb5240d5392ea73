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

} // namespace platform
