// Themed paints: which state is drawn, how a change of state cross-fades, the
// default button's pulse, and the themed look without blending; then what
// every paint does, themed or not: the disabled look, the parent's control
// colour, and buttons too small or labels too long for their face.
#include <windows.h>
#include <vsstyle.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alphablendapi.h"
#include "paint_fixture.h"

namespace {

using zz::Grey;
using zz::Host;

enum Look { kNormal, kHot, kPressed };

// The cursor and the press as a state needs them; the next paint sees them.
void Show(Host& host, CZezuriZI2& button, Look look)
{
    if (look == kNormal)
        host.MoveCursorAway();
    else
        host.MoveCursorOver(button.m_hWnd);
    button.m_nPushed = look == kPressed;
}

int Red(const zz::Dib& dib, int x, int y) { return GetRValue(dib.Pixel(x, y)); }

class ThemedPaint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!zz::Themed())
            GTEST_SKIP() << "classic in this configuration";
    }
    void Paint(CZezuriZI2& button) { zz::PaintInto(button, m_dib.Dc()); }
    void Paint(CZezuriZI& button) { zz::PaintInto(button, m_dib.Dc()); }

    Host m_host;
    zz::Dib m_dib{zz::kButtonCx, zz::kButtonCy};
};

TEST_F(ThemedPaint, FirstPaintNeverFades)
{
    const Look looks[] = {kNormal, kHot, kPressed};
    const int states[] = {PBS_NORMAL, PBS_HOT, PBS_PRESSED};
    for (int i = 0; i < 3; ++i) {
        zz::FlatFaces<CZezuriZI2> button;
        m_host.Attach(button, "");
        Show(m_host, button, looks[i]);
        Paint(button);
        EXPECT_EQ(states[i], button.m_nThemeState);
        EXPECT_EQ(0, button.m_nTransitionFrames);
        EXPECT_EQ(nullptr, button.m_pTransitionBmp);
    }
}

// The old look (white) fades out over the new one (black): the red channel
// of the face is the alpha of the old look, frame by frame.
TEST_F(ThemedPaint, StateChangesCrossFadeOnTheSchedule)
{
    struct Case {
        Look from, to;
        int nFrom, nTo;
        std::vector<int> alphas;
    };
    const Case cases[] = {
        {kHot, kNormal, PBS_HOT, PBS_NORMAL,
         {240, 228, 216, 204, 192, 180, 168, 156, 144, 132, 120, 108, 96, 84, 72, 60, 48, 36, 24, 12}},
        {kPressed, kHot, PBS_PRESSED, PBS_HOT, {248, 186, 124, 62}},
        {kHot, kPressed, PBS_HOT, PBS_PRESSED, {250, 125}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nTo);
        zz::FlatFaces<CZezuriZI2> button;
        m_host.Attach(button, "");
        button.m_crState[c.nFrom] = Grey(255);
        button.m_crState[c.nTo] = Grey(0);
        Show(m_host, button, c.from);
        Paint(button);
        Show(m_host, button, c.to);
        if (!zz::Animated()) {
            Paint(button);
            EXPECT_EQ(0, button.m_nTransitionFrames);
            EXPECT_EQ(0, Red(m_dib, 50, 15));
            continue;
        }
        for (int alpha : c.alphas) {
            Paint(button);
            EXPECT_EQ(c.nTo, button.m_nThemeState);
            EXPECT_NEAR(alpha, Red(m_dib, 50, 15), 1);
            zz::Tick(button);
        }
        EXPECT_EQ(250 / static_cast<int>(c.alphas.size()), button.m_nTransitionStep);
        EXPECT_EQ(0, button.m_nTransitionFrames);
        Paint(button);
        EXPECT_EQ(0, Red(m_dib, 50, 15));
        EXPECT_NE(nullptr, button.m_pTransitionBmp);
    }
}

TEST_F(ThemedPaint, FocusDrawsDefaultedOnlyOnTheCustomControl)
{
    CZezuriZI2 custom;
    CZezuriZI ownerDraw;
    m_host.Attach(custom, "Custom");
    m_host.Attach(ownerDraw, "Owner");
    custom.SetFocus();
    Paint(custom);
    EXPECT_EQ(PBS_DEFAULTED, custom.m_nThemeState);
    ownerDraw.SetFocus();
    Paint(ownerDraw);
    EXPECT_EQ(PBS_NORMAL, ownerDraw.m_nThemeState);
    ownerDraw.m_bDefault = TRUE;
    Paint(ownerDraw);
    EXPECT_EQ(PBS_DEFAULTED, ownerDraw.m_nThemeState);
}

