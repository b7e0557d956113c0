// TaskDialogIndirectQK and TaskDialogQK: the system's task-dialog functions,
// with the same arguments, structures and answers, shown with this library's
// look on every system, also where the common controls have no task dialog.
#pragma once

#include <windows.h>
#include <commctrl.h>

// E_INVALIDARG, and nothing shown, for a null or wrongly sized structure.
// Each result pointer may be null.
HRESULT TaskDialogIndirectQK(const TASKDIALOGCONFIG* pTaskConfig, int* pnButton, int* pnRadioButton,
                             BOOL* pfVerificationFlagChecked);

HRESULT TaskDialogQK(HWND hwndOwner, HINSTANCE hInstance, PCWSTR pszWindowTitle,
                     PCWSTR pszMainInstruction, PCWSTR pszContent,
                     TASKDIALOG_COMMON_BUTTON_FLAGS dwCommonButtons, PCWSTR pszIcon, int* pnButton);
