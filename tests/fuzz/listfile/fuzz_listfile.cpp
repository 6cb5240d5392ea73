// Any bytes as a list file: reading never fails in a harmful way, and rows that were read are
// written (windows-1250 and UTF-8) and read again to the same rows. The XML document of the
// language file loads the same bytes, and what it writes it loads again.
//
// Inputs grow to 1 MiB unless -max_len says otherwise: the damage that matters (a field of a
// megabyte, elements nested 100 000 deep) is far beyond libFuzzer's usual few kilobytes.
#include "platform/ListFile.h"
#include "platform/XmlDocument.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], "-max_len=", 9) == 0)
            return 0;
    }
    static char maxLen[] = "-max_len=1048576";
    static std::vector<char *> arguments(*argv, *argv + *argc);
    arguments.push_back(maxLen);
    *argc = int(arguments.size());
    arguments.push_back(nullptr);
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace platform;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<ListRow> rows;
    if (ListFile::parse(bytes, rows) == ListFile::Status::Loaded) {
        for (const char *encoding : { "windows-1250", "UTF-8" }) {
            QList<ListRow> again;
            check(ListFile::parse(ListFile::toBytes(rows, QLatin1String(encoding)), again)
                    == ListFile::Status::Loaded,
                "a written list reads back");
            check(again == rows, "a written list reads back to the same rows");
        }
    } else {
        check(rows.isEmpty(), "an unreadable list has no rows");
    }

    XmlDocument document;
    if (document.loadText(bytes)) {
        XmlDocument again;
        check(again.loadText(document.toBytes()), "a written document reads back");
    }
    return 0;
}
