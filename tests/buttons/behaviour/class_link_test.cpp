// A program whose code names no button class: only its dialog template
// names "CZezuriZI2". The class must still be registered before the
// application object is made, and the template must give a working button.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "startuporder.h"

namespace {

const int kDialogId = 300;
const int kButtonId = 1010;

const char* const kClassNames[] = {"CZezuriZI2", "CZezuriZI2_Image", "CZezuriZI2_Menu", "CZezuriZI2_Task"};

// Made where the application object would be, after the window classes.
struct ClassesSeenAtStartup {
    int nRegistered = 0;
    ClassesSeenAtStartup()
    {
        WNDCLASSA wc;
        for (const char* pszName : kClassNames)
            nRegistered += ::GetClassInfoA(NULL, pszName, &wc) ? 1 : 0;
    }
};
ClassesSeenAtStartup g_seen ZZ_STARTUP(ZZ_STARTUP_APPLICATION);

INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(ButtonClassLink, ClassesRegisteredBeforeTheApplicationWithTheSharedAttributes)
{
    EXPECT_EQ(4, g_seen.nRegistered);
    for (const char* pszName : kClassNames) {
        WNDCLASSA wc;
        ASSERT_TRUE(::GetClassInfoA(NULL, pszName, &wc)) << pszName;
        EXPECT_EQ(static_cast<UINT>(CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW), wc.style) << pszName;
        EXPECT_EQ(0, wc.cbClsExtra) << pszName;
        EXPECT_EQ(0, wc.cbWndExtra) << pszName;
        EXPECT_EQ(::LoadCursorA(NULL, IDC_ARROW), wc.hCursor) << pszName;
        EXPECT_EQ(reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), wc.hbrBackground) << pszName;
        EXPECT_EQ(nullptr, wc.hIcon) << pszName;
        EXPECT_EQ(nullptr, wc.lpszMenuName) << pszName;
    }
}

TEST(ButtonClassLink, TemplateMakesAWorkingButtonThatKeepsItsText)
{
    const HWND hDlg = ::CreateDialogParamA(::GetModuleHandleA(NULL), MAKEINTRESOURCEA(kDialogId), NULL,
                                           NoDialogProc, 0);
    ASSERT_NE(nullptr, hDlg);
    const HWND hButton = ::GetDlgItem(hDlg, kButtonId);
    ASSERT_NE(nullptr, hButton);

    char text[64] = {};
    ::GetWindowTextA(hButton, text, sizeof text);
    EXPECT_STREQ("From the &template", text);

    CWnd* pButton = CWnd::FromHandlePermanent(hButton);
    ASSERT_NE(nullptr, pButton);
    EXPECT_STREQ("CZezuriZI2", pButton->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(0, ::SendMessageA(hButton, BM_SETCHECK, 2, 0));
    EXPECT_EQ(2, ::SendMessageA(hButton, BM_GETCHECK, 0, 0));

    ::DestroyWindow(hDlg);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hButton));
}

}  // namespace
