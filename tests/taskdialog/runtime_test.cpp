// The running task dialog: its growth to fit the texts, the upper area's
// colour and line, the control-colour answers, the decorations it binds and
// the commands that end it, read from the real dialog under Wine.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialogfontoccmanager.h"
#include "messagefont.h"
#include "mfc_printers.h"
#include "modal_script.h"
#include "resource.h"
#include "screenshot.h"
#include "staticqk_text.h"
#include "taskdialogqk.h"
#include "test_config.h"
#include "text_height.h"

namespace {

// Control ids of the default template; they serve as keys into the maps of Layout.
const int kPicture = 254, kInstruction = 253, kContent = 252, kSeparator = 255;

// Every dialog here is created through the demo's font override, as in the demo.
class FontOverrideEnvironment : public ::testing::Environment {
public:
    // Runs once before the first test, so the manager is in place before any dialog is created.
    void SetUp() override { AfxEnableControlContainer(new CDialogFontOccManager); }
};
// Registered during static initialisation, which is before RUN_ALL_TESTS as gtest requires. gtest
// owns the environment and deletes it; the pointer is kept only so that the call has a place to
// run.
const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new FontOverrideEnvironment);

// Opens members of the dialog to the tests. The inherited constructors let a probe be built from
// texts or from a dialog resource, exactly like the class under test.
class RuntimeProbe : public CTaskDialogQK {
public:
    using CTaskDialogQK::CTaskDialogQK;
    // The brush remains the dialog's: callers compare or inspect it but must not delete it. It may
    // be replaced on a colour change, so fetch it again instead of keeping the handle.
    HBRUSH UpperBrush() const { return m_hbrUpper; }
    COLORREF UpperColor() const { return m_crUpper; }
    BOOL PictureShadow() const { return m_picture.m_bShadow; }
    HWND PictureWindow() const { return m_picture.m_hWnd; }
};

// Window rectangles of the dialog's controls, in its client coordinates.
struct Layout {
    // Unlike the control rectangles, this one is in screen coordinates, which lets a test see
    // whether the dialog moved.
    CRect window;
    CRect client;
    // Keyed by control id, so of several children with the same id the last one in Z order would
    // remain.
    std::map<int, CRect> controls;
    std::map<int, bool> visible;

    // Dialog units to pixels as the dialog manager converts a template item:
    // position and size each on their own.
    CRect Dlu(HWND dlg, int x, int y, int cx, int cy) const
    {
        // The right and bottom fields carry the size, not an edge, so that each value is rounded
        // alone. With a horizontal base unit of 7, 3 units are 5.25 and round to 5: position 3 and
        // size 3 end at 10, while an edge at 6 units would be 10.5 and round to 11.
        CRect rc(x, y, cx, cy);
        MapDialogRect(dlg, &rc);
        return CRect(rc.left, rc.top, rc.left + rc.right, rc.top + rc.bottom);
    }
};

Layout Capture(HWND dlg)
{
    Layout l;
    GetWindowRect(dlg, &l.window);
    GetClientRect(dlg, &l.client);
    // Visits the direct children in Z order; hidden ones are included, which is how the separator
    // gets its entry.
    for (HWND child = GetWindow(dlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        CRect rc;
        GetWindowRect(child, &rc);
        // A null source window means screen coordinates. The count of 2 converts the rectangle as
        // two points, its top left and bottom right corners.
        MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&rc), 2);
        l.controls[GetDlgCtrlID(child)] = rc;
        // IsWindowVisible also needs the parent to be visible, so a layout has to be captured
        // while the dialog is shown.
        l.visible[GetDlgCtrlID(child)] = IsWindowVisible(child) != FALSE;
    }
    return l;
}

// Runs dlg, calls inspect with the dialog up, then ends it.
int RunWith(CTaskDialogQK& dlg, std::function<void(HWND)> inspect)
{
    // The closing command is posted, so the step returns before the dialog starts to end. Unless
    // inspect ends the dialog first, the result is IDCANCEL.
    zz::ModalScript script({inspect, [](HWND h) { PostMessageA(h, WM_COMMAND, IDCANCEL, 0); }});
    const int nResult = static_cast<int>(dlg.DoModal());
    // Expectations inside inspect prove nothing if it was not called; this makes a dialog that
    // ended too early a failure.
    EXPECT_TRUE(script.Finished()) << "the steps did not all run";
    return nResult;
}

