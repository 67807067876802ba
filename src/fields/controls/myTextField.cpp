#include "fields/controls/myTextField.h"

#include "fields/date_validators.h"
#include "fields/controls/edit_look.h"
#include "fields/field_types.h"
#include "fields/controls/field_bubble.h"
#include "fields/key_text.h"
#include "fields/person_names.h"
#include "fields/run_state.h"
#include "fields/value_validators.h"
#include "fields/controls/entry_page_host.h"
#include "fields/state_events.h"
#include "shell/core/modOPTIONS.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <limits>
#include <utility>

namespace {

// The entry page's buttons that the e-mail and link validators switch on again.
constexpr int kSendEmailButton = 0;
constexpr int kWebLinkButton = 1;

// Text columns shown in capitals, and those shown with every word capitalised.
const QStringList kUpperCaseColumns = {QStringLiteral("STATE")};
const QStringList kTitleCaseColumns = {
    QStringLiteral("CITY"), QStringLiteral("ADDRESS"), QStringLiteral("BANK_NAME"), QStringLiteral("BENEFICIARY"),
    QStringLiteral("COMPANY"), QStringLiteral("EMER_NAME"), QStringLiteral("INSURED"), QStringLiteral("MAKE"),
    QStringLiteral("MODEL"), QStringLiteral("NAME")};

// Whether the focus only goes to a menu, the menu bar or another window (a
// dialog among them) for a while: the field is not left, and the focus comes
// back to it.
bool Lends_The_Focus(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason || reason == Qt::ActiveWindowFocusReason;
}

// Whether the user moves into the field: a click, Tab, Shift-Tab or a shortcut.
bool Moves_Into(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
           || reason == Qt::ShortcutFocusReason;
}

} // namespace

myTextField::myTextField(QWidget* parent)
    : QLineEdit(parent)
{
    // Not editable until the host says so; the look stays until the mode changes.
    setReadOnly(true);
    // Qt's default limit would cut a pasted or loaded text at 32,767
    // characters without a word.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &myTextField::TextChange);
    // Only the user's edits: the host's texts and the field's own rewrites
    // come through setText, which Qt does not count as an edit.
    connect(this, &QLineEdit::textEdited, this, &myTextField::User_Edit);
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        m_selected = {selectionStart(), selectionStart() + selectionLength()};
    });
}

void myTextField::Event_Open()
{
    QFont font(Module1::Get_Default_TextFont());
    font.setBold(Module1::Get_Default_TextBold());
    setFont(font);
    setFrame(false);
    Q_EMIT Open();
}

void myTextField::Can_Edit(bool editable)
{
    if (editable == xCan_Edit)
        return;
    xCan_Edit = editable;
    setReadOnly(!editable);
    Module1::Show_Edit_Look(*this, editable);
}

void myTextField::Show_As_Stored()
{
    m_stored_text = text();
    m_last_text = text();
    m_step_texts = {Step_Text::Of(text())};
    m_step = 0;
    m_edits.Show(m_step);
    m_typed.clear();
    Changed = false;
}

void myTextField::Show_Stored(const QString& shown)
{
    // Unlike clear(), which Qt keeps as a step to undo, setText starts the
    // line's undo steps again, even when the text stays the same.
    setText(shown);
    Show_As_Stored();
}

void myTextField::Set_Field_Type(FieldType::Code type)
{
    if (type == field_type)
        return;
    field_type = type;
    // The rewrite by the old type is undone: what was typed is rewritten
    // by the new one, as if the field had only now been left.
    if (!xCan_Edit || m_typed.isNull())
        return;
    Set_Own_Text(m_typed);
    xIS_VALID = Rewrite();
    if (!xIS_VALID)
        ERROR_SET();
}

bool myTextField::Is_Valid()
{
    Reset();
    return xIS_VALID;
}

bool myTextField::Rejects_Value()
{
    // Plain text is never rejected, and its check would rewrite the field.
    QString s = text().trimmed();
    if (!xCan_Edit || s.isEmpty() || field_type == FieldType::Text || Shows_Stored())
        return false;
    return !Validate(s);
}

