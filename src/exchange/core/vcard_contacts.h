#pragma once

#include "exchange/core/left_out.h"
#include "exchange/core/transfer_file.h"
#include "exchange/core/vcard_lines.h"
#include "fields/message_details.h"
#include "fields/sql_literals.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <utility>

class QIODevice;

// Contacts as vCard 3.0 cards and cards as contacts: which property holds
// which column of CONTACTS, and how each value is written and read back.
namespace modTOOLS {

// The columns of a contact that a card carries, in stored form.
struct Vcard_Contact
{
    QString name;
    QString company;
    QString address;
    QString city;
    QString state;
    QString zip;
    QString phone;
    QString cell;
    QString email;
    QString website;
    QString birthday;
    QString anniversary;
    QString notes;
};

// The emergency name that the import gives a card's work number: it names
// no person, and the name order never turns it round.
QString Work_Phone_Label();

// The columns above as CONTACTS names them, in that order.
QStringList Vcard_Columns();
// The column of that name (as Vcard_Columns gives it, any case) of a
// contact; nothing for another name.
QString* Vcard_Column(Vcard_Contact& contact, QStringView column);

// The lines of one card, without their line ends. What of the contact the
// card leaves out (a date not stored as one) is added to left_out, when
// given, as Left_Out tells it, its column named by labels.
QStringList Vcard_Card_Lines(const Vcard_Contact& contact, QStringList* left_out = nullptr,
                             const Field_Labels& labels = {});
// The value of a card's NOTE line for a stored note; empty for none.
QString Vcard_Note_Value(const QString& stored_note);
// The lines of a contact's card when it can come back whole; otherwise
// nothing, and too_long names what of the contact is too long as a summary
// names a value of a contact (the contact, then the column by its caption
// in labels): a column longer than a transfer file carries, or else the
// column that starts a line of the card whose value passes that length,
// which the line reader could not take. What the card leaves out goes to
// left_out as Vcard_Card_Lines tells it.
std::optional<QStringList> Checked_Card_Lines(const Vcard_Contact& contact, QString& too_long,
                                              QStringList* left_out = nullptr, const Field_Labels& labels = {});

// The stored date (YYYYMMDD, YYYYMM00 for a month alone) of an ISO 8601
// date in any of its forms, with or without a time after it; empty when
// the text is no such date.
QString Iso_Date_To_Stored(QStringView text);

// Adds a value to the record in the stored form of its field-type code
// (kind): text with its apostrophes as backquotes, a telephone number in
// the entry page's form when it has one, links and e-mail addresses only
// when they are such. Answers whether the value was added (an empty value
// is not).
bool VCARD_FIELD(Transfer_Record& record, const QString& column, const QString& value, int kind);

// Turns the properties of cards into CONTACTS records, one card at a time.
// stamp: the creation and update time (stored form) of every record.
class Vcard_Card_Builder
{
public:
    // labels: the captions of CONTACTS, which name a column left out.
    Vcard_Card_Builder(const QString& stamp, bool last_name_first, Field_Labels labels = {});

    // Takes the next content line, which begins on line first of the file
    // and ends on line last; answers the record when it ended a card.
    std::optional<Transfer_Record> Take(const Vcard_Property& property, qint64 first, qint64 last);
    // The end of the file; cut: it ends inside its last line.
    void End_Of_File(bool cut);
    // The contact of the card last ended, as a summary names it.
    const QString& Card_Name() const { return m_card_name; }
    // The first and last line of that card.
    std::pair<qint64, qint64> Card_Lines() const { return m_card_lines; }
    // The values left out of that card, as Left_Out tells them: a line past
    // the reader's cap, a value its column cannot hold, or one whose stored
    // form a transfer file could not carry.
    const Module1::Message_Details& Left_Out_Values() const { return m_left_out; }
    // What of the file was left out whole before that card and after the
    // card before it; at the end of the file, what was left out after the
    // last card. Every line of the file but blank ones is in a card given
    // or in what is left out: a card without its BEGIN, its END or both,
    // lines that give a name (N or FN) outside a card, each card of cards
    // run together (a value a card holds once given again, other than
    // before and not as an alternative of it: the same ALTID), each named
    // by its contact with its lines; a card that would be stored empty but
    // was not whole and empty in the file (no line but its version); and
    // lines that are no card.
    const File_Left_Out& Left_Out_Before() const { return m_before; }
    // Whether the file ends inside its last line, which ends no card: it
    // was cut short; and whether that line is inside a card begun.
    bool Cut_Short() const { return m_cut; }
    bool Ends_In_Card() const { return m_cut_in_card; }

private:
    // A value that a card holds once, as first given in the open card;
    // its text and ALTID hold only while it is given.
    struct Once_Given
    {
        bool given = false;
        QString text;    // as compared: an N by the name it shows
        QString altid;   // the ALTID it was given with
    };
    // How a line stands to the values a card holds once.
    enum class Once { Not_Once, First, Same, Alternative, Other };

