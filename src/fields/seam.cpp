#include "fields/seam.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Seams {

namespace {

struct Entry
{
    void* seam;
    Restorer restore;
};

// Seams are mostly function-local statics, made on first use from any
// thread and ended at exit in no order that this file controls: the list
// is made on first use, guarded, and never ended, so that it outlives them.
struct Live_Seams
{
    std::mutex guard;
    std::vector<Entry> entries;
};

Live_Seams& live()
{
    static Live_Seams* const seams = new Live_Seams;
    return *seams;
}

} // namespace

void Enter(void* seam, Restorer restore)
{
    Live_Seams& seams = live();
    const std::lock_guard<std::mutex> lock(seams.guard);
    seams.entries.push_back({seam, restore});
}

void Leave(void* seam)
{
    Live_Seams& seams = live();
    const std::lock_guard<std::mutex> lock(seams.guard);
    const auto found = std::find_if(seams.entries.begin(), seams.entries.end(),
                                    [seam](const Entry& entry) { return entry.seam == seam; });
    if (found != seams.entries.end())
        seams.entries.erase(found);
}

// A seam's function must not make or end a seam when it is dropped here.
void Restore_Defaults()
{
    Live_Seams& seams = live();
    const std::lock_guard<std::mutex> lock(seams.guard);
    for (const Entry& entry : seams.entries)
        entry.restore(entry.seam);
}

} // namespace Seams
