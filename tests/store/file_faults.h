#pragma once

#include "store/sqlcipher.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// What the store meets on a real disk: another program using the same
// file, files it may not change, and files that an interrupted operation
// left damaged or behind.

// A second connection to a database file, as another program would hold it.
class OtherProgram
{
public:
    explicit OtherProgram(const QString& file, const QString& key = QString())
    {
        sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        if (!key.isEmpty()) {
            const QByteArray bytes = key.toUtf8();
            sqlite3_key(m_db, bytes.constData(), int(bytes.size()));
        }
    }
    ~OtherProgram() { sqlite3_close_v2(m_db); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool Run(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // The first column of the first row, as text.
    QString Value(const char* sql)
    {
        QString value;
        sqlite3_exec(
            m_db, sql,
            [](void* out, int, char** cells, char**) {
                *static_cast<QString*>(out) = QString::fromUtf8(cells[0] ? cells[0] : "");
                return 1;
            },
            &value, nullptr);
        return value;
    }

private:
    sqlite3* m_db = nullptr;
};

// Makes a file or folder read-only while it lives. Tests often run as
// root, whom permission bits do not stop: the capabilities that override
// them are taken out of this thread's effective set meanwhile (they stay
// permitted, so they come back afterwards).
class ReadOnlyPlace
{
public:
    explicit ReadOnlyPlace(const QString& path) : m_path(QFile::encodeName(path))
    {
        struct stat info {};
        ::stat(m_path.constData(), &info);
        m_mode = info.st_mode & 07777;
        ::chmod(m_path.constData(), S_ISDIR(info.st_mode) ? 0555 : 0444);
        setOverride(false);
    }
    ~ReadOnlyPlace()
    {
        setOverride(true);
        ::chmod(m_path.constData(), m_mode);
    }
    ReadOnlyPlace(const ReadOnlyPlace&) = delete;
    ReadOnlyPlace& operator=(const ReadOnlyPlace&) = delete;

private:
    static void setOverride(bool on)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0)
            return;
        const __u32 overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        data[0].effective = on ? data[0].effective | (data[0].permitted & overrides) : data[0].effective & ~overrides;
        ::syscall(SYS_capset, &header, data);
    }

    QByteArray m_path;
    mode_t m_mode = 0644;
};

// Cuts a file to size bytes.
inline bool Cut_File(const QString& path, qint64 size)
{
    return QFile::resize(path, size);
}

// Flips two bytes in the middle of every page from the second on, as a
// failing disk would.
inline void Damage_Pages(const QString& path, qint64 page_size)
{
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    for (qint64 at = page_size + page_size / 2; at < file.size(); at += page_size) {
        file.seek(at);
        const QByteArray old = file.read(2);
        file.seek(at);
        file.write(QByteArray(1, char(~old.at(0))) + QByteArray(1, char(~old.at(1))));
    }
}
