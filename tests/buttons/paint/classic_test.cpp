// Classic faces: the frame-control state and label rectangle the pipeline
// hands the hooks, the focused frame, the embossed disabled label and the
// background colour's source.
#include <windows.h>
#include <gtest/gtest.h>

#include "paint_fixture.h"

namespace {

using zz::Host;

// Records what the pipeline hands the classic hooks.
template <class TButton>
class Recorder : public TButton
{
public:
    // The state is stored before the call goes on to the base, which still draws the face and sets
    // prcContent, so recording changes nothing in the paint.
    void DrawClassicBackground(HDC hdcPaint, CDC* pDC, BOOL bFocused, UINT nState, CRect rcClient,
                               RECT* prcContent) override
    {
        m_nState = nState;
        TButton::DrawClassicBackground(hdcPaint, pDC, bFocused, nState, rcClient, prcContent);
    }
    // Takes the rectangle as the pipeline passed it; the base gets its own copy, so nothing it
    // does there reaches m_rcText.
    void DrawButtonText(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent, CRect rcText,
                        UINT nFormat, BOOL bEnabled, CString strText) override
    {
        m_rcText = rcText;
        TButton::DrawButtonText(pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat, bEnabled, strText);
    }
    UINT m_nState = 0;
    CRect m_rcText;
};

class ClassicPaint : public ::testing::Test
{
protected:
    // The expectations hold only without a theme. A skip in SetUp also keeps the test body from
    // running.
    void SetUp() override
    {
        if (zz::Themed())
            GTEST_SKIP() << "themed in this configuration";
    }
    Host m_host;
    zz::Dib m_dib{zz::kButtonCx, zz::kButtonCy};
};

TEST_F(ClassicPaint, FrameStateAndLabelRectangle)
{
    struct Case {
        const char* name;
        int nPushed;
        BOOL bEnabled;
        DWORD dwStyle;
        int nCheck;
        // A sum of DFCS_BUTTONPUSH 0x10, DFCS_INACTIVE 0x100, DFCS_PUSHED 0x200 and DFCS_CHECKED
        // 0x400. A push-like button that is on gives 0x610; disabling it swaps pushed for
        // inactive, 0x510.
        UINT nState;
        // The 100 by 30 client area shrinks to (4, 4, 96, 26); pushed, it moves to (5, 5, 97, 27)
        // and ends as (5, 4, 97, 27). The frame's pushed bit alone does not move it: the push-like
        // button that is on keeps its label in place.
        RECT rcText;
    };
    // The label: the client area shrunk by 4, moved by (1, 1) when pushed,
    // then its top raised by 1.
    const Case cases[] = {
        {"normal", 0, TRUE, 0, 0, 0x10, {4, 3, 96, 26}},
        {"pushed", 1, TRUE, 0, 0, 0x210, {5, 4, 97, 27}},
        {"disabled", 1, FALSE, 0, 0, 0x110, {4, 3, 96, 26}},
        {"push-like on", 0, TRUE, BS_PUSHLIKE, 1, 0x610, {4, 3, 96, 26}},
        {"push-like on, disabled", 0, FALSE, BS_PUSHLIKE, 1, 0x510, {4, 3, 96, 26}},
        {"check ignored without push-like", 0, TRUE, 0, 1, 0x10, {4, 3, 96, 26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new button for each case, so no recorded value carries over from the case before.
        Recorder<CZezuriZI2> button;
        m_host.Attach(button, "Label", c.dwStyle);
        button.m_nCheck = c.nCheck;
        button.m_nPushed = c.nPushed;
        EnableWindow(button.m_hWnd, c.bEnabled);
        zz::PaintInto(button, m_dib.Dc());
        EXPECT_EQ(c.nState, button.m_nState);
        EXPECT_EQ(CRect(c.rcText), button.m_rcText);
        // PBS_ states start at 1, so -1 can only mean that the classic paint left no theme state.
        EXPECT_EQ(-1, button.m_nThemeState);
    }
}

TEST_F(ClassicPaint, OwnerDrawReadsTheSystemButtonsState)
{
    Recorder<CZezuriZI> button;
    m_host.Attach(button, "Label");
    button.m_nMarginX = 6;
    button.m_nMarginY = 2;
    // PaintInto leaves itemState at 0 in the DRAWITEMSTRUCT, so the pushed look can only come from
    // the state the system button holds.
    button.SendMessage(BM_SETSTATE, TRUE);
    zz::PaintInto(button, m_dib.Dc());
    EXPECT_EQ(0x210u, button.m_nState);
    // The pushed label (5, 5, 97, 27) loses 6 on the left and right and 2 at the top and bottom,
    // giving (11, 7, 91, 25); the raised top makes it 6.
    EXPECT_EQ(CRect(11, 6, 91, 25), button.m_rcText);
}

TEST_F(ClassicPaint, FocusedFaceAndFocusRectangle)
{
    CZezuriZI2 button;
    m_host.Attach(button, "");
    button.SetFocus();
    zz::PaintInto(button, m_dib.Dc());

    // The reference: the frame control one pixel inside, a button-text frame
    // around it and the dotted focus rectangle 4 pixels inside.
    zz::Dib expected(zz::kButtonCx, zz::kButtonCy);
    RECT rc = {1, 1, zz::kButtonCx - 1, zz::kButtonCy - 1};
    DrawFrameControl(expected.Dc(), &rc, DFC_BUTTON, DFCS_BUTTONPUSH);
    HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_BTNTEXT));
    RECT all = {0, 0, zz::kButtonCx, zz::kButtonCy};
    FrameRect(expected.Dc(), &all, frame);
    DeleteObject(frame);
    SetBkColor(expected.Dc(), button.m_crBkColor);
    SetTextColor(expected.Dc(), RGB(0, 0, 0));
    RECT focus = {4, 4, zz::kButtonCx - 4, zz::kButtonCy - 4};
    // Drawn last because DrawFocusRect XORs its dots with the pixels already there; a face drawn
    // later would wipe them out.
    DrawFocusRect(expected.Dc(), &focus);
    EXPECT_EQ(0, zz::CountMismatches(m_dib, expected));
}

// The focus rectangle, themed or classic.
TEST(FocusRectangle, HiddenFocusDrawsNone)
{
    Host host;
    zz::Dib dib(zz::kButtonCx, zz::kButtonCy);
    CZezuriZI2 button;
    host.Attach(button, "");
    button.SetFocus();
    zz::Dib shown(zz::kButtonCx, zz::kButtonCy);
    zz::PaintInto(button, shown.Dc());
    // A negative answer is an error and counts as 0: the cues shown.
    Host::UiState() = -1;
    // -1 has every bit set, UISF_HIDEFOCUS among them, so a bare bit test would wrongly hide the
    // rectangle here.
    zz::PaintInto(button, dib.Dc());
    EXPECT_EQ(0, zz::CountMismatches(dib, shown));
    Host::UiState() = UISF_HIDEFOCUS;
    // The DIB still holds the face with its focus rectangle, so this paint must also cover the old
    // dots.
    zz::PaintInto(button, dib.Dc());
    // Only the focus rectangle's outline differs.
    // Themed, the theme's content rectangle; classic, 4 pixels inside.
    const int inset = zz::Themed() ? 3 : 4;
    const RECT outline = {inset, inset, zz::kButtonCx - inset, zz::kButtonCy - inset};
    RECT inside = outline;
    // Leaves a ring one pixel wide between the two rectangles. Classic, that is (4, 4, 96, 26)
    // around (5, 5, 95, 25).
    InflateRect(&inside, -1, -1);
    int nDiffer = 0;
    for (int y = 0; y < zz::kButtonCy; ++y)
        for (int x = 0; x < zz::kButtonCx; ++x) {
            if (dib.Pixel(x, y) == shown.Pixel(x, y))
                continue;
            ++nDiffer;
            const POINT pt = {x, y};
            EXPECT_TRUE(PtInRect(&outline, pt) && !PtInRect(&inside, pt)) << x << "," << y;
        }
    // Without this floor the test would pass if neither paint drew a focus rectangle. The classic
    // ring has 92 * 22 - 90 * 20 = 224 pixels and about every other one is a dot, well above 50.
    EXPECT_LT(50, nDiffer);
}


// The hooks themselves draw the classic look in every configuration.
class ClassicHooks : public ::testing::Test
{
protected:
    Host m_host;
    zz::Dib m_dib{zz::kButtonCx, zz::kButtonCy, zz::kPaper};
};

TEST_F(ClassicHooks, DisabledLabelIsEmbossed)
{
    CZezuriZI2 button;
    m_host.Attach(button, "");
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The reference starts from the same face colour, so only the text can make the two differ.
    m_dib.Fill(face);
    zz::BorrowedDC dc(m_dib.Dc());
    const CRect rc(0, 0, zz::kButtonCx, zz::kButtonCy);
    button.DrawButtonText(&dc, nullptr, 0, rc, rc, rc, DT_LEFT | DT_TOP | DT_SINGLELINE, FALSE, "HHH");

    zz::Dib expected(zz::kButtonCx, zz::kButtonCy, face);
    // With an opaque background the second text would erase the first around its letters.
    SetBkMode(expected.Dc(), TRANSPARENT);
    RECT moved = {1, 1, zz::kButtonCx + 1, zz::kButtonCy + 1};
    SetTextColor(expected.Dc(), GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextA(expected.Dc(), "HHH", -1, &moved, DT_LEFT | DT_TOP | DT_SINGLELINE);
    RECT at = {0, 0, zz::kButtonCx, zz::kButtonCy};
    SetTextColor(expected.Dc(), GetSysColor(COLOR_BTNSHADOW));
    // The shadow text goes over the highlight, which stays visible only where the offset of (1, 1)
    // uncovers it; the reverse order would give other pixels.
    DrawTextA(expected.Dc(), "HHH", -1, &at, DT_LEFT | DT_TOP | DT_SINGLELINE);
    EXPECT_EQ(0, zz::CountMismatches(m_dib, expected));
    // Both colours must really appear, since two DIBs without any text would match as well.
    EXPECT_LT(0, zz::CountInRect(m_dib, at, GetSysColor(COLOR_BTNSHADOW)));
    EXPECT_LT(0, zz::CountInRect(m_dib, at, GetSysColor(COLOR_BTNHIGHLIGHT)));
    // OPAQUE is a device context's default mode, so the hook must not leave a transparent one
    // behind.
    EXPECT_EQ(OPAQUE, GetBkMode(m_dib.Dc()));
}

TEST_F(ClassicHooks, ContentRectangleAndFill)
{
    // A check-box frame leaves most of the rectangle to the fill, which shows
    // where the colour comes from.
    const HBRUSH parentBrush = CreateSolidBrush(RGB(0, 200, 0));
    struct Case {
        BOOL bCustom;
        HBRUSH hCtlBrush;
        COLORREF crFill;
    };
    // The control brush wins over m_crBkColor unless the button has a custom colour. Neighbouring
    // rows expect different colours, so a fill left in the shared DIB by the previous case would
    // fail.
    const Case cases[] = {
        {FALSE, nullptr, RGB(200, 0, 0)},
        {FALSE, parentBrush, RGB(0, 200, 0)},
        {TRUE, parentBrush, RGB(200, 0, 0)},
    };
    for (const Case& c : cases) {
        CZezuriZI2 button;
        m_host.Attach(button, "");
        button.m_crBkColor = RGB(200, 0, 0);
        button.m_bCustomBkColor = c.bCustom;
        button.m_hCtlBrush = c.hCtlBrush;
        zz::BorrowedDC dc(m_dib.Dc());
        RECT content = {0, 0, zz::kButtonCx, zz::kButtonCy};
        // CRect(content) copies the client area before the hook writes the content rectangle back
        // through the pointer.
        button.DrawClassicBackground(m_dib.Dc(), &dc, FALSE, DFCS_BUTTONCHECK, CRect(content), &content);
        // Pixel (98, 15), near the right edge at mid height, is out of the check box's reach and
        // shows the fill.
        EXPECT_EQ(c.crFill, m_dib.Pixel(zz::kButtonCx - 2, zz::kButtonCy / 2));
        EXPECT_EQ(CRect(4, 4, zz::kButtonCx - 4, zz::kButtonCy - 4), CRect(content));
    }
    // Deleted only after the loop, when no button that was given the brush exists any more.
    DeleteObject(parentBrush);
}


}  // namespace
