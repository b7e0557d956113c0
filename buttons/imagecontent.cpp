#include "imagecontent.h"

#include "dpiscale.h"
#include "invalidateifwindow.h"
#include "memorydc.h"
#include "scratchbitmap.h"
#include "zezurizi2_image.h"
#include "zezurizi_image.h"

namespace {

BOOL IsSet(PicturePair pair) { return pair.hBitmap || pair.hIcon; }

// The key colour of a drawn glyph's image context.
const COLORREF kGlyphKey = RGB(255, 0, 255);

struct ChosenPicture
{
    PicturePair pair;
    BOOL bEngraved;  // disabled without a disabled pair of its own
    TaskGlyph glyph; // drawn in place of an empty pair
    BOOL bHotGlyph;
};

ChosenPicture ChoosePicture(DWORD dwStyle, BOOL bHot, PicturePair normal, PicturePair hot, PicturePair disabled)
{
    if (dwStyle & WS_DISABLED)
        return IsSet(disabled) ? ChosenPicture{disabled, FALSE, kNoTaskGlyph, FALSE}
                               : ChosenPicture{normal, TRUE, kNoTaskGlyph, FALSE};
    if (bHot && IsSet(hot))
        return ChosenPicture{hot, FALSE, kNoTaskGlyph, FALSE};
    return ChosenPicture{normal, FALSE, kNoTaskGlyph, FALSE};
}

CSize BitmapSize(HBITMAP hBitmap)
{
    BITMAP bm = {};
    if (!hBitmap || ::GetObjectA(hBitmap, sizeof bm, &bm) != sizeof bm)
        return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

// A monochrome icon has no colour bitmap: its mask holds the AND and the XOR
// image one above the other.
CSize IconSize(HICON hIcon)
{
    ICONINFO ii = {};
    if (!hIcon || !::GetIconInfo(hIcon, &ii))
        return CSize(0, 0);
    // GetIconInfo hands out new copies of both bitmaps, so they are deleted below once measured;
    // otherwise each paint of an icon would leak GDI objects.
    CSize size = BitmapSize(ii.hbmColor);
    if (!ii.hbmColor) {
        size = BitmapSize(ii.hbmMask);
        // A 32 by 32 monochrome icon has a 32 by 64 mask, so half the height is the icon's.
        size.cy /= 2;
    }
    if (ii.hbmColor)
        ::DeleteObject(ii.hbmColor);
    if (ii.hbmMask)
        ::DeleteObject(ii.hbmMask);
    return size;
}

CSize PictureSize(PicturePair pair) { return pair.hBitmap ? BitmapSize(pair.hBitmap) : IconSize(pair.hIcon); }

// Where a block of the given size starts between lo and hi: centred, at the
// far end or at the near end.
int AlignBlock(int lo, int hi, int size, BOOL bCentre, BOOL bFar)
{
    // With lo 10, hi 110 and size 40 the block starts at 40 centred, 70 at the far end, 10 at the
    // near end. Centring wins when both flags are set.
    return bCentre ? lo + (hi - lo - size) / 2 : bFar ? hi - size : lo;
}

// The picture's top-left; picture, gap and text are aligned as one block and
// *prcText and *pnFormat become the text's share of it. Nothing is clamped.
CPoint PlacePicture(CSize picture, CSize text, UINT nImagePos, int nGapX, int nGapY, CRect* prcText,
                    UINT* pnFormat)
{
    CRect& rc = *prcText;
    UINT& fmt = *pnFormat;
    CPoint pt(0, 0);
    // Without text there is no gap to keep, and the caller's rectangle and format stay unchanged.
    if (text.cx == 0) {
        pt.x = AlignBlock(rc.left, rc.right, picture.cx, fmt & DT_CENTER, fmt & DT_RIGHT);
        pt.y = AlignBlock(rc.top, rc.bottom, picture.cy, fmt & DT_VCENTER, fmt & DT_BOTTOM);
        return pt;
    }
    const int w = nGapX + text.cx + picture.cx;
    const int h = nGapY + text.cy + picture.cy;
    switch (nImagePos) {
    case BS_LEFT:
        // Centred in 0 to 100 with picture 16, gap 4 and text 40, w is 60: the picture starts at
        // 20 and the text at 40. Dropping the alignment flags keeps the text against the gap
        // instead of being aligned a second time.
        pt.x = AlignBlock(rc.left, rc.right, w, fmt & DT_CENTER, fmt & DT_RIGHT);
        rc.left = pt.x + picture.cx + nGapX;
        fmt &= ~(DT_CENTER | DT_RIGHT);
        break;
    case BS_RIGHT:
        // The mirror case measures from the right edge: the same numbers put the picture at 64 and
        // end the text at 60, now right-aligned so that it touches the gap.
        pt.x = (fmt & DT_CENTER) ? rc.right - (rc.right - w - rc.left) / 2 - picture.cx
               : (fmt & DT_RIGHT) ? rc.right - picture.cx
                                  : rc.left + text.cx + nGapX;
        rc.right = pt.x - nGapX;
        fmt = (fmt & ~DT_CENTER) | DT_RIGHT;
        break;
    case BS_TOP:
        pt.y = AlignBlock(rc.top, rc.bottom, h, fmt & DT_VCENTER, fmt & DT_BOTTOM);
        rc.top = pt.y + picture.cy + nGapY;
        fmt &= ~(DT_VCENTER | DT_BOTTOM);
        break;
    case BS_BOTTOM:
        pt.y = (fmt & DT_VCENTER) ? rc.bottom - (rc.bottom - h - rc.top) / 2 - picture.cy
               : (fmt & DT_BOTTOM) ? rc.bottom - picture.cy
                                   : rc.top + text.cy + nGapY;
        rc.bottom = pt.y - nGapY;
        fmt = (fmt & ~DT_VCENTER) | DT_BOTTOM;
        break;
    default:
        return pt;
    }
    // The switch changed only the edges and flags of the stacking axis, so the other axis still
    // has the caller's alignment for the picture.
    if (nImagePos == BS_LEFT || nImagePos == BS_RIGHT)
        pt.y = AlignBlock(rc.top, rc.bottom, picture.cy, fmt & DT_VCENTER, fmt & DT_BOTTOM);
    else
        pt.x = AlignBlock(rc.left, rc.right, picture.cx, fmt & DT_CENTER, fmt & DT_RIGHT);
    return pt;
}

// The picture is first drawn into an image context of its own size over the
// fill colour; the effects read it from there.
void DrawPicture(CDC* pDC, CAlphaBlendApi& alphaBlend, ChosenPicture picture, CPoint pt, CSize size,
                 COLORREF crTransparent, COLORREF crBkColor, BOOL bShadow)
{
    CBitmap image;
    if (!image.Attach(CreateCompatibleDib(pDC->GetSafeHdc(), size.cx, size.cy)))
        return;
    CMemoryDC imageDC(pDC->GetSafeHdc(), &image);
    if (picture.glyph != kNoTaskGlyph)
        crTransparent = kGlyphKey;
    imageDC.FillSolidRect(0, 0, size.cx, size.cy, crTransparent == kNoKeyColor ? crBkColor : crTransparent);
    const HBITMAP hBitmap = picture.pair.hBitmap;
    const HICON hIcon = picture.pair.hIcon;
    if (hBitmap)
        imageDC.DrawState(CPoint(0, 0), size, hBitmap, 0);
    if (hIcon)
        imageDC.DrawState(CPoint(0, 0), size, hIcon, 0);
    if (picture.glyph != kNoTaskGlyph)
        DrawTaskGlyph(imageDC.GetSafeHdc(), 0, 0, size.cx, picture.glyph, picture.bHotGlyph);
    const COLORREF crKey = crTransparent == kNoKeyColor ? imageDC.GetPixel(0, 0) : crTransparent;

    if (picture.bEngraved) {
        alphaBlend.DrawDisabledImage(pDC, &imageDC, pt.x, pt.y, size.cx, size.cy, crKey);
        return;
    }
    if (bShadow)
        alphaBlend.DrawImageShadow(pDC, &imageDC, CAlphaBlendApi::ShadowOrigin(pt.x, pt.y), size.cx, size.cy, crKey);
    if (hIcon)
        pDC->DrawState(pt, size, hIcon, 0);
    else
        alphaBlend.DrawTransparentImage(pDC, &imageDC, pt.x, pt.y, size.cx, size.cy, crKey);
}

}  // namespace

// The handles come by value, so the caller's own variables still hold the old values afterwards
// and must not be used again.
void ReleasePicturePair(HBITMAP hBitmap, HICON hIcon)
{
    if (hBitmap)
        ::DeleteObject(hBitmap);
    if (hIcon)
        ::DestroyIcon(hIcon);
}

DrawnGlyph ScaledGlyph(TaskGlyph glyph)
{
    return DrawnGlyph{glyph, ScaleToDpi(kTaskGlyphSize)};
}

// Passing the bitmap already stored answers that same handle, which is then still in use by the
// button.
HBITMAP ReplacePairBitmap(HBITMAP* phBitmap, HICON* phIcon, HBITMAP hBitmap, HWND hWnd)
{
    const HBITMAP hPrevious = *phBitmap;
    if (*phIcon) {
        ::DestroyIcon(*phIcon);
        *phIcon = NULL;
    }
    *phBitmap = hBitmap;
    InvalidateIfWindow(hWnd);
    return hPrevious;
}

template <class TImageButton>
void DrawImageContent(TImageButton* pButton, PicturePair normal, CFont* pLabelFont, CDC* pDC, HTHEME hTheme,
                      UINT uiState, CRect rcClient, CRect rcContent, CRect rcText, UINT nFormat, BOOL bEnabled,
                      DrawnGlyph drawn)
{
    TImageButton& b = *pButton;
    ChosenPicture picture = ChoosePicture(b.GetStyle(), b.m_bHot, normal, {b.m_hBitmapHot, b.m_hIconHot},
                                          {b.m_hBitmapDisabled, b.m_hIconDisabled});
    if (!IsSet(picture.pair) && drawn.glyph != kNoTaskGlyph) {
        picture.glyph = drawn.glyph;
        picture.bHotGlyph = b.m_bHot && !picture.bEngraved;
    }
    const CSize size = picture.glyph != kNoTaskGlyph ? CSize(drawn.nSize, drawn.nSize) : PictureSize(picture.pair);

    CString strText;
    b.GetWindowText(strText);
    CFont* pOldFont = pDC->SelectObject(pLabelFont);
    const CSize text = strText.IsEmpty() ? CSize(0, 0) : b.CalcTextSize(pDC, strText, rcText, nFormat);
    CPoint pt(0, 0);
    if (size.cx > 0)
        pt = PlacePicture(size, text, b.m_nImagePos, b.m_nImageGapX, b.m_nImageGapY, &rcText, &nFormat);
    // The clip stays for the rest of the paint.
    pDC->IntersectClipRect(rcContent);
    if (text.cx > 0)
        b.DrawButtonText(pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat, bEnabled, strText);
    if (pOldFont)
        pDC->SelectObject(pOldFont);

    if (size.cx > 0 && size.cy > 0)
        DrawPicture(pDC, b.m_alphaBlend, picture, pt, size, b.m_crTransparent, b.m_crBkColor, b.m_bShadow);
}

template void DrawImageContent<CZezuriZI2_Image>(CZezuriZI2_Image*, PicturePair, CFont*, CDC*, HTHEME, UINT, CRect,
                                                 CRect, CRect, UINT, BOOL, DrawnGlyph);
template void DrawImageContent<CZezuriZI_Image>(CZezuriZI_Image*, PicturePair, CFont*, CDC*, HTHEME, UINT, CRect,
                                                CRect, CRect, UINT, BOOL, DrawnGlyph);
