/*
 * Carries the program from start to exit code around one registered application object. The
 * CWinApp constructor records the object in g_pApp, so it must exist before AfxWinMain runs, as a
 * global does. AfxWinMain hands it the start parameters through AfxWinInit, calls InitInstance
 * and, on success, Run, which alternates idle work with message dispatch. Both outcomes end in
 * ExitInstance.
 */
#include "afxwin.h"

#include <string.h>

namespace {
CWinApp* g_pApp = NULL;
// Null until AfxWinInit; AfxGetInstanceHandle asks the system for the executable's module until
// then.
HINSTANCE g_hInstance = NULL;

// The executable's file name without directory and extension.
LPTSTR ModuleBaseName()
{
    char path[MAX_PATH] = "";
    const DWORD n = ::GetModuleFileNameA(NULL, path, MAX_PATH);
    // A result of MAX_PATH means the path was cut; the terminator then goes into the last element,
    // index 259.
    path[n < MAX_PATH ? n : MAX_PATH - 1] = '\0';
    char* name = path;
    // For C:\my.dir\tool.v2.exe, name ends at tool.v2.exe and the last dot cuts it to tool.v2.
    // Searching from name keeps a dot in a directory out of it.
    for (char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/' || *p == ':')
            name = p + 1;
    if (char* dot = strrchr(name, '.'))
        *dot = '\0';
    // A heap copy that the caller owns, null when memory runs out.
    return _strdup(name);
}
}  // namespace

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pszAppName(NULL), m_pszExeName(NULL), m_pszHelpFilePath(NULL), m_hInstance(NULL), m_lpCmdLine(NULL),
      m_nCmdShow(SW_SHOWNORMAL), m_pMainWnd(NULL), m_nExitCode(0), m_pszOwnedName(NULL)
{
    // The first object stays registered; a later one leaves g_pApp alone, and its destructor does
    // too.
    if (!g_pApp)
        g_pApp = this;
    SetNames(lpszAppName);
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = NULL;
    free(m_pszOwnedName);
}

void CWinApp::SetNames(LPCTSTR lpszAppName)
{
    m_pszOwnedName = ModuleBaseName();
    m_pszExeName = m_pszOwnedName ? m_pszOwnedName : "";
    // A given name is kept as a pointer, not copied, so it must outlive its use here.
    m_pszAppName = lpszAppName ? lpszAppName : m_pszExeName;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return m_nExitCode; }
BOOL CWinApp::Enable3dControls() { return TRUE; }

BOOL CWinApp::OnIdle(LONG)
{
    AfxIdleDeleteTemps();
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    return CWnd::WalkPreTranslateTree(NULL, pMsg);
}

int CWinApp::Run()
{
    MSG msg;
    LONG lIdleCount = 0;
    for (;;) {
        // PM_NOREMOVE leaves the message queued for GetMessageA below. OnIdle gets 0, 1, 2 and so
        // on until it answers FALSE or a message arrives.
        while (!::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++))
                break;
        }
        const BOOL bGot = ::GetMessageA(&msg, NULL, 0, 0);
        // GetMessageA answers -1 on error, which a plain truth test would take for a message. That
        // ends the loop with exit code -1, while WM_QUIT supplies its wParam.
        if (bGot == 0 || bGot == -1) {
            m_nExitCode = bGot == 0 ? static_cast<int>(msg.wParam) : -1;
            break;
        }
        lIdleCount = 0;
        // A message consumed by PreTranslateMessage must not be dispatched as well.
        if (!PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    return ExitInstance();
}

// The active window may answer the help request itself; otherwise the
// application's help file, when it has one.
void CWinApp::OnHelp()
{
    const HWND hWnd = ::GetActiveWindow();
    if (hWnd && ::SendMessageA(hWnd, WM_COMMANDHELP, 0, 0))
        return;
    WinHelp(0, HELP_CONTENTS);
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (m_pszHelpFilePath)
        ::WinHelpA(m_pMainWnd->GetSafeHwnd(), m_pszHelpFilePath, nCmd, dwData);
}

CWinApp* AFXAPI AfxGetApp() { return g_pApp; }

CWnd* AFXAPI AfxGetMainWnd()
{
    return g_pApp ? g_pApp->m_pMainWnd : NULL;
}

HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    return g_hInstance ? g_hInstance : ::GetModuleHandleA(NULL);
}

LPCTSTR AFXAPI AfxGetAppName()
{
    if (g_pApp)
        return g_pApp->m_pszAppName;
    // Computed once and never freed, so the returned pointer stays valid.
    static const LPTSTR s_name = ModuleBaseName();
    return s_name;
}

HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    const HINSTANCE hResource = AfxGetResourceHandle();
    if (::FindResourceA(hResource, lpszName, lpszType))
        return hResource;
    const HINSTANCE hInstance = AfxGetInstanceHandle();
    if (hInstance != hResource && ::FindResourceA(hInstance, lpszName, lpszType))
        return hInstance;
    return hResource;
}

void AFXAPI AfxIdleDeleteTemps()
{
    AfxLockTempMaps();
    AfxUnlockTempMaps(TRUE);
}

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow)
{
    g_hInstance = hInstance;
    // Set before InitInstance runs, so that resources loaded there come from this module.
    AfxSetResourceHandle(hInstance);
    if (g_pApp) {
        g_pApp->m_hInstance = hInstance;
        g_pApp->m_lpCmdLine = lpCmdLine;
        g_pApp->m_nCmdShow = nCmdShow;
    }
    return TRUE;
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp || !AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow))
        return -1;
    if (!pApp->InitInstance()) {
        // A main window made before InitInstance failed is destroyed here, since no message loop
        // will run for it.
        if (pApp->m_pMainWnd && pApp->m_pMainWnd->GetSafeHwnd())
            pApp->m_pMainWnd->DestroyWindow();
        return pApp->ExitInstance();
    }
    return pApp->Run();
}
