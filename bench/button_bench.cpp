// Median time of a full paint of every button variant of both flavours in
// each steady state, next to the system's own push button and command link
// of the same size, timed alternately in the same run and painted the same
// two ways: on the screen (RedrawWindow with an immediate update) and into a
// memory DC (WM_PRINTCLIENT for the system's; the paint pipeline into the
// same DC for ours, which do not answer WM_PRINTCLIENT). No cross-fade runs
// but in the fading state, which paints the middle frame of the fade from
// hot to normal (the system's buttons do not fade: they paint normal), and
// the pulsing default button is painted at every even phase in turn. Then
// the GDI objects left after 10^4 paints of each variant, and where the time
// of one paint goes. Timings under Wine are noisy; only the ratios of one
// run travel.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <vsstyle.h>

#include <string>

#include "benchclock.h"
#include "buttonbehaviour.h"
#include "buttonpaint.h"
#include "handle_probe.h"
#include "memorydc.h"
#include "scratchbitmap.h"
#include "themeapi.h"
#include "zezurizi.h"
#include "zezurizi2.h"
#include "zezurizi2_image.h"
#include "zezurizi2_menu.h"
#include "zezurizi2_task.h"
#include "zezurizi_image.h"
#include "zezurizi_menu.h"
#include "zezurizi_task.h"