// Default look black, hot look white: the middle of the face reads the glow.
TEST_F(ThemedPaint, DefaultButtonPulses)
{
    zz::FlatFaces<CZezuriZI2> button;
    m_host.Attach(button, "");
    button.m_crState[PBS_DEFAULTED] = Grey(0);
    button.m_crState[PBS_HOT] = Grey(255);
    button.m_bDefault = TRUE;
    Paint(button);
    ASSERT_EQ(PBS_DEFAULTED, button.m_nThemeState);
    std::vector<int> repaintedAt, repaintTicks;
    for (int tick = 0; tick < 90; ++tick) {
        zz::Tick(button);
        if (GetUpdateRect(button.m_hWnd, nullptr, FALSE)) {
            repaintedAt.push_back(button.m_nPulse);
            repaintTicks.push_back(tick);
        }
        ValidateRect(button.m_hWnd, nullptr);
        Paint(button);
        const int glow = Red(m_dib, 50, 15);
        EXPECT_LE(glow, 250);
        EXPECT_NEAR(zz::Animated() ? ButtonPaint::PulseGlow(button.m_nPulse) : 0, glow, 1) << button.m_nPulse;
    }
    if (!zz::Animated()) {
        EXPECT_TRUE(repaintedAt.empty());
        return;
    }
    ASSERT_LT(42u, repaintedAt.size());
    for (int phase : repaintedAt)
        EXPECT_EQ(0, phase % 2) << phase;
    // One full cycle: the 21 even phases, 40 and 0 on successive ticks,
    // every other phase two ticks apart.
    size_t wrap = 0;
    while (wrap < repaintedAt.size() && repaintedAt[wrap] != 40)
        ++wrap;
    ASSERT_LT(wrap + 21, repaintedAt.size());
    EXPECT_EQ(repaintTicks[wrap] + 1, repaintTicks[wrap + 1]);
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(2 * i, repaintedAt[wrap + 1 + i]);
        if (i > 0) {
            EXPECT_EQ(repaintTicks[wrap + i] + 2, repaintTicks[wrap + 1 + i]);
        }
    }
}

// A button whose own AlphaBlend binding fails under a working theme: the
// cross-fade and the pulse are missing, the faces and the label are not.
TEST_F(ThemedPaint, WithoutBlendingTheNewLookShowsAtOnce)
{
    CAlphaBlendApi::RefuseBinding(true);
    zz::FlatFaces<CZezuriZI2> button;
    CAlphaBlendApi::RefuseBinding(false);
    m_host.Attach(button, "Hi");
    button.m_crState[PBS_HOT] = Grey(255);
    button.m_crState[PBS_NORMAL] = Grey(200);
    button.m_crState[PBS_DEFAULTED] = Grey(200);
    Show(m_host, button, kHot);
    Paint(button);
    Show(m_host, button, kNormal);
    Paint(button);
    EXPECT_EQ(zz::Animated() ? 20 : 0, button.m_nTransitionFrames);
    EXPECT_EQ(200, Red(m_dib, 5, 15));
    const RECT label = {35, 5, 65, 25};
    EXPECT_LT(0, zz::CountDarkInRect(m_dib, label));

    button.m_nTransitionFrames = 0;
    button.m_bDefault = TRUE;
    for (int phase = 0; phase <= 40; phase += 5) {
        button.m_nPulse = phase;
        Paint(button);
        EXPECT_EQ(200, Red(m_dib, 5, 15)) << phase;
    }
}

// The system's own theme: the face, its transparent corner showing the
// parent, and the label all drawn.
TEST_F(ThemedPaint, SystemThemeFaceOverTheParent)
{
    CZezuriZI2 custom;
    CZezuriZI ownerDraw;
    m_host.Attach(custom, "HHHH");
    m_host.Attach(ownerDraw, "HHHH");
    for (CWnd* button : {static_cast<CWnd*>(&custom), static_cast<CWnd*>(&ownerDraw)}) {
        m_dib.Fill(zz::kPaper);
        if (button == &custom)
            Paint(custom);
        else
            Paint(ownerDraw);
        EXPECT_EQ(0, zz::CountInRect(m_dib, {0, 0, zz::kButtonCx, zz::kButtonCy}, zz::kPaper));
        // The theme's rounded corners: mostly the parent, a little frame.
        for (POINT corner : {POINT{0, 0}, POINT{zz::kButtonCx - 1, zz::kButtonCy - 1}}) {
            const COLORREF c = m_dib.Pixel(corner.x, corner.y);
            EXPECT_NEAR(GetRValue(zz::kParentColor), GetRValue(c), 40);
            EXPECT_NEAR(GetGValue(zz::kParentColor), GetGValue(c), 40);
            EXPECT_NEAR(GetBValue(zz::kParentColor), GetBValue(c), 40);
        }
        EXPECT_LT(10, zz::CountDarkInRect(m_dib, {30, 8, 70, 22}));
    }
}

