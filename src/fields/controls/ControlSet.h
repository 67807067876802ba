#pragma once

#include "shell/core/RuntimeException.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

// The controls of the main window by name, and the members of an array of
// like controls by name and index. Every control is registered once, when
// the window or its page creates it. Asking for a name that was never
// registered, or for a control of another kind, is a fault of the program:
// it throws, so it reaches the failure log instead of becoming a null
// pointer somewhere later.
class ControlSet
{
public:
    // Registers a single control; answers it for chaining.
    template <typename T>
    T* Add(const QString& name, T* control)
    {
        Register(name, kSingle, control);
        return control;
    }
    // Registers the member index of the array name.
    template <typename T>
    T* Add(const QString& name, int index, T* control)
    {
        Register(name, index, control);
        return control;
    }

    // The single control of that name.
    QObject* Find(const QString& name) const { return Lookup(name, kSingle); }
    // The member of the array.
    QObject* Find(const QString& name, int index) const { return Lookup(name, index); }

    template <typename T>
    T* Get(const QString& name) const
    {
        return Of_Kind<T>(Find(name), name, kSingle);
    }
    template <typename T>
    T* Get(const QString& name, int index) const
    {
        return Of_Kind<T>(Find(name, index), name, index);
    }

    // How many members the array holds (0 for a single control or none).
    int Pool_Size(const QString& name) const;

private:
    static constexpr int kSingle = -1;

    void Register(const QString& name, int index, QObject* control);
    QObject* Lookup(const QString& name, int index) const;
    [[noreturn]] static void Fail(const QString& what, const QString& name, int index);

    template <typename T>
    static T* Of_Kind(QObject* control, const QString& name, int index)
    {
        auto* typed = qobject_cast<T*>(control);
        if (!typed)
            Fail(QStringLiteral("Control of another kind"), name, index);
        return typed;
    }

    QHash<QString, QHash<int, QPointer<QObject>>> m_controls;
};
