/*
 * Keeps a linked list of the handle maps that belong to each thread, along with that thread's lock
 * count, so that the unlock which brings the count to zero can delete the temporaries of all of
 * them.
 */
#include "afx.h"

namespace {

// Plain values, so the thread's list outlives every map that uses it.
thread_local CHandleMapBase* t_pFirstMap = NULL;
thread_local int t_nTempMapLock = 0;

}  // namespace

CHandleMapBase::CHandleMapBase() : m_pNextMap(t_pFirstMap), m_pPrevMap(NULL)
{
    // Maps join at the head, so one without a predecessor is the head.
    if (t_pFirstMap != NULL)
        t_pFirstMap->m_pPrevMap = this;
    t_pFirstMap = this;
}

CHandleMapBase::~CHandleMapBase()
{
    if (m_pNextMap != NULL)
        m_pNextMap->m_pPrevMap = m_pPrevMap;
    if (m_pPrevMap != NULL)
        m_pPrevMap->m_pNextMap = m_pNextMap;
    else if (t_pFirstMap == this)
        t_pFirstMap = m_pNextMap;
}

void AFXAPI AfxLockTempMaps()
{
    ++t_nTempMapLock;
}

BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps)
{
    if (t_nTempMapLock == 0)
        return FALSE;
    if (--t_nTempMapLock == 0 && bDeleteTemps)
    {
        for (CHandleMapBase* pMap = t_pFirstMap; pMap != NULL; pMap = pMap->m_pNextMap)
            pMap->DeleteTemp();
    }
    return t_nTempMapLock != 0;
}