    void start(qint64 line);
    void clearCard();
    bool holdsName() const;
    bool isRecord(bool ended) const;
    void leaveOutOpen(const QString& why, bool with_lines = true);
    void closeOpen(const QString& why, bool ended);
    void notUnderstood(qint64 first, qint64 last);
    Once onceOnly(Once_Given* given, const Vcard_Property& property, const QString& text);
    void runInto(const QString& name, qint64 line);
    std::optional<Transfer_Record> ended(qint64 last);
    void forgetGiven();
    QString cardName() const;
    QString shownName(const Vcard_Property& property) const;
    void takePhone(const Vcard_Property& property, const QString& value);
    void takeDate(QString& slot, const QString& column, const QString& text);
    void takeChecked(Transfer_Record& record, const QString& column, const QString& value, int kind,
                     const QString& kind_name);
    Transfer_Record finish();
    void leaveOutOverlong(Transfer_Record& record, bool told);
    QString label(const QString& column) const;

    QString m_stamp;
    bool m_last_name_first = false;
    Field_Labels m_labels;
    Module1::Plain_Notes m_note_writer;
    // What is open: a card, or lines of a card whose BEGIN is not there
    // (they name a card left out when an END follows them or they give a
    // name).
    enum class Open { Nothing, Card, Without_Begin };
    Open m_open = Open::Nothing;
    qint64 m_card_line = 0;   // where the open card began
    qint64 m_last_line = 0;   // the last line taken into it
    bool m_begin_in_place = false;   // its BEGIN cut off no card
    bool m_holds_lines = false;      // it holds a line besides a version
    // Of the values a card holds once, those given, and the line and name
    // of the last one given other than before: cards run together there.
    Once_Given m_n, m_fn, m_version;
    qint64 m_again_line = 0;
    QString m_again;
    // A VERSION given again as it was, after the card's names: where the
    // card run into this one began, when a name shows one.
    qint64 m_version_again_line = 0;
    // Names given as alternatives of the first, as they show, each with
    // whether it is of FN (else of N).
    QList<std::pair<bool, QString>> m_alternatives;

    // What a card gave so far; a fixed slot was marked preferred and keeps
    // its value against later lines of its kind.
    struct Slot
    {
        QString value;
        bool fixed = false;
    };
    Slot m_name, m_address, m_website, m_email, m_phone, m_cell, m_work_phone;
    QString m_formatted_name, m_company, m_birthday, m_anniversary, m_pending_date;
    QStringList m_notes;
    QList<std::pair<QString, QString>> m_unkept;   // of this card: the column and why
    QString m_card_name;
    std::pair<qint64, qint64> m_card_lines;
    Module1::Message_Details m_left_out;
    File_Left_Out m_before;
    bool m_gave_card = false;   // m_before is of the card last given
    bool m_cut = false;
    bool m_cut_in_card = false;
};

// The reason why a device does not hold a vCard 3.0 file ("First line must
// be 'BEGIN:VCARD'", ...), for the body of a message: the version it quotes
// as Short_Body_Value quotes it. Empty when it does. Reads the first card only.
QString Vcard_File_Problem(QIODevice& in);

// The cards of a vCard file as CONTACTS records, read one at a time.
class Vcard_Card_Reader
{
public:
    Vcard_Card_Reader(QIODevice& in, const QString& stamp, bool last_name_first, Field_Labels labels = {});

    std::optional<Transfer_Record> Next();
    bool Failed() const { return m_lines.Failed(); }
    // Of the card Next last gave, as the builder's own.
    const QString& Card_Name() const { return m_builder.Card_Name(); }
    std::pair<qint64, qint64> Card_Lines() const { return m_builder.Card_Lines(); }
    const Module1::Message_Details& Left_Out_Values() const { return m_builder.Left_Out_Values(); }
    // Of the file before that card, or after the last, as the builder's own.
    const File_Left_Out& Left_Out_Before() const { return m_builder.Left_Out_Before(); }
    bool Cut_Short() const { return m_builder.Cut_Short(); }
    bool Ends_In_Card() const { return m_builder.Ends_In_Card(); }

private:
    Vcard_Line_Reader m_lines;
    Vcard_Card_Builder m_builder;
};

} // namespace modTOOLS
