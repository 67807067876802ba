#pragma once

#include <QString>

namespace modCRYPTO {

// The strength score of a password, from its text alone and exactly as
// given (not trimmed): -1 for the empty text, otherwise 0 to 100. Points for
// length and for mixing capitals, small letters, digits and symbols;
// deductions for one class only, repeated characters, neighbours of one
// class and three-character alphabet or digit runs.
int Password_Strength(const QString& password);

// The three characters of a three-character run, last first.
QString Reverse(const QString& text);

} // namespace modCRYPTO
