// The task button of both flavours: its title font, its caption lines and
// their measure, its flat themed faces and its classic frames.
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vsstyle.h>

#include <cmath>
#include <cstring>

#include "messagefont.h"
#include "taskface.h"
#include "test_config.h"
#include "themeapi.h"
#include "variant_fixture.h"

namespace {

using zz::Dib;

// Runs each test once per flavour. The flavour F supplies the button class, the window style and
// the name, so a test body must hold for both or ask TypeParam where they differ.
template <class F>
class TaskButtonTest : public ::testing::Test
{
protected:
    typedef typename F::Task Task;

    // Gives the button a real 200 x 60 window and a known background colour that pixels can be
    // compared with. A failed ASSERT_TRUE here leaves just this helper, not the calling test. The
    // tests call DestroyWindow at their end because the button is a local object and goes before
    // m_host does.
    void Attach(Task& button, const char* text, DWORD style = 0)
    {
        HWND hwnd = m_host.AddButton(F::ButtonStyle() | style, text, 200, 60);
        ASSERT_TRUE(button.SubclassWindow(hwnd));
        button.m_bCustomBkColor = TRUE;
        button.m_crBkColor = zz::kFace;
    }

    zz::Host m_host;
};

typedef ::testing::Types<zz::CustomControl, zz::OwnerDraw> Flavours;
// Puts the flavour's own name into the test names, where googletest would otherwise show the
// type's index.
struct FlavourName {
    template <class F> static std::string GetName(int) { return F::Name(); }
};
TYPED_TEST_SUITE(TaskButtonTest, Flavours, FlavourName);

TYPED_TEST(TaskButtonTest, ConstructorSetsTheCommandLinkLayout)
{
    // No window is attached, so the values below come from the constructor alone.
    typename TestFixture::Task button;
    EXPECT_EQ(16, button.m_nMarginX);
    EXPECT_EQ(8, button.m_nMarginY);
    EXPECT_EQ(16, button.m_nImageGapX);
    EXPECT_EQ(8, button.m_nImageGapY);
    EXPECT_TRUE(button.m_bShadow);
    EXPECT_EQ(static_cast<UINT>(BS_LEFT), button.m_nImagePos);
}

TYPED_TEST(TaskButtonTest, TitleFontIsTheMessageFontScaled)
{
    LOGFONTA message = {};
    ASSERT_TRUE(GetSystemMessageFont(&message));
    typename TestFixture::Task button;
    // The expected heights follow the cast's truncation towards zero. The scales run on one button
    // in this order, so a font scaled from the previous one would fail: 2.0 after 1.6 would give
    // 3.2 times the message font.
    const struct {
        double scale;
        LONG height;
    } cases[] = {
        {1.6, static_cast<LONG>(message.lfHeight * 1.6)}, {2.0, message.lfHeight * 2}, {1.0, message.lfHeight}};
    for (const auto& c : cases) {
        button.SetTitleFontScale(c.scale);
        ASSERT_NE(nullptr, button.m_pTitleFont);
        LOGFONTA lf = {};
        ASSERT_TRUE(button.m_pTitleFont->GetLogFont(&lf));
        EXPECT_EQ(c.height, lf.lfHeight) << c.scale;
        EXPECT_STREQ(message.lfFaceName, lf.lfFaceName);
        EXPECT_EQ(message.lfWeight, lf.lfWeight);
    }
    EXPECT_EQ(button.m_pTitleFont, button.GetLineFont(0));
    // The worked number applies where the message font is 11 high: -11 * 1.6 is -17.6, cut to -17.
    // Other systems have other heights, hence the condition.
    if (message.lfHeight == -11) {
        EXPECT_EQ(-17, static_cast<LONG>(message.lfHeight * 1.6));
    }
}

TYPED_TEST(TaskButtonTest, NoteLinesUseTheWindowFont)
{
    typename TestFixture::Task button;
    this->Attach(button, "");
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    button.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font));
    // The font is checked just for the owner-drawn flavour; the other one merely has to take the
    // message.
    if (TypeParam::ButtonStyle() == BS_OWNERDRAW) {
        ASSERT_NE(nullptr, button.GetLineFont(1));
        EXPECT_EQ(font, static_cast<HFONT>(*button.GetLineFont(1)));
        // The caption is empty, so the font lookup goes by the index and does not depend on how
        // many lines there are.
        EXPECT_EQ(font, static_cast<HFONT>(*button.GetLineFont(7)));
    }
    button.DestroyWindow();
}

