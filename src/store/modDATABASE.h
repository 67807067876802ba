#pragma once

#include "store/DB_info_record.h"
#include "store/SQLiteDatabase.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

// The database store: the one connection to QM_Holdvex.db, SQL execution
// with one error report, the schema and its default layout rows, and the
// small helpers every other part of the program uses around the database.
namespace modDATABASE {

inline const QString kDatabaseFileName = QStringLiteral("QM_Holdvex.db");
// Files written beside the database file while it is copied: the copy
// under a new key, the copy into another folder, and the old file that an
// earlier key change set aside before it renamed the new one into place.
inline const QString kRekeySuffix = QStringLiteral(".rekey");
inline const QString kCopySuffix = QStringLiteral(".copying");
inline const QString kSetAsideSuffix = QStringLiteral(".prev");
// Schema version times 100.
constexpr int kCurrentVersion = 112;
constexpr int kOldestUpgradable = 110;

// ---- module properties
extern std::unique_ptr<SQLiteDatabase> DB;
extern QString SQL;
extern bool DB_IS_CONNECTED;
extern bool Database_Is_Encrypted;
extern QString Db_Path_String;
extern bool User_Cancel;
extern QVector<DB_info_record> DB_fields;
extern QString table_name;
extern QString table_description;

// ---- SQL execution and the error report
bool DB_Execute(const QString& statement, bool rollback = false);
bool DB_Select(const QString& statement, std::unique_ptr<RecordSet>& rs);
void DB_Error(bool rollback, const QString& statement);
// The text of the database error box for a code, message and statement.
QString DB_Error_Text(int code, const QString& message, const QString& statement);
bool DB_Table_Exists(const QString& name);
// The title a category shows, as Category_Title gives it; "" for no category.
QString Get_Table_Description(const QString& table);
bool DB_Set_Encrypt(const QString& key);
// Closes the connection and puts the module properties back as they are at
// start.
void Reset();

// The store's own statements with values bound rather than pasted in.
bool DB_Execute_Bound(const QString& statement, const QStringList& values);
// Record values (numbers, NULL, text) bound as they are stored.
bool DB_Execute_Bound(const QString& statement, const QVector<StoredValue>& values);
bool DB_Select_Bound(const QString& statement, const QStringList& values, std::unique_ptr<RecordSet>& rs);
// For callers that report a failure themselves: the same run of one
// statement, showing nothing; DB's error state tells why it failed.
// Nothing runs while no database is connected.
bool DB_Connected();
bool DB_Execute_Unreported(const QString& statement, const QVector<StoredValue>& values);

// Groups the statements run while it lives into one commit. The outermost
// group holds the write lock from its start, waiting for another program's
// lock as long as a single statement does; nested groups become savepoints.
// When the other program still holds the lock after that wait, the group
// does not open, and every statement run while it lives fails at once with
// that error instead of waiting again. A group that is not committed rolls
// back. A commit that fails is shown in the database error box and the
// group rolled back.
class Transaction
{
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool Commit();
    // For callers that report a failure themselves: the same commit,
    // showing nothing; DB's error state tells why it failed.
    bool Commit_Unreported();
    void Rollback();
    // Whether the group is open and its transaction still there. The
    // database ends a transaction by itself on some failures (a full disk,
    // an I/O error, no memory, a trigger's RAISE(ROLLBACK)): everything of
    // it is undone, and the statements after would each commit on their own.
    bool Intact() const;

private:
    void undo();
    void refuse();
    void endRefusal();

    QString m_name;
    bool m_open = false;
    bool m_outermost = false;
    bool m_refused = false;     // another program held the write lock
};

// ---- table builder
void Add_Field(const QString& field_name, const QString& field_type, const QString& field_label,
               int xpos, int ypos, int width, bool tabstop, FieldType::Code inp_type, int sort_order,
               int column_order, int rpt_col, bool read_only, int list_id);
void Add_Label(const QString& label, int xpos, int ypos);
bool DB_CREATE_TABLE(const QString& key_column);

// ---- connection, creation and version check
bool DB_Connect();
bool DB_Create(bool new_file);

// ---- file location, move and copy
QString Path_to_Database();
// The folder to go on in. The file in use stays open whatever is chosen:
// the caller closes it once it goes on in another file.
QString MOVE_DATABASE(bool& cancelled);
bool Copy_Database(const QString& from_folder, const QString& to_folder);
// Writes the checked copy of a database file into target under target_key
// (SQLiteDatabase::ExportCopy) on a worker, while the window waits behind
// the busy window that says doing. source names the file and its key; it is
// opened, used and closed on the worker alone, so the window's connection
// stays with the window's thread, and it keeps the error state of a failure.
bool Export_Away(const QString& doing, SQLiteDatabase& source, const QString& target, const QString& target_key);

// ---- reference lists and helpers
void list_ACCOUNTTYPES(QStringList& popup);
void list_CREDITCARDS(QStringList& popup);
void list_INSURANCE(QStringList& popup);
void list_NETWORKS(QStringList& popup);
void list_Operating_Systems(QStringList& popup);
void list_DEVICES(QStringList& popup);
void list_GENDER(QStringList& popup);
void list_BLOODTYPE(QStringList& popup);
void list_INVENTORY(QStringList& popup);
void list_STOCK(QStringList& popup);

QString get_list_table();
QString get_list_title();

QString PictureToString(const QImage& picture);
QImage StringtoPicture(const QString& text);
QString Make_Safe(const QString& text, bool to_database);

bool Get_Landscape(const QString& table);
bool Put_Landscape(const QString& table, bool landscape);
void Update_Menu_Descriptions();
void Update_STOCK_Values();
void Reset_Display_Order();
int Get_Rowcount(const QString& table);

} // namespace modDATABASE
