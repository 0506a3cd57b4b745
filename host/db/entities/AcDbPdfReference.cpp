/*
 * Defines the run-time class of the PDFUNDERLAY entity, derived from AcDbUnderlayReference.
 */
#include "host/db/entities/AcDbPdfReference.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbPdfReference, AcDbUnderlayReference, "PDFUNDERLAY")
