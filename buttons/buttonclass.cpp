#include "buttonclass.h"

namespace {

const UINT kClassStyle = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;

}  // namespace

BOOL RegisterButtonClass(LPCSTR lpszClassName, WNDPROC pfnWndProc)
{
    WNDCLASSA wc = {};
    wc.style = kClassStyle;
    wc.lpfnWndProc = pfnWndProc;
    wc.hCursor = ::LoadCursorA(NULL, IDC_ARROW);
    // Never used: the buttons answer WM_ERASEBKGND themselves.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = lpszClassName;
    return ::RegisterClassA(&wc) != 0;
}

LRESULT AttachNewButton(CWnd* pButton, HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    if (!pButton)
        return FALSE;
    if (CWnd::FromHandlePermanent(hWnd)) {
        delete pButton;
        return ::DefWindowProcA(hWnd, WM_NCCREATE, wParam, lParam);
    }
    // The default procedure stores the window text of the CREATESTRUCT;
    // without it a button made from a template would lose its label.
    if (!::DefWindowProcA(hWnd, WM_NCCREATE, wParam, lParam) || !pButton->SubclassWindow(hWnd)) {
        delete pButton;
        return FALSE;
    }
    return TRUE;
}
