// Hostile messages: every control class, the task dialog and the demo dialog
// take random messages with random arguments and must not fault, hang or
// leak handles, and must still click and paint as before. The system's own
// button and dialog take the same, to tell the platform's faults from ours.
// The count per class is modest here; run the program by hand with
// --fuzz-count=1000000 for the full one, and --fuzz-seed=N for other draws.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "dib.h"
#include "fuzz.h"
#include "handle_probe.h"
#include "resource.h"
#include "staticqk_image.h"
#include "staticqk_text.h"
#include "taskbuttondemodlg.h"
#include "taskdialogqk.h"
#include "zezurizi.h"
#include "zezurizi2.h"
#include "zezurizi2_image.h"
#include "zezurizi2_menu.h"
#include "zezurizi2_task.h"
#include "zezurizi_image.h"
#include "zezurizi_menu.h"
#include "zezurizi_task.h"

namespace zz {

InFlight g_inFlight;

namespace {

long g_nCount = 3000;
const uint64_t kSuiteSeed = 20261222;
uint64_t g_seed = 0;

// Faults seen while a message was in flight, by target and by module.
struct Fault {
    DWORD dwCode;
    std::string module;
    InFlight at;
};
std::map<std::string, std::vector<Fault>> g_faults;

std::string ModuleOf(void* p)
{
    HMODULE hModule = NULL;
    char sz[MAX_PATH] = "?";
    if (::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                             static_cast<LPCSTR>(p), &hModule))
        ::GetModuleFileNameA(hModule, sz, sizeof sz);
    const char* pszBase = std::strrchr(sz, '\\');
    return pszBase ? pszBase + 1 : sz;
}

// First sight of every fault, whoever handles it afterwards: Wine itself
// catches some inside its window-procedure calls.
LONG CALLBACK OnFault(EXCEPTION_POINTERS* p)
{
    const DWORD dwCode = p->ExceptionRecord->ExceptionCode;
    if (dwCode != EXCEPTION_ACCESS_VIOLATION && dwCode != EXCEPTION_ILLEGAL_INSTRUCTION &&
        dwCode != EXCEPTION_INT_DIVIDE_BY_ZERO && dwCode != EXCEPTION_STACK_OVERFLOW &&
        dwCode != EXCEPTION_PRIV_INSTRUCTION)
        return EXCEPTION_CONTINUE_SEARCH;
    const InFlight& at = g_inFlight;
    const std::string module = ModuleOf(p->ExceptionRecord->ExceptionAddress);
    std::printf("fault %08lx in %s: %s message %ld = %04x (%08llx, %08llx), seed %llu\n", dwCode, module.c_str(),
                at.pszTarget ? at.pszTarget : "-", static_cast<long>(at.nIndex), at.nMsg,
                static_cast<unsigned long long>(at.wParam), static_cast<unsigned long long>(at.lParam),
                static_cast<unsigned long long>(g_seed));
    std::fflush(stdout);
    g_faults[at.pszTarget ? at.pszTarget : "-"].push_back({dwCode, module, at});
    return EXCEPTION_CONTINUE_SEARCH;
}

// Ends the process with a report when one message takes too long.
DWORD WINAPI Watchdog(LPVOID)
{
    LONG nLast = -1;
    int nStill = 0;
    for (;;) {
        ::Sleep(1000);
        const LONG n = g_inFlight.nIndex;
        nStill = n == nLast && g_inFlight.pszTarget ? nStill + 1 : 0;
        nLast = n;
        if (nStill >= 30) {
            std::printf("hang: %s message %ld = %04x (%08llx, %08llx), seed %llu\n", g_inFlight.pszTarget,
                        static_cast<long>(n), g_inFlight.nMsg, static_cast<unsigned long long>(g_inFlight.wParam),
                        static_cast<unsigned long long>(g_inFlight.lParam),
                        static_cast<unsigned long long>(g_seed));
            std::fflush(stdout);
            ::ExitProcess(3);
        }
    }
}

// The windows under test, gathered so that the closer leaves them alone.
std::vector<HWND> g_targets;

BOOL CALLBACK CloseForeignDialog(HWND hWnd, LPARAM)
{
    char sz[16];
    if (::IsWindowVisible(hWnd) && ::GetClassNameA(hWnd, sz, sizeof sz) && lstrcmpA(sz, "#32770") == 0 &&
        std::find(g_targets.begin(), g_targets.end(), hWnd) == g_targets.end())
        ::PostMessageA(hWnd, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

// The modal loops the fuzz can rightly start (a message box of the demo, a
// drop-down menu) dispatch this thread timer: it ends them.
void CALLBACK Closer(HWND, UINT, UINT_PTR, DWORD)
{
    ::EndMenu();
    ::EnumThreadWindows(::GetCurrentThreadId(), CloseForeignDialog, 0);
}

// A modeless dialog holding the control under test; counts the clicks it is told of.
class CHost : public CDialog {
public:
    int m_nClicks = 0;

    BOOL Make()
    {
        struct {
            DLGTEMPLATE t;
            WORD menu, cls, title;
        } tmpl = {{WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 200, 80}, 0, 0, 0};
        if (!CreateIndirect(&tmpl.t, NULL))
            return FALSE;
        SetWindowPos(NULL, 500, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == BN_CLICKED && lParam)
            ++m_nClicks;
        return TRUE;  // no command ends the host
    }
};

// The state a fuzzed control must be put back to before it is compared.
struct Baseline {
    CString text;
    LONG_PTR style;
    HFONT hFont;
    RECT rc;
};

Baseline Capture(HWND h)
{
    Baseline b;
    char sz[256] = "";
    ::GetWindowTextA(h, sz, sizeof sz);
    b.text = sz;
    b.style = ::GetWindowLongPtrA(h, GWL_STYLE);
    b.hFont = reinterpret_cast<HFONT>(::SendMessageA(h, WM_GETFONT, 0, 0));
    ::GetWindowRect(h, &b.rc);
    ::MapWindowPoints(NULL, ::GetParent(h), reinterpret_cast<POINT*>(&b.rc), 2);
    return b;
}

void Restore(HWND h, const Baseline& b)
{
    ::ReleaseCapture();
    ::SendMessageA(h, WM_SETREDRAW, TRUE, 0);
    ::SetWindowTextA(h, b.text);
    ::SendMessageA(h, BM_SETSTATE, FALSE, 0);
    ::SendMessageA(h, BM_SETIMAGE, IMAGE_BITMAP, 0);
    ::SendMessageA(h, BM_SETIMAGE, IMAGE_ICON, 0);
    ::SendMessageA(h, BM_SETCHECK, BST_UNCHECKED, 0);
    ::SendMessageA(h, BM_SETSTYLE, b.style & 0xFFFF, TRUE);
    ::SetWindowLongPtrA(h, GWL_STYLE, b.style);
    ::SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(b.hFont), TRUE);
    ::SendMessageA(h, WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
    ::EnableWindow(h, TRUE);
    ::SetWindowPos(h, NULL, b.rc.left, b.rc.top, b.rc.right - b.rc.left, b.rc.bottom - b.rc.top,
                   SWP_NOZORDER | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    // No focus anywhere: a dialog host given it hands it to its first
    // control, whose focused look would then differ from the first face.
    ::SetFocus(NULL);
}

// The face with the pointer away and every animation run out, painted for
// real and read back from the window: the custom controls draw in WM_PAINT
// alone (WM_PRINTCLIENT reaches only DefWindowProc, which draws nothing).
std::vector<DWORD> Face(HWND h)
{
    ::SetCursorPos(2, 2);
    const DWORD dwEnd = ::GetTickCount() + 700;
    while (::GetTickCount() < dwEnd) {
        Fuzzer::Pump();
        ::Sleep(10);
    }
    RECT rc;
    ::GetClientRect(h, &rc);
    Dib dib(rc.right, rc.bottom, RGB(1, 2, 3));
    ::RedrawWindow(h, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const HDC hdc = ::GetDC(h);
    ::BitBlt(dib.Dc(), 0, 0, rc.right, rc.bottom, hdc, 0, 0, SRCCOPY);
    ::ReleaseDC(h, hdc);
    ::GdiFlush();
    std::vector<DWORD> face;
    for (int y = 0; y < rc.bottom; ++y)
        for (int x = 0; x < rc.right; ++x)
            face.push_back(dib.Pixel(x, y));
    return face;
}

// What a button answers and does: the system's push-button messages and
// input, and the ones the library's buttons handle besides.
const std::vector<UINT> kButtonMessages = {
    WM_PAINT, WM_ERASEBKGND, WM_PRINTCLIENT, WM_PRINT, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
    WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MOUSEMOVE, WM_MOUSELEAVE, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN,
    WM_SYSKEYUP, WM_SETFOCUS, WM_KILLFOCUS, WM_ENABLE, WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH, WM_SETFONT,
    WM_GETFONT, WM_CAPTURECHANGED, WM_SYSCOLORCHANGE, WM_THEMECHANGED, WM_SETTINGCHANGE, WM_UPDATEUISTATE,
    WM_CHANGEUISTATE, WM_QUERYUISTATE, WM_GETDLGCODE, WM_SIZE, WM_MOVE, WM_WINDOWPOSCHANGED, WM_SHOWWINDOW,
    WM_SETREDRAW, WM_CONTEXTMENU, WM_COMMAND, WM_DRAWITEM, WM_CTLCOLORBTN, WM_NCHITTEST, WM_SETCURSOR,
    WM_GETOBJECT, WM_INITMENUPOPUP, WM_MENUSELECT, WM_ENTERMENULOOP, WM_EXITMENULOOP, WM_CANCELMODE,
    BM_GETCHECK, BM_SETCHECK, BM_GETSTATE, BM_SETSTATE, BM_SETSTYLE, BM_CLICK, BM_GETIMAGE, BM_SETIMAGE,
    BM_SETDONTCLICK, WM_TIMER};

const std::vector<UINT> kDialogMessages = {
    WM_INITDIALOG, WM_PAINT, WM_ERASEBKGND, WM_PRINTCLIENT, WM_CTLCOLORDLG, WM_CTLCOLORSTATIC, WM_CTLCOLORBTN, WM_COMMAND,
    WM_SYSCOLORCHANGE, WM_THEMECHANGED, WM_SETTINGCHANGE, WM_SIZE, WM_MOVE, WM_WINDOWPOSCHANGED, WM_ACTIVATE,
    WM_SETFOCUS, WM_KILLFOCUS, WM_KEYDOWN, WM_CHAR, WM_GETDLGCODE, WM_NEXTDLGCTL, DM_GETDEFID, DM_SETDEFID,
    DM_REPOSITION, WM_SHOWWINDOW, WM_ENABLE, WM_SETTEXT, WM_GETTEXT, WM_SETFONT, WM_GETFONT, WM_DRAWITEM,
    WM_MEASUREITEM, WM_CHANGEUISTATE, WM_UPDATEUISTATE, WM_NCPAINT, WM_NCACTIVATE, WM_LBUTTONDOWN,
    WM_LBUTTONUP, WM_MOUSEMOVE, WM_HELP, WM_TIMER};

struct Result {
    FuzzFigures figures;
    LONG nGdiBefore, nGdiAfter, nUserBefore, nUserAfter;

    LONG GdiLostByUs() const { return nGdiBefore - nGdiAfter - figures.nGdiLostBySystem; }
    LONG UserLostByUs() const { return nUserBefore - nUserAfter; }
};
std::vector<std::pair<std::string, Result>> g_results;

// Fuzzes one window made by make() (which answers the window to fuzz) with
// the same messages again and again: the first run warms the caches that
// live as long as the process (the framework's maps, theme data), the next
// is the one whose handles count. The system still makes a few objects once
// at a moment no message sequence fixes (a themed part, a cursor), so a run
// that loses handles is repeated: a leak loses them again, a cache does not.
template <class Make, class Check>
void FuzzOne(const char* pszName, const std::vector<UINT>& handled, Make make, Check check, bool bFlat = true)
{
    const uint64_t seed = g_seed ^ std::hash<std::string>()(pszName);
    std::printf("fuzz %s: %ld messages, seed %llu\n", pszName, g_nCount, static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    Result r = {};
    for (int nRun = 0; nRun < 3; ++nRun) {
        const LONG nGdi = GdiHandlesFree();
        const LONG nUser = UserHandlesFree();
        make([&](HWND h) {
            g_targets.push_back(::GetAncestor(h, GA_ROOT));
            g_targets.push_back(h);
            Fuzzer fuzzer(seed, handled);
            r.figures = fuzzer.Run(pszName, h, nRun == 0 ? std::min(g_nCount, 2000L) : g_nCount);
            g_inFlight.pszTarget = nullptr;
            ASSERT_TRUE(::IsWindow(h)) << pszName << " died under the fuzz";
            check(h);
        });
        g_targets.clear();
        Fuzzer::Pump();
        if (nRun == 0)
            continue;
        r = {r.figures, nGdi, GdiHandlesFree(), nUser, UserHandlesFree()};
        if (r.GdiLostByUs() <= 0 && r.UserLostByUs() == 0)
            break;
        std::printf("  %s: run %d lost %ld GDI and %ld USER handles; once more\n", pszName, nRun, r.GdiLostByUs(),
                    r.UserLostByUs());
    }
    std::printf("  %s: %ld sent (%ld from its own range); GDI handles free %ld -> %ld, USER %ld -> %ld; of those "
                "lost, %ld GDI inside the system button's BM_SETIMAGE\n",
                pszName, r.figures.nSent, r.figures.nOwnRange, r.nGdiBefore, r.nGdiAfter, r.nUserBefore,
                r.nUserAfter, r.figures.nGdiLostBySystem);
    std::fflush(stdout);
    g_results.emplace_back(pszName, r);
    EXPECT_EQ(r.figures.nSent, g_nCount) << pszName;
    if (!bFlat)
        return;
    // The system button frees some of its copies when it dies, so what it
    // lost inside BM_SETIMAGE is the most that may be missing.
    EXPECT_LE(r.GdiLostByUs(), 0) << pszName << ": GDI handles lost";
    EXPECT_EQ(0, r.UserLostByUs()) << pszName << ": USER handles lost";
}

// A button hosted in a fresh dialog: made by its class name, or a system
// push button the object is attached to.
template <class TButton>
void MakeButton(LPCSTR lpszClass, const std::function<void(HWND)>& fuzz, bool bAttach)
{
    CHost host;
    ASSERT_TRUE(host.Make());
    const HWND h = ::CreateWindowExA(0, lpszClass, "Fuzzed", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                     10, 10, 150, 40, host.m_hWnd, reinterpret_cast<HMENU>(1001), NULL, NULL);
    ASSERT_NE(h, nullptr);
    ::SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    std::unique_ptr<TButton> pButton;
    if (bAttach) {
        pButton.reset(new TButton);
        ASSERT_TRUE(pButton->SubclassWindow(h));
    }
    fuzz(h);
    host.DestroyWindow();
}

// After the fuzz, put back to its first state, the control paints as it did
// then and a click reaches its parent.
void CheckButton(HWND h, const Baseline& before, const std::vector<DWORD>& face, bool bClicks, bool bSameFace)
{
    Restore(h, before);
    const std::vector<DWORD> after = Face(h);
    size_t nDiffer = 0;
    for (size_t i = 0; i < face.size() && i < after.size(); ++i)
        nDiffer += face[i] != after[i];
    EXPECT_EQ(face.size(), after.size());
    std::printf("  %u of %u pixels paint differently after the fuzz\n", static_cast<unsigned>(nDiffer),
                static_cast<unsigned>(face.size()));
    if (bSameFace) {
        EXPECT_EQ(0u, nDiffer) << "pixels that paint differently after the fuzz";
    }
    if (!bClicks)
        return;
    CHost* pHost = static_cast<CHost*>(CWnd::FromHandlePermanent(::GetParent(h)));
    const int nClicks = pHost->m_nClicks;
    ::SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(nClicks + 1, pHost->m_nClicks) << "no click after the fuzz";
}

// Every button of the library, attached to a system button or not, must
// paint exactly as before; the system's own button, there for comparison
// (bFlat false), is only reported.
template <class TButton>
void FuzzButton(const char* pszName, LPCSTR lpszClass, bool bAttach, bool bClicks = true, bool bFlat = true)
{
    const bool bSameFace = bFlat;
    FuzzOne(pszName, kButtonMessages,
            [&](const std::function<void(HWND)>& fuzz) { MakeButton<TButton>(lpszClass, fuzz, bAttach); },
            [](HWND) {}, bFlat);
    // The paint and click check, on a window of its own, before and after.
    MakeButton<TButton>(
        lpszClass,
        [&](HWND h) {
            const Baseline before = Capture(h);
            Restore(h, before);
            const std::vector<DWORD> face = Face(h);
            Fuzzer fuzzer(g_seed, kButtonMessages);
            fuzzer.Run(pszName, h, std::min(g_nCount, 20000L));
            g_inFlight.pszTarget = nullptr;
            ASSERT_TRUE(::IsWindow(h));
            CheckButton(h, before, face, bClicks, bSameFace);
        },
        bAttach);
}

class RobustFuzz : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (int i = 1; i < __argc; ++i) {
            if (std::strncmp(__argv[i], "--fuzz-count=", 13) == 0)
                g_nCount = std::atol(__argv[i] + 13);
            else if (std::strncmp(__argv[i], "--fuzz-seed=", 12) == 0)
                g_seed = std::strtoull(__argv[i] + 12, nullptr, 10);
        }
        // The suite draws the same messages every run, so that a failure
        // there is the code's and repeats; other seeds are explored by hand.
        if (!g_seed)
            g_seed = kSuiteSeed;
        std::printf("fuzz seed %llu, %ld messages per class\n", static_cast<unsigned long long>(g_seed), g_nCount);
        ::AddVectoredExceptionHandler(1, OnFault);
        ::CloseHandle(::CreateThread(NULL, 0, Watchdog, NULL, 0, NULL));
        ::SetTimer(NULL, 0, 30, Closer);
        // What the process makes once and keeps (the system's caches of
        // message boxes, menus, cursors, and the classic scroll-bar brush
        // with its bitmap) is made here, before any count.
        MakeButton<CZezuriZI>("Button",
                              [](HWND h) {
                                  Fuzzer(g_seed, kButtonMessages).Run("warm-up", h, 2000);
                                  const HDC hdc = ::CreateCompatibleDC(NULL);
                                  for (UINT n = WM_CTLCOLORMSGBOX; n <= WM_CTLCOLORSTATIC; ++n)
                                      ::DefWindowProcA(h, n, reinterpret_cast<WPARAM>(hdc), 0);
                                  ::DeleteDC(hdc);
                              },
                              true);
        g_inFlight.pszTarget = nullptr;
    }
    void TearDown() override
    {
        for (const auto& f : g_faults)
            for (const Fault& fault : f.second)
                std::printf("  fault in %s while fuzzing %s\n", fault.module.c_str(), f.first.c_str());
    }

    // Faults with a message of ours in flight, in our code or in the
    // system's called by it.
    static size_t FaultsOf(const char* pszName)
    {
        auto it = g_faults.find(pszName);
        return it == g_faults.end() ? 0 : it->second.size();
    }

    template <class TButton>
    static void FuzzOurButton(const char* pszName, LPCSTR lpszClass, bool bAttach, bool bClicks = true)
    {
        FuzzButton<TButton>(pszName, lpszClass, bAttach, bClicks);
        EXPECT_EQ(0u, FaultsOf(pszName)) << pszName;
    }

    static void FuzzStatic(const char* pszName, CStatic* pStatic, DWORD dwStyle)
    {
        FuzzOne(pszName, kButtonMessages,
                [&](const std::function<void(HWND)>& fuzz) {
                    CHost host;
                    ASSERT_TRUE(host.Make());
                    const HWND h = ::CreateWindowExA(0, "Static", "Decoration text", WS_CHILD | WS_VISIBLE | dwStyle,
                                                     10, 10, 150, 40, host.m_hWnd, NULL, NULL, NULL);
                    ASSERT_TRUE(pStatic->SubclassWindow(h));
                    fuzz(h);
                    host.DestroyWindow();
                },
                [](HWND) {});
        EXPECT_EQ(0u, FaultsOf(pszName)) << pszName;
    }
};

// One class a test, so that the suite can run them side by side.
TEST_F(RobustFuzz, OwnerDraw) { FuzzOurButton<CZezuriZI>("CZezuriZI", "Button", true); }
TEST_F(RobustFuzz, OwnerDrawImage) { FuzzOurButton<CZezuriZI_Image>("CZezuriZI_Image", "Button", true); }
TEST_F(RobustFuzz, OwnerDrawTask) { FuzzOurButton<CZezuriZI_Task>("CZezuriZI_Task", "Button", true); }
TEST_F(RobustFuzz, OwnerDrawMenu) { FuzzOurButton<CZezuriZI_Menu>("CZezuriZI_Menu", "Button", true, false); }
TEST_F(RobustFuzz, CustomControl) { FuzzOurButton<CZezuriZI2>("CZezuriZI2", "CZezuriZI2", false); }
TEST_F(RobustFuzz, CustomControlImage)
{
    FuzzOurButton<CZezuriZI2_Image>("CZezuriZI2_Image", "CZezuriZI2_Image", false);
}
TEST_F(RobustFuzz, CustomControlTask) { FuzzOurButton<CZezuriZI2_Task>("CZezuriZI2_Task", "CZezuriZI2_Task", false); }
TEST_F(RobustFuzz, CustomControlMenu)
{
    FuzzOurButton<CZezuriZI2_Menu>("CZezuriZI2_Menu", "CZezuriZI2_Menu", false, false);
}
TEST_F(RobustFuzz, CustomControlAttached) { FuzzOurButton<CZezuriZI2>("CZezuriZI2 attached", "Button", true); }

TEST_F(RobustFuzz, TextStatic)
{
    CStaticQK_Text text;
    FuzzStatic("CStaticQK_Text", &text, SS_LEFT);
}

TEST_F(RobustFuzz, ImageStatic)
{
    CStaticQK_Image image;
    FuzzStatic("CStaticQK_Image", &image, SS_BITMAP);
}

// The dialogs run modeless here so that the fuzz needs no modal loop; a
// command that ends them only hides them.
class CFuzzedTaskDialog : public CTaskDialogQK {
public:
    CFuzzedTaskDialog()
        : CTaskDialogQK(NULL, AfxGetInstanceHandle(), "Fuzzed", "Main instruction", "Content text",
                        TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, MAKEINTRESOURCE(IDB_PICTURE))
    {
    }
    BOOL Make() { return CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(m_pTemplate), NULL); }
};

class CFuzzedDemoDialog : public CTaskButtonDemoDlg {
public:
    BOOL Make() { return Create(IDD_TASKBUTTON_DEMO); }
};

TEST_F(RobustFuzz, TaskDialog)
{
    FuzzOne("CTaskDialogQK", kDialogMessages,
            [](const std::function<void(HWND)>& fuzz) {
                CFuzzedTaskDialog dlg;
                ASSERT_TRUE(dlg.Make());
                fuzz(dlg.m_hWnd);
                dlg.DestroyWindow();
            },
            [](HWND h) { EXPECT_NE(nullptr, ::GetDlgItem(h, IDYES)); });
    EXPECT_EQ(0u, FaultsOf("CTaskDialogQK"));
}

TEST_F(RobustFuzz, DemoDialog)
{
    FuzzOne("CTaskButtonDemoDlg", kDialogMessages,
            [](const std::function<void(HWND)>& fuzz) {
                CFuzzedDemoDialog dlg;
                ASSERT_TRUE(dlg.Make());
                fuzz(dlg.m_hWnd);
                dlg.DestroyWindow();
            },
            [](HWND) {});
    EXPECT_EQ(0u, FaultsOf("CTaskButtonDemoDlg"));
}

// The platform's own controls under the same fuzz: their faults are Wine's,
// recorded and printed, not failures of ours.
TEST_F(RobustFuzz, SystemButtonForComparison)
{
    FuzzButton<CButton>("system Button", "Button", false, true, false);
    std::printf("  Wine's faults: system Button %zu\n", FaultsOf("system Button"));
}

TEST_F(RobustFuzz, SystemDialogForComparison)
{
    FuzzOne("system dialog", kDialogMessages,
            [](const std::function<void(HWND)>& fuzz) {
                CHost host;
                ASSERT_TRUE(host.Make());
                ::CreateWindowExA(0, "Button", "OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 10, 60, 20,
                                  host.m_hWnd, reinterpret_cast<HMENU>(IDOK), NULL, NULL);
                fuzz(host.m_hWnd);
                host.DestroyWindow();
            },
            [](HWND) {}, false);
    std::printf("  Wine's faults: system dialog %zu\n", FaultsOf("system dialog"));
}

}  // namespace
}  // namespace zz
