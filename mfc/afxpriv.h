// Layer internals that applications may use: the dialog template editor.
#pragma once

#include "afxwin.h"
#include "afxdlgtemplate.h"
