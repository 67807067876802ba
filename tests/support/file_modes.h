#pragma once

#include "shell/core/ScopedUmask.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

// The permission bits of a file or folder; -1 when there is none.
inline int Mode_Of(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// The modes of the files in the folder that this program holds open (a
// file being written may have no name there yet).
inline QList<int> Modes_Of_Open_Files(const QString& folder)
{
    QList<int> modes;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& entry : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString link = descriptors.filePath(entry);
        if (QFile::symLinkTarget(link).startsWith(folder + QLatin1Char('/')))
            modes << Mode_Of(link);
    }
    return modes;
}

using App::Scoped_Umask;

// While it lives no file grows past size bytes, as on a disk that fills:
// the write that reaches the limit is cut short and the next one refused
// (in words of its own, "File too large", where a full disk says "No space
// left on device").
class Scoped_File_Size_Limit
{
public:
    explicit Scoped_File_Size_Limit(rlim_t size) : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit limit = m_limit;
        limit.rlim_cur = size;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~Scoped_File_Size_Limit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    Scoped_File_Size_Limit(const Scoped_File_Size_Limit&) = delete;
    Scoped_File_Size_Limit& operator=(const Scoped_File_Size_Limit&) = delete;

private:
    void (*m_signal)(int);
    rlimit m_limit {};
};
