/*
 * Checks that registering the medical routines lets the report runner print the medical form and
 * the wallet card for one person by their names, each as its own print job carrying its expected
 * text.
 */
#include "reports/medical/medical_routines.h"

#include "medical_fixture.h"

#include "reports/engine/report_routines.h"

using namespace Qt::StringLiterals;

using MedicalRoutinesTest = MedicalTest;

// The print command reaches the form and the card by their names.
TEST_F(MedicalRoutinesTest, FormAndCardAreRegistered)
{
    Report_Routines::Reset();
    modREPORTS::Register_Medical_Routines();
    Add_Person();
    ASSERT_TRUE(Report_Routines::Run(QLatin1String(Report_Routines::kMedicalReport), kPerson));
    ASSERT_TRUE(Printed());
    EXPECT_TRUE(Pdf::Text(Printout()).contains(u"Bloodtype :"_s));
    ASSERT_TRUE(Report_Routines::Run(QLatin1String(Report_Routines::kMedicalCard), kPerson));
    // A count of two shows the card went out as a job of its own after the form's.
    EXPECT_EQ(printer.Jobs(), 2);
    EXPECT_TRUE(Pdf::Text(Printout()).contains(u"In Case of Emergency"_s));
    Report_Routines::Reset();
}