namespace {

// Odd, so the median is a real middle sample: index 75 of 151.
const int kRuns = 151;
const int kWarmUp = 10;
const int kCx = 100;
const int kCy = 30;
// Steady takes run * 2 modulo this: runs 0 to 20 give 0, 2 and so on up to 40, and run 21 gives 1.
// As 41 is odd, 41 runs in a row visit each phase once.
const int kPulsePhases = 41;
const int kLeakPaints = 10000;
const int kMidFade = 10;  // of the 20 frames from hot to normal

// The values index kStateNames, and kFading + 1 serves as the number of states, so kFading has to
// stay last.
enum State { kNormal, kHot, kPressed, kFocused, kPulsing, kDisabled, kFading };
const char* const kStateNames[] = {"normal", "hot", "pressed", "focused", "pulsing", "disabled", "fading"};
static_assert(sizeof kStateNames / sizeof kStateNames[0] == kFading + 1, "one name per state");

void Pump()
{
    // Handles what is queued and returns as soon as the queue is empty, so that leftover input and
    // paint messages do not fall into a timed stretch.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// One button of the bench: ours of either flavour, or the system's.
struct Body {
    // At most one of the two pointers is set. Both null marks a system button, and Show, Steady
    // and PaintIntoMemory choose their way by that.
    const char* pszName;
    HWND hwnd;
    CZezuriZI2* pCustom;
    CZezuriZI* pOwnerDraw;
};

// Every button side by side in one framework window, which reflects the
// owner-draw buttons' WM_DRAWITEM.
class Bench
{
public:
    Bench()
    {
        // The class does nothing of its own. It serves the parent window and also the children
        // that AddCustom turns into custom controls.
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = "ZzBenchWindow";
        RegisterClassA(&wc);
        // Topmost keeps ordinary windows from covering the buttons, which would spoil both the
        // screen paints and the cursor's hit test.
        m_parent.CreateEx(WS_EX_TOPMOST, "ZzBenchWindow", "bench", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 120, nullptr,
                          nullptr);
        AddCustom("ZI2", m_custom);
        AddOwnerDraw("ZI", m_ownerDraw);
        AddCustom("ZI2_Img", m_customImage);
        AddOwnerDraw("ZI_Img", m_ownerDrawImage);
        AddCustom("ZI2_Task", m_customTask);
        AddOwnerDraw("ZI_Task", m_ownerDrawTask);
        AddCustom("ZI2_Menu", m_customMenu);
        AddOwnerDraw("ZI_Menu", m_ownerDrawMenu);
        // The system's two come last, push before link: Ours, Show and Report find them by that
        // position.
        m_bodies.push_back({"push", Child("BUTTON", BS_PUSHBUTTON), nullptr, nullptr});
        m_bodies.push_back({"link", Child("BUTTON", BS_COMMANDLINK), nullptr, nullptr});
        m_screen = GetDC(nullptr);
        // Made from the screen DC to get its colour format; a new memory DC would give a
        // monochrome bitmap.
        m_bitmap = CreateCompatibleBitmap(m_screen, kCx, kCy);
    }
    ~Bench()
    {
        DeleteObject(m_bitmap);
        ReleaseDC(nullptr, m_screen);
        // Done here while the button members still exist, because destroying the parent destroys
        // their windows too.
        m_parent.DestroyWindow();
    }

    // Ten bodies give 8: indexes 0 to 7 are ours, 8 is the push button and 9 the command link.
    size_t Ours() const { return m_bodies.size() - 2; }

    void PrintHeader() const
    {
        // The widths here match those in Report, so a change to one needs the same change to the
        // other.
        std::printf("%-8s %-6s", "state", "way");
        for (const Body& b : m_bodies)
            std::printf(" %8s", b.pszName);
        std::printf("   ratios to link: ");
        for (size_t i = 0; i < Ours(); ++i)
            std::printf(" %8s", m_bodies[i].pszName);
        std::printf("   worst/push\n");
    }

    CZezuriZI2& Custom() { return m_custom; }
    HDC Screen() const { return m_screen; }

    // A fading button's last paint was hot: its next paint starts the fade.
    void Show(State state)
    {
        // Steady reads this before each paint, so Show has to run before a state is measured.
        m_state = state;
        for (const Body& b : m_bodies) {
            if (b.pCustom && state == kFading)
                b.pCustom->m_nThemeState = PBS_HOT;
            else if (b.pOwnerDraw && state == kFading)
                b.pOwnerDraw->m_nThemeState = PBS_HOT;
            // Enabling, pushing and the default look are written for each state, also when off,
            // which clears what the state before left behind.
            EnableWindow(b.hwnd, state != kDisabled);
            if (b.pCustom) {
                // The custom control is no system button, so its pushed state is set in the
                // object; the other buttons get BM_SETSTATE below.
                b.pCustom->m_nPushed = state == kPressed;
                b.pCustom->m_bDefault = state == kPulsing;
            } else if (b.pOwnerDraw) {
                b.pOwnerDraw->m_bDefault = state == kPulsing;
            }
            if (!b.pCustom)
                SendMessageA(b.hwnd, BM_SETSTATE, state == kPressed, 0);
        }
        for (size_t i = Ours(); i < m_bodies.size(); ++i) {
            const DWORD type = i == Ours() ? BS_PUSHBUTTON : BS_COMMANDLINK;
            // BS_DEFPUSHBUTTON is 1, so or-ing it in turns BS_PUSHBUTTON, 0, into the default push
            // button and BS_COMMANDLINK, 14, into 15, the default command link.
            SendMessageA(m_bodies[i].hwnd, BM_SETSTYLE, state == kPulsing ? type | BS_DEFPUSHBUTTON : type, TRUE);
        }
        Pump();
    }

    // Hot is the cursor over the button being painted, focused the focus on it.
    void Aim(HWND hwnd, State state)
    {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        if (state == kHot)
            SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        else
            SetCursorPos(1200, 1000);
        // Focus moves to the parent in the other states, taking it away from the button that had
        // it last.
        SetFocus(state == kFocused ? hwnd : m_parent.m_hWnd);
        Pump();
    }

    void Report(State state)
    {
        const size_t n = m_bodies.size();
        // Indexed by way, then by body: times[0] holds the screen paints and times[1] the memory
        // paints.
        std::vector<std::vector<double>> times[2];
        times[0].resize(n), times[1].resize(n);
        for (int run = 0; run < kWarmUp + kRuns; ++run) {
            // Each run visits all bodies and both ways, so a slow spell of the machine falls on
            // all of them instead of on one column.
            for (size_t b = 0; b < n; ++b) {
                Aim(m_bodies[b].hwnd, state);
                for (int way = 0; way < 2; ++way) {
                    // Set before the clock starts, so that this loop over the buttons is not
                    // counted.
                    Steady(run);
                    const double start = Microseconds();
                    // RDW_UPDATENOW has WM_PAINT handled before the call returns; without it only
                    // the invalidation would be timed.
                    if (way == 0)
                        RedrawWindow(m_bodies[b].hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                    else
                        PaintIntoMemory(m_bodies[b]);
                    // GDI may batch calls; flushing puts the pending drawing inside the measured
                    // time.
                    GdiFlush();
                    const double t = Microseconds() - start;
                    // The first 10 runs are dropped, which leaves 151 samples for each median.
                    if (run >= kWarmUp)
                        times[way][b].push_back(t);
                }
            }
        }
        static const char* const kWays[] = {"screen", "memory"};
        for (int way = 0; way < 2; ++way) {
            std::vector<double> medians;
            for (const std::vector<double>& t : times[way])
                medians.push_back(Median(t));
            const double push = medians[Ours()], link = medians[Ours() + 1];
            std::printf("%-8s %-6s", kStateNames[state], kWays[way]);
            for (double m : medians)
                std::printf(" %8.0f", m);
            std::printf("   ratios to link: ");
            double worst = 0;
            for (size_t i = 0; i < Ours(); ++i) {
                std::printf(" %8.2f", medians[i] / link);
                // Collects the longest time among ours, not the largest ratio. With a worst of 90
                // and a push button of 60, the last column shows 1.50.
                worst = std::max(worst, medians[i]);
            }
            std::printf("   %9.2f\n", worst / push);
        }
        std::fflush(stdout);
    }

    // GDI objects still creatable before and after kLeakPaints paints of
    // each of ours, every state in turn.
    void ReportHandles()
    {
        std::printf("\nGDI objects lost over %d paints (screen and memory alternately, every state in turn)\n",
                    kLeakPaints);
        for (size_t b = 0; b < Ours(); ++b) {
            const LONG before = zz::GdiHandlesFree();
            for (int i = 0; i < kLeakPaints; ++i) {
                // The 10000 paints form 20 blocks of 500. The seven states run through twice, and
                // blocks 14 to 19 add a third turn of all but the fading one.
                if (i % 500 == 0)
                    Show(static_cast<State>(i / 500 % (kFading + 1)));
                Steady(i);
                if (i % 2)
                    RedrawWindow(m_bodies[b].hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                else
                    PaintIntoMemory(m_bodies[b]);
            }
            // A drop in creatable objects prints as a positive number: 5000 before and 4990 after
            // give 10.
            std::printf("%-8s %ld\n", m_bodies[b].pszName, before - zz::GdiHandlesFree());
            std::fflush(stdout);
        }
    }

private:
    HWND Child(const char* className, DWORD style)
    {
        // The slot is the number of bodies so far, so each child has to be pushed before the next
        // is made. Slot 7 starts at x = 10 + 7 * 115 = 815; slot 8 wraps to x = 10, y = 55.
        const int slot = static_cast<int>(m_bodies.size());
        return CreateWindowExA(0, className, "Button", WS_CHILD | WS_VISIBLE | style, 10 + slot % 8 * (kCx + 15),
                               10 + slot / 8 * (kCy + 15), kCx, kCy, m_parent.m_hWnd, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }
    void AddCustom(const char* pszName, CZezuriZI2& button)
    {
        // Subclassing routes the plain child window's messages to the button object. The body
        // keeps that object's address, which stays valid because the buttons are members of the
        // bench.
        button.SubclassWindow(Child("ZzBenchWindow", 0));
        m_bodies.push_back({pszName, button.m_hWnd, &button, nullptr});
    }
    void AddOwnerDraw(const char* pszName, CZezuriZI& button)
    {
        // BS_OWNERDRAW makes the system button send WM_DRAWITEM to its parent instead of painting
        // itself.
        button.SubclassWindow(Child("BUTTON", BS_OWNERDRAW));
        m_bodies.push_back({pszName, button.m_hWnd, nullptr, &button});
    }

    // No cross-fade runs but the one started in the fading state, held at
    // its middle frame; the pulse steps through its even phases.
    void Steady(int run)
    {
        for (const Body& b : m_bodies) {
            if (b.pCustom)
                Steady(*b.pCustom, run);
            else if (b.pOwnerDraw)
                Steady(*b.pOwnerDraw, run);
        }
    }
    template <class TButton> void Steady(TButton& button, int run)
    {
        // The frame count is held at the middle only once a transition bitmap exists; otherwise 0
        // keeps a fade from running.
        button.m_nTransitionFrames = m_state == kFading && button.m_pTransitionBmp ? kMidFade : 0;
        button.m_nPulse = (run * 2) % kPulsePhases;
    }

    void PaintIntoMemory(const Body& body)
    {
        CMemoryDC dc(m_screen, m_bitmap);
        if (body.pCustom) {
            ButtonPaint::Paint(*body.pCustom, dc.m_hDC);
        } else if (body.pOwnerDraw) {
            // DrawItem is called directly, without the message, so the fields not set here, such
            // as itemState and rcItem, stay zero.
            DRAWITEMSTRUCT dis = {};
            dis.CtlType = ODT_BUTTON;
            dis.hwndItem = body.hwnd;
            dis.hDC = dc.m_hDC;
            body.pOwnerDraw->DrawItem(&dis);
        } else {
            SendMessageA(body.hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.m_hDC), PRF_CLIENT);
        }
    }

    CWnd m_parent;
    CZezuriZI2 m_custom;
    CZezuriZI m_ownerDraw;
    CZezuriZI2_Image m_customImage;
    CZezuriZI_Image m_ownerDrawImage;
    CZezuriZI2_Task m_customTask;
    CZezuriZI_Task m_ownerDrawTask;
    CZezuriZI2_Menu m_customMenu;
    CZezuriZI_Menu m_ownerDrawMenu;
    std::vector<Body> m_bodies;
    HDC m_screen = nullptr;
    HBITMAP m_bitmap = nullptr;
    State m_state = kNormal;
};

// Where one paint of the plain custom control goes: each step of the
// pipeline, in its order and with the arguments it passes, made on the
// button itself and timed alone, the steps alternating in the same run.
// The hooks are timed whole (background, transition, content) and then the
// platform calls inside them.
void ReportSteps(CZezuriZI2& button, HDC screen, State state)
{
    const HWND hwnd = button.m_hWnd;
    const HWND parent = GetParent(hwnd);
    CRect rcClient;
    button.GetClientRect(&rcClient);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(CDC::FromHandle(screen), rcClient.Width(), rcClient.Height());
    CMemoryDC dc(screen, &bitmap);
    // Belongs to the step that selects a bitmap into a new DC. A bitmap can be in one DC at a
    // time, so the one already held by dc would not do.
    CBitmap other;
    other.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height());
    // One whole paint goes first, so that the theme state read below is the one the button has
    // after painting.
    ButtonPaint::Paint(button, dc.m_hDC);
    const HTHEME theme = g_themeApi.OpenThemeData(hwnd, L"Button");
    const int nState = button.m_nThemeState;
    const UINT nFormat = ButtonPaint::TextFormat(button.GetStyle());
    CRect rcContent = rcClient;
    // Run once outside the clock for the content rectangle, which the transition, content and text
    // steps start from.
    button.DrawThemedBackground(screen, &dc, theme, nState, &rcClient, &rcContent);
    const std::wstring label = L"Button";
    // The functions capture the locals above by reference, so they may run only while this
    // function does. An indented name marks a part or variant of the step above it, so the figures
    // do not add up to the whole paint.
    struct Step {
        const char* pszName;
        std::function<void()> fn;
    };
    const std::vector<Step> steps = {
        {"the off-screen face: kept DC and bitmap, clear, copy", [&] {
             CScratchLease buffer(&button.FaceBuffer(), dc.m_hDC, rcClient.Width(), rcClient.Height());
             CMemoryDC face(dc.m_hDC, rcClient, buffer);
         }},
        {"  the same with a new bitmap", [&] { CMemoryDC face(dc.m_hDC, rcClient); }},
        {"  CreateCompatibleDC + DeleteDC", [&] { DeleteDC(CreateCompatibleDC(dc.m_hDC)); }},
        {"  a device bitmap selected into a new DC and deselected", [&] {
             const HDC h = CreateCompatibleDC(dc.m_hDC);
             const HGDIOBJ old = SelectObject(h, other.m_hObject);
             // Puts the old bitmap back, which frees this one to be selected again in the next
             // run.
             SelectObject(h, old);
             DeleteDC(h);
         }},
        {"WM_CTLCOLORBTN to the parent", [&] {
             SendMessageA(parent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(screen), reinterpret_cast<LPARAM>(hwnd));
         }},
        {"WM_QUERYUISTATE", [&] { button.SendMessage(WM_QUERYUISTATE); }},
        {"style, enabled, focus", [&] {
             button.GetStyle();
             button.IsWindowEnabled();
             GetFocus();
         }},
        {"HitTestCursor", [&] { button.HitTestCursor(); }},
        {"  GetCapture", [] { GetCapture(); }},
        {"  GetCursorPos", [] {
             POINT pt;
             GetCursorPos(&pt);
         }},
        {"  GetCursorInfo (the same point)", [] {
             CURSORINFO ci = {};
             ci.cbSize = sizeof ci;
             GetCursorInfo(&ci);
         }},
        {"  GetWindowRect", [&] {
             RECT rc;
             GetWindowRect(hwnd, &rc);
         }},
        {"  WindowFromPoint", [&] {
             RECT rc;
             // The point is taken 5 pixels inside the button's corner, so this figure includes a
             // second GetWindowRect.
             GetWindowRect(hwnd, &rc);
             WindowFromPoint(CPoint(rc.left + 5, rc.top + 5));
         }},
        {"theme on: IsAppThemed, IsThemeActive, HighContrastOn", [] {
             g_themeApi.IsAppThemed();
             g_themeApi.IsThemeActive();
             HighContrastOn();
         }},
        {"  OpenThemeData + CloseThemeData", [&] { g_themeApi.CloseThemeData(g_themeApi.OpenThemeData(hwnd, L"Button")); }},
        {"animation on: IsVistaOrLater, ClientAreaAnimationOn", [&] {
             button.IsVistaOrLater();
             ClientAreaAnimationOn();
         }},
        {"DrawThemedBackground hook", [&] {
             // A copy for each call, as the hook takes the rectangle by pointer and rcClient has
             // to stay the same for the next run.
             CRect rc = rcClient;
             button.DrawThemedBackground(screen, &dc, theme, nState, &rcClient, &rc);
         }},
        {"  IsThemeBackgroundPartiallyTransparent", [&] {
             g_themeApi.IsThemeBackgroundPartiallyTransparent(theme, BP_PUSHBUTTON, nState);
         }},
        {"  DrawThemeParentBackground", [&] {
             RECT rc = rcClient;
             g_themeApi.DrawThemeParentBackground(hwnd, dc.m_hDC, &rc);
         }},
        {"  DrawThemeBackground", [&] {
             g_themeApi.DrawThemeBackground(theme, dc.m_hDC, BP_PUSHBUTTON, nState, &rcClient, nullptr);
         }},
        {"  GetThemeBackgroundContentRect", [&] {
             RECT rc;
             g_themeApi.GetThemeBackgroundContentRect(theme, dc.m_hDC, BP_PUSHBUTTON, nState, &rcClient, &rc);
         }},
        {"DrawTransition hook", [&] {
             CRect rc = rcContent;
             button.DrawTransition(screen, &dc, theme, nState, &rcClient, &rc);
         }},
        {"DrawButtonContent hook", [&] {
             button.DrawButtonContent(&dc, theme, 0, rcClient, rcContent, rcContent, nFormat, TRUE);
         }},
        {"  GetWindowText", [&] {
             CString str;
             button.GetWindowText(str);
         }},
        {"  DrawText, DT_CALCRECT", [&] {
             // DT_CALCRECT changes the rectangle it is given and draws nothing, hence the copy.
             // The time includes building the CString.
             CRect rc = rcContent;
             dc.DrawText(CString("Button"), &rc, DT_CALCRECT | DT_SINGLELINE);
         }},
        {"  DrawThemeText", [&] {
             CRect rc = rcContent;
             g_themeApi.DrawThemeText(theme, dc.m_hDC, BP_PUSHBUTTON, nState, label.c_str(),
                                      static_cast<int>(label.size()), nFormat, 0, &rc);
         }},
        {"the whole paint", [&] { ButtonPaint::Paint(button, dc.m_hDC); }},
    };
    std::vector<std::vector<double>> times(steps.size());
    // 10 warm-up runs and 302 counted ones; with an even count, Median takes the upper of the two
    // middle values.
    for (int run = 0; run < kWarmUp + 2 * kRuns; ++run)
        for (size_t i = 0; i < steps.size(); ++i) {
            // Reset before each step, as a step that ran before may have started a fade.
            button.m_nTransitionFrames = 0;
            button.m_nPulse = run * 2 % kPulsePhases;
            const double start = Microseconds();
            steps[i].fn();
            GdiFlush();
            if (run >= kWarmUp)
                times[i].push_back(Microseconds() - start);
        }
    std::printf("\nSteps of a paint of ZI2 into memory, %s, median of %d, microseconds\n", kStateNames[state],
                2 * kRuns);
    for (size_t i = 0; i < steps.size(); ++i)
        std::printf("%-56s %8.1f\n", steps[i].pszName, Median(times[i]));
    // Closed only after the last run, since the steps draw with this handle.
    g_themeApi.CloseThemeData(theme);
}

}  // namespace

int main()
{
    Bench bench;
    std::printf("Full paint of a %d x %d button, median of %d, microseconds; ratios of ours to the system's command "
                "link (link), and of the dearest of ours to its push button (push)\n",
                kCx, kCy, kRuns);
    bench.PrintHeader();
    for (State state : {kNormal, kHot, kPressed, kFocused, kPulsing, kDisabled, kFading}) {
        // Show has to come first: Report aims cursor and focus but does not set the buttons'
        // state.
        bench.Show(state);
        bench.Report(state);
    }
    bench.ReportHandles();
    for (State state : {kNormal, kPulsing}) {
        bench.Show(state);
        // ReportSteps leaves cursor and focus alone, so they are put in place here for the one
        // button it measures.
        bench.Aim(bench.Custom().m_hWnd, state);
        ReportSteps(bench.Custom(), bench.Screen(), state);
    }
    return 0;
}
