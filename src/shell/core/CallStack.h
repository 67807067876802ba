#pragma once

#include <QStringList>

namespace App {

// The routines on the stack of the calling thread, innermost first, one
// entry per frame as the platform reports it ("file(routine+offset)
// [address]"), with C++ names made readable. Call_Stack's own frame is left
// out.
QStringList Call_Stack();

// A readable form of one frame entry: a mangled C++ routine name between "("
// and "+" is replaced by its C++ form; any other text comes back unchanged.
QString Readable_Frame(const QString& entry);

// The readable name of a C++ type from its mangled name
// (std::type_info::name); a name that does not demangle comes back as it is.
QString Readable_Type_Name(const char* mangled);

} // namespace App