// --- caption lines -----------------------------------------------------------

struct CaptionCase {
    const char* name;
    const char* caption;
    // DrawText flags. Of these, DT_SINGLELINE joins the lines with a space in place of the line
    // feed.
    UINT nFormat;
    std::vector<const char*> raw;    // every line the caption has, with markers
    std::vector<const char*> plain;  // the same as shown
};

// The rows fix the edge rules: a trailing line feed adds no line, yet a line feed alone is one
// empty line and an empty caption has none. Spaces are trimmed at the ends of each line, tabs are
// not. For display "&&" becomes "&" and a single ampersand goes, even at the very end, so "&&Save
// &Now&" shows as "&Save Now".
const CaptionCase kCaptions[] = {
    {"no line feed", "Title", 0, {"Title"}, {"Title"}},
    {"title and note", "&Owner Drawn\nTask Button", 0, {"&Owner Drawn", "Task Button"}, {"Owner Drawn", "Task Button"}},
    {"trailing line feed", "Title\n", 0, {"Title"}, {"Title"}},
    {"empty middle line", "Title\n\nNote", 0, {"Title", "", "Note"}, {"Title", "", "Note"}},
    {"single line", "Title\nNote", DT_SINGLELINE, {"Title Note"}, {"Title Note"}},
    {"spaces at the ends", "  Title  \n Note ", 0, {"Title", "Note"}, {"Title", "Note"}},
    {"tabs are kept", "\tTitle\tx", 0, {"\tTitle\tx"}, {"\tTitle\tx"}},
    {"ampersands", "&&Save &Now&", 0, {"&&Save &Now&"}, {"&Save Now"}},
    {"empty", "", 0, {}, {}},
    {"line feed alone", "\n", 0, {""}, {""}},
};

TYPED_TEST(TaskButtonTest, CaptionLines)
{
    typename TestFixture::Task button;
    // Nothing is drawn here; the bitmap merely provides a DC to measure with, so its size does not
    // matter.
    Dib dib(10, 10);
    zz::BorrowedDC dc(dib.Dc());
    const RECT rc = {0, 0, 200, 40};
    for (const CaptionCase& c : kCaptions) {
        SCOPED_TRACE(c.name);
        size_t n = 0;
        CString raw, plain;
        // GetCaptionLine returns false for the first index past the last line, which leaves the
        // line count in n.
        for (; button.GetCaptionLine(&dc, c.caption, rc, c.nFormat, static_cast<int>(n), &raw, &plain); ++n) {
            // Must come before the indexing: it stops a caption with too many lines from reading
            // past the vectors. Too few lines show up in the count after the loop.
            ASSERT_LT(n, c.raw.size());
            EXPECT_STREQ(c.raw[n], raw);
            EXPECT_STREQ(c.plain[n], plain);
            // Both output strings are optional, so a caller can ask merely whether a line exists.
            EXPECT_TRUE(button.GetCaptionLine(&dc, c.caption, rc, c.nFormat, static_cast<int>(n), nullptr, nullptr));
        }
        EXPECT_EQ(c.raw.size(), n);
    }
}

