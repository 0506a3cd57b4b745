/*
 * Turns DXF files or memory bytes into databases and databases back into DXF. Both read entries
 * open a token reader and share readFrom, which stacks a section reader and a database reader on
 * it. Both write entries first narrow the requested version with writable, then share writeTo,
 * which sets the text codec before any section is written. Failures come back as null or false
 * with a message.
 */
#include "host/dxf/DxfFile.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfDatabaseReader.h"
#include "host/dxf/DxfDatabaseWriter.h"
#include "host/dxf/DxfHeaderMapping.h"
#include "host/dxf/DxfSectionReader.h"
#include "host/dxf/DxfTokenReader.h"
#include "host/dxf/DxfTokenWriter.h"

namespace {
// Expects tokens to be open already. The report is filled in by the database reader, so its
// version is known only after read returns and is then used for the file history.
std::unique_ptr<AcDbDatabase> readFrom(DxfTokenReader& tokens, const std::string& name, DxfLoadReport& report,
                                       bool recover) {
    DxfSectionReader sections(tokens);
    sections.setRecovering(recover);
    DxfDatabaseReader reader(report);
    std::unique_ptr<AcDbDatabase> db = reader.read(sections);
    if (!db) {
        // A more exact reason left by the reader wins; the general message only fills an empty
        // one.
        if (report.error.empty()) report.error = name + ": not a drawing file";
        return nullptr;
    }
    db->setFilename(name);
    db->setFileHistory(name.c_str(), report.version, AcDb::kMReleaseCurrent, report.version,
                       AcDb::kMReleaseCurrent, false);
    return db;
}

// Versions this host writes: R12, and R2000 to R2018; R13 and R14 drawings go out as R2000.
AcDb::AcDbDwgVersion writable(AcDb::AcDbDwgVersion version) {
    // The range tests rely on the version constants ascending: kDHL_1012 is above kDHL_1009 and
    // below kDHL_1015, so it becomes kDHL_1015.
    if (version <= AcDb::kDHL_1009) return AcDb::kDHL_1009;
    if (version < AcDb::kDHL_1015) return AcDb::kDHL_1015;
    if (version > AcDb::kDHL_1032) return AcDb::kDHL_1032;
    // Folds the variants ending in "a" into the constant the rest of the writer compares with, so
    // kDHL_1800a becomes kDHL_1800.
    switch (version) {
        case AcDb::kDHL_1800a: return AcDb::kDHL_1800;
        case AcDb::kDHL_2100a: return AcDb::kDHL_1021;
        case AcDb::kDHL_2400a: return AcDb::kDHL_1024;
        case AcDb::kDHL_2700a: return AcDb::kDHL_1027;
        case AcDb::kDHL_3200a: return AcDb::kDHL_1032;
        default: return version;
    }
}

bool writeTo(DxfTokenWriter& out, AcDbDatabase* db, AcDb::AcDbDwgVersion version) {
    // From kDHL_1021 on text goes out as UTF-8; earlier versions use the code page that
    // dxfSavedCodePage also gives for the header, so label and bytes agree.
    DxfTextCodec codec;
    if (version >= AcDb::kDHL_1021) codec.setUtf8();
    else codec.setCodePage(dxfSavedCodePage(db, version));
    out.setCodec(codec);
    DxfDatabaseWriter(db, version).write(out);
    return !out.failed();
}
}  // namespace

std::unique_ptr<AcDbDatabase> dxfReadFile(const std::string& path, DxfLoadReport& report, bool recover) {
    DxfTokenReader tokens;
    if (!tokens.open(path)) {
        report.error = tokens.error().empty() ? path + ": cannot be read" : tokens.error();
        return nullptr;
    }
    return readFrom(tokens, path, report, recover);
}

std::unique_ptr<AcDbDatabase> dxfReadMemory(const std::string& bytes, const std::string& name,
                                            DxfLoadReport& report) {
    DxfTokenReader tokens;
    if (!tokens.openMemory(bytes, name)) {
        report.error = tokens.error().empty() ? name + ": cannot be read" : tokens.error();
        return nullptr;
    }
    return readFrom(tokens, name, report, false);
}

bool dxfWriteFile(AcDbDatabase* db, const std::string& path, AcDb::AcDbDwgVersion version,
                  std::string& error) {
    if (!db) {
        error = "no drawing";
        return false;
    }
    // Narrowed before use so that noteSaved below records the version really written, not the one
    // asked for.
    version = writable(version);
    DxfTokenWriter out;
    // The order matters: commit runs only after a complete write, and the error text is taken
    // before abandon.
    if (!out.open(path) || !writeTo(out, db, version) || !out.commit()) {
        error = out.error().empty() ? path + ": cannot be written" : out.error();
        out.abandon();
        return false;
    }
    db->noteSaved(version);
    return true;
}

bool dxfWriteString(AcDbDatabase* db, AcDb::AcDbDwgVersion version, std::string& text, std::string& error) {
    if (!db) {
        error = "no drawing";
        return false;
    }
    // No path is opened here, and text is assigned only on success, so a failed write leaves the
    // caller's string as it was. Unlike dxfWriteFile, this does not call noteSaved.
    DxfTokenWriter out;
    if (!writeTo(out, db, writable(version))) {
        error = out.error();
        return false;
    }
    text.assign(out.text());
    return true;
}

const char* dxfVersionText(AcDb::AcDbDwgVersion version) {
    // Since writable runs first, kDHL_1014 gives "AC1015", and only kDHL_1032 is left for the
    // default.
    switch (writable(version)) {
        case AcDb::kDHL_1009: return "AC1009";
        case AcDb::kDHL_1015: return "AC1015";
        case AcDb::kDHL_1800: return "AC1018";
        case AcDb::kDHL_1021: return "AC1021";
        case AcDb::kDHL_1024: return "AC1024";
        case AcDb::kDHL_1027: return "AC1027";
        default: return "AC1032";
    }
}

AcDb::AcDbDwgVersion dxfVersionFromNumber(int n) {
    switch (n) {
        case 1006: return AcDb::kDHL_1006;
        case 1009: return AcDb::kDHL_1009;
        case 1012: return AcDb::kDHL_1012;
        case 1014: return AcDb::kDHL_1014;
        case 1015: return AcDb::kDHL_1015;
        case 1018: return AcDb::kDHL_1800;
        case 1021: return AcDb::kDHL_1021;
        case 1024: return AcDb::kDHL_1024;
        case 1027: return AcDb::kDHL_1027;
        case 1032: return AcDb::kDHL_1032;
        // Unlisted numbers above 1032 count as the newest version and all others as R12: 1033
        // gives kDHL_1032, but 1016 gives kDHL_1009.
        default: return n > 1032 ? AcDb::kDHL_1032 : AcDb::kDHL_1009;
    }
}
