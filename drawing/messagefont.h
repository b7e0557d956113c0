// The system's message font, the font every control of the library starts
// from.
#pragma once
#include <windows.h>

// Fills *plf with the message font of the non-client metrics; answers FALSE,
// leaving *plf alone, when the system does not tell it.
BOOL GetSystemMessageFont(LOGFONTA* plf);
