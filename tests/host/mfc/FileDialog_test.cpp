/*
 * Checks how names given to a file dialog are completed, split and refused, using a temporary
 * directory so that the files in it decide the result. Names arrive through SetResult, called by
 * the driver's callback during DoModal or directly by a test, and the getters then report the
 * accepted name. The fixture's callback driver answers unless a test installs a console driver
 * over it.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "host/mfc/modal/CCallbackModalDriver.h"
#include "host/mfc/modal/CConsoleModalDriver.h"
#include "host/mfc/modal/CFileDialog.h"

namespace {

class FileDialogTest : public ::testing::Test {
protected:
    std::string path(const char* name) const { return (m_dir.path() + "/" + name).toStdString(); }
    QTemporaryDir m_dir;
    CCallbackModalDriver driver;
    CModalDriver::Scope scope{driver};
};

TEST_F(FileDialogTest, SaveDialogAddsTheDefaultExtensionAndSplitsTheFilter) {
    // FALSE makes it a save dialog. The filter alternates description and pattern, parted by bars
    // and ended by two, so four parts make two pairs.
    CFileDialog dialog(FALSE, "rgd", "C:\\dump", OFN_OVERWRITEPROMPT,
                       "Graphics dump (*.rgd)|*.rgd|All files (*.*)|*.*||");
    ASSERT_EQ(dialog.GetFilters().size(), 2u);
    EXPECT_EQ(dialog.GetFilters()[0].first, "Graphics dump (*.rgd)");
    EXPECT_EQ(dialog.GetFilters()[1].second, "*.*");
    driver.onFileDialog = [&](CFileDialog& d) {
        EXPECT_FALSE(d.IsOpenDialog());
        EXPECT_EQ(d.GetDefExt(), "rgd");
        // A refused name turns into IDCANCEL and stops the test at the assertion on DoModal.
        return d.SetResult({path("out")}) ? IDOK : IDCANCEL;
    };
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), path("out.rgd"));
    EXPECT_EQ(dialog.GetFileName(), "out.rgd");
    EXPECT_EQ(dialog.GetFileTitle(), "out");
    EXPECT_EQ(dialog.GetFileExt(), "rgd");
    driver.onFileDialog = nullptr;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The cancelled run also drops the name taken by the run before.
    EXPECT_EQ(dialog.GetPathName(), "");
}

TEST_F(FileDialogTest, OpenDialogRefusesMissingFilesWhenTheyMustExist) {
    { std::ofstream(path("a.dxf")) << "0\nEOF\n"; }
    CFileDialog dialog(TRUE, "dxf", nullptr, OFN_FILEMUSTEXIST);
    std::string error;
    EXPECT_FALSE(dialog.SetResult({path("missing.dxf")}, &error));
    EXPECT_NE(error.find("does not exist"), std::string::npos);
    // The file exists, so the refusal comes from the number of names: the flags do not allow
    // multiple selection.
    EXPECT_FALSE(dialog.SetResult({path("a.dxf"), path("a.dxf")}, &error));  // one file only
    EXPECT_TRUE(dialog.SetResult({path("a")}));  // the default extension finds it
    EXPECT_EQ(dialog.GetPathName(), path("a.dxf"));
}

TEST_F(FileDialogTest, ConsoleDriverProposesTheGivenName) {
    std::vector<std::string> prompts;
    CConsoleModalDriver console(
        [&](const std::string& prompt) {
            prompts.push_back(prompt);
            return std::string();
        },
        [](const std::string&) {});
    CModalDriver::Scope consoleScope(console);
    CFileDialog dialog(FALSE, "txt", path("tree.txt").c_str());
    ASSERT_EQ(dialog.DoModal(), IDOK);  // Enter takes the proposed name
    EXPECT_EQ(dialog.GetPathName(), path("tree.txt"));
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], "Save as <" + path("tree.txt") + ">: ");
    CFileDialog open(TRUE);
    EXPECT_EQ(open.DoModal(), IDCANCEL);  // nothing proposed, nothing typed
}

}  // namespace
