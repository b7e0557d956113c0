// A program whose code names no button class: only its dialog template
// names "CZezuriZI2". The class must still be registered before the
// application object is made, and the template must give a working button.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "startuporder.h"

namespace {

const int kDialogId = 300;
const int kButtonId = 1010;

// Made where the application object would be, after the window classes.
struct ClassSeenAtStartup {
    BOOL bRegistered;
    ClassSeenAtStartup()
    {
        WNDCLASSA wc;
        bRegistered = ::GetClassInfoA(NULL, "CZezuriZI2", &wc);
    }
};
ClassSeenAtStartup g_seen ZZ_STARTUP(ZZ_STARTUP_APPLICATION);

INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(ButtonClassLink, RegisteredBeforeTheApplicationWithTheSharedAttributes)
{
    EXPECT_TRUE(g_seen.bRegistered);
    WNDCLASSA wc;
    ASSERT_TRUE(::GetClassInfoA(NULL, "CZezuriZI2", &wc));
    EXPECT_EQ(static_cast<UINT>(CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW), wc.style);
    EXPECT_EQ(0, wc.cbClsExtra);
    EXPECT_EQ(0, wc.cbWndExtra);
    EXPECT_EQ(::LoadCursorA(NULL, IDC_ARROW), wc.hCursor);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), wc.hbrBackground);
    EXPECT_EQ(nullptr, wc.hIcon);
    EXPECT_EQ(nullptr, wc.lpszMenuName);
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
