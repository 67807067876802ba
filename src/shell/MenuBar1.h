#pragma once

#include <QString>
#include <functional>

class QAction;
class QMenuBar;

// The program's one menu bar. Every window that shows menus shows this bar,
// and every reader finds an item by its code name, at any depth.
namespace MenuBar1 {

// The bar, built with its whole tree on first use. A window that takes it
// as its menu bar becomes its owner; once that window is gone the next use
// builds the bar anew.
QMenuBar* Bar();

// The item (or, for a menu, its action) of that code name anywhere in the
// tree. A code name that is not in the tree raises a RuntimeException.
QAction* Item(const QString& code_name);

// Gives a command item its handler and enables it. Command items without a
// handler stay disabled, so that no choice is silently dead. No handler
// runs while long work is under way (Long_Work).
void Handle(const QString& code_name, std::function<void()> handler);
// Gives a command item that stands for a command word its handler, which
// sends the word on. Such an item counts as handled only while the word has
// a handler in the Command_Registry, so that it is offered exactly when the
// word would run.
void Handle_Word(const QString& code_name, const QString& word, std::function<void(const QString& word)> send);
// Whether the item has a handler that would run.
bool Has_Handler(const QString& code_name);

// Deletes the bar when no window owns it (tests).
void Reset();

} // namespace MenuBar1
