#include "exchange/core/vcard_contacts.h"

#include "exchange/core/left_out.h"
#include "fields/field_types.h"
#include "fields/person_names.h"
#include "fields/rtf_reader.h"
#include "fields/sql_literals.h"
#include "fields/value_validators.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QStringTokenizer>
#include <algorithm>
#include <array>

namespace modTOOLS {
namespace {

// The fields of a card's record at most: the two stamps, the columns and
// the emergency name and number; and the stamps alone.
constexpr qsizetype kCardFields = 17;
constexpr qsizetype kStampFields = 2;

// Whether a text reads as a version ("3.0"): digits and dots only.
bool Is_Version(QStringView text)
{
    text = text.trimmed();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c == u'.'; });
}

// Why lines that give a name outside any card are left out.
QString No_Begin_Or_End()
{
    return QStringLiteral("it has no BEGIN:VCARD line and no END:VCARD line");
}

// A stored value as a card writes it: trimmed, a backquote (the stored
// apostrophe) as an apostrophe.
QString Written(const QString& stored)
{
    return Module1::INPUT_TEXT(stored, FieldType::Text);
}

// A stored date as a card writes it: YYYY-MM-DD for a day, YYYY-MM for a
// month alone (day 00); empty for anything else.
QString Card_Date(const QString& stored)
{
    const QString date = stored.trimmed();
    if (date.size() != 8)
        return QString();
    const QString day = date.endsWith(QLatin1String("00")) ? date.first(6) + QStringLiteral("01") : date;
    if (!QDate::fromString(day, QStringLiteral("yyyyMMdd")).isValid())
        return QString();
    return Module1::INPUT_DATE(date, 3);
}

// A note in the stored form of notes: Base64 of RTF.
bool Is_Stored_Note(const QString& text)
{
    if (text.isEmpty() || text.contains(QLatin1Char(' ')))
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.startsWith("{\\rtf");
}

// A note kept as plain text with the marks of older versions: "<br>" a
// line break, the other marks left out.
QString Unmarked_Note(const QString& stored_note)
{
    QString note = Written(stored_note);
    note.replace(QLatin1String("<br>"), QLatin1String("\n"), Qt::CaseInsensitive);
    for (const char* mark : {"<b>", "<i>", "<u>", "<p>"})
        note.remove(QLatin1String(mark), Qt::CaseInsensitive);
    // A mark opened with "<#" goes up to its ">", or to the end of the note.
    for (qsizetype open = note.indexOf(QLatin1String("<#")); open >= 0; open = note.indexOf(QLatin1String("<#"), open)) {
        const qsizetype close = note.indexOf(QLatin1Char('>'), open + 2);
        note.remove(open, close < 0 ? note.size() - open : close - open + 1);
    }
    return note;
}

// The notes of a card: one note kept in stored form stays as it is; any
// other text becomes a stored note.
QString Stored_Notes(const QStringList& notes, const Module1::Plain_Notes& writer)
{
    if (notes.size() == 1 && Is_Stored_Note(notes.first().trimmed()))
        return notes.first().trimmed();
    QStringList plain;
    for (const QString& note : notes) {
        QString text = note.trimmed();
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (Is_Stored_Note(text))
            plain << Rtf::Plain_Text(QString::fromLatin1(QByteArray::fromBase64(text.toLatin1())));
        else if (!text.isEmpty())
            plain << text;
    }
    const QString text = plain.join(QLatin1Char(' ')).trimmed();
    return text.isEmpty() ? QString() : writer.Stored(text);
}

// The types of a line that decide where its value goes. pref marks the
// value preferred only beside work (or main), home or cell: a line with
// pref and none of them counts as home, and is not preferred.
struct Line_Types
{
    explicit Line_Types(const Vcard_Property& property)
        : work(property.Has_Type(u"WORK") || property.Has_Type(u"MAIN"))
        , home(property.Has_Type(u"HOME"))
        , cell(property.Has_Type(u"CELL"))
        , pref(property.Has_Type(u"PREF") && (work || home || cell))
    {
    }

    bool work;
    bool home;
    bool cell;
    bool pref;
};

