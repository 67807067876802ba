/*
 * Keeps the latest caption for each item name in a hash and passes each new caption to the
 * installed change handler, if there is one.
 */
#include "shell/MenuBarItems.h"

#include <QHash>

namespace MenuBarItems {

namespace {
QHash<QString, QString> g_texts;
TextChanged g_changed;
} // namespace

void Set_Text(const QString& item, const QString& text)
{
    g_texts.insert(item, text);
    if (g_changed)
        g_changed(item, text);
}

QString Text(const QString& item)
{
    return g_texts.value(item);
}

void Set_Text_Changed_Handler(TextChanged handler)
{
    g_changed = std::move(handler);
}

} // namespace MenuBarItems
