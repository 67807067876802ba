#pragma once

#include <QColor>
#include <QString>
#include <array>

// The program's options. Folder options hold a folder path; empty means no
// folder is set.
namespace modOPTIONS {

// ---- stored in the settings file
extern bool optionCONFIRM_DELETE;
extern int optionCURRENCY;          // 1-4: position in "$€£¥"
extern QString optionDatabasePath;
extern QString optionLastDirectory;
extern QString optionWEBSITE;
extern int optionDATEFMT;           // 0-4
extern bool optionShowPassword;
extern QString optionAVERY;
extern bool optionLOCAL_HELP;
extern bool optionSELECTALL;
extern bool optionICON_VIEW;
extern int optionLockDown;          // idle minutes, 0 never
extern bool option_encrypt_exports;
extern bool optionSTOCK_INC;
extern int optionSTOCK_BY;
extern bool optionSTOCK_SHARES;
extern bool optionSTOCK_PRICE;
extern QString optionFONTReport;
extern int optionPrinterRez;
extern bool optionLASTNAME_FIRST;

// ---- set at every start, never stored
extern QString optionFONTData;
extern int optionFONTDataSize;
extern QString optionFONTTitle;
extern std::array<int, 3> optionFONTTitleSize;
extern QString optionFONTInput;
extern int optionFONTInputSize;
extern int optionFONTReportSize;
extern QColor optionSKIN_BGCOLOR;
extern QColor optionSKIN_inp_LABEL;
extern QColor optionSKIN_LABEL;
extern QColor optionSKIN_BG_TEXT;
extern QColor optionSKIN_FG_TEXT;

// True when no settings file existed at this start.
extern bool Brand_New;

// The path of the database folder (Option, DatabasePath) as the last
// Config_Load found it, the default folder when the key was missing or
// named no folder. Start-up hands it to the database module, whose message
// about a folder that cannot be reached shows it.
extern QString Stored_Database_Path;

// Puts every option to its default value.
void Reset_Options();
// The interface colours, from the platform's window colour and fixed ones.
void Set_SKIN();

// Every option to its default, then the settings file loaded, or written
// with the defaults when there is none yet (the first start, which sets
// Brand_New). Once per run, after the program name is known.
void Set_Defaults();

// The settings file "<program name>.cfg" in the program's folder.
QString Config_File();
// Reads the stored options from the settings file. A value that is missing,
// unreadable or out of range leaves its option as it was.
void Config_Load();
// Writes every stored option to the settings file, replacing it whole and in
// one step. False when it could not be written: the old file then stays.
bool Config_Save();

// The program's folder in the user's application-data folder, created when
// missing: it holds the settings file and the user category icons.
QString Application_Path();

// The folders the defaults point at; HOME and the XDG variables redirect them.
QString Documents_Folder();
QString Pictures_Folder();
QString Desktop_Folder();

} // namespace modOPTIONS
