#include "store/modDATABASE.h"
#include "store/schema_creation.h"

#include "exchange/core/modTOOLS.h"
#include "fields/field_types.h"
#include "fields/messages.h"
#include "fields/modSEARCH.h"
#include "fields/sql_literals.h"
#include "fields/run_state.h"
#include "store/database_key.h"
#include "shell/core/App.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace modDATABASE {

namespace {

constexpr int kNotADatabase = 26;
constexpr int kMisuse = 21;
constexpr int kReadOnly = 8;
// Every page size the engine allows is a multiple of this.
constexpr qint64 kSmallestPage = 512;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// A file that starts like a plain database yet will not open is damaged,
// not encrypted: asking for a password would never end.
bool looksLikePlainDatabase(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3", 16);
}

// An encrypted file is whole pages; any other size is a damaged file.
bool wholePages(const QString& path)
{
    const qint64 size = QFileInfo(path).size();
    return size > 0 && size % kSmallestPage == 0;
}

// A file that refuses to open without a key is encrypted only when
// nothing else explains the refusal.
bool takenAsEncrypted(int code, const QString& path)
{
    return (code == kNotADatabase || code == kMisuse) && !looksLikePlainDatabase(path) && wholePages(path);
}

bool holdsNoDatabase(const QString& path)
{
    return !QFileInfo::exists(path) || QFileInfo(path).size() == 0;
}

// ---- what an interrupted copy leaves beside the database file

QStringList leftoverNames(const QString& file)
{
    QStringList names;
    for (const QString& suffix : {kRekeySuffix, kSetAsideSuffix, kCopySuffix}) {
        for (const char* journal : {"", "-journal", "-wal", "-shm"})
            names << file + suffix + QLatin1String(journal);
    }
    return names;
}

// A leftover of a key change that may hold the only copy of the data when
// the database file itself is missing. (A partial copy into this folder is
// not one: its source lies in the other folder.)
QString keyChangeLeftover(const QString& file)
{
    for (const QString& suffix : {kRekeySuffix, kSetAsideSuffix}) {
        if (QFileInfo::exists(file + suffix))
            return file + suffix;
    }
    return QString();
}

// Beside a database file the leftovers are spare copies: a key change puts
// its copy in place by one rename, so while the file is there its own
// content is the database. They go before anything is asked, since a copy
// that drops the password holds every record in plain text.
void removeLeftovers(const QString& file)
{
    for (const QString& name : leftoverNames(file))
        QFile::remove(name);
}

// An earlier key change renamed the file aside before it renamed the new
// one into place; stopped between the two, it left the whole old file
// aside. It goes back under its name, with its journal.
void restoreSetAside(const QString& file)
{
    const QString aside = file + kSetAsideSuffix;
    if (QFileInfo::exists(file) || QFileInfo::exists(file + QStringLiteral("-wal")) || !QFileInfo::exists(aside))
        return;
    if (QFile::rename(aside, file) && QFileInfo::exists(aside + QStringLiteral("-wal")))
        QFile::rename(aside + QStringLiteral("-wal"), file + QStringLiteral("-wal"));
}

// ---- reports in plain words

// Whether the file refuses to be read, or it or its folder refuses to be
// changed, tried rather than read from the permission bits, which do not
// tell the whole story.
QString accessReport(const QString& file)
{
    QFile probe(file);
    if (probe.exists() && !probe.open(QIODevice::ReadOnly))
        return QStringLiteral("Database Error^The database file cannot be read:^") + native(file)
            + QStringLiteral("^Please make it readable and writable and restart.");
    probe.close();
    if (probe.exists() && !probe.open(QIODevice::ReadWrite))
        return QStringLiteral("Database Error^The database file is read-only and cannot be changed:^") + native(file)
            + QStringLiteral("^Please make it writable and restart.");
    const QString folder = QFileInfo(file).absolutePath();
    QTemporaryFile folderProbe(QDir(folder).filePath(QStringLiteral("holdvex-write-test-XXXXXX")));
    if (!folderProbe.open())
        return QStringLiteral("Database Error^The database folder is read-only and the database cannot be opened:^")
            + native(folder) + QStringLiteral("^Please make it writable and restart.");
    return QString();
}

// Shows why the database file did not open, in plain words where they are
// known, else as the engine tells it.
void reportOpenFailure()
{
    const QString refused = accessReport(DB->DatabaseFile);
    if (refused.isEmpty())
        DB_Error(false, QString());
    else
        Module1::myMsgBox(refused, 16);
}

// The file opened, but for reading only: nothing could be saved.
bool openedForWriting()
{
    if (!DB->IsReadOnly())
        return true;
    DB->SetError(kReadOnly, QStringLiteral("attempt to write a readonly database"));
    reportOpenFailure();
    DB->Abandon();
    return false;
}

QString versionText(int version)
{
    return QString::number(version / 100.0, 'f', 2);
}

// A file a rebuild replaces is kept beside itself, under the first free name.
QString asideName(const QString& file)
{
    QString candidate = file + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = file + QStringLiteral(".bak") + QString::number(n);
    return candidate;
}

bool moveAside(const QString& file)
{
    const QString aside = asideName(file);
    if (QFile::rename(file, aside))
        return true;
    Module1::myMsgBox(QStringLiteral("!Database Error^The old database could not be moved aside to^") + aside);
    return false;
}

// The key a new file is created with: only a password the user chose. The
// lock panel's answer for a plain database is never used as a key.
QString creationKey()
{
    return Database_Is_Encrypted ? modCRYPTO::Cypher_Key : QString();
}

bool quitWith(bool result)
{
    DB_IS_CONNECTED = false;
    App::Quit(0);
    return result;
}

// Asks for the password until the file opens. Only a refusal of the key
// itself asks again; any other failure (busy, read-only, damaged, cannot
// open) would come back whatever the user typed, so it is shown instead.
bool openEncrypted()
{
    Database_Is_Encrypted = true;
    for (;;) {
        const QString key = modCRYPTO::Get_DB_Password();
        modCRYPTO::Cypher_Key = key;
        if (key.isEmpty())
            return false;
        DB->EncryptionKey = key;
        if (DB->Connect())
            return openedForWriting();
        if (DB->ErrorCode() != kNotADatabase) {
            reportOpenFailure();
            return false;
        }
    }
}

// Opens an existing file, asking for its password when it is encrypted.
bool openExisting()
{
    modCRYPTO::Cypher_Key.clear();
    DB->EncryptionKey.clear();
    bool opened;
    if (DB->Connect()) {
        Database_Is_Encrypted = false;
        opened = openedForWriting();
        if (opened)
            modCRYPTO::Cypher_Key = modCRYPTO::Get_DB_Password();
    } else if (takenAsEncrypted(DB->ErrorCode(), DB->DatabaseFile)) {
        opened = openEncrypted();
    } else {
        reportOpenFailure();
        opened = false;
    }
    return opened;
}

// A missing file is created new, unless leftovers of a key change may hold
// its data: then nothing is created or deleted, and the user is told.
bool mayCreate(const QString& file)
{
    const QString leftover = keyChangeLeftover(file);
    if (leftover.isEmpty())
        return true;
    Module1::myMsgBox(QStringLiteral("Database Error^No database file was found, but a file left by an interrupted "
                                     "change of its password lies in its place:^")
                          + native(leftover) + QStringLiteral("^Nothing has been changed."),
                      16);
    return false;
}

} // namespace

