// After the exit clean-up the bridge gives its fixed answers, even for a
// theme handle that was opened while the library was loaded.
#include <windows.h>
#include <gtest/gtest.h>

#include "theme_fixture.h"
#include "themeapi.h"

namespace {

TEST(ThemeApiExit, EveryOperationGivesItsFixedAnswerAfterTheCleanUp)
{
    zz::ThemeWindows windows;
    HTHEME hTheme = g_themeApi.OpenThemeData(windows.Button(), L"Button");
    g_themeApi.Shutdown();
    zz::ExpectFixedAnswers(g_themeApi, hTheme, windows.Button());
    g_themeApi.Shutdown();
    zz::ExpectFixedAnswers(g_themeApi, hTheme, windows.Button());
}

}  // namespace
