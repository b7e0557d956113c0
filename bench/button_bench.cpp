// Median time of a full paint of every button variant of both flavours in
// each steady state, next to the system's own push button and command link
// of the same size, timed alternately in the same run and painted the same
// two ways: on the screen (RedrawWindow with an immediate update) and into a
// memory DC (WM_PRINTCLIENT for the system's; the paint pipeline into the
// same DC for ours, which do not answer WM_PRINTCLIENT). No cross-fade runs,
// and the pulsing default button is painted at every even phase in turn.
// Then the GDI objects left after 10^4 paints of each variant. Timings under
// Wine are noisy; only the ratios of one run travel.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "benchclock.h"
#include "buttonpaint.h"
#include "handle_probe.h"
#include "memorydc.h"
#include "zezurizi.h"
#include "zezurizi2.h"
#include "zezurizi2_image.h"
#include "zezurizi2_menu.h"
#include "zezurizi2_task.h"
#include "zezurizi_image.h"
#include "zezurizi_menu.h"
#include "zezurizi_task.h"

namespace {

const int kRuns = 151;
const int kWarmUp = 10;
const int kCx = 100;
const int kCy = 30;
const int kPulsePhases = 41;
const int kLeakPaints = 10000;

enum State { kNormal, kHot, kPressed, kFocused, kPulsing, kDisabled };
const char* const kStateNames[] = {"normal", "hot", "pressed", "focused", "pulsing", "disabled"};
static_assert(sizeof kStateNames / sizeof kStateNames[0] == kDisabled + 1, "one name per state");

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// One button of the bench: ours of either flavour, or the system's.
struct Body {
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
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = "ZzBenchWindow";
        RegisterClassA(&wc);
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
        m_bodies.push_back({"push", Child("BUTTON", BS_PUSHBUTTON), nullptr, nullptr});
        m_bodies.push_back({"link", Child("BUTTON", BS_COMMANDLINK), nullptr, nullptr});
        m_screen = GetDC(nullptr);
        m_bitmap = CreateCompatibleBitmap(m_screen, kCx, kCy);
    }
    ~Bench()
    {
        DeleteObject(m_bitmap);
        ReleaseDC(nullptr, m_screen);
        m_parent.DestroyWindow();
    }

    size_t Ours() const { return m_bodies.size() - 2; }

    void PrintHeader() const
    {
        std::printf("%-8s %-6s", "state", "way");
        for (const Body& b : m_bodies)
            std::printf(" %8s", b.pszName);
        std::printf("   ratios to link: ");
        for (size_t i = 0; i < Ours(); ++i)
            std::printf(" %8s", m_bodies[i].pszName);
        std::printf("   worst/push\n");
    }

