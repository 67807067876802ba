#pragma once

#include "fields/seam.h"

#include <QString>

// Captions of menu items that are retitled at run time. The menu bar shows
// them once it is built and follows later changes.
namespace MenuBarItems {

inline const QString menu_EXPORT_Vcard_ALL = QStringLiteral("menu_EXPORT_Vcard_ALL");
inline const QString menu_EXPORT_Vcard_Single = QStringLiteral("menu_EXPORT_Vcard_Single");

void Set_Text(const QString& item, const QString& text);
QString Text(const QString& item);

// Told of every change; the menu bar installs its own.
Seam<void(const QString& item, const QString& text)>& Text_Changed();

// Forgets every caption (tests).
void Reset();

} // namespace MenuBarItems
