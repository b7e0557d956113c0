// The demo's task buttons on the screen: both flavours with the glyphs of
// bitmaps 137 and 136, set up the way the demo dialog does it, painted by
// their own WM_PAINT and WM_DRAWITEM in every state; then the same buttons
// without a picture of their own, which draw the library's arrow (the same
// pixels in the same place) or, after BCM_SETSHIELD, the shield, which the
// plain image buttons show alone. A screenshot of each state is left as
// task_buttons.STATE.CONFIG.bmp (and task_arrows.STATE.CONFIG.bmp) for a
// person to look at.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dib.h"
#include "handle_probe.h"
#include "messagefont.h"
#include "modal_script.h"
#include "resource.h"
#include "screenshot.h"
#include "taskdialogindirectqk.h"
#include "test_config.h"
#include "taskglyph.h"
#include "zezurizi2_task.h"
#include "zezurizi_task.h"

namespace {

using zz::Dib;

const int kCx = 220;
const int kCy = 50;
const COLORREF kMagenta = RGB(255, 0, 255);
const char kCaption[] = "&Owner Drawn\nTask Button";
const UINT_PTR kTrackTimer = 200;
const int kTicksToSettle = 25;  // longer than the slowest cross-fade

bool Themed()
{
    const std::string c = zz::Config();
    return c == "win7" || c == "winxp" || c == "win2k";
}

// The pixels of a 14 x 14 glyph bitmap, top row first.
std::vector<COLORREF> GlyphPixels(HBITMAP hBitmap)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = 14;
    bmi.bmiHeader.biHeight = -14;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> bits(14 * 14);
    HDC dc = GetDC(nullptr);
    EXPECT_EQ(14, GetDIBits(dc, hBitmap, 0, 14, bits.data(), &bmi, DIB_RGB_COLORS));
    ReleaseDC(nullptr, dc);
    std::vector<COLORREF> pixels;
    for (DWORD p : bits)
        pixels.push_back(zz::DibColor(p));
    return pixels;
}

// Where the glyph's silhouette (its pixels other than the top-left key) shows
// in the given colours, or in one colour when crSolid is set; (-1, -1) when
// nowhere.
POINT FindGlyph(const Dib& shot, const std::vector<COLORREF>& glyph, COLORREF crSolid = CLR_INVALID)
{
    const COLORREF key = glyph[0];
    for (int y = 0; y + 14 <= shot.Height(); ++y)
        for (int x = 0; x + 14 <= shot.Width(); ++x) {
            bool match = true;
            for (int i = 0; match && i < 14 * 14; ++i)
                if (glyph[i] != key)
                    match = shot.Pixel(x + i % 14, y + i / 14) == (crSolid == CLR_INVALID ? glyph[i] : crSolid);
            if (match)
                return POINT{x, y};
        }
    return POINT{-1, -1};
}

int CountDark(const Dib& shot, const RECT& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += GetRValue(shot.Pixel(x, y)) < 100 && GetGValue(shot.Pixel(x, y)) < 100;
    return n;
}

int CountColour(const Dib& shot, COLORREF c)
{
    int n = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            n += shot.Pixel(x, y) == c;
    return n;
}

