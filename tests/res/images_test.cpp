// The bitmaps and the icon: their stored formats and what loads from them.
#include <windows.h>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "res_support.h"
#include "resource.h"

namespace {

// Checks the bitmaps and the icon at two levels: the stored bytes, parsed as headers, palettes and
// an icon directory, and the pixels that result from loading them. For the colour and shape tests,
// ReadResource loads a bitmap, copies its pixels into a Pixels value and releases it, so those
// tests work on plain data. The two colours here are the backgrounds that separate a drawn shape
// from what surrounds it.
const COLORREF kPictureKey = RGB(204, 153, 0);
const COLORREF kMagenta = RGB(255, 0, 255);

struct ExpectedBitmap {
    WORD id;
    int size;  // square
    WORD bitsPerPixel;
};

const ExpectedBitmap kBitmaps[] = {
    {IDB_PICTURE, 32, 8},
    {IDB_TASK_ARROW, 14, 24},
    {IDB_TASK_ARROW_HOT, 14, 24},
};
static_assert(sizeof kBitmaps / sizeof kBitmaps[0] == 3, "three bitmaps");

DWORD Stride(int width, int bits)
{
    // Rows of a DIB are padded to whole DWORDs. For 14 pixels of 24 bits, 336 bits round up to 11
    // DWORDs, or 44 bytes, two of them padding.
    return static_cast<DWORD>((width * bits + 31) / 32 * 4);
}

// Owns a GDI bitmap and deletes it at the end of the scope, also when a failed ASSERT leaves the
// test early. It accepts null, so a failed load can be wrapped first and checked through Get.
class OwnedBitmap {
public:
    explicit OwnedBitmap(HANDLE h) : m_h(static_cast<HBITMAP>(h)) {}
    ~OwnedBitmap()
    {
        if (m_h)
            DeleteObject(m_h);
    }
    // A copy would delete the same handle a second time.
    OwnedBitmap(const OwnedBitmap&) = delete;
    OwnedBitmap& operator=(const OwnedBitmap&) = delete;
    HBITMAP Get() const { return m_h; }

private:
    HBITMAP m_h;
};

HANDLE LoadBitmapResource(WORD id, UINT flags)
{
    // Zero width and height without LR_DEFAULTSIZE load the bitmap at its stored size.
    return LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, flags);
}

TEST(Bitmaps, StoredAsBottomUpDibsOfTheirDepth)
{
    for (const ExpectedBitmap& b : kBitmaps) {
        SCOPED_TRACE(b.id);
        const RawResource raw = FindRaw(RT_BITMAP, b.id);
        ASSERT_TRUE(raw.data);
        ASSERT_GE(raw.size, sizeof(BITMAPINFOHEADER));
        const BITMAPINFOHEADER* h = reinterpret_cast<const BITMAPINFOHEADER*>(raw.data);
        EXPECT_EQ(sizeof(BITMAPINFOHEADER), h->biSize);
        EXPECT_EQ(b.size, h->biWidth);
        EXPECT_EQ(b.size, h->biHeight) << "positive: bottom-up rows";
        EXPECT_EQ(1, h->biPlanes);
        EXPECT_EQ(b.bitsPerPixel, h->biBitCount);
        EXPECT_EQ(static_cast<DWORD>(BI_RGB), h->biCompression);
        // A stored count of zero would stand for a full palette of 256, but here the count has to
        // be explicit, because the expected resource size below is built from it.
        const DWORD colours = b.bitsPerPixel == 8 ? h->biClrUsed : 0;
        if (b.bitsPerPixel == 8) {
            EXPECT_GE(colours, 2u);
            EXPECT_LE(colours, 256u);
        } else {
            EXPECT_EQ(0u, h->biClrUsed) << "no palette";
        }
        const DWORD bits = Stride(b.size, b.bitsPerPixel) * b.size;
        // Nothing may follow the pixel rows. A 14 pixel arrow has 40 bytes of header, no palette
        // and 14 rows of 44 bytes, 656 in all.
        EXPECT_EQ(sizeof(BITMAPINFOHEADER) + 4 * colours + bits, raw.size);
    }
}

