/*
 * Registers the frames' shared base class at run time, under AcDbEntity.
 */
#include "host/db/entities/AcDbFrame.h"

#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS_EX(AcDbFrame, AcDbEntity, nullptr, "ObjectDBX Classes", nullptr)
