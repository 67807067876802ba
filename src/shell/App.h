#pragma once

#include <functional>

// Ending the program. Code that decides the program must stop calls Quit and
// then returns to its caller; nothing of its own runs after it.
namespace App {

void Quit(int exit_status = 0);
bool Quit_Requested();
int Quit_Status();

// Tests replace the default, which ends the event loop.
using QuitHandler = std::function<void(int exit_status)>;
void Set_Quit_Handler(QuitHandler handler);
// Forgets an earlier quit request (tests that run several start-ups).
void Reset_Quit();

} // namespace App
