#pragma once

#include "fields/shown_text_edits.h"

#include <QPlainTextEdit>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// The styled notes area of the entry page. Editable or read-only like the
// entry field; every edit while editable marks the record changed. The
// ingredients area (index 1) writes cooking-unit abbreviations out in words
// when it loses the focus. Typing, pasting and dropping stop at the text
// limit, and the error bubble says so; a longer note set by the host is kept
// whole, and text dragged within it moves. A note's sizes are in points,
// the area's font in pixels: the area shows a point as one pixel. The area
// lays out only the lines it shows, so that a note of millions of lines
// opens and scrolls as quickly as a short one; its runs keep their styles.
// A long stored note is read away from the window, which answers meanwhile.
// What the user only typed and took back again (Backspace, Undo) leaves the
// note as it was shown.
class myTextArea : public QPlainTextEdit
{
    Q_OBJECT

public:
    // The notes areas of the entry page hold at most this many characters.
    static constexpr int kNotesLimit = 4096;

    explicit myTextArea(int index = 0, QWidget* parent = nullptr);
    ~myTextArea() override;

    bool Changed = false;   // edited since the host showed the note, or marked so by the host
    QString DataField;   // the column the area shows
    const int Index;   // position in the window's pool; 1 is the ingredients area
    int LimitText = kNotesLimit;   // 0: no limit

    bool Can_Edit() const { return xCan_Edit; }
    void Can_Edit(bool editable);

    // Stored notes of this many characters and more are read on a worker
    // thread: reading millions of lines takes seconds.
    static constexpr qsizetype kReadAsideFrom = 256 * 1024;

    // Shows a note as the file stores it, unchanged and unmarked. A short one is read at
    // once; a long one arrives later (Note_Arrived), and until then the area
    // is empty, read-only and says that the note is loading.
    void Show_Stored(const QString& stored);
    // What gives a stored note on a worker thread: nothing when it cannot,
    // or once stop is set, which it looks at often (and sets itself when
    // the file closes under it).
    using Stored_Source = std::function<std::optional<QString>(std::atomic<bool>& stop)>;
    // Shows a long note that the source gives, read on the worker as well,
    // as a long stored note shows. A note the source cannot give never
    // shows: the area stays empty and read-only, and says so.
    void Show_Stored_Later(Stored_Source source);
    // Empties the area, unmarked; a note still being read is dropped.
    void Clear_Note();
    // The note as it stands is the one stored (it has just been saved).
    void Show_As_Stored();
    // Whether the note is still the one shown for the stored value: the user
    // has edited nothing of it, or took back every key typed. A shown part
    // taken apart (removed, replaced, restyled) makes the note the user's.
    bool Shows_Stored() const { return m_edits.Untouched(); }
    // Undo and Redo, by key or by menu: the Edit menu reaches them by their names.
    Q_SLOT void undo();
    Q_SLOT void redo();
    // The stored note is not shown yet: it is being read, or could not be.
    bool Loading() const { return m_reading != nullptr; }

Q_SIGNALS:
    // Every key, before the area handles it.
    void KeyDown_Event(const QString& key);
    // A long note has been read and is shown.
    void Note_Arrived();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Watch_Edits();
    void Note_Edited(int position, int removed, int added);
    // An undo or redo runs: the state of the step it returns to comes back.
    template<typename Move>
    void Step_Back_Or_On(Move move);
    void TextChange();
    void Rewrite_Units();
    // How many more characters an edit at the cursor may add, replacing its selection.
    qsizetype Room(const QTextCursor& at) const;
    // Whether the drop brings the data of a drag that this area started.
    bool Drops_Own_Drag(const QDropEvent& drop) const;
    // Moves the selection to the cursor, in one step to undo.
    void Move_Selection(QTextCursor to);
    // Ends a drag over the area whose drop the area took itself: its caret
    // and its scrolling stop.
    void End_Drag_Over();
    // Says that input was refused at the text limit, until the text changes
    // or the focus leaves.
    void Refuse_Input();
    void Hide_Refusal();
    // Marks the breaks that an edit put between from and to as the user's
    // own, where the note was read with breaks of another kind.
    void Keep_Breaks_As_Put(int from, int to);

    void Read_Aside(Stored_Source source);
    void Drop_Reading();
    void Take_Note(QTextDocument* note);

    bool xCan_Edit = false;
    bool m_filling = false;   // showing a note or emptying the area is no edit
    bool m_refusal_shown = false;
    Shown_Text_Edits m_edits;   // what the user did to the note shown
    bool m_stepping = false;    // an undo or redo is under way
    bool m_marking = false;     // the breaks an edit put are being marked, within its step
    // Set to stop the read under way; a newer read has its own.
    std::shared_ptr<std::atomic<bool>> m_reading;
};