TYPED_TEST(TaskButtonTest, WordWrapKeepsAWordWiderThanTheRectangleWhole)
{
    typename TestFixture::Task button;
    // The CFont object stays but has no handle any more, so the title is measured in the same font
    // as the widths below.
    button.m_pTitleFont->DeleteObject();  // every line in the DC's font
    Dib dib(10, 10);
    zz::BorrowedDC dc(dib.Dc());
    // Room for "one two" and two spare pixels, but not for the long word, which the next check
    // makes sure of.
    const int width = dc.GetTextExtent(CString("one two")).cx + 2;
    ASSERT_GT(dc.GetTextExtent(CString("threeeeeeeeeeeeeee")).cx, width);
    // Starts at 10 so that a wrap going by rc.right instead of the rectangle's width would have
    // ten pixels too many.
    const RECT rc = {10, 0, 10 + width, 40};
    // The first two words fit together, the long word gets a line to itself uncut, the next two
    // share a line again, and the line feed forces "six" onto the fourth.
    const char* const expected[] = {"one two", "threeeeeeeeeeeeeee", "one two", "six"};
    const CString caption = "one two threeeeeeeeeeeeeee one two\nsix";
    CString plain;
    int n = 0;
    for (; button.GetCaptionLine(&dc, caption, rc, DT_WORDBREAK, n, nullptr, &plain); ++n) {
        ASSERT_LT(n, 4);
        EXPECT_STREQ(expected[n], plain);
    }
    EXPECT_EQ(4, n);
    // A note line without a font of its own is measured in the DC's font,
    // not in the larger title font before it.
    button.SetTitleFontScale(3.0);
    const RECT narrow = {0, 0, dc.GetTextExtent(CString("aaa bbb")).cx + 1, 40};
    EXPECT_TRUE(button.GetCaptionLine(&dc, "T\naaa bbb", narrow, DT_WORDBREAK, 1, nullptr, &plain));
    EXPECT_STREQ("aaa bbb", plain);
    // Without DT_WORDBREAK the width plays no part.
    EXPECT_TRUE(button.GetCaptionLine(&dc, caption, rc, 0, 0, nullptr, &plain));
    // The line feed still ends the line, so "six" is not part of it.
    EXPECT_STREQ("one two threeeeeeeeeeeeeee one two", plain);
}

// The caption's measure: each line in its own font, the title pulled up by
// half its leading and followed by one pixel, an empty line counted.
TYPED_TEST(TaskButtonTest, CaptionSize)
{
    typename TestFixture::Task button;
    this->Attach(button, "", BS_MULTILINE);
    HFONT noteFont = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    Dib dib(10, 10);
    zz::BorrowedDC dc(dib.Dc());
    HGDIOBJ old = SelectObject(dib.Dc(), noteFont);
    CSize note = dc.GetTextExtent(CString("Task Button"));
    // Asked of GDI rather than assumed, since it is the height an empty line is expected to add.
    const int emptyHeight = dc.GetTextExtent(CString("")).cy;
    // The title font has to be selected while both its extent and its metrics are read. The note
    // font goes back in afterwards because the CalcTextSize calls measure the notes with whatever
    // the DC holds.
    SelectObject(dib.Dc(), *button.m_pTitleFont);
    const CSize title = dc.GetTextExtent(CString("Owner Drawn"));
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    SelectObject(dib.Dc(), noteFont);
    // With an extent of 27 and leadings of 5 and 1, for example, the title takes 27 + 1 - 3 = 25
    // pixels. An odd sum of leadings is halved downwards.
    const int titleHeight = title.cy + 1 - (tm.tmInternalLeading + tm.tmExternalLeading) / 2;

    // The note lines take the font the DC holds when the window has none.
    EXPECT_EQ(CSize(title.cx, titleHeight), button.CalcTextSize(&dc, "&Owner Drawn", CRect(0, 0, 200, 40), 0));
    // The width is that of the widest line, and the trailing line feed adds no height.
    EXPECT_EQ(CSize(std::max(title.cx, note.cx), titleHeight + note.cy),
              button.CalcTextSize(&dc, "&Owner Drawn\nTask Button\n", CRect(0, 0, 200, 40), 0));
    EXPECT_EQ(CSize(std::max(title.cx, note.cx), titleHeight + emptyHeight + note.cy),
              button.CalcTextSize(&dc, "&Owner Drawn\n\nTask Button", CRect(0, 0, 200, 40), 0));
    // Without a line there is no title either, so the extra pixel after it does not count.
    EXPECT_EQ(CSize(0, 0), button.CalcTextSize(&dc, "", CRect(0, 0, 200, 40), 0));
    EXPECT_EQ(noteFont, GetCurrentObject(dib.Dc(), OBJ_FONT)) << "the DC's font is given back";
    SelectObject(dib.Dc(), old);
    button.DestroyWindow();
}

