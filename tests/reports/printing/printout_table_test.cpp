#include "reports/core/printouts.h"
#include "reports/engine/report_routines.h"
#include "reports/printing/report_registration.h"

#include <gtest/gtest.h>

namespace {

// The start-up registration and the printout table agree: every routine
// that a category prints is there to run, and every registered routine is
// one that some category prints.
TEST(PrintoutTable, NamesExactlyTheRoutinesTheStartUpRegisters)
{
    modREPORTS::Register_Report_Routines();
    EXPECT_EQ(Report_Routines::Names(), modREPORTS::Routine_Names());
}

} // namespace
