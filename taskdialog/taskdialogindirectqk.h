/* TaskDialogIndirectQK and TaskDialogQK: the system's task-dialog functions,
   with the same prototypes, structures and answers, shown with this
   library's look on every system, also where the common controls have no
   task dialog. C and C++, ANSI or UNICODE; a pointer of the system
   function's type holds either. */
#pragma once

#include <windows.h>

/* commctrl.h declares the task dialog only for NTDDI_VERSION 0x06000000 and
   later. An includer that targets an older system gets it all the same and
   keeps its own setting for everything else. */
#ifndef _INC_COMMCTRL
#if !defined(NTDDI_VERSION) || NTDDI_VERSION < 0x06000000
#pragma push_macro("NTDDI_VERSION")
#undef NTDDI_VERSION
#define NTDDI_VERSION 0x06000000
#include <commctrl.h>
#pragma pop_macro("NTDDI_VERSION")
#else
#include <commctrl.h>
#endif
#elif !defined(TD_WARNING_ICON)
#error "commctrl.h came without the task dialog: include taskdialogindirectqk.h before it, or target NTDDI_VERSION 0x06000000 or later"
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* E_INVALIDARG, and nothing shown, for a null or wrongly sized structure.
   Each result pointer may be null. */
HRESULT WINAPI TaskDialogIndirectQK(const TASKDIALOGCONFIG* pTaskConfig, int* pnButton, int* pnRadioButton,
                                    BOOL* pfVerificationFlagChecked);

HRESULT WINAPI TaskDialogQK(HWND hwndOwner, HINSTANCE hInstance, PCWSTR pszWindowTitle,
                            PCWSTR pszMainInstruction, PCWSTR pszContent,
                            TASKDIALOG_COMMON_BUTTON_FLAGS dwCommonButtons, PCWSTR pszIcon, int* pnButton);

#ifdef __cplusplus
}
#endif
