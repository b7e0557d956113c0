// ReadBitmapBits answers the row stride and the pixels, and never writes past
// the header and one colour its caller gives room for.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "alphablendapi.h"
#include "dib.h"

namespace {

// Calls CAlphaBlendApi::ReadBitmapBits on bitmaps made with CreateBitmap and checks the stride,
// the header and the pixels it returns. A GuardedInfo is filled with kGuard before a read, so a
// write past the BITMAPINFO shows up as a changed spill byte. A read takes one of two forms: with
// a null bits argument it answers only the header, and with a pointer it also hands over a pixel
// block that the test releases with std::free. ScreenDC lends the screen's DC to the calls for the
// length of a test.
const BYTE kGuard = 0xCD;

// The caller's 44 bytes, followed by room a faulty read would spill into.
struct GuardedInfo {
    // The spill must follow directly. A 1024-byte colour table written behind the 40-byte header
    // ends at byte 1064, inside the 1144 bytes of the whole struct.
    BITMAPINFO bmi;
    BYTE spill[1100];

    // The header gets the guard bytes too, so a read cannot lean on fields that happen to be zero.
    GuardedInfo() { std::memset(this, kGuard, sizeof *this); }
    bool SpillUntouched() const
    {
        for (BYTE b : spill)
            if (b != kGuard)
                return false;
        return true;
    }
};
static_assert(sizeof(BITMAPINFO) == 44, "a header and one colour");

class ScreenDC
{
public:
    ScreenDC() : m_hDC(GetDC(nullptr)) {}
    // A DC from GetDC goes back through ReleaseDC, not DeleteDC.
    ~ScreenDC() { ReleaseDC(nullptr, m_hDC); }
    operator HDC() const { return m_hDC; }

private:
    HDC m_hDC;
};

TEST(ReadBitmapBits, NullBitmapFailsAndLeavesTheBufferPointer)
{
    ScreenDC screen;
    GuardedInfo info;
    // Any recognisable non-null value serves here; it proves that a failed read does not overwrite
    // the pointer.
    void* bits = &info;
    EXPECT_EQ(0, CAlphaBlendApi::ReadBitmapBits(screen, nullptr, &info.bmi, &bits));
    EXPECT_EQ(&info, bits);
    EXPECT_EQ(0, CAlphaBlendApi::ReadBitmapBits(screen, nullptr, &info.bmi, nullptr));
}

TEST(ReadBitmapBits, StrideInWordsAndNothingWrittenPastTheRoom)
{
    // A read of a bitmap of 8 bits or fewer brings its colour table (up to
    // 1024 bytes); a read left at BI_BITFIELDS brings three masks.
    struct DepthCase {
        UINT bitCount;
        int stride;
    };
    // Rows are padded to whole 32-bit words, so the stride is (10 * bits + 31) / 32. At 24 bits a
    // row has 240 bits, which is 7.5 words and gives 8; at 1 bit, 10 bits still take 1 word.
    const DepthCase cases[] = {{1, 1}, {4, 2}, {8, 3}, {16, 5}, {24, 8}, {32, 10}};
    ScreenDC screen;
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bitCount << " bits");
        // Without initial bits the pixel values are undefined, so this test looks only at the
        // stride and the header.
        HBITMAP hBitmap = CreateBitmap(10, 3, 1, c.bitCount, nullptr);
        ASSERT_NE(nullptr, hBitmap);
        GuardedInfo header;
        EXPECT_EQ(c.stride, CAlphaBlendApi::ReadBitmapBits(screen, hBitmap, &header.bmi, nullptr));
        EXPECT_TRUE(header.SpillUntouched());
        EXPECT_EQ(10, header.bmi.bmiHeader.biWidth);
        EXPECT_EQ(c.bitCount, header.bmi.bmiHeader.biBitCount);

        // A fresh guard makes the second read answer for its own writes.
        GuardedInfo full;
        void* bits = nullptr;
        EXPECT_EQ(c.stride, CAlphaBlendApi::ReadBitmapBits(screen, hBitmap, &full.bmi, &bits));
        EXPECT_TRUE(full.SpillUntouched());
        EXPECT_NE(nullptr, bits);
        EXPECT_EQ(static_cast<DWORD>(BI_RGB), full.bmi.bmiHeader.biCompression);
        std::free(bits);
        DeleteObject(hBitmap);
    }
}

TEST(ReadBitmapBits, ThirtyTwoBitPixelsComeBottomRowFirst)
{
    const int cx = 10;
    const int cy = 3;
    DWORD pixels[cy][cx];
    // Red grows with x to 180 and green with y to 100. Both fit a byte and no two pixels match, so
    // swapped rows or columns would show.
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            pixels[y][x] = zz::DibPixel(RGB(x * 20, y * 50, 99));
    HBITMAP hBitmap = CreateBitmap(cx, cy, 1, 32, pixels);
    ASSERT_NE(nullptr, hBitmap);
    ScreenDC screen;
    GuardedInfo info;
    void* pv = nullptr;
    // A 32-bit pixel fills one word, so the stride equals the width.
    ASSERT_EQ(cx, CAlphaBlendApi::ReadBitmapBits(screen, hBitmap, &info.bmi, &pv));
    const BITMAPINFOHEADER& h = info.bmi.bmiHeader;
    EXPECT_EQ(static_cast<DWORD>(sizeof h), h.biSize);
    EXPECT_EQ(cx, h.biWidth);
    // A positive height marks a bottom-up bitmap.
    EXPECT_EQ(cy, h.biHeight);
    EXPECT_EQ(32, h.biBitCount);
    EXPECT_EQ(static_cast<DWORD>(cx * cy * 4), h.biSizeImage);
    const DWORD* bits = static_cast<const DWORD*>(pv);
    // The source is top row first and the result bottom row first: pixel (4, 0) is found at (3 - 1
    // - 0) * 10 + 4 = 24, and pixel (4, 2) at 4.
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            EXPECT_EQ(RGB(x * 20, y * 50, 99), zz::DibColor(bits[(cy - 1 - y) * cx + x])) << x << "," << y;
    std::free(pv);
    DeleteObject(hBitmap);
}

}  // namespace