TEST(Bitmaps, LoadAsDibSectionsOfTheirDepthAndAsDeviceBitmaps)
{
    for (const ExpectedBitmap& b : kBitmaps) {
        SCOPED_TRACE(b.id);
        OwnedBitmap dib(LoadBitmapResource(b.id, LR_CREATEDIBSECTION));
        ASSERT_TRUE(dib.Get());
        BITMAP bm = {};
        ASSERT_TRUE(GetObjectA(dib.Get(), sizeof bm, &bm));
        EXPECT_EQ(b.size, bm.bmWidth);
        EXPECT_EQ(b.size, bm.bmHeight);
        EXPECT_EQ(b.bitsPerPixel, bm.bmBitsPixel);

        // A device bitmap takes the depth of the display, so only its size is checked.
        OwnedBitmap ddb(LoadBitmapResource(b.id, LR_DEFAULTCOLOR));
        ASSERT_TRUE(ddb.Get());
        ASSERT_TRUE(GetObjectA(ddb.Get(), sizeof bm, &bm));
        EXPECT_EQ(b.size, bm.bmWidth);
        EXPECT_EQ(b.size, bm.bmHeight);
    }
}

// Every pixel of a bitmap, row by row from the top.
struct Pixels {
    int size;
    std::vector<COLORREF> rgb;
    // The index is not checked, so x and y must lie between 0 and size - 1. With size 14, the
    // pixel at (13, 1) is element 27.
    COLORREF At(int x, int y) const { return rgb[static_cast<size_t>(y * size + x)]; }
};

Pixels ReadPixels(HBITMAP bitmap, int size)
{
    Pixels p = {size, {}};
    BitmapDC dc(bitmap);
    // Rows have to be the outer loop, since At expects the pixels row by row.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            p.rgb.push_back(dc.Pixel(x, y));
    return p;
}

Pixels ReadResource(WORD id, int size, UINT flags)
{
    // The colours are copied out before b deletes the bitmap on return, and the BitmapDC inside
    // ReadPixels is gone by then too.
    OwnedBitmap b(LoadBitmapResource(id, flags));
    return ReadPixels(b.Get(), size);
}

TEST(Picture, KeyColourIsTheBackgroundAroundAnEmblem)
{
    const Pixels dib = ReadResource(IDB_PICTURE, 32, LR_CREATEDIBSECTION);
    EXPECT_EQ(kPictureKey, dib.At(0, 0));
    EXPECT_EQ(kPictureKey, dib.At(31, 0));
    EXPECT_EQ(kPictureKey, dib.At(0, 31));
    EXPECT_EQ(kPictureKey, dib.At(31, 31));
    EXPECT_NE(kPictureKey, dib.At(16, 16)) << "the emblem covers the centre";

    int background = 0;
    std::set<COLORREF> colours;
    for (COLORREF c : dib.rgb) {
        background += c == kPictureKey;
        colours.insert(c);
    }
    // By integer division the limits are 204 and 512 of the 1024 pixels.
    EXPECT_GE(background, 32 * 32 / 5) << "enough background for the transparency to show";
    EXPECT_LE(background, 32 * 32 / 2);
    EXPECT_GE(colours.size(), 3u);

    const Pixels ddb = ReadResource(IDB_PICTURE, 32, LR_DEFAULTCOLOR);
    EXPECT_EQ(kPictureKey, ddb.At(0, 0));
}

