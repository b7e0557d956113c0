// Windows and checks shared by the bridge's test programs.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>

#include "dib.h"
#include "themeapi.h"

namespace zz {

// Supplies a real parent and button for theme calls, and one routine that checks the answers a
// CThemeApi gives when it has no theme functions to use. The two colours tell results apart:
// kPaper is what a test DIB starts with, and kParentColor appears only once the parent's
// background has been painted.
const COLORREF kParentColor = RGB(10, 200, 30);
const COLORREF kPaper = RGB(1, 2, 3);

// A parent whose class brush paints kParentColor, with a 100 x 30 push
// button at its top-left.
class ThemeWindows
{
public:
    // The parent lacks WS_VISIBLE, so the windows do not appear on the screen.
    ThemeWindows()
        : m_brush(CreateSolidBrush(kParentColor)),
          m_parent(CreateWindowExA(0, RegisterParent(m_brush), "parent", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                   nullptr, nullptr, GetModuleHandleA(nullptr), nullptr)),
          m_button(CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 100, 30,
                                   m_parent, nullptr, GetModuleHandleA(nullptr), nullptr))
    {
    }
    ~ThemeWindows()
    {
        // Destroying the parent destroys the button with it. This comes first because a class
        // cannot be unregistered while one of its windows exists.
        DestroyWindow(m_parent);
        UnregisterClassA(kClassName, GetModuleHandleA(nullptr));
        DeleteObject(m_brush);
    }
    // A copy would destroy the same windows a second time.
    ThemeWindows(const ThemeWindows&) = delete;
    ThemeWindows& operator=(const ThemeWindows&) = delete;

    HWND Button() const { return m_button; }

private:
    static constexpr const char* kClassName = "ThemeTestParent";
    // Returns the class name so that registration happens while the arguments of CreateWindowExA
    // are evaluated, before the window needs the class.
    static const char* RegisterParent(HBRUSH brush)
    {
        WNDCLASSA wc = {};
        // DefWindowProcA answers the erase message by filling with the class brush.
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = brush;
        wc.lpszClassName = kClassName;
        RegisterClassA(&wc);
        return kClassName;
    }

    // Members are initialised in this order: the class needs the brush, and the button needs its
    // parent.
    HBRUSH m_brush;
    HWND m_parent;
    HWND m_button;
};

// Every operation gives its fixed answer and leaves the context and the
// output rectangle as they were, whatever handle it is given.
inline void ExpectFixedAnswers(const CThemeApi& api, HTHEME hTheme, HWND hwnd)
{
    Dib dib(100, 30, kPaper);
    const RECT all = {0, 0, 100, 30};
    // Sevens match no plausible content rectangle, so a write by the failing call would be seen.
    RECT content = {7, 7, 7, 7};
    RECT parent = all;
    EXPECT_EQ(nullptr, api.OpenThemeData(hwnd, L"Button"));
    EXPECT_EQ(E_FAIL, api.CloseThemeData(hTheme));
    EXPECT_EQ(E_FAIL, api.DrawThemeBackground(hTheme, dib.Dc(), 1, 1, &all, nullptr));
    EXPECT_EQ(E_FAIL, api.DrawThemeText(hTheme, dib.Dc(), 1, 1, L"Hello", 5, DT_LEFT, 0, &all));
    EXPECT_EQ(E_FAIL, api.GetThemeBackgroundContentRect(hTheme, dib.Dc(), 1, 1, &all, &content));
    EXPECT_FALSE(api.IsThemeBackgroundPartiallyTransparent(hTheme, 1, 1));
    EXPECT_FALSE(api.IsThemeActive());
    EXPECT_FALSE(api.IsAppThemed());
    EXPECT_EQ(E_FAIL, api.DrawThemeParentBackground(hwnd, dib.Dc(), &parent));
    const RECT none = {0, 0, 0, 0};
    EXPECT_EQ(0, dib.CountOtherThan(kPaper, none));
    const RECT untouched = {7, 7, 7, 7};
    EXPECT_TRUE(EqualRect(&untouched, &content));
}

}  // namespace zz
