#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcArray.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/aec/AecRmCString.h"
#include "tools/RixDisplayPreferences.h"

class AcDbBlockTable;
class AcDbBlockTableRecord;
class AcDbDatabase;
class AcDbDictionary;
class AcDbEntity;
class AcDbObject;
class AcDbSymbolTable;
class AecDesc;
struct resbuf;

// The module's database utilities: the shared text forms of integers,
// object references, result-buffer values and the host's enumerations, the
// values of header variables, and the database report. The text operations
// overwrite their output string and keep no state; an object holds the
// state of one report at a time.
class RixDatabaseTools {
public:
    // The kind of value a result buffer carries for a group code.
    enum GroupCodeType : int {
        kUnknown = 0,
        kReal = 1,
        kPoint = 2,
        kShort = 3,
        kString = 4,
        kName = 5,
        kLong = 6,
        kBinary = 7,
        kInternal = 8
    };

    // One header variable: its position in the table and its group code.
    struct SysVarInfo {
        int index;
        short type;
    };

    // "0x%08lx" (kHexadecimal) or "%08ld" (any other mode; kAsPreferred takes
    // the user's preference). A value within 32 bits (a 32-bit integer, or a
    // pointer below 4 GiB) keeps the 32-bit form, so -1 gives 0xffffffff; a
    // wider value (a pointer of this 64-bit host) shows all its bits.
    static const char* formatInt(long value, AecRmCString& out,
                                 RixDisplayPreferences::IntDisplayType mode = RixDisplayPreferences::kAsPreferred);
    // The id's 32-bit value, always in the decimal form.
    static const char* formatIdDecimal(const AcDbObjectId& id, AecRmCString& out);
    // A real as "%12.8lg" writes it.
    static const char* formatReal(double value, AecRmCString& out);
    static GroupCodeType groupCodeValueType(short groupCode);
    static void formatResbufValue(const resbuf* value, AecRmCString& out);
    static void lockModeName(int lockMode, AecRmCString& out);
    static void saveFormatName(int format, AecRmCString& out);
    static void dwgVersionName(int version, AecRmCString& out);
    // The reference text of an open object, by the user's object display preference.
    static const char* formatObjectRef(const AcDbObject* object, AecRmCString& out);
    // Opens the object (erased ones too) for its reference text; empty when it does not open.
    static const char* formatObjectIdRef(const AcDbObjectId& id, AecRmCString& out);

    // Reads a header variable by its name (exact, case-sensitive) into
    // `value`: 0 filled in; 1 it holds an object, handle or name, not read;
    // 2 not available; 3 no database, or not a header variable. String values
    // are allocated for the buffer (acutNewString); the caller frees them.
    static int getHeaderVariable(AcDbDatabase* database, const char* name, resbuf& value);
    // The value's text, or "???" when it is not read.
    static AecRmCString headerVariableText(AcDbDatabase* database, const char* name);

    // The database report: walks the named-object dictionary, the block
    // table with every block's entities and the eight other symbol tables,
    // with the extension dictionaries below them, and writes a line for each
    // object someone else holds open and each entity on a locked layer, then
    // the statistics. False (and nothing written) without a database.
    // Nothing is opened for write: whether a write open would succeed is
    // asked without opening, so the drawing is left exactly as it was.
    bool report(AcDbDatabase* database, AecDesc& desc);

    const AcDbObjectIdArray& openForWrite() const { return m_openForWrite; }
    const AcDbObjectIdArray& openForRead() const { return m_openForRead; }

private:
    // A path element: a generic name, or the reference text of an object
    // that stays open while the element is on the path (made only when a
    // finding needs the path's text).
    struct PathElement {
        std::string text;
        const AcDbObject* object = nullptr;
    };

    void pushPath(const char* text);
    void pushPath(const AcDbObject* object);
    void popPath();
    std::string pathText() const;
    // Opens the object for read and reports how it is held; true when it
    // was opened (the caller closes it).
    bool openAndCheck(AcDbObject*& object, const AcDbObjectId& id);
    void reportOpenState(const AcDbObjectId& id, int writeStatus, int readStatus);
    void scanNamedObjectsDictionary(AcDbDatabase* database);
    void scanDictionary(const AcDbDictionary* dictionary);
    void scanExtensionDictionary(const AcDbObject* object);
    void scanAnchor(const AcDbEntity* entity);
    void scanBlockTable(AcDbDatabase* database);
    void scanBlockTableRecords(const AcDbBlockTable* table);
    void scanBlockEntities(const AcDbBlockTableRecord* record);
    void scanSymbolTable(const char* genericName, const AcDbObjectId& tableId);
    void scanSymbolTableRecords(const AcDbSymbolTable* table);
    void writeStatistics(AcDbDatabase* database);

    std::vector<PathElement> m_path;
    AcDbObjectIdArray m_openForWrite{0, 8};
    AcDbObjectIdArray m_openForRead{0, 8};
    int m_dictionaryCount = 0;
    int m_entityCount = 0;
    int m_blockTableRecordCount = 0;
    int m_symbolTableCount = 0;
    int m_symbolTableRecordCount = 0;
    AecDesc* m_desc = nullptr;
};