TEST(Picture, EveryPixelIndexesThePalette)
{
    const RawResource raw = FindRaw(RT_BITMAP, IDB_PICTURE);
    ASSERT_TRUE(raw.data);
    const BITMAPINFOHEADER* h = reinterpret_cast<const BITMAPINFOHEADER*>(raw.data);
    ASSERT_EQ(8, h->biBitCount);
    // Zero in the header means the full 256 entries of an 8-bit palette.
    const DWORD colours = h->biClrUsed ? h->biClrUsed : 256;
    const BYTE* bits = raw.data + h->biSize + 4 * colours;
    const DWORD stride = Stride(32, 8);
    // The rows must end exactly where the resource ends; this also keeps the loop below inside the
    // data.
    ASSERT_EQ(bits + stride * 32, raw.data + raw.size);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_LT(bits[static_cast<DWORD>(y) * stride + x], colours) << x << ", " << y;
    // The top row of the picture is the last one stored.
    const RGBQUAD* palette = reinterpret_cast<const RGBQUAD*>(raw.data + h->biSize);
    // Row 31 starts 992 bytes into the pixel data. Its first byte is the index of the top-left
    // pixel's colour.
    const RGBQUAD key = palette[bits[31 * stride]];
    EXPECT_EQ(kPictureKey, RGB(key.rgbRed, key.rgbGreen, key.rgbBlue));
}

bool IsGreen(COLORREF c)
{
    // Green must lead both other channels by at least 60: RGB(40, 100, 40) passes, RGB(41, 100,
    // 40) does not, and neither does magenta.
    return GetGValue(c) >= GetRValue(c) + 60 && GetGValue(c) >= GetBValue(c) + 60;
}

int Lightness(COLORREF c)
{
    // A plain sum from 0 to 765, good for comparing two shades rather than for measuring
    // brightness as seen.
    return GetRValue(c) + GetGValue(c) + GetBValue(c);
}

// The arrow's pixels: true where a glyph is not magenta.
std::vector<bool> ArrowMask(const Pixels& p)
{
    std::vector<bool> mask;
    for (COLORREF c : p.rgb)
        mask.push_back(c != kMagenta);
    return mask;
}

TEST(TaskArrows, GreenArrowPointingRightOnMagenta)
{
    for (WORD id : {IDB_TASK_ARROW, IDB_TASK_ARROW_HOT}) {
        SCOPED_TRACE(id);
        const Pixels p = ReadResource(id, 14, LR_DEFAULTCOLOR);
        EXPECT_EQ(kMagenta, p.At(0, 0));
        EXPECT_EQ(kMagenta, p.At(13, 0));
        EXPECT_EQ(kMagenta, p.At(0, 13));
        EXPECT_EQ(kMagenta, p.At(13, 13));
        const std::vector<bool> mask = ArrowMask(p);
        std::vector<int> columnHeight(14, 0);
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x) {
                if (!mask[y * 14 + x])
                    continue;
                EXPECT_TRUE(IsGreen(p.At(x, y))) << x << ", " << y;
                // Row 0 is compared with row 13, and row 6 with row 7. Checking from arrow pixels
                // alone is enough, because the loop visits both halves and a pixel without its
                // mirror image fails when it is reached.
                EXPECT_EQ(mask[y * 14 + x], mask[(13 - y) * 14 + x]) << "symmetric about the middle row";
                ++columnHeight[x];
            }
        // A shaft on the left, then a head that narrows to its tip on the right.
        int tallest = 0;
        // The strict comparison keeps the leftmost of equally tall columns. Two tallest columns
        // side by side would then fail the narrowing check below.
        for (int x = 1; x < 14; ++x)
            if (columnHeight[x] > columnHeight[tallest])
                tallest = x;
        int tip = 13;
        // Walks back to the last column that holds arrow pixels. For an empty arrow it stops at 0,
        // and the check on tallest fails.
        while (tip > 0 && !columnHeight[tip])
            --tip;
        EXPECT_GT(tallest, 0);
        EXPECT_LT(columnHeight[0], columnHeight[tallest]);
        EXPECT_LT(columnHeight[tip], columnHeight[tallest] / 2);
        for (int x = tallest; x < tip; ++x)
            EXPECT_GT(columnHeight[x], columnHeight[x + 1]) << "the head narrows at column " << x;
    }
}