void Repaint(HWND hwnd) { RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

enum State { kNormal, kHot, kPressed, kDefaulted, kFocused, kDisabled };
const char* const kStateNames[] = {"normal", "hot", "pressed", "defaulted", "focused", "disabled"};

class DemoGlyphs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpfnWndProc = DefWindowProcA;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = "ZzGlyphParent";
        RegisterClassA(&wc);
        // The owner-draw flavour paints through its parent's reflection, so
        // the parent is a framework window.
        ASSERT_TRUE(m_parent.SubclassWindow(CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE,
                                                            100, 100, 2 * kCx + 30, kCy + 20, nullptr, nullptr,
                                                            wc.hInstance, nullptr)));
        SetForegroundWindow(m_parent.m_hWnd);
        SetCursorPos(1200, 1000);
        LOGFONTA lf = {};
        GetSystemMessageFont(&lf);
        m_font.CreateFontIndirect(&lf);

        // As the demo dialog sets them up: the owner-draw button's glyph is
        // the window's image, the custom control's its own.
        ASSERT_TRUE(m_owner.SubclassWindow(AddButton(BS_OWNERDRAW, 10)));
        m_owner.ModifyStyle(0, BS_BITMAP);
        m_hOwnerGlyph = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_TASK_ARROW));
        m_owner.SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_hOwnerGlyph));
        m_owner.SetHotBitmap(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_TASK_ARROW_HOT)));
        ASSERT_TRUE(m_custom.SubclassWindow(AddButton(BS_PUSHBUTTON, 20 + kCx)));
        m_custom.SetBitmap(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_TASK_ARROW)));
        m_custom.SetHotBitmap(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_TASK_ARROW_HOT)));
        m_normal = GlyphPixels(m_custom.m_hBitmap);
        m_hot = GlyphPixels(m_custom.m_hBitmapHot);
    }

    void TearDown() override
    {
        m_owner.DestroyWindow();
        m_custom.DestroyWindow();
        DestroyWindow(m_parent.Detach());
        DeleteObject(m_hOwnerGlyph);
    }

    HWND AddButton(DWORD style, int x)
    {
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_MULTILINE | BS_LEFT | style;
        HWND h = CreateWindowExA(0, "BUTTON", kCaption, dwStyle, x, 10, kCx, kCy, m_parent.m_hWnd, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_font)), FALSE);
        return h;
    }

    // Everything but the pointer and the focus, which go to one button.
    void Enter(State state)
    {
        SetCursorPos(1200, 1000);
        SetFocus(m_parent.m_hWnd);
        m_custom.m_nPushed = state == kPressed;
        m_owner.SendMessage(BM_SETSTATE, state == kPressed);
        m_custom.m_bDefault = m_owner.m_bDefault = state == kDefaulted;
        m_custom.EnableWindow(state != kDisabled);
        m_owner.EnableWindow(state != kDisabled);
    }

    // Paints the button in its state, lets every cross-fade run out, and
    // reads back what the screen shows.
    template <class TButton> void Shoot(TButton& button, State state, Dib* pShot)
    {
        if (state == kFocused)
            SetFocus(button.m_hWnd);
        if (state == kHot) {
            RECT rc;
            button.GetWindowRect(&rc);
            SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        }
        for (int i = 0; i < kTicksToSettle; ++i) {
            Repaint(button.m_hWnd);
            button.SendMessage(WM_TIMER, kTrackTimer);
        }
        Repaint(button.m_hWnd);
        HDC screen = GetDC(button.m_hWnd);
        BitBlt(pShot->Dc(), 0, 0, kCx, kCy, screen, 0, 0, SRCCOPY);
        ReleaseDC(button.m_hWnd, screen);
    }

    template <class TButton> void Check(TButton& button, State state)
    {
        SCOPED_TRACE(kStateNames[state]);
        Dib shot(kCx, kCy);
        Shoot(button, state, &shot);
        EXPECT_EQ(0, CountColour(shot, kMagenta)) << "the key colour never shows";
        // The glyph stands at the left of the text rectangle: Wine's theme
        // content rectangle starts 3 pixels in, the classic face 4 (one
        // more while pushed), then the 16-pixel margin.
        const int left = (Themed() ? 3 : state == kPressed ? 5 : 4) + 16;
        const POINT at = state == kDisabled ? FindGlyph(shot, m_normal, GetSysColor(COLOR_BTNSHADOW))
                                            : FindGlyph(shot, state == kHot ? m_hot : m_normal);
        EXPECT_EQ(left, at.x);
        EXPECT_GT(at.y, 10);
        EXPECT_LT(at.y + 14, kCy - 10);
        // Wine's theme gives the pressed push button white text (its own
        // pressed face is dark), which the task button's light pressed face
        // does not show.
        const bool textShows = state != kDisabled && !(Themed() && state == kPressed);
        if (textShows) {
            EXPECT_GT(CountDark(shot, RECT{left + 14 + 16, 0, kCx, kCy}), 50) << "title and note beside the glyph";
        }
    }

    // Both buttons in every state, each state's screenshot left as
    // NAME.STATE.CONFIG.bmp.
    void CheckEveryState(const std::string& name)
    {
        for (State state : {kNormal, kHot, kPressed, kDefaulted, kFocused, kDisabled}) {
            Enter(state);
            Check(m_owner, state);
            Check(m_custom, state);
            EXPECT_TRUE(zz::SaveWindowScreenshot(m_parent.m_hWnd,
                                                 name + "." + kStateNames[state] + "." + zz::Config() + ".bmp"));
        }
    }

    CWnd m_parent;
    CFont m_font;
    CZezuriZI_Task m_owner;
    CZezuriZI2_Task m_custom;
    HBITMAP m_hOwnerGlyph = nullptr;  // the owner-draw window's image, kept by the test
    std::vector<COLORREF> m_normal;
    std::vector<COLORREF> m_hot;
};

