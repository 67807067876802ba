#include "shell/core/private_files.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace App {

namespace {

constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR;

} // namespace

bool Create_Private_File(const QString& path)
{
    // Made with the private mode, so that no moment exists when others may
    // open it, then set to it exactly: the umask may have taken the owner's
    // own bits away.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kPrivateMode);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool empty = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0;
    const bool made = empty && ::fchmod(fd, kPrivateMode) == 0;
    ::close(fd);
    return made;
}

bool Open_Private(QSaveFile& file)
{
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!file.setPermissions(kPrivatePermissions)) {
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace App
