#pragma once

#include "fields/controls/one_window.h"
#include "store/column_choices.h"

#include <QDialog>

class Page_Host;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

// What the column and the sort chooser share: the available list on the
// left, the chosen list on the right, four arrows between them, Ok and
// Cancel. Each works on the category Module1::current_table in the
// configuration table Module1::src_table names at opening; nothing reaches
// the database before Ok. A new window is made for every showing.
class ChooserWindow : public QDialog
{
    Q_OBJECT

public:
    // The result of a closing by "Set Sort".
    static constexpr int kSetSort = 2;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* Listbox1 = nullptr;
    QListWidget* Listbox2 = nullptr;
    QToolButton* btnLEFT = nullptr;
    QToolButton* btnRIGHT = nullptr;
    QToolButton* btnUP = nullptr;
    QToolButton* btnDOWN = nullptr;
    QPushButton* btnCANCEL = nullptr;
    QPushButton* btnOK = nullptr;

    // Which list last had the focus: 0 none, 1 available, 2 chosen.
    int Source() const { return m_source; }
    int Limit() const { return m_limit; }

    void Move_Row_Right();
    void Move_Row_Left();
    void Move_Row_UP();
    void Move_Row_DOWN();

    // Escape presses nothing: only the buttons close a chooser.
    void reject() override {}
    // Every closing gives the main window back its page title.
    void done(int result) override;

protected:
    ChooserWindow(Page_Host& host, modDATABASE::Choice choice, const QSize& size, int list_height,
                  const QString& chosen_heading);

    // The last step of a member's constructor, once its own controls exist.
    void Open_Chooser();
    virtual QString Title() const = 0;
    // The member's own controls at opening and after every change of state.
    virtual void Opened() {}
    virtual void Buttons_Updated(bool can_save) { Q_UNUSED(can_save); }
    // The report's landscape flag when the member carries it.
    virtual std::optional<bool> Landscape() const { return std::nullopt; }

    QPushButton* Add_Button(const QString& caption, const QRect& place);
    QLabel* Add_Label(const QString& text, const QRect& place);
    bool Report_Mode() const;
    // Writes the chosen fields and shows the category's rebuilt record list.
    void Update_Data();
    void Update_Buttons();

    bool eventFilter(QObject* watched, QEvent* event) override;

    Page_Host& m_host;
    const QString m_src_table;
    const QString m_table;

private:
    void Fill(QListWidget* list, const QVector<modDATABASE::Choice_Row>& rows);
    void Move_Row(QListWidget* from, QListWidget* to);
    void Move_Chosen_Row(int step);
    bool List_Key(QListWidget* list, int key, bool shift);

    modDATABASE::Choice m_choice;
    int m_source = 0;
    int m_limit = 0;
};

// The columns of the record list (at most 4) or of the printed list; for
// the printed list also the landscape flag. "Set Sort" saves and goes on to
// the sort chooser.
class winCOLUMNS : public ChooserWindow
{
    Q_OBJECT

public:
    QLabel* lbl = nullptr;
    QPushButton* btnSORT = nullptr;
    QCheckBox* cbLandScape = nullptr;

protected:
    QString Title() const override;
    void Opened() override;
    void Buttons_Updated(bool can_save) override;
    std::optional<bool> Landscape() const override;

private:
    explicit winCOLUMNS(Page_Host& host);
    friend winCOLUMNS* One_Window<winCOLUMNS>(Page_Host&);
};

// Up to three fields the records are sorted by, all ascending.
class winSORT : public ChooserWindow
{
    Q_OBJECT

public:
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;

protected:
    QString Title() const override;

private:
    explicit winSORT(Page_Host& host);
    friend winSORT* One_Window<winSORT>(Page_Host&);
};

namespace ConfigDialogs {

// Shows the column chooser modal within the host's window for
// Module1::src_table and Module1::current_table; after "Set Sort" the sort
// chooser follows for the same configuration table.
void Choose_Columns(Page_Host& host);
// Shows the sort chooser the same way.
void Choose_Sort(Page_Host& host);

} // namespace ConfigDialogs
