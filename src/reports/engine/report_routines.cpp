/*
 * Keeps report routines in a table keyed by name, beside a set of names marked lasting. Register
 * and Register_Lasting fill the table, Has, Names and Run read it, and Reset empties all but the
 * lasting names. Reset is handed to a Module_State::Joined object built when the program starts.
 */
#include "reports/engine/report_routines.h"

#include "fields/module_state.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace Report_Routines {

namespace {

QHash<QString, std::function<void(int)>>& routines()
{
    static QHash<QString, std::function<void(int)>> table;
    return table;
}

QSet<QString>& lasting()
{
    static QSet<QString> names;
    return names;
}

} // namespace

void Register(const QString& name, std::function<void(int)> routine)
{
    // A name registered again with plain Register loses its lasting mark, so the next Reset
    // forgets it. Register_Lasting adds the mark back after this call.
    lasting().remove(name);
    if (routine)
        routines().insert(name, std::move(routine));
    else
        routines().remove(name);
}

void Register_Lasting(const QString& name, std::function<void(int)> routine)
{
    // The routine is tested before it is moved away. An empty routine only removes the name and is
    // never marked lasting.
    const bool kept = bool(routine);
    Register(name, std::move(routine));
    if (kept)
        lasting().insert(name);
}

bool Has(const QString& name)
{
    return routines().contains(name);
}

QStringList Names()
{
    QStringList names = routines().keys();
    // The keys of a QHash come in no fixed order, so they are sorted to give the same list on
    // every call.
    std::sort(names.begin(), names.end());
    return names;
}

bool Run(const QString& name, int argument)
{
    const auto found = routines().constFind(name);
    if (found == routines().constEnd())
        return false;
    // A copy: the routine may register again while it runs.
    const std::function<void(int)> routine = found.value();
    routine(argument);
    return true;
}

void Reset()
{
    for (auto it = routines().begin(); it != routines().end();)
        it = lasting().contains(it.key()) ? std::next(it) : routines().erase(it);
}

namespace {
const Module_State::Joined report_routines_joined(&Reset);
} // namespace

} // namespace Report_Routines
