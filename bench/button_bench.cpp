// Median time of a full paint of both button flavours in four states, next
// to the system's own push button of the same size, timed alternately in the
// same run and painted the same two ways: on the screen (RedrawWindow with an
// immediate update) and into a memory DC (WM_PRINTCLIENT for the system
// button; the paint pipeline into the same DC for ours, which do not answer
// WM_PRINTCLIENT). Each timed paint is of a steady state: no cross-fade runs,
// and the pulsing default button is painted at every even phase in turn.
// Timings under Wine are noisy; only the ratios of one run travel.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "buttonpaint.h"
#include "memorydc.h"
#include "zezurizi.h"
#include "zezurizi2.h"

namespace {

const int kRuns = 301;
const int kWarmUp = 10;
const int kCx = 100;
const int kCy = 30;
const int kPulsePhases = 41;

enum State { kNormal, kHot, kPressed, kPulsing };
const char* const kStateNames[] = {"normal", "hot", "pressed", "pulsing"};
static_assert(sizeof kStateNames / sizeof kStateNames[0] == kPulsing + 1, "one name per state");

double Microseconds()
{
    static LARGE_INTEGER frequency;
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart * 1e6 / frequency.QuadPart;
}

double Median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// The three buttons side by side in one framework window, which reflects the
// owner-draw button's WM_DRAWITEM.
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
        m_parent.CreateEx(WS_EX_TOPMOST, "ZzBenchWindow", "bench", WS_POPUP | WS_VISIBLE, 100, 100, 360, 60, nullptr,
                          nullptr);
        m_system = Child("BUTTON", BS_PUSHBUTTON, 0);
        m_custom.SubclassWindow(Child("ZzBenchWindow", 0, 1));
        m_ownerDraw.SubclassWindow(Child("BUTTON", BS_OWNERDRAW, 2));
        m_screen = GetDC(nullptr);
        m_bitmap = CreateCompatibleBitmap(m_screen, kCx, kCy);
    }
    ~Bench()
    {
        DeleteObject(m_bitmap);
        ReleaseDC(nullptr, m_screen);
        m_parent.DestroyWindow();
    }

    void Show(State state)
    {
        m_custom.m_nPushed = state == kPressed;
        m_custom.m_bDefault = m_ownerDraw.m_bDefault = state == kPulsing;
        m_custom.m_nPulse = m_ownerDraw.m_nPulse = 0;
        for (HWND h : {m_system, m_ownerDraw.m_hWnd})
            SendMessageA(h, BM_SETSTATE, state == kPressed, 0);
        SendMessageA(m_system, BM_SETSTYLE, state == kPulsing ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        Pump();
    }

    // Hot is the cursor over the button being painted.
    void Aim(HWND hwnd, State state)
    {
        if (state != kHot) {
            SetCursorPos(1200, 1000);
        } else {
            RECT rc;
            GetWindowRect(hwnd, &rc);
            SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        }
        Pump();
    }

    void Report(State state)
    {
        std::vector<double> times[2][3];
        HWND windows[] = {m_custom.m_hWnd, m_ownerDraw.m_hWnd, m_system};
        for (int run = 0; run < kWarmUp + kRuns; ++run) {
            for (int b = 0; b < 3; ++b) {
                Aim(windows[b], state);
                for (int way = 0; way < 2; ++way) {
                    Steady(run);
                    const double start = Microseconds();
                    if (way == 0)
                        RedrawWindow(windows[b], nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                    else
                        PaintIntoMemory(b);
                    GdiFlush();
                    const double t = Microseconds() - start;
                    if (run >= kWarmUp)
                        times[way][b].push_back(t);
                }
            }
        }
        static const char* const kWays[] = {"screen", "memory"};
        for (int way = 0; way < 2; ++way) {
            const double custom = Median(times[way][0]), ownerDraw = Median(times[way][1]),
                         system = Median(times[way][2]);
            std::printf("%-8s %-7s %9.0f %9.0f %9.0f %9.2f %9.2f\n", kStateNames[state], kWays[way], custom,
                        ownerDraw, system, custom / system, ownerDraw / system);
        }
    }

private:
    HWND Child(const char* className, DWORD style, int slot)
    {
        return CreateWindowExA(0, className, "Button", WS_CHILD | WS_VISIBLE | style, 10 + slot * (kCx + 15), 15, kCx,
                               kCy, m_parent.m_hWnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    }

    // No cross-fade runs; the pulse steps through its even phases.
    void Steady(int run)
    {
        m_custom.m_nTransitionFrames = m_ownerDraw.m_nTransitionFrames = 0;
        m_custom.m_nPulse = m_ownerDraw.m_nPulse = (run * 2) % kPulsePhases;
    }

    void PaintIntoMemory(int button)
    {
        CMemoryDC dc(m_screen, m_bitmap);
        if (button == 0) {
            ButtonPaint::Paint(m_custom, dc.m_hDC);
        } else if (button == 1) {
            DRAWITEMSTRUCT dis = {};
            dis.CtlType = ODT_BUTTON;
            dis.hwndItem = m_ownerDraw.m_hWnd;
            dis.hDC = dc.m_hDC;
            m_ownerDraw.DrawItem(&dis);
        } else {
            SendMessageA(m_system, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.m_hDC), PRF_CLIENT);
        }
    }

    CWnd m_parent;
    HWND m_system = nullptr;
    CZezuriZI2 m_custom;
    CZezuriZI m_ownerDraw;
    HDC m_screen = nullptr;
    HBITMAP m_bitmap = nullptr;
};

}  // namespace

int main()
{
    Bench bench;
    std::printf("Full paint of a %d x %d button, median of %d, microseconds; ratios to the system button\n", kCx,
                kCy, kRuns);
    std::printf("%-8s %-7s %9s %9s %9s %9s %9s\n", "state", "way", "ZI2", "ZI", "system", "ZI2/sys", "ZI/sys");
    for (State state : {kNormal, kHot, kPressed, kPulsing}) {
        bench.Show(state);
        bench.Report(state);
    }
    return 0;
}
