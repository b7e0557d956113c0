// Message maps: the tables that route window messages and commands to the
// handlers of a command target.
//
//   AFX_MSGMAP_ENTRY, AFX_MSGMAP   one entry, one class's table and its base
//   DECLARE_MESSAGE_MAP            in the class declaration
//   BEGIN_MESSAGE_MAP(theClass, baseClass) ... END_MESSAGE_MAP()
//   ON_WM_*, ON_MESSAGE, ON_COMMAND, ON_COMMAND_RANGE, ON_CONTROL,
//   ON_BN_CLICKED, ON_UPDATE_COMMAND_UI, ON_CONTROL_REFLECT,
//   ON_WM_CTLCOLOR_REFLECT
//
// Handlers are named without '&' (OnPaint or CWinApp::OnHelp). Each entry
// holds a small thunk that decodes wParam and lParam into the handler's
// arguments and encodes its result, so no member pointer is ever cast.
#pragma once

#include <windows.h>

class CCmdTarget;

#define afx_msg

// The 16-bit control-colour message; one entry catches every WM_CTLCOLOR*.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif
// Notifications offered back to the child that sent them.
#define WM_REFLECT_BASE 0xBC00

// Command codes beside the control notification codes (BN_CLICKED is 0 too).
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))

// Window messages: (target, message, wParam, lParam) -> result.
// Commands: (target, code, id, extra) with the code in place of the message.
typedef LRESULT (*AFX_PMSGFN)(CCmdTarget* pTarget, UINT nMsg, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // window message, or WM_COMMAND for commands
    UINT nCode;     // control code or CN_*
    UINT nID;       // first command id
    UINT nLastID;   // last command id
    AFX_PMSGFN pfn; // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                              \
protected:                                                 \
    static const AFX_MSGMAP* GetThisMessageMap();          \
    virtual const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                   \
    {                                                                                 \
        using ThisClass [[maybe_unused]] = theClass;                                  \
        using TheBaseClass = baseClass;                                               \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                          \
        { 0, 0, 0, 0, nullptr } };                                                 \
        static const AFX_MSGMAP messageMap = { &TheBaseClass::GetThisMessageMap,   \
                                               &_messageEntries[0] };             \
        return &messageMap;                                                        \
    }

// The thunk of one entry: pThis_, nMsg_, wParam_ and lParam_ are in scope.
#define AFX_THUNK(...)                                                              \
    [](CCmdTarget* pTarget_, UINT nMsg_, WPARAM wParam_, LPARAM lParam_) -> LRESULT { \
        ThisClass* pThis_ = static_cast<ThisClass*>(pTarget_);                      \
        (void)pThis_; (void)nMsg_; (void)wParam_; (void)lParam_;                    \
        __VA_ARGS__                                                                 \
    }

#define AFX_MSG_ENTRY(msg, ...) { msg, 0, 0, 0, AFX_THUNK(__VA_ARGS__) },
// Signed client coordinates, as the mouse messages pack them.
#define AFX_POINT_ARG CPoint(static_cast<short>(LOWORD(lParam_)), static_cast<short>(HIWORD(lParam_)))
#define AFX_CWND_ARG(v) CWnd::FromHandle(reinterpret_cast<HWND>(v))
#define AFX_VOID_CALL(...) __VA_ARGS__; return 0;

#define ON_WM_CREATE() AFX_MSG_ENTRY(WM_CREATE, \
    return pThis_->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam_));)
#define ON_WM_NCCREATE() AFX_MSG_ENTRY(WM_NCCREATE, \
    return pThis_->OnNcCreate(reinterpret_cast<LPCREATESTRUCT>(lParam_));)
#define ON_WM_DESTROY() AFX_MSG_ENTRY(WM_DESTROY, AFX_VOID_CALL(pThis_->OnDestroy()))
#define ON_WM_NCDESTROY() AFX_MSG_ENTRY(WM_NCDESTROY, AFX_VOID_CALL(pThis_->OnNcDestroy()))
#define ON_WM_CLOSE() AFX_MSG_ENTRY(WM_CLOSE, AFX_VOID_CALL(pThis_->OnClose()))
#define ON_WM_ERASEBKGND() AFX_MSG_ENTRY(WM_ERASEBKGND, \
    return pThis_->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam_)));)
#define ON_WM_PAINT() AFX_MSG_ENTRY(WM_PAINT, AFX_VOID_CALL(pThis_->OnPaint()))
#define ON_WM_SIZE() AFX_MSG_ENTRY(WM_SIZE, AFX_VOID_CALL( \
    pThis_->OnSize(static_cast<UINT>(wParam_), LOWORD(lParam_), HIWORD(lParam_))))
