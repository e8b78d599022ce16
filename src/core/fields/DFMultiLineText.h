#pragma once
// A text field that may hold line ends (documentation texts, text strips). In files the
// whole text stays on one key line: line feed, carriage return and backslash are written
// as \n, \r and \\.

#include "core/DDataField.h"

namespace td {

class DFMultiLineText : public DString {
public:
    bool Export(TextArchive& archive, int32_t index) const override;
    bool Import(TextArchive& archive, int32_t index) override;

    // 1 plus the number of line feeds.
    int GetLineCount() const;
    // Line n (from 0) up to its line feed, carriage return or the end; empty past the last.
    std::string GetLine(int n) const;

    static std::string Escape(std::string_view text);
    // \\ gives \, \n a line feed, \r a carriage return; a backslash before any other
    // character is dropped and the character kept; a backslash at the very end is dropped.
    static std::string Unescape(std::string_view text);

private:
    // Escape and Unescape into a string whose earlier content is replaced.
    static void escapeInto(std::string_view text, std::string& escaped);
    static void unescapeInto(std::string_view text, std::string& plain);
};

} // namespace td
