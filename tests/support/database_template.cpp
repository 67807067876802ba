#include "support/database_template.h"

#include "support/test_environment.h"

#include "fields/run_state.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

namespace TestEnvironment {

namespace {

// What the real creation leaves behind besides the open connection.
struct Made
{
    QString file;
    QString sql;
    QString table_name;
    QString table_description;
    QVector<DB_info_record> fields;
};

// One made file for each minute of the clock: the file stamps its
// creation to the minute, so a copy holds what a file made now would.
std::map<QString, Made> g_made;

QString minuteOf(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyyMMddhhmm"));
}

// Runs the real creation in a folder of its own and keeps the file, closed
// and without journal files.
bool make(Made& made, const QString& minute)
{
    const QString folder = QDir(Home()).filePath(QStringLiteral(".new-databases/") + minute);
    if (!QDir().mkpath(folder))
        return false;
    const QString keptPath = modOPTIONS::optionDatabasePath;
    modOPTIONS::optionDatabasePath = folder;
    bool made_ok;
    {
        MessageRecorder messages;
        made_ok = modDATABASE::DB_Connect();
        EXPECT_EQ(messages.Texts().size(), 1) << messages.Texts().join(QLatin1Char('\n')).toStdString();
    }
    modOPTIONS::optionDatabasePath = keptPath;
    if (!made_ok)
        return false;
    made.file = modDATABASE::DB->DatabaseFile;
    made.sql = modDATABASE::SQL;
    made.table_name = modDATABASE::table_name;
    made.table_description = modDATABASE::table_description;
    made.fields = modDATABASE::DB_fields;
    modDATABASE::DB->Close();
    modDATABASE::DB.reset();
    modDATABASE::DB_IS_CONNECTED = false;
    for (const char* journal : {"-journal", "-wal", "-shm"}) {
        if (QFileInfo::exists(made.file + QLatin1String(journal)))
            return false;
    }
    return true;
}

const Made* madeNow()
{
    const QString minute = minuteOf(Module1::Now());
    auto found = g_made.find(minute);
    if (found == g_made.end()) {
        Made made;
        if (!make(made, minute))
            return nullptr;
        found = g_made.emplace(minute, made).first;
    }
    return &found->second;
}

// Whether the real connect would create a new file in the folder with
// nothing asked: no file of the database's name there, nor any left-over.
bool wouldCreate(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || modDATABASE::Database_Is_Encrypted)
        return false;
    const QStringList present = QDir(folder).entryList({modDATABASE::kDatabaseFileName + QLatin1Char('*')},
                                                       QDir::AllEntries | QDir::Hidden | QDir::System);
    return present.isEmpty();
}

} // namespace

bool Connect_New_Database()
{
    const QString folder = modOPTIONS::optionDatabasePath;
    if (!wouldCreate(folder))
        return modDATABASE::DB_Connect();
    const Made* made = madeNow();
    if (!made)
        return false;
    const QString file = modDATABASE::Path_to_Database();
    // The copy keeps the owner-only mode of the made file.
    if (!QFile::copy(made->file, file))
        return false;

    // The state that creating the file and connecting to it leave.
    modDATABASE::DB = std::make_unique<SQLiteDatabase>();
    modDATABASE::DB->DatabaseFile = file;
    modDATABASE::DB->MultiUser = true;
    if (!modDATABASE::DB->Connect())
        return false;
    modDATABASE::SQL = made->sql;
    modDATABASE::table_name = made->table_name;
    modDATABASE::table_description = made->table_description;
    modDATABASE::DB_fields = made->fields;
    modDATABASE::DB_IS_CONNECTED = true;
    Module1::ReOrder = false;
    Module1::reload_category_screen = true;
    Module1::reload_record_screen = true;
    Module1::Set_Current_List(QString());
    return true;
}

} // namespace TestEnvironment
