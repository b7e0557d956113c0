#include "buttonpaintcache.h"

#include "themeapi.h"

namespace {

const WCHAR kThemeClass[] = L"Button";

}  // namespace

CButtonPaintCache::CButtonPaintCache() : m_hTheme(NULL), m_hThemeWnd(NULL) {}

CButtonPaintCache::~CButtonPaintCache() { CloseTheme(); }

HTHEME CButtonPaintCache::Theme(HWND hWnd)
{
    if (m_hTheme && m_hThemeWnd != hWnd)
        CloseTheme();
    if (!m_hTheme) {
        m_hTheme = g_themeApi.OpenThemeData(hWnd, kThemeClass);
        m_hThemeWnd = hWnd;
    }
    return m_hTheme;
}

void CButtonPaintCache::CloseTheme()
{
    if (m_hTheme)
        g_themeApi.CloseThemeData(m_hTheme);
    m_hTheme = NULL;
    m_hThemeWnd = NULL;
}

void CButtonPaintCache::Release()
{
    CloseTheme();
    m_buffer.Free();
    m_glow.Free();
    m_picture.Free();
    m_image.Free();
}
