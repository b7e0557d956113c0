// Windows and probes shared by the paint tests: a parent window with a child
// button of either flavour, a flat-faced button whose themed states are
// plain colours (so a blend of two looks reads as one number per pixel),
// and paints into 32-bit DIBs.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "buttonbehaviour.h"
#include "buttonpaint.h"
#include "dib.h"
#include "test_config.h"
#include "zezurizi.h"
#include "zezurizi2.h"

namespace zz {

const int kButtonX = 10;
const int kButtonY = 10;
const int kButtonCx = 100;
const int kButtonCy = 30;
const int kButtonId = 1001;
// The flat faces' content rectangle lies this far inside the client area,
// like the system theme's push button.
const int kFlatInset = 3;

// The configurations, as the paint sees them.
inline bool Themed()
{
    const std::string c = Config();
    return c == "win7" || c == "winxp" || c == "win2k";
}
inline bool Animated() { return Config() == "win7"; }
inline bool Blending() { return Config() != "nomsimg32"; }

inline COLORREF Grey(int v) { return RGB(v, v, v); }

// A colour no paint produces.
const COLORREF kPaper = RGB(1, 2, 3);
// The parent's background, seen through a face's transparent parts.
const COLORREF kParentColor = RGB(10, 200, 30);

inline int CountInRect(const Dib& dib, const RECT& rc, COLORREF c)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += dib.Pixel(x, y) == c;
    return n;
}

inline int CountMismatches(const Dib& a, const Dib& b)
{
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
}

// A CDC over a context someone else owns, for the span of a scope.
class BorrowedDC : public CDC
{
public:
    explicit BorrowedDC(HDC hDC) { Attach(hDC); }
    ~BorrowedDC() override { Detach(); }
};

// Pixels of a dark label on a light face.
inline int CountDarkInRect(const Dib& dib, const RECT& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += GetRValue(dib.Pixel(x, y)) < 80;
    return n;
}

// A top-level parent at (100, 100) whose children are the buttons under
// test; it answers WM_CTLCOLORBTN with CtlBrush() when that is set.
class Host
{
public:
    Host()
        : m_parent(CreateWindowExA(WS_EX_TOPMOST, RegisterClasses(), "paint", WS_POPUP | WS_VISIBLE, 100, 100, 300,
                                   200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr))
    {
        SetForegroundWindow(m_parent);
        MoveCursorAway();
    }
    ~Host()
    {
        DestroyWindow(m_parent);
        CtlBrush() = nullptr;
        UiState() = 0;
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    HWND Parent() const { return m_parent; }
    static HBRUSH& CtlBrush()
    {
        static HBRUSH brush = nullptr;
        return brush;
    }
    // Wine keeps no keyboard-cue state (WM_UPDATEUISTATE changes nothing and
    // WM_QUERYUISTATE answers 0), so the custom control's bare window answers
    // this instead.
    static LRESULT& UiState()
    {
        static LRESULT state = 0;
        return state;
    }

    // The custom control on a bare window, the way the demo attaches it; the
    // owner-draw button on a system owner-draw button. No paint happens.
    void Attach(CZezuriZI2& button, const char* text, DWORD style = 0, int cx = kButtonCx, int cy = kButtonCy)
    {
        Adopt(button, "ZzPaintButton", text, style, cx, cy);
    }
    void Attach(CZezuriZI& button, const char* text, DWORD style = 0, int cx = kButtonCx, int cy = kButtonCy)
    {
        Adopt(button, "BUTTON", text, style | BS_OWNERDRAW, cx, cy);
    }

    static void MoveCursorAway() { SetCursorPos(1200, 1000); }
    static void MoveCursorOver(HWND hwnd)
    {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

private:
    static LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_QUERYUISTATE)
            return UiState();
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    static LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_CTLCOLORBTN && CtlBrush())
            return reinterpret_cast<LRESULT>(CtlBrush());
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    static const char* RegisterClasses()
    {
        WNDCLASSA wc = {};
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpfnWndProc = ButtonProc;
        wc.lpszClassName = "ZzPaintButton";
        RegisterClassA(&wc);
        wc.lpfnWndProc = ParentProc;
        static const HBRUSH parentBrush = CreateSolidBrush(kParentColor);
        wc.hbrBackground = parentBrush;
        wc.lpszClassName = "ZzPaintParent";
        RegisterClassA(&wc);
        return "ZzPaintParent";
    }
    void Adopt(CWnd& button, const char* className, const char* text, DWORD style, int cx, int cy)
    {
        HWND h = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, kButtonX, kButtonY,
                                 cx, cy, m_parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId)),
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, h);
        ASSERT_TRUE(button.SubclassWindow(h));
        ValidateRect(h, nullptr);
    }

    HWND m_parent;
};

// The whole paint of either flavour into hdc, as its paint handler runs it.
inline void PaintInto(CZezuriZI2& button, HDC hdc) { ButtonPaint::Paint(button, hdc); }
inline void PaintInto(CZezuriZI& button, HDC hdc)
{
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = kButtonId;
    dis.hwndItem = button.m_hWnd;
    dis.hDC = hdc;
    button.DrawItem(&dis);
}

// One timer tick, as the system sends it.
inline void Tick(CWnd& button) { button.SendMessage(WM_TIMER, kTrackTimerId); }

// Themed states drawn as flat colours over the whole client area.
template <class TButton>
class FlatFaces : public TButton
{
public:
    FlatFaces()
    {
        for (COLORREF& c : m_crState)
            c = Grey(128);
    }
    void DrawThemedBackground(HDC, CDC* pDC, HTHEME, int nStateId, const RECT* prcClient, RECT* prcContent) override
    {
        pDC->FillSolidRect(prcClient, m_crState[nStateId]);
        *prcContent = *prcClient;
        InflateRect(prcContent, -kFlatInset, -kFlatInset);
    }
    COLORREF m_crState[6];  // by theme state
};

}  // namespace zz
