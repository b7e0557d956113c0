// The picture handling that both image-button flavours share: the picture
// pairs and their ownership, which picture a paint shows, where it stands
// beside the text, and how it is drawn (key colour, shadow, engraved look).
// CZezuriZI2_Image and CZezuriZI_Image differ only in where their normal
// pair and their label font come from.
#pragma once
#include <afxwin.h>
#include <uxtheme.h>

#include "taskglyph.h"

// Key colour value meaning that none is set: the picture is drawn over the
// button's background colour and its top-left pixel becomes the key.
const COLORREF kNoKeyColor = 0xFFFFFFFF;

// The bitmap and the icon of one state.
struct PicturePair
{
    HBITMAP hBitmap;
    HICON hIcon;
};

// Deletes whichever of the pair's handles are not NULL.
void ReleasePicturePair(HBITMAP hBitmap, HICON hIcon);
// The setters' rule: destroys the pair's icon, stores hBitmap and repaints
// hWnd; answers the previous bitmap, which the button no longer owns.
HBITMAP ReplacePairBitmap(HBITMAP* phBitmap, HICON* phIcon, HBITMAP hBitmap, HWND hWnd);

// A glyph drawn by code that stands in for an empty normal pair, with its
// size in pixels.
struct DrawnGlyph
{
    TaskGlyph glyph;
    int nSize;
};
const DrawnGlyph kNoDrawnGlyph = {kNoTaskGlyph, 0};

// The task glyph at the display's resolution.
DrawnGlyph ScaledGlyph(TaskGlyph glyph);

// The content hook of both flavours: the window text beside the picture.
// pLabelFont is selected for the text (NULL keeps pDC's font); the button's
// CalcTextSize and DrawButtonText hooks measure and draw the text. Where
// neither the normal pair nor the pair of the moment is set, drawn takes the
// picture's place (in its hot form while the cursor is over the button).
template <class TImageButton>
void DrawImageContent(TImageButton* pButton, PicturePair normal, CFont* pLabelFont, CDC* pDC, HTHEME hTheme,
                      UINT uiState, CRect rcClient, CRect rcContent, CRect rcText, UINT nFormat, BOOL bEnabled,
                      DrawnGlyph drawn = kNoDrawnGlyph);
