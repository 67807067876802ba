/*
 * Looks up a sub-record column's caption by a linear scan of a fixed table of table, column and
 * caption entries. Table and column are matched with blanks trimmed and case ignored, so
 * "zref_info_rx" with " DOSE" finds "Dosage".
 */
#include "subrecords/core/sub_record_captions.h"

namespace SubRecords {
namespace {

struct Captioned
{
    // The names are UTF-16 literals, so each one compares with a QStringView without building a
    // QString.
    const char16_t* table;
    const char16_t* column;
    const char* caption;
};

const Captioned kCaptions[] = {
    {u"ZREF_INFO_RX", u"DESCRIPTION", "Medication"},
    {u"ZREF_INFO_RX", u"DOSE", "Dosage"},
    {u"ZREF_INFO_RX", u"FREQUENCY", "Frequency"},
    {u"ZREF_INFO_RX", u"DT_STARTED", "Date Began"},
    {u"ZREF_INFO_RX", u"DT_STOPPED", "Date Stopped"},
    {u"ZREF_INFO_CONTACTS", u"NAME", "Name"},
    {u"ZREF_INFO_CONTACTS", u"PHONE_1", "Phone #1"},
    {u"ZREF_INFO_CONTACTS", u"PHONE_2", "Phone #2"},
    {u"ZREF_INFO_CONTACTS", u"RELATION", "Relation"},
    {u"ZREF_INFO_CONTACTS", u"REC_ORDER", "Order"},
    {u"ZREF_INFO_CONTACTS", u"IS_DOCTOR", "Doctor"},
    {u"ZREF_INFO_MED_CONDITIONS", u"DESCRIPTION", "Condition"},
    {u"ZREF_INFO_MED_CONDITIONS", u"EVENT_DATE", "Date"},
    {u"ZREF_INFO_MED_CONDITIONS", u"IS_ALLERGY", "Allergy"},
    {u"ZREF_INFO_401K", u"DT_TRANS", "As of Date"},
    {u"ZREF_INFO_401K", u"SHARES", "# of Shares"},
    {u"ZREF_INFO_401K", u"PRICE", "Share Price"},
};

} // namespace

QString Caption(QStringView table, QStringView column)
{
    // The first matching entry wins; with no match an empty string comes back.
    for (const Captioned& known : kCaptions)
        if (table.trimmed().compare(QStringView(known.table), Qt::CaseInsensitive) == 0
            && column.trimmed().compare(QStringView(known.column), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(known.caption);
    return QString();
}

} // namespace SubRecords
