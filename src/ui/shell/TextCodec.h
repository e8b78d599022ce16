#pragma once
// Texts at the widget boundary: the program's messages and labels are ANSI (code page
// 1252) bytes, file paths are the system's UTF-8 bytes.

#include "platform/CodePage.h"

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace td {

inline QString FromAnsi(std::string_view text)
{
    return QString::fromStdString(AnsiToUtf8(text));
}

inline std::string ToAnsi(const QString& text)
{
    return Utf8ToAnsi(text.toStdString());
}

inline QString FromPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

inline std::filesystem::path ToPath(const QString& text)
{
    return std::filesystem::path(text.toStdString());
}

} // namespace td
