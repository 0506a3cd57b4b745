#pragma once

// The names of the values an object files, one per kind of filer call:
// the filer views show them and the drawing compare names fields by them.
namespace RixFilerLabels {
constexpr const char* kHardOwnerId = "HardOwnerId";
constexpr const char* kSoftOwnerId = "SoftOwnerId";
constexpr const char* kHardPointerId = "HardPointerId";
constexpr const char* kSoftPointerId = "SoftPointerId";
constexpr const char* kChar = "Char";
constexpr const char* kString = "String";
constexpr const char* kBinaryChunk = "BinaryChunk";
constexpr const char* kHandle = "Handle";
constexpr const char* kInt32 = "Int32";
constexpr const char* kInt16 = "Int16";
constexpr const char* kUInt32 = "UInt32";
constexpr const char* kUInt16 = "UInt16";
constexpr const char* kUInt8 = "UInt8";
constexpr const char* kBoolean = "Boolean";
constexpr const char* kBool = "Bool";
constexpr const char* kDouble = "Double";
constexpr const char* kPoint2d = "Point2d";
constexpr const char* kPoint3d = "Point3d";
constexpr const char* kVector2d = "Vector2d";
constexpr const char* kVector3d = "Vector3d";
constexpr const char* kScale3d = "AcGeScale3d";
constexpr const char* kBytes = "Bytes";
constexpr const char* kAddress = "Address";
}  // namespace RixFilerLabels