// In every configuration a disabled button drops its default look and its
// press; themed, it draws the disabled state even when focused.
TEST(DisabledPaint, LosesTheDefaultLookAndThePress)
{
    Host host;
    zz::Dib dib(zz::kButtonCx, zz::kButtonCy);
    CZezuriZI2 custom;
    CZezuriZI ownerDraw;
    host.Attach(custom, "Custom");
    host.Attach(ownerDraw, "Owner");
    custom.SetFocus();
    custom.m_bDefault = ownerDraw.m_bDefault = TRUE;
    custom.m_nPushed = custom.m_nPressMode = 1;
    EnableWindow(custom.m_hWnd, FALSE);
    EnableWindow(ownerDraw.m_hWnd, FALSE);
    zz::PaintInto(custom, dib.Dc());
    zz::PaintInto(ownerDraw, dib.Dc());
    const int expected = zz::Themed() ? PBS_DISABLED : -1;
    EXPECT_EQ(expected, custom.m_nThemeState);
    EXPECT_EQ(expected, ownerDraw.m_nThemeState);
    EXPECT_FALSE(custom.m_bDefault);
    EXPECT_FALSE(ownerDraw.m_bDefault);
    EXPECT_FALSE(custom.m_bHot);
    EXPECT_EQ(0, custom.m_nPushed);
    EXPECT_EQ(0, custom.m_nPressMode);
}

// The parent's control-colour answer is asked for at every paint and kept
// for the classic background; a button without a parent keeps none.
TEST(ControlColour, AskedOfTheParentAtEveryPaint)
{
    Host host;
    zz::Dib dib(zz::kButtonCx, zz::kButtonCy);
    const HBRUSH brush = CreateSolidBrush(RGB(0, 200, 0));
    Host::CtlBrush() = brush;
    CZezuriZI2 custom;
    CZezuriZI ownerDraw;
    host.Attach(custom, "Custom");
    host.Attach(ownerDraw, "Owner");
    zz::PaintInto(custom, dib.Dc());
    zz::PaintInto(ownerDraw, dib.Dc());
    EXPECT_EQ(brush, custom.m_hCtlBrush);
    EXPECT_EQ(brush, ownerDraw.m_hCtlBrush);

    CZezuriZI2 orphan;
    orphan.SubclassWindow(CreateWindowExA(0, "ZzPaintButton", "", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr,
                                          GetModuleHandleA(nullptr), nullptr));
    orphan.m_hCtlBrush = brush;
    zz::PaintInto(orphan, dib.Dc());
    EXPECT_EQ(nullptr, orphan.m_hCtlBrush);
    DeleteObject(brush);
}

// Nothing to draw into, or a label far longer than the face: the paint
// finishes without harm, fades and pulses included.
TEST(OddInput, EmptyButtonsAndLongLabelsPaintSafely)
{
    Host host;
    zz::Dib dib(zz::kButtonCx, zz::kButtonCy);
    const std::string longText(100000, 'W');
    struct Case {
        int cx, cy;
        const char* text;
    };
    const Case cases[] = {{0, 0, "Empty"}, {1, 0, "Flat"}, {zz::kButtonCx, zz::kButtonCy, longText.c_str()}};
    for (const Case& c : cases) {
        CZezuriZI2 custom;
        CZezuriZI ownerDraw;
        host.Attach(custom, "", BS_MULTILINE, c.cx, c.cy);
        host.Attach(ownerDraw, "", 0, c.cx, c.cy);
        custom.SetWindowText(c.text);
        ownerDraw.SetWindowText(c.text);
        ASSERT_EQ(static_cast<int>(strlen(c.text)), custom.GetWindowTextLength());
        custom.m_bDefault = ownerDraw.m_bDefault = TRUE;
        for (int i = 0; i < 6; ++i) {
            custom.m_nPushed = i % 2;
            ownerDraw.SendMessage(BM_SETSTATE, i % 3 == 0);
            zz::PaintInto(custom, dib.Dc());
            zz::PaintInto(ownerDraw, dib.Dc());
            custom.m_nTransitionFrames = ownerDraw.m_nTransitionFrames = 0;
            custom.m_nPulse = ownerDraw.m_nPulse = 8 * i;
        }
        RedrawWindow(custom.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

}  // namespace
