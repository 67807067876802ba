#pragma once

#include "fields/controls/one_window.h"
#include "subrecords/SubRecordEditor.h"

// The stock transaction editor: one row of ZREF_INFO_401K, the date, the
// number of shares and the share price of a holding. A new row starts from
// the account's latest transaction as the stock options ask.
class winTABLE_401K : public SubRecordEditor
{
    Q_OBJECT

public:
    static const QString kMissingValueMessage;

protected:
    QString Table() const override { return QStringLiteral("ZREF_INFO_401K"); }
    QString Title() const override;
    QString Parent_Placeholder() const override { return QStringLiteral("<No Description Provided>"); }
    bool Values_Complete() const override;
    bool Accept_Values() override;
    StoredValue Empty_Value(int) const override { return StoredValue(); }
    QString Shown_Value(int index, const QString& stored) const override;
    void Prefill() override;
    bool Reselects_List_Row() const override { return false; }

private:
    explicit winTABLE_401K(Page_Host& host);
    friend winTABLE_401K* One_Window<winTABLE_401K>(Page_Host&);
    void Focus_After_Prefill();
};
