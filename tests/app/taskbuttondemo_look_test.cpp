// What a person sees of the task-button demo dialog, read back from the
// screen at chosen pixels while real input (the pointer, clicks on the check
// box) changes it: the upper area and its line, the texts in their fonts and
// colour, the shadows switched by the check box, the hot arrows.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dib.h"
#include "input_script.h"
#include "resource.h"
#include "screenshot.h"
#include "taskbuttondemodlg.h"
#include "test_config.h"

namespace {

const char kTitle[] = "ZezuriZI_Task Demo Dialog";
// The arrow colours of glyphs 137 and 136.
const COLORREF kArrow = RGB(16, 140, 16);
const COLORREF kArrowHot = RGB(80, 210, 80);
const COLORREF kMagenta = RGB(255, 0, 255);
const int kGlyphSize = 14;
const int kPictureSize = 32;
// The drop shadow reaches this far right of and below a picture.
const int kShadowReach = 3;

// The smallest rectangle inside rc that holds every pixel of dib that
// matches; empty when none does.
RECT Bounds(const zz::Dib& dib, const RECT& rc, const std::function<bool(COLORREF)>& matches)
{
    RECT found = {rc.right, rc.bottom, rc.left, rc.top};
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (matches(dib.Pixel(x, y))) {
                found.left = std::min<LONG>(found.left, x);
                found.top = std::min<LONG>(found.top, y);
                found.right = std::max<LONG>(found.right, x + 1);
                found.bottom = std::max<LONG>(found.bottom, y + 1);
            }
    return IsRectEmpty(&found) ? RECT{0, 0, 0, 0} : found;
}

// The dialog's client area as the screen shows it.
class Shot {
public:
    explicit Shot(HWND dlg) : dib_(ClientSize(dlg).cx, ClientSize(dlg).cy)
    {
        POINT origin = {0, 0};
        ClientToScreen(dlg, &origin);
        HDC screen = GetDC(nullptr);
        BitBlt(dib_.Dc(), 0, 0, dib_.Width(), dib_.Height(), screen, origin.x, origin.y, SRCCOPY);
        ReleaseDC(nullptr, screen);
    }
    COLORREF At(int x, int y) const { return dib_.Pixel(x, y); }
    COLORREF At(POINT pt) const { return dib_.Pixel(pt.x, pt.y); }
    const zz::Dib& Dib() const { return dib_; }

    // The smallest rectangle inside rc that holds every pixel of colour c;
    // empty when there is none.
    RECT Find(COLORREF c, const RECT& rc) const
    {
        return Bounds(dib_, rc, [c](COLORREF pixel) { return pixel == c; });
    }
    bool Shows(COLORREF c, const RECT& rc) const
    {
        const RECT found = Find(c, rc);
        return !IsRectEmpty(&found);
    }

    bool SameAs(const Shot& other, const RECT& rc) const
    {
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                if (At(x, y) != other.At(x, y))
                    return false;
        return true;
    }

private:
    static SIZE ClientSize(HWND dlg)
    {
        RECT rc = {};
        GetClientRect(dlg, &rc);
        return SIZE{rc.right, rc.bottom};
    }
    zz::Dib dib_;
};

RECT ChildRect(HWND dlg, int nID)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(dlg, nID), &rc);
    MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

COLORREF UpperColor()
{
    return TaskDialogUpperColor(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_BTNFACE));
}

