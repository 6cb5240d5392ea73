#include "platform/widgets/FileTextValidator.h"

#include "platform/XmlDocument.h"

#include <QLineEdit>

#include <algorithm>

namespace platform {

QValidator::State FileTextValidator::validate(QString &input, int &pos) const
{
    QString kept = XmlDocument::xmlText(input);
    if (kept.size() != input.size()) {
        pos = int(std::min(XmlDocument::xmlText(QStringView(input).left(pos)).size(), kept.size()));
        input = std::move(kept);
    }
    return Acceptable;
}

void FileTextValidator::install(QLineEdit *edit)
{
    edit->setValidator(new FileTextValidator(edit));
}

} // namespace platform
