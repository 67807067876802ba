#pragma once

#include <sys/resource.h>

// The program's peak resident memory so far, as the kernel counts it, for
// the benchmarks and the long fuzz runs to report beside their times.
inline long Peak_Resident_KB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

inline double Peak_Resident_MB()
{
    return double(Peak_Resident_KB()) / 1024.0;
}
