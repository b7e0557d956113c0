// The repaint request of the controls, safe before their window exists and
// after it is gone.
#pragma once
#include <windows.h>

// Invalidates the whole client area of hWnd, background included, when hWnd
// is a live window; does nothing otherwise.
void InvalidateIfWindow(HWND hWnd);
