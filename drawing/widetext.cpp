/*
 * Keeps a window's text in UTF-16 even where its own procedure takes ANSI text. KeepTextWide puts
 * WideTextProc before that procedure and remembers the old one in a window property; reads of the
 * text, and the last write of it, then go straight to DefWindowProcW, which stores the wide form.
 * The conversions at the end join this to CString code, and WidenAsWindowText recovers characters
 * that narrowing lost.
 */
#include "widetext.h"

#include <algorithm>
#include <climits>

namespace {

// The window procedure that KeepTextWide put itself before.
const wchar_t kAnsiProcProperty[] = L"ZzAnsiTextProc";

LRESULT CALLBACK WideTextProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC pfnAnsi = reinterpret_cast<WNDPROC>(::GetPropW(hWnd, kAnsiProcProperty));
    if (!pfnAnsi)
        return ::DefWindowProcW(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        return ::DefWindowProcW(hWnd, uMsg, wParam, lParam);
    // The old procedure sees the text first, possibly narrowed by CallWindowProcW; the wide text
    // is then stored over what it left.
    case WM_SETTEXT: {
        // Kept only where the window took the text.
        const LRESULT lResult = ::CallWindowProcW(pfnAnsi, hWnd, uMsg, wParam, lParam);
        if (lResult)
            SetWindowTextWide(hWnd, lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"");
        return lResult;
    }
    // pfnAnsi was read on entry, so the old procedure still gets this last message after the
    // property is gone.
    case WM_NCDESTROY:
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnAnsi));
        ::RemovePropW(hWnd, kAnsiProcProperty);
        break;
    default:
        break;
    }
    return ::CallWindowProcW(pfnAnsi, hWnd, uMsg, wParam, lParam);
}

}  // namespace

void KeepTextWide(HWND hWnd)
{
    if (!::IsWindow(hWnd) || ::GetPropW(hWnd, kAnsiProcProperty))
        return;
    const LONG_PTR pfnAnsi = ::GetWindowLongPtrW(hWnd, GWLP_WNDPROC);
    // The property is set before the procedure is swapped, because WideTextProc needs it from its
    // first message.
    if (!pfnAnsi || !::SetPropW(hWnd, kAnsiProcProperty, reinterpret_cast<HANDLE>(pfnAnsi)))
        return;
    if (!::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WideTextProc)))
        ::RemovePropW(hWnd, kAnsiProcProperty);
}

void StopKeepingTextWide(HWND hWnd)
{
    const HANDLE pfnAnsi = ::GetPropW(hWnd, kAnsiProcProperty);
    // When another procedure has since been put on top, it may still call WideTextProc, so
    // everything stays in place.
    if (!pfnAnsi || ::GetWindowLongPtrW(hWnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(WideTextProc))
        return;
    ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnAnsi));
    ::RemovePropW(hWnd, kAnsiProcProperty);
}

std::wstring GetWindowTextWide(HWND hWnd)
{
    if (!::IsWindow(hWnd))
        return std::wstring();
    const LRESULT n = ::DefWindowProcW(hWnd, WM_GETTEXTLENGTH, 0, 0);
    if (n <= 0 || n >= INT_MAX / 2)
        return std::wstring();
    // The extra unit holds the terminator WM_GETTEXT writes; the resize below drops it.
    std::wstring str(static_cast<size_t>(n) + 1, L'\0');
    const LRESULT nCopied = ::DefWindowProcW(hWnd, WM_GETTEXT, str.size(), reinterpret_cast<LPARAM>(&str[0]));
    str.resize(nCopied > 0 && static_cast<size_t>(nCopied) < str.size() ? static_cast<size_t>(nCopied) : 0);
    return str;
}

void SetWindowTextWide(HWND hWnd, const std::wstring& str)
{
    ::DefWindowProcW(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(str.c_str()));
    ::InvalidateRect(hWnd, nullptr, TRUE);
}

std::wstring WidenAnsi(const CString& str)
{
    const int nBytes = str.GetLength();
    const int nUnits = nBytes > 0 ? ::MultiByteToWideChar(CP_ACP, 0, str, nBytes, nullptr, 0) : 0;
    if (nUnits <= 0)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(nUnits), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, str, nBytes, &wide[0], nUnits);
    return wide;
}

CString NarrowToAnsi(const std::wstring& str)
{
    CString narrow;
    // The cap keeps the byte count within an int.
    const int nUnits = static_cast<int>(std::min<size_t>(str.size(), INT_MAX / 4));
    const int nBytes = nUnits > 0 ? ::WideCharToMultiByte(CP_ACP, 0, str.c_str(), nUnits, nullptr, 0, nullptr, nullptr) : 0;
    if (nBytes <= 0)
        return narrow;
    if (LPTSTR p = narrow.GetBufferSetLength(nBytes)) {
        ::WideCharToMultiByte(CP_ACP, 0, str.c_str(), nUnits, p, nBytes, nullptr, nullptr);
        narrow.ReleaseBuffer(nBytes);
    }
    return narrow;
}

std::wstring WidenAsWindowText(HWND hWnd, const CString& str)
{
    std::wstring own = GetWindowTextWide(hWnd);
    // A Chinese character narrows to "?" on a Western code page: given "?", the window's own
    // character comes back, while "A" differs and is widened afresh.
    if (!own.empty() && NarrowToAnsi(own) == str)
        return own;
    return WidenAnsi(str);
}