// A line in two forms: DrawText gets the raw one and handles the ampersands itself, while the
// extent is taken of the plain one, because GetTextExtentPoint32 would count an ampersand as a
// character.
struct DrawnLine {
    const char* raw;
    const char* plain;
};

struct CaptionDrawCase {
    const char* name;
    const char* caption;
    UINT nFormat;
    UINT uiState;
    std::vector<DrawnLine> lines;  // the title first
};

// The empty middle line is absent from the expected lines: drawing gives it no room, although
// CalcTextSize counts its height. That row is drawn from the top, so the measure does not move it.
const CaptionDrawCase kCaptionDraws[] = {
    {"title and note", "&Owner Drawn\nTask Button", 0, 0,
     {{"&Owner Drawn", "Owner Drawn"}, {"Task Button", "Task Button"}}},
    {"empty line takes no room", "Title\n\nNote", 0, 0, {{"Title", "Title"}, {"Note", "Note"}}},
    {"centring and right alignment ignored but vertically centred", "&Title\nNote", DT_CENTER | DT_RIGHT | DT_VCENTER,
     0, {{"&Title", "Title"}, {"Note", "Note"}}},
    {"at the bottom", "Title\nNote", DT_BOTTOM, 0, {{"Title", "Title"}, {"Note", "Note"}}},
    {"accelerators hidden", "&Title\n&Note", 0, UISF_HIDEACCEL, {{"&Title", "Title"}, {"&Note", "Note"}}},
    {"single line", "Title\nNote", DT_SINGLELINE, 0, {{"Title Note", "Title Note"}}},
};

// Each line as the base text hook draws a single left-aligned line: the
// title pulled up by half its leading, every line one extent below the
// previous one, one pixel more after the title.
TYPED_TEST(TaskButtonTest, CaptionLinesAreDrawnOneUnderTheOther)
{
    const HFONT noteFont = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    const CRect rcText(10, 4, 190, 70);
    for (const CaptionDrawCase& c : kCaptionDraws) {
        SCOPED_TRACE(c.name);
        typename TestFixture::Task button;
        this->Attach(button, "", BS_MULTILINE);
        const HFONT titleFont = *button.m_pTitleFont;

        Dib drawn(200, 80, zz::kFace);
        zz::BorrowedDC dc(drawn.Dc());
        // The window has no font of its own, so the note lines are drawn in this one.
        SelectObject(drawn.Dc(), noteFont);
        // The expected position relies on the button's own measure, so an error in that measure is
        // for CaptionSize to find, not for this test.
        const int height = button.CalcTextSize(&dc, c.caption, rcText, c.nFormat).cy;
        button.DrawButtonText(&dc, nullptr, c.uiState, CRect(0, 0, 200, 80), CRect(0, 0, 200, 80), rcText, c.nFormat,
                              TRUE, c.caption);

        // The reference picture is drawn with plain GDI calls, line by line, and compared pixel by
        // pixel.
        Dib expected(200, 80, zz::kFace);
        HDC ref = expected.Dc();
        SetBkMode(ref, TRANSPARENT);
        SetTextColor(ref, GetSysColor(COLOR_BTNTEXT));
        int top = rcText.top;
        // The text rectangle is 66 high, so a caption measuring 40 would start at 4 + 13 = 17; at
        // the bottom it would start at 70 - 40 = 30.
        if (c.nFormat & DT_VCENTER)
            top += (rcText.Height() - height) / 2;
        if (c.nFormat & DT_BOTTOM)
            top = rcText.bottom - height;
        // DT_CENTER and DT_RIGHT are left out on purpose, as the button is expected to ignore
        // them.
        const UINT format = DT_SINGLELINE | (c.uiState & UISF_HIDEACCEL ? DT_HIDEPREFIX : 0);
        for (size_t n = 0; n < c.lines.size(); ++n) {
            SelectObject(ref, n == 0 ? titleFont : noteFont);
            TEXTMETRIC tm = {};
            GetTextMetrics(ref, &tm);
            if (n == 0)
                top -= (tm.tmInternalLeading + tm.tmExternalLeading) / 2;
            RECT rc = {rcText.left, top, rcText.right, rcText.bottom};
            DrawTextA(ref, c.lines[n].raw, -1, &rc, format);
            SIZE extent = {};
            GetTextExtentPoint32A(ref, c.lines[n].plain, static_cast<int>(strlen(c.lines[n].plain)), &extent);
            // Advances by the extent of the line just drawn, so the title's pull-up carries over
            // to the lines below it.
            top += extent.cy + (n == 0 ? 1 : 0);
        }
        // A one-line caption leaves the button's title font selected here; the stock font takes
        // its place so that this DC no longer holds it.
        SelectObject(ref, GetStockObject(SYSTEM_FONT));
        // Two blank pictures would match as well, so the comparison below needs this check.
        EXPECT_GT(drawn.CountOtherThan(zz::kFace, RECT{}), 20) << "something was drawn";
        // Mismatches are counted so that a wrong picture gives one failure and not up to 16000.
        int mismatches = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 200; ++x)
                mismatches += drawn.Pixel(x, y) != expected.Pixel(x, y);
        EXPECT_EQ(0, mismatches);
        EXPECT_EQ(noteFont, GetCurrentObject(drawn.Dc(), OBJ_FONT));
        button.DestroyWindow();
    }
}

