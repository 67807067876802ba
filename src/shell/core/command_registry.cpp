#include "shell/core/command_registry.h"

#include "fields/module_state.h"

#include <QHash>
#include <QObject>

namespace Command_Registry {
namespace {

struct Entry
{
    std::function<void()> handler;
    // Tells a registration from a later one of the same word.
    quint64 serial = 0;
};

QHash<QString, Entry>& Words()
{
    static QHash<QString, Entry> words;
    return words;
}

quint64 g_lastSerial = 0;

} // namespace

void Register(const QString& word, std::function<void()> handler, const QObject* owner)
{
    const QString key = word.toUpper();
    if (!handler) {
        Words().remove(key);
        return;
    }
    const quint64 serial = ++g_lastSerial;
    Words().insert(key, {std::move(handler), serial});
    if (!owner)
        return;
    QObject::connect(owner, &QObject::destroyed, [key, serial] {
        const auto found = Words().constFind(key);
        if (found != Words().cend() && found->serial == serial)
            Words().remove(key);
    });
}

bool Has(const QString& word)
{
    return Words().contains(word.toUpper());
}

bool Run(const QString& word)
{
    const auto found = Words().constFind(word.toUpper());
    if (found == Words().cend())
        return false;
    // A copy: the handler may register its word anew or end its owner.
    const std::function<void()> handler = found->handler;
    handler();
    return true;
}

void Reset()
{
    Words().clear();
}

namespace {
const Module_State::Joined command_registry_joined(&Reset);
} // namespace

} // namespace Command_Registry
