#pragma once

#include "fields/seam.h"

// Ending the program. Code that decides the program must stop calls Quit and
// then returns to its caller; nothing of its own runs after it.
namespace App {

// The first call's status is the program's exit status; later calls (the
// main window's close that every end passes through) keep it.
void Quit(int exit_status = 0);
bool Quit_Requested();
int Quit_Status();

// What quitting does: by default it ends the event loop; tests install
// their own.
Seam<void(int exit_status)>& Quit_Handler();
// Forgets an earlier quit request (tests that run several start-ups).
void Reset_Quit();

} // namespace App