// A paint lays its caption out once and keeps nothing of it: the next
// paint, of another caption, draws as a new button with that caption does.
TYPED_TEST(TaskButtonTest, EachPaintLaysOutItsOwnCaption)
{
    const CRect rcClient(0, 0, 200, 80);
    const CRect rcText(10, 4, 190, 76);
    // No caption is passed, so it has to come from the button, whose window text changes between
    // the paints. With DT_VCENTER a height kept from the earlier caption would shift the text.
    const auto paint = [&](typename TestFixture::Task& button, Dib* pDib) {
        zz::BorrowedDC dc(pDib->Dc());
        button.DrawButtonContent(&dc, nullptr, 0, rcClient, rcClient, rcText, DT_VCENTER, TRUE);
    };
    typename TestFixture::Task reused, fresh;
    this->Attach(reused, "&Owner Drawn\nTask Button", BS_MULTILINE);
    // Has more lines than the first caption, so a line count kept from the earlier paint would
    // show too.
    this->Attach(fresh, "Wide\ntwo\nthree lines", BS_MULTILINE);
    Dib first(200, 80, zz::kFace), second(200, 80, zz::kFace), expected(200, 80, zz::kFace);
    paint(reused, &first);
    reused.SetWindowText("Wide\ntwo\nthree lines");
    paint(reused, &second);
    paint(fresh, &expected);
    int mismatches = 0, changed = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x) {
            mismatches += second.Pixel(x, y) != expected.Pixel(x, y);
            // Guards against a second paint that simply repeats the first.
            changed += second.Pixel(x, y) != first.Pixel(x, y);
        }
    EXPECT_GT(changed, 20);
    EXPECT_EQ(0, mismatches);
    reused.DestroyWindow();
    fresh.DestroyWindow();
}

// --- classic faces -------------------------------------------------------------

TEST(RoundFrame, CornerTwoCutsTheCornersDiagonally)
{
    // The frame alone, 8 x 6 pixels: T is the top-left colour, B the bottom-right one and a dot an
    // untouched pixel. The top-right cut belongs to T, as does the upper part of the bottom-left
    // one.
    const std::vector<std::string> expected = {
        "..TTTT..",
        ".T....T.",
        "T......B",
        "T......B",
        ".T....B.",
        "..BBBB..",
    };
    Dib dib(10, 8, zz::kPaper);
    zz::BorrowedDC dc(dib.Dc());
    const COLORREF tl = RGB(200, 0, 0), br = RGB(0, 0, 200);
    // Right and bottom are exclusive: 1 to 9 gives 8 columns and 1 to 7 gives 6 rows. The bitmap
    // is one pixel larger on each side to catch drawing outside.
    DrawRoundFrame(&dc, 1, 1, 9, 7, 2, tl, br);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 1 && x < 9 && y >= 1 && y < 7;
            const char c = inside ? expected[y - 1][x - 1] : '.';
            const COLORREF want = c == 'T' ? tl : c == 'B' ? br : zz::kPaper;
            EXPECT_EQ(want, dib.Pixel(x, y)) << "(" << x << ", " << y << ")";
        }
}

