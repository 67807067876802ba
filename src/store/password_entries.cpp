#include "store/password_entries.h"

#include "store/modDATABASE.h"

#include <QStringList>

namespace modDATABASE {

namespace {

// One group of the lookup: where its columns come from and which records
// it takes. The domains are read twice: their vendor's log-in, and their
// own web address.
struct Source
{
    const char* title;
    const char* table;
    const char* website;
    const char* username;
    const char* cust_number;
    const char* password;
    const char* condition;
};

const Source kSources[] = {
    {"Bank Accounts", "BANK_ACCOUNTS", "website", "username", "''", "password", "password<>''"},
    {"Credit Cards", "CREDIT_CARDS", "website", "username", "''", "password", "password<>''"},
    {"Internet Domain Vendors", "DOMAINS", "company", "username", "cust_number", "password",
     "password<>'' and company<>''"},
    {"Internet Domains", "DOMAINS", "website", "''", "''", "''", "website<>''"},
    {"Computers and Hardware", "HARDWARE", "''", "username", "''", "password", "password<>''"},
    {"Insurance", "INSURANCE", "website", "username", "''", "password", "password<>''"},
    {"Networks", "NETWORKS", "host_ip", "username", "''", "password", "password<>'' and host_ip<>''"},
    {"Software", "SOFTWARE", "''", "username", "''", "password", "password<>''"},
    {"Websites", "WEBSITES", "website", "username", "''", "password", "password<>''"},
};

QString subSelect(const Source& s)
{
    return QStringLiteral("SELECT '%1' as table_desc,'%2' as table_name,id,description,%3 as website,%4 as username,"
                          "%5 as cust_number,%6 as password FROM %2 WHERE %7")
        .arg(QLatin1String(s.title), QLatin1String(s.table), QLatin1String(s.website), QLatin1String(s.username),
             QLatin1String(s.cust_number), QLatin1String(s.password), QLatin1String(s.condition));
}

QString lookupQuery()
{
    QStringList parts;
    for (const Source& source : kSources)
        parts.append(subSelect(source));
    return QStringLiteral("SELECT table_desc,table_name,id,description,website,username,cust_number,password FROM (")
        + parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") ORDER BY table_desc,description,website,username,password");
}

// A log-in's value as the user typed it: its stored backquotes are
// apostrophes again, so that a password with an apostrophe is shown, copied
// and sent as it is. Nothing is trimmed: the values are passed on as read.
QString Shown(const RecordSet& row, int column)
{
    return row.IdxField(column).StringValue().replace(QLatin1Char('`'), QLatin1Char('\''));
}

} // namespace

bool Read_Password_Entries(QVector<Password_Entry>& entries)
{
    entries.clear();
    SQL = lookupQuery();
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select(SQL, rs))
        return false;
    entries.reserve(rs->RecordCount());
    for (; !rs->EOF_(); rs->MoveNext()) {
        Password_Entry entry;
        entry.group_title = rs->IdxField(0).StringValue();
        entry.table = rs->IdxField(1).StringValue();
        entry.record_id = rs->IdxField(2).IntegerValue();
        entry.description = Shown(*rs, 3);
        entry.website = Shown(*rs, 4);
        entry.username = Shown(*rs, 5);
        entry.cust_number = Shown(*rs, 6);
        entry.password = Shown(*rs, 7);
        entries.append(entry);
    }
    return true;
}

} // namespace modDATABASE
