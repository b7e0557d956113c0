// A cross-fade interrupted by the system: the button's theme stops opening
// (visual styles switched off for its window) or the system colours change
// while it runs. No fault, no handle lost, and once the fade has run out the
// button paints exactly as a fresh one does in the same state.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "buttonbehaviour.h"
#include "dib.h"
#include "handle_probe.h"
#include "zezurizi2.h"

namespace {

const int kWidth = 150;
const int kHeight = 40;

// An export of UxTheme, which the program has loaded; NULL without it.
template <class Fn>
Fn UxTheme(const char* pszName)
{
    const HMODULE hUxTheme = ::GetModuleHandleA("uxtheme.dll");
    return hUxTheme ? reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(hUxTheme, pszName))) : nullptr;
}

// Names of no theme switch the visual styles off for one window (Wine
// refuses empty ones with ERROR_INVALID_NAME), NULLs back on; the system
// then sends it WM_THEMECHANGED.
bool SwitchTheme(HWND h, bool bOn)
{
    const auto pfn = UxTheme<HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR)>("SetWindowTheme");
    return pfn && SUCCEEDED(bOn ? pfn(h, nullptr, nullptr) : pfn(h, L" ", L" "));
}

bool ThemeOpens(HWND h)
{
    const auto pfnOpen = UxTheme<HTHEME(WINAPI*)(HWND, LPCWSTR)>("OpenThemeData");
    const auto pfnClose = UxTheme<HRESULT(WINAPI*)(HTHEME)>("CloseThemeData");
    const HTHEME hTheme = pfnOpen && pfnClose ? pfnOpen(h, L"Button") : nullptr;
    if (hTheme)
        pfnClose(hTheme);
    return hTheme != nullptr;
}

void Pump()
{
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&msg);
}

// The pointer over the middle of pButton (or away from it), once the system
// tells so: Wine moves it asynchronously.
bool PointAt(CZezuriZI2* pButton, bool bOver)
{
    RECT rc;
    pButton->GetWindowRect(&rc);
    if (bOver)
        ::SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    else
        ::SetCursorPos(2, 2);
    for (int i = 0; i < 200; ++i) {
        if ((pButton->HitTestCursor() != FALSE) == bOver)
            return true;
        Pump();
        ::Sleep(10);
    }
    return false;
}

// A real paint, read back from the window: the custom control draws in
// WM_PAINT alone.
std::vector<DWORD> Face(HWND h)
{
    zz::Dib dib(kWidth, kHeight, RGB(1, 2, 3));
    ::RedrawWindow(h, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    const HDC hdc = ::GetDC(h);
    ::BitBlt(dib.Dc(), 0, 0, kWidth, kHeight, hdc, 0, 0, SRCCOPY);
    ::ReleaseDC(h, hdc);
    ::GdiFlush();
    std::vector<DWORD> face;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            face.push_back(dib.Pixel(x, y));
    return face;
}

// A themed system from Vista on, with client-area animation.
bool FadesHere(HWND h)
{
    CZezuriZI2 probe;
    return ThemeOpens(h) && ClientAreaAnimationOn() && probe.IsVistaOrLater();
}

class InterruptedFade : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, NULL, "parent", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, NULL, NULL));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    CZezuriZI2* Make(int nIndex)
    {
        const HWND h = ::CreateWindowExA(0, "CZezuriZI2", "Fade", WS_CHILD | WS_VISIBLE, 10, 10 + 50 * nIndex,
                                         kWidth, kHeight, m_parent.m_hWnd, reinterpret_cast<HMENU>(10 + nIndex),
                                         NULL, NULL);
        return h ? static_cast<CZezuriZI2*>(CWnd::FromHandlePermanent(h)) : nullptr;
    }

    // Painted away from the pointer, then hot under it: the fade from the
    // normal look starts.
    static bool StartFade(CZezuriZI2* pButton)
    {
        EXPECT_TRUE(PointAt(pButton, false));
        Face(pButton->m_hWnd);
        EXPECT_TRUE(PointAt(pButton, true));
        pButton->SendMessage(WM_TIMER, 200);
        Face(pButton->m_hWnd);
        return pButton->m_nTransitionFrames > 0;
    }

    // Every frame of the fade stepped, then the face.
    static std::vector<DWORD> FaceAfterFade(CZezuriZI2* pButton)
    {
        for (int i = 0; i < 100 && pButton->m_nTransitionFrames > 0; ++i) {
            pButton->SendMessage(WM_TIMER, 200);
            Face(pButton->m_hWnd);
        }
        EXPECT_EQ(0, pButton->m_nTransitionFrames) << "the fade ran out";
        Pump();
        return Face(pButton->m_hWnd);
    }

    CWnd m_parent;
};