TEST_F(DemoGlyphs, EveryStateOfBothFlavours)
{
    CheckEveryState("task_buttons");
}

// The buttons of DemoGlyphs with their pictures taken away again; the
// bitmaps' pixels stay the reference for the drawn arrow.
class LibraryGlyphs : public DemoGlyphs
{
protected:
    void SetUp() override
    {
        DemoGlyphs::SetUp();
        m_owner.SendMessage(BM_SETIMAGE, IMAGE_BITMAP, 0);
        m_owner.ModifyStyle(BS_BITMAP, 0);
        DeleteObject(m_owner.SetHotBitmap(nullptr));
        DeleteObject(m_custom.SetBitmap(nullptr));
        DeleteObject(m_custom.SetHotBitmap(nullptr));
    }

    // The glyph's square where the arrow stands, as Check finds it.
    template <class TButton> int CountShieldColours(TButton& button)
    {
        Dib shot(kCx, kCy);
        Shoot(button, kNormal, &shot);
        const int left = (Themed() ? 3 : 4) + 16;
        int n = 0;
        for (int y = 0; y < kCy; ++y)
            for (int x = left; x < left + 14; ++x) {
                const COLORREF c = shot.Pixel(x, y);
                n += GetBValue(c) > 150 && GetRValue(c) < 100;                          // blue
                n += GetRValue(c) > 200 && GetGValue(c) > 150 && GetBValue(c) < 100;  // gold
            }
        return n;
    }

    template <class TButton> void CheckShield(TButton& button)
    {
        EXPECT_EQ(0, CountShieldColours(button)) << "no shield before BCM_SETSHIELD";
        button.SendMessage(BCM_SETSHIELD, 0, TRUE);
        // The message's own repaint, without RedrawWindow's.
        button.UpdateWindow();
        Dib shot(kCx, kCy);
        HDC screen = GetDC(button.m_hWnd);
        BitBlt(shot.Dc(), 0, 0, kCx, kCy, screen, 0, 0, SRCCOPY);
        ReleaseDC(button.m_hWnd, screen);
        EXPECT_EQ(-1, FindGlyph(shot, m_normal).x) << "the arrow is gone at once";
        EXPECT_GT(CountShieldColours(button), 40) << "the shield stands in its place";
        EXPECT_EQ(-1, FindGlyph(shot, m_hot).x);
        button.SendMessage(BCM_SETSHIELD, 0, FALSE);
        EXPECT_EQ(0, CountShieldColours(button));
        Shoot(button, kNormal, &shot);
        EXPECT_NE(-1, FindGlyph(shot, m_normal).x) << "and the arrow is back";
    }
};

TEST_F(LibraryGlyphs, TheArrowInEveryStateOfBothFlavours)
{
    CheckEveryState("task_arrows");
}

TEST_F(LibraryGlyphs, TheShieldStandsInForTheArrow)
{
    Enter(kNormal);
    {
        SCOPED_TRACE("owner-draw");
        CheckShield(m_owner);
    }
    {
        SCOPED_TRACE("custom control");
        CheckShield(m_custom);
    }
    m_custom.SendMessage(BCM_SETSHIELD, 0, TRUE);
    m_owner.SendMessage(BCM_SETSHIELD, 0, TRUE);
    Dib shot(kCx, kCy);
    Shoot(m_custom, kNormal, &shot);
    EXPECT_TRUE(zz::SaveWindowScreenshot(m_parent.m_hWnd, "task_arrows.shield." + zz::Config() + ".bmp"));
}

