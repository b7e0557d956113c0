/* A C program's use of the task-dialog functions: the same script through
   the library linked in (CFORM_ENTRY names the entry, built once ANSI for a
   system older than the task dialog, once UNICODE), or through the DLL
   (CFORM_MAIN: a program of its own), loaded by name at run time or, with
   CFORM_IMPORTED, through its import library. */
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "cform.h"
#include "taskdialogindirectqk.h"

typedef HRESULT(WINAPI* IndirectFn)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
typedef HRESULT(WINAPI* SimpleFn)(HWND, HINSTANCE, PCWSTR, PCWSTR, PCWSTR, TASKDIALOG_COMMON_BUTTON_FLAGS, PCWSTR,
                                  int*);

static const TASKDIALOG_BUTTON kLinks[] = {{101, L"First\nIts note"}, {102, L"Second\nAnother note"}};
static const TASKDIALOG_BUTTON kRadios[] = {{11, L"Eleven"}, {12, L"Twelve"}};

static void Log(char* szLog, const char* pszWhat)
{
    const size_t nUsed = strlen(szLog);
    snprintf(szLog + nUsed, 256 - nUsed, "%s%s", nUsed ? " " : "", pszWhat);
}

static void LogNumber(char* szLog, const char* pszWhat, WPARAM n)
{
    char sz[32];
    snprintf(sz, sizeof sz, "%s=%ld", pszWhat, (long)n);
    Log(szLog, sz);
}

/* Picks the second radio button and checks the box once the dialog has
   chosen its defaults, then clicks the second command link with the mouse
   at the first tick. */
static HRESULT CALLBACK Script(HWND hwnd, UINT uNotification, WPARAM wParam, LPARAM lParam, LONG_PTR lpData)
{
    char* szLog = (char*)lpData;
    HWND hLink;
    RECT rc;
    (void)lParam;
    switch (uNotification) {
    case TDN_CREATED:
        Log(szLog, "created");
        PostMessageW(hwnd, TDM_CLICK_RADIO_BUTTON, 12, 0);
        PostMessageW(hwnd, TDM_CLICK_VERIFICATION, TRUE, FALSE);
        break;
    case TDN_TIMER:
        hLink = GetDlgItem(hwnd, 102);
        if (hLink && GetClientRect(hLink, &rc) && !GetCapture()) {
            const LPARAM lPoint = MAKELPARAM(rc.right / 2, rc.bottom / 2);
            PostMessageW(hLink, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
            PostMessageW(hLink, WM_LBUTTONUP, 0, lPoint);
        }
        break;
    case TDN_RADIO_BUTTON_CLICKED: LogNumber(szLog, "radio", wParam); break;
    case TDN_VERIFICATION_CLICKED: LogNumber(szLog, "verification", wParam); break;
    case TDN_BUTTON_CLICKED: LogNumber(szLog, "button", wParam); break;
    case TDN_DESTROYED: Log(szLog, "destroyed"); break;
    }
    return S_OK;
}

/* TaskDialogQK has no callback: a timer of the thread answers No. */
static BOOL CALLBACK AnswerNo(HWND hwnd, LPARAM lParam)
{
    (void)lParam;
    PostMessageW(hwnd, TDM_CLICK_BUTTON, IDNO, 0);
    return FALSE;
}

static void CALLBACK AnswerTimer(HWND hwnd, UINT uMsg, UINT_PTR idEvent, DWORD dwTime)
{
    (void)hwnd, (void)uMsg, (void)dwTime;
    KillTimer(NULL, idEvent);
    EnumThreadWindows(GetCurrentThreadId(), AnswerNo, 0);
}

static void Run(IndirectFn pfnIndirect, SimpleFn pfnSimple, struct CFormResult* pResult)
{
    TASKDIALOGCONFIG config;
    memset(pResult, 0, sizeof *pResult);
    pResult->hrBadStructure = pfnIndirect(NULL, &pResult->nButton, NULL, NULL);
    memset(&config, 0, sizeof config);
    config.cbSize = sizeof config;
    config.dwFlags = TDF_USE_COMMAND_LINKS | TDF_CALLBACK_TIMER;
    config.pszWindowTitle = L"From C";
    config.pszMainInstruction = L"Main instruction";
    config.pszContent = L"Content";
    config.cButtons = 2;
    config.pButtons = kLinks;
    config.cRadioButtons = 2;
    config.pRadioButtons = kRadios;
    config.pszVerificationText = L"Verification";
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.pfCallback = Script;
    config.lpCallbackData = (LONG_PTR)pResult->szLog;
    pResult->hrIndirect = pfnIndirect(&config, &pResult->nButton, &pResult->nRadio, &pResult->bVerification);
    SetTimer(NULL, 0, 300, AnswerTimer);
    pResult->hrSimple = pfnSimple(NULL, NULL, L"From C", L"Simple", L"Yes or no",
                                  TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, TD_INFORMATION_ICON, &pResult->nSimpleButton);
}

#ifdef CFORM_ENTRY
void CFORM_ENTRY(struct CFormResult* pResult) { Run(TaskDialogIndirectQK, TaskDialogQK, pResult); }
#endif

#ifdef CFORM_MAIN
/* Ends with 0 when all is as expected, 1 when not, and, as every test
   program here, with 75 when no window at all can be created (a rare start
   of Wine's, which the runner tries again). */
int main(void)
{
    struct CFormResult result;
    const char* pszMismatch;
    HMODULE hModule;
    FARPROC pfnIndirect, pfnSimple;
    HWND hwnd = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    if (!hwnd)
        return 75;
    DestroyWindow(hwnd);
#ifdef CFORM_IMPORTED
    hModule = GetModuleHandleA("TaskDialogQK.dll");
    pfnIndirect = (FARPROC)(void*)TaskDialogIndirectQK;
    pfnSimple = (FARPROC)(void*)TaskDialogQK;
#else
    hModule = LoadLibraryA("TaskDialogQK.dll");
    pfnIndirect = hModule ? GetProcAddress(hModule, "TaskDialogIndirectQK") : NULL;
    pfnSimple = hModule ? GetProcAddress(hModule, "TaskDialogQK") : NULL;
#endif
    if (!hModule || !pfnIndirect || !pfnSimple) {
        printf("TaskDialogQK.dll or its functions not found (error %lu)\n", GetLastError());
        return 1;
    }
    Run((IndirectFn)(void*)pfnIndirect, (SimpleFn)(void*)pfnSimple, &result);
    pszMismatch = CFormMismatch(&result);
    printf("%s\nhr=%lx button=%d radio=%d verification=%d, TaskDialogQK hr=%lx button=%d\n", result.szLog,
           (unsigned long)result.hrIndirect, result.nButton, result.nRadio, result.bVerification,
           (unsigned long)result.hrSimple, result.nSimpleButton);
    if (*pszMismatch) {
        printf("not as expected: %s\n", pszMismatch);
        return 1;
    }
#ifndef CFORM_IMPORTED
    FreeLibrary(hModule);
#endif
    return 0;
}
#endif
