#pragma once

// The record kinds of a graphics dump. The number is the binary opcode and
// the index of the name the text form writes.
enum DumpOpcode {
    kEOC = 0,  // end of a record; never a record of its own
    kWcsLine,
    kPopBodyEdgeColorMode,
    kPopBodyFaceColorMode,
    kPopClipBoundary,
    kPopColor,
    kPopEnt,
    kPopFillType,
    kPopGsMarker,
    kPopLayer,
    kPopLinetype,
    kPopLineTypeScale,
    kPopLineWeight,
    kPopMaskProfile,
    kPopPlotStyle,
    kPopProperties,  // defined by the format, never written
    kPopRenderMode,
    kPopViewConfig,
    kPopViewDir,
    kPopViewParams,
    kPopViewRep,
    kPopViewSet,
    kPopXform,
    kPushBodyEdgeColorMode,
    kPushBodyFaceColorMode,
    kPushClipBoundary,
    kPushColor,
    kPushEnt,
    kPushFillType,
    kPushGsMarker,
    kPushLayer,
    kPushLinetype,
    kPushLineTypeScale,
    kPushLineWeight,
    kPushMaskProfile,
    kPushPlotStyle,
    kPushProperties,  // defined by the format, never written
    kPushRenderMode,
    kPushViewConfig,
    kPushViewDir,
    kPushViewParams,
    kPushViewRep,
    kPushViewSet,
    kPushXform,
    kEntityBegin,
    kEntityEnd,
    kLastDumpOpcode = kEntityEnd
};

// The name of an opcode as the text form writes it ("kPushColor"); null
// for a number that is no opcode.
const char* dumpOpcodeName(int code);
