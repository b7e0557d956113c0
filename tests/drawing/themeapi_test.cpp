// The bridge answers with the system's theme functions where UxTheme.dll is
// there and with its fixed answers where it is not.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "dib.h"
#include "test_config.h"
#include "theme_fixture.h"
#include "themeapi.h"

namespace {

// Runs the calls of g_themeApi against a real button and compares the answers with what the
// current configuration should give. Expected picks the row for zz::Config, and the fixture opens
// a theme before a test and closes it afterwards. Tests that need an open theme skip themselves
// when the handle is null, while the last one runs only in the two configurations without the
// library.
const int kPushButton = 1;
const int kFirstState = 1;
const int kLastState = 5;

struct ThemeExpectation {
    const char* config;
    BOOL appThemed;
    BOOL themeActive;
    bool opensTheme;
};

// The row named nostyles has the same answers as the two below it, but there the library itself is
// present.
const ThemeExpectation kExpectations[] = {
    {"win7", TRUE, TRUE, true},
    {"winxp", TRUE, TRUE, true},
    {"win2k", TRUE, TRUE, true},
    {"nostyles", FALSE, FALSE, false},
    {"nouxtheme", FALSE, FALSE, false},
    {"nomsimg32", FALSE, FALSE, false},
};

// An unknown name records a failure and still returns the first row, because the caller needs a
// valid reference.
const ThemeExpectation& Expected()
{
    const std::string config = zz::Config();
    for (const ThemeExpectation& e : kExpectations)
        if (config == e.config)
            return e;
    ADD_FAILURE() << "unknown configuration " << config;
    return kExpectations[0];
}

class ThemeApiTest : public ::testing::Test
{
protected:
    void SetUp() override { m_hTheme = g_themeApi.OpenThemeData(m_windows.Button(), L"Button"); }
    void TearDown() override
    {
        // A null handle is a normal result where no theme opens, and there is then nothing to
        // close.
        if (m_hTheme) {
            EXPECT_EQ(S_OK, g_themeApi.CloseThemeData(m_hTheme));
        }
    }

    zz::ThemeWindows m_windows;
    HTHEME m_hTheme = nullptr;
};

TEST_F(ThemeApiTest, AnswersMatchConfiguration)
{
    const ThemeExpectation& e = Expected();
    EXPECT_EQ(e.appThemed, g_themeApi.IsAppThemed());
    EXPECT_EQ(e.themeActive, g_themeApi.IsThemeActive());
    EXPECT_EQ(e.opensTheme, m_hTheme != nullptr);
}

TEST_F(ThemeApiTest, DrawingCallsReachTheSystem)
{
    if (!m_hTheme)
        GTEST_SKIP() << "no theme in this configuration";
    zz::Dib dib(100, 30, zz::kPaper);
    RECT rc = {0, 0, 100, 30};
    EXPECT_EQ(S_OK, g_themeApi.DrawThemeBackground(m_hTheme, dib.Dc(), kPushButton, kFirstState, &rc, nullptr));
    // One probe is in the middle of the button and one just below its top edge, so a partly
    // painted background fails.
    EXPECT_NE(zz::kPaper, dib.Pixel(50, 15));
    EXPECT_NE(zz::kPaper, dib.Pixel(50, 1));

    // Back to plain paper, so that the pixels counted next come from the text alone.
    dib.Fill(zz::kPaper);
    EXPECT_EQ(S_OK, g_themeApi.DrawThemeText(m_hTheme, dib.Dc(), kPushButton, kFirstState, L"HHHH", 4,
                                             DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0, &rc));
    const RECT none = {0, 0, 0, 0};
    EXPECT_LT(0, dib.CountOtherThan(zz::kPaper, none));

    dib.Fill(zz::kPaper);
    EXPECT_EQ(S_OK, g_themeApi.DrawThemeParentBackground(m_windows.Button(), dib.Dc(), &rc));
    // The colour can only have come from the parent's class brush.
    EXPECT_EQ(zz::kParentColor, dib.Pixel(50, 15));
}

TEST_F(ThemeApiTest, QueriesReachTheSystem)
{
    if (!m_hTheme)
        GTEST_SKIP() << "no theme in this configuration";
    zz::Dib dib(100, 30);
    RECT rc = {0, 0, 100, 30};
    // The same rectangle is input and output, so the call must cope with both being one object.
    EXPECT_EQ(S_OK, g_themeApi.GetThemeBackgroundContentRect(m_hTheme, dib.Dc(), kPushButton, kFirstState, &rc, &rc));
    // A margin of 3 on each side: 100 - 3 = 97 and 30 - 3 = 27.
    const RECT content = {3, 3, 97, 27};
    EXPECT_TRUE(EqualRect(&content, &rc));
    for (int state = kFirstState; state <= kLastState; ++state)
        EXPECT_TRUE(g_themeApi.IsThemeBackgroundPartiallyTransparent(m_hTheme, kPushButton, state)) << state;
}

TEST_F(ThemeApiTest, FixedAnswersWithoutTheLibrary)
{
    // The nostyles configuration is skipped as well, since real functions would receive the
    // made-up handle there.
    if (zz::Config() != "nouxtheme" && zz::Config() != "nomsimg32")
        GTEST_SKIP() << "UxTheme.dll is there";
    // No call may reach anything: even a handle that was never opened is safe.
    zz::ExpectFixedAnswers(g_themeApi, reinterpret_cast<HTHEME>(static_cast<INT_PTR>(1)), m_windows.Button());
}

}  // namespace
