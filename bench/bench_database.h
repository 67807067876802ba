#pragma once

#include "fields/messages.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "fields/stored_value.h"

#include <QString>
#include <QVector>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

// A new database in a temporary folder of its own, filled by the benchmark,
// with every message answered Ok so that no run waits for a window.
struct Bench_Database
{
    QTemporaryDir folder;
    bool ready = false;

    explicit Bench_Database(const std::function<bool()>& fill)
    {
        Module1::Message_Presenter().Install([](const Module1::Message&, int) { return Module1::kOk; });
        modOPTIONS::Set_Defaults();
        modOPTIONS::optionDatabasePath = folder.path();
        ready = modDATABASE::DB_Connect() && fill();
    }
    ~Bench_Database() { modDATABASE::Reset(); }
};

// Fills CONTACTS with count contacts of made-up names, companies,
// addresses, phones and e-mail addresses, in no particular order of name,
// in one transaction.
inline bool Fill_Contacts(int count)
{
    static const char* const given[] = {"Anna", "Bernd", "Chloé", "David", "Eşref",
                                        "Fatima", "Gustav", "Hiroshi", "Ines", "José"};
    static const char* const companies[] = {"Acme Tools", "Blue Harbor Logistics", "Cedar & Sons", "Delta Printing",
                                            "Eastside Dental"};
    static const char* const cities[] = {"Springfield", "Riverton", "Lakeside", "Fairview", "Georgetown"};
    modDATABASE::Transaction group;
    quint32 seed = 12345;
    for (int id = 1; id <= count; ++id) {
        seed = seed * 1103515245u + 12345u;
        const QString name =
            QStringLiteral("Surname%1, %2").arg(seed % 1000003u).arg(QString::fromUtf8(given[id % 10]));
        const QVector<StoredValue> values{
            StoredValue::FromInteger(id),
            StoredValue::FromText(name),
            StoredValue::FromText(QString::fromUtf8(companies[seed % 5])),
            StoredValue::FromText(QStringLiteral("%1 Main Street").arg(seed % 9000 + 1)),
            StoredValue::FromText(QString::fromUtf8(cities[id % 5])),
            StoredValue::FromText(QStringLiteral("IL")),
            StoredValue::FromText(QStringLiteral("62701%1").arg(id % 10000, 4, 10, QLatin1Char('0'))),
            StoredValue::FromText(QStringLiteral("(217) 555-%1").arg(id % 10000, 4, 10, QLatin1Char('0'))),
            StoredValue::FromText(QStringLiteral("contact%1@example.com").arg(id))};
        if (!modDATABASE::DB_Execute_Bound(
                QStringLiteral("INSERT INTO CONTACTS (ID,NAME,COMPANY,ADDRESS,CITY,STATE,ZIP,PHONE,EMAIL) "
                               "VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9)"),
                values))
            return false;
    }
    return group.Commit();
}

// Runs the sqlcipher command-line tool with the script as its input on a
// fresh copy of the database, once per iteration (the copy is not timed);
// the mean seconds the tool took.
inline double Tool_Seconds_On_Copies(benchmark::State& state, const QString& database, const QString& copy,
                                     const QString& script)
{
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(database, copy);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        QProcess tool;
        tool.setStandardInputFile(script);
        tool.start(QStringLiteral("sqlcipher"), {QStringLiteral("-batch"), copy});
        tool.waitForFinished(-1);
        seconds += timer.nsecsElapsed() / 1e9;
        if (tool.exitCode() != 0)
            state.SkipWithError("the tool failed");
    }
    return seconds / double(state.iterations());
}
