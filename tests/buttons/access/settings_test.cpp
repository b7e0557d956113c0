// The user's display settings changed for real while the demo's first task
// dialog is open, one of its buttons being a custom-control object: the
// effect read from the screen's pixels.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "modal_script.h"
#include "resource.h"
#include "taskdialogqk.h"
#include "zezurizi2.h"

namespace {

typedef std::vector<COLORREF> Pixels;

// What hWnd's client area shows, row by row: read through its own DC, which
// Wine's window surface answers at once (the X server's copy lags behind).
Pixels Shot(HWND hWnd)
{
    ::UpdateWindow(hWnd);
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    Pixels pixels;
    HDC hdc = ::GetDC(hWnd);
    for (int y = 0; y < rc.bottom; ++y)
        for (int x = 0; x < rc.right; ++x)
            pixels.push_back(::GetPixel(hdc, x, y));
    ::ReleaseDC(hWnd, hdc);
    return pixels;
}

COLORREF PixelAt(HWND hWnd, int x, int y)
{
    HDC hdc = ::GetDC(hWnd);
    const COLORREF cr = ::GetPixel(hdc, x, y);
    ::ReleaseDC(hWnd, hdc);
    return cr;
}

bool Contains(const Pixels& pixels, COLORREF cr)
{
    for (COLORREF p : pixels)
        if (p == cr)
            return true;
    return false;
}

void SetAnimation(BOOL bOn)
{
    ::SystemParametersInfoA(SPI_SETCLIENTAREAANIMATION, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(bOn)),
                            SPIF_SENDCHANGE);
}

// FALSE where the system cannot switch it: Wine 8 refuses the setting
// (ERROR_INVALID_SPI_VALUE) and always answers that it is off.
BOOL SetHighContrast(bool bOn)
{
    HIGHCONTRASTA hc = {};
    hc.cbSize = sizeof hc;
    hc.dwFlags = bOn ? HCF_HIGHCONTRASTON : 0;
    return ::SystemParametersInfoA(SPI_SETHIGHCONTRAST, sizeof hc, &hc, SPIF_SENDCHANGE);
}

// The settings last for the Wine server's session: every test leaves them
// as it found them.
class SettingsTest : public ::testing::Test
{
protected:
    BOOL m_bAnimation = TRUE;
    void SetUp() override { ::SystemParametersInfoA(SPI_GETCLIENTAREAANIMATION, 0, &m_bAnimation, 0); }
    void TearDown() override
    {
        SetAnimation(m_bAnimation);
        SetHighContrast(false);
    }

    // Runs the first dialog with a custom-control object on its Yes button;
    // steps run one per 20 ms tick, a number n standing for n idle ticks.
    void RunFirstDialog(CZezuriZI2& yes, std::vector<std::function<void(HWND)>> steps)
    {
        CTaskDialogQK dlg(nullptr, nullptr, "ZezuriZI CTaskDialogQK Demo", "instruction", "content",
                          TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, MAKEINTRESOURCE(IDB_PICTURE));
        // The object learns the focus and its look from the messages after
        // it is attached: the focus comes back to the button, which paints.
        steps.insert(steps.begin(), [&](HWND hDlg) {
            yes.SubclassWindow(::GetDlgItem(hDlg, IDYES));
            ::SetFocus(::GetDlgItem(hDlg, IDNO));
        });
        steps.push_back([](HWND hDlg) { ::PostMessageA(hDlg, WM_COMMAND, IDNO, 0); });
        zz::ModalScript script(steps);
        EXPECT_EQ(IDNO, dlg.DoModal());
    }
};

std::vector<std::function<void(HWND)>> Idle(int nTicks)
{
    return std::vector<std::function<void(HWND)>>(nTicks, [](HWND) {});
}

