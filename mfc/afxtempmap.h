// afxtempmap.h: per-thread maps from Win32 handles to wrapper objects.
//   CHandleMapBase           what AfxUnlockTempMaps needs of every map
//   CHandleMap<TObject, H>   a permanent map and a temporary map for one
//                            wrapper family (GDI objects, DCs, windows, menus)
//   AfxLockTempMaps, AfxUnlockTempMaps
//
// Contract: a wrapper that FromHandle makes on demand (a temporary) stays
// valid until the thread's temp maps are unlocked to a count of zero with
// deletion asked for. The window procedure locks around every message it
// dispatches and the idle loop unlocks with deletion, so a temporary is never
// freed while a caller still holds it within a message. A temporary's handle
// is detached before the wrapper is deleted, so it never destroys the handle.
#include "afx.h"
#ifndef ZZ_MFC_AFXTEMPMAP_H
#define ZZ_MFC_AFXTEMPMAP_H

#include <new>
#include <unordered_map>

void AFXAPI AfxLockTempMaps();
// Answers TRUE while the maps stay locked. An unlock without a lock does
// nothing.
BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps = TRUE);

class CHandleMapBase
{
public:
    // Deletes every temporary wrapper of this map now, whatever the lock.
    virtual void DeleteTemp() = 0;

protected:
    CHandleMapBase();  // registers with the current thread's maps
    virtual ~CHandleMapBase();

private:
    friend BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps);
    CHandleMapBase* m_pNextMap;
    CHandleMapBase* m_pPrevMap;

    CHandleMapBase(const CHandleMapBase&) = delete;
    CHandleMapBase& operator=(const CHandleMapBase&) = delete;
};

// One instance per thread and wrapper family (AfxThreadHandleMap below).
// pfnCreate makes a temporary wrapper holding the handle, or answers NULL;
// pfnDetach clears a wrapper's handle before it is deleted.
template <class TObject, class THandle>
class CHandleMap : public CHandleMapBase
{
public:
    typedef TObject* (*PFNCREATE)(THandle h);
    typedef void (*PFNDETACH)(TObject* pObject);

    CHandleMap(PFNCREATE pfnCreate, PFNDETACH pfnDetach)
        : m_pfnCreate(pfnCreate), m_pfnDetach(pfnDetach) { }
    ~CHandleMap() override { DeleteTemp(); }

    // The permanent object for h, else a temporary made on demand; NULL for
    // a NULL handle or when no wrapper can be made.
    TObject* FromHandle(THandle h)
    {
        if (h == NULL)
            return NULL;
        if (TObject* pObject = LookupPermanent(h))
            return pObject;
        if (TObject* pObject = LookupTemporary(h))
            return pObject;
        TObject* pTemp = m_pfnCreate(h);
        if (pTemp != NULL && !Insert(m_temporaryMap, h, pTemp))
        {
            Discard(pTemp);
            pTemp = NULL;
        }
        return pTemp;
    }

    TObject* LookupPermanent(THandle h) const { return Lookup(m_permanentMap, h); }
    TObject* LookupTemporary(THandle h) const { return Lookup(m_temporaryMap, h); }

    // Answers FALSE (and records nothing) when memory is exhausted.
    BOOL SetPermanent(THandle h, TObject* pObject)
    {
        return Insert(m_permanentMap, h, pObject);
    }

    void RemoveHandle(THandle h) { m_permanentMap.erase(h); }

    void DeleteTemp() override
    {
        Map temps;
        temps.swap(m_temporaryMap);
        for (auto& entry : temps)
            Discard(entry.second);
    }

private:
    typedef std::unordered_map<THandle, TObject*> Map;

    static TObject* Lookup(const Map& map, THandle h)
    {
        auto it = map.find(h);
        return it == map.end() ? NULL : it->second;
    }

    static BOOL Insert(Map& map, THandle h, TObject* pObject)
    {
        try
        {
            map[h] = pObject;
            return TRUE;
        }
        catch (...)
        {
            return FALSE;
        }
    }

    void Discard(TObject* pObject)
    {
        m_pfnDetach(pObject);
        delete pObject;
    }

    PFNCREATE m_pfnCreate;
    PFNDETACH m_pfnDetach;
    Map m_permanentMap;
    Map m_temporaryMap;
};

// The calling thread's map of one family, made on first use. It is never
// destroyed, so that wrappers in static storage can still unregister while
// the process exits. NULL only when memory is exhausted.
// pMap's permanent object for h; NULL without a map.
template <class TObject, class THandle>
TObject* AfxLookupPermanent(const CHandleMap<TObject, THandle>* pMap, THandle h)
{
    return pMap != NULL ? pMap->LookupPermanent(h) : NULL;
}

template <class TMap>
TMap* AfxThreadHandleMap(typename TMap::PFNCREATE pfnCreate,
    typename TMap::PFNDETACH pfnDetach)
{
    static thread_local TMap* pMap = NULL;
    if (pMap == NULL)
        pMap = new (std::nothrow) TMap(pfnCreate, pfnDetach);
    return pMap;
}

#endif
