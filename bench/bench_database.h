#pragma once

#include "fields/messages.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QTemporaryDir>
#include <functional>

// A new database in a temporary folder of its own, filled by the benchmark,
// with every message answered Ok so that no run waits for a window.
struct Bench_Database
{
    QTemporaryDir folder;
    bool ready = false;

    explicit Bench_Database(const std::function<bool()>& fill)
    {
        Module1::Message_Presenter().Install([](const QString&, int) { return Module1::kOk; });
        modOPTIONS::Set_Defaults();
        modOPTIONS::optionDatabasePath = folder.path();
        ready = modDATABASE::DB_Connect() && fill();
    }
    ~Bench_Database() { modDATABASE::Reset(); }
};
