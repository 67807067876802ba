#include "fields/controls/myTextArea.h"

#include "fields/cooking_units.h"
#include "fields/controls/edit_look.h"
#include "fields/key_text.h"
#include "fields/run_state.h"
#include "fields/controls/entry_page_host.h"
#include "fields/controls/field_bubble.h"
#include "fields/field_types.h"
#include "fields/rtf_breaks.h"
#include "fields/rtf_reader.h"
#include "fields/state_events.h"

#include <QAbstractTextDocumentLayout>
#include <QDrag>
#include <QDropEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QThread>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

// A device of 72 dots per inch, where a point is one pixel.
QPaintDevice* Point_Per_Pixel()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        constexpr int kDotsPerMetre = 2835;   // 72 dots per inch
        image.setDotsPerMeterX(kDotsPerMetre);
        image.setDotsPerMeterY(kDotsPerMetre);
        return image;
    }();
    return &device;
}

// What a paste puts into a note: styled text keeps its styles, as a note's
// own runs do; anything else goes in as the plain area takes it.
QTextDocumentFragment Pasted_Fragment(const QMimeData& source, const QTextDocument& note)
{
    if (source.hasHtml())
        return QTextDocumentFragment::fromHtml(source.html(), &note);
    const QStringList formats = source.formats();
    if (!formats.isEmpty() && formats.first() == QLatin1String("text/markdown"))
        return QTextDocumentFragment::fromMarkdown(QString::fromUtf8(source.data(QStringLiteral("text/markdown"))));
    return QTextDocumentFragment::fromPlainText(source.text());
}

// How many characters a paste adds where the cursor stands, its selection
// replaced. It is put into a copy of the text around the cursor on its
// paragraph: a list put inside a paragraph opens one of its own.
qsizetype Pasted_Size(const QTextDocumentFragment& pasted, const QTextCursor& at)
{
    const QTextBlock first = at.document()->findBlock(at.selectionStart());
    const QTextBlock last = at.document()->findBlock(at.selectionEnd());
    QTextDocument around;
    QTextCursor put(&around);
    put.insertText(first.text().left(at.selectionStart() - first.position()));
    const int cursor = put.position();
    put.insertText(last.text().mid(at.selectionEnd() - last.position()));
    put.setPosition(cursor);
    const int before = around.characterCount();
    put.insertFragment(pasted);
    return around.characterCount() - before;
}

} // namespace

myTextArea::myTextArea(int index, QWidget* parent)
    : QPlainTextEdit(parent)
    , Index(index)
{
    // A note sizes its text in points (as it is stored, and as a save
    // re-fonts it), the area's own font in pixels, like every entry
    // control. Laid out at 72 dots per inch, a point is a pixel: a note
    // shows at one size whether it was typed or read from the file.
    document()->documentLayout()->setPaintDevice(Point_Per_Pixel());
    setTabChangesFocus(true);
    // Not editable until the host says so; the look stays until the mode changes.
    setReadOnly(true);
    connect(this, &QPlainTextEdit::textChanged, this, &myTextArea::TextChange);
    Watch_Edits();
}

void myTextArea::Watch_Edits()
{
    connect(document(), &QTextDocument::contentsChange, this, &myTextArea::Note_Edited);
    m_edits.Show(document()->availableUndoSteps());
}

void myTextArea::Note_Edited(int position, int removed, int added)
{
    if (m_stepping || m_filling || m_marking || Loading())
        return;
    m_edits.Edit({position, removed, added}, document()->availableUndoSteps());
}

void myTextArea::Show_As_Stored()
{
    m_edits.Show(document()->availableUndoSteps());
    Changed = false;
}

void myTextArea::undo()
{
    Step_Back_Or_On([this] { QPlainTextEdit::undo(); });
}

void myTextArea::redo()
{
    Step_Back_Or_On([this] { QPlainTextEdit::redo(); });
}

template<typename Move>
void myTextArea::Step_Back_Or_On(Move move)
{
    m_stepping = true;
    move();
    m_stepping = false;
    m_edits.Back_To(document()->availableUndoSteps());
}

myTextArea::~myTextArea()
{
    // A dropped read stops soon; its thread may not outlive the area.
    Drop_Reading();
    for (QThread* reader : findChildren<QThread*>(Qt::FindDirectChildrenOnly))
        reader->wait();
}

void myTextArea::Can_Edit(bool editable)
{
    if (editable == xCan_Edit)
        return;
    xCan_Edit = editable;
    setReadOnly(!editable || Loading());
    Module1::Show_Edit_Look(*this, editable);
}

void myTextArea::Show_Stored(const QString& stored)
{
    if (stored.size() >= kReadAsideFrom) {
        Read_Aside([stored](std::atomic<bool>&) { return std::optional<QString>(stored); });
        return;
    }
    Drop_Reading();
    const QScopedValueRollback<bool> no_edit(m_filling, true);
    Changed = false;
    Rtf::Read(Module1::INPUT_NOTE(stored), *document());
    m_edits.Show(document()->availableUndoSteps());
}

void myTextArea::Show_Stored_Later(Stored_Source source)
{
    Read_Aside(std::move(source));
}