bool myTextField::event(QEvent* event)
{
    // The field opens when it is first polished, which its window does for
    // every control, shown or hidden, as it is about to show.
    if (event->type() == QEvent::Polish && !m_opened) {
        m_opened = true;
        const bool handled = QLineEdit::event(event);
        Event_Open();
        return handled;
    }
    // Keys are looked at here, before the platform moves the focus on Tab.
    if (event->type() != QEvent::KeyPress)
        return QLineEdit::event(event);
    const auto* press = static_cast<QKeyEvent*>(event);
    const QString key = Module1::Key_Text(*press);
    Q_EMIT KeyDown_Event(key);
    if (!xCan_Edit) {
        event->accept();
        return true;
    }
    if (press->matches(QKeySequence::Undo) || press->matches(QKeySequence::Redo)) {
        Step_Back_Or_On(press->matches(QKeySequence::Undo) ? -1 : 1, [this, event] { QLineEdit::event(event); });
        event->accept();
        return true;
    }
    if (Module1::Enter_KEY(key) || key.startsWith(QChar(9))) {
        Reset();
        // Within the field's own window: a field of an editor moves on in
        // the editor. Shift-Tab goes back.
        if (press->key() == Qt::Key_Backtab)
            focusPreviousChild();
        else
            focusNextChild();
        Busy = false;
        event->accept();
        return true;
    }
    // The host has had the key through KeyDown_Event: what the field does
    // not use goes no further, so the window never handles it twice.
    QLineEdit::event(event);
    event->accept();
    return true;
}

void myTextField::User_Edit(const QString& now)
{
    if (m_stepping)
        return;
    // An edit over a selection takes the selection away first, and the
    // selection is told gone only after the edit.
    const auto [from, to] = m_selected;
    m_edits.Edit(Shown_Text_Edits::Between(m_last_text, now, cursorPosition()).Covering(from, to), ++m_step);
    m_step_texts.resize(m_step);
    m_step_texts.append(Step_Text::Of(now));
    m_last_text = now;
}

void myTextField::undo()
{
    Step_Back_Or_On(-1, [this] { QLineEdit::undo(); });
}

void myTextField::redo()
{
    Step_Back_Or_On(1, [this] { QLineEdit::redo(); });
}

// The line's own undo steps are not told: the step returned to is the
// nearest in that direction whose text the line now shows, which may read
// as the text it left (a shown text typed again). A text none of them had
// is the user's. A masked line keeps its steps as any line does, but its
// own undo only clears it: the step is taken with the mask lifted, and the
// mask is back before anything is drawn.
template<typename Move>
void myTextField::Step_Back_Or_On(int direction, Move move)
{
    const EchoMode echo = echoMode();
    setEchoMode(Normal);
    const bool moves = direction < 0 ? isUndoAvailable() : isRedoAvailable();
    if (moves) {
        m_stepping = true;
        move();
        m_stepping = false;
    }
    setEchoMode(echo);
    if (!moves)
        return;
    const QString now = text();
    m_last_text = now;
    const Step_Text shown = Step_Text::Of(now);
    for (qsizetype step = m_step + direction; step >= 0 && step < m_step_texts.size(); step += direction) {
        if (m_step_texts.at(step) == shown) {
            m_step = step;
            m_edits.Back_To(step);
            return;
        }
    }
    m_step_texts.resize(++m_step);
    m_step_texts.append(shown);
    m_edits.Take_Whole(m_step);
}

void myTextField::TextChange()
{
    // A text set whole (by the host, or the field's own rewrite) starts the
    // line's undo steps again.
    if (!m_stepping && text() != m_last_text) {
        m_last_text = text();
        m_step_texts = {Step_Text::Of(text())};
        m_step = 0;
        m_edits.Set_Whole(m_step);
    }
    if (xCan_Edit) {
        Error_Reset();
        m_took_focus_back = false;
        Module1::Set_Record_Changed(true);
        Changed = true;
    }
    if (!m_rewriting)
        m_typed.clear();
    Q_EMIT myTextChange();
}

void myTextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!xCan_Edit) {
        entryPage().Focus_Landing_Zone();
        return;
    }
    // The focus given back finds the caret and the selection as the user
    // left them: a command chosen from a menu acts there.
    const bool given_back = std::exchange(m_focus_coming_back, false) && !Moves_Into(event->reason());
    if (!given_back) {
        Set_Cursor();
        // A click that brings the focus places the caret after this: place it again then.
        Busy = event->reason() == Qt::MouseFocusReason;
    }
    // Back in a field whose text was refused: the bubble says why again.
    if (inERROR)
        Show_Bubble();
}

void myTextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A menu opening over the field, or another window, is no leaving.
    m_focus_coming_back = Lends_The_Focus(event->reason());
    if (xCan_Edit && !m_focus_coming_back)
        Reset();
}

void myTextField::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT Module1::Events().User_Activity();
    QLineEdit::mousePressEvent(event);
    if (Busy)
        Set_Cursor();
}

void myTextField::Set_Cursor()
{
    if (modOPTIONS::optionSELECTALL)
        selectAll();
    else
        end(false);
    Busy = false;
}

QString myTextField::Column_Case(const QString& s) const
{
    if (kUpperCaseColumns.contains(DataField, Qt::CaseInsensitive))
        return s.toUpper();
    if (kTitleCaseColumns.contains(DataField, Qt::CaseInsensitive))
        return Module1::myTITLECASE(s, false);
    return s;
}

