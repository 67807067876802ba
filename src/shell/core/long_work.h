#pragma once

#include "fields/seam.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Work that would hold the window for seconds (a whole copy of the database
// under a new key or in another folder) runs on a worker of its own. The
// window's thread meanwhile turns its event loop behind the busy window, so
// that the window paints, and no command starts until the work has ended:
// the busy window takes every click and key, and the window's dispatcher,
// its menus, its close and the idle lock ask Under_Way() first.
namespace Long_Work {

// Runs job on a worker and returns once it has ended; an exception of the
// job is thrown again here. The job touches nothing of the window's thread:
// no widget, no run state, not the window's database connection.
void Run(const QString& doing, const std::function<void()>& job);

// Whether a job runs now.
bool Under_Way();

// Shows the words of what is being done over the program's windows, taking
// their input, until the object answered is deleted. By default nothing is
// shown, and the window's thread waits for the worker without turning its
// event loop.
Seam<std::unique_ptr<QObject>(const QString& doing)>& Busy_Window();

// Runs the job, on the worker. Tests hold the worker here.
Seam<void(const std::function<void()>& job)>& On_Worker();

} // namespace Long_Work
