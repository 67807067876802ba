#pragma once

#include "navigation/core/list_column_widths.h"
#include "store/record_list_rows.h"

#include <QAbstractTableModel>
#include <QFont>

// The rows of the record list, one per record, with every cell's text worked
// out once when the rows are loaded: painting and scrolling a hundred
// thousand records only read it back. While a mailing list or cookbook is
// open, the first column holds the membership check boxes.
class RecordListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The field type of the membership column.
    static constexpr int kMembershipType = 999;
    // Each cell's field type (its tag), as an int.
    static constexpr int kFieldTypeRole = Qt::UserRole;

    struct Column
    {
        QString field_name;   // "pc_id" for the membership column
        QString heading;
        int configured = 0;
        int field_type = 0;
    };

    explicit RecordListModel(QObject* parent = nullptr);

    // Replaces every column and row. With a membership column first, the
    // rows' membership comes from rows.members and the fields read belong
    // to the columns after it. Cell widths are measured in the face that
    // draws them in a list in font, each one counted as at most width_cap
    // pixels.
    void Load(const QVector<Column>& columns, modDATABASE::List_Rows rows, const QFont& font, int width_cap);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int Record_ID(int row) const;
    // The row listing the record, -1 when none does: how a search finds the
    // row of a hit.
    int Row_Of_Record(int record_id) const;
    bool Has_Membership() const;
    // What each column needs and claims, for sharing out the list's width.
    QVector<ListColumns::Column_Claim> Claims() const;

    // A cell's text as the list shows it: the display form of the stored
    // value on one line ("--" when empty); decimal numbers and amounts
    // always with two decimals.
    static QString Cell_Text(const QString& stored, int field_type);
    // The face a cell of the field type is drawn in, for a list in font:
    // amounts in a typewriter face, everything else in the list's own.
    // Cells are measured in the face that draws them.
    static QFont Cell_Font(const QFont& font, int field_type);

    // Where amounts (decimal numbers and currency) stand in their cells:
    // decimal points line up this far inside the right edge, and no text
    // comes closer to it than the right inset. A column is as wide as its
    // amounts so placed.
    static constexpr int kRightInset = 5;
    static constexpr int kDecimalInset = 25;
    // An amount's text before its decimal point (all of it when it has none).
    static QStringView Whole_Part(QStringView amount);

Q_SIGNALS:
    // The user ticked (or cleared) the membership box of the row.
    void Membership_Toggled(int row, bool member);

private:
    class Text_Meter;

    bool Holds(const QModelIndex& index) const;
    bool Is_Membership(int column) const;
    int Field_Type(int column) const;
    void Show_Cells(const modDATABASE::List_Rows& rows, const QFont& font, int width_cap);
    double Append_Shown(QStringView stored, int field_type, Text_Meter& meter);

    QVector<Column> m_columns;
    QVector<double> m_natural;
    QVector<int> m_ids;
    QVector<bool> m_members;
    // The shown text of every cell but the membership column's, one after
    // the other, row after row, and where each one ends.
    QString m_text;
    QVector<qsizetype> m_ends;
    int m_field_count = 0;
};
