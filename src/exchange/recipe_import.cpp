#include "exchange/recipe_import.h"

#include "exchange/core/left_out.h"
#include "exchange/core/modTOOLS.h"
#include "exchange/core/recipe_file.h"
#include "exchange/core/transfer_file.h"
#include "fields/field_types.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "store/record_deletion.h"
#include "store/record_writer.h"
#include "store/transfer_queries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <utility>

namespace modDATABASE {
namespace {

const QString kRecipeTable = QStringLiteral("RECIPES");
const QString kFileName = QStringLiteral("recipe.SQL");
constexpr int kFirstRecipeID = 100;
// The day the collection was made, which every recipe of it carries.
const QString kCollectionDate = QStringLiteral("20131013");
// A recipe collection is a few megabytes at most; the whole file is held.
constexpr qint64 kLargestFile = 16 * 1024 * 1024;

void Nothing_Changed(const QString& why)
{
    Module1::myMsgBox(QStringLiteral("!") + why + QStringLiteral("^No recipe was changed."));
}

// The file's text, or nothing when it cannot be had (the user has been told).
std::optional<QString> Read_Recipe_File()
{
    const QString path = Recipe_File_Path();
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        Nothing_Changed(QStringLiteral("The recipe file was not found:^") + shown);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Nothing_Changed(QStringLiteral("The recipe file cannot be read:^") + shown + QLatin1Char('^') + file.errorString());
        return std::nullopt;
    }
    if (file.size() > kLargestFile) {
        Nothing_Changed(QStringLiteral("The recipe file is too large to be a recipe collection:^") + shown);
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kLargestFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kLargestFile) {
        Nothing_Changed(QStringLiteral("The recipe file cannot be read:^") + shown + QLatin1Char('^') + file.errorString());
        return std::nullopt;
    }
    return QString::fromUtf8(bytes);
}

Column_Values Stored_Row(const RecipeFile::Recipe& recipe)
{
    const StoredValue made = StoredValue::FromText(kCollectionDate);
    return {
        {QStringLiteral("DT_CREATED"), made},
        {QStringLiteral("DT_UPDATED"), made},
        {QStringLiteral("TITLE"), Module1::OUTPUT_VALUE(recipe.title, FieldType::Text)},
        {QStringLiteral("CATEGORY"), Module1::OUTPUT_VALUE(recipe.category, FieldType::Text)},
        {QStringLiteral("RATING"), StoredValue::FromInteger(0)},
        {QStringLiteral("INGREDIENTS"), StoredValue::FromText(Module1::OUTPUT_NOTE(recipe.ingredients))},
        {QStringLiteral("DIRECTIONS"), StoredValue::FromText(Module1::OUTPUT_NOTE(recipe.directions))},
        {QStringLiteral("SERVINGS"), Module1::OUTPUT_VALUE(recipe.servings, FieldType::Text)},
        // Already the stored HHMM of a duration.
        {QStringLiteral("PREP_TIME"), recipe.prep_time.isEmpty() ? StoredValue() : StoredValue::FromText(recipe.prep_time)},
    };
}

// What is told of the first value of the row that a transfer file could
// not carry, as a line of a message's body; empty when every value fits. A
// stored note is many times the length of its text, so a recipe of a few
// megabytes can pass the limit.
QString Too_Long_Value(const RecipeFile::Recipe& recipe, const Column_Values& row,
                       const modTOOLS::Field_Labels& labels)
{
    for (const auto& [column, value] : row)
        if (!modTOOLS::Fits_Transfer_File(value.StringValue()))
            return modTOOLS::Caret_Shown(modTOOLS::Left_Out(modTOOLS::Recipe_Record(recipe.title), QString(),
                                                            modTOOLS::Column_Label(labels, column) + QStringLiteral(": ")
                                                                + modTOOLS::Stored_Size_Over_Limit(value.StringValue())));
    return QString();
}

// All of it or none of it; a failure is shown. A recipe with a value too
// long to export again is left out, and said so in left_out.
bool Replace_Recipes(const QVector<RecipeFile::Recipe>& recipes, QStringList& left_out)
{
    Transaction group;
    Write_Result result = Delete_Records_For_Replacement(kRecipeTable);
    int next_id = kFirstRecipeID;
    const modTOOLS::Field_Labels labels = Field_Labels(kRecipeTable);
    for (qsizetype i = 0; result.Ok() && i < recipes.size(); ++i) {
        const Column_Values row = Stored_Row(recipes[i]);
        const QString too_long = Too_Long_Value(recipes[i], row, labels);
        if (too_long.isEmpty())
            result = Insert_Record(kRecipeTable, next_id++, row);
        else
            left_out << too_long;
    }
    if (!result.Ok()) {
        group.Rollback();
        Show_Write_Error(result);
        return false;
    }
    if (next_id == kFirstRecipeID) {
        group.Rollback();
        Nothing_Changed(QStringLiteral("No recipe of the file can be kept:^") + left_out.join(QLatin1Char('^')));
        return false;
    }
    return group.Commit();
}

// The completion notice, or the recipes left out as a warning.
void Tell_Result(qsizetype imported, const QStringList& left_out)
{
    if (left_out.isEmpty()) {
        modTOOLS::Task_Complete(QStringLiteral("done"));
        return;
    }
    Module1::myMsgBox(QStringLiteral("*Not every recipe was imported^%1 recipes imported, %2 left out.^")
                          .arg(imported)
                          .arg(left_out.size())
                      + left_out.join(QLatin1Char('^')));
}

} // namespace

QString Recipe_File_Path()
{
    return QDir(modOPTIONS::Desktop_Folder()).filePath(kFileName);
}

void marbeths_recipes()
{
    if (!DB_Connected())
        return;
    std::optional<QString> text = Read_Recipe_File();
    if (!text)
        return;
    // The reader takes the text over, so that it goes while the recipes are made.
    const QVector<RecipeFile::Recipe> recipes = RecipeFile::Read_Recipes(std::move(*text));
    if (recipes.isEmpty()) {
        Nothing_Changed(QStringLiteral("The recipe file holds no recipe:^") + QDir::toNativeSeparators(Recipe_File_Path()));
        return;
    }
    QStringList left_out;
    if (!Replace_Recipes(recipes, left_out))
        return;
    Module1::reload_category_screen = true;
    Module1::reload_record_screen = true;
    Module1::reload_favorites = true;
    modTOOLS::Refresh_After_Import()();
    Tell_Result(recipes.size() - left_out.size(), left_out);
}

} // namespace modDATABASE
