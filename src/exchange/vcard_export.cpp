/*
 * Writes contacts from the CONTACTS table as vCard lines into a private save file. The file is
 * held in one static Card_File across calls, so one export can span several calls. EXPORT_VCARD
 * runs Start when create is set, Write_Cards while nothing has failed, and Finish when close is
 * set, then resets the state. Write_Cards selects the vCard columns, turns each row into checked
 * card lines and writes them as UTF-8; any failure marks the state failed, so later calls write
 * nothing. Finish commits the file only when nothing failed, then shows the completion notice, a
 * message naming left-out values, or an error box.
 */
#include "exchange/vcard_export.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/core/transfer_file.h"
#include "exchange/core/vcard_contacts.h"
#include "fields/messages.h"
#include "shell/core/PrivateSaveFile.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "store/transfer_queries.h"

#include <QDir>
#include <memory>

namespace modTOOLS {
namespace {

// The card file between the call that starts it and the call that ends it.
struct Card_File
{
    std::unique_ptr<Private_Save_File> file;
    bool failed = false;
    bool told = false;   // the failure was shown already (a database error)
    QString cause;       // what failed, when it was not the file
    QStringList left_out;   // values the cards do not carry
};

// There is one state for all calls: a mailing-list export starts it in one call and ends it in a
// later one.
Card_File& Open_Card_File()
{
    static Card_File open;
    return open;
}

void Start(Card_File& out)
{
    // Resetting first clears the failure, the told flag, the cause and the left-out values of an
    // earlier export.
    out = Card_File();
    // A new account may have no Desktop folder yet: opening makes it.
    out.file = std::make_unique<Private_Save_File>(Vcard_Export_File());
    out.failed = !out.file->Open();
}

void Write_Cards(Card_File& out, int id)
{
    const QStringList columns = Vcard_Columns();
    QString statement = QStringLiteral("SELECT DISTINCT ") + columns.join(QStringLiteral(", "))
        + QStringLiteral(" FROM CONTACTS WHERE name IS NOT NULL");
    QStringList values;
    // Only a positive id narrows the select, and it is bound as ?1 rather than written into the
    // statement.
    if (id > 0) {
        statement += QStringLiteral(" AND id=?1");
        values << QString::number(id);
    }
    statement += QStringLiteral(" ORDER BY name");
    std::unique_ptr<RecordSet> rows;
    if (!modDATABASE::DB_Select_Bound(statement, values, rows)) {
        out.failed = true;
        // When the database is connected, the select's failure counts as already shown; otherwise
        // Finish shows the cause set here.
        out.told = modDATABASE::DB_Connected();
        if (!out.told)
            out.cause = QStringLiteral("No database is open.");
        return;
    }
    const Field_Labels labels = modDATABASE::Field_Labels(QStringLiteral("CONTACTS"));
    for (; !rows->EOF_(); rows->MoveNext()) {
        Vcard_Contact contact;
        for (qsizetype i = 0; i < columns.size(); ++i)
            *Vcard_Column(contact, columns[i]) = rows->IdxField(int(i)).StringValue();
        QString too_long;
        // A value too long stops the export before anything more is written; values the cards
        // cannot carry are gathered in left_out instead.
        const std::optional<QStringList> lines = Checked_Card_Lines(contact, too_long, &out.left_out, labels);
        if (!lines) {
            out.failed = true;
            out.cause = Longer_Than_Carried(too_long, QStringLiteral("a vCard file"));
            return;
        }
        QByteArray card;
        for (const QString& line : *lines)
            card += line.toUtf8() + '\n';
        // A short write fails the export and leaves the file uncommitted.
        if (out.file->Device().write(card) != card.size()) {
            out.failed = true;
            return;
        }
    }
}

void Finish(Card_File& out)
{
    // Commit runs only when no step failed; a failed commit falls through to the error box.
    if (!out.failed && out.file->Commit()) {
        if (out.left_out.isEmpty()) {
            Task_Complete(QStringLiteral("Export Complete"));
            return;
        }
        const QString text = out.left_out.size() == 1
            ? QStringLiteral("*Not everything was exported^1 of the contacts' values was left out; it is named below.")
            : QStringLiteral("*Not everything was exported^%L1 of the contacts' values were left out; each is named below.")
                  .arg(out.left_out.size());
        Module1::myMsgBox(Module1::Message(text, std::move(out.left_out)), 0);
        return;
    }
    // With no cause of its own, the box shows the file's failure text.
    if (!out.told)
        Module1::myMsgBox(QStringLiteral("!The contacts could not be exported.^")
                          + QDir::toNativeSeparators(out.file->Path()) + QLatin1Char('^')
                          + (out.cause.isEmpty() ? out.file->Failure() : out.cause));
}

} // namespace

QString Vcard_Export_File()
{
    return QDir(modOPTIONS::Desktop_Folder()).filePath(PGM_Name + QStringLiteral("_contacts.vcf"));
}

void EXPORT_VCARD(int id, bool create, bool close)
{
    Card_File& out = Open_Card_File();
    if (create)
        Start(out);
    // Without a started file (create never given, or the state reset by close) the call does
    // nothing.
    if (!out.file)
        return;
    if (!out.failed)
        Write_Cards(out, id);
    if (close) {
        Finish(out);
        out = Card_File();
    }
}

} // namespace modTOOLS
