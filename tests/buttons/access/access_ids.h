// The dialog of the screen-reader tests.
#pragma once

#define IDD_ACCESS 500

#define IDC_SAVE 1101
#define IDC_BOLD 1102
#define IDC_MORE 1103
#define IDC_OPEN 1104
#define IDC_OFF 1105
#define IDC_OWNER_TASK 1106
#define IDC_PICTURE 1107
#define IDC_WIDE 1108
#define IDC_WIDE_TASK 1109
#define IDM_MORE_ITEM 1110
