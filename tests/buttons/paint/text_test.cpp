// The label: its measure without accelerator markers, its vertical
// placement, and the keyboard cues.
#include <windows.h>
#include <gtest/gtest.h>

#include "paint_fixture.h"

namespace {

using zz::Host;

class LabelText : public ::testing::Test
{
protected:
    LabelText()
        : m_font(CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Shell Dlg")),
          m_dc(m_dib.Dc())
    {
        m_hOld = SelectObject(m_dib.Dc(), m_font);
    }
    ~LabelText() override
    {
        SelectObject(m_dib.Dc(), m_hOld);
        DeleteObject(m_font);
    }
    CSize Extent(const char* text)
    {
        SIZE size;
        GetTextExtentPoint32A(m_dib.Dc(), text, lstrlenA(text), &size);
        return size;
    }
    int LineHeight()
    {
        RECT rc = {0, 0, 100, 100};
        DrawTextA(m_dib.Dc(), "Hg", -1, &rc, DT_CALCRECT | DT_SINGLELINE);
        return rc.bottom;
    }
    // The classic label drawn by the hook, and the same text drawn by hand.
    void DrawLabel(const char* text, CRect rcText, UINT nFormat, UINT uiState = 0)
    {
        m_dib.Fill(GetSysColor(COLOR_BTNFACE));
        m_button.DrawButtonText(&m_dc, nullptr, uiState, rcText, rcText, rcText, nFormat, TRUE, text);
    }
    void DrawReference(const char* text, RECT rc, UINT nFormat)
    {
        m_expected.Fill(GetSysColor(COLOR_BTNFACE));
        HGDIOBJ old = SelectObject(m_expected.Dc(), m_font);
        SetBkMode(m_expected.Dc(), TRANSPARENT);
        SetTextColor(m_expected.Dc(), GetSysColor(COLOR_BTNTEXT));
        DrawTextA(m_expected.Dc(), text, -1, &rc, nFormat);
        SelectObject(m_expected.Dc(), old);
    }

    Host m_host;
    CZezuriZI2 m_button;
    zz::Dib m_dib{100, 60};
    zz::Dib m_expected{100, 60};
    HFONT m_font;
    HGDIOBJ m_hOld;
    zz::BorrowedDC m_dc;
};

TEST_F(LabelText, MeasuresWithoutAcceleratorMarkers)
{
    CZezuriZI ownerDraw;
    struct Case {
        const char* text;
        const char* measured;
    };
    const Case cases[] = {{"&&Save", "&Save"}, {"E&xit", "Exit"}, {"A&", "A"}, {"&&&x", "&x"}};
    const CRect bounds(0, 0, 100, 60);
    for (const Case& c : cases) {
        EXPECT_EQ(Extent(c.measured), m_button.CalcTextSize(&m_dc, c.text, bounds, 0)) << c.text;
        EXPECT_EQ(Extent(c.measured), ownerDraw.CalcTextSize(&m_dc, c.text, bounds, DT_SINGLELINE)) << c.text;
    }
    EXPECT_EQ(CSize(0, 0), m_button.CalcTextSize(&m_dc, "", bounds, 0));
    EXPECT_EQ(CSize(0, 0), m_button.CalcTextSize(&m_dc, "&", bounds, 0));
}

TEST_F(LabelText, MeasuresLines)
{
    const CRect bounds(0, 0, 100, 60);
    const CSize two = m_button.CalcTextSize(&m_dc, "Hi\nthere", bounds, DT_CENTER);
    EXPECT_EQ(Extent("there").cx, two.cx);
    EXPECT_EQ(2 * LineHeight(), two.cy);
    // An empty line counts for the height, not the width.
    const CSize gap = m_button.CalcTextSize(&m_dc, "Hi\n\nthere", bounds, DT_CENTER);
    EXPECT_EQ(Extent("there").cx, gap.cx);
    EXPECT_EQ(3 * LineHeight(), gap.cy);
    // One line: the line feed is measured as a character.
    EXPECT_EQ(Extent("Hi\nthere"), m_button.CalcTextSize(&m_dc, "Hi\nthere", bounds, DT_SINGLELINE));
}

TEST_F(LabelText, PlacedVertically)
{
    ASSERT_EQ(13, LineHeight());
    struct Case {
        const char* name;
        const char* text;
        RECT rcText;
        UINT nFormat;
        RECT rcExpected;  // where DrawText at the top puts the same label
        UINT nExpected;
    };
    const Case cases[] = {
        // (40 - 13) / 2 = 13
        {"centred", "Save", {0, 0, 100, 40}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, {0, 13, 100, 40},
         DT_CENTER | DT_SINGLELINE},
        {"bottom", "Save", {0, 0, 100, 40}, DT_LEFT | DT_BOTTOM | DT_SINGLELINE, {0, 27, 100, 40},
         DT_LEFT | DT_SINGLELINE},
        // Taller than its rectangle: the top lies above it.
        {"bottom, too tall", "Save", {0, 20, 100, 30}, DT_LEFT | DT_BOTTOM | DT_SINGLELINE, {0, 17, 100, 30},
         DT_LEFT | DT_SINGLELINE},
        // Two lines centred by hand: (40 - 26) / 2 = 7
        {"two lines", "One\nTwo", {0, 0, 100, 40}, DT_CENTER | DT_VCENTER, {0, 7, 100, 40}, DT_CENTER},
        // One line asked for: the line feed becomes a space.
        {"line feed", "One\nTwo", {0, 0, 100, 40}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, {0, 13, 100, 40},
         DT_CENTER | DT_SINGLELINE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawLabel(c.text, c.rcText, c.nFormat);
        CString reference(c.text);
        if (c.nExpected & DT_SINGLELINE)
            reference.Replace('\n', ' ');
        DrawReference(reference, c.rcExpected, c.nExpected);
        EXPECT_EQ(0, zz::CountMismatches(m_dib, m_expected));
        EXPECT_LT(0, zz::CountDarkInRect(m_dib, {0, 0, 100, 60}));
    }
}

// Wine's DrawText ignores DT_HIDEPREFIX and underlines the accelerator all
// the same, so here the cue can only be seen to give the label the system
// draws with that format.
TEST_F(LabelText, HiddenAcceleratorsHonoured)
{
    const UINT nFormat = DT_LEFT | DT_TOP | DT_SINGLELINE;
    DrawLabel("&Save", CRect(0, 0, 100, 40), nFormat, UISF_HIDEACCEL);
    DrawReference("&Save", {0, 0, 100, 40}, nFormat | DT_HIDEPREFIX);
    EXPECT_EQ(0, zz::CountMismatches(m_dib, m_expected));
    DrawLabel("&Save", CRect(0, 0, 100, 40), nFormat, 0);
    DrawReference("&Save", {0, 0, 100, 40}, nFormat);
    EXPECT_EQ(0, zz::CountMismatches(m_dib, m_expected));
}

TEST_F(LabelText, ContentRestoresTheFontAndNullFontIsSafe)
{
    m_host.Attach(m_button, "Save");
    const CRect rc(0, 0, 100, 40);
    m_button.DrawButtonContent(&m_dc, nullptr, 0, rc, rc, rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TRUE);
    EXPECT_EQ(m_font, GetCurrentObject(m_dib.Dc(), OBJ_FONT));
    m_button.SendMessage(WM_SETFONT, 0, TRUE);
    EXPECT_EQ(nullptr, m_button.m_hFont);
    m_button.DrawButtonContent(&m_dc, nullptr, 0, rc, rc, rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TRUE);
    EXPECT_EQ(m_font, GetCurrentObject(m_dib.Dc(), OBJ_FONT));
    EXPECT_LT(0, zz::CountDarkInRect(m_dib, {0, 0, 100, 40}));
}

}  // namespace
