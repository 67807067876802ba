#pragma once

#include <QString>
#include <functional>

class QObject;

// The command words that the toolbar, keys and menus send to the main
// window's dispatcher, each with the handler of the part that owns it. A
// part adds its word by registering it; the dispatcher tells the user of a
// word without a handler, and a button or menu item whose word has none is
// never enabled. The toolbar and the menus follow a registration at their
// next update.
namespace Command_Registry {

// Gives the word (in any letter case) its handler, in place of any handler
// it had; an empty handler takes the word away. With an owner, the word goes when the owner is destroyed, unless
// it has been registered again since.
void Register(const QString& word, std::function<void()> handler, const QObject* owner = nullptr);

// Whether the word (in any letter case) has a handler.
bool Has(const QString& word);

// Runs the word's handler; false, running nothing, when it has none.
bool Run(const QString& word);

// Forgets every word (tests).
void Reset();

} // namespace Command_Registry
