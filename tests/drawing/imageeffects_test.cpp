// The transparent copy, the engraved disabled look and the drop shadow, on
// small pictures, pixel by pixel.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "alphablendapi.h"
#include "dib.h"
#include "picture.h"

namespace {

// Draws small letter pictures through the static effects of CAlphaBlendApi and compares the
// destination pixel by pixel. The transparent copy and the disabled look go through ExpectEffect
// against grids written out by hand. The shadow is checked on plain backgrounds and with a single
// pixel, then against ReferenceShadowPixel, which computes it independently. The last two tests
// run the effects from the kEffects table with missing contexts and with sizes larger than the
// picture.
const COLORREF kBackground = RGB(10, 20, 30);
const int kDestCx = 7;
const int kDestCy = 6;

// In expected grids: '_' the destination as it was, 'S' and 'H' the button
// shadow and highlight colours, any other letter a picture colour.
COLORREF ExpectedColor(char letter)
{
    // The system colours are read at run time, so the grids hold under whatever colour scheme the
    // test machine uses.
    switch (letter) {
    case '_':
        return kBackground;
    case 'S':
        return GetSysColor(COLOR_BTNSHADOW);
    case 'H':
        return GetSysColor(COLOR_BTNHIGHLIGHT);
    default:
        return zz::LetterColor(letter);
    }
}

// The arguments are destination, picture, left, top, width, height and key colour.
typedef void (*Effect)(CDC*, CDC*, int, int, int, int, COLORREF);

struct EffectCase {
    const char* name;
    zz::Rows picture;
    // Needs kDestCy strings of kDestCx letters, because ExpectEffect indexes it without a bounds
    // check.
    zz::Rows expected;  // the whole destination, the picture placed at (1, 1)
};

void ExpectEffect(Effect effect, const EffectCase& c)
{
    SCOPED_TRACE(c.name);
    zz::Dib dest(kDestCx, kDestCy, kBackground);
    zz::Picture picture(dest.Dc(), c.picture);
    {
        // The wrapper detaches at the end of this scope, so the context still belongs to dest when
        // the pixels are read.
        zz::BorrowedDC dc(dest.Dc());
        effect(&dc, picture.Dc(), 1, 1, picture.Width(), picture.Height(), zz::kKey);
    }
    for (int y = 0; y < kDestCy; ++y)
        for (int x = 0; x < kDestCx; ++x)
            EXPECT_EQ(ExpectedColor(c.expected[y][x]), dest.Pixel(x, y)) << x << "," << y;
}

const zz::Rows kUntouched = {"_______", "_______", "_______", "_______", "_______", "_______"};

TEST(ImageEffects, TransparentCopyKeepsTheDestinationUnderKeyPixels)
{
    // The 'k' case shows that the key has to match exactly: one unit of red away, a pixel is
    // copied like any other.
    const EffectCase cases[] = {
        {"no key pixel", {"RG", "BR"}, {"_______", "_RG____", "_BR____", "_______", "_______", "_______"}},
        {"only key pixels", {"...", "..."}, kUntouched},
        {"key off by one", {"kR", "kk"}, {"_______", "_kR____", "_kk____", "_______", "_______", "_______"}},
        {"cross", {".R.", "RGR", ".R."}, {"_______", "__R____", "_RGR___", "__R____", "_______", "_______"}},
    };
    for (const EffectCase& c : cases)
        ExpectEffect(&CAlphaBlendApi::DrawTransparentImage, c);
}

TEST(ImageEffects, DisabledLookIsAShadowSilhouetteWithAHighlightRim)
{
    // The highlight silhouette sits one pixel right and down of the shadow one and shows just
    // where the shadow does not cover it. In the cross it would fill (3,2), (2,3), (3,3), (4,3)
    // and (3,4); the first two are shadow, which leaves three 'H'.
    const EffectCase cases[] = {
        {"no key pixel", {"RRR", "RGB"}, {"_______", "_SSS___", "_SSSH__", "__HHH__", "_______", "_______"}},
        {"only key pixels", {"...", "..."}, kUntouched},
        {"key off by one", {"kR"}, {"_______", "_SS____", "__HH___", "_______", "_______", "_______"}},
        {"cross", {".R.", "RGR", ".R."}, {"_______", "__S____", "_SSS___", "__SHH__", "___H___", "_______"}},
    };
    for (const EffectCase& c : cases)
        ExpectEffect(&CAlphaBlendApi::DrawDisabledImage, c);
}

COLORREF Scaled(COLORREF c, int x)
{
    // Truncates per channel, as the expected shadow does: 200 at 128 gives 25600 / 255 = 100.
    return RGB(GetRValue(c) * x / 255, GetGValue(c) * x / 255, GetBValue(c) * x / 255);
}

void DrawShadow(zz::Dib& dest, const zz::Rows& rows, POINT pt)
{
    zz::Picture picture(dest.Dc(), rows);
    zz::BorrowedDC dc(dest.Dc());
    CAlphaBlendApi::DrawImageShadow(&dc, picture.Dc(), CPoint(pt), picture.Width(), picture.Height(), zz::kKey);
}

TEST(ImageEffects, ShadowOverAUniformBackground)
{
    // A 7 x 7 picture at pt (8, 8): the silhouette covers (10, 10) to (16, 16).
    const COLORREF backgrounds[] = {RGB(255, 255, 255), RGB(200, 100, 50), RGB(0, 0, 0), RGB(7, 130, 254)};
    const zz::Rows square(7, "RRRRRRR");
    const RECT silhouette = {10, 10, 17, 17};
    for (COLORREF bg : backgrounds) {
        SCOPED_TRACE(testing::Message() << std::hex << "background 0x" << bg);
        zz::Dib dest(30, 30, bg);
        DrawShadow(dest, square, POINT{8, 8});
        for (int y = 0; y < dest.Height(); ++y)
            for (int x = 0; x < dest.Width(); ++x) {
                // Outside: how far from the silhouette; inside: minus how far from its edge.
                const int dx = std::max(silhouette.left - x, x - (silhouette.right - 1));
                const int dy = std::max(silhouette.top - y, y - (silhouette.bottom - 1));
                // The larger of the two is the distance in square rings: (18, 12) has dx 2 and dy
                // -2, so 2. A 5 x 5 kernel reaches two pixels, so from 3 on nothing may change,
                // and from -2 inwards it lies wholly on the silhouette and gives the full 128. The
                // rings between are left to ShadowMatchesTheKernelEverywhere.
                const int distance = std::max(dx, dy);
                if (distance >= 3) {
                    EXPECT_EQ(bg, dest.Pixel(x, y)) << x << "," << y;
                } else if (distance <= -2) {
                    EXPECT_EQ(Scaled(bg, 128), dest.Pixel(x, y)) << x << "," << y;
                }
            }
    }
    zz::Dib white(30, 30, RGB(255, 255, 255));
    DrawShadow(white, square, POINT{8, 8});
    // A literal value, so that this check does not lean on Scaled.
    EXPECT_EQ(RGB(128, 128, 128), white.Pixel(13, 13));
}

TEST(ImageEffects, ShadowOfOnePixelCentresTwoPixelsFromPt)
{
    // X = (8 x 128 + 72 x 255) / 80 = 242 at the centre.
    zz::Dib dest(12, 12, RGB(255, 255, 255));
    DrawShadow(dest, {"R"}, POINT{4, 4});
    EXPECT_EQ(RGB(242, 242, 242), dest.Pixel(6, 6));
    for (int y = 0; y < dest.Height(); ++y)
        for (int x = 0; x < dest.Width(); ++x)
            EXPECT_LE(GetRValue(dest.Pixel(6, 6)), GetRValue(dest.Pixel(x, y)));
    // Together the three comparisons make all four direct neighbours equal. Each has kernel weight
    // 6, which gives (6 x 128 + 74 x 255) / 80 = 245.
    EXPECT_EQ(dest.Pixel(5, 6), dest.Pixel(7, 6));
    EXPECT_EQ(dest.Pixel(6, 5), dest.Pixel(6, 7));
    EXPECT_EQ(dest.Pixel(5, 6), dest.Pixel(6, 5));
}

// The shadow straight from its definition: the silhouette in 128 on 255 with
// its top-left at pt + (2, 2), blurred by the 5 x 5 kernel (divisor 80), each
// channel scaled by the blur over the block pt to pt + (cx + 3, cy + 3).
COLORREF ReferenceShadowPixel(const zz::Rows& rows, POINT pt, int x, int y, COLORREF under)
{
    static const int kernel[5][5] = {
        {1, 2, 3, 2, 1}, {2, 4, 6, 4, 2}, {3, 6, 8, 6, 3}, {2, 4, 6, 4, 2}, {1, 2, 3, 2, 1},
    };
    const int cx = static_cast<int>(rows[0].size());
    const int cy = static_cast<int>(rows.size());
    // The silhouette starts two pixels in and the kernel reaches two further, so the last column
    // touched is pt.x + cx + 3. Beyond the block the blur would be 255 and change nothing.
    if (x < pt.x || y < pt.y || x >= pt.x + cx + 4 || y >= pt.y + cy + 4)
        return under;
    int sum = 0;
    for (int ky = 0; ky < 5; ++ky)
        for (int kx = 0; kx < 5; ++kx) {
            // The first 2 centres the kernel on the pixel, the second is the silhouette's offset.
            // For pt.x 4 and x 6 the middle cell gives 6 + 2 - 2 - 6 = 0, the picture's first
            // column.
            const int px = x + kx - 2 - (pt.x + 2);
            const int py = y + ky - 2 - (pt.y + 2);
            // The range tests must come before the lookup, since px and py run past the picture on
            // every side. Any letter but '.' casts a shadow, 'k' included.
            const bool inside = px >= 0 && py >= 0 && px < cx && py < cy && rows[py][px] != '.';
            sum += kernel[ky][kx] * (inside ? 128 : 255);
        }
    // The weights add up to 80, so the blur runs from 128, all inside, to 255, all outside.
    const int blur = sum / 80 > 255 ? 255 : sum / 80;
    return Scaled(under, blur);
}

COLORREF Gradient(int x, int y)
{
    // On the 20 x 18 DIB below, red and green do not wrap, so every pixel has its own colour and a
    // shadow scaling the wrong pixel shows up.
    return RGB(x * 11 % 256, y * 13 % 256, (x * y + 40) % 256);
}

TEST(ImageEffects, ShadowMatchesTheKernelEverywhere)
{
    // The second picture has no silhouette, so the gradient must come through unchanged.
    const zz::Rows pictures[] = {
        {"..RR..", ".RGGR.", "RGBBGR", ".R..R.", "R....k"},
        {"...", "..."},
    };
    // At (12, 10) the block of the larger picture runs past the right and bottom edges of the DIB.
    const POINT places[] = {{3, 4}, {0, 0}, {12, 10}};
    const int cx = 20;
    const int cy = 18;
    for (const zz::Rows& rows : pictures)
        for (const POINT& pt : places) {
            SCOPED_TRACE(testing::Message() << rows[0] << " at " << pt.x << "," << pt.y);
            zz::Dib dest(cx, cy);
            for (int y = 0; y < cy; ++y)
                for (int x = 0; x < cx; ++x)
                    SetPixelV(dest.Dc(), x, y, Gradient(x, y));
            DrawShadow(dest, rows, pt);
            int wrong = 0;
            for (int y = 0; y < cy; ++y)
                for (int x = 0; x < cx; ++x) {
                    const COLORREF expected = ReferenceShadowPixel(rows, pt, x, y, Gradient(x, y));
                    wrong += expected != dest.Pixel(x, y);
                    EXPECT_EQ(expected, dest.Pixel(x, y)) << x << "," << y;
                    // Ends the whole test at the sixth mismatch, so that one misplaced shadow does
                    // not flood the log.
                    if (wrong > 5)
                        return;
                }
        }
}

// Each effect as the controls call it, the picture's top-left at (1, 1).
struct NamedEffect {
    const char* name;
    void (*draw)(CDC* pDC, CDC* pImageDC, int cx, int cy);
};

// The shadow gets (0, 0), which puts its silhouette at (2, 2), one pixel right and down of a
// picture at (1, 1).
const NamedEffect kEffects[] = {
    {"transparent", [](CDC* d, CDC* i, int cx, int cy) { CAlphaBlendApi::DrawTransparentImage(d, i, 1, 1, cx, cy, zz::kKey); }},
    {"disabled", [](CDC* d, CDC* i, int cx, int cy) { CAlphaBlendApi::DrawDisabledImage(d, i, 1, 1, cx, cy, zz::kKey); }},
    {"shadow", [](CDC* d, CDC* i, int cx, int cy) { CAlphaBlendApi::DrawImageShadow(d, i, CPoint(0, 0), cx, cy, zz::kKey); }},
};

// Fits the fill to NamedEffect's signature. It stays out of kEffects, so the clipping test does
// not run it.
void FillThroughMask(CDC* pDC, CDC* pMaskDC, int cx, int cy)
{
    CAlphaBlendApi::FillThroughMask(pDC, pMaskDC, 1, 1, cx, cy, RGB(9, 9, 9));
}

// A missing context, or one without a device context, draws nothing and
// breaks nothing.
TEST(ImageEffects, MissingContextsDrawNothing)
{
    std::vector<NamedEffect> effects(std::begin(kEffects), std::end(kEffects));
    effects.push_back({"fill through mask", FillThroughMask});
    for (const NamedEffect& e : effects) {
        SCOPED_TRACE(e.name);
        zz::Dib dest(kDestCx, kDestCy, kBackground);
        zz::Picture picture(dest.Dc(), {"RG", "BR"});
        zz::BorrowedDC dc(dest.Dc());
        // Never attached, so it is a valid object whose m_hDC is null, the second way for a
        // context to be missing.
        CDC empty;
        e.draw(nullptr, picture.Dc(), 2, 2);
        e.draw(&empty, picture.Dc(), 2, 2);
        e.draw(&dc, nullptr, 2, 2);
        e.draw(&dc, &empty, 2, 2);
        // An empty rectangle exempts no pixel from the count.
        const RECT none = {0, 0, 0, 0};
        EXPECT_EQ(0, dest.CountOtherThan(kBackground, none));
    }
}

// A size beyond the picture draws what the picture holds, as its own size
// would, and nothing past it.
TEST(ImageEffects, SizeBeyondThePictureIsClippedToIt)
{
    const zz::Rows rows = {".R", "GB"};
    for (const NamedEffect& e : kEffects) {
        SCOPED_TRACE(e.name);
        zz::Dib exact(kDestCx + 4, kDestCy + 4, kBackground);
        // The extra four pixels leave room for a 5 x 5 size, whose shadow block would be 9 x 9, so
        // anything drawn past the picture lands on the DIB and is seen.
        zz::Dib beyond(kDestCx + 4, kDestCy + 4, kBackground);
        for (zz::Dib* dest : {&exact, &beyond}) {
            zz::Picture picture(dest->Dc(), rows);
            zz::BorrowedDC dc(dest->Dc());
            const int more = dest == &beyond ? 3 : 0;
            e.draw(&dc, picture.Dc(), picture.Width() + more, picture.Height() + more);
        }
        for (int y = 0; y < exact.Height(); ++y)
            for (int x = 0; x < exact.Width(); ++x)
                EXPECT_EQ(exact.Pixel(x, y), beyond.Pixel(x, y)) << x << "," << y;
    }
}

}  // namespace
