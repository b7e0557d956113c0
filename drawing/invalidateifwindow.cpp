/*
 * Guards InvalidateRect, which given a null handle would redraw every window.
 */
#include "invalidateifwindow.h"

void InvalidateIfWindow(HWND hWnd)
{
    if (hWnd && ::IsWindow(hWnd))
        ::InvalidateRect(hWnd, nullptr, TRUE);
}
