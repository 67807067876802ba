#include "store/location_dialogs.h"
#include "store/modDATABASE.h"

#include "fields/messages.h"
#include "shell/core/long_work.h"
#include "shell/core/modOPTIONS.h"
#include "shell/core/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace modDATABASE {

namespace {

LocationButton ask(const LocationQuestion& question)
{
    return Location_Question()(question);
}

QString chooseFolder(const QString& start_in)
{
    return Folder_Chooser()(FolderRequest{QStringLiteral("Select Database Location"), QStringLiteral("Choose New Database location"),
                             QStringLiteral("Select"), start_in});
}

QString nativeFolder(const QString& folder)
{
    return QDir::toNativeSeparators(folder);
}

bool sameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

QString databaseIn(const QString& folder)
{
    return QDir(folder).filePath(kDatabaseFileName);
}

// Writes the checked copy of source into partial under the key in force.
bool exportCopy(const QString& source, const QString& partial, QString& reason)
{
    SQLiteDatabase own;
    own.DatabaseFile = source;
    own.EncryptionKey = DB ? DB->EncryptionKey : QString();
    const bool copied = Export_Away(QStringLiteral("Moving the database…"), own, partial, own.EncryptionKey);
    if (!copied)
        reason = own.ErrorMessage();
    return copied;
}

// Puts the finished copy under its name, never over a file that appeared
// there meanwhile.
bool placeCopy(const QString& partial, const QString& target, QString& reason)
{
    if (QFile::rename(partial, target)) {
        SQLiteDatabase::Sync_File(QFileInfo(target).absolutePath());
        return true;
    }
    reason = QFileInfo::exists(target) ? QStringLiteral("a database file appeared there meanwhile")
                                       : QStringLiteral("the copy could not be named ") + kDatabaseFileName;
    SQLiteDatabase::Remove_Files(partial);
    return false;
}

} // namespace

Seam<LocationButton(const LocationQuestion&)>& Location_Question()
{
    static Seam<LocationButton(const LocationQuestion&)> seam([](const LocationQuestion&) {
        return LocationButton::Cancel;
    });
    return seam;
}

Seam<QString(const FolderRequest&)>& Folder_Chooser()
{
    static Seam<QString(const FolderRequest&)> seam([](const FolderRequest&) { return QString(); });
    return seam;
}

QString Path_to_Database()
{
    const QString folder = modOPTIONS::optionDatabasePath;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    return databaseIn(folder);
}

bool Export_Away(const QString& doing, SQLiteDatabase& source, const QString& target, const QString& target_key)
{
    bool copied = false;
    Long_Work::Run(doing, [&] {
        copied = source.Connect() && source.ExportCopy(target, target_key);
        source.Close();
    });
    return copied;
}

bool Copy_Database(const QString& from_folder, const QString& to_folder)
{
    const QString target = databaseIn(to_folder);
    const QString partial = target + kCopySuffix;

    // The copy is read through the engine, so it holds every committed row
    // even when another program keeps part of them in the journal, and it
    // is checked before it counts. The file copied stays open for the
    // caller, which lets go of what it shows of that file before it closes
    // it: a page cleared on a closed file would ask the file about itself.
    QString reason;
    if (!exportCopy(databaseIn(from_folder), partial, reason) || !placeCopy(partial, target, reason)) {
        Module1::myMsgBox(QStringLiteral("!Database Error^The database could not be copied to^") + nativeFolder(to_folder)
                          + QStringLiteral("^It stays where it is.^") + reason);
        return false;
    }
    return true;
}

