#pragma once

#include <QString>
#include <QStringView>

#include <exception>
#include <optional>
#include <string>

namespace platform {

// The platform's exception class: everything the program raises and the guarded blocks
// (start-up steps, registry blocks, model calculations) catch derives from it.
class Exception : public std::exception
{
public:
    explicit Exception(QString message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// The messages of the floating-point errors, as the platform words them.
inline constexpr QStringView DivisionByZeroMessage = u"Floating point division by zero";
inline constexpr QStringView OverflowMessage = u"Floating point overflow";
inline constexpr QStringView InvalidOperationMessage = u"Invalid floating point operation";

class DivisionByZeroError : public Exception
{
public:
    DivisionByZeroError();
};

class OverflowError : public Exception
{
public:
    OverflowError();
};

class InvalidOperationError : public Exception
{
public:
    InvalidOperationError();
};

// A text that is not a number, a hexadecimal digit pair that is not hexadecimal, ...
class ConversionError : public Exception
{
public:
    using Exception::Exception;
};

// The message of a ConversionError for a text that is no decimal number, as the platform words
// it ("'abc' is not a valid floating point value"), and the text such a message names (nothing
// for any other message).
QString notAFloatMessage(const QString &text);
std::optional<QString> notAFloatText(const QString &message);

class RegistryError : public Exception
{
public:
    using Exception::Exception;
};

// The system's error number (errno) behind a failure that Qt reported as text (a file's
// errorString(), which words a system error with the system's own text): errorNumber when the
// text is that number's, else the number whose text the message is or holds, else 0. errno may
// have changed between the failed step and the reading of it; the text tells which step failed.
int systemErrorOf(const QString &message, int errorNumber);

} // namespace platform
