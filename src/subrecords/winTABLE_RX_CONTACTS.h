#pragma once

#include "fields/controls/one_window.h"
#include "subrecords/SubRecordEditor.h"

class QComboBox;
class QLabel;

// The emergency contact (mode 1) and healthcare provider (mode 2) editor:
// one row of ZREF_INFO_CONTACTS with a name, two telephone numbers, the
// relation and the order of the entry. Module1::Dialog_Setup gives the mode.
class winTABLE_RX_CONTACTS : public SubRecordEditor
{
    Q_OBJECT

public:
    QComboBox* puRELATION = nullptr;
    QComboBox* puORDER = nullptr;
    QLabel* lblHCP = nullptr;

    bool Is_Provider() const { return m_mode == 2; }
    int Order_Value() const;

protected:
    QString Table() const override { return QStringLiteral("ZREF_INFO_CONTACTS"); }
    QString Title() const override;
    void Extra_Columns(QStringList& columns, QVector<StoredValue>& values, bool inserting) const override;
    bool Writes_Every_Field() const override { return true; }
    void Clear_Record() override;
    void Loaded(const RecordSet& row) override;

private:
    explicit winTABLE_RX_CONTACTS(SubRecordParent& parent);
    friend winTABLE_RX_CONTACTS* One_Window<winTABLE_RX_CONTACTS>(SubRecordParent&);
    void Fill_Order_Rows();
    void Follow_Order();
    void Select_Relation(const QString& stored);
    void Select_Order(int stored);

    int m_mode = 1;
};
