// Reading and writing the stored options: modOPTIONS's side of the settings
// file.
#include "shell/core/modOPTIONS.h"

#include "shell/core/ProgramIdentity.h"
#include "shell/core/classINI_FILE.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace modOPTIONS {

namespace {

// Where each stored option lives in the settings file, section and key as
// the file has always named them.
struct BooleanOption
{
    const char* section;
    const char* key;
    bool* value;
};

struct IntegerOption
{
    const char* section;
    const char* key;
    int* value;
    // The values that mean something; any other keeps the default.
    int lowest;
    int highest;
};

// Texts and folders (held as paths).
struct TextOption
{
    const char* section;
    const char* key;
    QString* value;
};

// A text that names one of a few things; any other text keeps the default.
struct ChoiceOption
{
    const char* section;
    const char* key;
    QString* value;
    QStringList choices;
};

const BooleanOption kBooleans[] = {
    {"Option", "Confirm_Delete", &optionCONFIRM_DELETE},
    {"Option", "Password", &optionShowPassword},
    {"Option", "LocalHelp", &optionLOCAL_HELP},
    {"Option", "SelectALL", &optionSELECTALL},
    {"Option", "IconView", &optionICON_VIEW},
    {"Option", "EncryptExports", &option_encrypt_exports},
    {"STOCKS", "INC", &optionSTOCK_INC},
    {"STOCKS", "SHARES", &optionSTOCK_SHARES},
    {"STOCKS", "PRICE", &optionSTOCK_PRICE},
    {"VCARD", "LASTNAME_FIRST", &optionLASTNAME_FIRST},
};

// The idle lock allows a day at most: more is as good as never, and a
// hand-edited huge number must not overflow the lock's timer.
const IntegerOption kIntegers[] = {
    {"Option", "Currency", &optionCURRENCY, 1, 4},
    {"Option", "DateFmt", &optionDATEFMT, 0, 4},
    {"Option", "Lockdown", &optionLockDown, 0, 24 * 60},
    {"STOCKS", "BY", &optionSTOCK_BY, 0, 4},
    {"Font", "Printer", &optionPrinterRez, 0, 3},
};

const TextOption kTexts[] = {
    {"Option", "Website", &optionWEBSITE},
    {"Font", "Report", &optionFONTReport},
};

// The label sheets, by the stock numbers they are sold under.
const ChoiceOption kChoices[] = {
    {"Option", "MailLabel", &optionAVERY,
     {QStringLiteral("5160"), QStringLiteral("5161"), QStringLiteral("5162"), QStringLiteral("8160"),
      QStringLiteral("8161"), QStringLiteral("8162"), QStringLiteral("18160"), QStringLiteral("18161"),
      QStringLiteral("18162")}},
};

const TextOption kFolders[] = {
    {"Option", "DatabasePath", &optionDatabasePath},
    {"Option", "LastDirectory", &optionLastDirectory},
};

QString name(const char* text)
{
    return QString::fromLatin1(text);
}

template <typename Option>
QString storedText(classINI_FILE& ini, const Option& option)
{
    return ini.Get(name(option.section), name(option.key), QString());
}

// Only the words the file is written with, in any letter case: a stray
// "yes" must not switch the confirmation of deletes off.
void load(classINI_FILE& ini, const BooleanOption& option)
{
    const QString text = storedText(ini, option);
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        *option.value = true;
    else if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        *option.value = false;
}

// Whole numbers in range only: "abc" must not become 0, which for the idle
// lock would mean never locking.
void load(classINI_FILE& ini, const IntegerOption& option)
{
    bool readable = false;
    const int number = storedText(ini, option).toInt(&readable);
    if (readable && number >= option.lowest && number <= option.highest)
        *option.value = number;
}

void loadText(classINI_FILE& ini, const TextOption& option)
{
    *option.value = ini.Get(name(option.section), name(option.key), *option.value);
}

void load(classINI_FILE& ini, const ChoiceOption& option)
{
    const QString text = storedText(ini, option);
    if (option.choices.contains(text))
        *option.value = text;
}

void loadFolder(classINI_FILE& ini, const TextOption& option)
{
    const FolderReference folder = ini.Get(name(option.section), name(option.key), FolderReference{*option.value});
    if (!folder.path.isEmpty())
        *option.value = folder.path;
}

} // namespace

QString Config_File()
{
    return QDir(Application_Path()).filePath(PGM_Name + QStringLiteral(".cfg"));
}

void Set_Defaults()
{
    const QString file = Config_File();
    Reset_Options();
    Brand_New = !QFileInfo::exists(file);
    if (Brand_New)
        Config_Save();
    else
        Config_Load();
}

void Config_Load()
{
    classINI_FILE ini(Config_File());
    ini.Load();
    for (const BooleanOption& option : kBooleans)
        load(ini, option);
    for (const IntegerOption& option : kIntegers)
        load(ini, option);
    for (const TextOption& option : kTexts)
        loadText(ini, option);
    for (const ChoiceOption& option : kChoices)
        load(ini, option);
    for (const TextOption& option : kFolders)
        loadFolder(ini, option);
    // The folder as the settings name it (the default when they name none),
    // kept apart from the option, which the location questions change.
    Stored_Database_Path = optionDatabasePath;
    optionFONTTitle = optionFONTData;
    optionFONTInput = optionFONTData;
}

bool Config_Save()
{
    classINI_FILE ini(Config_File());
    for (const BooleanOption& option : kBooleans)
        ini.Put(name(option.section), name(option.key), *option.value);
    for (const IntegerOption& option : kIntegers)
        ini.Put(name(option.section), name(option.key), qint32(*option.value));
    for (const TextOption& option : kTexts)
        ini.Put(name(option.section), name(option.key), *option.value);
    for (const ChoiceOption& option : kChoices)
        ini.Put(name(option.section), name(option.key), *option.value);
    for (const TextOption& option : kFolders)
        ini.Put(name(option.section), name(option.key), FolderReference{*option.value});
    return ini.Save();
}

} // namespace modOPTIONS