// The number of a date part (a few digits), or -1 when it is not all digits.
int Number(QStringView text)
{
    if (text.isEmpty() || text.size() > 8)
        return -1;
    int number = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

// YYYYMMDD; empty for no date or a year of other than four digits.
QString Stored_Date(const QDate& date)
{
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return QString();
    QString stored(8, Qt::Uninitialized);
    int digits = date.year() * 10000 + date.month() * 100 + date.day();
    for (qsizetype i = stored.size() - 1; i >= 0; --i, digits /= 10)
        stored[i] = QChar(u'0' + digits % 10);
    return stored;
}

// The date of a week date: the Monday of week 1 is the Monday of the week
// that holds January 4th.
QDate Week_Date(int year, int week, int day)
{
    if (week < 1 || week > 53 || day < 1 || day > 7)
        return QDate();
    const QDate fourth(year, 1, 4);
    if (!fourth.isValid())
        return QDate();
    const QDate date = fourth.addDays(1 - fourth.dayOfWeek() + (week - 1) * 7 + (day - 1));
    int week_year = 0;
    date.weekNumber(&week_year);
    return week_year == year ? date : QDate();
}

QString Ordinal_Date(int year, int day)
{
    if (day < 1)
        return QString();
    const QDate date = QDate(year, 1, 1).addDays(day - 1);
    return date.year() == year ? Stored_Date(date) : QString();
}

// The column of the contact that a card's line fills; empty for a line of
// no column.
QString Column_Of_Line(const QString& line)
{
    static const QHash<QString, QString> kColumns{
        {QStringLiteral("N"), QStringLiteral("NAME")},        {QStringLiteral("FN"), QStringLiteral("NAME")},
        {QStringLiteral("ORG"), QStringLiteral("COMPANY")},   {QStringLiteral("ADR"), QStringLiteral("ADDRESS")},
        {QStringLiteral("TEL"), QStringLiteral("PHONE")},     {QStringLiteral("EMAIL"), QStringLiteral("EMAIL")},
        {QStringLiteral("URL"), QStringLiteral("WEBSITE")},   {QStringLiteral("BDAY"), QStringLiteral("BIRTHDAY")},
        {QStringLiteral("NOTE"), QStringLiteral("NOTES")}};
    return kColumns.value(line);
}

// The column a card's telephone line fills as the import takes it: a work
// number the emergency number's, a cell number that is not also a home one
// the cell's, any other the phone's.
QString Column_Of_Phone(const Line_Types& types)
{
    if (types.work)
        return QStringLiteral("EMER_PHONE");
    return types.cell && !types.home ? QStringLiteral("CELL") : QStringLiteral("PHONE");
}

// The column whose value starts a line that the card export writes (its
// head: the name and parameters before the value): the cell number's
// line is a TEL line too.
QString Column_Of_Card_Line(QStringView head)
{
    const Vcard_Property line = Parse_Property(head);
    if (line.name == QLatin1String("TEL") && Line_Types(line).cell)
        return QStringLiteral("CELL");
    return Column_Of_Line(line.name);
}

// The digits of a plain 7- or 10-digit number written in the usual groups
// (555-0188, (217) 555-0188, 217.555.0188, 2175550188); empty for any other
// text.
QString Plain_Phone_Digits(QStringView text)
{
    QString digits;
    QList<qsizetype> groups;
    bool in_group = false;
    for (QChar c : text) {
        if (c.isDigit() && c.unicode() < 0x80) {
            digits += c;
            if (in_group)
                ++groups.last();
            else
                groups << 1;
            in_group = true;
        } else if (QStringView(u" -.()").contains(c)) {
            in_group = false;
        } else {
            return QString();
        }
    }
    static const QList<QList<qsizetype>> kGroupings{{7}, {3, 4}, {10}, {3, 7}, {3, 3, 4}};
    return kGroupings.contains(groups) ? digits : QString();
}

QString Component(const QStringList& components, int index)
{
    return components.value(index).trimmed();
}

} // namespace

QString Work_Phone_Label()
{
    return QStringLiteral("*WORK PHONE NUMBER*");
}

QStringList Vcard_Columns()
{
    return {QStringLiteral("NAME"),  QStringLiteral("COMPANY"), QStringLiteral("ADDRESS"),  QStringLiteral("CITY"),
            QStringLiteral("STATE"), QStringLiteral("ZIP"),     QStringLiteral("PHONE"),    QStringLiteral("CELL"),
            QStringLiteral("EMAIL"), QStringLiteral("WEBSITE"), QStringLiteral("BIRTHDAY"), QStringLiteral("ANNIVERSARY"),
            QStringLiteral("NOTES")};
}

QString* Vcard_Column(Vcard_Contact& contact, QStringView column)
{
    QString* const columns[] = {&contact.name,    &contact.company, &contact.address,  &contact.city,
                                &contact.state,   &contact.zip,     &contact.phone,    &contact.cell,
                                &contact.email,   &contact.website, &contact.birthday, &contact.anniversary,
                                &contact.notes};
    const QStringList names = Vcard_Columns();
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].compare(column, Qt::CaseInsensitive) == 0)
            return columns[i];
    return nullptr;
}

// ---------------------------------------------------------------- export

