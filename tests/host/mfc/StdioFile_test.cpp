/*
 * Exercises file classes on real files in a temporary directory: line end translation, seeking,
 * open failures, sharing, exceptions and drive letter paths. Most tests write through the classes
 * and then compare either the raw bytes on disk or what the classes read back. Open reports a
 * failure through its return value and an optional exception object, while the constructors that
 * take a path, and the other operations, throw.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>

#include "host/mfc/files/CFileException.h"
#include "host/mfc/files/CStdioFile.h"
#include "host/win32/HostPath.h"

namespace {

class StdioFileTest : public ::testing::Test {
protected:
    std::string path(const char* name) const { return (m_dir.path() + "/" + name).toStdString(); }
    static std::string bytes(const std::string& file) {
        // Opened in binary mode so that carriage returns reach the comparison untranslated.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    QTemporaryDir m_dir;
};

TEST_F(StdioFileTest, TextModeWritesCrLfAndReadsLinesBack) {
    std::string file = path("log.txt");
    {
        CStdioFile out;
        ASSERT_TRUE(out.Open(file.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
        out.WriteString("first line\n");
        // The last line has no line feed, and ReadString must still deliver it before it reports
        // the end.
        out.WriteString("second\nthird");
        out.Close();
    }
    EXPECT_EQ(bytes(file), "first line\r\nsecond\r\nthird");

    CStdioFile in(file.c_str(), CFile::modeRead);
    std::string line;
    std::vector<std::string> lines;
    while (in.ReadString(line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"first line", "second", "third"}));

    in.SeekToBegin();
    char buffer[8];
    // A buffer of 8 holds 7 characters and the terminating null, so "first line\n" comes back as
    // "first l" and then "ine\n".
    ASSERT_NE(in.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "first l");  // cut to the buffer
    ASSERT_NE(in.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "ine\n");  // the line feed is kept
    // The two reads returned 11 characters, but the line takes 12 bytes on disk: 10 letters and
    // spaces plus CR and LF. The whole file is 12 + 8 + 5 = 25 bytes.
    EXPECT_EQ(in.GetPosition(), 12u);  // positions count the bytes on disk
    EXPECT_EQ(in.GetLength(), 25u);
}

TEST_F(StdioFileTest, BinaryModeAndAppendingKeepTheBytes) {
    std::string file = path("data.bin");
    {
        // The block ends the object's life, which closes the file before it is opened again.
        CStdioFile out(file.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        out.WriteString("a\nb\r\n");
    }
    {
        // modeNoTruncate keeps the existing content despite modeCreate. Without typeBinary the
        // file is in text mode, so "c\n" is stored with a carriage return.
        CStdioFile more(file.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        more.SeekToEnd();
        more.WriteString("c\n");
    }
    EXPECT_EQ(bytes(file), "a\nb\r\nc\r\n");
    CStdioFile in(file.c_str(), CFile::modeRead | CFile::typeBinary);
    std::string line;
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "a");
    ASSERT_TRUE(in.ReadString(line));
    // Binary mode removes only the line feed that ends the line; the carriage return is data and
    // stays.
    EXPECT_EQ(line, "b\r");
}

TEST_F(StdioFileTest, ReadWriteSeekOnPlainFiles) {
    std::string file = path("plain.bin");
    CFile f(file.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    f.Write("0123456789", 10);
    // Four bytes before the end of 10 is position 6, so the read that asks for 10 gets only 4. The
    // zeroed buffer supplies the terminating null.
    EXPECT_EQ(f.Seek(-4, CFile::end), 6u);
    char buffer[10] = {};
    EXPECT_EQ(f.Read(buffer, 10), 4u);
    EXPECT_STREQ(buffer, "6789");
    f.SetLength(3);
    EXPECT_EQ(f.GetLength(), 3u);
    EXPECT_EQ(f.GetFileName(), "plain.bin");
    EXPECT_EQ(f.GetFileTitle(), "plain");
}

TEST_F(StdioFileTest, OpenFailuresNameTheirCause) {
    struct Case {
        std::string file;
        UINT flags;
        int cause;
    };
    std::string existing = path("exists.txt");
    { CFile create(existing.c_str(), CFile::modeCreate | CFile::modeWrite); }
    // The causes differ by what is wrong: a missing file in an existing directory, a missing
    // directory on the way, and a directory opened as if it were a file.
    for (const Case& c : {Case{path("missing.txt"), CFile::modeRead, CFileException::fileNotFound},
                          Case{path("no/such/dir/x.txt"), CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
                          Case{m_dir.path().toStdString(), CFile::modeRead, CFileException::accessDenied}}) {
        CStdioFile f;
        CFileException error;
        EXPECT_FALSE(f.Open(c.file.c_str(), c.flags, &error)) << c.file;
        EXPECT_EQ(error.m_cause, c.cause) << c.file;
        EXPECT_EQ(error.m_strFileName, c.file);
        EXPECT_FALSE(f.IsOpen());
    }
    // Sharing: a reader that denies writing keeps writers out, not readers.
    CFile reader(existing.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    CFile writer, second;
    CFileException error;
    // The writer itself denies nothing; it is refused because reader is still open and denies
    // writing.
    EXPECT_FALSE(writer.Open(existing.c_str(), CFile::modeWrite | CFile::shareDenyNone, &error));
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    EXPECT_TRUE(second.Open(existing.c_str(), CFile::modeRead | CFile::shareDenyNone));
}

TEST_F(StdioFileTest, FailingOperationsThrowFileExceptions) {
    std::string file = path("ro.txt");
    { CFile create(file.c_str(), CFile::modeCreate | CFile::modeWrite); }
    CStdioFile f(file.c_str(), CFile::modeRead);
    int cause = CFileException::none;
    // Writes can be buffered, so the error may appear either in WriteString or only in Flush; the
    // test accepts both.
    try {
        f.WriteString("x\n");
        f.Flush();
    } catch (CFileException* e) {
        cause = e->m_cause;
        // The exception is caught by pointer, so the handler has to release it, through Delete and
        // not the delete operator.
        e->Delete();
    }
    EXPECT_NE(cause, CFileException::none);
    try {
        CStdioFile missing(path("gone.txt").c_str(), CFile::modeRead);
        // Reached only if the constructor fails to throw, which would otherwise go unnoticed.
        ADD_FAILURE() << "opened a missing file";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        EXPECT_NE(e->GetErrorMessage().find("gone.txt"), std::string::npos);
        e->Delete();
    }
}

TEST_F(StdioFileTest, DriveLetterPathsNameTheDriveDirectory) {
    // Maps the drive for the whole process, so "C:\\QA-log.htm" lands in the temporary directory.
    // The letter's case does not matter, as the "c:" path below shows.
    rixSetDriveDirectory('C', m_dir.path().toStdString().c_str());
    {
        CStdioFile log("C:\\QA-log.htm", CFile::modeCreate | CFile::modeWrite);
        log.WriteString("<p>\n");
    }
    EXPECT_EQ(bytes(path("QA-log.htm")), "<p>\r\n");
    EXPECT_EQ(rixHostPath("c:\\a\\b.txt"), m_dir.path().toStdString() + "/a/b.txt");
    EXPECT_EQ(rixHostPath("rel\\x.rgd"), "rel/x.rgd");
    EXPECT_EQ(rixHostPath("Q:\\x"), "Q:/x");  // a drive nobody named stays as it is
    // The mapping would outlast this test, so it is moved off the temporary directory, which is
    // removed with the fixture.
    rixSetDriveDirectory('C', QDir::homePath().toStdString().c_str());
}

}  // namespace
