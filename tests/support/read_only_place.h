#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// Makes a file or folder read-only (or not even readable) while it lives.
// Tests often run as root, whom permission bits do not stop: the
// capabilities that override them are taken out of this thread's effective
// set meanwhile (they stay permitted, so they come back afterwards).
class ReadOnlyPlace
{
public:
    enum class Refused { Writing, Reading };

    explicit ReadOnlyPlace(const QString& path, Refused refused = Refused::Writing) : m_path(QFile::encodeName(path))
    {
        struct stat info {};
        ::stat(m_path.constData(), &info);
        m_mode = info.st_mode & 07777;
        if (refused == Refused::Reading)
            ::chmod(m_path.constData(), 0);
        else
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
