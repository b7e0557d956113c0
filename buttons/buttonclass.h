// The custom-control window classes. A dialog template names one of them;
// the class's window procedure then makes the button object on the heap and
// attaches it to the new window, which owns it from then on.
#pragma once
#include <afxwin.h>

#include <new>

// Registers lpszClassName, application-global, with the attributes every
// button class shares; TRUE when the system gave an atom.
BOOL RegisterButtonClass(LPCSTR lpszClassName, WNDPROC pfnWndProc);

// The WM_NCCREATE of a button class: attaches pButton (NULL when it could not
// be allocated) to hWnd and answers the message. A window that already has
// an object (the framework creating it for one through Create, this class
// then being that object's default procedure) keeps it, and pButton is
// deleted at once.
LRESULT AttachNewButton(CWnd* pButton, HWND hWnd, WPARAM wParam, LPARAM lParam);

// The window procedure of the class of TButton. After WM_NCCREATE the
// window runs the framework's procedure and this one is only its default
// processing.
template <class TButton>
LRESULT CALLBACK ButtonClassProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_NCCREATE)
        return AttachNewButton(new (std::nothrow) TButton, hWnd, wParam, lParam);
    return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
}
