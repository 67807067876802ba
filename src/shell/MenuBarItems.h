#pragma once

#include <QString>
#include <functional>

// Captions of menu items that are retitled at run time. The menu bar shows
// them once it is built and follows later changes.
namespace MenuBarItems {

inline const QString menu_EXPORT_Vcard_ALL = QStringLiteral("menu_EXPORT_Vcard_ALL");
inline const QString menu_EXPORT_Vcard_Single = QStringLiteral("menu_EXPORT_Vcard_Single");

void Set_Text(const QString& item, const QString& text);
QString Text(const QString& item);

using TextChanged = std::function<void(const QString& item, const QString& text)>;
void Set_Text_Changed_Handler(TextChanged handler);

} // namespace MenuBarItems
