#pragma once

#include "bench_main.h"

#include <QApplication>

// The main of a benchmark program with windows.
inline int Run_Gui_Benchmarks(int argc, char** argv)
{
    return Run_Benchmarks<QApplication>(argc, argv);
}