void myTextArea::Read_Aside(Stored_Source source)
{
    Drop_Reading();
    const QScopedValueRollback<bool> no_edit(m_filling, true);
    Changed = false;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_reading = stop;
    document()->clear();
    setReadOnly(true);
    setPlaceholderText(tr("Loading the note…"));
    // The worker builds a document of its own, never laid out there, and
    // hands it to the window's thread; a dropped one goes with the worker.
    auto read = std::make_shared<std::unique_ptr<QTextDocument>>();
    QThread* window = thread();
    QThread* reader = QThread::create([source = std::move(source), stop, read, window] {
        std::optional<QString> stored = source(*stop);
        if (!stored || stop->load())
            return;
        const QString rtf = Module1::INPUT_NOTE(*stored);
        // Megabytes for a long note, not needed while its document is built.
        stored.reset();
        auto note = std::make_unique<QTextDocument>();
        Rtf::Read(rtf, *note, stop.get());
        // The area's layout is set here, with an object for each paragraph's
        // lines, which it would otherwise make as the window takes the note:
        // a hundred thousand of them for a long one.
        auto* layout = new QPlainTextDocumentLayout(note.get());
        layout->setPaintDevice(Point_Per_Pixel());
        note->setDocumentLayout(layout);
        for (QTextBlock block = note->begin(); block.isValid() && !stop->load(); block = block.next())
            block.layout();
        if (stop->load())
            return;
        note->moveToThread(window);
        *read = std::move(note);
    });
    reader->setParent(this);
    connect(reader, &QThread::finished, this, [this, stop, read] {
        if (stop != m_reading)
            return;
        if (*read)
            Take_Note(read->release());
        else
            setPlaceholderText(tr("The note could not be read. Open the record again to try once more."));
    });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

void myTextArea::Clear_Note()
{
    Drop_Reading();
    const QScopedValueRollback<bool> no_edit(m_filling, true);
    clear();
    m_edits.Show(document()->availableUndoSteps());
    Changed = false;
}

void myTextArea::Drop_Reading()
{
    if (!m_reading)
        return;
    m_reading->store(true);
    m_reading.reset();
    setPlaceholderText(QString());
    setReadOnly(!xCan_Edit);
}

// The note comes in as it was stored: no edit, nothing to undo.
void myTextArea::Take_Note(QTextDocument* note)
{
    const QPointer<QTextDocument> before = document();
    note->setParent(this);
    note->setDefaultFont(before->defaultFont());
    note->setDefaultTextOption(before->defaultTextOption());
    note->setDocumentMargin(before->documentMargin());
    note->setUndoRedoEnabled(before->isUndoRedoEnabled());
    note->setModified(false);
    setDocument(note);
    if (before && before->parent() == this)
        delete before;
    Drop_Reading();
    Watch_Edits();
    Changed = false;
    Q_EMIT Note_Arrived();
}

bool myTextArea::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        Q_EMIT KeyDown_Event(Module1::Key_Text(*static_cast<QKeyEvent*>(event)));
        if (!xCan_Edit) {
            event->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

qsizetype myTextArea::Room(const QTextCursor& at) const
{
    if (LimitText <= 0)
        return std::numeric_limits<qsizetype>::max();
    const qsizetype length = document()->characterCount() - 1;
    const qsizetype selected = at.selectionEnd() - at.selectionStart();
    return std::max<qsizetype>(0, LimitText - (length - selected));
}

void myTextArea::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        Step_Back_Or_On([this, event] { QPlainTextEdit::keyPressEvent(event); });
        return;
    }
    const bool new_line = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = new_line ? QStringLiteral("\n") : event->text();
    const bool types = !typed.isEmpty() && (new_line || typed.at(0).unicode() >= 32) && typed.at(0).unicode() != 127;
    if (types && typed.size() > Room(textCursor())) {
        Refuse_Input();
        event->accept();
        return;
    }
    const int from = textCursor().selectionStart();
    QPlainTextEdit::keyPressEvent(event);
    if (new_line)
        Keep_Breaks_As_Put(from, textCursor().position());
}

// A block the reader started at a line break of a long paragraph, and a
// block of paragraphs read joined into lines, lend their kind to what is
// put into them: a paragraph break typed there would be stored as a line
// break, and a line break as a paragraph break.
void myTextArea::Keep_Breaks_As_Put(int from, int to)
{
    if (to <= from)
        return;
    const QScopedValueRollback<bool> within_step(m_marking, true);
    QTextCursor marks(document());
    marks.joinPreviousEditBlock();
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        QTextCursor in(block);
        if (block.position() > from && block.blockFormat().hasProperty(Rtf::kOpensAtLineBreak)) {
            QTextBlockFormat opened = block.blockFormat();
            opened.clearProperty(Rtf::kOpensAtLineBreak);
            in.setBlockFormat(opened);
        }
        if (!block.blockFormat().boolProperty(Rtf::kJoinedParagraphs))
            continue;
        const QString text = block.text();
        for (int at = std::max(from, block.position()); at < std::min(to, block.position() + int(text.size())); ++at) {
            if (text.at(at - block.position()) != QChar::LineSeparator)
                continue;
            in.setPosition(at);
            in.setPosition(at + 1, QTextCursor::KeepAnchor);
            QTextCharFormat own;
            own.setProperty(Rtf::kOwnLineBreak, true);
            in.mergeCharFormat(own);
        }
    }
    marks.endEditBlock();
    m_edits.Now_At(document()->availableUndoSteps());
}