TEST(TaskArrows, HotArrowIsTheSameShapeInLighterGreen)
{
    const Pixels normal = ReadResource(IDB_TASK_ARROW, 14, LR_DEFAULTCOLOR);
    const Pixels hot = ReadResource(IDB_TASK_ARROW_HOT, 14, LR_DEFAULTCOLOR);
    EXPECT_EQ(ArrowMask(normal), ArrowMask(hot));
    // Both vectors hold 14 by 14 pixels in the same order, so one index means the same place in
    // each.
    for (size_t i = 0; i < normal.rgb.size(); ++i)
        if (normal.rgb[i] != kMagenta) {
            EXPECT_GT(Lightness(hot.rgb[i]), Lightness(normal.rgb[i])) << "pixel " << i;
        }
}

#pragma pack(push, 2)
// Packing to two bytes matters for the array access: the fields take 14 bytes, but with the
// DWORD's natural alignment the struct would be padded to 16 and the second entry read from the
// wrong offset.
struct GroupIconEntry {
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)
static_assert(sizeof(GroupIconEntry) == 14, "icon group entries are packed");

// At 96 dots per inch, then at 120 and 144.
const int kIconSizes[] = {32, 16, 40, 48};
const int kIconCount = sizeof kIconSizes / sizeof kIconSizes[0];

TEST(Icon, GroupHoldsOneImageOfEachSize)
{
    const RawResource group = FindRaw(RT_GROUP_ICON, IDI_APP);
    ASSERT_TRUE(group.data);
    const WORD* dir = reinterpret_cast<const WORD*>(group.data);
    EXPECT_EQ(0, dir[0]);
    EXPECT_EQ(1, dir[1]) << "icons, not cursors";
    ASSERT_EQ(kIconCount, dir[2]);
    ASSERT_EQ(6 + kIconCount * sizeof(GroupIconEntry), group.size);
    const GroupIconEntry* entries = reinterpret_cast<const GroupIconEntry*>(group.data + 6);
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        // The system's own choice of image for the size must be one made for it.
        const int id = LookupIconIdFromDirectoryEx(const_cast<BYTE*>(group.data), TRUE, size, size, LR_DEFAULTCOLOR);
        const RawResource image = FindRaw(RT_ICON, static_cast<WORD>(id));
        ASSERT_TRUE(image.data);
        const BITMAPINFOHEADER* h = reinterpret_cast<const BITMAPINFOHEADER*>(image.data);
        EXPECT_EQ(size, h->biWidth);
        EXPECT_EQ(2 * size, h->biHeight) << "colour and mask";
        EXPECT_EQ(8, h->biBitCount);
        bool listed = false;
        for (int i = 0; i < kIconCount; ++i)
            listed = listed || (entries[i].id == id && entries[i].width == size && entries[i].bytes == image.size);
        EXPECT_TRUE(listed);
    }
}

TEST(Icon, LoadsAtEverySizeWithATransparentCorner)
{
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        HICON icon = static_cast<HICON>(
            LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_APP), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        ASSERT_TRUE(icon);
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bm = {};
        GetObjectA(info.hbmColor, sizeof bm, &bm);
        EXPECT_EQ(size, bm.bmWidth);
        EXPECT_EQ(size, bm.bmHeight);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);

        HDC screen = GetDC(nullptr);
        OwnedBitmap canvas(CreateCompatibleBitmap(screen, size, size));
        ReleaseDC(nullptr, screen);
        {
            BitmapDC dc(canvas.Get());
            RECT all = {0, 0, size, size};
            FillRect(dc.Handle(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            ASSERT_TRUE(DrawIconEx(dc.Handle(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL));
            EXPECT_EQ(RGB(255, 255, 255), dc.Pixel(0, 0)) << "the corner lets the background through";
            EXPECT_NE(RGB(255, 255, 255), dc.Pixel(size / 2, size - size / 8)) << "the emblem is drawn";
        }
        DestroyIcon(icon);
    }
}

}  // namespace
