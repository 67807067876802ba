#pragma once

// The eight pages of the main window, each at its place on the window's
// stack of pages.
enum class Page : int {
    Category_List = 0,
    Record_List = 1,
    Record_Entry = 2,
    Configuration = 3,
    Favorites = 4,
    Icon_Grid = 5,
    Documents = 6,
    Password_Lookup = 7,
};

inline constexpr int kPageCount = 8;
