#include "subrecords/winTABLE_401K.h"

#include "fields/controls/myTextField.h"
#include "fields/messages.h"
#include "fields/number_text.h"
#include "fields/run_state.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "subrecords/SubRecordParent.h"
#include "subrecords/core/stock_date.h"
#include "subrecords/core/stock_history.h"
#include "subrecords/core/sub_record_captions.h"

#include <QPushButton>
#include <algorithm>
#include <vector>

using SubRecords::Caption;

namespace {
enum { kDate = 0, kShares = 1, kPrice = 2 };
const QString kNoDates[] = {QStringLiteral("19000101"), QStringLiteral("29991231")};
} // namespace

const QString winTABLE_401K::kMissingValueMessage =
    QStringLiteral("Missing Value^Enter both the number of shares and the share price.");

winTABLE_401K::winTABLE_401K(SubRecordParent& parent)
    : SubRecordEditor(parent, QSize(300, 146), QStringLiteral("stockmkt"))
{
    findChild<QWidget*>(QStringLiteral("Canvas1"))->move(11, 20);
    Add_Field(Caption(u"ZREF_INFO_401K", u"DT_TRANS"), QStringLiteral("DT_TRANS"), FieldType::Date, {80, 20, 90, 20},
              {175, 20, 115, 24});
    Add_Field(Caption(u"ZREF_INFO_401K", u"SHARES"), QStringLiteral("SHARES"), FieldType::Decimal, {80, 48, 90, 20},
              {175, 48, 80, 24});
    Add_Field(Caption(u"ZREF_INFO_401K", u"PRICE"), QStringLiteral("PRICE"), FieldType::Currency, {80, 76, 90, 20},
              {175, 76, 115, 24});
    pbCANCEL = Add_Button(QStringLiteral("Cancel"), {118, 112, 80, 20});
    pbOK = Add_Button(QStringLiteral("Save"), {210, 112, 80, 20});
    Open_Editor();
}

QString winTABLE_401K::Title() const
{
    return new_record() ? QStringLiteral("Add New Stock/401k Data") : QStringLiteral("Edit Stock/401k Data");
}

bool winTABLE_401K::Values_Complete() const
{
    for (int i = 0; i < Field_Count(); ++i)
        if (Field(i)->text().trimmed().isEmpty())
            return false;
    return true;
}

// A transaction without shares or price would value the account at
// nothing: it is refused rather than written with a NULL.
bool winTABLE_401K::Accept_Values()
{
    for (int index : {kShares, kPrice}) {
        if (Field(index)->text().trimmed().isEmpty()) {
            Module1::myMsgBox(kMissingValueMessage, 48);
            Field(index)->setFocus();
            return false;
        }
    }
    return true;
}

QString winTABLE_401K::Shown_Value(int index, const QString& stored) const
{
    if (index == kDate && std::find(std::begin(kNoDates), std::end(kNoDates), stored) != std::end(kNoDates))
        return QString();
    return SubRecordEditor::Shown_Value(index, stored);
}

void winTABLE_401K::Prefill()
{
    if (!modOPTIONS::optionSTOCK_PRICE && !modOPTIONS::optionSTOCK_SHARES && !modOPTIONS::optionSTOCK_INC)
        return;
    std::unique_ptr<RecordSet> rs;
    if (!modDATABASE::DB_Select_Bound(QStringLiteral("SELECT id,dt_trans,shares,price FROM ZREF_INFO_401K WHERE sub_id=?1"),
                                      {QString::number(Parent().Parent_ID())}, rs)
        || !rs)
        return;
    std::vector<SubRecords::Stock_Transaction> transactions;
    for (; !rs->EOF_(); rs->MoveNext())
        transactions.push_back(SubRecords::Read_Unvalued_Transaction(rs->IdxField(0).Int64Value(),
                                                                     rs->IdxField(1).StringValue(),
                                                                     rs->IdxField(2).StringValue(),
                                                                     rs->IdxField(3).StringValue()));
    // The newest transaction as the list shows it; none when no date reads
    // whole, as a date from elsewhere gives no day to go on from.
    const SubRecords::Stock_Transaction* latest = SubRecords::Newest(transactions);
    if (!latest)
        return;
    // Shares and price are carried as stored, to their last digit, and
    // written so unless the user edits them: a carried holding is the one
    // the account had, however its fields round it. A text that is no
    // number whole is not carried.
    const auto carry = [this](int index, const QString& stored) {
        if (NumberText::Read_Whole(stored))
            Carry_Value(index, stored.trimmed());
    };
    if (modOPTIONS::optionSTOCK_PRICE)
        carry(kPrice, latest->price);
    if (modOPTIONS::optionSTOCK_SHARES)
        carry(kShares, latest->shares);
    // The date is read from its stored digits, never through a display
    // format that could swap day and month.
    QDate date = *latest->day;
    if (modOPTIONS::optionSTOCK_INC)
        date = SubRecords::Step_Stock_Date(date, modOPTIONS::optionSTOCK_BY);
    Field(kDate)->setText(Module1::INPUT_TEXT(SubRecords::Stored_Text(date), FieldType::Date));
    for (int i = 0; i < Field_Count(); ++i)
        Field(i)->Changed = false;
    Focus_After_Prefill();
}

// The focus goes to the first value the user still has to give.
void winTABLE_401K::Focus_After_Prefill()
{
    int index = kDate;
    if (modOPTIONS::optionSTOCK_INC)
        index = modOPTIONS::optionSTOCK_SHARES ? kPrice : kShares;
    Field(index)->setFocus();
}