// Expected colour of the focused frame: eight parts base and two parts over per channel, in whole
// numbers. Channels of 200 and 100 give (1600 + 200) / 10 = 180.
COLORREF Mix(COLORREF base, COLORREF over)
{
    return RGB((GetRValue(base) * 8 + GetRValue(over) * 2) / 10, (GetGValue(base) * 8 + GetGValue(over) * 2) / 10,
               (GetBValue(base) * 8 + GetBValue(over) * 2) / 10);
}

// One state of the classic face. The two colour numbers are indexes into the outers and inners
// arrays of ClassicFaces, so their order must match.
struct ClassicCase {
    const char* name;
    BOOL bHot;
    BOOL bFocused;
    UINT nState;
    int outer;        // 0 background, 1 mix, 2 shadow, 3 dark
    int inner;        // 0 none, else the colour left of the inner frames (x = 1): 1 shadow, 2 light
};

// The later rows set several conditions at once to fix the precedence: pushed wins over hot, and
// hot wins over focused.
const ClassicCase kClassic[] = {
    {"idle", FALSE, FALSE, DFCS_BUTTONPUSH, 0, 0},
    {"focused", FALSE, TRUE, DFCS_BUTTONPUSH, 1, 0},
    {"hot", TRUE, TRUE, DFCS_BUTTONPUSH, 2, 2},
    {"pushed", TRUE, TRUE, DFCS_BUTTONPUSH | DFCS_PUSHED, 3, 1},
};

TYPED_TEST(TaskButtonTest, ClassicFaces)
{
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), dark = GetSysColor(COLOR_3DDKSHADOW),
                   light = GetSysColor(COLOR_BTNHIGHLIGHT);
    for (const ClassicCase& c : kClassic) {
        SCOPED_TRACE(c.name);
        typename TestFixture::Task button;
        button.m_bCustomBkColor = TRUE;
        button.m_crBkColor = zz::kFace;
        button.m_bHot = c.bHot;
        button.m_bDefault = TRUE;  // draws no frame of its own
        Dib dib(100, 30, zz::kPaper);
        zz::BorrowedDC dc(dib.Dc());
        RECT content = {0, 0, 100, 30};
        button.DrawClassicBackground(dib.Dc(), &dc, c.bFocused, c.nState, CRect(content), &content);
        // The content is inset by four pixels on each side in all of these states, so it does not
        // move when the button is pushed.
        EXPECT_EQ(CRect(4, 4, 96, 26), CRect(content));
        const COLORREF outers[] = {zz::kFace, Mix(zz::kFace, shadow), shadow, dark};
        // The middle of each side is sampled, away from the cut corners; the outer frame has one
        // colour all round.
        EXPECT_EQ(outers[c.outer], dib.Pixel(0, 15));
        EXPECT_EQ(outers[c.outer], dib.Pixel(50, 0));
        EXPECT_EQ(outers[c.outer], dib.Pixel(99, 15));
        EXPECT_EQ(outers[c.outer], dib.Pixel(50, 29));
        EXPECT_EQ(zz::kFace, dib.Pixel(0, 0)) << "corner cut";
        const COLORREF inners[] = {zz::kFace, shadow, light};
        EXPECT_EQ(inners[c.inner], dib.Pixel(1, 15));
        EXPECT_EQ(inners[c.inner], dib.Pixel(50, 1));
        EXPECT_EQ(zz::kFace, dib.Pixel(50, 15));
    }
}

// --- themed faces --------------------------------------------------------------

// The theme's push-button picture as the image button's own themed hook
// draws it over the background.
template <class TTask, class TBase>
Dib* ThemePicture(TTask& button, HTHEME hTheme, int nState, RECT* prcContent)
{
    Dib* dib = new Dib(100, 30, zz::kFace);
    zz::BorrowedDC dc(dib->Dc());
    const RECT rc = {0, 0, 100, 30};
    button.TBase::DrawThemedBackground(dib->Dc(), &dc, hTheme, nState, &rc, prcContent);
    return dib;
}