// A bitmap resource of this program, pixel by pixel.
class Picture {
public:
    explicit Picture(UINT nID)
        : bmp_(static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nID), IMAGE_BITMAP, 0,
                                               0, LR_DEFAULTCOLOR))),
          dc_(CreateCompatibleDC(nullptr)), old_(SelectObject(dc_, bmp_))
    {
    }
    ~Picture()
    {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        DeleteObject(bmp_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HBITMAP bmp_;
    HDC dc_;
    HGDIOBJ old_;
};

// How many pixels of a picture drawn at origin differ from the picture with
// its key colour (its top-left pixel) showing bg; the strip the shadow may
// reach beyond the picture counts too, against bg.
int DiffersFromPlain(const Shot& shot, POINT origin, const Picture& pic, int size, COLORREF bg)
{
    const COLORREF key = pic.At(0, 0);
    int n = 0;
    for (int y = -1; y < size + kShadowReach; ++y)
        for (int x = -1; x < size + kShadowReach; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < size && y < size;
            const COLORREF want = inside && pic.At(x, y) != key ? pic.At(x, y) : bg;
            n += shot.At(origin.x + x, origin.y + y) != want;
        }
    return n;
}

// Where a task button's glyph sits: the arrow covers columns and rows 1 to
// 12 of the 14 x 14 glyph, so its top-left is one pixel up and left of the
// arrow's.
POINT GlyphOrigin(const Shot& shot, HWND dlg, int nID, COLORREF arrow)
{
    const RECT found = shot.Find(arrow, ChildRect(dlg, nID));
    return POINT{found.left - 1, found.top - 1};
}

// The face colour beside a glyph, beyond the shadow's reach.
COLORREF FaceBeside(const Shot& shot, POINT glyph)
{
    return shot.At(glyph.x - 4, glyph.y + kGlyphSize / 2);
}

// The pointer away from every window, at the bottom-right corner of the screen.
void ParkPointer()
{
    zz::InputScript::MoveTo(POINT{GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
}

// Runs the dialog with the pointer parked away from it, then the steps, then
// closes it with Esc.
void RunDemo(std::vector<std::function<bool(HWND)>> steps)
{
    CTaskButtonDemoDlg dlg;
    HWND h = nullptr;
    std::vector<zz::InputScript::Step> script = {
        [&] {
            h = zz::InputScript::FindDialog(kTitle);
            if (!h || !SetForegroundWindow(h))
                return false;
            ParkPointer();
            return true;
        },
        // The tracking timer has seen the pointer leave, the first paints are done.
        [&, ticks = 0]() mutable { return ++ticks > 10; },
    };
    for (auto& step : steps)
        script.push_back([&h, step] { return step(h); });
    script.push_back([&] {
        zz::InputScript::Key(VK_ESCAPE);
        return true;
    });
    zz::InputScript run(script);
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(run.Finished()) << "a step waited in vain";
}

TEST(TaskButtonDemoLook, UpperAreaLineAndFooter)
{
    RunDemo({[](HWND h) {
        const Shot shot(h);
        const RECT sep = ChildRect(h, IDC_SEPARATOR);
        RECT row = {0, 0, 0, 133};
        MapDialogRect(h, &row);
        // The etched line's window is its template rectangle grown to hold
        // its edge: its bottom is at row 133 or a pixel below.
        EXPECT_GE(sep.bottom, row.bottom);
        EXPECT_LE(sep.bottom, row.bottom + 1);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(h, IDC_SEPARATOR)));

        const int b = sep.bottom;
        const int right = shot.Dib().Width() - 1;
        const COLORREF upper = UpperColor();
        for (int x : {0, right / 2, right}) {
            EXPECT_EQ(upper, shot.At(x, 0)) << x;
            EXPECT_EQ(upper, shot.At(x, b - 1)) << x << ": filled down to the separator's bottom";
            EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), shot.At(x, b)) << x << ": the line";
            EXPECT_EQ(GetSysColor(COLOR_BTNFACE), shot.At(x, b + 1)) << x << ": the footer";
        }
        // Beside the texts and the picture the upper colour shows through;
        // beside the footer's controls the dialog's own background.
        const RECT instruction = ChildRect(h, IDC_INSTRUCTION);
        EXPECT_EQ(upper, shot.At(instruction.right - 2, instruction.top + 1));
        const RECT question = ChildRect(h, IDC_QUESTION);
        EXPECT_EQ(upper, shot.At(question.right - 2, question.bottom - 2));
        const RECT picture = ChildRect(h, IDC_PICTURE);
        EXPECT_EQ(upper, shot.At(picture.left, picture.top)) << "the picture's key colour";
        const RECT cancel = ChildRect(h, IDCANCEL);
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), shot.At(cancel.left - 2, cancel.top + 2));
        zz::SaveWindowScreenshot(h, "task_button_demo." + zz::Config() + ".bmp");
        return true;
    }});
}

