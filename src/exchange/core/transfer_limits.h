#pragma once

#include <QtGlobal>

namespace modTOOLS {

// The longest value that a field of a transfer file carries: its bytes as
// the file holds it before any enciphering (escaped, UTF-8). A photo is one
// value on one line, and the reader takes lines only up to a bound derived
// from this one, so that a damaged file cannot exhaust the memory. The
// writer refuses a longer value, and the photo well keeps no picture whose
// stored form is longer, so that every record can be exported and read back.
inline constexpr qsizetype kLongestTransferValue = 48 * 1024 * 1024;

} // namespace modTOOLS