bool DB_Connect()
{
    DB = std::make_unique<SQLiteDatabase>();
    DB->DatabaseFile = Path_to_Database();
    DB->MultiUser = true;
    DB_IS_CONNECTED = false;

    if (DB->DatabaseFile.isEmpty()) {
        Module1::myMsgBox(QStringLiteral("!Database Error^The database folder is not available."));
        return quitWith(false);
    }
    restoreSetAside(DB->DatabaseFile);
    // A file of no bytes holds no database yet: it is made a new one.
    if (holdsNoDatabase(DB->DatabaseFile)) {
        if (!mayCreate(DB->DatabaseFile))
            return quitWith(false);
        DB->EncryptionKey = creationKey();
        if (!DB_Create(true))
            return quitWith(false);
    } else {
        removeLeftovers(DB->DatabaseFile);
        if (!openExisting())
            return quitWith(false);
        if (!DB_Create(false))
            return quitWith(false);
    }
    Module1::reload_record_screen = true;
    Module1::reload_category_screen = true;
    // A record, list or search of the file left behind is none of this
    // one's: an id of that file would name another record here.
    Module1::Record_ID = {-1, -1};
    Module1::Record_Pointer = -1;
    Module1::Set_Current_List(QString());
    modSEARCH::Reset_Search(true);
    return true;
}