// Builds and closes a new dialog for each call and returns plain rectangles, which stay valid
// after its windows are gone. Two calls that differ only in their texts can therefore be compared
// edge by edge.
Layout RunLayout(const char* instruction, const char* content, LPCTSTR icon = MAKEINTRESOURCE(IDB_PICTURE))
{
    Layout l;
    RuntimeProbe dlg(nullptr, nullptr, "layout", instruction, content,
                     TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, icon);
    RunWith(dlg, [&](HWND h) { l = Capture(h); });
    return l;
}

// How many pixels text needs beyond cyAvailable, word-wrapped to cx in the
// message font scaled by factor: the growth the dialog must show.
int MissingPixels(const char* text, double factor, int cx, int cyAvailable)
{
    // Measures independently of the dialog: it starts from the message font, scales its height,
    // and wraps the text itself. The tests pass 1.6 for the instruction and 1.2 for the content.
    LOGFONTA lf = {};
    GetSystemMessageFont(&lf);
    lf.lfHeight = ScaleFontHeight(lf.lfHeight, factor);
    HFONT font = CreateFontIndirectA(&lf);
    const int cy = zz::WrappedTextHeight(nullptr, font, text, cx);
    DeleteObject(font);
    // A text that fits gives 0, not a negative number: 60 pixels needed with 40 available gives
    // 20, while 30 needed gives 0. The dialog is thus expected to grow but not to shrink.
    return cy > cyAvailable ? cy - cyAvailable : 0;
}

const char kThreeLines[] = "one\ntwo\nthree";
const char kLongInstruction[] =
    "A main instruction long enough to need more than one line of the enlarged font, and then "
    "some more words so that it needs a third line as well";

TEST(TaskDialogGrowth, ShortTextsChangeNothing)
{
    RuntimeProbe dlg(nullptr, nullptr, "layout", "i", "c", TDCBF_YES_BUTTON | TDCBF_NO_BUTTON,
                     MAKEINTRESOURCE(IDB_PICTURE));
    RunWith(dlg, [](HWND h) {
        const Layout l = Capture(h);
        // The numbers in this test are the template's dialog units, mapped with the running
        // dialog's own font. Comparing client sizes keeps the frame and caption out of it.
        const CRect dialog = l.Dlu(h, 0, 0, 242, 102);
        EXPECT_EQ(dialog.Width(), l.client.Width());
        EXPECT_EQ(dialog.Height(), l.client.Height());
        // Throughout these tests, at() throws for a control that is absent, so a missing control
        // fails the test instead of comparing an empty rectangle.
        EXPECT_EQ(l.Dlu(h, 36, 43, 198, 20), l.controls.at(kContent));
        EXPECT_EQ(l.Dlu(h, 36, 5, 198, 28), l.controls.at(kInstruction));
        EXPECT_EQ(l.Dlu(h, 124, 81, 50, 15), l.controls.at(IDYES));
        EXPECT_EQ(l.Dlu(h, 180, 81, 50, 15), l.controls.at(IDNO));
        EXPECT_FALSE(l.visible.at(kSeparator)) << "the separator is hidden";
    });
}

TEST(TaskDialogGrowth, ThreeLineContentPushesTheRestDown)
{
    // One-letter texts leave the template's layout unchanged, as ShortTextsChangeNothing checks,
    // so this run gives the positions before growth.
    const Layout base = RunLayout("i", "c");
    const Layout grown = RunLayout("i", kThreeLines);
    const CRect content = base.controls.at(kContent);
    const int g = MissingPixels(kThreeLines, 1.2, content.Width(), content.Height());
    // With no growth the comparisons below would hold for a dialog that ignores its text, so the
    // test insists on a real difference.
    ASSERT_GT(g, 0);

    EXPECT_EQ(base.window.Height() + g, grown.window.Height());
    EXPECT_EQ(base.window.TopLeft(), grown.window.TopLeft()) << "the dialog keeps its place";
    EXPECT_EQ(base.window.Width(), grown.window.Width());
    // The content keeps its top and grows at the bottom; what lies below moves by the same amount.
    // With a growth of 18, content from 60 to 92 becomes 60 to 110, and a button at 120 goes to
    // 138.
    CRect expected = content;
    expected.bottom += g;
    EXPECT_EQ(expected, grown.controls.at(kContent));
    for (int id : {kSeparator, IDYES, IDNO}) {
        CRect moved = base.controls.at(id);
        moved.OffsetRect(0, g);
        EXPECT_EQ(moved, grown.controls.at(id)) << "control " << id;
    }
    // These two lie above or beside the content, so its growth must not touch them.
    for (int id : {kPicture, kInstruction})
        EXPECT_EQ(base.controls.at(id), grown.controls.at(id)) << "control " << id;
}