// The text of a control as the dialog draws it: its ink, cut to the
// smallest rectangle that holds every pixel other than bg.
std::vector<COLORREF> Ink(const zz::Dib& dib, const RECT& rc, COLORREF bg, SIZE* pSize)
{
    const RECT ink = Bounds(dib, rc, [bg](COLORREF pixel) { return pixel != bg; });
    *pSize = SIZE{ink.right - ink.left, ink.bottom - ink.top};
    std::vector<COLORREF> pixels;
    for (int y = ink.top; y < ink.bottom; ++y)
        for (int x = ink.left; x < ink.right; ++x)
            pixels.push_back(dib.Pixel(x, y));
    return pixels;
}

// The same text drawn on its own with the message font scaled by factor in
// the default text colour.
std::vector<COLORREF> ExpectedInk(const char* text, double factor, SIZE size, COLORREF bg, SIZE* pSize)
{
    NONCLIENTMETRICSA ncm = {};
    ncm.cbSize = 340;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 340, &ncm, 0);
    LOGFONTA lf = ncm.lfMessageFont;
    lf.lfHeight = static_cast<LONG>(lf.lfHeight * factor);
    zz::Dib dib(size.cx, size.cy, bg);
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ old = SelectObject(dib.Dc(), font);
    SetBkMode(dib.Dc(), TRANSPARENT);
    SetTextColor(dib.Dc(), GetSysColor(COLOR_BTNTEXT));
    RECT rc = {0, 0, size.cx, size.cy};
    DrawTextA(dib.Dc(), text, -1, &rc, DT_WORDBREAK);
    SelectObject(dib.Dc(), old);
    DeleteObject(font);
    return Ink(dib, rc, bg, pSize);
}

TEST(TaskButtonDemoLook, TextsInTheirScaledFontsAndTheDefaultColour)
{
    struct Text {
        int id;
        const char* text;
        double factor;
    };
    const Text kTexts[] = {
        {IDC_INSTRUCTION, "You need to decide something here...", 1.6},
        {IDC_QUESTION, "So what do you want to do?", 1.2},
    };
    RunDemo({[&](HWND h) {
        const Shot shot(h);
        for (const Text& t : kTexts) {
            const RECT rc = ChildRect(h, t.id);
            SIZE shown = {}, expected = {};
            const std::vector<COLORREF> ink = Ink(shot.Dib(), rc, UpperColor(), &shown);
            const std::vector<COLORREF> want =
                ExpectedInk(t.text, t.factor, SIZE{rc.right - rc.left, rc.bottom - rc.top}, UpperColor(), &expected);
            EXPECT_GT(shown.cx, 0) << t.text;
            EXPECT_EQ(expected.cx, shown.cx) << t.text;
            EXPECT_EQ(expected.cy, shown.cy) << t.text;
            EXPECT_TRUE(want == ink) << t.text << ": drawn otherwise than in its font and colour";
        }
        return true;
    }});
}

