// The DWG filer recorder and the filer view: what an object files out,
// value by value, under each of the five filer types the view reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbAttribute.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/objects/AcDbXrecord.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/mfc/controls/CEdit.h"
#include "host/rx/AcRxClass.h"
#include "core/RixDesc.h"
#include "core/RixResourceString.h"
#include "tests/views/ViewsTestSupport.h"
#include "views/RixAcDbObjectViewDwgFiler.h"
#include "views/RixDwgFiler.h"

namespace {

// Files out the filer type it is told and what status it meets.
class RixTestFiled : public AcDbObject {
    ACDB_DECLARE_MEMBERS(RixTestFiled)
public:
    // Files a fixed sequence in which each line of the text, or its absence, proves one rule. The
    // order of the calls is the test: a write moved across setFilerStatus or resetFilerStatus
    // changes what the view is expected to show.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
        // Asks the filer for its type, so the number in the text is what the object was told, not
        // what the view believes it chose.
        filer->writeInt16(static_cast<Adesk::Int16>(filer->filerType()));
        // From here to the reset the handle and the address must leave no line. The same handle
        // 0x2A is filed again after the reset, so one Handle line in the text is right and two
        // would mean the first was not held back.
        filer->setFilerStatus(Acad::eWasErased);
        filer->writeAcDbHandle(AcDbHandle(0x2A));
        filer->writeAddress(this);
        filer->writeString("after");
        filer->resetFilerStatus();
        filer->writeAcDbHandle(AcDbHandle(0x2A));
        // Fails although the filer's own status is eOk again, so the view has to show what was
        // gathered even when dwgOutFields reports an error.
        return Acad::eWasErased;
    }
};

// The two buffers are reused on each round. That works because emplace_back builds std::string
// copies before the next call overwrites them.
std::vector<std::pair<std::string, std::string>> pairsOf(const RixDesc& desc) {
    std::vector<std::pair<std::string, std::string>> pairs;
    AecRmCString label, value;
    for (int i = 0; i < desc.count(); ++i) pairs.emplace_back(desc.getLabel(i, label), desc.getValue(i, value));
    return pairs;
}

// Takes the open drawings and the parent window from ReactorTest and compares two routes to the
// same text: filed goes through the view and its display, recorded drives a recorder directly.
class DwgFilerTest : public ReactorTest {
protected:
    // The view's text for `id` under the view name `name`.
    std::string filed(AcDbObjectId id, RixString::Id name) {
        // A new display for each call, so no text of an earlier view can be mistaken for this
        // one's.
        CWnd* display = m_view.createWndDisplay("", &m_parent, 123);
        AcDbObject* object = nullptr;
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and this method
        // returns a string. After a failed open the view is handed whatever the pointer then
        // holds, and close is skipped for null.
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
        EXPECT_TRUE(m_view.updateView(object, rixResourceString(name), display));
        if (object) object->close();
        // Copied before the display is deleted.
        const std::string text = display->GetWindowText();
        delete display;
        return text;
    }
    // What a recorder on its own records for the object.
    static std::string recorded(AcDbObjectId id, AcDb::FilerType type) {
        RixDesc desc;
        RixDwgFiler filer(&desc);
        // Has to come before dwgOutFields, since an object may ask the filer for its type while it
        // files, as RixTestFiled does.
        filer.setFilerType(type);
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
        if (object) {
            // The status is dropped on purpose of the comparison: the view too shows the lines of
            // an object whose filing fails.
            object->dwgOutFields(&filer);
            object->close();
        }
        AecRmCString text;
        return desc.getFormattedText(text);
    }

    // Hides the pointer of the same name in ReactorTest. SetUp and TearDown there still make and
    // delete the editor-log view; the tests of this class see the filer view.
    RixAcDbObjectViewDwgFiler m_view;
};

}  // namespace
ACDB_DEFINE_MEMBERS(RixTestFiled, AcDbObject, "RIXTESTFILED")

