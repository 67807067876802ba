#pragma once

#include "fields/seam.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

// The run state that the windows, dialogs and modules share, and the small
// helpers that keep it.
namespace Module1 {

extern QString configure_table;
extern QString configure_title;
extern QString current_table;
extern QString current_title;
extern QString Image_Extensions;
extern int Medical_Sub_Table;
extern bool Record_Changed;
extern std::array<int, 2> Record_ID;   // 0: current record (-1 new); 1: sub-record
extern int Record_Mode;                // 0 adding, 1 editing
extern int Record_Pointer;
extern bool reload_category_screen;
extern bool reload_record_screen;
extern QString src_table;
extern int inp_lb_listindex;
extern int Dialog_Setup;
extern QString Dialog_Answer;
extern QString mySettings;
extern int OS_CODE;
extern bool reload_favorites;
extern bool ReOrder;
extern QString ERROR_MESSAGE;
extern bool no_switch;
extern QStringList personal_docs;
extern bool personal_doc_flag;
extern QString thousand_sep;
extern QString decimal_sep;

// The personal-document tables in the order the documents page lists them.
extern const QStringList kPersonalDocumentTables;

// A category as the lists hand it over: table name and display title.
struct CategoryPair
{
    QString table;
    QString title;
};

void Debug(const QString& text);
bool Enter_KEY(const QString& key);
QString OSXVersion();
// The name and version for a system-version code (hex digits MM m p);
// sets OS_CODE. Empty for code 0 (not readable).
QString OSXVersion_From_Code(int code);
// Sets the record-changed flag; true is an edit of the shown record, and
// each is announced, whatever the flag was.
void Set_Record_Changed(bool changed);
bool Special_Table(bool with_notes);
QString web_Main_Root();
void Set_Password_Show();
void Set_Current_Table(const CategoryPair& category);

// The open named list: a mailing list opened in CONTACTS or a cookbook in
// RECIPES. It belongs to the category it was opened in: in any other the
// program goes on as with no list open, and back in its own the list is
// open again. It is not kept between runs.
// The name of the list open in the current category, "" for none.
QString Current_List();
// Opens the list of that name in the current category ("" closes it).
void Set_Current_List(const QString& name);

QString Get_Default_TextFont();
bool Get_Default_TextBold();

// Derives thousand_sep and decimal_sep from the locale.
void Set_Number_Separators();

// The moment "now" for every stamp and timer; tests install their own clock.
QDateTime Now();
Seam<QDateTime()>& Clock();

// The system-version code the operating-system check reads (0: unknown).
Seam<int()>& System_Version();

// Puts the run state back as it is at start.
void Reset_Run_State();

} // namespace Module1