std::vector<std::function<void(HWND)>> operator+(std::vector<std::function<void(HWND)>> a,
                                                  const std::vector<std::function<void(HWND)>>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct AnimationCase {
    BOOL bAnimation;
    bool bFades;  // the first paint of a new look still shows the old one
    bool bPulses;
};

// Wine's theme draws the hot and the default looks alike, so the pulse is
// seen in its phase; the cross-fade into the disabled look in the pixels.
class AnimationTest : public SettingsTest, public ::testing::WithParamInterface<AnimationCase>
{
};

TEST_P(AnimationTest, FadesAndPulseRunOnlyWithClientAreaAnimation)
{
    CZezuriZI2 yes;
    int nPulseBefore = -1, nPulseAfter = -1;
    Pixels changedAtOnce, changedLater;
    std::vector<std::function<void(HWND)>> steps = {[&](HWND) {
        SetAnimation(GetParam().bAnimation);
        yes.SetFocus();
    }};
    steps = steps + Idle(3);
    steps.push_back([&](HWND) { nPulseBefore = yes.m_nPulse; });
    steps = steps + Idle(10);
    steps.push_back([&](HWND) {
        nPulseAfter = yes.m_nPulse;
        yes.EnableWindow(FALSE);
        changedAtOnce = Shot(yes.m_hWnd);
    });
    steps = steps + Idle(25);
    steps.push_back([&](HWND) { changedLater = Shot(yes.m_hWnd); });
    RunFirstDialog(yes, steps);

    ASSERT_FALSE(changedLater.empty());
    EXPECT_EQ(GetParam().bFades, changedLater != changedAtOnce);
    EXPECT_EQ(GetParam().bPulses, nPulseAfter != nPulseBefore) << nPulseBefore << " to " << nPulseAfter;
}

INSTANTIATE_TEST_SUITE_P(Settings, AnimationTest,
                         ::testing::Values(AnimationCase{TRUE, true, true}, AnimationCase{FALSE, false, false}),
                         [](const ::testing::TestParamInfo<AnimationCase>& info) {
                             return std::string(info.param.bAnimation ? "On" : "Off");
                         });

// High contrast switched on and off again while the dialog is open: the
// button takes its classic face, the upper area and the instruction the
// system's colours, and all returns.
TEST_F(SettingsTest, HighContrastTakesEffectAtOnce)
{
    if (!SetHighContrast(false))
        GTEST_SKIP() << "this system cannot switch high contrast";
    CZezuriZI2 yes;
    Pixels themed, contrast, back, instructionBefore, instructionContrast;
    COLORREF crUpperBefore = 0, crUpperContrast = 0;
    const auto instruction = [](HWND hDlg) {
        HWND hText = NULL;
        for (HWND h = ::GetWindow(hDlg, GW_CHILD); h && !hText; h = ::GetWindow(h, GW_HWNDNEXT)) {
            char szText[32] = {};
            ::GetWindowTextA(h, szText, sizeof szText);
            if (lstrcmpA(szText, "instruction") == 0)
                hText = h;
        }
        return hText ? Shot(hText) : Pixels();
    };
    std::vector<std::function<void(HWND)>> steps = Idle(5);
    steps.push_back([&](HWND hDlg) {
        themed = Shot(yes.m_hWnd);
        crUpperBefore = PixelAt(hDlg, 2, 2);
        instructionBefore = instruction(hDlg);
        SetHighContrast(true);
    });
    steps = steps + Idle(3);
    steps.push_back([&](HWND hDlg) {
        contrast = Shot(yes.m_hWnd);
        crUpperContrast = PixelAt(hDlg, 2, 2);
        instructionContrast = instruction(hDlg);
        SetHighContrast(false);
    });
    steps = steps + Idle(3);
    steps.push_back([&](HWND) { back = Shot(yes.m_hWnd); });
    RunFirstDialog(yes, steps);

    ASSERT_FALSE(contrast.empty());
    EXPECT_NE(themed, contrast);
    EXPECT_EQ(::GetSysColor(COLOR_3DDKSHADOW), contrast.back()) << "the classic frame's outer corner";
    EXPECT_EQ(themed, back);
    EXPECT_NE(::GetSysColor(COLOR_WINDOW), crUpperBefore);
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), crUpperContrast);
    EXPECT_TRUE(Contains(instructionBefore, RGB(0, 50, 150)));
    EXPECT_FALSE(Contains(instructionContrast, RGB(0, 50, 150)));
    EXPECT_TRUE(Contains(instructionContrast, ::GetSysColor(COLOR_WINDOWTEXT)));
}

}  // namespace
