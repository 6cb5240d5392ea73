#include "libs/nccodes/CodeTable.h"

namespace nccodes {

namespace {

QStringView view(std::u16string_view text)
{
    return QStringView(text.data(), qsizetype(text.size()));
}

} // namespace

void fillTable(QStringList &list, std::u16string_view keyPrefix, std::span<const Row> rows)
{
    list.clear();
    for (const Row &row : rows) {
        QString record;
        record.reserve(qsizetype(keyPrefix.size() + row.keyTail.size() + row.code.size() + 10));
        record.append(view(keyPrefix)).append(view(row.keyTail)).append(u';');
        record.append(view(row.code)).append(u';');
        record.append(view(row.marks.first)).append(u';');
        record.append(view(row.marks.second)).append(u';');
        record.append(view(row.marks.third));
        list.append(record);
    }
}

} // namespace nccodes
