#pragma once

// Stored person names put into the order the name-order option holds.
namespace modTOOLS {

// Rewrites every stored person name of every category in the order the
// name-order option holds; values that differ only in letter case stay.
void Rewrite_Person_Names();

} // namespace modTOOLS
