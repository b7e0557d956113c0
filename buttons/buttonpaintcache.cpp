/*
 * Frees the kept face bitmap, which a later paint makes again.
 */
#include "buttonpaintcache.h"

void CButtonPaintCache::Release() { m_buffer.Free(); }