QString Vcard_Note_Value(const QString& stored_note)
{
    // Other address books show the text, never the stored RTF.
    const QString stored = stored_note.trimmed();
    const QString note = Is_Stored_Note(stored) ? Rtf::Plain_Text(Module1::INPUT_NOTE(stored)) : Unmarked_Note(stored_note);
    // Backslashes first, so that a note holding "C:\new" comes back as it was.
    return Vcard_Escape(note.trimmed(), u"\\,:");
}

std::optional<QStringList> Checked_Card_Lines(const Vcard_Contact& contact, QString& too_long, QStringList* left_out,
                                              const Field_Labels& labels)
{
    const auto of_contact = [&](const QString& column) {
        return Of_Record(Contact_Record(Written(contact.name)), Column_Label(labels, column));
    };
    // A copy to take the columns by name from: it shares their texts.
    Vcard_Contact columns = contact;
    for (const QString& column : Vcard_Columns()) {
        if (!Fits_Transfer_File(*Vcard_Column(columns, column))) {
            too_long = of_contact(column);
            return std::nullopt;
        }
    }
    // Escapes can make a line longer than the value it was written from.
    QStringList lines = Vcard_Card_Lines(contact, left_out, labels);
    for (const QString& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(u':');
        if (Utf8_Size(QStringView(line).sliced(colon + 1)) > kLongestTransferValue) {
            too_long = of_contact(Column_Of_Card_Line(QStringView(line).first(colon + 1)));
            return std::nullopt;
        }
    }
    return lines;
}

