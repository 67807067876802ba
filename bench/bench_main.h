#pragma once

#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"
#include "shell/core/version.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The main of a benchmark program under an application object of the given
// kind: offscreen, with HOME and the XDG folders in a private temporary
// folder, so no run touches the real home, and with the program's identity
// and options in place.
template <typename Application>
int Run_Benchmarks(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    App::Derive_Program_Identity(QStringLiteral(HOLDVEX_LONG_VERSION));
    modOPTIONS::Reset_Options();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
