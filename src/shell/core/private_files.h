#pragma once

#include <QFileDevice>
#include <QString>

class QSaveFile;

// The program's own files (the database, every copy of it that the program
// writes, the settings file) hold the user's records and passwords: only
// their owner may read or write them, whatever the umask. Every such file
// is made through here.
namespace App {

inline constexpr QFileDevice::Permissions kPrivatePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Makes an empty file at path that only its owner may read and write. An
// empty file already there is taken and made private; a file that holds
// anything is left alone. False when there is no empty private file at
// path afterwards.
bool Create_Private_File(const QString& path);

// Makes the folder (and any missing folder above it) unless it is there;
// the folder itself, when made here, is its owner's only. False when there
// is no folder at path afterwards.
bool Create_Private_Folder(const QString& path);

// Opens a file that is written beside its place and put there when
// complete, private from the moment it exists (also when it replaces a file
// that was not).
bool Open_Private(QSaveFile& file);

} // namespace App
