#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// What the user's edits have done to a text shown for a stored value. The
// text holds the shown characters that no edit removed or replaced, and the
// characters the user put in. Once an edit removes or replaces a shown
// character the text is taken apart: it is the user's, even when it reads as
// the one shown. What the user only put in and took out again leaves the
// text as shown. Each state is kept by the undo step it belongs to, so that
// an undo or a redo brings back the state of the step it returns to.
class Shown_Text_Edits
{
public:
    // An edit found between two texts: at position, removed characters
    // replaced by added ones.
    struct Change
    {
        qsizetype position = 0;
        qsizetype removed = 0;
        qsizetype added = 0;
        // The same change, reaching over the characters [from, to) of the
        // text before it: an edit over a selection replaced all of it, even
        // with the same characters.
        Change Covering(qsizetype from, qsizetype to) const;
    };
    // The change from before to after, placed where the caret stands after
    // it: typed into a run of like characters, it is the character at the
    // caret, not the run's last.
    static Change Between(const QString& before, const QString& after, qsizetype caret);

    // The text shows the stored value at undo step step; no earlier step is
    // known.
    void Show(qsizetype step);
    // The user's edit, which made undo step step.
    void Edit(const Change& change, qsizetype step);
    // The text was set whole by the program at step step: a text the user
    // never touched stays so, one the user touched is the user's whole.
    void Set_Whole(qsizetype step);
    // An undo or redo returned to step: its state comes back. A step from
    // before the text was shown leaves the text the user's.
    void Back_To(qsizetype step);
    // The state stands for step step now: the edit went on in the same step.
    void Now_At(qsizetype step) { Keep(step); }
    // The text at step step is the user's whole: no state it came from is known.
    void Take_Whole(qsizetype step);
    // Neither put in nor taken apart by the user: the text reads as shown.
    bool Untouched() const { return !m_state.taken_apart && m_state.put.isEmpty(); }

private:
    struct State
    {
        QList<std::pair<qsizetype, qsizetype>> put;   // the user's characters: runs [from, to), in order
        bool taken_apart = false;
    };
    void Keep(qsizetype step);

    State m_state;
    QList<std::optional<State>> m_steps;   // by undo step; none: not known
};