TEST_F(DwgFilerTest, ValuesAreRecordedAsTheirKindsWriteThem) {
    RixDesc desc;
    RixDwgFiler filer(&desc);
    // 0x00 and 0x0F are there for the leading zeros: each byte takes two lower-case digits, so the
    // three bytes read 000fff.
    const unsigned char bytes[] = {0x00, 0x0F, 0xFF};
    // The cast is needed because 0xAB does not fit a signed char in a braced list. A binary chunk
    // separates its bytes, unlike writeBytes, and leaves a space after the last one.
    char chunkBytes[] = {0x01, static_cast<char>(0xAB)};
    filer.writeBytes(bytes, 3);
    filer.writeBChunk(ads_binary{2, chunkBytes});
    // The pointer is valid but the length is 0: the length decides, and the chunk still gets its
    // line.
    filer.writeBChunk(ads_binary{0, chunkBytes});
    // All 32 bits set are expected as -1, while 0xFFFF filed as UInt16 stays 65535, so the two
    // unsigned kinds are not shown alike.
    filer.writeUInt32(0xFFFFFFFFu);
    // The same byte is filed twice, as a char and as UInt8, and must read -1 and 255.
    filer.writeChar(static_cast<char>(0xFF));
    filer.writeUInt8(0xFF);
    filer.writeInt16(-2);
    filer.writeUInt16(0xFFFF);
    filer.writeBool(true);
    filer.writeString("");
    // A null pointer is accepted and still leaves a String line.
    filer.writeString(nullptr);
    filer.writeAcDbHandle(AcDbHandle(0x1F3));
    // Points at a known buffer beforehand, so a read that stored anything in the pointer would be
    // noticed.
    char* kept = chunkBytes;
    EXPECT_EQ(filer.readString(&kept), Acad::eOk);
    EXPECT_EQ(kept, chunkBytes);  // reads supply nothing
    // A null target must not be written through. Reads leave a line with their kind as well, which
    // accounts for the last two expected pairs.
    filer.readDouble(nullptr);

    // Fourteen pairs for twelve writes and two reads, in call order. Handle digits are upper case,
    // 1F3, where those of the bytes are lower case.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Bytes", "000fff"}, {"BinaryChunk", "01 ab "}, {"BinaryChunk", ""}, {"UInt32", "-1"},
        {"Char", "-1"},      {"UInt8", "255"},          {"Int16", "-2"},      {"UInt16", "65535"},
        {"Bool", "1"},       {"String", ""},            {"String", ""},       {"Handle", "1F3"},
        {"String", ""},      {"Double", ""},
    };
    EXPECT_EQ(pairsOf(desc), expected);
}

TEST_F(DwgFilerTest, AnErrorStatusSuppressesOnlyHandleAndAddressLines) {
    RixDesc desc;
    RixDwgFiler filer(&desc);
    filer.setFilerStatus(Acad::eInvalidInput);
    // A held-back write answers with the status that was set, so the caller learns of the error
    // from the call itself.
    EXPECT_EQ(filer.writeAddress(&desc), Acad::eInvalidInput);
    EXPECT_EQ(filer.writeAcDbHandle(AcDbHandle(1)), Acad::eInvalidInput);
    // The integer is recorded and answers eOk although the error is still set; it is the one line
    // counted next.
    EXPECT_EQ(filer.writeInt32(7), Acad::eOk);
    EXPECT_EQ(desc.count(), 1);
    filer.resetFilerStatus();
    EXPECT_EQ(filer.writeAddress(&desc), Acad::eOk);
    EXPECT_EQ(desc.count(), 2);

    // Without a list nothing is recorded, and the calls answer as ever.
    RixDwgFiler silent;
    EXPECT_EQ(silent.writeInt32(1), Acad::eOk);
    silent.setFilerStatus(Acad::eWasErased);
    // The held status is returned without a list too, and the null address is not followed.
    EXPECT_EQ(silent.writeAddress(nullptr), Acad::eWasErased);
    EXPECT_STREQ(RixDwgFiler::desc()->name(), "RixDwgFiler");
    EXPECT_TRUE(RixDwgFiler::desc()->isDerivedFrom(AcDbDwgFiler::desc()));
}

