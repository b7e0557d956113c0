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

// Lengths in a unit that makes both grids whole: a source pixel i of an axis
// scaled from nFrom to nTo pixels spans [i * nTo, (i + 1) * nTo), a new
// pixel j [j * nFrom, (j + 1) * nFrom). Whole numbers keep a tie between the
// key and the other colours a tie on both sides of a symmetric picture.
LONGLONG Overlap(int i, int nTo, LONGLONG lo, LONGLONG hi)
{
    return std::max<LONGLONG>(0, std::min<LONGLONG>(static_cast<LONGLONG>(i + 1) * nTo, hi) -
                                     std::max<LONGLONG>(static_cast<LONGLONG>(i) * nTo, lo));
}

// A box filter: new pixel (x, y) of a bitmap of size averages the source
// area it covers.
RGBQUAD ScaledPixel(const Pixels& src, SIZE srcSize, RGBQUAD key, SIZE size, int x, int y)
{
    const LONGLONG x0 = static_cast<LONGLONG>(x) * srcSize.cx, x1 = x0 + srcSize.cx;
    const LONGLONG y0 = static_cast<LONGLONG>(y) * srcSize.cy, y1 = y0 + srcSize.cy;
    LONGLONG nKey = 0, nOther = 0, r = 0, g = 0, b = 0;
    for (int sy = static_cast<int>(y0 / size.cy); sy < srcSize.cy && sy * static_cast<LONGLONG>(size.cy) < y1; ++sy)
        for (int sx = static_cast<int>(x0 / size.cx); sx < srcSize.cx && sx * static_cast<LONGLONG>(size.cx) < x1;
             ++sx) {
            const LONGLONG w = Overlap(sx, size.cx, x0, x1) * Overlap(sy, size.cy, y0, y1);
            const RGBQUAD& p = src[static_cast<size_t>(sy) * srcSize.cx + sx];
            if (SameColour(p, key)) {
                nKey += w;
                continue;
            }
            nOther += w;
            r += w * p.rgbRed;
            g += w * p.rgbGreen;
            b += w * p.rgbBlue;
        }
    if (nKey >= nOther)
        return key;
    const auto mean = [nOther](LONGLONG sum) { return static_cast<BYTE>((2 * sum + nOther) / (2 * nOther)); };
    RGBQUAD out = {mean(b), mean(g), mean(r), 0};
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
        const SIZE size = {cx, cy};
        for (int y = 0; y < cy; ++y)
            for (int x = 0; x < cx; ++x)
                dst[static_cast<size_t>(y) * cx + x] = ScaledPixel(src, srcSize, src[0], size, x, y);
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
