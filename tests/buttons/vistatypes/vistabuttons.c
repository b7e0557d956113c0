/* A plain C Win32 program whose dialog template was written for the common
   controls' command links and split buttons, with only the class names
   changed. It sets notes and split info by message and shows a menu on
   BCN_DROPDOWN, as such a program does. It drives itself with real input
   (SetCursorPos, SendInput) from a thread timer, which keeps running inside
   the popup menu's modal loop, and checks the notifications its dialog
   receives and what the screen shows. It ends with 0 when every check
   holds, 1 when one fails, and 75 when no window could be created. */
#include <windows.h>
#include <commctrl.h>

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "vistabuttons.h"

/* The split button's drop-down part, pixels. */
#define SPLIT_WIDTH 16
/* How long one step may wait for what it waits for, milliseconds. */
#define STEP_TIMEOUT 6000
/* Rows and pixels darker than this count as ink. */
#define INK_LEVEL 96

static HWND g_hDlg;
static char g_log[1024]; /* the notifications the dialog received */
static int g_nFailures;
static int g_nStep;
static DWORD g_dwStepStart;
static int g_nInkBefore;

static void Fail(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    fprintf(stderr, "vistabuttons: step %d: ", g_nStep);
    vfprintf(stderr, pszFormat, args);
    fputc('\n', stderr);
    va_end(args);
    ++g_nFailures;
}

static void Log(const char* pszFormat, ...)
{
    char sz[128];
    va_list args;
    va_start(args, pszFormat);
    vsnprintf(sz, sizeof sz, pszFormat, args);
    va_end(args);
    strncat(g_log, sz, sizeof g_log - strlen(g_log) - 1);
    strncat(g_log, "; ", sizeof g_log - strlen(g_log) - 1);
}

static BOOL Logged(const char* pszEntry) { return strstr(g_log, pszEntry) != NULL; }

/* --- the screen --- */

static COLORREF ScreenPixel(int x, int y)
{
    HDC hdc = GetDC(NULL);
    const COLORREF cr = GetPixel(hdc, x, y);
    ReleaseDC(NULL, hdc);
    return cr;
}

static RECT ScreenRect(int nId)
{
    RECT rc;
    GetWindowRect(GetDlgItem(g_hDlg, nId), &rc);
    return rc;
}

static BOOL IsInk(COLORREF cr) { return GetRValue(cr) < INK_LEVEL && GetGValue(cr) < INK_LEVEL && GetBValue(cr) < INK_LEVEL; }

static BOOL IsGreen(COLORREF cr) { return GetGValue(cr) > GetRValue(cr) + 40 && GetGValue(cr) > GetBValue(cr) + 40; }

/* The rows of a control's right-hand part (the caption, past the glyph)
   that hold ink. */
static int InkRows(int nId)
{
    const RECT rc = ScreenRect(nId);
    HDC hdc = GetDC(NULL);
    int nRows = 0;
    int x, y;
    for (y = rc.top; y < rc.bottom; ++y)
        for (x = rc.left + 40; x < rc.right - 8; ++x)
            if (IsInk(GetPixel(hdc, x, y))) {
                ++nRows;
                break;
            }
    ReleaseDC(NULL, hdc);
    return nRows;
}

static BOOL HasGreen(int nId)
{
    const RECT rc = ScreenRect(nId);
    int x, y;
    for (y = rc.top; y < rc.bottom; ++y)
        for (x = rc.left; x < rc.left + 40; ++x)
            if (IsGreen(ScreenPixel(x, y)))
                return TRUE;
    return FALSE;
}

/* Whether the drop-down part is drawn pressed: its top rows differ from
   those of the main part beside it, which the face alone would draw alike
   (the theme's gradient runs from top to bottom). The columns compared are
   an even distance apart, so that a dotted focus rectangle looks the same
   in both. */
static BOOL DropDownPartLooksPressed(void)
{
    const RECT rc = ScreenRect(IDC_SAVE);
    const int xPart = rc.right - SPLIT_WIDTH + 6;
    const int xMain = rc.right - SPLIT_WIDTH - 6;
    int y;
    for (y = rc.top + 1; y < rc.top + 3; ++y)
        if (ScreenPixel(xPart, y) != ScreenPixel(xMain, y))
            return TRUE;
    return FALSE;
}

