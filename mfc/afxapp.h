// CWinApp: the one application object, and the program's start.
//
// AfxWinMain (called by WinMain, afxwinmain.cpp) sets the handles, calls
// InitInstance, runs the message loop (Run) only when it answers TRUE, and
// answers ExitInstance's result either way.
#pragma once

#include "afxcmdtarget.h"

#ifndef ID_HELP
#define ID_HELP 0xE146
#endif

class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // A NULL name gives the executable's file name without its extension.
    explicit CWinApp(LPCTSTR lpszAppName = NULL);
    ~CWinApp() override;

    LPCTSTR m_pszAppName;
    LPCTSTR m_pszExeName;
    LPCTSTR m_pszHelpFilePath;  // NULL: the application has no help file
    HINSTANCE m_hInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    CWnd* m_pMainWnd;

    virtual BOOL InitInstance();
    // Answers the exit code of the message loop (0 when it did not run).
    virtual int ExitInstance();
    // The message loop: runs until WM_QUIT, then answers ExitInstance().
    virtual int Run();
    // Idle work when the queue is empty; TRUE asks for more.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    // The system draws its controls in 3-D itself; answers TRUE.
    BOOL Enable3dControls();

    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    void SetNames(LPCTSTR lpszAppName);
    int m_nExitCode;
    LPTSTR m_pszOwnedName;  // the computed default name, freed at the end
};

CWinApp* AFXAPI AfxGetApp();
CWnd* AFXAPI AfxGetMainWnd();
HINSTANCE AFXAPI AfxGetInstanceHandle();
// The application's name, or the executable's when there is no application.
LPCTSTR AFXAPI AfxGetAppName();
// The module that holds the resource: the resource module if it does, else
// the application's instance if it does, else the resource module.
HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
// Deletes the thread's temporary wrappers unless a message is being handled.
void AFXAPI AfxIdleDeleteTemps();
