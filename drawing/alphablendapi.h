// CAlphaBlendApi: a control's own binding of msimg32's AlphaBlend, made at
// run time so that the control still works where the library is missing
// (the blends then do nothing), and the image effects the controls draw
// pictures with.
//
// The image effects read the picture from an image context: a holder-form
// CMemoryDC over a bitmap compatible with the destination, exactly cx by cy
// pixels, with the picture drawn at (0, 0). A pixel whose colour equals the
// key colour exactly counts as background, every other pixel as picture.
// Afterwards the image context's background colour is the key colour, and
// FillThroughMask, DrawDisabledImage and DrawTransparentImage leave the
// destination with black text and a white background colour.
#pragma once
#include <afx.h>

class CAlphaBlendApi
{
public:
    CAlphaBlendApi();
    ~CAlphaBlendApi();
    CAlphaBlendApi(const CAlphaBlendApi&) = delete;
    CAlphaBlendApi& operator=(const CAlphaBlendApi&) = delete;

    // Test seam: objects made while refused bind nothing, as without msimg32.
    static void RefuseBinding(bool bRefuse);

    // Constant-alpha blends; nAlpha is clamped to 0..255 and the source's
    // fourth byte is ignored.
    void BlendRect(HDC hdcDest, RECT rcDest, HDC hdcSrc, RECT rcSrc, int nAlpha) const;
    // Blends the border band of (left, top, right, bottom) only: the top and
    // bottom bands cyEdge high over the full width, the side bands cxSide
    // wide between them. Source and destination share one coordinate system.
    void BlendFrame(HDC hdcDest, HDC hdcSrc, int left, int top, int right, int bottom, int cxSide, int cyEdge,
                    int nAlpha) const;

    // Paints crFill where the monochrome mask in pMaskDC (read from (0, 0))
    // is black and leaves the destination where it is white.
    static void FillThroughMask(CDC* pDC, CDC* pMaskDC, int x, int y, int cx, int cy, COLORREF crFill);
    // The engraved look: the silhouette in the button-shadow colour over a
    // copy of it in the button-highlight colour one pixel right and down.
    static void DrawDisabledImage(CDC* pDC, CDC* pImageDC, int x, int y, int cx, int cy, COLORREF crKey);
    // The picture at (x, y), its key-colour pixels leaving the destination.
    static void DrawTransparentImage(CDC* pDC, CDC* pImageDC, int x, int y, int cx, int cy, COLORREF crKey);
    // Darkens the destination under a blurred silhouette of the picture whose
    // top-left lies at pt + (2, 2); the block from pt to pt + (cx + 3, cy + 3)
    // is rewritten (its fourth bytes become 0).
    static void DrawImageShadow(CDC* pDC, CDC* pImageDC, CPoint pt, int cx, int cy, COLORREF crKey);
    // The pt of DrawImageShadow for a picture whose top-left is (x, y): the
    // silhouette then falls one pixel (at 96 dots per inch, ScaleToDpi of it
    // elsewhere) right of and below the picture.
    static CPoint ShadowOrigin(int x, int y);
    // Answers the bitmap's row stride in 32-bit words, 0 on failure, and fills
    // pbmi (room for a BITMAPINFOHEADER and one RGBQUAD: nothing is written
    // past it) with the bitmap's format. With ppBits not NULL, *ppBits gets a
    // new buffer with the pixels, bottom row first; release it with free().
    static int ReadBitmapBits(HDC hDC, HBITMAP hBitmap, BITMAPINFO* pbmi, void** ppBits);

private:
    typedef decltype(&::AlphaBlend) AlphaBlendFn;

    HMODULE m_hModule;
    AlphaBlendFn m_pfnAlphaBlend;
};