    void Show(State state)
    {
        for (const Body& b : m_bodies) {
            EnableWindow(b.hwnd, state != kDisabled);
            if (b.pCustom) {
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
        SetFocus(state == kFocused ? hwnd : m_parent.m_hWnd);
        Pump();
    }

    void Report(State state)
    {
        const size_t n = m_bodies.size();
        std::vector<std::vector<double>> times[2];
        times[0].resize(n), times[1].resize(n);
        for (int run = 0; run < kWarmUp + kRuns; ++run) {
            for (size_t b = 0; b < n; ++b) {
                Aim(m_bodies[b].hwnd, state);
                for (int way = 0; way < 2; ++way) {
                    Steady(run);
                    const double start = Microseconds();
                    if (way == 0)
                        RedrawWindow(m_bodies[b].hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                    else
                        PaintIntoMemory(m_bodies[b]);
                    GdiFlush();
                    const double t = Microseconds() - start;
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
                if (i % 500 == 0)
                    Show(static_cast<State>(i / 500 % (kDisabled + 1)));
                Steady(i);
                if (i % 2)
                    RedrawWindow(m_bodies[b].hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                else
                    PaintIntoMemory(m_bodies[b]);
            }
            std::printf("%-8s %ld\n", m_bodies[b].pszName, before - zz::GdiHandlesFree());
            std::fflush(stdout);
        }
    }

private:
    HWND Child(const char* className, DWORD style)
    {
        const int slot = static_cast<int>(m_bodies.size());
        return CreateWindowExA(0, className, "Button", WS_CHILD | WS_VISIBLE | style, 10 + slot % 8 * (kCx + 15),
                               10 + slot / 8 * (kCy + 15), kCx, kCy, m_parent.m_hWnd, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }
    void AddCustom(const char* pszName, CZezuriZI2& button)
    {
        button.SubclassWindow(Child("ZzBenchWindow", 0));
        m_bodies.push_back({pszName, button.m_hWnd, &button, nullptr});
    }
    void AddOwnerDraw(const char* pszName, CZezuriZI& button)
    {
        button.SubclassWindow(Child("BUTTON", BS_OWNERDRAW));
        m_bodies.push_back({pszName, button.m_hWnd, nullptr, &button});
    }

    // No cross-fade runs; the pulse steps through its even phases.
    void Steady(int run)
    {
        for (const Body& b : m_bodies) {
            if (b.pCustom)
                b.pCustom->m_nTransitionFrames = 0, b.pCustom->m_nPulse = (run * 2) % kPulsePhases;
            else if (b.pOwnerDraw)
                b.pOwnerDraw->m_nTransitionFrames = 0, b.pOwnerDraw->m_nPulse = (run * 2) % kPulsePhases;
        }
    }

    void PaintIntoMemory(const Body& body)
    {
        CMemoryDC dc(m_screen, m_bitmap);
        if (body.pCustom) {
            ButtonPaint::Paint(*body.pCustom, dc.m_hDC);
        } else if (body.pOwnerDraw) {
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
};

typedef HANDLE(WINAPI* OpenThemeDataFn)(HWND, LPCWSTR);
typedef HRESULT(WINAPI* CloseThemeDataFn)(HANDLE);
typedef HRESULT(WINAPI* DrawThemeBackgroundFn)(HANDLE, HDC, int, int, const RECT*, const RECT*);

// What the steps of one paint cost, each timed alone in the same run, to
// show where a paint's time goes.
void ReportSteps()
{
    const HWND hwnd = CreateWindowExA(0, "BUTTON", "Button", WS_POPUP | WS_VISIBLE, 100, 300, kCx, kCy, nullptr,
                                      nullptr, GetModuleHandleA(nullptr), nullptr);
    const HDC screen = GetDC(nullptr);
    const RECT rc = {0, 0, kCx, kCy};
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(CDC::FromHandle(screen), kCx, kCy);
    CMemoryDC dc(screen, &bitmap);
    const HMODULE uxtheme = LoadLibraryA("uxtheme.dll");
    const OpenThemeDataFn open = reinterpret_cast<OpenThemeDataFn>(
        reinterpret_cast<void*>(uxtheme ? GetProcAddress(uxtheme, "OpenThemeData") : nullptr));
    const CloseThemeDataFn close = reinterpret_cast<CloseThemeDataFn>(
        reinterpret_cast<void*>(uxtheme ? GetProcAddress(uxtheme, "CloseThemeData") : nullptr));
    const DrawThemeBackgroundFn draw = reinterpret_cast<DrawThemeBackgroundFn>(
        reinterpret_cast<void*>(uxtheme ? GetProcAddress(uxtheme, "DrawThemeBackground") : nullptr));
    const HANDLE theme = open ? open(hwnd, L"BUTTON") : nullptr;
    struct Step {
        const char* pszName;
        std::function<void()> fn;
    };
    const std::vector<Step> steps = {
        {"GetCursorPos + WindowFromPoint", [] {
             POINT pt;
             GetCursorPos(&pt);
             WindowFromPoint(pt);
         }},
        {"OpenThemeData + CloseThemeData", [&] {
             if (open && close)
                 close(open(hwnd, L"BUTTON"));
         }},
        {"DrawThemeBackground (push button)", [&] {
             if (draw && theme)
                 draw(theme, dc.m_hDC, 1, 1, &rc, nullptr);
         }},
        {"DrawTextA", [&] {
             RECT r = rc;
             DrawTextA(dc.m_hDC, "Button", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
         }},
        {"CreateCompatibleDC + DeleteDC", [&] { DeleteDC(CreateCompatibleDC(dc.m_hDC)); }},
        {"CreateCompatibleBitmap + DeleteObject", [&] { DeleteObject(CreateCompatibleBitmap(screen, kCx, kCy)); }},
        {"BitBlt of the button", [&] { BitBlt(dc.m_hDC, 0, 0, kCx, kCy, dc.m_hDC, 0, 0, SRCINVERT); }},
    };
    std::vector<std::vector<double>> times(steps.size());
    for (int run = 0; run < kWarmUp + 2 * kRuns; ++run)
        for (size_t i = 0; i < steps.size(); ++i) {
            const double start = Microseconds();
            steps[i].fn();
            GdiFlush();
            if (run >= kWarmUp)
                times[i].push_back(Microseconds() - start);
        }
    std::printf("\nSteps of a paint, median of %d, microseconds\n", 2 * kRuns);
    for (size_t i = 0; i < steps.size(); ++i)
        std::printf("%-40s %8.1f\n", steps[i].pszName, Median(times[i]));
    if (theme && close)
        close(theme);
    ReleaseDC(nullptr, screen);
    DestroyWindow(hwnd);
}

}  // namespace

int main()
{
    Bench bench;
    std::printf("Full paint of a %d x %d button, median of %d, microseconds; ratios of ours to the system's command "
                "link (link), and of the dearest of ours to its push button (push)\n",
                kCx, kCy, kRuns);
    bench.PrintHeader();
    for (State state : {kNormal, kHot, kPressed, kFocused, kPulsing, kDisabled}) {
        bench.Show(state);
        bench.Report(state);
    }
    bench.ReportHandles();
    ReportSteps();
    return 0;
}
