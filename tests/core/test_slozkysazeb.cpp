/*
 * Checks where rate files are looked for. souborSazeb decides for each file separately, taking the
 * data folder's copy if there is one and the program folder's otherwise, and slozkaDatUzivatele
 * derives the data folder from the environment.
 */
#include "SlozkySazeb.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace kalvion;

TEST(SlozkySazeb, TheUsersDataFolderComesFirstFileByFile) {
    test::TempDir program, dat;
    program.write("repo.dat", "01012005 2,50\r\n");
    program.write("cnb.dat", "1.1.1993\r\n");
    dat.write("repo.dat", "01012005 2,75\r\n");
    const SlozkySazeb slozky{program.path, dat.path};
    EXPECT_EQ(souborSazeb(slozky, "repo.dat"), dat.path / "repo.dat");
    EXPECT_EQ(souborSazeb(slozky, "cnb.dat"), program.path / "cnb.dat");
    EXPECT_EQ(souborSazeb(program.path, "repo.dat"), program.path / "repo.dat") << "no data folder";
    std::filesystem::create_directory(dat.path / "cnb.dat");
    EXPECT_EQ(souborSazeb(slozky, "cnb.dat"), program.path / "cnb.dat") << "a folder of that name is no file";
}

TEST(SlozkySazeb, TheDataFolderFollowsTheXdgBaseDirectories) {
    const char* home = std::getenv("HOME");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, which may invalidate what getenv returned. Afterwards the
    // pointers serve just to tell whether a variable was set.
    const std::string puvodniHome = home ? home : "", puvodniXdg = xdg ? xdg : "";

    setenv("HOME", "/home/jana", 1);
    setenv("XDG_DATA_HOME", "/data/jana", 1);
    EXPECT_EQ(slozkaDatUzivatele(), std::filesystem::path("/data/jana/Kalvion"));
    // A relative path is not accepted and counts as unset, so HOME decides.
    setenv("XDG_DATA_HOME", "relativni", 1);
    EXPECT_EQ(slozkaDatUzivatele(), std::filesystem::path("/home/jana/.local/share/Kalvion"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(slozkaDatUzivatele(), std::filesystem::path("/home/jana/.local/share/Kalvion"));
    unsetenv("HOME");
    EXPECT_EQ(slozkaDatUzivatele(), std::filesystem::path());

    // A variable that was unset at the start needs no restoring, as the test has already removed
    // both.
    if (home) setenv("HOME", puvodniHome.c_str(), 1);
    if (xdg) setenv("XDG_DATA_HOME", puvodniXdg.c_str(), 1);
}