void myTextArea::inputMethodEvent(QInputMethodEvent* event)
{
    const qsizetype room = Room(textCursor());
    if (event->commitString().size() <= room) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(event->commitString().left(room), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
    Refuse_Input();
}

// Every paste comes here, by key, menu or command: where typing does
// nothing (read-only, or a note still loading), neither does a paste. A
// paste is measured by what it would put in; one that does not fit is
// refused whole with the word, as a key is, so that nothing is lost unseen
// and the selection stays.
void myTextArea::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly())
        return;
    const QTextDocumentFragment pasted = Pasted_Fragment(*source, *document());
    QTextCursor at = textCursor();
    if (Pasted_Size(pasted, at) > Room(at)) {
        Refuse_Input();
        return;
    }
    const int from = at.selectionStart();
    at.insertFragment(pasted);
    setTextCursor(at);
    ensureCursorVisible();
    Keep_Breaks_As_Put(from, at.position());
}

// A drop puts its data in where it lands, as a paste does. Text dragged
// within the area is moved here, out and in at once: it adds nothing and is
// never refused. A drop from anywhere else that does not fit is refused
// whole and not taken, so that a source that moves its text keeps it.
void myTextArea::dropEvent(QDropEvent* event)
{
    if (isReadOnly() || !canInsertFromMimeData(event->mimeData())) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    const QTextCursor at = cursorForPosition(event->position().toPoint());
    if (event->dropAction() == Qt::MoveAction && Drops_Own_Drag(*event)) {
        Move_Selection(at);
        event->accept();
    } else if (Pasted_Size(Pasted_Fragment(*event->mimeData(), *document()), at) > Room(at)) {
        Refuse_Input();
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    } else {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    End_Drag_Over();
}

// The area's drag is its viewport's while it lasts, and its drop within
// the program brings that drag's very data. Data handed over in a copy
// counts as from elsewhere: it is measured, and the drag keeps its text.
bool myTextArea::Drops_Own_Drag(const QDropEvent& drop) const
{
    const QList<QDrag*> drags = viewport()->findChildren<QDrag*>(Qt::FindDirectChildrenOnly);
    return std::any_of(drags.cbegin(), drags.cend(), [&drop](const QDrag* drag) { return drag->mimeData() == drop.mimeData(); });
}

// Dropped on itself, the selection stays where it is.
void myTextArea::Move_Selection(QTextCursor to)
{
    QTextCursor moved = textCursor();
    if (to.position() >= moved.selectionStart() && to.position() <= moved.selectionEnd())
        return;
    const QTextDocumentFragment text = moved.selection();
    moved.beginEditBlock();
    moved.removeSelectedText();
    const int from = to.position();
    to.insertFragment(text);
    moved.endEditBlock();
    setTextCursor(to);
    ensureCursorVisible();
    Keep_Breaks_As_Put(from, to.position());
}

void myTextArea::End_Drag_Over()
{
    QDragLeaveEvent leave;
    QPlainTextEdit::dragLeaveEvent(&leave);
}

void myTextArea::Refuse_Input()
{
    m_refusal_shown = true;
    // Centred, clear of the note's tools under the area's ends.
    Show_Field_Bubble(*this, tr("A note takes at most %1 typed or pasted characters").arg(LimitText), true);
}

void myTextArea::Hide_Refusal()
{
    if (std::exchange(m_refusal_shown, false))
        Hide_Field_Bubble(*this);
}

void myTextArea::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    if (!xCan_Edit)
        entryPage().Focus_Landing_Zone();
}

void myTextArea::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    // The word stays while the window is away, not once the user moves on.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        Hide_Refusal();
    Rewrite_Units();
}

void myTextArea::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT Module1::Events().User_Activity();
    QPlainTextEdit::mousePressEvent(event);
}

void myTextArea::TextChange()
{
    Hide_Refusal();
    if (!xCan_Edit || m_filling || Loading())
        return;
    Module1::Set_Record_Changed(true);
    Changed = true;
}

void myTextArea::Rewrite_Units()
{
    // Only the ingredients area, only while it may be edited, and only the
    // words that match: everything else keeps its styles.
    if (Index != 1 || !xCan_Edit)
        return;
    const QVector<Module1::Unit_Replacement> found = Module1::Cooking_Unit_Replacements(toPlainText());
    if (found.isEmpty())
        return;
    QTextCursor edit(document());
    edit.beginEditBlock();
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        QTextCursor first(document());
        first.setPosition(int(it->position + 1));
        const QTextCharFormat style = first.charFormat();
        edit.setPosition(int(it->position));
        edit.setPosition(int(it->position + it->length), QTextCursor::KeepAnchor);
        edit.insertText(it->word, style);
    }
    edit.endEditBlock();
}
