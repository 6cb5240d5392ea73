#pragma once

#include <QValidator>

class QLineEdit;

namespace platform {

// The validator of a line edit whose text goes into a file: what no XML file can hold (the C0
// controls other than tab, line feed and carriage return, U+FFFE, U+FFFF, unpaired surrogates;
// see XmlDocument::xmlText) is taken out of whatever is typed or pasted, the rest is kept.
class FileTextValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;

    // Gives the edit such a validator (owned by the edit).
    static void install(QLineEdit *edit);
};

} // namespace platform
