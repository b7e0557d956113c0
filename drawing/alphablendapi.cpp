/*
 * Loads msimg32.dll for the life of each object and blends through the pointer found in it.
 * BlendFrame cuts a border into bands and sends each through BlendRect, which checks the pointer.
 * The refusal flag is shared by all objects but read only during construction, so existing
 * bindings stay.
 */
#include "alphablendapi.h"

#include "procaddress.h"

namespace {

const char kLibraryName[] = "msimg32.dll";
const int kOpaque = 255;
bool g_bBindingRefused = false;

int ClampAlpha(int nAlpha)
{
    // Without the clamp, the cast to BYTE would turn 300 into 44 instead of 255.
    return nAlpha < 0 ? 0 : nAlpha > kOpaque ? kOpaque : nAlpha;
}

}  // namespace

// The module must stay declared before the function pointer, since members are initialized in
// declaration order and the lookup needs the handle.
CAlphaBlendApi::CAlphaBlendApi()
    : m_hModule(g_bBindingRefused ? nullptr : ::LoadLibraryA(kLibraryName)),
      m_pfnAlphaBlend(ProcAddress<AlphaBlendFn>(m_hModule, "AlphaBlend"))
{
}

void CAlphaBlendApi::RefuseBinding(bool bRefuse)
{
    g_bBindingRefused = bRefuse;
}

CAlphaBlendApi::~CAlphaBlendApi()
{
    if (m_hModule)
        ::FreeLibrary(m_hModule);
}

void CAlphaBlendApi::BlendRect(HDC hdcDest, RECT rcDest, HDC hdcSrc, RECT rcSrc, int nAlpha) const
{
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(ClampAlpha(nAlpha)), 0};
    if (m_pfnAlphaBlend)
        m_pfnAlphaBlend(hdcDest, rcDest.left, rcDest.top, rcDest.right - rcDest.left, rcDest.bottom - rcDest.top,
                        hdcSrc, rcSrc.left, rcSrc.top, rcSrc.right - rcSrc.left, rcSrc.bottom - rcSrc.top, blend);
}

void CAlphaBlendApi::BlendFrame(HDC hdcDest, HDC hdcSrc, int left, int top, int right, int bottom, int cxSide,
                                int cyEdge, int nAlpha) const
{
    // The corners belong to the top and bottom bands: no pixel is blended twice.
    const RECT bands[] = {
        {left, top, right, top + cyEdge},
        {left, bottom - cyEdge, right, bottom},
        {left, top + cyEdge, left + cxSide, bottom - cyEdge},
        {right - cxSide, top + cyEdge, right, bottom - cyEdge},
    };
    // For (0, 0, 100, 40) with cxSide 3 and cyEdge 5, the side bands span y 5 to 35.
    for (const RECT& band : bands)
        BlendRect(hdcDest, band, hdcSrc, band, nAlpha);
}
