// The program's texts are UTF-8 in the core and QString in the windows: one way across.
#pragma once

#include <QString>

#include <string>
#include <string_view>

inline QString q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline std::string s(const QString& text) { return text.toStdString(); }
