// The pipeline's mappings: theme state, cross-fade length, text format,
// classic frame state and the pulse glow, case by case.
#include <windows.h>
#include <vsstyle.h>
#include <gtest/gtest.h>

#include "buttonpaint.h"

namespace {

TEST(PaintDecisions, ThemeStateFirstMatchWins)
{
    struct Case {
        BOOL bEnabled, bPushed, bHot, bDefaultLook;
        int nState;
    };
    // From the second row to the fifth, the input that won the row before is cleared and the next
    // in rank takes over: pressed, hot, defaulted, normal. Disabled beats them all, as the first
    // row shows with every other input set.
    const Case cases[] = {
        {FALSE, TRUE, TRUE, TRUE, PBS_DISABLED},  {TRUE, TRUE, TRUE, TRUE, PBS_PRESSED},
        {TRUE, FALSE, TRUE, TRUE, PBS_HOT},       {TRUE, FALSE, FALSE, TRUE, PBS_DEFAULTED},
        {TRUE, FALSE, FALSE, FALSE, PBS_NORMAL},  {FALSE, FALSE, FALSE, FALSE, PBS_DISABLED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nState, ButtonPaint::ThemeState(c.bEnabled, c.bPushed, c.bHot, c.bDefaultLook))
            << c.bEnabled << c.bPushed << c.bHot << c.bDefaultLook;
}

TEST(PaintDecisions, CrossFadeLengthFromBothStates)
{
    struct Case {
        int nNew, nPrev, nFrames;
    };
    // The length depends on the direction: normal from hot takes 20 frames, hot from normal only
    // 2. Of these pairs, only leaving hot for normal or defaulted gets the long fade.
    const Case cases[] = {
        {PBS_NORMAL, PBS_HOT, 20},       {PBS_NORMAL, PBS_PRESSED, 4},    {PBS_NORMAL, PBS_DEFAULTED, 4},
        {PBS_NORMAL, PBS_DISABLED, 4},   {PBS_HOT, PBS_PRESSED, 4},       {PBS_HOT, PBS_NORMAL, 2},
        {PBS_HOT, PBS_DEFAULTED, 2},     {PBS_PRESSED, PBS_HOT, 2},       {PBS_PRESSED, PBS_NORMAL, 2},
        {PBS_DEFAULTED, PBS_HOT, 20},    {PBS_DEFAULTED, PBS_NORMAL, 2},  {PBS_DEFAULTED, PBS_PRESSED, 2},
        {PBS_DISABLED, PBS_NORMAL, 4},   {PBS_DISABLED, PBS_HOT, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nFrames, ButtonPaint::CrossFadeFrames(c.nNew, c.nPrev)) << c.nNew << " from " << c.nPrev;
}

TEST(PaintDecisions, TextFormatFromStyle)
{
    struct Case {
        DWORD dwStyle;
        UINT nFormat;
    };
    // BS_CENTER is BS_LEFT and BS_RIGHT together, and BS_VCENTER is BS_TOP and BS_BOTTOM, so each
    // pair must be read as a whole: testing BS_LEFT alone would align a centred label left. The
    // last row adds styles that must not affect the format.
    const Case cases[] = {
        {0, DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {BS_LEFT, DT_LEFT | DT_VCENTER | DT_SINGLELINE},
        {BS_RIGHT, DT_RIGHT | DT_VCENTER | DT_SINGLELINE},
        {BS_CENTER, DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {BS_TOP, DT_CENTER | DT_TOP | DT_SINGLELINE},
        {BS_BOTTOM, DT_CENTER | DT_BOTTOM | DT_SINGLELINE},
        {BS_VCENTER, DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {BS_MULTILINE, DT_CENTER | DT_VCENTER},
        {BS_RIGHT | BS_BOTTOM | BS_MULTILINE | BS_PUSHLIKE | WS_TABSTOP, DT_RIGHT | DT_BOTTOM},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nFormat, ButtonPaint::TextFormat(c.dwStyle)) << std::hex << c.dwStyle;
}

TEST(PaintDecisions, ClassicFrameState)
{
    struct Case {
        BOOL bEnabled, bPushed, bCheckedLook;
        UINT nState;
    };
    // The bits add up: 0x10 for a push button, 0x100 inactive, 0x200 pushed, 0x400 checked. So
    // 0x610 is a checked button that is also pushed.
    const Case cases[] = {
        {TRUE, FALSE, FALSE, 0x10},
        {TRUE, TRUE, FALSE, 0x210},
        {FALSE, FALSE, FALSE, 0x110},
        // A push-like button that is on: pushed through its check state.
        {TRUE, TRUE, TRUE, 0x610},
        // Disabled and on: inactive, still checked.
        {FALSE, FALSE, TRUE, 0x510},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nState, ButtonPaint::ClassicFrameState(c.bEnabled, c.bPushed, c.bCheckedLook))
            << c.bEnabled << c.bPushed << c.bCheckedLook;
}

TEST(PaintDecisions, PulseGlowRisesAndFallsWithinRange)
{
    // The glow climbs 12.5 a phase to 250 at phase 20 and falls back to 0 at phase 40. Even phases
    // give whole numbers, so rounding plays no part here.
    const int even[] = {0, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250,
                        225, 200, 175, 150, 125, 100, 75, 50, 25, 0};
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(even[i], ButtonPaint::PulseGlow(2 * i)) << 2 * i;
    // Halves round down on the way up and up on the way down: phase 1 turns 12.5 into 12, while
    // phase 21 turns 237.5 into 238, which is 250 less 12.
    const int odd[][2] = {{1, 12}, {3, 37}, {19, 237}, {21, 238}, {23, 213}, {39, 13}};
    for (const auto& p : odd)
        EXPECT_EQ(p[1], ButtonPaint::PulseGlow(p[0])) << p[0];
    // Starts and ends one phase outside the cycle, where the straight lines would give a negative
    // glow.
    for (int phase = -1; phase <= 41; ++phase) {
        EXPECT_LE(0, ButtonPaint::PulseGlow(phase));
        EXPECT_GE(250, ButtonPaint::PulseGlow(phase));
    }
}

}  // namespace
