// Texts as UTF-16 in a program that is otherwise ANSI: a window's own text
// read and stored past its ANSI window procedure, and the code-page
// conversions the controls draw with.
#pragma once

#include <afxwin.h>

#include <string>

// The window's text as it stores it. GetWindowTextW would not do: through
// an ANSI window procedure it comes back by way of the ANSI code page, every
// character outside it a '?'.
std::wstring GetWindowTextWide(HWND hWnd);
// Stores str as the window's text, past its ANSI window procedure, and
// repaints the window.
void SetWindowTextWide(HWND hWnd, const std::wstring& str);

// From now on the window answers its text messages in UTF-16 ahead of its
// ANSI window procedure, so that GetWindowTextW (with which the system draws
// a caption) and SetWindowTextW keep every character; the procedure still
// hears of a new text, through the ANSI code page. Undone when the window
// dies.
void KeepTextWide(HWND hWnd);
// Undoes KeepTextWide while its procedure is still the window's first; the
// text stays. A window that gets another procedure ahead of it, one that
// would see its text messages through the ANSI code page, stops first and
// keeps its text wide again after.
void StopKeepingTextWide(HWND hWnd);

// str from the ANSI code page to UTF-16, and back ('?' for a character
// outside it).
std::wstring WidenAnsi(const CString& str);
CString NarrowToAnsi(const std::wstring& str);

// str in UTF-16: hWnd's own text when str is that text as the ANSI code page
// has it (so that characters outside it come back), else str widened.
std::wstring WidenAsWindowText(HWND hWnd, const CString& str);