#define ON_WM_SETFOCUS() AFX_MSG_ENTRY(WM_SETFOCUS, AFX_VOID_CALL(pThis_->OnSetFocus(AFX_CWND_ARG(wParam_))))
#define ON_WM_KILLFOCUS() AFX_MSG_ENTRY(WM_KILLFOCUS, AFX_VOID_CALL(pThis_->OnKillFocus(AFX_CWND_ARG(wParam_))))
#define ON_WM_ENABLE() AFX_MSG_ENTRY(WM_ENABLE, AFX_VOID_CALL(pThis_->OnEnable(static_cast<BOOL>(wParam_))))
#define ON_WM_ACTIVATE() AFX_MSG_ENTRY(WM_ACTIVATE, AFX_VOID_CALL(pThis_->OnActivate( \
    LOWORD(wParam_), AFX_CWND_ARG(lParam_), static_cast<BOOL>(HIWORD(wParam_)))))
#define ON_WM_SYSCOLORCHANGE() AFX_MSG_ENTRY(WM_SYSCOLORCHANGE, AFX_VOID_CALL(pThis_->OnSysColorChange()))
#define ON_WM_TIMER() AFX_MSG_ENTRY(WM_TIMER, AFX_VOID_CALL(pThis_->OnTimer(static_cast<UINT_PTR>(wParam_))))
#define ON_WM_GETDLGCODE() AFX_MSG_ENTRY(WM_GETDLGCODE, return pThis_->OnGetDlgCode();)
#define ON_WM_DRAWITEM() AFX_MSG_ENTRY(WM_DRAWITEM, AFX_VOID_CALL( \
    pThis_->OnDrawItem(static_cast<int>(wParam_), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam_))))
#define ON_WM_CTLCOLOR() AFX_MSG_ENTRY(WM_CTLCOLOR, return reinterpret_cast<LRESULT>(pThis_->OnCtlColor( \
    CDC::FromHandle(reinterpret_cast<HDC>(wParam_)), AFX_CWND_ARG(lParam_), nMsg_ - WM_CTLCOLORMSGBOX));)

#define AFX_KEY_ENTRY(msg, fn) AFX_MSG_ENTRY(msg, AFX_VOID_CALL(pThis_->fn( \
    static_cast<UINT>(wParam_), LOWORD(lParam_), HIWORD(lParam_))))
#define ON_WM_KEYDOWN() AFX_KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_KEY_ENTRY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() AFX_KEY_ENTRY(WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() AFX_KEY_ENTRY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_KEY_ENTRY(WM_SYSKEYUP, OnSysKeyUp)

#define AFX_MOUSE_ENTRY(msg, fn) AFX_MSG_ENTRY(msg, AFX_VOID_CALL(pThis_->fn( \
    static_cast<UINT>(wParam_), AFX_POINT_ARG)))
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_MOUSE_ENTRY(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_MOUSE_ENTRY(WM_MBUTTONUP, OnMButtonUp)

// LRESULT handler(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn) AFX_MSG_ENTRY(message, return pThis_->memberFxn(wParam_, lParam_);)

// Commands: wParam_ carries the id, lParam_ the extra (the CCmdUI of an update).
#define ON_COMMAND(id, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (id), (id), AFX_THUNK(AFX_VOID_CALL(pThis_->memberFxn())) },
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (id), (idLast), \
      AFX_THUNK(AFX_VOID_CALL(pThis_->memberFxn(static_cast<UINT>(wParam_)))) },
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    { WM_COMMAND, CN_UPDATE_COMMAND_UI, (id), (id), \
      AFX_THUNK(AFX_VOID_CALL(pThis_->memberFxn(reinterpret_cast<CCmdUI*>(lParam_)))) },
#define ON_CONTROL(code, id, memberFxn) \
    { WM_COMMAND, static_cast<UINT>(code), (id), (id), AFX_THUNK(AFX_VOID_CALL(pThis_->memberFxn())) },
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)

// Reflected to the child: a notification it sent to its parent, void handler().
#define ON_CONTROL_REFLECT(code, memberFxn) \
    { WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0, \
      AFX_THUNK(AFX_VOID_CALL(pThis_->memberFxn())) },
// HBRUSH CtlColor(CDC*, UINT nCtlColor); a null brush leaves the parent's answer.
#define ON_WM_CTLCOLOR_REFLECT() AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, \
    return reinterpret_cast<LRESULT>(pThis_->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam_)), \
        static_cast<UINT>(lParam_)));)
