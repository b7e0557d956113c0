// CMemoryDC: the buffer form lands on its rectangle once, at destruction;
// the holder form draws on the caller's bitmap and leaves it to its owner.
#include <windows.h>
#include <gtest/gtest.h>

#include "dib.h"
#include "memorydc.h"

namespace {

// Checks both forms of CMemoryDC by what reaches the target DIB. Given a rectangle, it buffers the
// drawing and copies it over when it is destroyed, so the target is examined before and after the
// scope ends. Given a bitmap, it draws on that bitmap, and the target must stay as it was whether
// the bitmap exists or not.
const COLORREF kTarget = RGB(255, 255, 255);
const COLORREF kDrawn = RGB(200, 30, 40);
const COLORREF kCorner = RGB(10, 20, 30);
const int kSide = 20;
const RECT kNowhere = {0, 0, 0, 0};

TEST(MemoryDC, BufferLandsOnItsRectangleAndNowhereElse)
{
    // Besides the inner and the full rectangle: a single pixel in the last corner, one starting
    // off the top left, and one running past the right edge.
    const RECT rects[] = {{5, 6, 12, 10}, {0, 0, kSide, kSide}, {19, 19, 20, 20}, {-3, -2, 4, 5}, {15, 3, 25, 8}};
    const RECT whole = {0, 0, kSide, kSide};
    for (const RECT& rc : rects) {
        SCOPED_TRACE(testing::Message() << "rect " << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom);
        zz::Dib target(kSide, kSide, kTarget);
        HGDIOBJ hBuffer;
        {
            CMemoryDC dc(target.Dc(), rc);
            // Noted while the context lives, since the bitmap can't be asked for after its
            // destruction.
            hBuffer = GetCurrentObject(dc.m_hDC, OBJ_BITMAP);
            // Overshoots every rectangle on purpose; what lies outside rc must not arrive on the
            // target.
            dc.FillSolidRect(-50, -50, 100, 100, kDrawn);
            // Drawing uses the target's coordinates, and this one pixel would expose a buffer
            // copied back with an offset.
            dc.FillSolidRect(rc.left, rc.top, 1, 1, kCorner);
            EXPECT_EQ(0, target.CountOtherThan(kTarget, kNowhere)) << "copied back before the end";
        }
        EXPECT_EQ(0u, GetObjectType(hBuffer)) << "buffer bitmap not deleted";
        RECT visible;
        IntersectRect(&visible, &rc, &whole);
        EXPECT_EQ(0, target.CountOtherThan(kTarget, visible));
        // For the rectangle at (-3, -2) the corner pixel is off the target, so all that is visible
        // has to be kDrawn.
        for (int y = visible.top; y < visible.bottom; ++y)
            for (int x = visible.left; x < visible.right; ++x)
                EXPECT_EQ(x == rc.left && y == rc.top ? kCorner : kDrawn, target.Pixel(x, y)) << x << "," << y;
    }
}

TEST(MemoryDC, EmptyRectangleCopiesNothing)
{
    // No width, no height, neither, and right and bottom lying before left and top.
    const RECT rects[] = {{5, 5, 5, 10}, {5, 5, 10, 5}, {5, 5, 5, 5}, {10, 10, 5, 5}};
    for (const RECT& rc : rects) {
        SCOPED_TRACE(testing::Message() << "rect " << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom);
        zz::Dib target(kSide, kSide, kTarget);
        {
            CMemoryDC dc(target.Dc(), rc);
            // Callers can draw without checking for an empty rectangle first.
            EXPECT_NE(nullptr, dc.m_hDC);
            dc.FillSolidRect(0, 0, kSide, kSide, kDrawn);
        }
        EXPECT_EQ(0, target.CountOtherThan(kTarget, kNowhere));
    }
}

// The two holder constructors, one wrapper-pointer and one raw handle.
template <class Holder>
void DrawThroughHolder(HDC hTarget, Holder holder)
{
    // The type of holder selects the constructor. The context ends with this function, which frees
    // the bitmap for another one.
    CMemoryDC dc(hTarget, holder);
    dc.FillSolidRect(1, 1, 2, 2, kDrawn);
}

template <class MakeHolder>
void ExpectHolderDrawsOnTheCallersBitmap(MakeHolder makeHolder)
{
    zz::Dib target(8, 8, kTarget);
    DWORD* bits = nullptr;
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Attach(zz::CreateDib32(6, 4, kTarget, &bits)));
    DrawThroughHolder(target.Dc(), makeHolder(bitmap));
    EXPECT_EQ(0, target.CountOtherThan(kTarget, kNowhere));

    // Still alive, deselected and drawn on: another context can take it.
    HDC other = CreateCompatibleDC(nullptr);
    // A bitmap fits into one context at a time, so this returns null if it was deleted or is still
    // selected in the CMemoryDC.
    HGDIOBJ old = SelectObject(other, bitmap.m_hObject);
    EXPECT_NE(nullptr, old);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool drawn = x >= 1 && x < 3 && y >= 1 && y < 3;
            EXPECT_EQ(drawn ? kDrawn : kTarget, GetPixel(other, x, y)) << x << "," << y;
        }
    // Deselected first, so that bitmap's destructor can delete it.
    SelectObject(other, old);
    DeleteDC(other);
}

TEST(MemoryDC, HolderDrawsOnTheCallersBitmapAndLeavesItAlive)
{
    ExpectHolderDrawsOnTheCallersBitmap([](CBitmap& b) { return &b; });
    ExpectHolderDrawsOnTheCallersBitmap([](CBitmap& b) { return static_cast<HBITMAP>(b.m_hObject); });
}

TEST(MemoryDC, HolderWithoutABitmapLeavesTheTargetAlone)
{
    zz::Dib target(8, 8, kTarget);
    CBitmap empty;
    // The casts choose the overload, which a bare nullptr could not.
    DrawThroughHolder(target.Dc(), static_cast<CBitmap*>(nullptr));
    DrawThroughHolder(target.Dc(), &empty);
    DrawThroughHolder(target.Dc(), static_cast<HBITMAP>(nullptr));
    EXPECT_EQ(0, target.CountOtherThan(kTarget, kNowhere));
}

}  // namespace