bool myTextField::Validate(QString& s)
{
    using namespace Module1;
    switch (field_type) {
    case FieldType::PersonName:
        s = modTOOLS::Vcard_Name_to_String(modTOOLS::String_to_Vcard_Name(s), modOPTIONS::optionLASTNAME_FIRST);
        return true;
    case FieldType::Text:
        s = Column_Case(s);
        return true;
    case FieldType::Telephone: return isValidPhone(s);
    case FieldType::Date: {
        const bool valid = IsValidDate(s, -1);
        ERROR_MESSAGE = QStringLiteral("Invalid Date format");
        return valid;
    }
    case FieldType::Integer: return IsValidInteger(s);
    case FieldType::Decimal: return IsValidFloat(s);
    case FieldType::WebLink: return IsValidURL(s);
    case FieldType::Email: return IsValidEmail(s);
    case FieldType::DateTime: return isValidDateTime(s, -1);
    case FieldType::Currency: return isValidCurrency(s);
    case FieldType::Time: {
        const bool valid = isValidTime(s);
        ERROR_MESSAGE = QStringLiteral("Invalid Time format");
        return valid;
    }
    case FieldType::ZipCode: return IsValidZipcode(s);
    case FieldType::Duration: {
        const bool valid = isValidDur(s);
        ERROR_MESSAGE = QStringLiteral("Invalid Duration");
        return valid;
    }
    default: return true;
    }
}

void myTextField::Reset()
{
    xIS_VALID = true;
    if (!xCan_Edit)
        return;
    if (!Shows_Stored()) {
        setCursorPosition(int(text().trimmed().size()));
        if (field_type == FieldType::Email)
            Q_EMIT Module1::Events().Entry_Button_Enabled(kSendEmailButton, false);
        if (field_type == FieldType::WebLink)
            Q_EMIT Module1::Events().Entry_Button_Enabled(kWebLinkButton, false);
        if (!Take_Value())
            return;
    }
    Q_EMIT MoveToNext(TabIndex);
}

bool myTextField::Take_Value()
{
    // A value the field would refuse may have come in by an import: as long
    // as the user has not edited it, it is neither checked nor rewritten.
    xIS_VALID = !xCan_Edit || Shows_Stored() || Rewrite();
    if (!xIS_VALID)
        ERROR_SET();
    return xIS_VALID;
}

bool myTextField::Rewrite()
{
    // An empty or blank text is valid and left as it is.
    QString s = text().trimmed();
    if (s.isEmpty())
        return true;
    const QString typed = text();
    if (!Validate(s))
        return false;
    // Only the columns shown in a letter case change it; elsewhere a rewrite
    // that changes only letter case (AM into am) keeps what was typed.
    const bool cased = field_type == FieldType::Text;
    if (cased ? s == typed : s.compare(typed, Qt::CaseInsensitive) == 0)
        return true;
    Set_Own_Text(s);
    if (m_typed.isNull())
        m_typed = typed;
    return true;
}

// The field's own rewrite never counts as an edit: both flags come back,
// and what was typed is still known.
void myTextField::Set_Own_Text(const QString& s)
{
    const bool record_was_changed = Module1::Record_Changed;
    const bool was_changed = Changed;
    m_rewriting = true;
    setText(s);
    m_rewriting = false;
    Module1::Set_Record_Changed(record_was_changed);
    Changed = was_changed;
}

void myTextField::Error_Reset()
{
    if (!inERROR)
        return;
    update();
    inERROR = false;
    Hide_Bubble();
}

void myTextField::ERROR_SET()
{
    inERROR = true;
    m_error_message = Module1::ERROR_MESSAGE;
    if (hasFocus()) {
        Show_Bubble();
        return;
    }
    // Left a second time with this text: the field lets the focus go, and
    // its bubble goes with it rather than stand over another field.
    if (m_took_focus_back) {
        Hide_Bubble();
        return;
    }
    // Taken back once the focus change under way (Tab, a click elsewhere) is
    // over, and once only for this text: two refused fields would otherwise
    // hand the focus to each other for ever.
    m_took_focus_back = true;
    Show_Bubble();
    QTimer::singleShot(0, this, [this] {
        if (!inERROR)
            return;
        // The refused text stays as it was left, the caret after it.
        m_focus_coming_back = true;
        setFocus(Qt::OtherFocusReason);
        if (!hasFocus())
            Hide_Bubble();
    });
}

// Under the field in its own window (over it in an editor where under it
// would hide a button).
void myTextField::Show_Bubble()
{
    Show_Field_Bubble(*this, m_error_message);
}

void myTextField::Hide_Bubble()
{
    Hide_Field_Bubble(*this);
}