// Handles counted after each of four rounds: the first warms what the
// process and the system make once (Wine keeps objects of its own for theme
// switches and colour changes besides). Under load Wine sometimes makes a few
// of those once only in a later round, so one more drop is let pass; a leak
// loses again in every round.
template <class Round>
void ExpectFlatOverRounds(Round round)
{
    LONG nFree[4];
    for (LONG& n : nFree) {
        round();
        Pump();
        n = zz::GdiHandlesFree();
    }
    std::printf("GDI handles free after each round: %ld, %ld, %ld, %ld\n", nFree[0], nFree[1], nFree[2], nFree[3]);
    EXPECT_TRUE(nFree[1] == nFree[2] || nFree[2] == nFree[3]) << "GDI handles lost";
}

TEST_F(InterruptedFade, ThemeThatStopsOpening)
{
    if (!FadesHere(m_parent.m_hWnd))
        GTEST_SKIP() << "no cross-fade here";
    ExpectFlatOverRounds([&] {
        CZezuriZI2* pButton = Make(0);
        ASSERT_TRUE(pButton);
        ASSERT_TRUE(StartFade(pButton));
        ASSERT_TRUE(SwitchTheme(pButton->m_hWnd, false));
        ASSERT_FALSE(ThemeOpens(pButton->m_hWnd));
        const std::vector<DWORD> classic = FaceAfterFade(pButton);

        // A fresh button without a theme, hot from its first paint.
        CZezuriZI2* pFresh = Make(1);
        ASSERT_TRUE(pFresh);
        ASSERT_TRUE(SwitchTheme(pFresh->m_hWnd, false));
        ASSERT_TRUE(PointAt(pFresh, true));
        pFresh->SendMessage(WM_TIMER, 200);
        EXPECT_EQ(Face(pFresh->m_hWnd), classic) << "the classic face, no trace of the fade";
        pFresh->DestroyWindow();

        // Themed again, hot: the themed face once any fade has run out, as
        // a fresh themed button's.
        ASSERT_TRUE(PointAt(pButton, true));
        pButton->SendMessage(WM_TIMER, 200);
        ASSERT_TRUE(SwitchTheme(pButton->m_hWnd, true));
        const std::vector<DWORD> themed = FaceAfterFade(pButton);
        CZezuriZI2* pThemed = Make(1);
        ASSERT_TRUE(pThemed);
        ASSERT_TRUE(PointAt(pThemed, true));
        pThemed->SendMessage(WM_TIMER, 200);
        EXPECT_EQ(FaceAfterFade(pThemed), themed) << "the themed face, no trace of the classic one";
        PointAt(pButton, false);
        pThemed->DestroyWindow();
        pButton->DestroyWindow();
    });
}

// The colours change under a running fade: the button hears it as a child of
// a dialog or frame does (the system tells top-level windows alone).
TEST_F(InterruptedFade, SystemColoursThatChange)
{
    if (!FadesHere(m_parent.m_hWnd))
        GTEST_SKIP() << "no cross-fade here";
    const int kElements[] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW};
    COLORREF crOld[3], crNew[3];
    for (int i = 0; i < 3; ++i) {
        crOld[i] = ::GetSysColor(kElements[i]);
        crNew[i] = crOld[i] ^ RGB(0x40, 0x20, 0x60);
    }
    ExpectFlatOverRounds([&] {
        CZezuriZI2* pButton = Make(0);
        ASSERT_TRUE(pButton);
        ASSERT_TRUE(StartFade(pButton));
        ASSERT_TRUE(::SetSysColors(3, kElements, crNew));
        pButton->SendMessage(WM_SYSCOLORCHANGE);
        const std::vector<DWORD> after = FaceAfterFade(pButton);

        CZezuriZI2* pFresh = Make(1);
        ASSERT_TRUE(pFresh);
        EXPECT_TRUE(PointAt(pFresh, true));
        pFresh->SendMessage(WM_TIMER, 200);
        EXPECT_EQ(Face(pFresh->m_hWnd), after) << "the new colours, no trace of the old look";
        ::SetSysColors(3, kElements, crOld);
        pButton->SendMessage(WM_SYSCOLORCHANGE);
        PointAt(pFresh, false);
        pFresh->DestroyWindow();
        pButton->DestroyWindow();
    });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(crOld[i], ::GetSysColor(kElements[i])) << "colours put back";
}

}  // namespace
