// afxgeometry.h: CSize, CPoint and CRect, thin value types over SIZE, POINT
// and RECT that convert to the Win32 pointer types.
#include "afx.h"
#ifndef ZZ_MFC_AFXGEOMETRY_H
#define ZZ_MFC_AFXGEOMETRY_H

// A width and height pair with no data beyond SIZE, so its address serves wherever a SIZE pointer
// is wanted. Components may be negative, as when it holds the difference of two points.
class CSize : public tagSIZE
{
public:
    CSize() { cx = 0; cy = 0; }
    CSize(int initCX, int initCY) { cx = initCX; cy = initCY; }
    // Left implicit so that a plain SIZE, such as an API result, can be used where a CSize is
    // expected.
    CSize(SIZE initSize) { cx = initSize.cx; cy = initSize.cy; }

    BOOL operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    BOOL operator!=(SIZE size) const { return !(*this == size); }
    void operator+=(SIZE size) { cx += size.cx; cy += size.cy; }
    void operator-=(SIZE size) { cx -= size.cx; cy -= size.cy; }
    CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
};

// A position, again with no data beyond POINT. The operators separate positions from distances:
// adding a SIZE gives a point, while subtracting a point gives a CSize.
class CPoint : public tagPOINT
{
public:
    CPoint() { x = 0; y = 0; }
    CPoint(int initX, int initY) { x = initX; y = initY; }
    CPoint(POINT initPt) { x = initPt.x; y = initPt.y; }
    // Reads the size as a distance from the origin: cx becomes x and cy becomes y.
    CPoint(SIZE initSize) { x = initSize.cx; y = initSize.cy; }

    void Offset(int xOffset, int yOffset) { x += xOffset; y += yOffset; }
    void Offset(POINT point) { Offset(point.x, point.y); }
    void Offset(SIZE size) { Offset(size.cx, size.cy); }

    BOOL operator==(POINT point) const { return x == point.x && y == point.y; }
    BOOL operator!=(POINT point) const { return !(*this == point); }
    void operator+=(SIZE size) { Offset(size); }
    void operator-=(SIZE size) { Offset(-size.cx, -size.cy); }
    void operator+=(POINT point) { Offset(point); }
    void operator-=(POINT point) { Offset(-point.x, -point.y); }
    CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
    CPoint operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
    // The distance from point to this one: (10, 7) minus (4, 2) is the size (6, 5).
    CSize operator-(POINT point) const { return CSize(x - point.x, y - point.y); }
    CPoint operator-() const { return CPoint(-x, -y); }
};

// Four edges stored exactly as given. Nothing here orders them except NormalizeRect, so left may
// exceed right and top may exceed bottom. There is no data beyond RECT, which is what lets the
// pointer conversions return this.
class CRect : public tagRECT
{
public:
    CRect() { SetRectEmpty(); }
    CRect(int l, int t, int r, int b) { SetRect(l, t, r, b); }
    CRect(const RECT& srcRect) { CopyRect(&srcRect); }
    CRect(LPCRECT lpSrcRect) { CopyRect(lpSrcRect); }
    // Turns an extent into edges: point (10, 20) with size (30, 40) gives (10, 20, 40, 60).
    CRect(POINT point, SIZE size)
    { SetRect(point.x, point.y, point.x + size.cx, point.y + size.cy); }
    CRect(POINT topLeft, POINT bottomRight)
    { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }

    // The right edge lies outside the rectangle, so no 1 is added: edges 10 and 40 span 30. The
    // result is negative while the edges are reversed.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division drops the half towards zero: edges 1 and 4 give 2, edges -3 and 0 give -1.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    // Lets the object be passed straight to Win32 functions that fill in a RECT; they write into
    // its own edges.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    // Empty: no area (width or height not positive); null: all four zero.
    BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
    // Stricter than empty: (5, 5, 5, 5) has no area but is not null.
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Left and top edges inside, right and bottom edges outside.
    BOOL PtInRect(POINT point) const { return ::PtInRect(this, point); }

    void SetRect(int x1, int y1, int x2, int y2) { left = x1; top = y1; right = x2; bottom = y2; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    // A null source leaves the rectangle as it was.
    void CopyRect(LPCRECT lpSrcRect) { if (lpSrcRect) SetRect(lpSrcRect->left, lpSrcRect->top, lpSrcRect->right, lpSrcRect->bottom); }
    // A null pointer compares as unequal instead of being passed on to Win32.
    BOOL EqualRect(LPCRECT lpRect) const { return lpRect && ::EqualRect(this, lpRect); }

    // Each side moves by the amount, so the width grows by twice x: (10, 10, 20, 20) inflated by
    // 2, 3 becomes (8, 7, 22, 23).
    void InflateRect(int x, int y) { InflateRect(x, y, x, y); }
    void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
    // The four fields are margins for the respective sides, not a position. Unlike CopyRect, this
    // needs a non-null pointer.
    void InflateRect(LPCRECT lpRect) { InflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    void DeflateRect(int x, int y) { InflateRect(-x, -y); }
    void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
    void DeflateRect(LPCRECT lpRect) { DeflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    // Deflating beyond the middle crosses the edges: (0, 0, 10, 10) deflated by 6 on each side is
    // (6, 6, 4, 4), which counts as empty.
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }

    void OffsetRect(int x, int y) { left += x; top += y; right += x; bottom += y; }
    void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
    void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
    void NormalizeRect();

    // When the two do not overlap, Win32 empties this rectangle and returns FALSE.
    BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2) { return ::IntersectRect(this, lpRect1, lpRect2); }
    // The smallest rectangle around both. An empty source is ignored, so its position does not
    // stretch the result.
    BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2) { return ::UnionRect(this, lpRect1, lpRect2); }

    CRect& operator=(const RECT& srcRect) { CopyRect(&srcRect); return *this; }
    BOOL operator==(const RECT& rect) const { return EqualRect(&rect); }
    BOOL operator!=(const RECT& rect) const { return !EqualRect(&rect); }
    void operator+=(POINT point) { OffsetRect(point); }
    void operator+=(SIZE size) { OffsetRect(size); }
    void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
    void operator-=(SIZE size) { OffsetRect(-size.cx, -size.cy); }
    CRect operator+(POINT point) const { CRect r(*this); r.OffsetRect(point); return r; }
    // Works on a copy, so this rectangle stays where it is; only the compound operators move it.
    CRect operator-(POINT point) const { CRect r(*this); r -= point; return r; }
    CRect operator+(SIZE size) const { CRect r(*this); r.OffsetRect(size); return r; }
    CRect operator-(SIZE size) const { CRect r(*this); r -= size; return r; }
};

// Swaps each axis on its own: (20, 5, 10, 15) becomes (10, 5, 20, 15). A rectangle with reversed
// edges counts as empty and contains no points, so call this before such tests when the corners
// may come in any order.
inline void CRect::NormalizeRect()
{
    if (left > right) { LONG t = left; left = right; right = t; }
    if (top > bottom) { LONG t = top; top = bottom; bottom = t; }
}

#endif
