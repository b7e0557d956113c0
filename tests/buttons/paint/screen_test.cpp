// Real paints on the screen: no erased or half-drawn state ever shows, and
// thousands of paints with fades and pulses leave no GDI object behind.
#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include "handle_probe.h"
#include "paint_fixture.h"

namespace {

using zz::Host;

// The tests paint this over the button, then look for it at (50, 15): still there means the screen
// is untouched, gone means the finished paint has arrived.
const COLORREF kSentinel = RGB(250, 0, 250);

// While the hooks draw, the screen must still show what was there before,
// and the hooks must be drawing into memory.
template <class TButton>
class ScreenWatcher : public TButton
{
public:
    void DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent, CRect rcText,
                           UINT nFormat, BOOL bEnabled) override
    {
        // Sampled through a separate window DC, not pDC, and before the base class draws, so the
        // pixel shows what a user would see in mid-paint.
        HDC screen = GetDC(this->m_hWnd);
        m_crDuringPaint = GetPixel(screen, 50, 15);
        ReleaseDC(this->m_hWnd, screen);
        m_dwTargetType = GetObjectType(pDC->m_hDC);
        ++m_nPaints;
        TButton::DrawButtonContent(pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat, bEnabled);
    }
    COLORREF m_crDuringPaint = 0;
    DWORD m_dwTargetType = 0;
    int m_nPaints = 0;
};

COLORREF ScreenPixel(HWND hwnd, int x, int y)
{
    HDC dc = GetDC(hwnd);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return c;
}

void FillOnScreen(HWND hwnd, COLORREF c)
{
    HDC dc = GetDC(hwnd);
    RECT rc;
    GetClientRect(hwnd, &rc);
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &rc, b);
    DeleteObject(b);
    ReleaseDC(hwnd, dc);
}

// The owner-draw flavour paints through its parent's reflection, so the
// parent is a framework window here.
class ScreenPaint : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_parent.SubclassWindow(m_host.Parent())); }
    // m_parent is declared after m_host and so is destroyed first; a CWnd still attached at that
    // point would destroy the host's window.
    void TearDown() override { m_parent.UnsubclassWindow(); }

    template <class TButton> void ExpectOneCopy(TButton& button)
    {
        FillOnScreen(button.m_hWnd, kSentinel);
        // Proves the fill can be read back; otherwise the checks below would say nothing about the
        // button.
        ASSERT_EQ(kSentinel, ScreenPixel(button.m_hWnd, 50, 15));
        EXPECT_NE(0, button.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(GetDC(button.m_hWnd))));
        // A non-zero answer only claims the erase was handled, so the pixel is read again to show
        // nothing was drawn.
        EXPECT_EQ(kSentinel, ScreenPixel(button.m_hWnd, 50, 15));
        // TRUE asks for an erase as well, so the paint takes the path that could flash.
        // UpdateWindow sends WM_PAINT before returning, which lets the counters be checked at
        // once.
        InvalidateRect(button.m_hWnd, nullptr, TRUE);
        UpdateWindow(button.m_hWnd);
        EXPECT_EQ(1, button.m_nPaints);
        EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), button.m_dwTargetType);
        EXPECT_EQ(kSentinel, button.m_crDuringPaint);
        EXPECT_NE(kSentinel, ScreenPixel(button.m_hWnd, 50, 15));
        EXPECT_TRUE(button.m_bTimerOn);
    }

    Host m_host;
    CWnd m_parent;
};

TEST_F(ScreenPaint, CustomControlCopiesOnceAndNeverErases)
{
    ScreenWatcher<CZezuriZI2> button;
    m_host.Attach(button, "");
    ExpectOneCopy(button);
}

TEST_F(ScreenPaint, OwnerDrawCopiesOnceAndNeverErases)
{
    ScreenWatcher<CZezuriZI> button;
    m_host.Attach(button, "");
    ExpectOneCopy(button);
}

TEST_F(ScreenPaint, OwnerDrawIgnoresOtherControlTypes)
{
    ScreenWatcher<CZezuriZI> button;
    m_host.Attach(button, "");
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_STATIC;
    dis.hwndItem = button.m_hWnd;
    dis.hDC = GetDC(button.m_hWnd);
    button.DrawItem(&dis);
    button.DrawItem(nullptr);
    ReleaseDC(button.m_hWnd, dis.hDC);
    // Zero covers both calls, the wrong control type and the null pointer.
    EXPECT_EQ(0, button.m_nPaints);
    EXPECT_TRUE(button.m_bTimerOn);
}

TEST_F(ScreenPaint, ThousandsOfPaintsLeaveNoObjectBehind)
{
    CZezuriZI2 custom;
    CZezuriZI ownerDraw;
    m_host.Attach(custom, "&Custom");
    m_host.Attach(ownerDraw, "&Owner");
    zz::Dib dib(zz::kButtonCx, zz::kButtonCy);
    auto round = [&](int i) {
        // Alternate pressed and default-pulsing, with every tick between.
        custom.m_nPushed = i % 7 == 0;
        custom.m_bDefault = TRUE;
        ownerDraw.m_bDefault = i % 5 != 0;
        // The periods 7, 5 and 9 share no factor, so a mix of states recurs only after 7 * 5 * 9 =
        // 315 rounds; 2000 rounds go through every mix at least six times.
        ownerDraw.SendMessage(BM_SETSTATE, i % 9 == 0);
        zz::Tick(custom);
        zz::Tick(ownerDraw);
        for (CWnd* w : {static_cast<CWnd*>(&custom), static_cast<CWnd*>(&ownerDraw)}) {
            w->Invalidate();
            w->UpdateWindow();
        }
        zz::PaintInto(custom, dib.Dc());
        zz::PaintInto(ownerDraw, dib.Dc());
    };
    // Warm-up: objects created once and then kept must exist before the baseline is taken, or they
    // would count as leaks.
    for (int i = 0; i < 50; ++i)
        round(i);
    const LONG before = zz::GdiHandlesFree();
    // A probe stuck at zero would let the final equality pass without proving anything.
    ASSERT_LT(1000, before);
    for (int i = 0; i < 2000; ++i)
        round(i);
    EXPECT_EQ(before, zz::GdiHandlesFree());
}

}  // namespace
