#pragma once

#include <QString>

// The record whose rows a sub-record editor writes, as the one who opens
// the editor holds it: the editor reaches the parent record only through
// this, never through the window's controls.
class SubRecordParent
{
public:
    // The parent record's id; negative while it is not stored.
    virtual int Parent_ID() const = 0;
    // The parent's first field: its name or description.
    virtual QString Parent_Title() const = 0;
    virtual void Set_Parent_Title(const QString& title) = 0;
    // Stores the parent record as it stands; true when it was stored, and
    // it then has its id.
    virtual bool Store_Parent() = 0;
    // Selects again the list row that was selected when the list lost the
    // focus, or none.
    virtual void Reselect_List_Row() = 0;
    // Titles the main window while the editor shows; an empty title gives
    // the window back its own.
    virtual void Set_Window_Title(const QString& title) = 0;

protected:
    ~SubRecordParent() = default;
};
