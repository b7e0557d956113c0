#include "buttonbehaviour.h"

void StartTrackTimer(HWND hWnd, BOOL* pbTimerOn)
{
    if (*pbTimerOn)
        return;
    *pbTimerOn = TRUE;
    ::SetTimer(hWnd, kTrackTimerId, kTrackTimerMs, NULL);
}

void StopTrackTimer(HWND hWnd, BOOL* pbTimerOn)
{
    if (!*pbTimerOn)
        return;
    ::KillTimer(hWnd, kTrackTimerId);
    *pbTimerOn = FALSE;
}
