/* A plain C Win32 program with the ZezuriZI controls: a dialog from the
 * program's resources whose template names the custom-control classes, set
 * up with the messages a system button takes, and from its task button a
 * task dialog with command links and a callback, through
 * TaskDialogIndirectQK.
 *
 * With /auto on its command line the program presses its own task button,
 * then the dialog's second command link, and ends (the project's test run
 * has it do so); its exit code then tells whether each step answered as it
 * should: 0 when all did. */
#include <windows.h>
#include <string.h>

#include <taskdialogindirectqk.h>

#include "example.h"

/* The exit codes of /auto. */
enum {
    RUN_OK,
    RUN_NO_DIALOG,          /* the template's classes were not registered */
    RUN_NO_MENU_BUTTON,
    RUN_TASK_DIALOG_FAILED,
    RUN_WRONG_BUTTON,
    RUN_NO_NOTIFICATION
};

typedef struct {
    BOOL bAuto;
    int nResult;            /* RUN_... */
    BOOL bCreated;          /* the callback saw TDN_CREATED */
    int nClicked;           /* and this button's TDN_BUTTON_CLICKED */
} ExampleRun;

static ExampleRun g_run;

static HRESULT CALLBACK TaskDialogCallback(HWND hwnd, UINT uNotification, WPARAM wParam, LPARAM lParam,
                                           LONG_PTR lpRefData)
{
    ExampleRun* pRun = (ExampleRun*)lpRefData;
    (void)lParam;
    switch (uNotification) {
    case TDN_CREATED:
        pRun->bCreated = TRUE;
        if (pRun->bAuto)
            PostMessageW(hwnd, TDM_CLICK_BUTTON, ID_LINK_RESET, 0);
        break;
    case TDN_BUTTON_CLICKED:
        pRun->nClicked = (int)wParam;
        break;
    }
    return S_OK;
}

/* The task dialog's answer, as the status line shows it. */
static const char* AskAboutSettings(HWND hOwner, ExampleRun* pRun)
{
    static const TASKDIALOG_BUTTON links[] = {
        {ID_LINK_KEEP, L"Keep the settings\nEverything stays as it is."},
        {ID_LINK_RESET, L"Reset the settings\nEvery setting returns to its default."},
    };
    TASKDIALOGCONFIG config;
    int nButton = 0;
    HRESULT hr;

    ZeroMemory(&config, sizeof config);
    config.cbSize = sizeof config;
    config.hwndParent = hOwner;
    config.dwFlags = TDF_USE_COMMAND_LINKS | TDF_ALLOW_DIALOG_CANCELLATION;
    config.pszWindowTitle = L"Settings";
    config.pszMainIcon = TD_INFORMATION_ICON;
    config.pszMainInstruction = L"What should happen to the settings?";
    config.pszContent = L"TaskDialogIndirectQK shows this dialog with the library's look on every system.";
    config.pButtons = links;
    config.cButtons = ARRAYSIZE(links);
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.pfCallback = TaskDialogCallback;
    config.lpCallbackData = (LONG_PTR)pRun;

    hr = TaskDialogIndirectQK(&config, &nButton, NULL, NULL);
    if (FAILED(hr))
        pRun->nResult = RUN_TASK_DIALOG_FAILED;
    else if (nButton != ID_LINK_RESET && pRun->bAuto)
        pRun->nResult = RUN_WRONG_BUTTON;
    else if (!pRun->bCreated || pRun->nClicked != nButton)
        pRun->nResult = RUN_NO_NOTIFICATION;

    if (FAILED(hr))
        return "The task dialog could not be shown.";
    switch (nButton) {
    case ID_LINK_KEEP:
        return "The settings stay as they are.";
    case ID_LINK_RESET:
        return "The settings are reset.";
    }
    return "The task dialog was cancelled.";
}

static BOOL OnInitDialog(HWND hDlg)
{
    /* The caption: the title line, then a note line. */
    SetDlgItemTextA(hDlg, IDC_TASK, "Ask about the settings\nA task dialog with command links and a callback");
    if (!SetDropDownMenu(GetDlgItem(hDlg, IDC_MENU), IDR_CHOICES))
        g_run.nResult = RUN_NO_MENU_BUTTON;
    if (g_run.bAuto)
        SetTimer(hDlg, 1, 100, NULL);
    return TRUE;
}

static void OnCommand(HWND hDlg, int nId)
{
    switch (nId) {
    case IDC_TASK:
        SetDlgItemTextA(hDlg, IDC_STATUS, AskAboutSettings(hDlg, &g_run));
        if (g_run.bAuto)
            EndDialog(hDlg, 0);
        break;
    case IDC_PUSH:
        SetDlgItemTextA(hDlg, IDC_STATUS, "The push button was pressed.");
        break;
    /* The menu button's items arrive as menu commands. */
    case ID_CHOICE_FIRST:
        SetDlgItemTextA(hDlg, IDC_STATUS, "The first choice was made.");
        break;
    case ID_CHOICE_SECOND:
        SetDlgItemTextA(hDlg, IDC_STATUS, "The second choice was made.");
        break;
    case IDCANCEL:
        EndDialog(hDlg, 0);
        break;
    }
}

static INT_PTR CALLBACK ExampleDialogProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_INITDIALOG:
        return OnInitDialog(hDlg);
    case WM_TIMER:
        /* /auto: a click of the task button, as the button sends it. */
        KillTimer(hDlg, wParam);
        PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_TASK, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, IDC_TASK));
        return TRUE;
    case WM_COMMAND:
        OnCommand(hDlg, LOWORD(wParam));
        return TRUE;
    }
    (void)lParam;
    return FALSE;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void)hPrevInstance;
    (void)nCmdShow;
    g_run.bAuto = strstr(lpCmdLine, "/auto") != NULL;
    if (DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_EXAMPLE), NULL, ExampleDialogProc, 0) == -1)
        return RUN_NO_DIALOG;
    return g_run.nResult;
}
