#pragma once

// A new database in the folder the options name, connected as
// modDATABASE::DB_Connect() connects a file it has just created, with its
// new-file message answered. The file is a copy of one that the real
// creation made earlier in this test program: making 33 category tables
// and their layout rows costs a test far more than copying a file.
//
// Where the real connect would not create a file (the file is there, a
// left-over of a key change lies in its place, the folder is missing, or
// a password is set for the new file) the real connect runs.
namespace TestEnvironment {

bool Connect_New_Database();

} // namespace TestEnvironment