TEST_F(DwgFilerTest, TheViewNameChoosesTheFilerTypeTheObjectIsTold) {
    AcDbObjectId id;
    // Once added, the object belongs to the database, so it is closed and not deleted.
    auto* probe = new RixTestFiled;
    ASSERT_EQ(m_docA->database()->addAcDbObject(id, probe), Acad::eOk);
    probe->close();
    // Pairs each view name with the type that the object must read back from its filer.
    const struct {
        RixString::Id name;
        AcDb::FilerType type;
    } cases[] = {
        {RixString::kCopyFilerView, AcDb::kCopyFiler},         {RixString::kWblockCloneFilerView, AcDb::kWblockCloneFiler},
        {RixString::kDeepCloneFilerView, AcDb::kDeepCloneFiler}, {RixString::kIdFilerView, AcDb::kIdFiler},
        {RixString::kIdXlateFilerView, AcDb::kIdXlateFiler},
    };
    for (const auto& c : cases) {
        // The failed dwgOutFields still shows what it filed: the type, the
        // string filed under the error status, and the handle after it.
        const std::string expected = "\r\nInt16 \t: " + std::to_string(c.type) + "\r\nString \t: after\r\nHandle \t: 2A";
        // The text has no line for the address and one for the handle. Every line starts with its
        // own line break, hence the leading one.
        EXPECT_EQ(filed(id, c.name), expected) << rixResourceString(c.name).GetString();
    }
    // Unknown and null names both fall back to the copy filer.
    EXPECT_EQ(RixAcDbObjectViewDwgFiler::filerTypeOf("no such view"), AcDb::kCopyFiler);
    EXPECT_EQ(RixAcDbObjectViewDwgFiler::filerTypeOf(nullptr), AcDb::kCopyFiler);

    RixStringArray names;
    EXPECT_TRUE(m_view.getViewNames(names));
    // Must hold before names[1] is read. The index also pins the order of the names, with the
    // wblock clone view second.
    ASSERT_EQ(names.size(), 5u);
    EXPECT_STREQ(names[1].GetString(), rixResourceString(RixString::kWblockCloneFilerView).GetString());
    EXPECT_EQ(m_view.getViewType(), kDwgFilerView);
}

TEST_F(DwgFilerTest, NoObjectOrOneOutsideTheDatabaseShowsADash) {
    CWnd* display = m_view.createWndDisplay("", &m_parent, 123);
    // The call succeeds with nothing to show, and the dash is the visible result.
    EXPECT_TRUE(m_view.updateView(nullptr, "", display));
    EXPECT_EQ(display->GetWindowText(), "-");
    RixDesc transient;  // an object of no database class
    EXPECT_TRUE(m_view.updateView(&transient, "", display));
    EXPECT_EQ(display->GetWindowText(), "-");
    // Without a display there is nowhere to write, and the call must still succeed.
    EXPECT_TRUE(m_view.updateView(nullptr, "", nullptr));
    delete display;
}

