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

// Puts every option to its default value; start-up calls it first.
void Reset_Options();

// The program's folder in the user's application-data folder, created when
// missing: it holds the settings file and the user category icons.
QString Application_Path();

// The folders the defaults point at; HOME and the XDG variables redirect them.
QString Documents_Folder();
QString Pictures_Folder();
QString Desktop_Folder();

} // namespace modOPTIONS