TEST(TaskDialogGrowth, LongInstructionMovesTheContentFirst)
{
    const Layout base = RunLayout("i", "c");
    const Layout grown = RunLayout(kLongInstruction, kThreeLines);
    const CRect instruction = base.controls.at(kInstruction);
    const CRect content = base.controls.at(kContent);
    // Each text is measured against its own control in the base layout, because the two growths
    // add up: with g1 = 20 and g2 = 15 the content starts 20 lower and is 15 taller, and the
    // buttons, the separator and the window's bottom edge move by 35.
    const int g1 = MissingPixels(kLongInstruction, 1.6, instruction.Width(), instruction.Height());
    const int g2 = MissingPixels(kThreeLines, 1.2, content.Width(), content.Height());
    ASSERT_GT(g1, 0);
    ASSERT_GT(g2, 0);

    EXPECT_EQ(base.window.Height() + g1 + g2, grown.window.Height());
    EXPECT_EQ(instruction.Height() + g1, grown.controls.at(kInstruction).Height());
    EXPECT_EQ(instruction.top, grown.controls.at(kInstruction).top);
    EXPECT_EQ(content.top + g1, grown.controls.at(kContent).top);
    EXPECT_EQ(content.Height() + g2, grown.controls.at(kContent).Height());
    EXPECT_EQ(base.controls.at(IDYES).top + g1 + g2, grown.controls.at(IDYES).top);
    EXPECT_EQ(base.controls.at(kSeparator).top + g1 + g2, grown.controls.at(kSeparator).top);
    EXPECT_EQ(base.controls.at(kPicture), grown.controls.at(kPicture));
}

std::string ManyLines(const char* word, int n, char separator)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += word + std::to_string(i) + (i < n ? std::string(1, separator) : "");
    return text;
}

