// The task-dialog functions in the system's own form: called from C (ANSI
// for a system older than the task dialog, and UNICODE), and held in
// pointers of the system functions' types, as a program that falls back
// from the system's functions holds them.
#include <gtest/gtest.h>

#include <type_traits>

#include "cform.h"
#include "indirect_compare.h"

namespace {

using namespace zz;

static_assert(std::is_same<decltype(&TaskDialogIndirectQK), decltype(&TaskDialogIndirect)>::value,
              "TaskDialogIndirectQK has the system's type");
static_assert(std::is_same<decltype(&TaskDialogQK), decltype(&TaskDialog)>::value,
              "TaskDialogQK has the system's type");

TEST(CForm, AnsiProgramForAnOlderSystem)
{
    CFormResult r;
    CFormAnsi(&r);
    EXPECT_STREQ("", CFormMismatch(&r)) << r.szLog;
}

TEST(CForm, UnicodeProgram)
{
    CFormResult r;
    CFormUnicode(&r);
    EXPECT_STREQ("", CFormMismatch(&r)) << r.szLog;
}

// A program's own pointer type, as it declares it to look the function up.
typedef HRESULT(WINAPI* PFTASKDIALOGINDIRECT)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

HRESULT ClickRetry(HWND h, UINT n, WPARAM, Recording&)
{
    if (n == TDN_CREATED)
        PostMessageW(h, TDM_CLICK_BUTTON, IDRETRY, 0);
    return S_OK;
}

void CALLBACK AnswerYes(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    if (HWND h = GetActiveWindow())
        PostMessageW(h, TDM_CLICK_BUTTON, IDYES, 0);
}

TEST(CForm, RunsThroughPointersOfTheSystemsTypes)
{
    PFTASKDIALOGINDIRECT pfnIndirect = TaskDialogIndirectQK;
    decltype(&TaskDialog) pfnSimple = TaskDialogQK;
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszMainInstruction = L"Through a pointer";
    config.dwCommonButtons = TDCBF_OK_BUTTON | TDCBF_RETRY_BUTTON;
    EXPECT_EQ("constructed created focus=1 def=1 button=4 destroyed | hr=0 button=4 radio=0 verification=0",
              RunThrough(pfnIndirect, config, ClickRetry));
    int nButton = 0;
    SetTimer(nullptr, 0, 300, AnswerYes);
    EXPECT_EQ(S_OK, pfnSimple(nullptr, nullptr, L"Pointer", L"Simple", nullptr, TDCBF_YES_BUTTON | TDCBF_NO_BUTTON,
                              nullptr, &nButton));
    EXPECT_EQ(IDYES, nButton);
}

}  // namespace
