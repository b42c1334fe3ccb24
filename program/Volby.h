// The command line: --help prints a short Czech usage, --version the version; with no option the
// program starts its window.
#pragma once

#include <QStringList>

#include <optional>

// The exit status when the command line asks for something other than the window. Before the
// toolkit has taken its own options (-platform, -style) out of the list, options unknown here are
// left to it; afterwards (`jenNase`) an unknown option is refused with the usage.
std::optional<int> vyridVolby(const QStringList& argumenty, bool jenNase);
