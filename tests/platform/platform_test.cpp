// The runner's platform configurations really take effect: each one changes
// what the system answers, and nothing else.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

#include "test_config.h"

namespace {

typedef BOOL(WINAPI* BoolFn)();

struct ThemeAnswers {
    bool loaded;
    BOOL appThemed;
    BOOL themeActive;
};

ThemeAnswers AskUxTheme()
{
    ThemeAnswers a = {false, FALSE, FALSE};
    HMODULE h = LoadLibraryA("UxTheme.dll");
    if (!h)
        return a;
    a.loaded = true;
    BoolFn isAppThemed = reinterpret_cast<BoolFn>(reinterpret_cast<void*>(GetProcAddress(h, "IsAppThemed")));
    BoolFn isThemeActive = reinterpret_cast<BoolFn>(reinterpret_cast<void*>(GetProcAddress(h, "IsThemeActive")));
    a.appThemed = isAppThemed ? isAppThemed() : FALSE;
    a.themeActive = isThemeActive ? isThemeActive() : FALSE;
    FreeLibrary(h);
    return a;
}

TEST(Platform, VersionMatchesConfiguration)
{
    OSVERSIONINFOA vi = {};
    vi.dwOSVersionInfoSize = sizeof vi;
    ASSERT_TRUE(GetVersionExA(&vi));
    EXPECT_EQ(static_cast<DWORD>(VER_PLATFORM_WIN32_NT), vi.dwPlatformId);
    const std::string c = zz::Config();
    if (c == "winxp") {
        EXPECT_EQ(5u, vi.dwMajorVersion);
        EXPECT_EQ(1u, vi.dwMinorVersion);
    } else if (c == "win2k") {
        EXPECT_EQ(5u, vi.dwMajorVersion);
        EXPECT_EQ(0u, vi.dwMinorVersion);
    } else {
        EXPECT_EQ(6u, vi.dwMajorVersion);
        EXPECT_EQ(1u, vi.dwMinorVersion);
    }
    // The low byte of GetVersion is the major version, as the font override reads it.
    EXPECT_EQ(vi.dwMajorVersion, static_cast<DWORD>(LOBYTE(LOWORD(GetVersion()))));
}

TEST(Platform, VisualStylesMatchConfiguration)
{
    const ThemeAnswers a = AskUxTheme();
    const std::string c = zz::Config();
    if (c == "nouxtheme" || c == "nomsimg32") {
        EXPECT_FALSE(a.loaded);
        return;
    }
    ASSERT_TRUE(a.loaded);
    const BOOL on = c == "nostyles" ? FALSE : TRUE;
    EXPECT_EQ(on, a.appThemed);
    EXPECT_EQ(on, a.themeActive);
}

TEST(Platform, CommonControlsMatchConfiguration)
{
    // Version 6 command links take a note; the older buttons know no such thing.
    HWND button = CreateWindowExA(0, "BUTTON", "probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE | BS_COMMANDLINK,
                                  10, 10, 100, 30, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, button);
    UpdateWindow(button);  // painting a button must not abort the program
    const BOOL noteTaken = static_cast<BOOL>(SendMessageA(button, BCM_SETNOTE, 0, reinterpret_cast<LPARAM>(L"n")));
    DestroyWindow(button);
    const std::string c = zz::Config();
    EXPECT_EQ(c != "nouxtheme" && c != "nomsimg32", noteTaken != FALSE);
}

TEST(Platform, AlphaBlendMatchesConfiguration)
{
    HMODULE h = LoadLibraryA("msimg32.dll");
    if (zz::Config() == "nomsimg32") {
        EXPECT_EQ(nullptr, h);
        return;
    }
    ASSERT_NE(nullptr, h);
    EXPECT_NE(nullptr, reinterpret_cast<void*>(GetProcAddress(h, "AlphaBlend")));
    FreeLibrary(h);
}

TEST(Platform, WindowsAreCreatedAndDestroyedQuickly)
{
    // Guards the runner's unmanaged-window setting: a managed top-level
    // window under a bare X server stalls for seconds on destroy.
    const DWORD start = GetTickCount();
    for (int i = 0; i < 5; ++i) {
        HWND w = CreateWindowExA(0, "STATIC", "probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 10, 10, 100, 50, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, w);
        DestroyWindow(w);
    }
    EXPECT_LT(GetTickCount() - start, 4000u) << "window destroy stalls: is Wine's Managed setting on?";
}

TEST(Platform, ACrashEndsTheProgramAtOnce)
{
    // Without the runner's crash setting the crash dialog would wait, unseen,
    // until ctest's timeout.
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string cmd = std::string("\"") + path + "\" --crash";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 30000));
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    EXPECT_NE(0u, code);
    if (code == STILL_ACTIVE)
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

TEST(Platform, DoublesRoundToDouble)
{
    volatile double a = 212, b = 212;
    EXPECT_EQ(211, static_cast<int>(a * 0.7 + b * 0.3));
}

// The caption buttons' glyphs come from this font; where Wine does not find
// it, every close box shows an "r".
TEST(Platform, CaptionGlyphFontIsPresent)
{
    const HFONT hFont = CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SYMBOL_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Marlett");
    ASSERT_NE(nullptr, hFont);
    const HDC hdc = CreateCompatibleDC(nullptr);
    const HGDIOBJ hOld = SelectObject(hdc, hFont);
    char szFace[LF_FACESIZE] = "";
    GetTextFaceA(hdc, sizeof szFace, szFace);
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    DeleteObject(hFont);
    EXPECT_STREQ("Marlett", szFace);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--crash") {
        volatile int* volatile p = nullptr;
        return *p;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