// The plain image buttons of both flavours, without a picture, show the
// shield alone after BCM_SETSHIELD, through their own repaint, and lose it
// again.
TEST_F(LibraryGlyphs, PlainImageButtonsShowTheShieldToo)
{
    m_owner.DestroyWindow();
    m_custom.DestroyWindow();
    CZezuriZI_Image owner;
    CZezuriZI2_Image custom;
    ASSERT_TRUE(owner.SubclassWindow(AddButton(BS_OWNERDRAW, 10)));
    ASSERT_TRUE(custom.SubclassWindow(AddButton(BS_PUSHBUTTON, 20 + kCx)));
    custom.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_font)), FALSE);
    Enter(kNormal);
    auto shieldPixels = [](HWND h) {
        Dib shot(kCx, kCy);
        HDC screen = GetDC(h);
        BitBlt(shot.Dc(), 0, 0, kCx, kCy, screen, 0, 0, SRCCOPY);
        ReleaseDC(h, screen);
        return CountColour(shot, kTaskShieldBlue) + CountColour(shot, kTaskShieldGold);
    };
    for (HWND h : {owner.m_hWnd, custom.m_hWnd}) {
        Repaint(h);
        EXPECT_EQ(0, shieldPixels(h));
        EXPECT_EQ(0, SendMessageA(h, BCM_SETSHIELD, 0, TRUE));
        UpdateWindow(h);
        EXPECT_GT(shieldPixels(h), 40);
        SendMessageA(h, BCM_SETSHIELD, 0, FALSE);
        UpdateWindow(h);
        EXPECT_EQ(0, shieldPixels(h));
    }
    owner.DestroyWindow();
    custom.DestroyWindow();
}

// A picture of its own wins over the shield, as over the arrow.
TEST_F(DemoGlyphs, APictureOfItsOwnStaysAfterBCM_SETSHIELD)
{
    Enter(kNormal);
    m_custom.SendMessage(BCM_SETSHIELD, 0, TRUE);
    m_owner.SendMessage(BCM_SETSHIELD, 0, TRUE);
    Check(m_owner, kNormal);
    Check(m_custom, kNormal);
}

// The task dialog's command links are task buttons without a picture: each
// shows the arrow, with no bitmap loaded for it.
TEST(TaskDialogLinks, ShowTheLibrarysArrow)
{
    HBITMAP hArrow = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_TASK_ARROW));
    const std::vector<COLORREF> arrow = GlyphPixels(hArrow);
    DeleteObject(hArrow);
    const TASKDIALOG_BUTTON links[] = {{100, L"First link\nWith a note"}, {101, L"Second link"}};
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszMainInstruction = L"Pick one";
    config.dwFlags = TDF_USE_COMMAND_LINKS;
    config.pButtons = links;
    config.cButtons = 2;
    int nFound = 0, nLinks = 0;
    zz::ModalScript script({[](HWND) {},
                            [&](HWND dlg) {
                                for (HWND h = GetWindow(dlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
                                    char cls[32] = "";
                                    GetClassNameA(h, cls, sizeof cls);
                                    if (lstrcmpA(cls, "CZezuriZI2_Task") != 0)
                                        continue;
                                    ++nLinks;
                                    RECT rc;
                                    GetClientRect(h, &rc);
                                    Repaint(h);
                                    Dib shot(rc.right, rc.bottom);
                                    HDC screen = GetDC(h);
                                    BitBlt(shot.Dc(), 0, 0, rc.right, rc.bottom, screen, 0, 0, SRCCOPY);
                                    ReleaseDC(h, screen);
                                    nFound += FindGlyph(shot, arrow).x >= 0;
                                }
                                PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
                            }});
    int nButton = 0;
    EXPECT_EQ(S_OK, TaskDialogIndirectQK(&config, &nButton, nullptr, nullptr));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(2, nLinks);
    EXPECT_EQ(2, nFound);
}

TEST_F(DemoGlyphs, PaintsLeaveNoObjectBehind)
{
    auto paintAll = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            Enter(static_cast<State>(i % 6));
            Repaint(m_owner.m_hWnd);
            Repaint(m_custom.m_hWnd);
        }
    };
    paintAll(12);
    const LONG before = zz::GdiHandlesFree();
    paintAll(600);
    EXPECT_GE(zz::GdiHandlesFree(), before);
}

}  // namespace
