#pragma once

#include "fields/controls/page_id.h"

#include <ostream>

// A page in a failure message or a trace, by its number.
inline std::ostream& operator<<(std::ostream& os, Page page)
{
    return os << static_cast<int>(page);
}
