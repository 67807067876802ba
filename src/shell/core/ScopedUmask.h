#pragma once

#include <sys/stat.h>

namespace App {

// The umask for one scope. The program makes its files from one thread,
// so no other file is made under it meanwhile.
class Scoped_Umask
{
public:
    explicit Scoped_Umask(mode_t mask) : m_previous(::umask(mask)) {}
    ~Scoped_Umask() { ::umask(m_previous); }
    Scoped_Umask(const Scoped_Umask&) = delete;
    Scoped_Umask& operator=(const Scoped_Umask&) = delete;

private:
    mode_t m_previous;
};

} // namespace App
