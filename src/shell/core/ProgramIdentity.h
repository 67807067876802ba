#pragma once

#include <QString>

// The program's name and version, derived at start from the long-version
// text ("Holdvex [v1.0.0]"); they name the program's files and folders.
extern QString PGM_Name;
extern QString PGM_Version;

namespace App {
// Splits a long-version text: the name is the text before "[", trimmed; the
// version the text after "[" and the character that follows it, up to "]".
// Without "[" the name stays "???" and the version is the whole text up
// to a "]".
void Derive_Program_Identity(const QString& long_version);

// The domain of the program's own addresses (its update server, its
// feedback mail): one reserved for examples, which nobody else owns.
QString Program_Domain();
} // namespace App
