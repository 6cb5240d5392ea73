#include "platform/export/ZipPackage.h"

#include "platform/export/Writer.h"

#include <zip.h>

#include <cstdio>

namespace platform::exports {

namespace {

[[noreturn]] void fail(zip_error_t *error)
{
    const QString why = QString::fromUtf8(zip_error_strerror(error));
    zip_error_fini(error);
    throw SaveError(why);
}

} // namespace

void ZipPackage::add(const QString &name, const QByteArray &data)
{
    m_entries << Entry { name, data };
}

QByteArray ZipPackage::build() const
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        fail(&error);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        fail(&error);
    }
    // Keep the buffer alive past zip_close, which writes the archive into it.
    zip_source_keep(buffer);
    for (const Entry &entry : m_entries) {
        // The entries' data live in m_entries until the archive is closed below.
        zip_source_t *source = zip_source_buffer(
            archive, entry.data.constData(), static_cast<zip_uint64_t>(entry.data.size()), 0);
        if (!source || zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)),
                zip_error_code_system(zip_get_error(archive)));
            zip_discard(archive);
            zip_source_free(buffer);
            fail(&error);
        }
    }
    if (zip_close(archive) < 0) {
        zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)),
            zip_error_code_system(zip_get_error(archive)));
        zip_discard(archive);
        zip_source_free(buffer);
        fail(&error);
    }

    QByteArray bytes;
    if (zip_source_open(buffer) < 0 || zip_source_seek(buffer, 0, SEEK_END) < 0) {
        zip_source_free(buffer);
        throw SaveError(QStringLiteral("Cannot read the built archive"));
    }
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    bytes.resize(size > 0 ? size : 0);
    const zip_int64_t read
        = size > 0 ? zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(size)) : 0;
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    if (read != size)
        throw SaveError(QStringLiteral("Cannot read the built archive"));
    return bytes;
}

} // namespace platform::exports