bool EndsWith(const std::string& s, const std::string& end)
{
    // The length is compared first because the subtraction is unsigned: for a shorter string it
    // would wrap round to a huge position, and compare would throw.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Texts far taller than the screen: the dialog stops at the bottom of its
// monitor's work area with its buttons inside it; each text that had to be
// cut keeps its beginning, ends in an ellipsis and shows whole lines.
TEST(TaskDialogGrowth, LongTextsKeepTheButtonsOnScreen)
{
    struct Case {
        const char* name;
        std::string instruction;
        std::string content;
    };
    // In the first case only the content is too tall; in the second both texts compete for the
    // same screen height.
    const Case cases[] = {
        {"300 content lines", "i", ManyLines("line ", 300, '\n')},
        {"long instruction too", ManyLines("word", 400, ' '), ManyLines("line ", 300, '\n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuntimeProbe dlg(nullptr, nullptr, "long", c.instruction.c_str(), c.content.c_str(),
                         TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, MAKEINTRESOURCE(IDB_PICTURE));
        // An ASSERT inside the lambda leaves only the lambda, so this flag, set on its last line,
        // shows that the checks were reached to the end.
        bool inspected = false;
        RunWith(dlg, [&](HWND h) {
            MONITORINFO mi = {};
            // GetMonitorInfo fails unless the size is filled in first.
            mi.cbSize = sizeof mi;
            ASSERT_TRUE(GetMonitorInfoA(MonitorFromWindow(h, MONITOR_DEFAULTTONEAREST), &mi));
            const CRect work = mi.rcWork;
            CRect window;
            GetWindowRect(h, &window);
            EXPECT_LE(window.bottom, work.bottom);
            const Layout l = Capture(h);
            for (int id : {IDYES, IDNO}) {
                const CRect button = l.controls.at(id);
                EXPECT_LE(button.bottom, l.client.bottom) << "button " << id;
                CRect onScreen = button;
                // The work area is in screen coordinates, so the button has to be converted before
                // its bottom can be compared with it.
                MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
                EXPECT_LE(onScreen.bottom, work.bottom) << "button " << id;
            }
            // Cutting must also keep the order from top to bottom: the instruction, the content
            // and the separator may touch but not overlap.
            EXPECT_LE(l.controls.at(kInstruction).bottom, l.controls.at(kContent).top);
            EXPECT_LE(l.controls.at(kContent).bottom, l.controls.at(kSeparator).top);

            const double factors[] = {1.6, 1.2};
            const std::string* originals[] = {&c.instruction, &c.content};
            for (int i = 0; i < 2; ++i) {
                const int id = i == 0 ? kInstruction : kContent;
                // Large enough for the uncut texts, so a short read cannot pass for a cut one: the
                // 300 lines take 2591 characters and the 400 words 3091.
                char text[4096] = "";
                GetDlgItemTextA(h, id, text, sizeof text);
                const std::string shown = text;
                // A text that was not cut has no ellipsis to look for; the "i" of the first case
                // may leave here.
                if (shown == *originals[i])
                    continue;
                EXPECT_TRUE(EndsWith(shown, "...")) << id;
                // Without its three dots the shown text must be found at position 0, which means
                // it is an unchanged beginning of the original.
                EXPECT_EQ(0u, originals[i]->find(shown.substr(0, shown.size() - 3))) << id;
                const CRect ctl = l.controls.at(id);
                // The cut text, dots included, must need no more height than its control has, or
                // its last line would be clipped.
                EXPECT_EQ(0, MissingPixels(text, factors[i], ctl.Width(), ctl.Height())) << id;
            }
            char content[4096] = "";
            GetDlgItemTextA(h, kContent, content, sizeof content);
            // Guards the loop above, which would skip both texts and check nothing if neither had
            // been cut.
            EXPECT_NE(c.content, content) << "the content was cut";
            inspected = true;
        });
        EXPECT_TRUE(inspected);
    }
}

TEST(TaskDialogUpperColor, Mix)
{
    struct Case {
        COLORREF window, face, upper;
    };
    // The mix lies between the two colours, nearer to the window colour: a face red of 236 takes
    // 255 down only to 249. Rounding is part of the expected result, as 212 mixed with 212 gives
    // 211, while 0 and 255 mixed with themselves stay as they are.
    const Case kCases[] = {
        {RGB(255, 255, 255), RGB(236, 233, 216), RGB(249, 248, 243)},
        {RGB(255, 255, 255), RGB(212, 208, 200), RGB(242, 240, 238)},
        {RGB(212, 212, 212), RGB(212, 212, 212), RGB(211, 211, 211)},
        {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)},
        {RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0)},
        // This machine's light style.
        {RGB(255, 255, 255), RGB(245, 245, 245), RGB(252, 252, 252)},
    };
    // A failure prints the colours in hex with blue in the highest byte, so RGB(236, 233, 216)
    // appears as d8e9ec.
    for (const Case& c : kCases)
        EXPECT_EQ(c.upper, TaskDialogUpperColor(c.window, c.face)) << std::hex << c.window << " " << c.face;
}

// Global because a hook procedure receives no context argument; the test clears it before each
// use.
std::vector<HWND> g_colourChanged;