TEST(TaskButtonDemoLook, TheCheckBoxSwitchesAllThreeShadowsAtOnce)
{
    const Picture picture(IDB_PICTURE), glyph(IDB_TASK_ARROW);
    const int kButtons[] = {IDC_OWNER_DRAWN_TASK, IDC_CUSTOM_DRAWN_TASK};
    std::unique_ptr<Shot> on;
    POINT glyphs[2] = {};
    POINT pic = {};
    RECT box = {};

    // Shadows: the picture and both glyphs differ from their plain look.
    auto expectShadows = [&](const Shot& shot, bool bShadow, const char* when) {
        EXPECT_EQ(bShadow, DiffersFromPlain(shot, pic, picture, kPictureSize, UpperColor()) > 0)
            << "picture " << when;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(bShadow, DiffersFromPlain(shot, glyphs[i], glyph, kGlyphSize, FaceBeside(shot, glyphs[i])) > 0)
                << "glyph of " << kButtons[i] << " " << when;
    };
    // A click on the box, the pointer parked again at once so that the box
    // does not stay hot.
    auto clickBox = [&](HWND h) {
        zz::InputScript::Click(zz::InputScript::Middle(GetDlgItem(h, IDC_SHOW_SHADOWS)));
        ParkPointer();
        return true;
    };
    // Waits for the box to show state, then a few ticks more for the paints
    // and the box's own hot tracking to settle.
    auto checkedIs = [](LRESULT state) {
        return [state, ticks = 0](HWND h) mutable {
            if (ticks == 0 && SendDlgItemMessageA(h, IDC_SHOW_SHADOWS, BM_GETCHECK, 0, 0) != state)
                return false;
            return ++ticks > 10;
        };
    };

    RunDemo({
        [&](HWND h) {
            EXPECT_EQ(BST_CHECKED, SendDlgItemMessageA(h, IDC_SHOW_SHADOWS, BM_GETCHECK, 0, 0)) << "starts checked";
            on.reset(new Shot(h));
            const RECT rc = ChildRect(h, IDC_PICTURE);
            pic = POINT{rc.left, rc.top};
            for (int i = 0; i < 2; ++i)
                glyphs[i] = GlyphOrigin(*on, h, kButtons[i], kArrow);
            // The box itself, left of the text, which gets the focus rectangle.
            box = ChildRect(h, IDC_SHOW_SHADOWS);
            box.right = box.left + GetSystemMetrics(SM_CXMENUCHECK);
            expectShadows(*on, true, "at first");
            return true;
        },
        clickBox,
        checkedIs(BST_UNCHECKED),
        [&](HWND h) {
            const Shot off(h);
            expectShadows(off, false, "after clearing the box");
            EXPECT_FALSE(off.SameAs(*on, box)) << "the box shows it is cleared";
            return true;
        },
        clickBox,
        checkedIs(BST_CHECKED),
        [&](HWND h) {
            const Shot again(h);
            const std::pair<POINT, int> kShadowed[] = {{pic, kPictureSize}, {glyphs[0], kGlyphSize}, {glyphs[1], kGlyphSize}};
            for (const auto& p : kShadowed) {
                const POINT pt = p.first;
                const RECT rc = {pt.x - 1, pt.y - 1, pt.x + p.second + kShadowReach, pt.y + p.second + kShadowReach};
                EXPECT_TRUE(again.SameAs(*on, rc)) << "the shadow at " << pt.x << "," << pt.y << " is back as it was";
            }
            EXPECT_TRUE(again.SameAs(*on, box));
            return true;
        },
    });
}

TEST(TaskButtonDemoLook, HoveringATaskButtonLightsItsArrow)
{
    const int kButtons[] = {IDC_OWNER_DRAWN_TASK, IDC_CUSTOM_DRAWN_TASK};
    // Which arrow each button shows: the normal one, the hot one, or another
    // look (mixed or none).
    auto arrows = [&](HWND h, int i) {
        const Shot shot(h);
        const RECT rc = ChildRect(h, kButtons[i]);
        const bool normal = shot.Shows(kArrow, rc);
        const bool hot = shot.Shows(kArrowHot, rc);
        return normal == hot ? std::string("mixed") : normal ? std::string("normal") : std::string("hot");
    };
    std::vector<std::function<bool(HWND)>> steps;
    for (int over = 0; over < 2; ++over) {
        steps.push_back([&, over](HWND h) {
            zz::InputScript::MoveTo(zz::InputScript::Middle(GetDlgItem(h, kButtons[over])));
            return true;
        });
        // Each button polls the pointer every 50 ms on a timer of its own, so
        // the one left may go back to normal after the other lights up.
        steps.push_back([&, over, ticks = 0](HWND h) mutable {
            if ((arrows(h, over) != "hot" || arrows(h, 1 - over) != "normal") && ++ticks < 50)
                return false;
            EXPECT_EQ("hot", arrows(h, over)) << "over " << kButtons[over];
            EXPECT_EQ("normal", arrows(h, 1 - over)) << "the other button, " << kButtons[1 - over];
            return true;
        });
    }
    steps.push_back([](HWND) {
        ParkPointer();
        return true;
    });
    steps.push_back([&, ticks = 0](HWND h) mutable {
        if (arrows(h, 1) != "normal" && ++ticks < 50)
            return false;
        EXPECT_EQ("normal", arrows(h, 0));
        EXPECT_EQ("normal", arrows(h, 1)) << "the arrow goes back when the pointer leaves";
        return true;
    });
    RunDemo(steps);
}

}  // namespace
