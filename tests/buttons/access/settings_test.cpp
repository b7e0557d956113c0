// The user's display settings changed while the demo's first task dialog is
// open, one of its buttons being a custom-control object: the effect read
// from the screen's pixels. Each setting is changed for real, high contrast
// also through the library's own question where the system cannot switch it.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "buttonbehaviour.h"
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

// The pixels within nWidth of the edge of hWnd's client area.
Pixels Border(HWND hWnd, int nWidth)
{
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    Pixels pixels;
    HDC hdc = ::GetDC(hWnd);
    for (int y = 0; y < rc.bottom; ++y)
        for (int x = 0; x < rc.right; ++x)
            if (x < nWidth || y < nWidth || x >= rc.right - nWidth || y >= rc.bottom - nWidth)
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

// The colour most of the pixels show.
COLORREF MostCommon(const Pixels& pixels)
{
    std::map<COLORREF, int> counts;
    for (COLORREF p : pixels)
        ++counts[p];
    COLORREF crMost = CLR_INVALID;
    int nMost = 0;
    for (const auto& count : counts)
        if (count.second > nMost) {
            crMost = count.first;
            nMost = count.second;
        }
    return crMost;
}

// The first pixel in none of the system colours a classic face is drawn in,
// CLR_INVALID when there is none.
COLORREF FirstNonClassic(const Pixels& pixels)
{
    const int kClassicColors[] = {COLOR_BTNFACE,  COLOR_BTNTEXT,    COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT,
                                  COLOR_BTNSHADOW, COLOR_3DDKSHADOW, COLOR_WINDOWFRAME};
    for (COLORREF p : pixels) {
        bool bClassic = false;
        for (int nColor : kClassicColors)
            bClassic = bClassic || p == ::GetSysColor(nColor);
        if (!bClassic)
            return p;
    }
    return CLR_INVALID;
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
        ForceHighContrast(false);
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
        EXPECT_TRUE(script.Finished()) << "the steps did not all run";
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

HWND FindInstruction(HWND hDlg)
{
    for (HWND h = ::GetWindow(hDlg, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        char szText[32] = {};
        ::GetWindowTextA(h, szText, sizeof szText);
        if (lstrcmpA(szText, "instruction") == 0)
            return h;
    }
    return NULL;
}

// What the dialog shows in one setting: each read right after the switch,
// without waiting for a timer.
struct DialogLook {
    Pixels button;
    // The classic face's border, 4 pixels wide: short of the label, whose
    // edges the font smooths into other greys.
    Pixels buttonBorder;
    Pixels instruction;
    COLORREF crUpper = CLR_INVALID;
};

// High contrast switched on and off again by switchTo while the dialog is
// open: the themed button takes its classic face in the system colours,
// the upper area and the instruction the system's colours, and all returns.
class HighContrastTest : public SettingsTest
{
protected:
    void ExpectTakesEffectAtOnce(const std::function<void(HWND, bool)>& switchTo)
    {
        CZezuriZI2 yes;
        DialogLook themed, contrast, back;
        const auto look = [&](HWND hDlg, DialogLook* pLook) {
            ::UpdateWindow(hDlg);
            pLook->button = Shot(yes.m_hWnd);
            pLook->buttonBorder = Border(yes.m_hWnd, 4);
            pLook->crUpper = PixelAt(hDlg, 2, 2);
            if (HWND hInstruction = FindInstruction(hDlg))
                pLook->instruction = Shot(hInstruction);
        };
        std::vector<std::function<void(HWND)>> steps = Idle(5);
        steps.push_back([&](HWND hDlg) {
            look(hDlg, &themed);
            switchTo(hDlg, true);
            look(hDlg, &contrast);
        });
        steps = steps + Idle(3);
        steps.push_back([&](HWND hDlg) {
            switchTo(hDlg, false);
            look(hDlg, &back);
        });
        RunFirstDialog(yes, steps);

        ASSERT_FALSE(contrast.button.empty());
        ASSERT_FALSE(contrast.instruction.empty());
        EXPECT_NE(CLR_INVALID, FirstNonClassic(themed.buttonBorder)) << "the theme's frame";
        EXPECT_EQ(CLR_INVALID, FirstNonClassic(contrast.buttonBorder));
        EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), MostCommon(contrast.button));
        EXPECT_TRUE(Contains(contrast.button, ::GetSysColor(COLOR_BTNTEXT))) << "the label";
        EXPECT_EQ(::GetSysColor(COLOR_3DDKSHADOW), contrast.button.back()) << "the classic frame's outer corner";
        EXPECT_EQ(themed.button, back.button);

        EXPECT_NE(::GetSysColor(COLOR_WINDOW), themed.crUpper);
        EXPECT_EQ(::GetSysColor(COLOR_WINDOW), contrast.crUpper);
        EXPECT_EQ(themed.crUpper, back.crUpper);
        EXPECT_TRUE(Contains(themed.instruction, RGB(0, 50, 150)));
        EXPECT_FALSE(Contains(contrast.instruction, RGB(0, 50, 150)));
        EXPECT_TRUE(Contains(contrast.instruction, ::GetSysColor(COLOR_WINDOWTEXT)));
        EXPECT_EQ(themed.instruction, back.instruction);
    }
};

TEST_F(HighContrastTest, TakesEffectAtOnce)
{
    if (!SetHighContrast(false))
        GTEST_SKIP() << "this system cannot switch high contrast";
    ExpectTakesEffectAtOnce([](HWND, bool bOn) { SetHighContrast(bOn); });
}

// Where the system cannot switch it, the library's own question is made to
// answer and the dialog is told as the system tells its top-level windows.
TEST_F(HighContrastTest, ForcedTakesEffectAtOnce)
{
    ExpectTakesEffectAtOnce([](HWND hDlg, bool bOn) {
        ForceHighContrast(bOn);
        ::SendMessageA(hDlg, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    });
}

}  // namespace