/* --- real input --- */

static void MouseTo(int nId, int x, int y)
{
    const RECT rc = ScreenRect(nId);
    SetCursorPos(x < 0 ? rc.right + x : rc.left + x, rc.top + y);
}

static void SendMouse(DWORD dwFlags)
{
    INPUT input;
    memset(&input, 0, sizeof input);
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    SendInput(1, &input, sizeof input);
}

static void ClickAt(int nId, int x, int y)
{
    MouseTo(nId, x, y);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
}

static void Key(WORD wVk)
{
    INPUT input[2];
    memset(input, 0, sizeof input);
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = wVk;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof input[0]);
}

static HWND MenuWindow(void)
{
    HWND hwnd = NULL;
    while ((hwnd = FindWindowExA(NULL, hwnd, "#32768", NULL)) != NULL)
        if (IsWindowVisible(hwnd))
            return hwnd;
    return NULL;
}

static BOOL Waited(DWORD dwMs) { return GetTickCount() - g_dwStepStart >= dwMs; }

/* --- the script: one step per tick, each TRUE when done --- */

static void CheckFirstLook(void)
{
    const RECT rc = ScreenRect(IDC_SAVE);
    const int xLine = rc.right - SPLIT_WIDTH;
    const int yMid = rc.top + (rc.bottom - rc.top) / 2;
    if (!HasGreen(IDC_INSTALL) || !HasGreen(IDC_LATER))
        Fail("a command link shows no arrow");
    if (ScreenPixel(xLine, yMid) != GetSysColor(COLOR_BTNSHADOW) ||
        ScreenPixel(xLine + 1, yMid) != GetSysColor(COLOR_BTNHIGHLIGHT))
        Fail("no line splits the drop-down part off");
    if (!IsInk(ScreenPixel(xLine + (SPLIT_WIDTH - 8) / 2 + 3, yMid - 2)))
        Fail("the drop-down part shows no arrow");
    if (InkRows(IDC_INSTALL) <= g_nInkBefore)
        Fail("the note set at the start is not drawn");
}

static BOOL Step(void)
{
    switch (g_nStep) {
    case 0: /* painted: the note of "Later" comes now, and must show */
        if (!IsWindowVisible(g_hDlg) || !Waited(400))
            return FALSE;
        g_nInkBefore = InkRows(IDC_LATER);
        SendMessageW(GetDlgItem(g_hDlg, IDC_LATER), BCM_SETNOTE, 0, (LPARAM)L"Remind me tomorrow morning");
        UpdateWindow(GetDlgItem(g_hDlg, IDC_LATER));
        return TRUE;
    case 1:
        if (InkRows(IDC_LATER) < g_nInkBefore + 5)
            Fail("the note set by message is not drawn (%d ink rows, %d before)", InkRows(IDC_LATER),
                 g_nInkBefore);
        CheckFirstLook();
        Key(VK_RETURN); /* the default command link, from its type */
        return TRUE;
    case 2:
        if (!Logged("command 1001 0"))
            return FALSE;
        ClickAt(IDC_SAVE, -SPLIT_WIDTH / 2, 8);
        return TRUE;
    case 3: /* the program's menu is up: the part is drawn pressed meanwhile */
        if (!MenuWindow() || !Waited(300))
            return FALSE;
        if (!DropDownPartLooksPressed())
            Fail("the drop-down part is not drawn pressed while the menu is up");
        Key(VK_DOWN);
        Key(VK_RETURN);
        return TRUE;
    case 4:
        if (MenuWindow() || !Logged("command 2001 0") || !Waited(400))
            return FALSE;
        if (DropDownPartLooksPressed())
            Fail("the drop-down part is still drawn pressed after the menu");
        ClickAt(IDC_SAVE, 20, 8); /* the main part */
        return TRUE;
    case 5:
        if (!Logged("command 1003 0"))
            return FALSE;
        Key(VK_DOWN);
        return TRUE;
    case 6:
        if (!MenuWindow())
            return FALSE;
        Key(VK_ESCAPE);
        return TRUE;
    case 7:
        if (MenuWindow())
            return FALSE;
        ClickAt(IDC_LATER, 100, 20);
        return TRUE;
    case 8:
        if (!Logged("command 1002 0"))
            return FALSE;
        ClickAt(IDCANCEL, 20, 8);
        return TRUE;
    default:
        return FALSE;
    }
}

