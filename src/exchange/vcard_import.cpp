/*
 * Imports a vCard file into CONTACTS. IMPORT_VCARD asks for a file, and Import_Vcard_File refuses
 * it by extension, by a failed open or by the vCard check, telling each case in a box. An accepted
 * file is read from its start by a card reader, which Import_Records pulls record by record
 * through a lambda; each record comes with its name, its left-out values and what was left out
 * before it. What follows the last card and how the file ended are added to the result before
 * Finish_Import reports it.
 */
#include "exchange/vcard_import.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/core/vcard_contacts.h"
#include "exchange/transfer_import.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "shell/core/FileTypes.h"
#include "shell/core/modOPTIONS.h"
#include "store/transfer_queries.h"

#include <QFile>
#include <QFileInfo>

namespace modTOOLS {
namespace {

// The time of every record of one import, in the stored form of DT_CREATED.
QString Import_Stamp()
{
    // Taken once per import, so every card of one file gets the same creation time.
    return Module1::OUTPUT_VALUE(Module1::Stamp_Text(Module1::Now()), FieldType::DateTime).StringValue();
}

// The reason why the file is no vCard 3.0 file; empty when it is one.
QString Refusal(const QString& file, QFile& in, bool& unreadable)
{
    if (!FileTypes2::VCard().Matches(file))
        return QStringLiteral("File Extension must be '.VCF'");
    if (!in.open(QIODevice::ReadOnly)) {
        unreadable = true;
        return in.errorString();
    }
    return Vcard_File_Problem(in);
}

} // namespace

bool IMPORT_VCARD()
{
    const FileTypes::FileType vcard = FileTypes2::VCard();
    // Choose_Import_File gives a callable that takes the type's name and first extension; an empty
    // answer means the user cancelled.
    const QString file = Choose_Import_File()(vcard.name, vcard.extensions.value(0));
    if (file.isEmpty())
        return false;
    return Import_Vcard_File(file);
}

bool Import_Vcard_File(const QString& file)
{
    QFile in(file);
    bool unreadable = false;
    const QString reason = Refusal(file, in, unreadable);
    if (unreadable) {
        Module1::myMsgBox(QStringLiteral("!") + QFileInfo(file).fileName() + QStringLiteral(" could not be read.^") + reason);
        return false;
    }
    if (!reason.isEmpty()) {
        Module1::myMsgBox(QStringLiteral("*Can only import a File meeting Vcard 3.0 specifications") + Module1::EOL()
                              + reason,
                          0);
        return false;
    }

    // The check already read from the file, so it is rewound before the cards are read.
    in.seek(0);
    const QString table = QStringLiteral("CONTACTS");
    Vcard_Card_Reader cards(in, Import_Stamp(), modOPTIONS::optionLASTNAME_FIRST, modDATABASE::Field_Labels(table));
    Import_Result result = Import_Records([&]() -> std::optional<Import_Item> {
        std::optional<Transfer_Record> record = cards.Next();
        if (!record)
            return std::nullopt;
        return Import_Item{table, std::move(*record), cards.Card_Name(), cards.Left_Out_Values(), {},
                           cards.Left_Out_Before()};
    });
    // What the file holds after its last card.
    result.Left_Out_Of_File(cards.Left_Out_Before());
    // A read failure is reported in place of how the file ended.
    if (cards.Failed())
        result.unreadable = true;
    else if (cards.Cut_Short())
        result.ending = cards.Ends_In_Card() ? Import_Result::Ending::Inside_Record : Import_Result::Ending::Cut_Short;
    Finish_Import(result);
    return true;
}

} // namespace modTOOLS
