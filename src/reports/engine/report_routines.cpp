#include "reports/engine/report_routines.h"

#include "fields/module_state.h"

#include <QHash>

namespace Report_Routines {

namespace {

QHash<QString, std::function<void(int)>>& routines()
{
    static QHash<QString, std::function<void(int)>> table;
    return table;
}

} // namespace

void Register(const QString& name, std::function<void(int)> routine)
{
    if (routine)
        routines().insert(name, std::move(routine));
    else
        routines().remove(name);
}

bool Has(const QString& name)
{
    return routines().contains(name);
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
    routines().clear();
}

namespace {
const Module_State::Joined joined(&Reset);
} // namespace

} // namespace Report_Routines
