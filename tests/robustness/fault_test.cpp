// Allocation faults: a handler whose allocation throws fails its message and
// nothing more (no exception leaves a window procedure), and every control
// survives any one allocation failing while it is made, painted, clicked and
// destroyed. Freed memory is poisoned, so a use after a free shows.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "dib.h"
#include "fault_heap.h"
#include "resource.h"
#include "taskdialogqk.h"
#include "zezurizi2.h"
#include "zezurizi2_image.h"
#include "zezurizi2_menu.h"
#include "zezurizi2_task.h"
#include "zezurizi_task.h"

namespace {

// A window whose handlers allocate with the throwing new.
class CAllocatingWnd : public CWnd {
public:
    bool m_bFailCreate = false;
    int m_nPaints = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT)
    {
        if (m_bFailCreate)
            zz::heap::FailAfter(0);
        delete new int(1);
        return 0;
    }
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        ++m_nPaints;
        zz::heap::FailAfter(0);
        delete[] new char[64];
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAllocatingWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(ThrowingHandler, FailedPaintIsValidatedAndTheWindowLivesOn)
{
    CAllocatingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "paint", WS_POPUP | WS_VISIBLE, 0, 0, 80, 40, NULL, NULL));
    const long nFailures = zz::heap::Failures();
    wnd.InvalidateRect(NULL, FALSE);
    wnd.UpdateWindow();
    EXPECT_EQ(nFailures + 1, zz::heap::Failures());
    EXPECT_EQ(1, wnd.m_nPaints);
    RECT rc;
    EXPECT_FALSE(::GetUpdateRect(wnd.m_hWnd, &rc, FALSE)) << "the paint would come back for ever";
    // The next paint runs as usual.
    wnd.InvalidateRect(NULL, FALSE);
    wnd.UpdateWindow();
    EXPECT_EQ(2, wnd.m_nPaints);
    wnd.DestroyWindow();
    zz::heap::Disarm();
}

TEST(ThrowingHandler, FailedCreateFailsTheCreation)
{
    CAllocatingWnd wnd;
    wnd.m_bFailCreate = true;
    EXPECT_FALSE(wnd.CreateEx(0, NULL, "create", WS_POPUP, 0, 0, 80, 40, NULL, NULL));
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    zz::heap::Disarm();
}

class CThrowingInitDialog : public CTaskDialogQK {
public:
    CThrowingInitDialog()
        : CTaskDialogQK(NULL, AfxGetInstanceHandle(), "title", "instruction", "content", TDCBF_OK_BUTTON, NULL)
    {
    }

protected:
    BOOL OnInitDialog() override
    {
        CTaskDialogQK::OnInitDialog();
        zz::heap::FailAfter(0);
        delete new int(2);
        return TRUE;
    }
};

TEST(ThrowingHandler, FailedInitDialogEndsTheDialogWithMinusOne)
{
    CThrowingInitDialog dlg;
    EXPECT_EQ(-1, dlg.DoModal());
    zz::heap::Disarm();
}

// One life of a control: made on a parent, painted, clicked, destroyed.
void Life(LPCSTR lpszClass, HWND hParent)
{
    const HWND h = ::CreateWindowExA(0, lpszClass, "Line one\nLine two", WS_CHILD | WS_VISIBLE, 0, 0, 160, 50,
                                     hParent, reinterpret_cast<HMENU>(7), NULL, NULL);
    if (!h)
        return;
    zz::Dib dib(160, 50);
    ::SendMessageA(h, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.Dc()), PRF_CLIENT);
    ::UpdateWindow(h);
    ::SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    ::SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Another text"));
    ::SendMessageA(h, WM_SYSCOLORCHANGE, 0, 0);
    ::SendMessageA(h, WM_THEMECHANGED, 0, 0);
    ::DestroyWindow(h);
}

// Fails the first, then the second, ... allocation of a control's life
// until a life needs no more; every life must end without a fault, and the
// freed memory must stay as it was poisoned.
TEST(AllocationFaults, EveryAllocationOfAControlsLifeMayFail)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, NULL, NULL));
    Life("CZezuriZI2_Task", parent.m_hWnd);  // what the process makes once
    long nInjected = 0;
    for (LPCSTR lpszClass : {"CZezuriZI2", "CZezuriZI2_Image", "CZezuriZI2_Menu", "CZezuriZI2_Task"}) {
        long n = 0;
        for (;; ++n) {
            const long nBefore = zz::heap::Failures();
            zz::heap::FailAfter(n);
            Life(lpszClass, parent.m_hWnd);
            zz::heap::Disarm();
            if (zz::heap::Failures() == nBefore)
                break;
            ASSERT_LT(n, 10000) << lpszClass;
        }
        std::printf("%s: %ld allocations, each failed once\n", lpszClass, n);
        nInjected += n;
        EXPECT_TRUE(zz::heap::FreedUntouched()) << lpszClass;
    }
    std::printf("%ld allocation faults injected\n", nInjected);
    parent.DestroyWindow();
}

}  // namespace