LRESULT CALLBACK RecordColourChange(int code, WPARAM wParam, LPARAM lParam)
{
    // The pointer is read only once code is HC_ACTION; for other codes the message is just passed
    // on.
    const CWPSTRUCT* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && cwp->message == WM_SYSCOLORCHANGE)
        g_colourChanged.push_back(cwp->hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(TaskDialogUpperColor, BrushIsReplacedOnAColourChange)
{
    RuntimeProbe dlg(nullptr, nullptr, "t", "i", "c", 0, nullptr);
    // The test sends the notification without changing any system colour, so the same value is
    // expected before and after it.
    const COLORREF expected = TaskDialogUpperColor(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(expected, dlg.UpperColor()) << "ready from construction";
    RunWith(dlg, [&](HWND h) {
        const HBRUSH before = dlg.UpperBrush();
        g_colourChanged.clear();
        // This kind of hook sees sent messages before their window procedures do. It is limited to
        // this thread and removed straight after the one message, so nothing else is recorded for
        // long.
        HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, RecordColourChange, nullptr, GetCurrentThreadId());
        // Sent, so the dialog has replaced its brush and passed the message on before the next
        // line looks.
        SendMessageA(h, WM_SYSCOLORCHANGE, 0, 0);
        UnhookWindowsHookEx(hook);
        for (int id : {kInstruction, kContent})
            EXPECT_NE(g_colourChanged.end(),
                      std::find(g_colourChanged.begin(), g_colourChanged.end(), GetDlgItem(h, id)))
                << "the decoration " << id << " hears of it too";
        const HBRUSH after = dlg.UpperBrush();
        EXPECT_EQ(static_cast<DWORD>(OBJ_BRUSH), GetObjectType(after));
        // GDI may give the new brush the handle value of the one just deleted. The handles are
        // then equal and the old one cannot be tested, since it names the live brush.
        if (after != before) {
            EXPECT_EQ(0u, GetObjectType(before)) << "the old brush is deleted";
        }
        // Reads the colour out of the brush itself, since UpperColor alone would not show what the
        // brush paints with.
        LOGBRUSH lb = {};
        GetObjectA(after, sizeof lb, &lb);
        EXPECT_EQ(expected, lb.lbColor);
    });
}

COLORREF ScreenPixel(HWND dlg, int x, int y)
{
    // Coordinates are relative to the dialog's client area. The pixel is whatever has been painted
    // there, so callers redraw first.
    HDC dc = GetDC(dlg);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(dlg, dc);
    return c;
}

TEST(TaskDialogPaint, UpperAreaLineAndFooter)
{
    RuntimeProbe dlg(nullptr, nullptr, "paint", "i", "c", TDCBF_YES_BUTTON | TDCBF_NO_BUTTON,
                     MAKEINTRESOURCE(IDB_PICTURE));
    RunWith(dlg, [&](HWND h) {
        // RDW_UPDATENOW with RDW_ALLCHILDREN paints the dialog and its controls before returning,
        // so the pixels below are up to date.
        RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        const Layout l = Capture(h);
        // The bottom of a rectangle is exclusive, and the hidden separator still has one. If it is
        // 120, row 119 is the last of the upper area, row 120 is the dark line and row 121 begins
        // the footer.
        const int b = l.controls.at(kSeparator).bottom;
        const COLORREF upper = dlg.UpperColor();
        EXPECT_EQ(upper, ScreenPixel(h, 2, 2));
        EXPECT_EQ(upper, ScreenPixel(h, l.client.right - 2, b - 1)) << "down to the separator's bottom";
        EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), ScreenPixel(h, 2, b));
        // The last column of the client area: the line has to run the full width, without a
        // margin.
        EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), ScreenPixel(h, l.client.right - 1, b));
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), ScreenPixel(h, 2, b + 1)) << "the footer";
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), ScreenPixel(h, 2, l.client.bottom - 2));
        // Inside the statics, away from their text, the upper colour shows through.
        const CRect content = l.controls.at(kContent);
        EXPECT_EQ(upper, ScreenPixel(h, content.right - 2, content.top + 1));
        const CRect picture = l.controls.at(kPicture);
        EXPECT_EQ(upper, ScreenPixel(h, picture.left, picture.top)) << "the key colour is transparent";
    });
}

TEST(TaskDialogPaint, ControlColourAnswers)
{
    RuntimeProbe dlg(nullptr, nullptr, "colours", "i", "c", TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, nullptr);
    RunWith(dlg, [&](HWND h) {
        // A memory context is enough, as it only carries the background mode the dialog is
        // expected to change or leave alone.
        HDC dc = CreateCompatibleDC(nullptr);
        struct Ask {
            UINT msg;
            HWND ctl;
            bool upper;
        };
        // The separator sends the same message as the two texts but gets the other answer, so the
        // message type alone cannot decide: what counts is whether the control belongs to the
        // upper area.
        const Ask kAsks[] = {
            {WM_CTLCOLORSTATIC, GetDlgItem(h, kContent), true},
            {WM_CTLCOLORSTATIC, GetDlgItem(h, kInstruction), true},
            {WM_CTLCOLORBTN, GetDlgItem(h, IDYES), false},
            {WM_CTLCOLORSTATIC, GetDlgItem(h, kSeparator), false},
            {WM_CTLCOLORDLG, h, false},
        };
        for (const Ask& a : kAsks) {
            // Reset for each question; otherwise TRANSPARENT from an upper control would still be
            // set when a lower one is asked about.
            SetBkMode(dc, OPAQUE);
            const HBRUSH hbr = reinterpret_cast<HBRUSH>(
                SendMessageA(h, a.msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(a.ctl)));
            EXPECT_EQ(a.upper, hbr == dlg.UpperBrush()) << "control " << GetDlgCtrlID(a.ctl);
            EXPECT_EQ(a.upper ? TRANSPARENT : OPAQUE, GetBkMode(dc)) << "control " << GetDlgCtrlID(a.ctl);
        }
        DeleteDC(dc);
    });
}