QStringList Vcard_Card_Lines(const Vcard_Contact& contact, QStringList* left_out, const Field_Labels& labels)
{
    QStringList lines{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:3.0")};

    // N and FN are always there: a card without them is no vCard 3.0.
    const QString name_value = String_to_Vcard_Name(Written(contact.name));
    QStringList parts = name_value.split(QLatin1Char(';'));
    parts.resize(5);
    for (QString& part : parts)
        part = Vcard_Escape(part.trimmed());
    lines << QStringLiteral("N:") + parts.join(QLatin1Char(';'));
    lines << QStringLiteral("FN:") + Vcard_Escape(Vcard_Name_to_String(name_value, false));

    const auto line = [&lines](const char* head, const QString& stored) {
        const QString value = Written(stored);
        if (!value.isEmpty())
            lines << QLatin1String(head) + Vcard_Escape(value);
    };
    line("ORG:", contact.company);
    lines << QStringLiteral("ADR;type=HOME:;;") + Vcard_Escape(Written(contact.address)) + QLatin1Char(';')
                 + Vcard_Escape(Written(contact.city)) + QLatin1Char(';') + Vcard_Escape(Written(contact.state))
                 + QLatin1Char(';') + Vcard_Escape(Written(contact.zip)) + QLatin1Char(';');
    line("TEL;TYPE=home:", contact.phone);
    line("TEL;TYPE=cell:", contact.cell);
    line("EMAIL;type=INTERNET;type=HOME:", contact.email);
    line("URL:", contact.website);
    // Each date is worked out once, for its line and for what is left out.
    const auto date = [&contact, left_out, &labels](const QString& stored, const char* column) {
        const QString written = Card_Date(stored);
        if (written.isEmpty() && left_out && !stored.trimmed().isEmpty())
            *left_out << Left_Out(Contact_Record(Written(contact.name)), Column_Label(labels, QLatin1String(column)),
                                  Not_A(Written(stored), QStringLiteral("stored as a date")));
        return written;
    };
    const QString birthday = date(contact.birthday, "BIRTHDAY");
    if (!birthday.isEmpty())
        lines << QStringLiteral("BDAY;value=date:") + birthday;
    const QString anniversary = date(contact.anniversary, "ANNIVERSARY");
    if (!anniversary.isEmpty())
        lines << QStringLiteral("item1.X-ABDATE:") + anniversary
              << QStringLiteral("item1.X-ABLabel:_$!<Anniversary>!$_");
    const QString note = Vcard_Note_Value(contact.notes);
    if (!note.isEmpty())
        lines << QStringLiteral("NOTE:") + note;
    lines << QStringLiteral("END:VCARD");
    return lines;
}

// ---------------------------------------------------------------- import

QString Iso_Date_To_Stored(QStringView text)
{
    text = text.trimmed();
    // The time part, if any, is of no use to a date column.
    for (QChar mark : {u'T', u't', u' '}) {
        const qsizetype at = text.indexOf(mark);
        if (at >= 0)
            text = text.first(at);
    }
    // The parts between hyphens: three at most make a date.
    std::array<QStringView, 4> parts;
    qsizetype count = 0;
    for (QStringView part : QStringTokenizer(text, u'-')) {
        if (count == qsizetype(parts.size()))
            return QString();
        parts[count++] = part;
    }
    const int year = parts[0].size() >= 4 ? Number(parts[0].first(4)) : -1;
    if (year < 1)
        return QString();
    const QStringView rest = parts[0].sliced(4);

    if (count == 1) {
        if (rest.size() == 4 && rest.startsWith(u'W'))   // YYYYWwwD
            return Stored_Date(Week_Date(year, Number(rest.sliced(1, 2)), Number(rest.sliced(3))));
        if (rest.size() == 4)   // YYYYMMDD
            return Stored_Date(QDate(year, Number(rest.first(2)), Number(rest.sliced(2))));
        if (rest.size() == 3)   // YYYYDDD
            return Ordinal_Date(year, Number(rest));
        return QString();
    }
    if (!rest.isEmpty())
        return QString();
    const QStringView second = parts[1];
    if (count == 2) {
        if (second.size() == 2) {   // YYYY-MM: a month alone
            const int month = Number(second);
            return month >= 1 && month <= 12 ? QString::number(year).rightJustified(4, u'0') + second.toString()
                                                   + QStringLiteral("00")
                                             : QString();
        }
        if (second.size() == 3)   // YYYY-DDD
            return Ordinal_Date(year, Number(second));
        return QString();
    }
    if (count == 3) {
        const QStringView third = parts[2];
        if (second.size() == 2 && third.size() == 2)   // YYYY-MM-DD
            return Stored_Date(QDate(year, Number(second), Number(third)));
        if (second.size() == 3 && second.startsWith(u'W') && third.size() == 1)   // YYYY-Www-D
            return Stored_Date(Week_Date(year, Number(second.sliced(1)), Number(third)));
    }
    return QString();
}

bool VCARD_FIELD(Transfer_Record& record, const QString& column, const QString& value, int kind)
{
    QString text = value.trimmed();
    if (text.isEmpty())
        return false;
    switch (kind) {
    case FieldType::Telephone: {
        // Any other number (an extension, another country's) is kept as
        // the card gave it: its digits alone would read as another number.
        QString digits = Plain_Phone_Digits(text);
        if (Module1::isValidPhone(digits))
            text = digits;
        break;
    }
    case FieldType::WebLink:
        if (!Module1::Contains_Web_Link(text))
            return false;
        break;
    case FieldType::Email:
        if (!Module1::Is_Email_Address(text))
            return false;
        break;
    case FieldType::ZipCode: {
        // ZIP+4 as its nine digits, as the entry page stores it; a postal
        // code of another country as it was written.
        QString zip = text;
        if (Module1::IsValidZipcode(zip))
            text = zip.remove(QLatin1Char('-'));
        break;
    }
    default:
        break;
    }
    if (FieldType::Is_Plain_Text(FieldType::Code(kind)) || kind == FieldType::ZipCode)
        text.replace(QLatin1Char('\''), QLatin1Char('`'));
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    record.fields << Transfer_Field{column, kind, text};
    return true;
}

Vcard_Card_Builder::Vcard_Card_Builder(const QString& stamp, bool last_name_first, Field_Labels labels)
    : m_stamp(stamp)
    , m_last_name_first(last_name_first)
    , m_labels(std::move(labels))
{
}

// A column as a summary names it; the emergency number holds the card's
// work number, and its caption ("Phone") would name the phone.
QString Vcard_Card_Builder::label(const QString& column) const
{
    if (column == QLatin1String("EMER_PHONE"))
        return QStringLiteral("Work phone number");
    return Column_Label(m_labels, column);
}

void Vcard_Card_Builder::start(qint64 line)
{
    m_open = Open::Card;
    m_card_line = line;
    m_last_line = line;
    m_again_line = 0;
    m_again.clear();
    clearCard();
}

// What the open card gave, forgotten.
void Vcard_Card_Builder::clearCard()
{
    m_n.given = m_fn.given = m_version.given = false;
    m_holds_lines = false;
    m_version_again_line = 0;
    m_alternatives.clear();
    m_name = m_address = m_website = m_email = m_phone = m_cell = m_work_phone = Slot();
    m_formatted_name.clear();
    m_company.clear();
    m_birthday.clear();
    m_anniversary.clear();
    m_pending_date.clear();
    m_notes.clear();
    m_unkept.clear();
    m_card_name.clear();
    m_left_out = Module1::Message_Details();
}

// A number without a home, cell or work type is a voice number (the
// default of vCard 3.0) and goes in as the home phone; a fax, pager or
// modem alone is no phone of a contact.
void Vcard_Card_Builder::takePhone(const Vcard_Property& property, const QString& value)
{
    const Line_Types types(property);
    if (!types.work && !types.home && !types.cell)
        for (QStringView other : {u"FAX", u"PAGER", u"MODEM", u"BBS"})
            if (property.Has_Type(other))
                return;
    const QString column = Column_Of_Phone(types);
    Slot& slot = column == QLatin1String("EMER_PHONE") ? m_work_phone : column == QLatin1String("CELL") ? m_cell : m_phone;
    if (slot.fixed)
        return;
    slot.value = value;
    slot.fixed = types.pref;
}

// The contact of the open card: a card without a usable N still names
// its contact in FN.
QString Vcard_Card_Builder::cardName() const
{
    return m_name.value.trimmed().isEmpty() ? Name_In_Option_Order(m_formatted_name) : m_name.value;
}

// The name an N line gives, as it is stored.
QString Vcard_Card_Builder::shownName(const Vcard_Property& property) const
{
    QStringList parts = Vcard_Components(property.value);
    for (QString& part : parts)
        part.replace(QLatin1Char(';'), QLatin1Char(' '));
    return Vcard_Name_to_String(parts.join(QLatin1Char(';')), m_last_name_first);
}

bool Vcard_Card_Builder::holdsName() const
{
    return m_n.given || m_fn.given;
}

// Whether what is open is a record, when it is closed (ended: by an END):
// a card begun, lines that give a name, or lines that an END closes
// unless they are the last of cards run together.
bool Vcard_Card_Builder::isRecord(bool ended) const
{
    return m_open == Open::Card || holdsName() || (ended && m_again.isEmpty());
}

// The open card is left out whole, named by its contact and with its
// lines; what was left out of it is not told on its own. Cards run
// together are told so, whatever else the card lacks.
void Vcard_Card_Builder::leaveOutOpen(const QString& why, bool with_lines)
{
    m_open = Open::Nothing;
    QString told = m_again.isEmpty()
        ? why
        : QStringLiteral("a second %1 on line %L2 shows two cards run together").arg(m_again).arg(m_again_line);
    if (with_lines || !m_again.isEmpty())
        told += QStringLiteral(", ") + Lines_Of_The_File(m_card_line, m_last_line);
    m_before.told << Left_Out(Contact_Record(cardName()), QString(), told);
    ++m_before.records;
}

// What is open, closed without being given: left out whole when it is a
// record, else its lines not understood.
void Vcard_Card_Builder::closeOpen(const QString& why, bool ended)
{
    if (isRecord(ended))
        return leaveOutOpen(why);
    m_open = Open::Nothing;
    notUnderstood(m_card_line, m_last_line);
}

void Vcard_Card_Builder::notUnderstood(qint64 first, qint64 last)
{
    m_before.told << Lines_Not_Understood(first, last);
    m_before.lines += int(last - first + 1);
}

// How the line stands to a value the open card holds once (given: as
// it was first given, none for a value of another kind): given again as it
// was, or as an alternative of it (of the same ALTID), it is of the same
// card; given other than before, it is of another card run into this one.
// text: as the value is compared.
Vcard_Card_Builder::Once Vcard_Card_Builder::onceOnly(Once_Given* given, const Vcard_Property& property,
                                                      const QString& text)
{
    if (!given)
        return Once::Not_Once;
    // Most lines have no parameters.
    const QString altid = property.parameters.isEmpty() ? QString() : property.Parameter(u"ALTID");
    if (!given->given) {
        given->given = true;
        given->text = text;
        given->altid = altid;
        return Once::First;
    }
    if (text.compare(given->text, Qt::CaseInsensitive) == 0)
        return Once::Same;
    return !altid.isEmpty() && altid == given->altid ? Once::Alternative : Once::Other;
}

// The line, a value the card holds once given other than before, begins
// the lines of another card: the lines before it (before a VERSION given
// again after the names, when a name shows the other card) are left out as
// one card, and those after it are taken as another.
void Vcard_Card_Builder::runInto(const QString& name, qint64 line)
{
    const bool from_version = m_version_again_line > 0 && name != QLatin1String("VERSION");
    const qint64 split = from_version ? m_version_again_line : line;
    const Once_Given version = m_version;
    const qint64 last_line = m_last_line;
    m_again = name;
    m_again_line = line;
    m_last_line = split - 1;
    closeOpen(QString(), false);
    m_open = Open::Without_Begin;
    m_card_line = split;
    m_last_line = last_line;
    clearCard();
    if (from_version)
        m_version = version;
}

// What was told before the card last given is of that card: the next
// line begins what is told before the next.
void Vcard_Card_Builder::forgetGiven()
{
    if (!m_gave_card)
        return;
    m_before = File_Left_Out();
    m_gave_card = false;
}

void Vcard_Card_Builder::End_Of_File(bool cut)
{
    forgetGiven();
    if (m_open == Open::Nothing)
        return;
    // A last line without its line end was cut; one with it may be whole,
    // and the card then only lacks its END.
    m_cut = cut;
    const bool record = isRecord(false);
    m_cut_in_card = cut && record;
    if (!record) {
        m_open = Open::Nothing;
        notUnderstood(m_card_line, m_last_line);
    } else if (cut)
        leaveOutOpen(File_Ends_Inside(m_card_line), false);
    else
        leaveOutOpen(m_open == Open::Card ? QStringLiteral("it has no END:VCARD line") : No_Begin_Or_End());
}

// The END of the open card, begun by its BEGIN. A card that would be
// stored empty is given only when the file held it whole and empty: its
// BEGIN cut off no card, and it holds no line but its version (a line of
// a version that reads as none holds what was damaged in it). Else it is
// left out, named with its lines, or they are lines not understood when
// they hold nothing.
std::optional<Transfer_Record> Vcard_Card_Builder::ended(qint64 last)
{
    m_open = Open::Nothing;
    Transfer_Record record = finish();
    if (record.fields.size() <= kStampFields && (m_holds_lines || !m_begin_in_place)) {
        if (m_holds_lines)
            leaveOutOpen(QStringLiteral("nothing of it could be kept"));
        else
            notUnderstood(m_card_line, last);
        return std::nullopt;
    }
    m_card_lines = {m_card_line, last};
    m_gave_card = true;
    // The values of the card that could not be kept are told with it.
    for (const auto& [what, why] : std::as_const(m_unkept))
        m_left_out << Left_Out(m_card_name, what, why);
    return record;
}

std::optional<Transfer_Record> Vcard_Card_Builder::Take(const Vcard_Property& property, qint64 first, qint64 last)
{
    forgetGiven();
    const QString& name = property.name;
    const bool vcard = QStringView(property.value).trimmed().compare(u"VCARD", Qt::CaseInsensitive) == 0;
    const bool begin = name == QLatin1String("BEGIN") && vcard;
    const bool end = name == QLatin1String("END") && vcard && !property.value_dropped;
    if (begin) {
        // A BEGIN inside a card, or after lines that name one, is not in
        // its place.
        const bool in_place = m_open == Open::Nothing || !isRecord(false);
        if (m_open == Open::Card)
            leaveOutOpen(QStringLiteral("it has no END:VCARD line before the next card"));
        else if (m_open == Open::Without_Begin)
            closeOpen(No_Begin_Or_End(), false);
        start(first);
        m_begin_in_place = in_place;
        m_last_line = last;
        return std::nullopt;
    }
    if (m_open == Open::Nothing) {
        // An END alone shows no card; any other line may be the first of
        // one whose BEGIN was damaged.
        if (end) {
            notUnderstood(first, last);
            return std::nullopt;
        }
        start(first);
        m_open = Open::Without_Begin;
    }
    m_last_line = last;
    if (end) {
        if (m_open == Open::Without_Begin || !m_again.isEmpty()) {
            closeOpen(QStringLiteral("it has no BEGIN:VCARD line"), true);
            return std::nullopt;
        }
        return ended(last);
    }

    const QString text = Vcard_Unescape(property.value).trimmed();
    Once_Given* const once = name == QLatin1String("N") ? &m_n
        : name == QLatin1String("FN")                   ? &m_fn
        : name == QLatin1String("VERSION")              ? &m_version
                                                        : nullptr;
    const bool is_n = once == &m_n;
    const QString shown_n = is_n ? shownName(property) : QString();
    if (once != &m_version || !Is_Version(text))
        m_holds_lines = true;
    switch (onceOnly(once, property, is_n ? shown_n : text)) {
    case Once::Same:
        if (once == &m_version && m_version_again_line == 0)
            m_version_again_line = first;
        return std::nullopt;
    case Once::Alternative:
        // The first given is kept; another form of a name is named when
        // it is left out.
        if (once != &m_version)
            m_alternatives.append({!is_n, is_n ? shown_n : Name_In_Option_Order(text)});
        return std::nullopt;
    case Once::Other:
        runInto(name, first);
        onceOnly(once, property, is_n ? shown_n : text);
        [[fallthrough]];
    case Once::First:
        if (once != &m_version)
            m_version_again_line = 0;
        break;
    case Once::Not_Once:
        break;
    }
    if (property.value_dropped) {
        if (property.value_too_long) {
            const QString column = name == QLatin1String("TEL") ? Column_Of_Phone(Line_Types(property)) : Column_Of_Line(name);
            m_unkept.append({column.isEmpty() ? Short_Value(name) : label(column),
                             QStringLiteral("more than ")
                                 + Size_Over_Limit(Vcard_Line_Reader::kLineCap, QStringLiteral("on its card line,"))});
        }
        return std::nullopt;
    }

    const auto keep = [&property](Slot& slot, const QString& value) {
        if (slot.fixed)
            return;
        slot.value = value;
        slot.fixed = Line_Types(property).pref;
    };
    if (name == QLatin1String("TEL")) {
        QString number = text;
        if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
            number.remove(0, 4);
        takePhone(property, number.trimmed());
    } else if (is_n) {
        if (!shown_n.isEmpty())
            m_name.value = shown_n;
    } else if (name == QLatin1String("FN")) {
        m_formatted_name = text;
    } else if (name == QLatin1String("ORG")) {
        const QString company = Component(Vcard_Components(property.value), 0);
        if (!company.isEmpty())
            m_company = company;
    } else if (name == QLatin1String("BDAY")) {
        takeDate(m_birthday, QStringLiteral("BIRTHDAY"), text);
    } else if (name.startsWith(QLatin1String("X-"))) {
        if (name.contains(QLatin1String("ANNIVERSARY"))) {
            takeDate(m_anniversary, QStringLiteral("ANNIVERSARY"), text);
        } else if (name.contains(QLatin1String("X-ABDATE"))) {
            m_pending_date = text;
        } else if (name.contains(QLatin1String("X-ABLABEL"))) {
            QString label = text;
            label.removeIf([](QChar c) { return QStringView(u"_<!>$").contains(c); });
            label = label.trimmed();
            if (label.compare(QLatin1String("ANNIVERSARY"), Qt::CaseInsensitive) == 0)
                takeDate(m_anniversary, QStringLiteral("ANNIVERSARY"), m_pending_date);
            else if (label.compare(QLatin1String("BIRTHDAY"), Qt::CaseInsensitive) == 0)
                takeDate(m_birthday, QStringLiteral("BIRTHDAY"), m_pending_date);
            m_pending_date.clear();
        }
    } else if (name == QLatin1String("URL")) {
        keep(m_website, text);
    } else if (name == QLatin1String("ADR")) {
        keep(m_address, property.value);
    } else if (name == QLatin1String("EMAIL")) {
        keep(m_email, text);
    } else if (name == QLatin1String("NOTE")) {
        m_notes << Vcard_Unescape(property.value);
    }
    return std::nullopt;
}

namespace {

// What a date of the card that no column can hold lacks: a card's date
// without its year starts with "--"; one of the card's own form whose day
// is not on the calendar ("2010-02-30") lacks a real day.
QString Date_Lacks(const QString& date)
{
    if (date.startsWith(QLatin1String("--")))
        return QStringLiteral("a date with a year");
    static const QRegularExpression iso_form(QStringLiteral("^\\d{4}-?\\d{2}-?\\d{2}$"));
    if (iso_form.match(date).hasMatch())
        return QStringLiteral("a day of the calendar");
    return QStringLiteral("a date of the form YYYY-MM-DD");
}

} // namespace

// A date the card gives that no date column can hold is told.
void Vcard_Card_Builder::takeDate(QString& slot, const QString& column, const QString& text)
{
    const QString date = Iso_Date_To_Stored(text);
    if (!date.isEmpty())
        slot = date;
    else if (!text.trimmed().isEmpty())
        m_unkept.append({label(column), Not_A(text, Date_Lacks(text.trimmed()))});
}

// A value of the card that its column cannot hold (an e-mail address or
// link that is none) is told.
void Vcard_Card_Builder::takeChecked(Transfer_Record& record, const QString& column, const QString& value, int kind,
                                     const QString& kind_name)
{
    if (!value.trimmed().isEmpty() && !VCARD_FIELD(record, column, value, kind))
        m_unkept.append({label(column), Not_A(value, kind_name)});
}

Transfer_Record Vcard_Card_Builder::finish()
{
    QString work_label = m_work_phone.value.trimmed().isEmpty() ? QString() : Work_Phone_Label();
    // A work number alone is the phone as well as the emergency number.
    const bool work_is_phone =
        !work_label.isEmpty() && m_phone.value.trimmed().isEmpty() && m_cell.value.trimmed().isEmpty();
    if (work_is_phone) {
        m_phone.value = m_work_phone.value;
        work_label.clear();
    }
    const QString name = cardName();

    Transfer_Record record;
    record.fields.reserve(kCardFields);
    record.fields << Transfer_Field{QStringLiteral("DT_CREATED"), FieldType::DateTime, m_stamp}
                  << Transfer_Field{QStringLiteral("DT_UPDATED"), FieldType::DateTime, m_stamp};
    VCARD_FIELD(record, QStringLiteral("NAME"), name, FieldType::PersonName);
    // Another form of the name than the one kept, of the line it was
    // taken from, is told.
    if (!m_alternatives.isEmpty()) {
        const bool from_fn = m_name.value.trimmed().isEmpty();
        for (const auto& [of_fn, alternative] : std::as_const(m_alternatives))
            if (of_fn == from_fn && !alternative.isEmpty() && alternative != name)
                m_unkept.append({label(QStringLiteral("NAME")), No_Column_For(alternative)});
    }
    VCARD_FIELD(record, QStringLiteral("COMPANY"), m_company, FieldType::Text);
    VCARD_FIELD(record, QStringLiteral("BIRTHDAY"), m_birthday, FieldType::Date);
    VCARD_FIELD(record, QStringLiteral("ANNIVERSARY"), m_anniversary, FieldType::Date);
    const QStringList address = Vcard_Components(m_address.value);
    VCARD_FIELD(record, QStringLiteral("ADDRESS"), Component(address, 2), FieldType::Text);
    VCARD_FIELD(record, QStringLiteral("CITY"), Component(address, 3), FieldType::Text);
    VCARD_FIELD(record, QStringLiteral("STATE"), Component(address, 4), FieldType::Text);
    VCARD_FIELD(record, QStringLiteral("ZIP"), Component(address, 5), FieldType::ZipCode);
    // The parts of the address that no column holds are told.
    const std::pair<int, const char*> unheld_parts[] = {{0, "Post office box of the address"},
                                                        {1, "Extended address"}, {6, "Country of the address"}};
    for (const auto& [index, part] : unheld_parts)
        if (const QString value = Component(address, index); !value.isEmpty())
            m_unkept.append({QString::fromLatin1(part), No_Column_For(value)});
    VCARD_FIELD(record, QStringLiteral("PHONE"), m_phone.value, FieldType::Telephone);
    VCARD_FIELD(record, QStringLiteral("CELL"), m_cell.value, FieldType::Telephone);
    takeChecked(record, QStringLiteral("EMAIL"), m_email.value, FieldType::Email, QStringLiteral("an e-mail address"));
    takeChecked(record, QStringLiteral("WEBSITE"), m_website.value, FieldType::WebLink, QStringLiteral("a web address"));
    // The label names the emergency number only when that number is kept.
    // A work number that is the phone too is one value of the card: it is
    // told once, as the phone.
    Transfer_Record work;
    VCARD_FIELD(work, QStringLiteral("EMER_PHONE"), m_work_phone.value, FieldType::Telephone);
    leaveOutOverlong(work, !work_is_phone);
    if (!work.fields.isEmpty()) {
        VCARD_FIELD(record, QStringLiteral("EMER_NAME"), work_label, FieldType::PersonName);
        record.fields << work.fields;
    }
    VCARD_FIELD(record, QStringLiteral("NOTES"), Stored_Notes(m_notes, m_note_writer), FieldType::Notes);
    leaveOutOverlong(record, true);
    m_card_name = Contact_Record(name);
    return record;
}

// A value whose stored form a transfer file could not carry is left out
// (a note is stored longer than its text), so that every contact can be
// exported; told, when told, by its column.
void Vcard_Card_Builder::leaveOutOverlong(Transfer_Record& record, bool told)
{
    record.fields.removeIf([&](const Transfer_Field& field) {
        if (Fits_Transfer_File(field.value))
            return false;
        if (told)
            m_unkept.append({label(field.name), Stored_Size_Over_Limit(field.value)});
        return true;
    });
}

// ---------------------------------------------------------------- reading a file

QString Vcard_File_Problem(QIODevice& in)
{
    Vcard_Line_Reader lines(in);
    const std::optional<Vcard_Property> first = lines.Next();
    if (!first || first->name != QLatin1String("BEGIN") || !first->group.isEmpty() || !first->parameters.isEmpty()
        || first->value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("First line must be 'BEGIN:VCARD'");
    // The version line may come anywhere in the first card.
    std::optional<QString> version;
    while (const std::optional<Vcard_Property> line = lines.Next()) {
        if (line->name == QLatin1String("VERSION")) {
            version = line->value.trimmed();
            break;
        }
        if (line->name == QLatin1String("END") || line->name == QLatin1String("BEGIN"))
            break;
    }
    if (version && version->compare(QLatin1String("3.0"), Qt::CaseInsensitive) == 0)
        return QString();
    // The value is the file's own text, shown in the body of a message.
    const QString reported = version ? QStringLiteral("VERSION:") + Short_Body_Value(*version) : QString();
    return QStringLiteral("Supports on Version 3.0, this reports As '") + reported + QLatin1Char('\'');
}

Vcard_Card_Reader::Vcard_Card_Reader(QIODevice& in, const QString& stamp, bool last_name_first, Field_Labels labels)
    : m_lines(in)
    , m_builder(stamp, last_name_first, std::move(labels))
{
}

std::optional<Transfer_Record> Vcard_Card_Reader::Next()
{
    while (const std::optional<Vcard_Property> property = m_lines.Next())
        if (std::optional<Transfer_Record> record = m_builder.Take(*property, m_lines.Line(), m_lines.Last_Line()))
            return record;
    m_builder.End_Of_File(m_lines.Ends_Inside_Line());
    return std::nullopt;
}

} // namespace modTOOLS
