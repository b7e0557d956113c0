/*
 * Forwards visual-styles calls to UxTheme.dll through one global object whose only state is the
 * module handle. Construction loads the library and registers the exit handler. Each forwarding
 * method resolves its export from that handle, so once Shutdown has cleared it, the lookups fail
 * and the fallback values take over.
 */
#include "themeapi.h"

#include <cstdlib>

#include "procaddress.h"
#include "startuporder.h"

namespace {

const char kLibraryName[] = "UxTheme.dll";

// atexit takes a plain function without arguments, hence this wrapper around the global.
void __cdecl ShutdownThemeApi()
{
    g_themeApi.Shutdown();
}

}  // namespace

// Level 3000 constructs this before every global without a priority, so their constructors may
// already use it.
CThemeApi g_themeApi ZZ_STARTUP(ZZ_STARTUP_THEME_BRIDGE);

CThemeApi::CThemeApi() : m_hModule(::LoadLibraryA(kLibraryName))
{
    // The class has no destructor to free the library. Because the handler is registered during
    // construction, globals constructed later are destroyed first, while the library is still
    // loaded.
    std::atexit(ShutdownThemeApi);
}

void CThemeApi::Shutdown()
{
    if (m_hModule)
        ::FreeLibrary(m_hModule);
    // The null handle is what makes ProcAddress answer null from here on, and a second call skip
    // FreeLibrary.
    m_hModule = nullptr;
}

HTHEME CThemeApi::OpenThemeData(HWND hwnd, LPCWSTR pszClassList) const
{
    // decltype takes the signature from the SDK declaration without using the function, so no
    // link-time import of it arises.
    auto fn = ProcAddress<decltype(&::OpenThemeData)>(m_hModule, "OpenThemeData");
    // OpenThemeData itself returns null when no theme data matches, so one null test by the caller
    // covers both cases.
    return fn ? fn(hwnd, pszClassList) : nullptr;
}

HRESULT CThemeApi::CloseThemeData(HTHEME hTheme) const
{
    auto fn = ProcAddress<decltype(&::CloseThemeData)>(m_hModule, "CloseThemeData");
    return fn ? fn(hTheme) : E_FAIL;
}

HRESULT CThemeApi::DrawThemeBackground(HTHEME hTheme, HDC hdc, int iPartId, int iStateId,
                                       const RECT* pRect, const RECT* pClipRect) const
{
    auto fn = ProcAddress<decltype(&::DrawThemeBackground)>(m_hModule, "DrawThemeBackground");
    return fn ? fn(hTheme, hdc, iPartId, iStateId, pRect, pClipRect) : E_FAIL;
}

HRESULT CThemeApi::DrawThemeText(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, LPCWSTR pszText,
                                 int iCharCount, DWORD dwTextFlags, DWORD dwTextFlags2,
                                 const RECT* pRect) const
{
    auto fn = ProcAddress<decltype(&::DrawThemeText)>(m_hModule, "DrawThemeText");
    return fn ? fn(hTheme, hdc, iPartId, iStateId, pszText, iCharCount, dwTextFlags, dwTextFlags2, pRect)
              : E_FAIL;
}

HRESULT CThemeApi::GetThemeBackgroundContentRect(HTHEME hTheme, HDC hdc, int iPartId, int iStateId,
                                                 const RECT* pBoundingRect, RECT* pContentRect) const
{
    auto fn = ProcAddress<decltype(&::GetThemeBackgroundContentRect)>(m_hModule, "GetThemeBackgroundContentRect");
    // On the E_FAIL path *pContentRect stays unwritten; test the result before reading the
    // rectangle.
    return fn ? fn(hTheme, hdc, iPartId, iStateId, pBoundingRect, pContentRect) : E_FAIL;
}

BOOL CThemeApi::IsThemeBackgroundPartiallyTransparent(HTHEME hTheme, int iPartId, int iStateId) const
{
    auto fn = ProcAddress<decltype(&::IsThemeBackgroundPartiallyTransparent)>(m_hModule, "IsThemeBackgroundPartiallyTransparent");
    return fn ? fn(hTheme, iPartId, iStateId) : FALSE;
}

BOOL CThemeApi::IsThemeActive() const
{
    auto fn = ProcAddress<decltype(&::IsThemeActive)>(m_hModule, "IsThemeActive");
    // FALSE is also the answer of a system with visual styles turned off.
    return fn ? fn() : FALSE;
}

BOOL CThemeApi::IsAppThemed() const
{
    auto fn = ProcAddress<decltype(&::IsAppThemed)>(m_hModule, "IsAppThemed");
    return fn ? fn() : FALSE;
}

HRESULT CThemeApi::DrawThemeParentBackground(HWND hwnd, HDC hdc, RECT* prc) const
{
    auto fn = ProcAddress<decltype(&::DrawThemeParentBackground)>(m_hModule, "DrawThemeParentBackground");
    // After the E_FAIL fallback nothing has been painted in hdc.
    return fn ? fn(hwnd, hdc, prc) : E_FAIL;
}