// Expected result of a blend at constant alpha 70 of 255. A face of 240 under a picture of 100
// gives (7000 + 44400) / 255, cut to 201.
int Blend70(int face, int picture) { return (picture * 70 + face * 185) / 255; }

TYPED_TEST(TaskButtonTest, ThemedFacesShowOnlyPartsOfTheThemePicture)
{
    typename TestFixture::Task button;
    this->Attach(button, "");
    HTHEME hTheme = g_themeApi.OpenThemeData(button.m_hWnd, L"Button");
    if (!hTheme)
        GTEST_SKIP() << "no visual styles under " << zz::Config();
    typedef typename TypeParam::Image Base;
    RECT content = {};
    std::unique_ptr<Dib> normal(ThemePicture<typename TestFixture::Task, Base>(button, hTheme, PBS_NORMAL, &content));
    std::unique_ptr<Dib> hot(ThemePicture<typename TestFixture::Task, Base>(button, hTheme, PBS_HOT, &content));
    // The last column before the content, so the sample taken there tests how far inwards the
    // frame reaches. It must not be column 0, which is expected to stay background.
    const int cx = content.left - 1;
    ASSERT_GT(cx, 0);
    // If the picture had no frame here, the frame checks below could not tell it from plain
    // background.
    ASSERT_NE(zz::kFace, normal->Pixel(1, 15)) << "the theme's picture has a frame";
    // In the nomsimg32 configuration nothing of the picture is expected: the sampled points are
    // plain face in all states.
    const bool blends = zz::Config() != "nomsimg32";

    for (int state = PBS_NORMAL; state <= PBS_DEFAULTED; ++state) {
        SCOPED_TRACE(state);
        Dib dib(100, 30, zz::kPaper);
        zz::BorrowedDC dc(dib.Dc());
        const RECT rc = {0, 0, 100, 30};
        RECT got = {};
        button.DrawThemedBackground(dib.Dc(), &dc, hTheme, state, &rc, &got);
        EXPECT_EQ(CRect(content), CRect(got));
        EXPECT_EQ(zz::kFace, dib.Pixel(0, 15)) << "the outer ring stays background";
        // The defaulted state takes its frame from the hot picture. The hot state itself goes by
        // the normal picture, as the pressed one does.
        const Dib& picture = state == PBS_DEFAULTED ? *hot : *normal;
        const bool frame = blends && (state == PBS_HOT || state == PBS_PRESSED || state == PBS_DEFAULTED);
        // One point on each side, a pixel in from the edge, and one at the frame's inner border.
        for (const POINT& p : {POINT{1, 15}, POINT{50, 1}, POINT{98, 15}, POINT{50, 28}, POINT{cx, 15}})
            EXPECT_EQ(frame ? picture.Pixel(p.x, p.y) : zz::kFace, dib.Pixel(p.x, p.y)) << p.x << ", " << p.y;
        const COLORREF inside = picture.Pixel(50, 15);
        // The middle differs by state: pressed shows the picture in full, hot shows it blended
        // over the face, and defaulted has the frame but a plain middle.
        COLORREF want = zz::kFace;
        if (blends && state == PBS_PRESSED)
            want = inside;
        if (blends && state == PBS_HOT)
            want = RGB(Blend70(GetRValue(zz::kFace), GetRValue(inside)),
                       Blend70(GetGValue(zz::kFace), GetGValue(inside)),
                       Blend70(GetBValue(zz::kFace), GetBValue(inside)));
        const COLORREF seen = dib.Pixel(50, 15);
        // One step of tolerance per channel, because the blend may round differently from the
        // truncating Blend70.
        EXPECT_NEAR(GetRValue(want), GetRValue(seen), 1);
        EXPECT_NEAR(GetGValue(want), GetGValue(seen), 1);
        EXPECT_NEAR(GetBValue(want), GetBValue(seen), 1);
    }
    g_themeApi.CloseThemeData(hTheme);
    button.DestroyWindow();
}

}  // namespace