// Control-colour messages as any process may send them: no context, or a
// handle that is no window. The dialog answers them and runs on. (Wine
// swallows a fault inside a timer callback, where the steps run: the step
// must be seen to finish.)
TEST(TaskDialogPaint, ControlColourFromAnywhere)
{
    RuntimeProbe dlg(nullptr, nullptr, "colours", "i", "c", TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, nullptr);
    bool answered = false;
    const int result = RunWith(dlg, [&](HWND h) {
        // Posted, so the modal loop handles it after this step. It is in the queue ahead of the
        // closing command, so ending with IDCANCEL shows that the dialog got past it.
        PostMessageA(h, WM_CTLCOLORBTN, 0, 12);
        const LPARAM instruction = reinterpret_cast<LPARAM>(GetDlgItem(h, kInstruction));
        // The control is a real one of the upper area; only the context is missing, and that alone
        // must keep the upper brush from being returned.
        EXPECT_NE(reinterpret_cast<LRESULT>(dlg.UpperBrush()), SendMessageA(h, WM_CTLCOLORSTATIC, 0, instruction));
        HDC dc = CreateCompatibleDC(nullptr);
        for (LPARAM notWindow : {LPARAM(12), LPARAM(0x7FFF0)}) {
            SetBkMode(dc, OPAQUE);
            EXPECT_NE(reinterpret_cast<LRESULT>(dlg.UpperBrush()),
                      SendMessageA(h, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), notWindow));
            // For a handle that is no window the context must come back untouched as well.
            EXPECT_EQ(OPAQUE, GetBkMode(dc));
        }
        DeleteDC(dc);
        answered = true;
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(IDCANCEL, result);
}

TEST(TaskDialogDecorations, SystemIconsGoWithoutShadow)
{
    struct Case {
        UINT_PTR icon;
        BOOL shadow;
    };
    // The icon is a number carried in a string pointer, as MAKEINTRESOURCE does it; UINT_PTR keeps
    // the cast at pointer width.
    for (const Case c : {Case{0xFFFF, FALSE}, Case{0xFFFD, FALSE}, Case{IDB_PICTURE, TRUE}}) {
        RuntimeProbe dlg(nullptr, nullptr, "t", "i", "c", 0, reinterpret_cast<LPCTSTR>(c.icon));
        RunWith(dlg, [&](HWND h) {
            // Equal handles mean that the picture member is attached to the control in the dialog,
            // so its shadow flag is the one in effect.
            EXPECT_EQ(GetDlgItem(h, kPicture), dlg.PictureWindow()) << "the picture is bound";
            EXPECT_EQ(c.shadow, dlg.PictureShadow()) << c.icon;
        });
    }
}

TEST(TaskDialogDecorations, InstructionIsBlue)
{
    RuntimeProbe dlg(nullptr, nullptr, "t", "Instruction", "c", 0, nullptr);
    RunWith(dlg, [&](HWND h) {
        RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        const CRect rc = Capture(h).controls.at(kInstruction);
        int blue = 0;
        HDC dc = GetDC(h);
        // Scans the left 120 columns and adds 1 for each pixel of exactly this blue. Smoothed
        // edges have other colours and do not count, hence a low limit instead of an exact number.
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.left + 120; ++x)
                blue += GetPixel(dc, x, y) == RGB(0, 50, 150);
        ReleaseDC(h, dc);
        EXPECT_GT(blue, 20);
    });
}

struct KeyCase {
    const char* name;
    std::vector<UINT> keys;  // one key per step, posted to the focused control
    int result;
};

class TaskDialogKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TaskDialogKeys, EndWith)
{
    RuntimeProbe dlg(nullptr, nullptr, "keys", "i", "c", TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, nullptr);
    std::vector<zz::ModalScript::Step> steps;
    // One step for each key lets the loop handle a Tab, and move the focus, before the next key is
    // sent.
    for (UINT vk : GetParam().keys)
        steps.push_back([vk](HWND h) {
            // The target is looked up when the step runs, not when the list is built, because an
            // earlier Tab changes which control has the focus.
            PostMessageA(zz::ModalScript::KeyTarget(h), WM_KEYDOWN, vk, 1);
            PostMessageA(zz::ModalScript::KeyTarget(h), WM_KEYUP, vk, 0xC0000001);
        });
    zz::ModalScript script(steps);
    EXPECT_EQ(GetParam().result, dlg.DoModal());
    EXPECT_TRUE(script.Finished()) << "the steps did not all run";
}

