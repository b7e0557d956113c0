// What the two push-button flavours do alike. They share no base class (one
// derives from CButton, the other from CWnd), so both call these.
#pragma once
#include <windows.h>

// The tracking timer: polls the cursor for the hot look and steps the
// cross-fades and the default-button pulse. Runs from the first paint to
// WM_DESTROY.
const UINT_PTR kTrackTimerId = 200;
const UINT kTrackTimerMs = 50;

// Starts the tracking timer once. The flag is set before asking, so a timer
// the system refuses is not asked for again.
void StartTrackTimer(HWND hWnd, BOOL* pbTimerOn);
// Stops it if it runs.
void StopTrackTimer(HWND hWnd, BOOL* pbTimerOn);
