#pragma once

#include <QFile>
#include <QRegularExpression>

#include <malloc.h>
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

// Gives the free heap back to the system and starts the peak over from the
// resident memory of now, which it answers (KB): the next peak less it is
// what runs from here takes, none of it hidden in memory freed before.
inline long Restart_Peak_Resident_KB()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression resident(QStringLiteral("VmRSS:\\s*(\\d+)"));
    return resident.match(QString::fromLatin1(status.readAll())).captured(1).toLong();
}