// Tab moves the focus from Yes to No and on round to Yes; Enter presses
// the button that has it.
INSTANTIATE_TEST_SUITE_P(
    Input, TaskDialogKeys,
    ::testing::Values(KeyCase{"Escape", {VK_ESCAPE}, IDCANCEL},
                      KeyCase{"TabEnter", {VK_TAB, VK_RETURN}, IDNO},
                      KeyCase{"TabTabEnter", {VK_TAB, VK_TAB, VK_RETURN}, IDYES}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The demo's first dialog as a person sees it, under the configuration of
// the run; a screenshot is left beside the test program.
TEST(TaskDialogDemo, DefaultDialogAsShown)
{
    const char kInstructionText[] = "Your viewing the default behavior for CTaskDialogQK";
    const char kContentText[] =
        "Most features of the Vista 'TaskDialog' function are available.  You can also derive from "
        "CTaskDialogQK to customize dialogs.\n\nWould you like to see a customized dialog with task "
        "buttons?";
    RuntimeProbe dlg(nullptr, nullptr, "ZezuriZI CTaskDialogQK Demo", kInstructionText, kContentText,
                     TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, MAKEINTRESOURCE(IDB_PICTURE));
    const auto inspect = [&](HWND h) {
        RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);

        char caption[64] = "";
        GetWindowTextA(h, caption, sizeof caption);
        EXPECT_STREQ("ZezuriZI CTaskDialogQK Demo", caption);

        const Layout l = Capture(h);
        // The template's rectangles, computed here because this test has no base run to compare
        // with; g1 and g2 are what each text needs beyond them.
        const CRect instruction0 = l.Dlu(h, 36, 5, 198, 28);
        const CRect content0 = l.Dlu(h, 36, 43, 198, 20);
        const int g1 = MissingPixels(kInstructionText, 1.6, instruction0.Width(), instruction0.Height());
        const int g2 = MissingPixels(kContentText, 1.2, content0.Width(), content0.Height());
        EXPECT_GT(g2, 0) << "the content needs more than its two template lines";

        EXPECT_EQ(l.Dlu(h, 0, 0, 242, 102).Width(), l.client.Width());
        EXPECT_EQ(l.Dlu(h, 0, 0, 242, 102).Height() + g1 + g2, l.client.Height());
        // Only the corner is compared; the picture's size is left open.
        EXPECT_EQ(l.Dlu(h, 8, 8, 20, 20).TopLeft(), l.controls.at(kPicture).TopLeft());
        EXPECT_EQ(instruction0.TopLeft(), l.controls.at(kInstruction).TopLeft());
        EXPECT_EQ(instruction0.Height() + g1, l.controls.at(kInstruction).Height());
        EXPECT_EQ(content0.top + g1, l.controls.at(kContent).top);
        EXPECT_EQ(content0.Height() + g2, l.controls.at(kContent).Height());
        for (int id : {IDYES, IDNO}) {
            // Both buttons share a row and differ only in their left edge, 124 or 180 units, so
            // one downward shift by g1 + g2 serves for both.
            CRect button = l.Dlu(h, id == IDYES ? 124 : 180, 81, 50, 15);
            button.OffsetRect(0, g1 + g2);
            EXPECT_EQ(button, l.controls.at(id)) << "button " << id;
        }

        HDC dc = GetDC(h);
        // As in the paint test, the line is in the row just below the separator's rectangle and
        // the footer starts one row further down.
        const int b = l.controls.at(kSeparator).bottom;
        EXPECT_EQ(dlg.UpperColor(), GetPixel(dc, 2, 2));
        EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), GetPixel(dc, 2, b));
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), GetPixel(dc, 2, b + 1));
        // The picture: its key colour never shows; its emblem does.
        const CRect picture = l.controls.at(kPicture);
        int key = 0;
        // Looks through the 32 by 32 pixels from the picture's corner; a single pixel of the key
        // colour is a failure.
        for (int y = picture.top; y < picture.top + 32; ++y)
            for (int x = picture.left; x < picture.left + 32; ++x)
                key += GetPixel(dc, x, y) == RGB(204, 153, 0);
        EXPECT_EQ(0, key);
        // The middle of that square must differ from the background, since a picture that was not
        // drawn at all would also show no key colour.
        EXPECT_NE(dlg.UpperColor(), GetPixel(dc, picture.left + 16, picture.top + 16));
        int blue = 0;
        const CRect instruction = l.controls.at(kInstruction);
        for (int y = instruction.top; y < instruction.bottom; ++y)
            for (int x = instruction.left; x < instruction.right; ++x)
                blue += GetPixel(dc, x, y) == RGB(0, 50, 150);
        EXPECT_GT(blue, 50);
        int dark = 0;
        const CRect content = l.controls.at(kContent);
        // Counts pixels in exactly the button text colour, so the limit of 100 is a sign that text
        // was drawn and not a measure of it.
        for (int y = content.top; y < content.bottom; ++y)
            for (int x = content.left; x < content.right; ++x)
                dark += GetPixel(dc, x, y) == GetSysColor(COLOR_BTNTEXT);
        EXPECT_GT(dark, 100) << "the content's text";
        ReleaseDC(h, dc);
    };
    // Wine copies a window's drawing to the X server a moment after it was
    // drawn: the screenshot is taken a step later.
    const auto screenshot = [](HWND h) {
        // The configuration is part of the file name, so runs under different configurations do
        // not overwrite each other's picture.
        EXPECT_TRUE(zz::SaveWindowScreenshot(h, "default_dialog." + zz::Config() + ".bmp"));
    };
    // The order matters: inspect redraws, the empty step lets time pass, the screenshot needs the
    // window still open, and the closing command comes last.
    zz::ModalScript script({inspect, [](HWND) {}, screenshot,
                            [](HWND h) { PostMessageA(h, WM_COMMAND, IDCANCEL, 0); }});
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(script.Finished()) << "the steps did not all run";
}

