// One frame of the doors' opening: both doors move ten pixels and draw
// themselves again. A frame comes every 10 ms, so it must take far less.

#include "gui_bench_main.h"

#include "security/LockDoors.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// A window of the main window's size with closed doors on it.
struct Doors_On_Window
{
    Doors_On_Window()
    {
        window.setFixedSize(1000, 697);
        window.show();
        doors.Close();
        // Drawing needs the window on the screen.
        QCoreApplication::processEvents();
    }

    // Closes the doors again once they have left the window.
    void Step()
    {
        if (!doors.Opening()) {
            doors.Close();
            doors.Open();
        }
        doors.timer_door_Action();
    }

    QWidget window;
    Lock_Doors doors{window};
};

// The step alone: moving the doors and asking them to redraw.
void BM_DoorStep(benchmark::State& state)
{
    Doors_On_Window fixture;
    for (auto _ : state)
        fixture.Step();
}
BENCHMARK(BM_DoorStep);

// The step with its drawing: both doors painted from the door picture.
void BM_DoorFrameDrawn(benchmark::State& state)
{
    Doors_On_Window fixture;
    for (auto _ : state) {
        fixture.Step();
        fixture.doors.TheDoor(0).repaint();
        fixture.doors.TheDoor(1).repaint();
    }
}
BENCHMARK(BM_DoorFrameDrawn)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return Run_Gui_Benchmarks(argc, argv);
}
