#pragma once

#include <QJsonObject>
#include <QString>

namespace platform {

// The user's registry: keys (backslash paths such as "Software\Kwerta\Pelvantor 8\Barvy") holding
// typed values, DWORD or string. It lives in one JSON file in the XDG config folder; every
// instance reads the file when created and writes it back atomically when a changed key is
// closed or the instance goes away. Reading a missing value or one of another type raises
// RegistryError, as the original registry access does.
class RegistryStore
{
public:
    explicit RegistryStore(QString filePath = defaultFilePath());
    ~RegistryStore();
    RegistryStore(const RegistryStore &) = delete;
    RegistryStore &operator=(const RegistryStore &) = delete;

    static QString defaultFilePath();

    bool keyExists(const QString &key) const;
    // Makes `key` the current key; with canCreate a missing key (and its parents) is made.
    // Returns false when the key is missing and may not be created.
    bool openKey(const QString &key, bool canCreate);
    void closeKey();
    bool deleteKey(const QString &key);

    bool valueExists(const QString &name) const;
    bool deleteValue(const QString &name);

    quint32 readInteger(const QString &name) const;
    bool readBool(const QString &name) const;
    QString readString(const QString &name) const;

    void writeInteger(const QString &name, quint32 value);
    void writeBool(const QString &name, bool value);
    void writeString(const QString &name, const QString &value);

    // Writes pending changes now; throws RegistryError when the file cannot be written.
    void flush();

private:
    static QString normalised(const QString &key);
    QJsonObject currentValues() const;
    void setCurrentValues(const QJsonObject &values);
    QJsonValue typedValue(const QString &name, const QString &type) const;

    QString m_filePath;
    QJsonObject m_keys; // key path -> { value name -> { "dword": n } | { "sz": text } }
    QString m_current;
    bool m_open = false;
    bool m_dirty = false;
};

} // namespace platform