static void CALLBACK Tick(HWND hwnd, UINT uMsg, UINT_PTR idEvent, DWORD dwTime)
{
    (void)hwnd, (void)uMsg, (void)idEvent, (void)dwTime;
    if (Step()) {
        ++g_nStep;
        g_dwStepStart = GetTickCount();
    } else if (Waited(STEP_TIMEOUT)) {
        Fail("timed out; the dialog received: %s", g_log);
        if (MenuWindow())
            EndMenu();
        EndDialog(g_hDlg, -1);
    }
}

/* --- the dialog, as a program for the common controls writes it --- */

static void InitButtons(HWND hDlg)
{
    BUTTON_SPLITINFO info;
    SendDlgItemMessageW(hDlg, IDC_INSTALL, BCM_SETNOTE, 0, (LPARAM)L"Every file, about 20 MB");
    memset(&info, 0, sizeof info);
    info.mask = BCSIF_SIZE | BCSIF_STYLE;
    info.uSplitStyle = BCSS_STRETCH;
    info.size.cx = SPLIT_WIDTH;
    SendDlgItemMessageW(hDlg, IDC_SAVE, BCM_SETSPLITINFO, 0, (LPARAM)&info);
    memset(&info, 0, sizeof info);
    info.mask = BCSIF_SIZE;
    if (!SendDlgItemMessageW(hDlg, IDC_SAVE, BCM_GETSPLITINFO, 0, (LPARAM)&info) || info.size.cx != SPLIT_WIDTH)
        Fail("the split info did not come back");
}

static void ShowSaveMenu(HWND hDlg, const NMBCDROPDOWN* pDropDown)
{
    HMENU hMenu = LoadMenuA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDM_SAVE));
    RECT rc = pDropDown->rcButton;
    RECT rcClient;
    GetClientRect(pDropDown->hdr.hwndFrom, &rcClient);
    Log("dropdown %u %s", (unsigned)pDropDown->hdr.idFrom, EqualRect(&rc, &rcClient) ? "client" : "elsewhere");
    MapWindowPoints(pDropDown->hdr.hwndFrom, NULL, (POINT*)&rc, 2);
    TrackPopupMenu(GetSubMenu(hMenu, 0), TPM_LEFTALIGN | TPM_TOPALIGN, rc.left, rc.bottom, 0, hDlg, NULL);
    DestroyMenu(hMenu);
}

static INT_PTR CALLBACK DialogProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_INITDIALOG:
        g_hDlg = hDlg;
        InitButtons(hDlg);
        return TRUE;
    case WM_COMMAND:
        Log("command %u %u %s", LOWORD(wParam), HIWORD(wParam),
            lParam == 0 ? "menu" : (HWND)lParam == GetDlgItem(hDlg, LOWORD(wParam)) ? "control" : "other");
        if (LOWORD(wParam) == IDCANCEL)
            EndDialog(hDlg, IDCANCEL);
        return TRUE;
    case WM_NOTIFY:
        if (((const NMHDR*)lParam)->code == BCN_DROPDOWN)
            ShowSaveMenu(hDlg, (const NMBCDROPDOWN*)lParam);
        return TRUE;
    default:
        return FALSE;
    }
}

int main(void)
{
    static const char kExpected[] =
        "command 1001 0 control; dropdown 1003 client; command 2001 0 menu; command 1003 0 control; "
        "dropdown 1003 client; command 1002 0 control; command 2 0 control; ";
    UINT_PTR idTimer;
    INT_PTR nResult;
    /* Wine now and then starts a process whose windows cannot be made; the
       runner starts it once more on 75. */
    HWND hProbe = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    if (!hProbe)
        return 75;
    DestroyWindow(hProbe);

    g_dwStepStart = GetTickCount();
    idTimer = SetTimer(NULL, 0, 20, Tick);
    nResult = DialogBoxParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_VISTA), NULL, DialogProc, 0);
    KillTimer(NULL, idTimer);
    if (nResult != IDCANCEL)
        Fail("the dialog ended with %ld", (long)nResult);
    if (strcmp(g_log, kExpected) != 0)
        Fail("the dialog received \"%s\", not \"%s\"", g_log, kExpected);
    return g_nFailures == 0 ? 0 : 1;
}
