#pragma once
#include "host/db/types/AcDbObjectId.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/rx/AcadErrorStatus.h"

// Entity names of the list interface: rlname[0] holds the object's id.
Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id);
// eInvalidAdsName for a name that names no object (the id is then null).
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);

// An object's data list: -1 its name, 0 its DXF class name (a proxy's
// original one), 5 its handle, the 102 groups of persistent reactors (330)
// and extension dictionary (360), 330 its owner, then the class's own codes as its DXF writing gives
// them (angles in radians, references as entity names), then, when any of
// the applications named in apps (RTSTR buffers; "*" and "?" match as
// wildcards, "*" is every application) has extended data, -3 and that data.
// Null for an invalid, erased or unreadable object. Free with acutRelRb.
resbuf* acdbEntGetX(const ads_name name, const resbuf* apps);
resbuf* acdbEntGet(const ads_name name);
// Erases the object, or unerases it when it is erased. RTNORM or RTERROR.
int acdbEntDel(const ads_name name);