// The bitmap the picture static loads from the template dies with the dialog.
TEST(TaskDialogDecorations, PictureIsFreedWithTheDialog)
{
    for (int run = 0; run < 3; ++run) {
        RuntimeProbe dlg(nullptr, nullptr, "t", "i", "c", 0, MAKEINTRESOURCE(IDB_PICTURE));
        // Kept outside the lambda so that the handle can be asked about again after the dialog has
        // closed.
        HGDIOBJ picture = nullptr;
        RunWith(dlg, [&](HWND h) {
            picture = reinterpret_cast<HGDIOBJ>(SendDlgItemMessageA(h, kPicture, STM_GETIMAGE, IMAGE_BITMAP, 0));
            EXPECT_EQ(static_cast<DWORD>(OBJ_BITMAP), GetObjectType(picture));
        });
        // GetObjectType also gives 0 for a null handle, so without this check a picture that was
        // never loaded would count as freed.
        ASSERT_NE(nullptr, picture);
        // The dialog object is still in scope here, so the bitmap must go when the window closes
        // and not only in the object's destructor.
        EXPECT_EQ(0u, GetObjectType(picture)) << "run " << run;
    }
}

TEST(TaskDialogSeparator, ResourceDialogChoosesItsOwn)
{
    RuntimeProbe dlg(IDD_TASKBUTTON_DEMO, nullptr);
    RunWith(dlg, [&](HWND h) {
        // Visible at first, which shows that the call on the next line is what hides it.
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(h, IDC_SEPARATOR)));
        dlg.SetSeparatorID(IDC_SEPARATOR);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(h, IDC_SEPARATOR)));
        HDC dc = CreateCompatibleDC(nullptr);
        // One control on each side of the new separator is asked for its brush: the instruction
        // must get the upper one and the Cancel button must not.
        const LRESULT above = SendMessageA(h, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(GetDlgItem(h, IDC_INSTRUCTION)));
        const LRESULT below = SendMessageA(h, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(GetDlgItem(h, IDCANCEL)));
        DeleteDC(dc);
        EXPECT_EQ(reinterpret_cast<LRESULT>(dlg.UpperBrush()), above);
        EXPECT_NE(reinterpret_cast<LRESULT>(dlg.UpperBrush()), below);
    });
    dlg.SetSeparatorID(-1);  // no window any more: only the id changes
}

}  // namespace
