/*
 * Brings a file's screen layout up to version 112 and resets the landscape report flag of four
 * categories. Upgrade_Layout runs, inside one transaction, each step of kSteps whose threshold
 * lies above the file's version, building one UPDATE of zsys_screens per step. The version row is
 * then set to 112, and nothing is kept unless every statement succeeds and the commit does.
 */
#include "store/modDATABASE.h"
#include "store/schema_creation.h"

#include "fields/field_types.h"

#include <optional>

namespace modDATABASE {

namespace {

// One UPDATE of zsys_screens, applied only to files older than its threshold, with its SET and
// WHERE text pasted into the statement as written.
struct UpgradeStep
{
    int below;          // run when the file's version is below this
    const char* table;
    const char* set;    // the SET clause
    const char* where;  // the condition after the table name
    std::optional<FieldType::Code> field_type = std::nullopt;    // a new inp_type, set first
};

// The 1.12 layout, statement by statement; each sets absolute values, so a
// repeated run changes nothing.
const UpgradeStep kSteps[] = {
    {111, "ZDOC_DOCUMENT", "ypos=4", "Field_Name='AUTHORITY'"},
    {111, "ZDOC_DOCUMENT", "ypos=5", "Field_NAME='DATE_ISSUE'"},
    {111, "ZDOC_DOCUMENT", "ypos=6", "Field_Name='NOTES'"},
    {112, "ZDOC_DRIVER", "ypos=4", "Field_Name='DATE_ISSUE'"},
    {112, "ZDOC_DRIVER", "ypos=5", "Field_Name='NOTES'"},
    {112, "ZDOC_BIRTH", "ypos=7", "(Field_Name='DATE_ISSUE' or field_name='PLACE_ISSUE')"},
    {112, "ZDOC_BIRTH", "ypos=8", "(Field_Name='NUMBER' or field_name='PLACE_REGISTER')"},
    {112, "ZDOC_BIRTH", "ypos=9", "Field_Name='NOTES'"},
    {112, "ZDOC_SSN", "ypos=3", "Field_Name='DATE_ISSUE'"},
    {112, "ZDOC_SSN", "ypos=4", "Field_Name='NOTES'"},
    {112, "ZDOC_IDCARD", "ypos=3", "Field_Name='AUTHORITY'"},
    {112, "ZDOC_IDCARD", "ypos=4", "(Field_Name='NUMBER' or field_name='DATE_BIRTH')"},
    {112, "ZDOC_IDCARD", "ypos=7", "Field_Name='NOTES'"},
    {112, "ZDOC_PENSION", "ypos=4", "Field_Name='NOTES'"},
    // A new file has the pension's issue date on line 3; an upgraded one gets it there too.
    {112, "ZDOC_PENSION", "ypos=3", "Field_Name='DATE_ISSUE'"},
    {112, "ZDOC_MARRIAGE", "ypos=5", "Field_Name='NAME2'"},
    {112, "ZDOC_MARRIAGE", "ypos=6", "(Field_Name='PLACE_BIRTH2' or field_name='DATE_BIRTH2')"},
    {112, "ZDOC_MARRIAGE", "ypos=8", "(Field_Name='DATE_MARRIAGE' or field_name='LOCATION')"},
    {112, "ZDOC_MARRIAGE", "ypos=9", "(Field_Name='DATE_ISSUE' or field_name='NUMBER')"},
    {112, "ZDOC_MARRIAGE", "ypos=10", "(Field_Name='PLACE_ISSUE')"},
    {112, "ZDOC_MARRIAGE", "ypos=11", "(Field_Name='DATE_RECORD' or field_name='REC_NUMBER')"},
    {112, "ZDOC_MARRIAGE", "ypos=12", "(Field_Name='PLACE_RECORD')"},
    {112, "ZDOC_MARRIAGE", "ypos=13", "Field_Name='NOTES'"},
    {112, "BANK_ACCOUNTS", "ypos=11", "Field_Name='NOTES'"},
    {112, "HARDWARE", "ypos=8", "Field_Name='NOTES'"},
    {112, "CREDIT_CARDS", "ypos=11", "Field_Name='NOTES'"},
    {112, "INVENTORY", "ypos=12", "Field_Name='NOTES'"},
    {112, "INSURANCE", "ypos=14", "Field_Name='NOTES'"},
    {112, "WEBSITES", "ypos=5", "Field_Name='NOTES'"},
    {112, "JUST_NOTES", "ypos=2", "Field_Name='NOTES'"},
    {112, "CONTACTS", "ypos=11", "Field_Name='NOTES'"},
    {112, "VEHICLES", "ypos=7", "Field_Name='NOTES'"},
    {112, "NETWORKS", "ypos=5", "Field_Name='NOTES'"},
    {112, "USER_1", "ypos=13", "Field_Name='NOTES'"},
    {112, "USER_2", "ypos=13", "Field_Name='NOTES'"},
    {112, "USER_3", "ypos=13", "Field_Name='NOTES'"},
    {112, "USER_4", "ypos=13", "Field_Name='NOTES'"},
    {112, "USER_5", "ypos=13", "Field_Name='NOTES'"},
    {112, "USER_6", "ypos=13", "Field_Name='NOTES'"},
    {112, "USER_7", "ypos=13", "Field_Name='NOTES'"},
    {112, "USER_8", "ypos=13", "Field_Name='NOTES'"},
    {112, "DOMAINS", "Field_Label='Vendor URL'", "Field_Name='COMPANY'", FieldType::WebLink},
    {112, "DOMAINS", "ypos=4,xpos=600,Field_label='Order #'", "Field_Name='ORDER_NUMBER'"},
    {112, "DOMAINS", "Field_label='Customer #'", "Field_Name='CUST_NUMBER'"},
    {112, "DOMAINS", "ypos=5", "(Field_Name='USERNAME' or field_name='PASSWORD')"},
    {112, "DOMAINS", "ypos=6", "(Field_Name='PIN_ID')"},
    {112, "DOMAINS", "ypos=8", "(Field_Name='WEBSITE')"},
    // After PIN_ID took line 6, the section heading that stood there moves to line 7.
    {112, "DOMAINS", "ypos=7", "(Field_Name='*' and ypos=6)"},
};

} // namespace

// Unconditional: the four categories get rpt_landscape 'FALSE' whatever their current value or the
// file's version.
bool Landscape_Reset()
{
    return DB_Execute(QStringLiteral("UPDATE zsys_categories SET rpt_landscape='FALSE' where tablename "
                                     "IN('JUST_NOTES','STOCK_401K','MEDICATIONS','RECIPES')"));
}

bool Upgrade_Layout(int version)
{
    Transaction upgrade;
    for (const UpgradeStep& step : kSteps) {
        // A file at version 111 skips the three ZDOC_DOCUMENT steps (111 >= 111) and runs every
        // step marked 112; a file at 110 runs all of them; a file at 112 runs none but still
        // reaches the version write and commit.
        if (version >= step.below)
            continue;
        // With a field type the SET clause is prefixed, so the DOMAINS COMPANY step yields
        // "inp_type=<code>,Field_Label='Vendor URL'".
        const QString retype =
            step.field_type ? QStringLiteral("inp_type=") + QString::number(*step.field_type) + QLatin1Char(',') : QString();
        // The condition is joined after "and", so conditions holding "or" are wrapped in
        // parentheses; unwrapped, "tablename='X' and A or B" would match B in every table.
        SQL = QStringLiteral("UPDATE zsys_screens set ") + retype + QString::fromLatin1(step.set)
            + QStringLiteral(" where tablename='") + QString::fromLatin1(step.table) + QStringLiteral("' and ")
            + QString::fromLatin1(step.where);
        // Returning here skips Commit, so the statements already run in this transaction are not
        // committed.
        if (!DB_Execute(SQL))
            return false;
    }
    // Runs in the same transaction as the steps, so the version only reads 112 once the layout
    // changes commit with it.
    if (!DB_Execute(QStringLiteral("Update zsys_db_version SET version=112")))
        return false;
    return upgrade.Commit();
}

} // namespace modDATABASE
