// Resource ids of the demo application, shared by the resource script, the
// library and the demo code.
#pragma once

// The application icon; below every other id so that the shell shows it.
#define IDI_APP                 128

// The 32 x 32 picture of both demo dialogs; its top-left pixel is its key colour.
#define IDB_PICTURE             131
// The task buttons' arrow glyphs, 14 x 14 on a magenta key.
#define IDB_TASK_ARROW_HOT      136
#define IDB_TASK_ARROW          137

// The task-button demo dialog and its controls.
#define IDD_TASKBUTTON_DEMO     133
#define IDC_SHOW_SHADOWS        1024
#define IDC_OWNER_DRAWN_TASK    1026
#define IDC_CUSTOM_DRAWN_TASK   1027
#define IDC_SEPARATOR           1029
#define IDC_INSTRUCTION         1030
#define IDC_QUESTION            1031
#define IDC_PICTURE             1032
