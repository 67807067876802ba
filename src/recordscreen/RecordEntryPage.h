#pragma once

#include "fields/controls/entry_page_host.h"
#include "fields/controls/WindowPage.h"
#include "fields/stored_value.h"
#include "recordscreen/core/screen_plan.h"

#include <QWidget>
#include <memory>
#include <utility>

class ControlSet;
class EntryPageControls;
class ErrorBubble;
class QComboBox;
class QDateTime;
class QLineEdit;
class RecordSet;
class SubRecordBlock;
class myTextArea;
class myTextField;

// Page 2 of the main window: the record-entry page. It holds no control
// made for one category, only fixed pools of like controls (26 labels, 26
// text fields, 4 popup menus, 2 notes areas, field-side and tool buttons)
// and single controls (photo well, rating, sub-record block, error bubble,
// focus sink), all created once with the window; each category's screen is
// laid out on them by showing, placing and relabelling members.
class RecordEntryPage : public QWidget, public EntryPageHost, public Window_Page
{
    Q_OBJECT

public:
    // The pool sizes: the most that one category's screen shows of a kind.
    static constexpr int kLabels = 26;
    static constexpr int kTextFields = 26;
    static constexpr int kPopups = 4;
    static constexpr int kNotes = 2;
    static constexpr int kFieldButtons = 4;
    static constexpr int kNoteTools = 5;
    static constexpr int kDataTools = 3;

    // Creates every control of the page and registers it in controls.
    RecordEntryPage(ControlSet& controls, QWidget* parent = nullptr);
    ~RecordEntryPage() override;

    // What the entry controls ask of the page.
    void Focus_Landing_Zone() override;
    bool Holds(const QWidget& control) const override;
    void Show_Error_Bubble(QWidget& field, const QString& message, int left, int top, int width) override;
    void Hide_Error_Bubble(const QWidget& field) override;
    myCANVAS* inp_PHOTO() override { return m_photo; }
    // The block of a medical record's or a stock account's sub-records.
    SubRecordBlock& Sub_Records() const { return *m_sub_records; }
    // The sub-record buttons follow the sub-record list while it is shown.
    void Update_Sub_Record_Buttons();

    // The record tools, the record's printout and FAV_ADD from the left,
    // HOME and PAGE from the right; the Records menu.
    Tool_Layout Tools() const override;
    // Saves the record when it was changed (RECORD_SAVE).
    bool May_Leave_Record() override;

    // Gives every entry control the input font and size of the options. The
    // window calls it when it opens.
    void Set_Font();

    // Lays the page out for table's screen from its layout rows: every
    // control of the page is hidden, then the members the rows call for are
    // shown, placed, labelled and bound to their columns. The window takes
    // title. The record ends unmarked.
    void Build_Screen(const QString& table, const QString& title);
    // Empties every value of the page (texts, notes, photo, rating, the
    // sub-record list) and clears the changed marks; the layout stays.
    void Clear_Entry_Screen();

    // Clears the page and fills the shown controls from row Record_ID[0] of
    // current_table; the record ends unmarked. False, with the page left
    // empty, when the row is missing or the query failed (either is shown).
    bool RECORD_LOAD();
    // An empty new record: id -1, both time fields stamped, unmarked.
    void RECORD_NEW();
    // Edit mode for Record_ID[0]: the toolbar and title follow, then the load.
    void Set_Current_Record();
    // Edit mode for the record that RECORD_LOAD put on the page: the toolbar
    // and title follow.
    void Edit_Loaded_Record();
    // Writes a changed record back in one transaction: an insert under the
    // next free id in add mode, else an update of what was edited, then the
    // database's update time. True when nothing needed writing or all of it
    // was written; on failure nothing is kept in the file and the page
    // stays as it was (edits, marks, mode and id). The field in focus is
    // checked and rewritten first, as leaving it does. A field holding a
    // typed value that its field type rejects stops the save before
    // anything is written: it takes the focus and shows its message.
    bool RECORD_SAVE();
    void Set_Date_Created();
    // Also marks the field changed, so that the next save writes it.
    void Set_Date_Updated();
    // The text of the first shown text field of that field type.
    QString Get_Address(int field_type) const;
    // The e-mail and web buttons act on the first field of their type: each
    // is on while that field holds an address or link it can use.
    void Update_Address_Buttons();
    // The text of the shown text field bound to the column (any case).
    QString Get_Field(const QString& column) const;
    // Logs in to the web site through the host with the user name and
    // password trimmed; the link goes as it is.
    static void Website_Login(Page_Host& host, const QString& link, const QString& user, const QString& password);
    // Whether table has a row id; a missing row is told to the user, a
    // failed query is shown in the database error box.
    static bool Record_Exists(const QString& table, int id);

private:
    using Column_Values = QVector<std::pair<QString, StoredValue>>;

    static bool Select_Record(const QString& table, int id, std::unique_ptr<RecordSet>& rs, const QString& columns);
    void Fill_Controls(const RecordSet& row);
    void Fill_Text_Field(myTextField& field, const QString& stored);
    static void Select_Popup_Value(QComboBox& popup, const QString& stored);
    static void Drop_Kept_Value(QComboBox& popup);
    myTextField* Placed_Text(int index) const;
    myTextField* Placed_Field(const QString& column) const;
    void Stamp_Field(const QString& column, const QDateTime& moment, bool mark);
    Column_Values Stamped(Column_Values values, const QDateTime& moment) const;
    void Keep_Page_Record();
    myTextField* Rejected_Field();
    myTextField* Field_In_Focus() const;
    myTextArea* Written_Notes(int index, bool every_value) const;
    void Refont_Notes(bool every_value);
    Column_Values Values_To_Write(bool every_value) const;
    void Show_Written(const Column_Values& values);
    void Clear_Changed_Marks();
    void Create_Controls();
    void Create_Label(int index);
    void Create_Text_Field(int index);
    void Create_Popup(int index);
    void Create_Tool_Bars();
    void Create_Field_Buttons();
    void Create_Sub_Record_Block();
    void Follow_State_Events();

    ScreenMetrics Measure() const;
    void Hide_Screen();
    void Apply_Plan(const ScreenPlan& plan);
    void Apply_Labels(const ScreenPlan& plan);
    void Apply_Texts(const ScreenPlan& plan);
    void Apply_Popups(const ScreenPlan& plan);
    void Apply_Notes(const ScreenPlan& plan);
    void Apply_Singles(const ScreenPlan& plan);
    void Apply_Sub_Records(const PlannedSubRecords& block);
    void Apply_Tab_Order(const ScreenPlan& plan);

    ControlSet& m_controls;
    // The record on the page: a save writes it there even when the caller
    // has already pointed the run state at the next record to open.
    QString m_record_table;
    int m_record_id = -1;
    // The notes columns of the record on the page left to be read aside.
    QStringList m_long_notes;
    QLineEdit* m_landing_zone = nullptr;
    myCANVAS* m_photo = nullptr;
    ErrorBubble* m_error = nullptr;
    EntryPageControls* m_entry_controls = nullptr;
    SubRecordBlock* m_sub_records = nullptr;
};