bool DB_Create(bool new_file)
{
    const QDateTime now = Module1::Now();
    const QString stamp = Module1::OUTPUT_TEXT(Module1::Stamp_Text(now), FieldType::DateTime);
    DB_IS_CONNECTED = true;
    bool importPending = false;

    int version = kCurrentVersion;
    table_name = QStringLiteral("ZSYS_DB_VERSION");
    if (DB_Table_Exists(table_name)) {
        new_file = false;
        if (!Read_Schema_Version(version)) {
            DB_IS_CONNECTED = false;
            return false;
        }
    }

    if (version > kCurrentVersion) {
        Module1::Show_Message(QStringLiteral("ERROR^The Database found is version ") + versionText(version)
                                  + QStringLiteral(". ") + QStringLiteral("^This program is compatible with^version ")
                                  + versionText(kCurrentVersion) + QStringLiteral(" or below only.^")
                                  + QStringLiteral("^This application will have to shut down."),
                              16);
        App::Quit(0);
        DB_IS_CONNECTED = false;
        return false;
    }

    if (version < kOldestUpgradable) {
        if (!Module1::msgConfirm(QStringLiteral("WARNING!!!"), QStringLiteral("HAVE YOU EXPORTED YOUR DATA?")
                                                                  + Module1::EOL()
                                                                  + QStringLiteral("If not, please do so and restart"))) {
            DB_IS_CONNECTED = false;
            return false;
        }
        const QString file = DB->DatabaseFile;
        DB->Close();
        DB_IS_CONNECTED = false;
        if (QFileInfo::exists(file) && !moveAside(file))
            return false;
        DB.reset();
        // The new file is built whole by a connection of its own.
        if (!DB_Connect())
            return false;
        DB_IS_CONNECTED = true;
        importPending = true;
        version = kCurrentVersion;
    }

    if (new_file) {
        const QString key = DB->EncryptionKey;
        if (!DB->CreateDatabaseFile()) {
            Module1::myMsgBox(QStringLiteral("!Database Error^There was an error when creating the database."));
            DB_IS_CONNECTED = false;
            return false;
        }
        DB->Close();
        DB->EncryptionKey = key;
        if (!DB->Connect()) {
            Module1::myMsgBox(QStringLiteral("!Database Error^There was an error when re-connecting to the database."));
            DB_IS_CONNECTED = false;
            return false;
        }
    }

    bool ok = true;
    bool tablesReady = false;
    bool upgraded = false;
    {
        // One commit for the whole pass: a new file is written at once.
        Transaction creation;
        Create_System_Tables(ok, version, stamp);
        Create_Category_Tables(ok);
        tablesReady = ok;
        if (ok) {
            ok = Landscape_Reset();
            if (version < kCurrentVersion) {
                ok = Upgrade_Layout(version);
                upgraded = ok;
            }
        }
        if (new_file)
            Reset_Display_Order();
        // Tables made before a failure stay; the next start completes the
        // file. A refused commit keeps nothing, and says so.
        if (!creation.Commit()) {
            ok = false;
            tablesReady = false;
            upgraded = false;
        }
    }

    if (tablesReady && new_file)
        Module1::myMsgBox(QStringLiteral("New Database File has been created^")
                              + QDir::toNativeSeparators(QFileInfo(DB->DatabaseFile).absoluteFilePath()),
                          64);
    if (upgraded)
        Module1::myMsgBox(QStringLiteral("Database Structure has been updated.^From version ")
                              + QString::number(version / 100.0) + QStringLiteral(" to ") + versionText(kCurrentVersion),
                          64);
    if (importPending)
        modTOOLS::IMPORT_Data();

    DB_IS_CONNECTED = ok;
    return ok;
}

} // namespace modDATABASE
