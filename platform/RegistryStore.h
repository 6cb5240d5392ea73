#pragma once

#include "platform/Exception.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QLockFile;

namespace platform {

// The user's registry: keys (backslash paths such as "Software\Kwerta\Pelvantor 8\Barvy") holding
// typed values, DWORD or string. It lives in one JSON file in the XDG config folder; every
// instance reads the file when created and writes it back atomically when a changed key is
// closed or the instance goes away. Windows of the program that read the file and write it
// back (Lock::Exclusive) do so one after the other. Reading a missing value, one of another type
// or a DWORD that is not a whole number from 0 to 2^32 - 1 raises RegistryError. Its failures to
// read or write the file say why in terms the program words itself (Cause, RegistryWriteError).
class RegistryStore
{
public:
    // What was kept of a registry file that is there but could not be read.
    enum class Copy {
        Made, // its bytes are now in copyPath()
        EarlierKept, // copyPath(), kept earlier, holds the same bytes already
        NotMade, // not a regular file, or the copy could not be written
    };
    // Why a file that is there could not be read; the caller words it.
    enum class Cause {
        NotRegular, // a folder, a FIFO or a device in the file's place
        TooLarge, // larger than MaxFileSize
        System, // the system refused to read it: systemError is its error number
        NotJson, // not JSON: offset is the byte where the reading stopped
        NotObject, // JSON, but not an object of keys
    };
    struct ReadFailure
    {
        Cause cause = Cause::System;
        int systemError = 0;
        qint64 offset = 0;
        Copy copy = Copy::NotMade;
    };
    // The parts of a file, an object of keys, that are not of the store's form: a key that holds
    // no object of values, a value that is no object, a "dword" that is no number, an "sz" that
    // is no text. Anything else the store does not know (keys, values, other members of a value
    // beside "dword" and "sz") may be a later version's and is kept as it is.
    struct Damage
    {
        // Each a key as the file names it, or such a key and a value's name joined by "\", in
        // the order of the file's keys.
        QStringList parts;
        Copy copy = Copy::NotMade;
    };

    // How an instance shares the file with the other processes of the program.
    enum class Lock {
        None,
        // The instance holds the file's lock (the file's path + ".lock") from before it reads the
        // file until it is gone, so that what another such instance writes meanwhile is neither
        // read too early nor overwritten. A lock that another process does not let go within
        // LockWait, or that cannot be made at all (a read-only folder), does not stop the
        // instance: it goes on without it, and a write that fails says why.
        Exclusive,
    };
    static constexpr int LockWait = 10000; // ms

    // A registry file holds a few kilobytes; a far larger file is not one and is not read.
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    // Only a regular file (or a symbolic link to one) is read, so a FIFO or a device in its place
    // never blocks. A file that cannot be read or holds no JSON object is copied before anything
    // can replace it, each version once, and the store starts empty. A file with parts not of
    // the store's form (Damage) is copied the same way; the store holds the rest and leaves
    // those parts out of the file when it writes it (it counts as changed).
    explicit RegistryStore(QString filePath = defaultFilePath(), Lock lock = Lock::None);
    ~RegistryStore();
    RegistryStore(const RegistryStore &) = delete;
    RegistryStore &operator=(const RegistryStore &) = delete;

    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }
    // Where the unreadable or damaged file is kept: the first free of the file's path +
    // ".unreadable", ".unreadable.2", ".unreadable.3", ..., or the one of them that held its
    // bytes already (or where the copy could not be made); empty when nothing was to be copied.
    QString copyPath() const { return m_copyPath; }
    // Set when the file was there but could not be read.
    const std::optional<ReadFailure> &readFailure() const { return m_readFailure; }
    // Set when the file was read but for parts not of the store's form.
    const std::optional<Damage> &damage() const { return m_damage; }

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

    // Writes pending changes now; throws RegistryWriteError when the file cannot be written. A
    // saved file's leftover temporary files of earlier saves that were killed are removed.
    void flush();

private:
    void load();
    void keepUnreadable(ReadFailure failure, bool regularFile);
    Copy keepCopy();
    static QString normalised(const QString &key);
    QJsonObject currentValues() const;
    void setCurrentValues(const QJsonObject &values);
    QJsonValue typedValue(const QString &name, const QString &type) const;

    QString m_filePath;
    std::unique_ptr<QLockFile> m_lock; // released after the last write
    QJsonObject m_keys; // key path -> { value name -> { "dword": n } | { "sz": text } }
    std::optional<ReadFailure> m_readFailure;
    std::optional<Damage> m_damage;
    QString m_copyPath;
    QString m_current;
    bool m_open = false;
    bool m_dirty = false;
};

// The store's file could not be written; the file on disk stays as it was. systemError is the
// system's error number of the step that failed (full disk, no permission, ...), 0 when there was
// none.
class RegistryWriteError : public RegistryError
{
public:
    RegistryWriteError(const QString &filePath, const QString &reason, int systemError);
    const QString &filePath() const { return m_filePath; }
    int systemError() const { return m_systemError; }

private:
    QString m_filePath;
    int m_systemError;
};

} // namespace platform
