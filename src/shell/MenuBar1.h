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
// handler stay disabled, so that no choice is silently dead.
void Handle(const QString& code_name, std::function<void()> handler);
// Whether Handle gave the item a handler.
bool Has_Handler(const QString& code_name);

// Deletes the bar when no window owns it (tests).
void Reset();

} // namespace MenuBar1
