// Where the rate files are read from. Rates the user imported lie in the user's
// data folder, because an installed program's folder is not writable; they come
// first, the files shipped in the program folder second.
#pragma once

#include <filesystem>
#include <string_view>

namespace kalvion {

struct SlozkySazeb {
    // A program folder alone: the shipped files are the only ones.
    SlozkySazeb(std::filesystem::path programu_, std::filesystem::path dat_ = {})
        : programu(std::move(programu_)), dat(std::move(dat_)) {}
    SlozkySazeb(const char* programu_) : SlozkySazeb(std::filesystem::path(programu_)) {}
    std::filesystem::path programu;
    std::filesystem::path dat; // the user's data folder; empty when there is none
};

// The user's data folder of the program: $XDG_DATA_HOME/Kalvion, else
// $HOME/.local/share/Kalvion; empty when neither variable tells.
std::filesystem::path slozkaDatUzivatele();

// The rate file "repo.dat" or "cnb.dat" to read: the one in the data folder when it
// is there, else the program folder's (whether or not that exists).
std::filesystem::path souborSazeb(const SlozkySazeb& slozky, std::string_view jmeno);

} // namespace kalvion
