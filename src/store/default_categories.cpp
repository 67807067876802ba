/*
 * Builds the default categories once, each pairing a table name, a title and a key column with a
 * list of DB_info_record rows. The rows come from constant LayoutRow tables, turned into records
 * by Layout_Descriptor in array order. category() puts the three head rows before a table's own
 * rows, userCategory() generates the ten numbered fields of each user category, and build() puts
 * all thirty-three categories in one fixed order. Default_Categories() keeps the result in a
 * function-local static, so every caller shares the one vector built on the first call.
 */
#include "store/default_categories.h"

// The default form of every category: its table, title, key column and the
// layout rows its table is built from, in call order. Every category but
// DOCUMENTS starts with the three head rows.
namespace modDATABASE {

namespace {

// Each row reads: column name, label, x, y, width, tab flag, input type, the place numbers sort,
// col and rpt, the read-only flag, and list. ID has -1 for x, y and width. Both dates share y 99,
// at x 150 and 846. All three rows have tab 0, read-only 1 and 0 in every place.
const LayoutRow kHeadRows[] = {
    {"ID", "", -1, -1, -1, 0, FieldType::KeyColumn, 0, 0, 0, 1, -1},
    {"DT_CREATED", "Date Created", 150, 99, 200, 0, FieldType::DateTime, 0, 0, 0, 1, -1},
    {"DT_UPDATED", "Date Updated", 846, 99, 200, 0, FieldType::DateTime, 0, 0, 0, 1, -1},
};

const LayoutRow kZdocPassport[] = {
    {"NAME", "Name", 150, 1, 810, 1, FieldType::PersonName, 1, 1, 2, 0, -1},
    {"DESCRIPTION", "Description", 150, 2, 810, 1, FieldType::Text, 3, 3, 3, 0, -1},
    {"NUMBER", "Number", 150, 3, 350, 1, FieldType::Text, 0, 0, 5, 0, -1},
    {"DATE_BIRTH", "Birth Date", 600, 3, 115, 1, FieldType::Date, 0, 0, 6, 0, -1},
    {"TYPE", "Type", 846, 3, 115, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"ORIGIN", "Place of Origin", 150, 4, 350, 1, FieldType::Text, 2, 2, 2, 0, -1},
    {"AUTHORITY", "Authority", 600, 4, 360, 1, FieldType::Text, 0, 0, 3, 0, -1},
    {"CODE", "Code", 150, 5, 150, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"DATE_ISSUE", "Issue Date", 600, 5, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"DATE_EXPIRE", "Expire Date", 846, 5, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 6, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

// Sort and col follow NAME (1), STATE (2) and NUMBER (3). STATE sits at x 600 with width 40 on the
// NUMBER line, where NUMBER's width of 350 from x 150 ends at 500.
const LayoutRow kZdocDriver[] = {
    {"NAME", "Name", 150, 1, 810, 1, FieldType::PersonName, 1, 1, 1, 0, -1},
    {"DESCRIPTION", "Description", 150, 2, 810, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"NUMBER", "Number", 150, 3, 350, 1, FieldType::Text, 3, 3, 3, 0, -1},
    {"STATE", "State", 600, 3, 40, 1, FieldType::Text, 2, 2, 2, 0, -1},
    {"DATE_BIRTH", "Birth Date", 845, 3, 115, 1, FieldType::Date, 0, 0, 6, 0, -1},
    {"TYPE", "Type", 150, 4, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"DATE_ISSUE", "Issue Date", 600, 4, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"DATE_EXPIRE", "Expire Date", 845, 4, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 5, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

const LayoutRow kZdocIdcard[] = {
    {"NAME", "Name", 150, 1, 810, 1, FieldType::PersonName, 1, 1, 1, 0, -1},
    {"DESCRIPTION", "Description", 150, 2, 810, 1, FieldType::Text, 2, 2, 2, 0, -1},
    {"AUTHORITY", "Authority", 150, 3, 810, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"NUMBER", "Number", 150, 4, 350, 1, FieldType::Text, 3, 3, 3, 0, -1},
    {"DATE_BIRTH", "Birth Date", 600, 4, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"NATIONALITY", "Nationality", 150, 5, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"DATE_ISSUE", "Issue Date", 600, 5, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"PLACE_BIRTH", "Place", 150, 6, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"DATE_EXPIRE", "Expire Date", 600, 6, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 7, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

// The second column here starts at x 475. NUMBER is 250 wide from 150, and DEGREE and PLACE_ISSUE
// are 485 wide, so they end at 960 like the full-width rows. The issue date, not a name, holds the
// third sort place.
const LayoutRow kZdocDiploma[] = {
    {"NAME", "Name", 150, 1, 810, 1, FieldType::PersonName, 1, 1, 2, 0, -1},
    {"DESCRIPTION", "Description", 150, 2, 810, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"INSTITUTE", "Institute", 150, 3, 810, 1, FieldType::Text, 2, 2, 2, 0, -1},
    {"NUMBER", "Number", 150, 4, 250, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"DEGREE", "Degree", 475, 4, 485, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"DATE_ISSUE", "Issue Date", 150, 5, 115, 1, FieldType::Date, 3, 3, 3, 0, -1},
    {"PLACE_ISSUE", "Place Issued", 475, 5, 485, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 6, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

// Nine lines. The parents' names are 700 wide from x 150, ending at 850, which leaves x 910 for
// their ages; the ages take the Integer input. The birth date takes DateTime, where the birth
// dates of the other document layouts use Date.
const LayoutRow kZdocBirth[] = {
    {"NAME", "Name", 150, 1, 810, 1, FieldType::PersonName, 1, 1, 1, 0, -1},
    {"DESCRIPTION", "Description", 150, 2, 810, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"DATE_BIRTH", "Birth Date", 150, 3, 200, 1, FieldType::DateTime, 2, 2, 2, 0, -1},
    {"PLACE_BIRTH", "Location", 460, 3, 500, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"REC_NUMBER", "Record Number", 150, 4, 200, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"DATE_RECORD", "Record Date ", 460, 4, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"GENDER", "Gender", 910, 4, 50, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"FATHER", "Father", 150, 5, 700, 1, FieldType::PersonName, 0, 0, 0, 0, -1},
    {"F_AGE", "Age", 910, 5, 40, 1, FieldType::Integer, 0, 0, 0, 0, -1},
    {"MOTHER", "Mother", 150, 6, 700, 1, FieldType::PersonName, 0, 0, 0, 0, -1},
    {"M_AGE", "Age", 910, 6, 40, 1, FieldType::Integer, 0, 0, 0, 0, -1},
    {"DATE_ISSUE", "Issue Date", 150, 7, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"PLACE_ISSUE", "Place Issued", 460, 7, 500, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"NUMBER", "Number", 150, 8, 200, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"PLACE_REGISTER", "Registered", 460, 8, 500, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 9, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

const LayoutRow kZdocMarriage[] = {
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 0, 0, 4, 0, -1},
    {"NAME1", "Name", 150, 2, 810, 1, FieldType::PersonName, 1, 1, 2, 0, -1},
    {"PLACE_BIRTH1", "Birth Place", 150, 3, 610, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"DATE_BIRTH1", "Birth Date", 845, 3, 115, 1, FieldType::Date, 0, 0, 6, 0, -1},
    {"NAME2", "Name", 150, 5, 810, 1, FieldType::PersonName, 2, 2, 2, 0, -1},
    {"PLACE_BIRTH2", "Birth Place", 150, 6, 610, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"DATE_BIRTH2", "Birth Date", 845, 6, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"DATE_MARRIAGE", "Marriage Date", 150, 8, 115, 1, FieldType::Date, 3, 3, 3, 0, -1},
    {"LOCATION", "Location", 350, 8, 610, 1, FieldType::Text, 0, 0, 6, 0, -1},
    {"DATE_ISSUE", "Issue Date", 150, 9, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"NUMBER", "Number", 350, 9, 150, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"PLACE_ISSUE", "Place Issued", 150, 10, 810, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"DATE_RECORD", "Record Date ", 150, 11, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"REC_NUMBER", "Record #", 350, 11, 150, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"PLACE_RECORD", "Place Recorded", 150, 12, 810, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 13, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

// The shortest document layout: five rows after the head rows. NUMBER is only 110 wide and comes
// second in sort and col, after NAME.
const LayoutRow kZdocSsn[] = {
    {"NAME", "Name", 150, 1, 810, 1, FieldType::PersonName, 1, 1, 2, 0, -1},
    {"DESCRIPTION", "Description", 150, 2, 810, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"NUMBER", "Number", 150, 3, 110, 1, FieldType::Text, 2, 2, 2, 0, -1},
    {"DATE_ISSUE", "Issue Date", 460, 3, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 4, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

// Only NAME and DESCRIPTION have places here, NAME first and DESCRIPTION second in sort, col and
// rpt.
const LayoutRow kZdocDocument[] = {
    {"NAME", "Name", 150, 1, 810, 1, FieldType::PersonName, 1, 1, 1, 0, -1},
    {"DESCRIPTION", "Description", 150, 2, 810, 1, FieldType::Text, 2, 2, 2, 0, -1},
    {"NUMBER", "Number", 150, 3, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"AUTHORITY", "Authority", 150, 4, 810, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"DATE_ISSUE", "Issue Date", 150, 5, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 6, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

const LayoutRow kZdocPension[] = {
    {"NAME", "Name", 150, 1, 810, 1, FieldType::PersonName, 1, 1, 2, 0, -1},
    {"DESCRIPTION", "Description", 150, 2, 810, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"STATE", "State", 150, 3, 40, 1, FieldType::Text, 2, 2, 2, 0, -1},
    {"NUMBER", "Number", 300, 3, 150, 1, FieldType::Text, 3, 3, 3, 0, -1},
    {"DATE_ISSUE", "Issue Date", 600, 3, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 4, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

const LayoutRow kBankAccounts[] = {
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 3, 3, 4, 0, -1},
    {"BANK_NAME", "Bank Name", 150, 2, 810, 1, FieldType::Text, 1, 1, 2, 0, -1},
    {"CONTACT", "Contact", 150, 3, 350, 1, FieldType::Text, 0, 0, 5, 0, -1},
    {"EMAIL", "Email", 600, 3, 360, 1, FieldType::Email, 0, 0, 6, 0, -1},
    {"ACCOUNT_NUM", "Account Number", 150, 4, 350, 1, FieldType::Text, 2, 2, 2, 0, -1},
    {"ACCOUNT_TYPE", "Type", 600, 4, 200, 1, FieldType::Popup, 0, 0, 3, 0, 1},
    {"ADDRESS", "Address", 150, 5, 500, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"CITY", "City", 150, 6, 250, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"STATE", "State", 460, 6, 40, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"ZIP", "Zipcode", 600, 6, 120, 1, FieldType::ZipCode, 0, 0, 0, 0, -1},
    {"PHONE", "Phone", 150, 7, 160, 1, FieldType::Telephone, 0, 0, 0, 0, -1},
    {"DT_OPENED", "Date Opened", 600, 7, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"*", "Online Banking Information", 150, 8, 0, 0, FieldType::SectionHeading, 0, 0, 0, 1, -1},
    {"WEBSITE", "Website", 150, 9, 651, 1, FieldType::WebLink, 0, 0, 0, 0, -1},
    {"USERNAME", "Username", 150, 10, 350, 1, FieldType::Text, 0, 0, 7, 0, -1},
    {"PASSWORD", "Password", 600, 10, 200, 1, FieldType::Password, 0, 0, 8, 0, -1},
    {"NOTES", "Notes", 150, 11, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

const LayoutRow kRecipes[] = {
    {"TITLE", "Title", 150, 1, 810, 1, FieldType::Text, 1, 0, 2, 0, -1},
    {"DESCRIPTION", "Description", 150, 2, 810, 1, FieldType::Text, 0, 1, 2, 0, -1},
    {"CATEGORY", "Category", 150, 3, 200, 1, FieldType::Text, 0, 0, 6, 0, -1},
    {"CUISINE", "Cuisine", 485, 3, 200, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"WHO_FROM", "From", 760, 3, 200, 1, FieldType::Text, 0, 0, 1, 0, -1},
    {"SERVINGS", "Servings", 150, 4, 80, 1, FieldType::Integer, 0, 0, 4, 0, -1},
    {"PREP_TIME", "Prep Time", 348, 4, 65, 1, FieldType::Duration, 0, 0, 3, 0, -1},
    {"RATING", "Rating", 565, 4, 120, 1, FieldType::StarRating, 0, 2, 5, 0, -1},
    {"INGREDIENTS", "Ingredients", 150, 5, 535, 1, FieldType::SecondNotes, 0, 0, 0, 0, -1},
    {"PHOTO", "*", 710, 4, 130, 1, FieldType::Photo, 0, 0, 0, 0, -1},
    {"DIRECTIONS", "Directions", 150, 13, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

const LayoutRow kCreditCards[] = {
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 2, 2, 2, 0, -1},
    {"CARD_TYPE", "Card Type", 150, 2, 250, 1, FieldType::Popup, 1, 1, 1, 0, 2},
    {"CARD_NUM", "Card Number", 600, 2, 350, 1, FieldType::Text, 0, 0, 3, 0, -1},
    {"VERIFY_CODE", "Verification Code", 150, 3, 80, 1, FieldType::Integer, 0, 0, 4, 0, -1},
    {"DT_EXPIRE", "Expire Date", 600, 3, 115, 1, FieldType::Date, 0, 0, 5, 0, -1},
    {"COMPANY", "Company", 150, 4, 810, 1, FieldType::Text, 0, 0, 6, 0, -1},
    {"ADDRESS", "Address", 150, 5, 500, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"CITY", "City", 150, 6, 250, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"STATE", "State", 460, 6, 40, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"ZIP", "Zipcode", 600, 6, 120, 1, FieldType::ZipCode, 0, 0, 0, 0, -1},
    {"INTEREST", "Interest", 846, 6, 60, 1, FieldType::Decimal, 0, 0, 0, 0, -1},
    {"PHONE", "Phone", 150, 7, 160, 1, FieldType::Telephone, 0, 0, 0, 0, -1},
    {"CREDIT", "Credit Limit", 846, 7, 115, 1, FieldType::Decimal, 0, 0, 0, 0, -1},
    {"*", "Online Access Information", 150, 8, 0, 0, FieldType::SectionHeading, 0, 0, 0, 1, -1},
    {"WEBSITE", "Website", 150, 9, 651, 1, FieldType::WebLink, 0, 0, 0, 0, -1},
    {"USERNAME", "Username", 150, 10, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"PASSWORD", "Password", 600, 10, 200, 1, FieldType::Password, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 11, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

const LayoutRow kDomains[] = {
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 1, 1, 1, 0, -1},
    {"COMPANY", "Company", 150, 2, 651, 1, FieldType::WebLink, 0, 0, 2, 0, -1},
    {"*", "Customer Information", 150, 3, 0, 0, FieldType::SectionHeading, 0, 0, 0, 1, -1},
    {"CUST_NUMBER", "Customer #", 150, 4, 350, 1, FieldType::Text, 0, 0, 3, 0, -1},
    {"ORDER_NUMBER", "Order #", 600, 4, 350, 1, FieldType::Text, 0, 0, 4, 0, -1},
    {"USERNAME", "Username", 150, 5, 350, 1, FieldType::Text, 0, 0, 7, 0, -1},
    {"PASSWORD", "Password", 600, 5, 200, 1, FieldType::Password, 0, 0, 8, 0, -1},
    {"PIN_ID", "PIN", 600, 6, 115, 1, FieldType::Text, 0, 0, 5, 0, -1},
    {"*", "Domain Information", 150, 7, 0, 0, FieldType::SectionHeading, 0, 0, 0, 1, -1},
    {"WEBSITE", "Website", 150, 8, 651, 1, FieldType::WebLink, 2, 2, 6, 0, -1},
    {"DT_REGISTERED", "Setup Date", 150, 9, 115, 1, FieldType::Date, 0, 0, 9, 0, -1},
    {"DT_EXPIRE", "Expire Date", 600, 9, 115, 1, FieldType::Date, 0, 0, 10, 0, -1},
    {"NOTES", "Notes", 150, 10, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

const LayoutRow kInsurance[] = {
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 2, 2, 0, 0, -1},
    {"POLICY_TYPE", "Policy Type", 150, 2, 120, 1, FieldType::Popup, 1, 1, 1, 0, 3},
    {"POLICY_NUM", "Policy Number", 460, 2, 250, 1, FieldType::Text, 0, 0, 2, 0, -1},
    {"DT_PURCHASED", "Purchased", 846, 2, 115, 1, FieldType::Date, 0, 0, 3, 0, -1},
    {"INSURED", "Insured", 150, 3, 350, 1, FieldType::Text, 0, 0, 4, 0, -1},
    {"VALUE", "Value", 600, 3, 115, 1, FieldType::Decimal, 0, 0, 5, 0, -1},
    {"DT_EXPIRE", "Expire Date", 846, 3, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"*", "Beneficiary Information", 150, 4, 0, 0, FieldType::SectionHeading, 0, 0, 0, 1, -1},
    {"BENEFICIARY1", "Primary", 150, 5, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"BENEFICIARY2", "Secondary", 150, 6, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"COMPANY", "Company", 150, 7, 810, 1, FieldType::Text, 0, 0, 6, 0, -1},
    {"ADDRESS", "Address", 150, 8, 500, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"CITY", "City", 150, 9, 250, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"STATE", "State", 460, 9, 40, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"ZIP", "Zipcode", 600, 9, 120, 1, FieldType::ZipCode, 0, 0, 0, 0, -1},
    {"PHONE", "Phone", 150, 10, 160, 1, FieldType::Telephone, 0, 0, 0, 0, -1},
    {"*", "Online Access Information", 150, 11, 0, 0, FieldType::SectionHeading, 0, 0, 0, 1, -1},
    {"WEBSITE", "Website", 150, 12, 651, 1, FieldType::WebLink, 0, 0, 0, 0, -1},
    {"USERNAME", "Username", 150, 13, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"PASSWORD", "Password", 600, 13, 200, 1, FieldType::Password, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 14, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

// NETWORK_TYPE, the Popup with list 4, leads sort and col ahead of DESCRIPTION. HOST_IP has a line
// of its own, 250 wide.
const LayoutRow kNetworks[] = {
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 2, 2, 2, 0, -1},
    {"NETWORK_TYPE", "Network Type", 150, 2, 120, 1, FieldType::Popup, 1, 1, 1, 0, 4},
    {"DT_SETUP", "Setup Date", 460, 2, 115, 1, FieldType::Date, 0, 0, 3, 0, -1},
    {"DT_EXPIRE", "Expire Date", 846, 2, 115, 1, FieldType::Date, 0, 0, 4, 0, -1},
    {"HOST_IP", "Host IP", 150, 3, 250, 1, FieldType::Text, 0, 0, 5, 0, -1},
    {"USERNAME", "Username", 150, 4, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"PASSWORD", "Password", 600, 4, 200, 1, FieldType::Password, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 5, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

const LayoutRow kSoftware[] = {
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 1, 1, 1, 0, -1},
    {"DT_PURCHASED", "Purchased", 150, 2, 115, 1, FieldType::Date, 0, 0, 3, 0, -1},
    {"OPER_SYSTEM", "Operating System", 460, 2, 250, 1, FieldType::Popup, 2, 2, 2, 0, 5},
    {"COST", "Cost", 846, 2, 115, 1, FieldType::Currency, 0, 0, 4, 0, -1},
    {"PRODUCT_KEY", "Product Key", 150, 3, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"DT_EXPIRE", "Expire Date", 846, 3, 115, 1, FieldType::Date, -3, 0, 0, 0, -1},
    {"*", "Login Information - if required", 150, 4, 0, 0, FieldType::SectionHeading, 0, 0, 0, 1, -1},
    {"USERNAME", "Username", 150, 5, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"PASSWORD", "Password", 600, 5, 200, 1, FieldType::Password, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 6, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

const LayoutRow kWebsites[] = {
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 1, 1, 1, 0, -1},
    {"WEBSITE", "Website", 150, 2, 651, 1, FieldType::WebLink, 2, 2, 2, 0, -1},
    {"DT_SETUP", "Setup Date", 150, 3, 115, 1, FieldType::Date, 0, 0, 3, 0, -1},
    {"DT_EXPIRE", "Expire Date", 600, 3, 115, 1, FieldType::Date, 0, 0, 3, 0, -1},
    {"USERNAME", "Username", 150, 4, 350, 1, FieldType::Text, 0, 0, 4, 0, -1},
    {"PASSWORD", "Password", 600, 4, 200, 1, FieldType::Password, 0, 0, 5, 0, -1},
    {"NOTES", "Notes", 150, 5, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

const LayoutRow kHardware[] = {
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 2, 2, 2, 0, -1},
    {"COMPANY", "Company", 150, 2, 810, 1, FieldType::Text, 3, 3, 3, 0, -1},
    {"DEVICE_TYPE", "Device Type", 150, 3, 250, 1, FieldType::Popup, 1, 1, 1, 0, 6},
    {"DT_PURCHASED", "Purchased", 600, 3, 115, 1, FieldType::Date, 0, 0, 4, 0, -1},
    {"PURCH_FROM", "Purchased from", 600, 5, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"COST", "Initial Cost", 846, 3, 115, 1, FieldType::Currency, 0, 0, 5, 0, -1},
    {"REPL_COST", "Replacement", 846, 4, 115, 1, FieldType::Currency, 0, 0, 5, 0, -1},
    {"MODEL", "Model", 150, 4, 250, 1, FieldType::Text, 3, 3, 6, 0, -1},
    {"DT_EXPIRE", "Warranty Expires", 600, 4, 115, 1, FieldType::Date, 0, 0, 8, 0, -1},
    {"SERIAL", "Serial Number", 150, 5, 250, 1, FieldType::Text, 0, 0, 7, 0, -1},
    {"USERNAME", "Username", 150, 6, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"PASSWORD", "Password", 600, 6, 200, 1, FieldType::Password, 0, 0, 0, 0, -1},
    {"MAIN_USER", "Used by", 150, 7, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"LOCATION", "Location", 600, 7, 200, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"PHOTO", "*", 710, 8, 130, 1, FieldType::Photo, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 8, 535, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

// No popup and no section heading. rpt runs from 1 to 10 without gaps, but not in array order:
// MODEL, listed after DT_EXPIRE, takes 6 and DT_EXPIRE takes 7.
const LayoutRow kVehicles[] = {
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 1, 1, 1, 0, -1},
    {"YEAR", "Model Year", 150, 2, 60, 1, FieldType::Text, 0, 0, 2, 0, -1},
    {"DT_PURCHASED", "Purchased", 600, 2, 115, 1, FieldType::Date, 0, 0, 3, 0, -1},
    {"COST", "Cost", 846, 2, 115, 1, FieldType::Currency, 0, 0, 4, 0, -1},
    {"MAKE", "Make", 150, 3, 250, 1, FieldType::Text, 0, 0, 5, 0, -1},
    {"DT_EXPIRE", "Warranty Expires", 600, 3, 115, 1, FieldType::Date, 0, 0, 7, 0, -1},
    {"MODEL", "Model", 150, 4, 250, 1, FieldType::Text, 0, 0, 6, 0, -1},
    {"DT_PAID_OFF", "Paid off", 600, 4, 115, 1, FieldType::Date, 0, 0, 8, 0, -1},
    {"VIN_NUM", "VIN Number", 150, 5, 250, 1, FieldType::Text, 0, 0, 9, 0, -1},
    {"LICENSE", "License Number", 150, 6, 150, 1, FieldType::Text, 0, 0, 10, 0, -1},
    {"NOTES", "Notes", 150, 7, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

const LayoutRow kMedications[] = {
    {"NAME", "Name", 150, 1, 810, 1, FieldType::PersonName, 1, 1, 0, 0, -1},
    {"ADDRESS", "Address", 150, 2, 500, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"CITY", "City", 150, 3, 250, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"STATE", "State", 460, 3, 40, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"ZIP", "Zipcode", 600, 3, 120, 1, FieldType::ZipCode, 0, 0, 0, 0, -1},
    {"GENDER", "Gender", 846, 2, 100, 1, FieldType::Popup, 0, 0, 0, 0, 7},
    {"BIRTHDAY", "Birthday", 460, 4, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"BLOOD_TYPE", "Blood Type", 846, 3, 75, 1, FieldType::Popup, 0, 0, 0, 0, 8},
    {"PHONE", "Phone", 150, 4, 160, 1, FieldType::Telephone, 0, 0, 0, 0, -1},
    {"INFO_RX", "Medications", 150, 6, 810, 1, FieldType::SubRecordBlock, 0, 0, 0, 0, -1},
    {"HEIGHT", "Height", 720, 4, 40, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"WEIGHT", "Weight", 846, 4, 40, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"INSURANCE", "Insurance", 150, 5, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"POLICY", "Policy/ID", 600, 5, 200, 1, FieldType::Text, 0, 0, 0, 0, -1},
};

const LayoutRow kStock401K[] = {
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 1, 1, 0, 0, -1},
    {"TYPE", "Account Type", 150, 2, 150, 1, FieldType::Popup, 0, 0, 0, 0, 10},
    {"CURRENT_VALUE", "Current Value", -1, -1, -1, 0, FieldType::Currency, 0, 0, 0, 1, -1},
    {"INFO_STOCK", "Stock Info", 150, 3, 810, 1, FieldType::SubRecordBlock, 0, 0, 0, 0, -1},
};

const LayoutRow kContacts[] = {
    {"NAME", "Name", 150, 1, 810, 1, FieldType::PersonName, 1, 1, 1, 0, -1},
    {"COMPANY", "Company", 150, 2, 810, 1, FieldType::Text, 1, 1, 1, 0, -1},
    {"BIRTHDAY", "Birthday", 846, 3, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"ANNIVERSARY", "Anniversary", 846, 4, 115, 1, FieldType::Date, 0, 0, 0, 0, -1},
    {"ADDRESS", "Address", 150, 3, 500, 1, FieldType::Text, 0, 0, 2, 0, -1},
    {"CITY", "City", 150, 4, 250, 1, FieldType::Text, 0, 0, 3, 0, -1},
    {"STATE", "State", 460, 4, 40, 1, FieldType::Text, 0, 0, 4, 0, -1},
    {"ZIP", "Zipcode", 600, 4, 120, 1, FieldType::ZipCode, 0, 0, 5, 0, -1},
    {"PHONE", "Phone", 150, 5, 160, 1, FieldType::Telephone, 0, 0, 6, 0, -1},
    {"CELL", "Cell", 600, 5, 160, 1, FieldType::Telephone, 0, 0, 7, 0, -1},
    {"EMAIL", "Email", 150, 6, 360, 1, FieldType::Email, 0, 0, 8, 0, -1},
    {"EMAIL2", "Email2", 600, 6, 360, 1, FieldType::Email, 0, 0, 8, 0, -1},
    {"WEBSITE", "Website", 150, 7, 651, 1, FieldType::WebLink, 0, 0, 9, 0, -1},
    {"*", "Emergency Contact Information", 150, 8, 0, 0, FieldType::SectionHeading, 0, 0, 0, 1, -1},
    {"EMER_NAME", "Name", 150, 9, 810, 1, FieldType::PersonName, 0, 0, 0, 0, -1},
    {"EMER_PHONE", "Phone", 150, 10, 160, 1, FieldType::Telephone, 0, 0, 0, 0, -1},
    {"NOTES", "Notes", 150, 11, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

// LOCATION, DESCRIPTION and CATEGORY are 1, 2 and 3 in sort. CATEGORY, the Popup with list 9, has
// no col place. Each remaining field has a line of its own at x 150. PHOTO sits at x 600 beside
// LOCATION, whose 350 width ends at 500.
const LayoutRow kInventory[] = {
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 2, 2, 2, 0, -1},
    {"LOCATION", "Location", 150, 2, 350, 1, FieldType::Text, 1, 1, 1, 0, -1},
    {"PHOTO", "*", 600, 2, 130, 1, FieldType::Photo, 0, 0, 0, 0, -1},
    {"CATEGORY", "Category", 150, 3, 250, 1, FieldType::Popup, 3, 0, 3, 0, 9},
    {"INIT_COST", "Initial Cost", 150, 4, 115, 1, FieldType::Currency, 0, 0, 4, 0, -1},
    {"REPL_COST", "Replacement Cost", 150, 5, 115, 1, FieldType::Currency, 0, 0, 5, 0, -1},
    {"PURCH_DATE", "Date Purchased", 150, 6, 115, 1, FieldType::Date, 0, 0, 6, 0, -1},
    {"PURCH_FROM", "Purchased from", 150, 7, 350, 1, FieldType::Text, 0, 0, 0, 0, -1},
    {"QTY", "Quantity", 150, 8, 40, 1, FieldType::Integer, 0, 0, 10, 0, -1},
    {"SERIAL", "Serial Number", 150, 9, 160, 1, FieldType::Text, 0, 0, 9, 0, -1},
    {"MAKE", "Make", 150, 10, 250, 1, FieldType::Text, 0, 0, 7, 0, -1},
    {"MODEL", "Model", 150, 11, 250, 1, FieldType::Text, 0, 0, 8, 0, -1},
    {"NOTES", "Notes", 150, 12, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

// DESCRIPTION takes 1, DT_UPDATED 2 and DT_CREATED 3 in sort, col and rpt. ID and both dates keep
// the head rows' positions, tab 0 and read-only 1.
const LayoutRow kJustNotes[] = {
    {"ID", "", -1, -1, -1, 0, FieldType::KeyColumn, 0, 0, 0, 1, -1},
    {"DT_CREATED", "Date Created", 150, 99, 200, 0, FieldType::DateTime, 3, 3, 3, 1, -1},
    {"DT_UPDATED", "Date Updated", 846, 99, 200, 0, FieldType::DateTime, 2, 2, 2, 1, -1},
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 1, 1, 1, 0, -1},
    {"NOTES", "Notes", 150, 2, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

// The only row of DOCUMENTS: a KeyColumn with x, y and width 1, tab 0 and read-only 1.
// Layout_Descriptor gives it the TEXT type, since only a field named ID gets INTEGER.
const LayoutRow kDocuments[] = {
    {"PLACEHOLDER", "", 1, 1, 1, 0, FieldType::KeyColumn, 0, 0, 0, 1, -1},
};

const LayoutRow kUserHead[] = {
    {"DESCRIPTION", "Description", 150, 1, 810, 1, FieldType::Text, 1, 1, 1, 0, -1},
    {"USER_DATE", "Date", 150, 2, 115, 1, FieldType::Date, 0, 0, 2, 0, -1},
};

const LayoutRow kUserTail[] = {
    {"NOTES", "Notes", 150, 13, 810, 1, FieldType::Notes, 0, 0, 0, 0, -1},
};

// Turns each row of a table into a record through Layout_Descriptor and appends it in array order.
// N comes from the array's type, so the whole table is always appended.
template <size_t N>
void append(QVector<DB_info_record>& rows, const LayoutRow (&table)[N])
{
    for (const LayoutRow& row : table)
        rows.append(Layout_Descriptor(row));
}

// Builds a category with key column ID whose rows are the three head rows followed by the table's
// own rows. The names are read as Latin-1.
template <size_t N>
DefaultCategory category(const char* table, const char* description, const LayoutRow (&own)[N])
{
    DefaultCategory c{QString::fromLatin1(table), QString::fromLatin1(description), QStringLiteral("ID"), {}};
    append(c.rows, kHeadRows);
    append(c.rows, own);
    return c;
}

// The user categories: ten plain text fields FIELD01 to FIELD10 that the user
// relabels and retypes later.
DefaultCategory userCategory(int n)
{
    // Names are not padded: n 3 gives table User_3 with the title User Defined #3.
    DefaultCategory c{QStringLiteral("User_%1").arg(n), QStringLiteral("User Defined #%1").arg(n),
                      QStringLiteral("ID"), {}};
    append(c.rows, kHeadRows);
    append(c.rows, kUserHead);
    for (int k = 1; k <= 10; ++k) {
        c.rows.append(DB_info_record(QStringLiteral("FIELD%1").arg(k, 2, 10, QLatin1Char('0')), QStringLiteral("TEXT"),
                                     QStringLiteral("Field %1").arg(k), 150, k + 2, 810, true, FieldType::Text, 0, 0, k + 2,
                                     false, -1));
    }
    append(c.rows, kUserTail);
    return c;
}

// Puts the categories in one fixed order: DOCUMENTS, nine ZDOC documents, ten further categories,
// User_1 to User_8, four more, and JUST_NOTES last, thirty-three in all.
QVector<DefaultCategory> build()
{
    QVector<DefaultCategory> all;
    // DOCUMENTS gets no head rows and names placeholder as its key column, where every other
    // category uses ID.
    DefaultCategory documents{QStringLiteral("DOCUMENTS"), QStringLiteral("Certificates and Licenses"),
                              QStringLiteral("placeholder"), {}};
    append(documents.rows, kDocuments);
    all << documents;
    all << category("ZDOC_PASSPORT", "Passport", kZdocPassport)
        << category("ZDOC_DRIVER", "Drivers License", kZdocDriver)
        << category("ZDOC_IDCARD", "ID Card", kZdocIdcard)
        << category("ZDOC_DIPLOMA", "Diploma", kZdocDiploma)
        << category("ZDOC_BIRTH", "Birth Certificate", kZdocBirth)
        << category("ZDOC_MARRIAGE", "Marriage Certificate", kZdocMarriage)
        << category("ZDOC_SSN", "Social Security", kZdocSsn)
        << category("ZDOC_DOCUMENT", "Document", kZdocDocument)
        << category("ZDOC_PENSION", "State Pension", kZdocPension)
        << category("BANK_ACCOUNTS", "Bank Accounts", kBankAccounts)
        << category("RECIPES", "Recipes", kRecipes)
        << category("CREDIT_CARDS", "Credit Cards", kCreditCards)
        << category("DOMAINS", "Internet Domains", kDomains)
        << category("INSURANCE", "Insurance Policies", kInsurance)
        << category("NETWORKS", "Networks", kNetworks)
        << category("SOFTWARE", "Software", kSoftware)
        << category("WEBSITES", "Websites", kWebsites)
        << category("HARDWARE", "Computers/Cell Phones", kHardware)
        << category("VEHICLES", "Vehicles", kVehicles);
    // The user categories come between VEHICLES and MEDICATIONS.
    for (int n = 1; n <= 8; ++n)
        all << userCategory(n);
    all << category("MEDICATIONS", "Medical Records", kMedications)
        << category("STOCK_401K", "Stocks and 401K", kStock401K)
        << category("CONTACTS", "Personal Contacts", kContacts)
        << category("INVENTORY", "Home Inventory", kInventory);
    // Just Notes gives its date rows list, sort and report places of its own.
    DefaultCategory notes{QStringLiteral("JUST_NOTES"), QStringLiteral("Just Notes, nothing else"), QStringLiteral("ID"), {}};
    append(notes.rows, kJustNotes);
    all << notes;
    return all;
}

} // namespace

// Turns one table row into a DB_info_record. A field of "*" becomes a section heading with "*" as
// both name and type, width 0, tab off, no places, read-only set and list -1, whatever numbers the
// row held. Any other row keeps its numbers, with tab and ro turned into flags.
DB_info_record Layout_Descriptor(const LayoutRow& row)
{
    const QString field = QString::fromUtf8(row.field);
    const QString label = QString::fromUtf8(row.label);
    if (field == QLatin1String("*"))
        return DB_info_record(field, field, label, row.x, row.y, 0, false, FieldType::SectionHeading, 0, 0, 0, true, -1);
    // Only the column named ID gets INTEGER. Every other column gets TEXT, including those with
    // F_AGE's Integer input or COST's Currency input.
    const QString type = field == QLatin1String("ID") ? QStringLiteral("INTEGER") : QStringLiteral("TEXT");
    return DB_info_record(field, type, label, row.x, row.y, row.w, row.tab != 0, row.inp, row.sort, row.col, row.rpt,
                          row.ro != 0, row.list);
}

const QVector<DefaultCategory>& Default_Categories()
{
    // Built on the first call only, through the static's one-time initialisation, then returned by
    // reference to every caller; later calls never rebuild it.
    static const QVector<DefaultCategory> all = build();
    return all;
}

} // namespace modDATABASE
