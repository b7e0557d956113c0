#include "taskglyph.h"

#include <algorithm>

namespace {

const COLORREF kShieldRim = RGB(0x40, 0x40, 0x60);

void FillSpan(HDC hdc, int left, int top, int right, int bottom, COLORREF cr)
{
    if (left >= right || top >= bottom)
        return;
    const RECT rc = {left, top, right, bottom};
    ::SetBkColor(hdc, cr);
    ::ExtTextOutA(hdc, 0, 0, ETO_OPAQUE, &rc, NULL, 0, NULL);
}

// A shaft into a triangular head pointing right, built row by row so that
// every size comes out symmetric. At 14 pixels: the head spans rows 1 to 12
// from column 7, its tip reaching column 12 on rows 6 and 7; the shaft fills
// rows 5 to 8 from column 1.
void DrawArrow(HDC hdc, int x, int y, int n, COLORREF cr)
{
    const int margin = std::max(1, (n + 7) / 14);
    const int rows = n - 2 * margin;
    const int headLeft = n / 2;
    const int headWidth = n - margin - headLeft;
    const int maxReach = std::max(1, (rows - 1) / 2);
    for (int row = 0; row < rows; ++row) {
        const int reach = std::min(row, rows - 1 - row);
        const int right = headLeft + 1 + reach * (headWidth - 1) / maxReach;
        FillSpan(hdc, x + headLeft, y + margin + row, x + right, y + margin + row + 1, cr);
    }
    const int shaftHalf = std::max(1, (n * 2 + 7) / 14);
    FillSpan(hdc, x + margin, y + n / 2 - shaftHalf, x + headLeft, y + n / 2 + shaftHalf, cr);
}

// A shield quartered blue and gold under a dark rim: straight sides over its
// upper half, then curving in to a point at the bottom.
void DrawShield(HDC hdc, int x, int y, int n)
{
    const int left = 1, right = n - 1;
    const int midX = n / 2, midY = n * 2 / 5;
    const int straight = n / 2;
    for (int row = 0; row < n; ++row) {
        int inset = 0;
        if (row >= straight) {
            const int t = row - straight + 1, span = n - straight;
            inset = (midX - left) * t * t / (span * span);
        }
        const int l = left + inset, r = right - inset;
        if (l >= r)
            break;
        const BOOL bRim = row == 0 || row == n - 1 || l + 1 >= r - 1;
        if (bRim) {
            FillSpan(hdc, x + l, y + row, x + r, y + row + 1, kShieldRim);
            continue;
        }
        FillSpan(hdc, x + l, y + row, x + l + 1, y + row + 1, kShieldRim);
        FillSpan(hdc, x + r - 1, y + row, x + r, y + row + 1, kShieldRim);
        const BOOL bUpper = row < midY;
        FillSpan(hdc, x + l + 1, y + row, x + midX, y + row + 1, bUpper ? kTaskShieldBlue : kTaskShieldGold);
        FillSpan(hdc, x + std::max(midX, l + 1), y + row, x + r - 1, y + row + 1,
                 bUpper ? kTaskShieldGold : kTaskShieldBlue);
    }
}

}  // namespace

void DrawTaskGlyph(HDC hdc, int x, int y, int nSize, TaskGlyph glyph, BOOL bHot)
{
    if (nSize < 4)
        return;
    const COLORREF crOldBk = ::GetBkColor(hdc);
    if (glyph == kTaskArrow)
        DrawArrow(hdc, x, y, nSize, bHot ? kTaskArrowHotColor : kTaskArrowColor);
    else if (glyph == kTaskShield)
        DrawShield(hdc, x, y, nSize);
    ::SetBkColor(hdc, crOldBk);
}
