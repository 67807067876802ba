#pragma once

#include <functional>
#include <utility>

// A behaviour that a higher layer or a test replaces: the window that shows
// a message, the clock, the dialog that asks for a file. Each seam has a
// default that opens no window; installing an empty function restores it.
template <typename Signature>
class Seam
{
public:
    using Function = std::function<Signature>;

    explicit Seam(Function fallback)
        : m_default(std::move(fallback))
        , m_current(m_default)
    {
    }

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
