/*
 * Defines the run-state variables that the header declares and the helpers that read or set them.
 * Reset_Run_State puts most of them back to their starting values and is handed to
 * Module_State::Joined by a static object when the program loads. Set_Record_Changed and
 * Set_Password_Show report through the Events() signals, and Set_Current_Table resets the search
 * whenever the category changes. Now and OSXVersion read through seams, so tests can replace the
 * clock and the system-version code.
 */
#include "fields/run_state.h"

#include "fields/messages.h"
#include "fields/modSEARCH.h"
#include "fields/module_state.h"
#include "fields/state_events.h"
#include "reports/core/printouts.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace Module1 {

QString configure_table;
QString configure_title;
QString current_table;
QString current_title;
QString Image_Extensions;
int Medical_Sub_Table = 0;
bool Record_Changed = false;
std::array<int, 2> Record_ID = {0, 0};
int Record_Mode = 0;
int Record_Pointer = 0;
bool reload_category_screen = false;
bool reload_record_screen = false;
QString src_table;
int inp_lb_listindex = 0;
int Dialog_Setup = 0;
QString Dialog_Answer;
QString mySettings;
int OS_CODE = 0;
bool reload_favorites = false;
bool ReOrder = false;
QString ERROR_MESSAGE;
bool no_switch = false;
QStringList personal_docs;
bool personal_doc_flag = false;
QString thousand_sep;
QString decimal_sep;

const QStringList kPersonalDocumentTables = {
    QStringLiteral("ZDOC_DRIVER"), QStringLiteral("ZDOC_BIRTH"), QStringLiteral("ZDOC_PASSPORT"),
    QStringLiteral("ZDOC_SSN"), QStringLiteral("ZDOC_IDCARD"), QStringLiteral("ZDOC_DIPLOMA"),
    QStringLiteral("ZDOC_MARRIAGE"), QStringLiteral("ZDOC_PENSION"), QStringLiteral("ZDOC_DOCUMENT")};

namespace {

// The open named list and the category it was opened in.
QString open_list_name;
QString open_list_table;

// The trace log is a file named after PGM_Name with ".trace_log" added, in the desktop folder that
// the options give.
QString traceLogPath()
{
    return QDir(modOPTIONS::Desktop_Folder()).filePath(PGM_Name + QStringLiteral(".trace_log"));
}
} // namespace

void Debug(const QString& text)
{
    const QString path = traceLogPath();
    // The text "!!!" deletes the log instead of adding a line.
    if (text == QLatin1String("!!!")) {
        QFile::remove(path);
        return;
    }
    QFile file(path);
    // A trace line that cannot be written is dropped: tracing never stops the caller.
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write((text + EOL()).toUtf8());
}

bool Enter_KEY(const QString& key)
{
    if (key.isEmpty())
        return false;
    const ushort first = key.at(0).unicode();
    // Only the first code unit counts, so any key text starting with 3 or 13 is taken as Enter.
    return first == 3 || first == 13;
}

QString OSXVersion_From_Code(int code)
{
    if (code <= 0)
        return QString();
    // Example: code 0x1074 pads to "1074", which gives version "10.7.4" and OS_CODE 7, the name at
    // index 7. A digit of 10 to 15 is past the list, so the name is "Unknown".
    const QString hex = QString::number(code, 16).rightJustified(4, QLatin1Char('0'));
    const QString version = hex.left(2) + QLatin1Char('.') + hex.mid(2, 1) + QLatin1Char('.') + hex.mid(3, 1);
    OS_CODE = hex.mid(2, 1).toInt(nullptr, 16);
    static const QStringList names = {
        QStringLiteral("Cheetah"), QStringLiteral("Puma"), QStringLiteral("Jaguar"), QStringLiteral("Panther"),
        QStringLiteral("Tiger"), QStringLiteral("Leopard"), QStringLiteral("Snow Leopard"), QStringLiteral("Lion"),
        QStringLiteral("Mountain Lion"), QStringLiteral("Maverick")};
    const QString name = names.value(OS_CODE, QStringLiteral("Unknown"));
    return QStringLiteral("Mac OSX ") + name + QLatin1Char(' ') + version;
}

