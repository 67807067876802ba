#include "fields/controls/myTextField.h"

#include "fields/date_validators.h"
#include "fields/controls/edit_look.h"
#include "fields/field_types.h"
#include "fields/controls/error_bubble.h"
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

} // namespace

myTextField::myTextField(QWidget* parent)
    : QLineEdit(parent)
{
    // Not editable until the host says so; the look stays until the mode changes.
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, &myTextField::TextChange);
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
    Changed = false;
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

void myTextField::TextChange()
{
    if (xCan_Edit) {
        Error_Reset();
        m_took_focus_back = false;
        Module1::Set_Record_Changed(true);
        Changed = true;
    }
    Q_EMIT myTextChange();
}

void myTextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!xCan_Edit) {
        entryPage().Focus_Landing_Zone();
        return;
    }
    Set_Cursor();
    // A click that brings the focus places the caret after this: place it again then.
    Busy = event->reason() == Qt::MouseFocusReason;
}

void myTextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu opening over the field is no leaving.
    if (xCan_Edit && event->reason() != Qt::PopupFocusReason)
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
    case FieldType::Text: {
        const QString cased = Column_Case(s);
        if (cased != s) {
            s = cased;
            setText(s);
        }
        return true;
    }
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
    // A value the field would refuse may have come in by an import: as long
    // as it is shown untouched, it is the user's and is neither checked nor rewritten.
    if (Shows_Stored()) {
        Q_EMIT MoveToNext(TabIndex);
        return;
    }
    // The field's own rewrite never counts as an edit: both flags come back.
    const bool record_was_changed = Module1::Record_Changed;
    const bool was_changed = Changed;

    QString s = text().trimmed();
    setCursorPosition(int(s.size()));
    if (field_type == FieldType::Email)
        Q_EMIT Module1::Events().Entry_Button_Enabled(kSendEmailButton, false);
    if (field_type == FieldType::WebLink)
        Q_EMIT Module1::Events().Entry_Button_Enabled(kWebLinkButton, false);

    // An empty or blank text is valid and left as it is.
    if (!s.isEmpty()) {
        xIS_VALID = Validate(s);
        if (!xIS_VALID) {
            ERROR_SET();
            return;
        }
        // A rewrite that changes only letter case (AM into am) keeps what was typed.
        if (s.compare(text(), Qt::CaseInsensitive) != 0)
            setText(s);
    }
    Q_EMIT MoveToNext(TabIndex);
    Module1::Set_Record_Changed(record_was_changed);
    Changed = was_changed;
}

void myTextField::Error_Reset()
{
    if (!inERROR)
        return;
    update();
    inERROR = false;
    if (entryPage().Holds(*this))
        entryPage().Hide_Error_Bubble();
    else
        ErrorBubble::Of(*window()).hide();
}

void myTextField::ERROR_SET()
{
    inERROR = true;
    const int w = ErrorBubble::Width_For(Module1::ERROR_MESSAGE);

    // Under the field in its own window (over it in an editor where under it
    // would hide a button), kept inside that window's right edge.
    const bool on_page = entryPage().Holds(*this);
    const QPoint at = mapTo(window(), QPoint(0, 0));
    const int window_width = on_page ? entryPage().Width() : window()->width();
    const int left = window_width < w + at.x() + 3 ? window_width - w - 3 : at.x() + 3;
    if (on_page)
        entryPage().Show_Error_Bubble(left, at.y() + height() + 3, w);
    else
        ErrorBubble::Of(*window()).Show_By(QRect(at, size()), left, w);

    // Taken back once the focus change under way (Tab, a click elsewhere) is
    // over, and once only for this text: two refused fields would otherwise
    // hand the focus to each other for ever.
    if (!hasFocus() && !m_took_focus_back) {
        m_took_focus_back = true;
        QTimer::singleShot(0, this, [this] {
            if (inERROR)
                setFocus(Qt::OtherFocusReason);
        });
    }
}
