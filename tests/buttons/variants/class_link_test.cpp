// A program whose code creates no variant button: only its dialog template
// names "CZezuriZI2_Image" and "CZezuriZI2_Task". Both must still be
// registered, in their place after "CZezuriZI2", before the application
// object is made, and the template must give buttons of the right kind that
// die with their windows.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "startuporder.h"
#include "zezurizi2_task.h"

namespace {

const int kDialogId = 300;
const int kImageId = 1011;
const int kTaskId = 1012;
const char* const kClasses[] = {"CZezuriZI2", "CZezuriZI2_Image", "CZezuriZI2_Task"};

// Made where the application object would be, after the window classes.
struct ClassesSeenAtStartup {
    int nRegistered = 0;
    ClassesSeenAtStartup()
    {
        WNDCLASSA wc;
        for (const char* name : kClasses)
            nRegistered += ::GetClassInfoA(NULL, name, &wc) != 0;
    }
};
ClassesSeenAtStartup g_seen ZZ_STARTUP(ZZ_STARTUP_APPLICATION);

INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The system hands out class atoms in the order the classes are registered.
TEST(VariantClassLink, RegisteredInOrderBeforeTheApplication)
{
    EXPECT_EQ(3, g_seen.nRegistered);
    ATOM previous = 0;
    for (const char* name : kClasses) {
        SCOPED_TRACE(name);
        WNDCLASSEXA wc = {};
        wc.cbSize = sizeof wc;
        const ATOM atom = static_cast<ATOM>(::GetClassInfoExA(NULL, name, &wc));
        ASSERT_NE(0, atom);
        EXPECT_GT(atom, previous);
        previous = atom;
        EXPECT_EQ(static_cast<UINT>(CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW), wc.style);
    }
}

TEST(VariantClassLink, TemplateMakesButtonsOfEachClass)
{
    const HWND hDlg = ::CreateDialogParamA(::GetModuleHandleA(NULL), MAKEINTRESOURCEA(kDialogId), NULL,
                                           NoDialogProc, 0);
    ASSERT_NE(nullptr, hDlg);
    const HWND hImage = ::GetDlgItem(hDlg, kImageId);
    const HWND hTask = ::GetDlgItem(hDlg, kTaskId);
    CWnd* pImage = CWnd::FromHandlePermanent(hImage);
    CWnd* pTask = CWnd::FromHandlePermanent(hTask);
    ASSERT_NE(nullptr, pImage);
    ASSERT_NE(nullptr, pTask);
    EXPECT_STREQ("CZezuriZI2_Image", pImage->GetRuntimeClass()->m_lpszClassName);
    EXPECT_STREQ("CZezuriZI2_Task", pTask->GetRuntimeClass()->m_lpszClassName);

    // A window of the registered class keeps no font for WM_GETFONT: the
    // note lines take the button's own label font.
    CZezuriZI2_Task* pTaskButton = static_cast<CZezuriZI2_Task*>(pTask);
    EXPECT_EQ(nullptr, pTaskButton->GetLineFont(1));
    EXPECT_EQ(pTaskButton->m_pTitleFont, pTaskButton->GetLineFont(0));

    ::DestroyWindow(hDlg);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hImage));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hTask));
}

}  // namespace
