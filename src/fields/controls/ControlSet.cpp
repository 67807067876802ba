/*
 * Keeps controls in a two-level hash, first by name and then by index, with -1 for a single
 * control. A lookup that misses, or that finds a destroyed control, throws through Fail.
 */
#include "fields/controls/ControlSet.h"

namespace {

// Gives "name" for a single control and "name(index)" for an array member, as in "Tab(2)".
QString Described(const QString& name, int index)
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

} // namespace

void ControlSet::Register(const QString& name, int index, QObject* control)
{
    QHash<int, QPointer<QObject>>& members = m_controls[name];
    // A control made twice would leave one of the two unreachable.
    if (members.contains(index))
        Fail(QStringLiteral("Control created twice"), name, index);
    members.insert(index, control);
    if (control->objectName().isEmpty())
        control->setObjectName(Described(name, index));
}

QObject* ControlSet::Lookup(const QString& name, int index) const
{
    const auto members = m_controls.constFind(name);
    if (members != m_controls.constEnd()) {
        // A missing index gives an empty pointer. A control destroyed since it was registered also
        // reads as empty through QPointer, so both cases throw below.
        const QPointer<QObject> control = members->value(index);
        if (control)
            return control;
    }
    Fail(QStringLiteral("No such control"), name, index);
}

int ControlSet::Pool_Size(const QString& name) const
{
    const auto members = m_controls.constFind(name);
    // Zero when a single control, rather than an array, was registered under that name.
    if (members == m_controls.constEnd() || members->contains(kSingle))
        return 0;
    return int(members->size());
}

void ControlSet::Fail(const QString& what, const QString& name, int index)
{
    throw RuntimeException(QStringLiteral("%1: %2").arg(what, Described(name, index)));
}
