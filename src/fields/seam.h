#pragma once

#include <functional>
#include <utility>

// A behaviour that a higher layer or a test replaces: the window that shows
// a message, the clock, the dialog that asks for a file. Each seam has a
// default that opens no window; installing an empty function restores it.
//
// Every seam is on one list from its making to its end, so that a test
// starts from the defaults of all of them without knowing where they live.
namespace Seams {

// Restores every seam that exists to the default it was made with.
void Restore_Defaults();

// How a seam enters and leaves the list (for the seam itself).
using Restorer = void (*)(void* seam);
void Enter(void* seam, Restorer restore);
void Leave(void* seam);

} // namespace Seams

template <typename Signature>
class Seam
{
public:
    using Function = std::function<Signature>;

    explicit Seam(Function fallback)
        : m_default(std::move(fallback))
        , m_current(m_default)
    {
        Seams::Enter(this, [](void* seam) { static_cast<Seam*>(seam)->Restore_Default(); });
    }
    ~Seam() { Seams::Leave(this); }

    // A seam is a place that the list points at, not a value.
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

    void Install(Function function) { m_current = function ? std::move(function) : m_default; }
    void Restore_Default() { m_current = m_default; }
    const Function& Current() const { return m_current; }

    template <typename... Args>
    decltype(auto) operator()(Args&&... args) const
    {
        return m_current(std::forward<Args>(args)...);
    }

private:
    Function m_default;
    Function m_current;
};
