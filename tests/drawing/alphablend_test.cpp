// BlendRect and BlendFrame blend with constant alpha where msimg32.dll has
// AlphaBlend and leave the destination alone where it does not.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "alphablendapi.h"
#include "dib.h"
#include "test_config.h"

namespace {

// Drives CAlphaBlendApi on small DIBs of one or two plain colours and reads the pixels back.
// CanBlend decides what to expect: the mix worked out by Mix where blending is available, the
// untouched destination elsewhere. Near absorbs the rounding of partial alphas, while results that
// need no rounding are compared exactly. Pixels outside the target area must keep their colour
// either way.
const COLORREF kDest = RGB(0, 40, 200);
const COLORREF kSource = RGB(250, 120, 10);

bool CanBlend()
{
    // A further configuration in which blending is unavailable has to be named here too, or the
    // tests will expect mixed colours from it.
    return zz::Config() != "nomsimg32";
}

// The constant-alpha mix of source over destination; AlphaBlend may round
// either way, so comparisons allow one unit per channel.
COLORREF Mix(COLORREF src, COLORREF dst, int alpha)
{
    // The division truncates: at alpha 128 the blue of kSource over kDest is (10 x 128 + 200 x
    // 127) / 255 = 104.6, so 104 here where AlphaBlend may give 105.
    auto channel = [alpha](int s, int d) { return (s * alpha + d * (255 - alpha)) / 255; };
    return RGB(channel(GetRValue(src), GetRValue(dst)), channel(GetGValue(src), GetGValue(dst)),
               channel(GetBValue(src), GetBValue(dst)));
}

testing::AssertionResult Near(COLORREF expected, COLORREF actual)
{
    if (std::abs(GetRValue(expected) - GetRValue(actual)) <= 1 &&
        std::abs(GetGValue(expected) - GetGValue(actual)) <= 1 &&
        std::abs(GetBValue(expected) - GetBValue(actual)) <= 1)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::hex << "expected 0x" << expected << ", got 0x" << actual;
}

TEST(AlphaBlendApi, BlendRectClampsItsAlpha)
{
    struct AlphaCase {
        int alpha;
        int effective;
    };
    // Cut down to a byte instead of clamped, -5 would act as 251 and 300 as 44.
    const AlphaCase cases[] = {{-5, 0}, {0, 0}, {1, 1}, {128, 128}, {255, 255}, {300, 255}};
    CAlphaBlendApi api;
    const RECT block = {1, 1, 4, 4};
    for (const AlphaCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "alpha " << c.alpha);
        zz::Dib dest(6, 6, kDest);
        zz::Dib source(6, 6, kSource);
        api.BlendRect(dest.Dc(), block, source.Dc(), block, c.alpha);
        const COLORREF inside = CanBlend() ? Mix(kSource, kDest, c.effective) : kDest;
        for (const POINT& pt : {POINT{1, 1}, POINT{3, 3}}) {
            // At both ends one of the two colours drops out of the mix, so there is no rounding to
            // forgive.
            if (c.effective == 0 || c.effective == 255) {
                EXPECT_EQ(inside, dest.Pixel(pt.x, pt.y));
            } else {
                EXPECT_TRUE(Near(inside, dest.Pixel(pt.x, pt.y)));
            }
        }
        EXPECT_EQ(0, dest.CountOtherThan(kDest, block));
    }
}

TEST(AlphaBlendApi, BlendRectTakesTheSourceFromItsOwnRectangle)
{
    CAlphaBlendApi api;
    zz::Dib dest(6, 6, kDest);
    // Outside the 3 x 3 block the source has the destination's colour, so a blend reading it at
    // the target's coordinates would change nothing and fail below.
    zz::Dib source(10, 10, kDest);
    const RECT from = {5, 5, 8, 8};
    source.Fill(from, kSource);
    const RECT to = {1, 1, 4, 4};
    api.BlendRect(dest.Dc(), to, source.Dc(), from, 255);
    EXPECT_EQ(CanBlend() ? kSource : kDest, dest.Pixel(1, 1));
    EXPECT_EQ(CanBlend() ? kSource : kDest, dest.Pixel(3, 3));
    EXPECT_EQ(0, dest.CountOtherThan(kDest, to));
}

TEST(AlphaBlendApi, BlendFrameBlendsTheBorderBandOnce)
{
    // Side 2 and edge 3 on (0, 0, 10, 10): rows 0-2 and 7-9 whole, rows 3-6
    // at columns 0-1 and 8-9. A pixel blended twice would come out lighter.
    CAlphaBlendApi api;
    zz::Dib dest(10, 10, RGB(0, 0, 0));
    zz::Dib source(10, 10, RGB(255, 255, 255));
    api.BlendFrame(dest.Dc(), source.Dc(), 0, 0, 10, 10, 2, 3, 128);
    // One pass gives 128; a second would give (255 x 128 + 128 x 127) / 255 = 191, far outside
    // Near's tolerance.
    const COLORREF once = Mix(RGB(255, 255, 255), RGB(0, 0, 0), 128);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool band = y < 3 || y >= 7 || x < 2 || x >= 8;
            if (band && CanBlend()) {
                EXPECT_TRUE(Near(once, dest.Pixel(x, y))) << x << "," << y;
            } else {
                EXPECT_EQ(RGB(0, 0, 0), dest.Pixel(x, y)) << x << "," << y;
            }
        }
}

}  // namespace
