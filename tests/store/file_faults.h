#pragma once

#include "store/sqlcipher.h"
#include "support/read_only_place.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <future>
#include <thread>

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

// Another program holding the write lock of a database file for a moment:
// taken on a thread of its own before the constructor returns, and
// committed hold later, whatever this program does meanwhile.
class ShortWriteLock
{
public:
    ShortWriteLock(const QString& file, std::chrono::milliseconds hold)
    {
        std::promise<bool> taken;
        std::future<bool> answer = taken.get_future();
        m_thread = std::thread([taken = std::move(taken), file, hold]() mutable {
            OtherProgram other(file);
            const bool held = other.Run("BEGIN IMMEDIATE");
            taken.set_value(held);
            if (!held)
                return;
            std::this_thread::sleep_for(hold);
            other.Run("COMMIT");
        });
        m_taken = answer.get();
    }
    ~ShortWriteLock() { m_thread.join(); }
    ShortWriteLock(const ShortWriteLock&) = delete;
    ShortWriteLock& operator=(const ShortWriteLock&) = delete;

    bool Taken() const { return m_taken; }

private:
    std::thread m_thread;
    bool m_taken = false;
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
