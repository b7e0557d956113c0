// InvalidateIfWindow asks a live window for a full repaint with erase and
// does nothing for a window that is not there.
#include <windows.h>
#include <gtest/gtest.h>

#include "invalidateifwindow.h"

namespace {

int g_erasures = 0;

LRESULT CALLBACK CountErasures(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_ERASEBKGND)
        ++g_erasures;
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

HWND MakeWindow()
{
    static const char kClass[] = "InvalidateTestWindow";
    WNDCLASSA wc = {};
    wc.lpfnWndProc = CountErasures;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassA(&wc);
    return CreateWindowExA(0, kClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 60, 40, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

TEST(InvalidateIfWindow, LiveWindowRepaintsAllOfItsClientWithErase)
{
    HWND hWnd = MakeWindow();
    ASSERT_NE(nullptr, hWnd);
    UpdateWindow(hWnd);
    RECT update;
    ASSERT_FALSE(GetUpdateRect(hWnd, &update, FALSE));

    InvalidateIfWindow(hWnd);
    RECT client;
    GetClientRect(hWnd, &client);
    ASSERT_TRUE(GetUpdateRect(hWnd, &update, FALSE));
    EXPECT_TRUE(EqualRect(&client, &update));
    g_erasures = 0;
    UpdateWindow(hWnd);
    EXPECT_EQ(1, g_erasures);
    DestroyWindow(hWnd);
}

TEST(InvalidateIfWindow, MissingOrDestroyedWindowInvalidatesNothing)
{
    // InvalidateRect with no window would repaint every window there is.
    HWND hWatched = MakeWindow();
    HWND hGone = MakeWindow();
    DestroyWindow(hGone);
    UpdateWindow(hWatched);
    InvalidateIfWindow(nullptr);
    InvalidateIfWindow(hGone);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(hWatched, &update, FALSE));
    DestroyWindow(hWatched);
}

}  // namespace
