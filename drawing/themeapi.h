// CThemeApi: the visual-styles functions the controls use, bound at run time
// so that the program starts where UxTheme.dll is missing.
//
// g_themeApi is the one instance. It loads the library during static
// initialisation and frees it at exit; every operation looks its entry point
// up by name at each call and gives a fixed neutral answer (NULL, E_FAIL or
// FALSE) when the library or the entry point is missing.
#pragma once
#include <windows.h>
#include <uxtheme.h>

class CThemeApi
{
public:
    CThemeApi();
    CThemeApi(const CThemeApi&) = delete;
    CThemeApi& operator=(const CThemeApi&) = delete;

    // The exit clean-up: frees the library; from then on every operation
    // gives its fixed answer. Safe to call more than once.
    void Shutdown();

    HTHEME OpenThemeData(HWND hwnd, LPCWSTR pszClassList) const;
    HRESULT CloseThemeData(HTHEME hTheme) const;
    HRESULT DrawThemeBackground(HTHEME hTheme, HDC hdc, int iPartId, int iStateId,
                                const RECT* pRect, const RECT* pClipRect) const;
    HRESULT DrawThemeText(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, LPCWSTR pszText,
                          int iCharCount, DWORD dwTextFlags, DWORD dwTextFlags2, const RECT* pRect) const;
    HRESULT GetThemeBackgroundContentRect(HTHEME hTheme, HDC hdc, int iPartId, int iStateId,
                                          const RECT* pBoundingRect, RECT* pContentRect) const;
    BOOL IsThemeBackgroundPartiallyTransparent(HTHEME hTheme, int iPartId, int iStateId) const;
    BOOL IsThemeActive() const;
    BOOL IsAppThemed() const;
    HRESULT DrawThemeParentBackground(HWND hwnd, HDC hdc, RECT* prc) const;

private:
    HMODULE m_hModule;
};

extern CThemeApi g_themeApi;
