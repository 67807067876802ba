#pragma once

// SQLCipher's C API. Its key calls are declared only with the codec
// switched on, so every file that talks to SQLCipher includes it from here.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>
