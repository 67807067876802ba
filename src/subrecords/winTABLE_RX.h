#pragma once

#include "fields/controls/one_window.h"
#include "subrecords/SubRecordEditor.h"

// The medication editor: one row of ZREF_INFO_RX. A medication without a
// stop date is one still taken.
class winTABLE_RX : public SubRecordEditor
{
    Q_OBJECT

protected:
    QString Table() const override { return QStringLiteral("ZREF_INFO_RX"); }
    QString Title() const override;
    StoredValue Empty_Value(int index) const override;
    QString Shown_Value(int index, const QString& stored) const override;

private:
    explicit winTABLE_RX(SubRecordParent& parent);
    friend winTABLE_RX* One_Window<winTABLE_RX>(SubRecordParent&);
};

// The condition (mode 3) and allergy (mode 4) editor: one row of
// ZREF_INFO_MED_CONDITIONS. An allergy has no date; the mode decides the
// flag on insert and an edit never changes it.
class winTABLE_RX_CONDITION : public SubRecordEditor
{
    Q_OBJECT

protected:
    QString Table() const override { return QStringLiteral("ZREF_INFO_MED_CONDITIONS"); }
    QString Title() const override;
    StoredValue Empty_Value(int index) const override;
    QString Shown_Value(int index, const QString& stored) const override;
    void Extra_Columns(QStringList& columns, QVector<StoredValue>& values, bool inserting) const override;

private:
    explicit winTABLE_RX_CONDITION(SubRecordParent& parent);
    friend winTABLE_RX_CONDITION* One_Window<winTABLE_RX_CONDITION>(SubRecordParent&);

    bool m_allergy = false;
};
