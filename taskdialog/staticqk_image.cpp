#include "staticqk_image.h"

#include <commctrl.h>

#include "dpiscale.h"
#include "memorydc.h"
#include "staticqk_text.h"

namespace {

// Where the picture leaves the scratch image uncovered and no key colour is
// set: a colour pictures hardly use, read back as the key.
const COLORREF kUncoveredFill = RGB(1, 1, 1);

SIZE BitmapSize(HBITMAP hBitmap)
{
    BITMAP bm = {};
    if (!hBitmap || ::GetObjectA(hBitmap, sizeof bm, &bm) != sizeof bm)
        return SIZE{0, 0};
    return SIZE{bm.bmWidth, bm.bmHeight};
}

// A monochrome icon has no colour bitmap: its mask holds the AND and the
// XOR image one above the other.
SIZE IconSize(HICON hIcon)
{
    ICONINFO ii = {};
    if (!hIcon || !::GetIconInfo(hIcon, &ii))
        return SIZE{0, 0};
    SIZE size = BitmapSize(ii.hbmColor);
    if (!ii.hbmColor) {
        size = BitmapSize(ii.hbmMask);
        size.cy /= 2;
    }
    if (ii.hbmColor)
        ::DeleteObject(ii.hbmColor);
    if (ii.hbmMask)
        ::DeleteObject(ii.hbmMask);
    return size;
}

SIZE PictureSize(HBITMAP hBitmap, HICON hIcon)
{
    return hBitmap ? BitmapSize(hBitmap) : IconSize(hIcon);
}

}  // namespace

BEGIN_MESSAGE_MAP(CStaticQK_Image, CWnd)
    ON_WM_PAINT()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

CStaticQK_Image::CStaticQK_Image()
    : m_bShadow(TRUE),
      m_bCustomBkColor(FALSE),
      m_crBkColor(::GetSysColor(COLOR_BTNFACE)),
      m_crTransparent(CLR_NONE)
{
}

CStaticQK_Image::~CStaticQK_Image() = default;

SIZE CStaticQK_Image::GetImageSize()
{
    return PictureSize(GetBitmap(), GetIcon());
}

void CStaticQK_Image::OnPaint()
{
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    const HBITMAP hBitmap = GetBitmap();
    const HICON hIcon = GetIcon();
    const HBRUSH hbrParent = StaticBrushFromParent(this, &dc);
    if (!hBitmap && !hIcon) {
        FillStaticBackground(&dc, r, hbrParent, m_bCustomBkColor, m_crBkColor);
        return;
    }

    const SIZE size = PictureSize(hBitmap, hIcon);
    const int w = size.cx;
    const int h = size.cy;
    // The block the shadow darkens: cx + 4 by cy + 4 from its origin.
    const CPoint ptShadow = CAlphaBlendApi::ShadowOrigin(r.left, r.top);
    const CRect under(ptShadow.x, ptShadow.y, ptShadow.x + w + 4, ptShadow.y + h + 4);
    FillStaticBackground(&dc, under, hbrParent, m_bCustomBkColor, m_crBkColor);
    if (w <= 0 || h <= 0)
        return;

    CBitmap image;
    image.CreateCompatibleBitmap(&dc, w, h);
    CMemoryDC imageDC(dc.GetSafeHdc(), static_cast<HBITMAP>(image.GetSafeHandle()));
    imageDC.FillSolidRect(0, 0, w, h, m_crTransparent == CLR_NONE ? kUncoveredFill : m_crTransparent);
    // A monochrome picture is expanded through the context's text and
    // background colours, and the fill has just left its colour as the
    // background: without these its white would take the fill colour.
    imageDC.SetTextColor(RGB(0, 0, 0));
    imageDC.SetBkColor(RGB(255, 255, 255));
    if (hBitmap)
        imageDC.DrawState(CPoint(0, 0), CSize(w, h), hBitmap, DSS_NORMAL);
    if (hIcon)
        imageDC.DrawState(CPoint(0, 0), CSize(w, h), hIcon, DSS_NORMAL);
    const COLORREF key = m_crTransparent == CLR_NONE ? imageDC.GetPixel(0, 0) : m_crTransparent;

    if (GetStyle() & WS_DISABLED) {
        m_alphaBlend.DrawDisabledImage(&dc, &imageDC, r.left, r.top, w, h, key);
        return;
    }
    if (m_bShadow)
        m_alphaBlend.DrawImageShadow(&dc, &imageDC, ptShadow, w, h, key);
    if (hIcon)
        dc.DrawState(CPoint(r.left, r.top), CSize(w, h), hIcon, DSS_NORMAL);
    else
        m_alphaBlend.DrawTransparentImage(&dc, &imageDC, r.left, r.top, w, h, key);
}

void DestroyWithTemplatePicture(CStatic& picture)
{
    if (!picture.GetSafeHwnd())
        return;
    const HBITMAP hPicture = picture.GetBitmap();
    picture.DestroyWindow();
    if (hPicture && ::GetObjectType(hPicture) == OBJ_BITMAP)
        ::DeleteObject(hPicture);
}

void ShowTemplatePictureAtDpi(CStatic& picture, UINT nID)
{
    if (DisplayDpi() == kDesignDpi || !picture.GetSafeHwnd() || !picture.GetBitmap())
        return;
    const HINSTANCE hModule = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(picture.m_hWnd, GWLP_HINSTANCE));
    const HBITMAP hScaled = LoadBitmapAtDpi(hModule, nID);
    if (!hScaled)
        return;
    const HBITMAP hTemplate = picture.SetBitmap(hScaled);
    if (hTemplate && hTemplate != hScaled && ::GetObjectType(hTemplate) == OBJ_BITMAP)
        ::DeleteObject(hTemplate);
}

void CStaticQK_Image::OnSysColorChange()
{
    if (!m_bCustomBkColor)
        m_crBkColor = ::GetSysColor(COLOR_BTNFACE);
    CStatic::OnSysColorChange();
}