QString OSXVersion()
{
    const QString result = OSXVersion_From_Code(System_Version()());
    // The default seam gives 0, so the result is empty and no check runs; otherwise any minor
    // digit below 7 is reported as not compatible.
    if (!result.isEmpty() && OS_CODE < 7)
        not_compatible(result, QStringLiteral("Mac OSX Lion 10.7"));
    return result;
}

void Set_Record_Changed(bool changed)
{
    // Record_Edited is sent on every true, but Record_Changed is sent only when the flag actually
    // flips.
    if (changed)
        Q_EMIT Events().Record_Edited();
    if (Record_Changed == changed)
        return;
    Record_Changed = changed;
    Q_EMIT Events().Record_Changed(changed);
}

bool Special_Table(bool with_notes)
{
    const modREPORTS::Category_Printouts& printouts = modREPORTS::Printouts_Of(current_table);
    // Reads the printouts of current_table, so the answer follows the last Set_Current_Table.
    return with_notes ? printouts.print_on_entry_page : printouts.own_lists;
}

QString web_Main_Root()
{
    QString w = modOPTIONS::optionWEBSITE;
    if (!w.endsWith(QLatin1Char('/')))
        w += QLatin1Char('/');
    // An address that names its own scheme keeps it.
    if (!w.contains(QLatin1String("://")))
        w = QStringLiteral("HTTP://") + w;
    return w;
}

void Set_Password_Show()
{
    Q_EMIT Events().Password_Masking(!modOPTIONS::optionShowPassword);
}

void Set_Current_Table(const CategoryPair& category)
{
    current_title = category.title;
    // The title is always taken, but the table name is compared without case; only a real change
    // resets the search and stores the new spelling.
    if (category.table.compare(current_table, Qt::CaseInsensitive) != 0) {
        modSEARCH::Reset_Search(true);
        current_table = category.table;
    }
}

QString Current_List()
{
    // A list stays remembered after leaving its category and shows again on return, because only
    // the check here hides it.
    const bool own_category
        = !open_list_table.isEmpty() && open_list_table.compare(current_table, Qt::CaseInsensitive) == 0;
    return own_category ? open_list_name : QString();
}

void Set_Current_List(const QString& name)
{
    open_list_name = name;
    // Closing a list also forgets its category, so Current_List gives "" in every category.
    open_list_table = name.isEmpty() ? QString() : current_table;
}

QString Get_Default_TextFont() { return QStringLiteral("System"); }
bool Get_Default_TextBold() { return false; }

void Set_Number_Separators()
{
    const QLocale locale;
    thousand_sep = locale.groupSeparator();
    decimal_sep = locale.decimalPoint();
}

QDateTime Now()
{
    return Clock()();
}

Seam<QDateTime()>& Clock()
{
    static Seam<QDateTime()> seam([] { return QDateTime::currentDateTime(); });
    return seam;
}

Seam<int()>& System_Version()
{
    // No system-version code is readable on this platform: the check is skipped.
    static Seam<int()> seam([] { return 0; });
    return seam;
}

// Image_Extensions, thousand_sep and decimal_sep are left as they are.
void Reset_Run_State()
{
    configure_table.clear();
    configure_title.clear();
    current_table.clear();
    current_title.clear();
    Medical_Sub_Table = 0;
    Record_Changed = false;
    Record_ID = {0, 0};
    Record_Mode = 0;
    Record_Pointer = 0;
    reload_category_screen = false;
    reload_record_screen = false;
    src_table.clear();
    inp_lb_listindex = 0;
    Dialog_Setup = 0;
    Set_Current_List(QString());
    Dialog_Answer.clear();
    mySettings.clear();
    OS_CODE = 0;
    reload_favorites = false;
    ReOrder = false;
    ERROR_MESSAGE.clear();
    no_switch = false;
    personal_docs.clear();
    personal_doc_flag = false;
}

namespace {
// Built during static initialisation, so the reset is handed over before any code in this module
// runs.
const Module_State::Joined run_state_joined(&Reset_Run_State);
} // namespace

} // namespace Module1