TEST_F(DwgFilerTest, DrawingObjectsFileTheirFieldsUnderEveryType) {
    AcDbDatabase* db = m_docA->database();
    const AcDbObjectId line = appendLine(db);

    // Stays open for write until both the circle and the block reference have been appended.
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* circle = new AcDbCircle(AcGePoint3d(5, 6, 0), AcGeVector3d(0, 0, 1), 2.5);
    AcDbObjectId circleId, referenceId;
    ASSERT_EQ(model->appendAcDbEntity(circleId, circle), Acad::eOk);
    // Closed at once, because filed and recorded open the object again for reading.
    circle->close();
    auto* block = new AcDbBlockTableRecord;
    // Named before it is added, since the block table finds its records by name.
    block->setName("TAGGED");
    AcDbBlockTable* blocks = nullptr;
    AcDbObjectId blockId;
    ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(blocks->add(blockId, block), Acad::eOk);
    blocks->close();
    block->close();
    // Needs the id of the block, so the block goes into its table first.
    auto* reference = new AcDbBlockReference(AcGePoint3d(1, 2, 0), blockId);
    ASSERT_EQ(model->appendAcDbEntity(referenceId, reference), Acad::eOk);
    auto* attribute = new AcDbAttribute;
    attribute->setTag("PART");
    attribute->setTextString("A-17");
    // Appended once the reference is in the database. It gives the filed count of 1 and the two
    // owner ids, one for the attribute and one for the end of the sequence.
    ASSERT_EQ(reference->appendAttribute(attribute), Acad::eOk);
    attribute->close();
    reference->close();
    model->close();

    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId recordId;
    auto* record = new AcDbXrecord;
    ASSERT_EQ(named->setAt("RIX_NOTE", record, recordId), Acad::eOk);
    record->close();
    // Taken while the dictionary is open, as the pointer must not be used after close.
    const AcDbObjectId dictionaryId = named->objectId();
    named->close();
    const AcDbObjectId layer = db->clayer();

    // What each object's fields show, in the order filed.
    const struct {
        const char* what;
        AcDbObjectId id;
        std::vector<std::string> shown;
    } cases[] = {
        {"line", line,
         {"\r\nSoftPointerId \t: AcDbBlockTableRecord", "\r\nHardPointerId \t: AcDbLayerTableRecord",
          "\r\nPoint3d \t: (0.0000, 0.0000, 0.0000)\r\nPoint3d \t: (1.0000, 1.0000, 0.0000)"}},
        {"circle", circleId, {"\r\nPoint3d \t: (5.0000, 6.0000, 0.0000)\r\nDouble \t: 2.5000"}},
        {"block reference", referenceId,
         {"\r\nPoint3d \t: (1.0000, 2.0000, 0.0000)\r\nAcGeScale3d \t: \r\nX \t: 1.0000",
          "\r\nUInt32 \t: 1\r\nHardOwnerId \t: AcDbAttribute", "\r\nHardOwnerId \t: AcDbSequenceEnd"}},
        {"layer", layer, {"\r\nSoftPointerId \t: AcDbLayerTable ", "\r\nString \t: 0\r\n", "\r\nInt16 \t: 7"}},
        {"dictionary", dictionaryId,
         {"\r\nString \t: ACAD_GROUP\r\nSoftOwnerId \t: AcDbDictionary",
          "\r\nString \t: RIX_NOTE\r\nSoftOwnerId \t: AcDbXrecord"}},
    };
    const RixString::Id names[] = {RixString::kCopyFilerView, RixString::kWblockCloneFilerView,
                                   RixString::kDeepCloneFilerView, RixString::kIdFilerView,
                                   RixString::kIdXlateFilerView};
    // Runs parallel to names: entry i of both arrays must mean the same filer, or recorded is
    // compared with the wrong view.
    const AcDb::FilerType types[] = {AcDb::kCopyFiler, AcDb::kWblockCloneFiler, AcDb::kDeepCloneFiler,
                                     AcDb::kIdFiler, AcDb::kIdXlateFiler};
    // Five objects under five types make 25 comparisons, each against the recorder and against the
    // parts listed for the object.
    for (const auto& c : cases)
        for (int i = 0; i < 5; ++i) {
            const std::string text = filed(c.id, names[i]);
            // The pane shows exactly what a recorder of that type records.
            EXPECT_EQ(text, recorded(c.id, types[i])) << c.what;
            // Starts again at the front for each text, so one type's matches do not move the
            // search for the next.
            std::size_t at = 0;
            for (const std::string& part : c.shown) {
                const std::size_t found = text.find(part, at);
                EXPECT_NE(found, std::string::npos) << c.what << ": " << part << " in\n" << text;
                // The search goes on from the start of the match, so the parts must follow in the
                // order listed. A missing part leaves the position alone and the rest are still
                // looked for.
                if (found != std::string::npos) at = found;
            }
        }
}
