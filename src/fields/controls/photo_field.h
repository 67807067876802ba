#pragma once

#include "fields/seam.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The record's photo: chosen from a file or dropped, set into the entry
// page's photo well, or removed.
namespace Module1 {

// With no file the user is asked for one (and its folder is remembered).
// True when a JPEG or PNG picture was read and set as the record's photo; a
// missing, hidden or undecodable file, or one of another type, gives false.
// Only a file of an accepted type that does not decode (damaged, or too
// large to hold) is reported to the user; the chooser and the well's drop
// offer no file of another type.
bool Photo_Add(const QString& file = QString());
// Sets the picture as the record's photo; false for no picture, and for one
// whose stored form is longer than a transfer file carries (the user is
// told).
bool Photo_Add(const QImage& picture);
void Photo_Delete();

// 1: the accepted picture extensions, each followed by "|"; 2: the file-type
// filter of the open dialog ("image/jpeg;image/png"); otherwise "?".
QString Get_FileType_Info(int kind);

// Asks the user for a picture file of the named file types (the names of
// the photo's file types): answers its path, or "" when cancelled. The
// program installs its file dialog at start; without it nothing is chosen,
// and tests install their own.
using Photo_File_Chooser_Seam =
    Seam<QString(const QString& title, const QString& folder, const QStringList& type_names)>;
Photo_File_Chooser_Seam& Photo_File_Chooser();

} // namespace Module1
