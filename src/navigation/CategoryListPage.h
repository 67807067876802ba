#pragma once

#include "fields/controls/PageHost.h"
#include "store/category_queries.h"

#include <QWidget>
#include <memory>

class ControlSet;
class FileBox;
class QMenu;
class QPainter;

// Page 0 of the main window: the categories as a list of folder tabs. Each
// cell carries its category's table name and record count in its tag, so
// painting reads no database; the counts are read again only when the list
// is rebuilt (the category reload flag).
class CategoryListPage : public QWidget, public Hosted_Page
{
    Q_OBJECT

public:
    CategoryListPage(ControlSet& controls, QWidget* parent = nullptr);

    // Rebuilds the list of categories (lb_CATEGORY, also drawn by the icon
    // grid) with their counts read again, keeping the category selected,
    // and clears the reload flag, whatever the outcome.
    void Listbox_CATEGORY_Load();

    // The selected cell's category becomes current and the toolbar follows;
    // the list shows its first rows again.
    void lb_CATEGORY_Change();

    // The context menu of the selected category, made anew for each
    // opening; its items carry their tags ("GO", "RPT", "WIZ") as data.
    std::unique_ptr<QMenu> Context_Menu();
    void Context_Menu_Action(const QString& tag);

    // A report of the selected category can be printed: a real category
    // with records, not one of the two that print their own lists.
    bool Can_Print_Report() const;

    // Asks twice, then deletes every record of the current category.
    void Delete_All_Gesture();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill(const QVector<modDATABASE::Category_Entry>& categories);
    QString Selected_Table() const;
    void Select_Table(const QString& table);
    bool lb_CATEGORY_CellClick(int row, int column);
    bool lb_CATEGORY_CellTextPaint(QPainter& g, const QRect& cell, int row, int column, int y) const;
    void lb_CATEGORY_DoubleClick();
    void Show_Context_Menu(const QPoint& at);

    FileBox* m_list = nullptr;
    // The button and keys of the mouse-down being handled.
    Qt::MouseButton m_press_button = Qt::NoButton;
    Qt::KeyboardModifiers m_press_keys;
    // The delete gesture took this contextual click: no menu follows it.
    bool m_gesture_taken = false;
};
