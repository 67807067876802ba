/*
 * Keeps run-time captions in a file-wide hash keyed by item and tells each Set_Text through the
 * Text_Changed seam, whose default does nothing; Text gives an empty string for an item never set.
 */
#include "shell/core/MenuBarItems.h"

#include "fields/module_state.h"

#include <QHash>

namespace MenuBarItems {

namespace {
QHash<QString, QString> g_texts;
} // namespace

Seam<void(const QString& item, const QString& text)>& Text_Changed()
{
    static Seam<void(const QString& item, const QString& text)> seam([](const QString&, const QString&) {});
    return seam;
}

void Set_Text(const QString& item, const QString& text)
{
    // Stored before the seam runs, so a handler that calls Text sees the new caption; setting an
    // equal text still notifies.
    g_texts.insert(item, text);
    Text_Changed()(item, text);
}

QString Text(const QString& item)
{
    return g_texts.value(item);
}

void Reset()
{
    g_texts.clear();
}

namespace {
const Module_State::Joined menu_bar_items_joined(&Reset);
} // namespace

} // namespace MenuBarItems
