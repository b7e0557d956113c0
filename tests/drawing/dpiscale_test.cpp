// The scale rule at the configuration's resolution, and the smooth scale of
// keyed bitmaps that the pictures take to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dib.h"
#include "dpiscale.h"

namespace {

const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kGreen = RGB(16, 140, 16);

int ScreenDpi()
{
    HDC hdc = GetDC(nullptr);
    const int n = GetDeviceCaps(hdc, LOGPIXELSY);
    ReleaseDC(nullptr, hdc);
    return n;
}

// A device bitmap of rows of colours, as a resource loads one.
HBITMAP MakeBitmap(const std::vector<std::vector<COLORREF>>& rows)
{
    const int cx = static_cast<int>(rows[0].size()), cy = static_cast<int>(rows.size());
    HDC screen = GetDC(nullptr);
    HBITMAP h = CreateCompatibleBitmap(screen, cx, cy);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, h);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            SetPixel(dc, x, y, rows[y][x]);
    SelectObject(dc, old);
    DeleteDC(dc);
    return h;
}

std::vector<std::vector<COLORREF>> ReadBitmap(HBITMAP h)
{
    BITMAP bm = {};
    GetObjectA(h, sizeof bm, &bm);
    zz::Dib dib(bm.bmWidth, bm.bmHeight);
    dib.CopyFrom(h);
    std::vector<std::vector<COLORREF>> rows(bm.bmHeight, std::vector<COLORREF>(bm.bmWidth));
    for (int y = 0; y < bm.bmHeight; ++y)
        for (int x = 0; x < bm.bmWidth; ++x)
            rows[y][x] = dib.Pixel(x, y);
    return rows;
}

TEST(DpiScale, WholePixelsAtTheScreensResolution)
{
    const int dpi = ScreenDpi();
    EXPECT_EQ(dpi, DisplayDpi());
    for (int n : {0, 1, 2, 4, 8, 14, 16, 19, 32})
        EXPECT_EQ(MulDiv(n, dpi, 96), ScaleToDpi(n)) << n;
    if (dpi == 96) {
        EXPECT_EQ(1, ScaleToDpi(1));
    } else if (dpi == 144) {
        EXPECT_EQ(2, ScaleToDpi(1));  // a half rounds up
        EXPECT_EQ(21, ScaleToDpi(14));
    }
}

// A green square on a magenta key, 14 pixels, scaled to 21: the key stays
// exactly the key and nothing else becomes it; the square's inside keeps its
// colour.
TEST(DpiScale, TheKeyStaysTheKey)
{
    std::vector<std::vector<COLORREF>> rows(14, std::vector<COLORREF>(14, kMagenta));
    for (int y = 4; y < 10; ++y)
        for (int x = 4; x < 10; ++x)
            rows[y][x] = kGreen;
    HBITMAP h = MakeBitmap(rows);
    HBITMAP scaled = CreateScaledBitmap(h, 21, 21);
    ASSERT_TRUE(scaled);
    const auto out = ReadBitmap(scaled);
    ASSERT_EQ(21u, out.size());
    ASSERT_EQ(21u, out[0].size());
    int nGreen = 0;
    for (const auto& row : out)
        for (COLORREF c : row) {
            EXPECT_TRUE(c == kMagenta || c == kGreen) << std::hex << c;
            nGreen += c == kGreen;
        }
    EXPECT_EQ(kMagenta, out[0][0]);
    EXPECT_EQ(kGreen, out[10][10]);
    EXPECT_EQ(9 * 9, nGreen);  // 6 pixels, one and a half times
    DeleteObject(scaled);
    DeleteObject(h);
}

// An arrow's head, a triangle pointing right whose rows 1 to 12 mirror each
// other about the bitmap's middle, keeps that mirror at 120 and 144 dots per
// inch (18 and 21 pixels): every half-covered edge pixel of its upper half
// falls the same way as its twin below.
TEST(DpiScale, ASymmetricPictureStaysSymmetric)
{
    std::vector<std::vector<COLORREF>> rows(14, std::vector<COLORREF>(14, kMagenta));
    for (int y = 1; y <= 12; ++y)
        for (int x = 7; x < 7 + std::min(y, 13 - y); ++x)
            rows[y][x] = kGreen;
    HBITMAP h = MakeBitmap(rows);
    for (int n : {18, 21}) {
        SCOPED_TRACE(n);
        HBITMAP scaled = CreateScaledBitmap(h, n, n);
        ASSERT_TRUE(scaled);
        const auto out = ReadBitmap(scaled);
        int nGreen = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                EXPECT_EQ(out[y][x], out[n - 1 - y][x]) << x << ", " << y;
                nGreen += out[y][x] == kGreen;
            }
        EXPECT_GT(nGreen, 0);
        DeleteObject(scaled);
    }
    DeleteObject(h);
}

// Colours that meet are mixed, and a mix that would land on the key is
// moved off it: a grey key, black and white halved into one pixel.
TEST(DpiScale, ColoursMixButNeverIntoTheKey)
{
    const COLORREF kGrey = RGB(128, 128, 128);
    HBITMAP h = MakeBitmap({{kGrey, kGrey, RGB(0, 0, 0), RGB(255, 255, 255)},
                            {kGrey, kGrey, RGB(0, 0, 0), RGB(255, 255, 255)}});
    HBITMAP scaled = CreateScaledBitmap(h, 2, 1);
    ASSERT_TRUE(scaled);
    const auto out = ReadBitmap(scaled);
    EXPECT_EQ(kGrey, out[0][0]);
    EXPECT_NE(kGrey, out[0][1]);
    EXPECT_NEAR(128, GetRValue(out[0][1]), 1);
    EXPECT_NEAR(128, GetBValue(out[0][1]), 1);
    DeleteObject(scaled);
    DeleteObject(h);
}

TEST(DpiScale, NothingToScaleFromOrTo)
{
    EXPECT_EQ(nullptr, CreateScaledBitmap(nullptr, 10, 10));
    HBITMAP h = MakeBitmap({{kMagenta}});
    EXPECT_EQ(nullptr, CreateScaledBitmap(h, 0, 10));
    EXPECT_EQ(nullptr, LoadBitmapAtDpi(GetModuleHandleA(nullptr), 4242));
    if (ScreenDpi() == 96)
        EXPECT_EQ(nullptr, CreateDpiScaledBitmap(h));
    DeleteObject(h);
}

}  // namespace
