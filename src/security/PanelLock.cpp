/*
 * Builds the lock panel: a picture backdrop, an unlock button and a password field. Initialize
 * enables the field only for an encrypted database and sets its cue. Return in the field or a
 * click on the button goes through Waits_For_Text to All_Done. All_Done emits Value with the typed
 * text, or with modCRYPTO::kPlainDatabaseAnswer for a database that is not encrypted, and hides
 * the panel when that answer is not empty. The field's event filter handles Return and drops
 * spaces.
 */
#include "security/PanelLock.h"

#include "fields/picture_drawing.h"
#include "shell/core/InterfacePictures.h"
#include "store/database_key.h"
#include "store/modDATABASE.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// The panel's backdrop: the picture at its own size, see-through where it
// is marked so, taking no mouse input.
class Lock_Backdrop : public QWidget
{
public:
    explicit Lock_Backdrop(QWidget* parent)
        : QWidget(parent)
    {
        // Disabled and transparent to the mouse, the backdrop takes no focus and lets clicks fall
        // through to the panel.
        setEnabled(false);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QImage picture = Pictures::lock_panel();
        QPainter g(this);
        Module1::Draw_Picture(g, QRect(QPoint(0, 0), picture.size()), picture);
    }
};

QPushButton* makeButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("pbOk"));
    button->setGeometry(28, 17, 40, 40);
    button->setIcon(QPixmap::fromImage(Module1::Drawable_Picture(Pictures::bblock())));
    button->setIconSize(QSize(32, 32));
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: black; border: none; }"));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLineEdit* makeField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("inpPW"));
    field->setGeometry(73, 17, 337, 40);
    field->setEchoMode(QLineEdit::Password);
    field->setFrame(false);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    field->setStyleSheet(QStringLiteral("QLineEdit { color: white; background-color: #3C3C3C; border: none; }"));
    // Size 30 of the design's 72-dot-per-inch points: 30 pixels.
    QFont font = QApplication::font();
    font.setPixelSize(30);
    field->setFont(font);
    // The cue must stay readable on the dark field.
    QPalette palette = field->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(0xB4, 0xB4, 0xB4));
    field->setPalette(palette);
    field->setPlaceholderText(QStringLiteral("One Moment Please"));
    return field;
}

} // namespace

Panel_Lock::Panel_Lock(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel_Lock1"));
    resize(kWidth, kHeight);
    // Created first, so the button and field created after it are stacked above it.
    new Lock_Backdrop(this);
    m_button = makeButton(this);
    m_field = makeField(this);
    // Together with focusNextPrevChild, this keeps Tab moving between these two controls only.
    setTabOrder(m_button, m_field);
    m_field->installEventFilter(this);
    connect(m_button, &QPushButton::clicked, this, &Panel_Lock::pbOk_Action);
}

void Panel_Lock::Initialize()
{
    const bool encrypted = modDATABASE::Database_Is_Encrypted;
    // Without encryption the field is disabled, and only the button unlocks.
    m_field->setEnabled(encrypted);
    m_field->setPlaceholderText(encrypted ? QStringLiteral("Enter Your Password")
                                          : QStringLiteral("Click Button to Open"));
}

void Panel_Lock::Focus_Field()
{
    // A disabled field hands the focus to the button.
    QWidget* target = m_field->isEnabled() ? static_cast<QWidget*>(m_field) : m_button;
    target->setFocus(Qt::OtherFocusReason);
}

// Two controls: each key goes to the other one, when it can take the focus.
bool Panel_Lock::focusNextPrevChild(bool next)
{
    QWidget* other = m_field->hasFocus() ? static_cast<QWidget*>(m_button) : m_field;
    if (other->isEnabled())
        other->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    else
        Focus_Field();
    // Answering true keeps Tab from ever moving the focus out of the panel.
    return true;
}

// An encrypted database takes no empty password: the panel keeps waiting.
bool Panel_Lock::Waits_For_Text() const
{
    return modDATABASE::Database_Is_Encrypted && m_field->text().isEmpty();
}

bool Panel_Lock::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses reach the handler only while the field is enabled; the handler's answer decides
    // whether the field still sees the key.
    if (watched == m_field && m_field->isEnabled() && event->type() == QEvent::KeyPress)
        return inpPW_KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

bool Panel_Lock::inpPW_KeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Returning false lets the field take the Return as usual, so nothing is sent and the
        // panel keeps waiting.
        if (Waits_For_Text())
            return false;
        All_Done();
        return true;
    }
    // A password never holds a space.
    return key == Qt::Key_Space;
}

void Panel_Lock::pbOk_Action()
{
    if (!Waits_For_Text())
        All_Done();
}

void Panel_Lock::All_Done()
{
    const QString answer = modDATABASE::Database_Is_Encrypted ? m_field->text() : modCRYPTO::kPlainDatabaseAnswer;
    Q_EMIT Value(answer);
    // An empty answer leaves the panel shown as it is. Otherwise the typed text is cleared before
    // the panel hides, so the next lock starts with an empty field.
    if (!answer.isEmpty()) {
        m_field->clear();
        hide();
    }
}