QString MOVE_DATABASE(bool& cancelled)
{
    cancelled = false;
    const QString folder = modOPTIONS::optionDatabasePath;
    const QString path = Path_to_Database();
    const QString eol = QStringLiteral("\n");

    enum class Situation { NoLocation, FileFound, FirstStart, FileMissing };
    Situation situation;
    LocationQuestion q;
    QString startIn = folder;
    // A first start offers the default folder even when a new account has
    // none yet: it is made only when the database is created there.
    const bool firstStart = modOPTIONS::Brand_New && !folder.isEmpty() && !QFileInfo::exists(folder);
    if (path.isEmpty() && !firstStart) {
        situation = Situation::NoLocation;
        q = {QStringLiteral("DATABASE LOCATION NOT FOUND") + eol + nativeFolder(Db_Path_String) + QStringLiteral(" is not available"),
             QStringLiteral("It is either offline, or has been deleted.") + eol
                 + QStringLiteral("Would you like to choose a new location?"),
             QStringLiteral("Yes"), QStringLiteral("No"), true, QString(), false};
        startIn = modOPTIONS::Documents_Folder();
    } else if (QFileInfo::exists(path)) {
        situation = Situation::FileFound;
        q = {QStringLiteral("Database already exists ") + eol + QStringLiteral("at '") + nativeFolder(folder)
                 + QStringLiteral("'"),
             QString(), QStringLiteral("Use Current"), QString(), false, QStringLiteral("Change Location"), true};
    } else if (modOPTIONS::Brand_New) {
        situation = Situation::FirstStart;
        q = {QStringLiteral("Looks like you are just getting started"),
             QStringLiteral("A New Database needs to be created.") + eol + QStringLiteral("Default Location : '")
                 + nativeFolder(folder) + QStringLiteral("'") + eol
                 + QStringLiteral("or you can change the location to another directory."),
             QStringLiteral("Create a New one"), QStringLiteral("Cancel"), true, QStringLiteral("Change Location"), true};
    } else {
        situation = Situation::FileMissing;
        q = {QStringLiteral("Could not find database in specified directory"),
             QStringLiteral("Would you like to create a new one?") + eol + QStringLiteral("Default location : '")
                 + nativeFolder(folder) + QStringLiteral("'") + eol + QStringLiteral("or look in another directory?"),
             QStringLiteral("Create a New one"), QStringLiteral("Cancel"), true, QStringLiteral("Change Location"), true};
    }

    // Until there is a database file to keep, a chooser left without a
    // choice, or a folder that cannot be made, asks the question again:
    // going on would leave the program without a database.
    const bool fileKept = situation == Situation::FileFound;
    QString candidate;
    for (bool answered = false; !answered;) {
        answered = true;
        candidate.clear();
        switch (ask(q)) {
        case LocationButton::Action:
            if (situation == Situation::NoLocation) {
                candidate = chooseFolder(startIn);
                answered = !candidate.isEmpty();
            } else if (!fileKept) {
                candidate = folder;
            }
            // A folder made for the database is its owner's only.
            if (situation == Situation::FirstStart && !App::Create_Private_Folder(folder)) {
                Module1::myMsgBox(QStringLiteral("!Database Error^The folder for the database could not be made:^")
                                  + nativeFolder(folder) + QStringLiteral("^Please change the location to another folder."));
                answered = false;
            }
            break;
        case LocationButton::Cancel:
            cancelled = true;
            break;
        case LocationButton::Alternate:
            candidate = chooseFolder(startIn);
            answered = fileKept || !candidate.isEmpty();
            break;
        }
    }

    // The current folder chosen again is no change.
    if (!candidate.isEmpty() && !folder.isEmpty() && sameFolder(candidate, folder))
        candidate.clear();

    if (!candidate.isEmpty()) {
        if (situation == Situation::FileFound && !QFileInfo::exists(databaseIn(candidate))) {
            const LocationQuestion second{QStringLiteral("Move Existing Database?"),
                                          QStringLiteral("or create a new one at this location?"),
                                          QStringLiteral("Move"), QStringLiteral("Cancel"), true,
                                          QStringLiteral("Create New"), true};
            switch (ask(second)) {
            case LocationButton::Action:
                if (!Copy_Database(folder, candidate)) {
                    cancelled = true;
                    candidate.clear();
                }
                break;
            case LocationButton::Cancel:
                cancelled = true;
                candidate.clear();
                break;
            case LocationButton::Alternate:
                break;
            }
        }
        if (!candidate.isEmpty())
            return candidate;
    }
    if (cancelled && situation == Situation::NoLocation)
        return QString();
    return folder;
}

} // namespace modDATABASE
