// Handles and memory stay flat over many paints of every button and many
// task dialogs opened and closed. Counts are modest here; by hand,
// --paints=100000 --dialogs=1000 runs the full ones.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "dib.h"
#include "handle_probe.h"
#include "modal_script.h"
#include "resource.h"
#include "taskbuttondemodlg.h"
#include "taskdialogqk.h"
#include "zezurizi.h"
#include "zezurizi_task.h"

namespace {

// Counts free GDI and USER handles and private memory before and after many repeats of the same
// work, and fails if the handle counts differ or memory grows too far. Both tests first run the
// work unmeasured, so that things made once are part of the baseline, then take Now, repeat, and
// give both Figures to Report. The repeat counts come from the command line through Argument,
// which falls back to a default.
long Argument(const char* pszName, long nDefault)
{
    // The name includes its "=", so its length is also the offset of the number: "--paints=100000"
    // yields 100000. The first match wins, and text that is not a number yields 0, which means no
    // measured repeats.
    const size_t n = std::strlen(pszName);
    for (int i = 1; i < __argc; ++i)
        if (std::strncmp(__argv[i], pszName, n) == 0)
            return std::atol(__argv[i] + n);
    return nDefault;
}

// Committed private memory, by walking the address space: Wine's process
// memory counters answer 0 for it.
SIZE_T PrivateBytes()
{
    SIZE_T cb = 0;
    MEMORY_BASIC_INFORMATION mbi;
    // Each step jumps to the end of the region just reported, free ones included, until
    // VirtualQuery returns 0 beyond the last address it can describe. Images and mapped files are
    // not added up.
    for (const char* p = nullptr; ::VirtualQuery(p, &mbi, sizeof mbi); p = static_cast<const char*>(mbi.BaseAddress) + mbi.RegionSize)
        if (mbi.State == MEM_COMMIT && mbi.Type == MEM_PRIVATE)
            cb += mbi.RegionSize;
    return cb;
}

// The handle figures count what is free, so a leak lowers them, while a memory leak raises
// cbPrivate.
struct Figures {
    LONG nGdi, nUser;
    SIZE_T cbPrivate;
};

Figures Now()
{
    return {zz::GdiHandlesFree(), zz::UserHandlesFree(), PrivateBytes()};
}

// Handles must match exactly, but memory may grow by just under 512 KB. Over 4000 paints that
// leaves room for about 131 bytes a paint, over 100000 for about 5, so longer runs show smaller
// leaks.
void Report(const char* pszWhat, long n, const Figures& before, const Figures& after)
{
    std::printf("%s, %ld times: GDI handles free %ld -> %ld, USER %ld -> %ld, private bytes %lu -> %lu\n", pszWhat,
                n, before.nGdi, after.nGdi, before.nUser, after.nUser, static_cast<unsigned long>(before.cbPrivate),
                static_cast<unsigned long>(after.cbPrivate));
    EXPECT_EQ(before.nGdi, after.nGdi) << pszWhat;
    EXPECT_EQ(before.nUser, after.nUser) << pszWhat;
    // The heap may keep a few pages it grew to; a leak grows with the count.
    EXPECT_LT(after.cbPrivate, before.cbPrivate + 512 * 1024) << pszWhat;
}

TEST(Flat, PaintsOfEveryButtonInEveryState)
{
    const long nPaints = Argument("--paints=", 4000);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, NULL, NULL));
    const char* kClasses[] = {"CZezuriZI2", "CZezuriZI2_Image", "CZezuriZI2_Menu", "CZezuriZI2_Task"};
    // Four buttons made by class and two attached ones fill the array, so n ends at 6.
    HWND buttons[6];
    int n = 0;
    for (const char* pszClass : kClasses) {
        buttons[n] = ::CreateWindowExA(0, pszClass, "Paint\nnote", WS_CHILD | WS_VISIBLE, 0, 40 * n, 160, 40,
                                       parent.m_hWnd, reinterpret_cast<HMENU>(10 + n), NULL, NULL);
        ++n;
    }
    // These objects live on the stack; destroying the parent at the end detaches them before their
    // destructors run.
    CZezuriZI ownerDraw;
    CZezuriZI_Task task;
    for (CButton* p : {static_cast<CButton*>(&ownerDraw), static_cast<CButton*>(&task)}) {
        buttons[n] = ::CreateWindowExA(0, "Button", "Paint", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 200, 40 * n, 160,
                                       40, parent.m_hWnd, reinterpret_cast<HMENU>(10 + n), NULL, NULL);
        ASSERT_TRUE(p->SubclassWindow(buttons[n]));
        ++n;
    }
    zz::Dib dib(160, 40);
    // i % n picks the button and i / n is the round, whose divisions vary the states at different
    // rates. With n = 6, i = 75 is button 3 in round 12: not pushed, unchecked, disabled, default
    // style.
    auto paintAll = [&](long nTimes) {
        for (long i = 0; i < nTimes; ++i) {
            const HWND h = buttons[i % n];
            // Cycle through the states a paint can see: pushed, checked, disabled, defaulted.
            ::SendMessageA(h, BM_SETSTATE, (i / n) % 2, 0);
            ::SendMessageA(h, BM_SETCHECK, (i / n / 2) % 2, 0);
            ::EnableWindow(h, (i / n / 4) % 3 != 0);
            ::SendMessageA(h, BM_SETSTYLE, (i / n / 8) % 2 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, FALSE);
            ::SendMessageA(h, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.Dc()), PRF_CLIENT);
        }
    };
    // That is 192 paints, 32 rounds for each button; the first 16 rounds already cover all 16
    // combinations.
    paintAll(2 * 16 * n);  // every state once before the count
    const Figures before = Now();
    paintAll(nPaints);
    Report("button paints", nPaints, before, Now());
    parent.DestroyWindow();
}

// A lambda does not deduce TDialog, so callers name it; their lambdas capture nothing and
// therefore convert to the plain function pointer.
template <class TDialog>
void OpenAndClose(const char* pszWhat, long nTimes, TDialog* (*make)())
{
    // DoModal returns only when the dialog closes, so the script that posts IDCANCEL has to be set
    // up before it.
    auto once = [&] {
        TDialog* pDlg = make();
        zz::ModalScript script([](HWND dlg) { ::PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0); });
        pDlg->DoModal();
        EXPECT_TRUE(script.Finished()) << "the steps did not all run";
        delete pDlg;
    };
    once();
    once();
    const Figures before = Now();
    for (long i = 0; i < nTimes; ++i)
        once();
    Report(pszWhat, nTimes, before, Now());
}

TEST(Flat, TaskDialogsOpenedAndClosed)
{
    const long nDialogs = Argument("--dialogs=", 40);
    OpenAndClose<CTaskDialogQK>("default task dialogs", nDialogs, [] {
        return new CTaskDialogQK(NULL, AfxGetInstanceHandle(), "ZezuriZI CTaskDialogQK Demo", "Instruction",
                                 "Content", TDCBF_YES_BUTTON | TDCBF_NO_BUTTON | TDCBF_CANCEL_BUTTON,
                                 MAKEINTRESOURCE(IDB_PICTURE));
    });
    OpenAndClose<CTaskButtonDemoDlg>("task-button demo dialogs", nDialogs,
                                     [] { return new CTaskButtonDemoDlg(NULL); });
}

}  // namespace
