/* The resource ids of the plain C example, and the one function it has in
 * C++. */
#ifndef EXAMPLE_H
#define EXAMPLE_H

#define IDD_EXAMPLE 100
#define IDR_CHOICES 101

#define IDC_PUSH 1001
#define IDC_TASK 1002
#define IDC_MENU 1003
#define IDC_STATUS 1004

#define ID_CHOICE_FIRST 2001
#define ID_CHOICE_SECOND 2002

/* The task dialog's command links. */
#define ID_LINK_KEEP 3001
#define ID_LINK_RESET 3002

#ifndef RC_INVOKED
#include <windows.h>
#ifdef __cplusplus
extern "C" {
#endif
/* Gives the menu button hButton (a "CZezuriZI2_Menu" window) the first popup
 * of menu resource nMenuId as its drop-down; FALSE when hButton is no menu
 * button. */
BOOL SetDropDownMenu(HWND hButton, int nMenuId);
#ifdef __cplusplus
}
#endif
#endif

#endif
