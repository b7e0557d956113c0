// What the screen shows of a window, read once, and the box that the pixels
// of one kind fill there: for the tests that measure glyphs and icons at the
// display's resolution.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "dib.h"

namespace zz {

struct Shot {
    int cx = 0, cy = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * cx + x]; }
};

// The client area of hWnd as its window context shows it.
inline Shot TakeShot(HWND hWnd)
{
    Shot shot;
    RECT rc;
    GetClientRect(hWnd, &rc);
    shot.cx = rc.right;
    shot.cy = rc.bottom;
    Dib dib(shot.cx, shot.cy);
    HDC hdc = GetDC(hWnd);
    BitBlt(dib.Dc(), 0, 0, shot.cx, shot.cy, hdc, 0, 0, SRCCOPY);
    ReleaseDC(hWnd, hdc);
    const DWORD* bits = dib.Bits();
    for (int i = 0; i < shot.cx * shot.cy; ++i)
        shot.pixels.push_back(DibColor(bits[i]));
    return shot;
}

// The smallest rectangle (right and bottom exclusive) that holds every pixel
// of within for which is answers true; empty when there is none.
inline RECT BoxOf(const Shot& shot, const std::function<bool(COLORREF)>& is, RECT within)
{
    RECT box = {within.right, within.bottom, within.left, within.top};
    for (int y = std::max<LONG>(within.top, 0); y < std::min<LONG>(within.bottom, shot.cy); ++y)
        for (int x = std::max<LONG>(within.left, 0); x < std::min<LONG>(within.right, shot.cx); ++x)
            if (is(shot.At(x, y))) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    if (box.right <= box.left)
        box = RECT{0, 0, 0, 0};
    return box;
}

inline RECT BoxOf(const Shot& shot, const std::function<bool(COLORREF)>& is)
{
    return BoxOf(shot, is, RECT{0, 0, shot.cx, shot.cy});
}

// The display's resolution over the 96 dots per inch the pictures are made for.
inline double DpiFactor()
{
    HDC hdc = GetDC(nullptr);
    const double f = GetDeviceCaps(hdc, LOGPIXELSY) / 96.0;
    ReleaseDC(nullptr, hdc);
    return f;
}

// A length measured at this resolution is f times its length at 96 dots per
// inch, within 10 %.
inline bool IsScaled(int nMeasured, int nAt96)
{
    const double want = nAt96 * DpiFactor();
    return nMeasured >= want * 0.9 && nMeasured <= want * 1.1;
}

// Caption ink: the dark pixels of a text. A glyph's shadow stays lighter.
inline bool IsInk(COLORREF cr)
{
    return GetRValue(cr) < 0x60 && GetGValue(cr) < 0x60 && GetBValue(cr) < 0x60;
}

// A glyph's box f times its size at 96 dots per inch, within 10 %.
inline void ExpectScaled(const RECT& box, SIZE at96)
{
    EXPECT_TRUE(IsScaled(box.right - box.left, at96.cx)) << box.right - box.left << " wide";
    EXPECT_TRUE(IsScaled(box.bottom - box.top, at96.cy)) << box.bottom - box.top << " high";
}

// The glyph level with the caption whose ink lies in captionArea: the
// glyph's middle row among the ink's rows.
inline void ExpectLevelWithCaption(const Shot& shot, const RECT& glyph, const RECT& captionArea)
{
    const RECT ink = BoxOf(shot, IsInk, captionArea);
    ASSERT_FALSE(IsRectEmpty(&ink)) << "no caption";
    const int nMiddle = (glyph.top + glyph.bottom) / 2;
    EXPECT_GE(nMiddle, ink.top);
    EXPECT_LT(nMiddle, ink.bottom);
}

// A glyph of the pixels for which is answers true, left of its caption in
// hButton, at its size and level with the caption. The focus rectangle and
// the faces' frames lie within nFrameReach pixels of the edges: neither is
// looked at.
inline void ExpectGlyphBesideCaption(HWND hButton, const std::function<bool(COLORREF)>& is, SIZE at96,
                                     int nFrameReach)
{
    const Shot shot = TakeShot(hButton);
    const RECT inside = {nFrameReach, nFrameReach, shot.cx - nFrameReach, shot.cy - nFrameReach};
    const RECT glyph = BoxOf(shot, is, inside);
    ASSERT_FALSE(IsRectEmpty(&glyph)) << "no glyph";
    ExpectScaled(glyph, at96);
    RECT right = inside;
    right.left = glyph.right;
    ExpectLevelWithCaption(shot, glyph, right);
}

}  // namespace zz
