#pragma once

class Page_Host;

namespace modTOOLS {

// Rewrites every stored person name in the order the name-order option now
// holds, from the category page (leaving another page saves its record),
// and says so when done.
void Fix_Contact_Names(Page_Host& host);

} // namespace modTOOLS
