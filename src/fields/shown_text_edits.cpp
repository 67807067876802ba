/*
 * Keeps track of which spans of a shown text were put there by edits, and whether any of the text
 * as shown was removed (taken_apart). Between reduces two texts to one Change, and Edit folds a
 * Change into the ordered list of put runs. After each call Keep stores a snapshot per undo step,
 * so Back_To can return to it; a step with no snapshot is treated as taken apart.
 */
#include "fields/shown_text_edits.h"

#include <algorithm>

Shown_Text_Edits::Change Shown_Text_Edits::Between(const QString& before, const QString& after, qsizetype caret)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    // The edit reaches at least to the caret.
    const qsizetype suffix_room = std::clamp<qsizetype>(after.size() - caret, 0, shorter);
    qsizetype suffix = 0;
    while (suffix < suffix_room && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    qsizetype prefix = 0;
    while (prefix < shorter - suffix && before.at(prefix) == after.at(prefix))
        ++prefix;
    return {prefix, before.size() - suffix - prefix, after.size() - suffix - prefix};
}

Shown_Text_Edits::Change Shown_Text_Edits::Change::Covering(qsizetype from, qsizetype to) const
{
    if (from >= to)
        return *this;
    // Widens the change, in the old text, to cover [from,to); the added span grows by the same
    // amount. Example: {5,2,3} covering 3..9 gives {3,6,7}.
    const qsizetype first = std::min(position, from);
    const qsizetype end = std::max(position + removed, to);
    return {first, end - first, end - first + added - removed};
}

void Shown_Text_Edits::Show(qsizetype step)
{
    m_state = State();
    m_steps.clear();
    Keep(step);
}

void Shown_Text_Edits::Edit(const Change& change, qsizetype step)
{
    const qsizetype from = change.position;
    const qsizetype to = change.position + change.removed;
    QList<std::pair<qsizetype, qsizetype>> put;
    qsizetype covered = 0;
    for (const auto& [first, end] : std::as_const(m_state.put)) {
        // Counts how much of the removed range was inside put runs; a run that spans the whole
        // edit is split into two pieces.
        covered += std::max<qsizetype>(0, std::min(end, to) - std::max(first, from));
        // What is left of the run before the edit, and after it, moved on.
        if (first < from)
            put.append({first, std::min(end, from)});
        if (end > to)
            put.append({std::max(first, to) + change.added - change.removed, end + change.added - change.removed});
    }
    // Example: with a run 2..5, removing 4..7 covers only 1 of 3 characters, so shown text was
    // removed.
    if (covered < change.removed)
        m_state.taken_apart = true;
    if (change.added > 0) {
        // The new run goes before the first run that starts at or after the edit, so the list
        // stays sorted.
        const auto at = std::find_if(put.begin(), put.end(), [from](const auto& run) { return run.first >= from; });
        put.insert(at, {from, from + change.added});
    }
    // Runs that touch are one.
    m_state.put.clear();
    for (const auto& run : std::as_const(put)) {
        if (!m_state.put.isEmpty() && m_state.put.last().second >= run.first)
            m_state.put.last().second = std::max(m_state.put.last().second, run.second);
        else
            m_state.put.append(run);
    }
    Keep(step);
}

void Shown_Text_Edits::Set_Whole(qsizetype step)
{
    // Replacing the whole text counts as taking it apart, unless nothing had been put or removed
    // before.
    const bool untouched = Untouched();
    m_state = State();
    m_state.taken_apart = !untouched;
    m_steps.clear();
    Keep(step);
}

void Shown_Text_Edits::Back_To(qsizetype step)
{
    // Only a step in range whose entry tests true is restored; any other step gives no runs and
    // marks the text taken apart.
    if (step >= 0 && step < m_steps.size() && m_steps.at(step)) {
        m_state = *m_steps.at(step);
        return;
    }
    m_state = State();
    m_state.taken_apart = true;
}

void Shown_Text_Edits::Take_Whole(qsizetype step)
{
    m_state = State();
    m_state.taken_apart = true;
    Keep(step);
}

// The steps after this one are gone, as the undo history's are.
void Shown_Text_Edits::Keep(qsizetype step)
{
    if (step < 0)
        return;
    // Resizing drops the snapshots of later steps; any gap it adds below this step stays
    // default-made.
    m_steps.resize(step + 1);
    m_steps[step] = m_state;
}
