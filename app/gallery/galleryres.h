// Resource ids of the gallery: its dialog and controls, the drop-down menu
// of its menu buttons and the commands in it. The pictures are the demo's
// (res/resource.h).
#pragma once

#define IDD_GALLERY             200
#define IDR_GALLERY_MENU        201

// One row per look, the same in both columns: a button's id is its
// column's first id plus its row.
#define ROW_PUSH                0
#define ROW_DEFAULT             1
#define ROW_DISABLED            2
#define ROW_PUSHLIKE            3
#define ROW_GLYPH               4
#define ROW_ICON                5
#define ROW_PICTURE_DISABLED    6
#define ROW_TASK                7
#define ROW_TASK_DISABLED       8
#define ROW_MENU                9
#define ROW_MENU_DISABLED       10
#define ROW_COUNT               11

// Created from the template through the window classes.
#define IDC_CUSTOM_FIRST        1100
// Attached to owner-draw system buttons.
#define IDC_OWNER_DRAW_FIRST    1200

#define IDC_GALLERY_SHADOWS        1300
#define IDC_GALLERY_STATUS              1301

// The commands of the drop-down; the gallery handles all but the last.
#define ID_GALLERY_OPEN         40001
#define ID_GALLERY_SAVE         40002
#define ID_GALLERY_RECENT_1     40003
#define ID_GALLERY_RECENT_2     40004
#define ID_GALLERY_APPENDED     40005
#define ID_GALLERY_UNHANDLED    40006
