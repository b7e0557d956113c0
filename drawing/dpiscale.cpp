#include "dpiscale.h"

#include <algorithm>
#include <vector>

namespace {

typedef std::vector<RGBQUAD> Pixels;

BITMAPINFOHEADER TopDownHeader(int cx, int cy)
{
    BITMAPINFOHEADER bih = {};
    bih.biSize = sizeof bih;
    bih.biWidth = cx;
    bih.biHeight = -cy;
    bih.biPlanes = 1;
    bih.biBitCount = 32;
    bih.biCompression = BI_RGB;
    return bih;
}

BOOL ReadPixels(HDC hdc, HBITMAP hBitmap, SIZE size, Pixels* pPixels)
{
    BITMAPINFOHEADER bih = TopDownHeader(size.cx, size.cy);
    pPixels->resize(static_cast<size_t>(size.cx) * size.cy);
    return ::GetDIBits(hdc, hBitmap, 0, size.cy, pPixels->data(), reinterpret_cast<BITMAPINFO*>(&bih),
                       DIB_RGB_COLORS) == size.cy;
}

bool SameColour(const RGBQUAD& a, const RGBQUAD& b)
{
    return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}

// How much of source cell i, of width 1, lies in [lo, hi).
double Overlap(int i, double lo, double hi)
{
    return std::max(0.0, std::min<double>(i + 1, hi) - std::max<double>(i, lo));
}

// A box filter: every new pixel averages the source area it covers.
RGBQUAD ScaledPixel(const Pixels& src, SIZE srcSize, RGBQUAD key, double x0, double x1, double y0, double y1)
{
    double dKey = 0, dOther = 0, r = 0, g = 0, b = 0;
    for (int y = static_cast<int>(y0); y < srcSize.cy && y < y1; ++y)
        for (int x = static_cast<int>(x0); x < srcSize.cx && x < x1; ++x) {
            const double w = Overlap(x, x0, x1) * Overlap(y, y0, y1);
            const RGBQUAD& p = src[static_cast<size_t>(y) * srcSize.cx + x];
            if (SameColour(p, key)) {
                dKey += w;
                continue;
            }
            dOther += w;
            r += w * p.rgbRed;
            g += w * p.rgbGreen;
            b += w * p.rgbBlue;
        }
    if (dKey >= dOther)
        return key;
    RGBQUAD out = {static_cast<BYTE>(b / dOther + 0.5), static_cast<BYTE>(g / dOther + 0.5),
                   static_cast<BYTE>(r / dOther + 0.5), 0};
    // A mix that lands on the key would show as a hole.
    if (SameColour(out, key))
        out.rgbBlue = static_cast<BYTE>(out.rgbBlue ^ 1);
    return out;
}

}  // namespace

int DisplayDpi()
{
    static const int nDpi = [] {
        const HDC hdc = ::GetDC(NULL);
        const int n = hdc ? ::GetDeviceCaps(hdc, LOGPIXELSY) : 0;
        if (hdc)
            ::ReleaseDC(NULL, hdc);
        return n > 0 ? n : kDesignDpi;
    }();
    return nDpi;
}

int ScaleToDpi(int nPixels) { return ::MulDiv(nPixels, DisplayDpi(), kDesignDpi); }

HBITMAP CreateScaledBitmap(HBITMAP hSource, int cx, int cy)
{
    BITMAP bm = {};
    if (!hSource || cx <= 0 || cy <= 0 || ::GetObjectA(hSource, sizeof bm, &bm) != sizeof bm || bm.bmWidth <= 0 ||
        bm.bmHeight <= 0)
        return NULL;
    const SIZE srcSize = {bm.bmWidth, bm.bmHeight};
    const HDC hdc = ::GetDC(NULL);
    if (!hdc)
        return NULL;
    HBITMAP hScaled = NULL;
    Pixels src;
    if (ReadPixels(hdc, hSource, srcSize, &src)) {
        Pixels dst(static_cast<size_t>(cx) * cy);
        const double sx = static_cast<double>(srcSize.cx) / cx, sy = static_cast<double>(srcSize.cy) / cy;
        for (int y = 0; y < cy; ++y)
            for (int x = 0; x < cx; ++x)
                dst[static_cast<size_t>(y) * cx + x] =
                    ScaledPixel(src, srcSize, src[0], x * sx, (x + 1) * sx, y * sy, (y + 1) * sy);
        BITMAPINFOHEADER bih = TopDownHeader(cx, cy);
        hScaled = ::CreateDIBitmap(hdc, &bih, CBM_INIT, dst.data(), reinterpret_cast<BITMAPINFO*>(&bih),
                                   DIB_RGB_COLORS);
    }
    ::ReleaseDC(NULL, hdc);
    return hScaled;
}

HBITMAP CreateDpiScaledBitmap(HBITMAP hSource)
{
    BITMAP bm = {};
    if (DisplayDpi() == kDesignDpi || !hSource || ::GetObjectA(hSource, sizeof bm, &bm) != sizeof bm)
        return NULL;
    return CreateScaledBitmap(hSource, ScaleToDpi(bm.bmWidth), ScaleToDpi(bm.bmHeight));
}

HBITMAP LoadBitmapAtDpi(HINSTANCE hInstance, UINT nID)
{
    const HBITMAP hBitmap = static_cast<HBITMAP>(
        ::LoadImageA(hInstance, MAKEINTRESOURCEA(nID), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    const HBITMAP hScaled = CreateDpiScaledBitmap(hBitmap);
    if (!hScaled)
        return hBitmap;
    ::DeleteObject(hBitmap);
    return hScaled;
}
