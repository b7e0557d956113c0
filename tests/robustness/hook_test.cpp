// The framework's creation hook: the object gets the window made for it, not
// whichever window the thread makes first, and a hook that cannot be
// installed fails the creation.
#include <afxwin.h>
#include <gtest/gtest.h>

namespace {

// The system's SetWindowsHookExA, refused on demand: the program's own import
// of it is this pointer, so the framework's calls come here.
HHOOK WINAPI RefusableSetHook(int idHook, HOOKPROC lpfn, HINSTANCE hMod, DWORD dwThreadId);

bool g_bRefuseHooks = false;

}  // namespace

#ifdef _WIN64
extern "C" decltype(&SetWindowsHookExA) g_pSetWindowsHookExA __asm__("__imp_SetWindowsHookExA");
#else
extern "C" decltype(&SetWindowsHookExA) g_pSetWindowsHookExA __asm__("__imp__SetWindowsHookExA@16");
#endif
decltype(&SetWindowsHookExA) g_pSetWindowsHookExA = RefusableSetHook;

namespace {

HHOOK WINAPI RefusableSetHook(int idHook, HOOKPROC lpfn, HINSTANCE hMod, DWORD dwThreadId)
{
    if (g_bRefuseHooks) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return NULL;
    }
    static const auto pReal = reinterpret_cast<decltype(&SetWindowsHookExA)>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("user32.dll"), "SetWindowsHookExA")));
    return pReal(idHook, lpfn, hMod, dwThreadId);
}

const char kTargetClass[] = "ZzHookTarget";

void RegisterClassOnce(LPCSTR lpszClass)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.lpszClassName = lpszClass;
    ::RegisterClassA(&wc);
}

// A hook newer than the framework's, so asked first: when the target window
// is announced it makes another window, whose creation the framework's hook
// then sees before the target's.
struct IntruderHook {
    static LPCSTR s_lpszClass;
    static HWND s_hIntruder;
    static HHOOK s_hHook;

    static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HCBT_CREATEWND && !s_hIntruder) {
            const CREATESTRUCTA* pcs = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
            if (!IS_INTRESOURCE(pcs->lpszClass) && lstrcmpiA(pcs->lpszClass, kTargetClass) == 0)
                s_hIntruder = ::CreateWindowExA(0, s_lpszClass, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL,
                                                ::GetModuleHandleA(NULL), NULL);
        }
        return ::CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }
};
LPCSTR IntruderHook::s_lpszClass;
HWND IntruderHook::s_hIntruder;
HHOOK IntruderHook::s_hHook;

class CCountedWnd : public CWnd {
public:
    int m_nPostNcDestroy = 0;

protected:
    void PostNcDestroy() override { ++m_nPostNcDestroy; }
};

TEST(CreationHook, BindsTheWindowMadeForTheObjectWhenAnotherComesFirst)
{
    RegisterClassOnce(kTargetClass);
    RegisterClassOnce("ZzIntruder");
    // The system's own input-method class, and a class of the program's.
    for (LPCSTR lpszIntruder : {"IME", "ZzIntruder"}) {
        SCOPED_TRACE(lpszIntruder);
        for (bool bAsCreateEx : {true, false}) {
            if (!bAsCreateEx && lstrcmpA(lpszIntruder, "IME") != 0)
                continue;  // a dialog's hook knows no more than the class of the window it must skip
            SCOPED_TRACE(bAsCreateEx ? "CreateEx" : "dialog");
            CWnd wnd;
            CREATESTRUCT cs = {};
            cs.lpszClass = kTargetClass;
            ASSERT_TRUE(AfxHookWindowCreate(&wnd, bAsCreateEx ? &cs : NULL));
            IntruderHook::s_lpszClass = lpszIntruder;
            IntruderHook::s_hIntruder = NULL;
            IntruderHook::s_hHook =
                ::SetWindowsHookExA(WH_CBT, IntruderHook::Proc, NULL, ::GetCurrentThreadId());
            const HWND hWnd = ::CreateWindowExA(0, kTargetClass, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL,
                                                ::GetModuleHandleA(NULL), NULL);
            ::UnhookWindowsHookEx(IntruderHook::s_hHook);
            EXPECT_TRUE(AfxUnhookWindowCreate());
            ASSERT_NE(hWnd, nullptr);
            ASSERT_NE(IntruderHook::s_hIntruder, nullptr) << "the intruder was not created";
            EXPECT_EQ(wnd.m_hWnd, hWnd);
            EXPECT_EQ(CWnd::FromHandlePermanent(IntruderHook::s_hIntruder), nullptr);
            ::DestroyWindow(IntruderHook::s_hIntruder);
            wnd.DestroyWindow();
        }
    }
}

TEST(CreationHook, CreateExThroughAnIntruderAttachesTheRequestedWindow)
{
    RegisterClassOnce(kTargetClass);
    RegisterClassOnce("ZzIntruder");
    // Armed from outside for the intruder hook to be the newer one: the
    // framework's own hook is then installed already, and CreateEx reuses it.
    CWnd outer;
    ASSERT_TRUE(AfxHookWindowCreate(&outer, NULL));
    IntruderHook::s_lpszClass = "ZzIntruder";
    IntruderHook::s_hIntruder = NULL;
    IntruderHook::s_hHook = ::SetWindowsHookExA(WH_CBT, IntruderHook::Proc, NULL, ::GetCurrentThreadId());
    CWnd wnd;
    const BOOL bCreated = wnd.CreateEx(0, kTargetClass, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL);
    ::UnhookWindowsHookEx(IntruderHook::s_hHook);
    AfxUnhookWindowCreate();
    ASSERT_TRUE(bCreated);
    ASSERT_NE(IntruderHook::s_hIntruder, nullptr);
    EXPECT_TRUE(::IsWindow(wnd.m_hWnd));
    EXPECT_NE(wnd.m_hWnd, IntruderHook::s_hIntruder);
    EXPECT_EQ(CWnd::FromHandlePermanent(IntruderHook::s_hIntruder), nullptr);
    ::DestroyWindow(IntruderHook::s_hIntruder);
    wnd.DestroyWindow();
}

TEST(CreationHook, RefusedHookFailsTheCreationAndLeavesNoWindow)
{
    RegisterClassOnce(kTargetClass);
    g_bRefuseHooks = true;
    CCountedWnd wnd;
    const BOOL bCreated = wnd.CreateEx(0, kTargetClass, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL);
    CDialog dlg;
    // A minimal template: a dialog with no controls.
    struct {
        DLGTEMPLATE t;
        WORD menu, cls, title;
    } tmpl = {{WS_POPUP, 0, 0, 0, 0, 50, 20}, 0, 0, 0};
    const BOOL bDialog = dlg.CreateIndirect(&tmpl.t, NULL);
    g_bRefuseHooks = false;
    EXPECT_FALSE(bCreated);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(wnd.m_nPostNcDestroy, 1);
    EXPECT_EQ(::FindWindowA(kTargetClass, NULL), nullptr);
    EXPECT_FALSE(bDialog);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

}  // namespace
