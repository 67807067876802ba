#pragma once

// The build number of the program's version information. Only pre-releases
// (version 0.0) tell their builds apart by it; the update check appends it
// to the version it compares.
inline constexpr int NonReleaseVersion = 0;
