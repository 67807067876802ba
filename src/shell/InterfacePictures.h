#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The pictures of the program's own interface, by name. Each is read on
// first use and kept for the run; a picture that cannot be read is a null
// image, and the next call tries again. Pictures of the catalogue marked
// transparent carry the transparency mark (see Module1::Mark_Transparent).
namespace Pictures {

QImage named(const QString& name);

// Every name of the catalogue.
QStringList Catalogue();
bool Is_In_Catalogue(const QString& name);

} // namespace Pictures
