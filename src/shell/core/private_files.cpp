#include "shell/core/private_files.h"

#include "shell/core/ScopedUmask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace App {

namespace {

constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR;
constexpr mode_t kPrivateFolderMode = S_IRWXU;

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

bool Create_Private_Folder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Made with the private mode, which the umask can only narrow, then set
    // to it exactly.
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), kPrivateFolderMode) != 0)
        return QFileInfo(path).isDir();
    return ::chmod(native.constData(), kPrivateFolderMode) == 0;
}

bool Open_Private(QSaveFile& file)
{
    // Where the file system has no unnamed files, the file being written has
    // a name from the start: a new one is made as the umask allows, and one
    // that replaces a file takes that file's mode. Neither may let others in
    // before the mode is set below, so the older file loses what others may
    // do with it first (and keeps what its owner may not).
    const QByteArray native = QFile::encodeName(file.fileName());
    struct stat older {};
    if (::stat(native.constData(), &older) == 0 && S_ISREG(older.st_mode))
        ::chmod(native.constData(), older.st_mode & kPrivateMode);
    bool opened = false;
    {
        const Scoped_Umask owner_only(S_IRWXG | S_IRWXO);
        opened = file.open(QIODevice::WriteOnly);
    }
    if (!opened)
        return false;
    if (!file.setPermissions(kPrivatePermissions)) {
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace App
