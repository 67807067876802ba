#pragma once

#include <QString>

namespace modDATABASE {

// "recipe.SQL" on the Desktop, where the recipe import looks for it.
QString Recipe_File_Path();

// Puts the recipes of the recipe file in place of every recipe. The file is
// read whole first: one that is missing, cannot be read or holds no recipe
// says so and changes nothing. The old recipes go with their favourites
// and cookbook memberships (the cookbooks stay), in one transaction with
// the new ones, so a failure leaves them as they were. A recipe with a
// value longer than a transfer file carries is left out, so that the
// database can always be exported. Ends with the completion notice "done",
// or with a warning that names the recipes left out.
void marbeths_recipes();

} // namespace modDATABASE
