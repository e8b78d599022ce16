// JQSatchel's text: writing a node tree as indented lines and reading it back.

#include "CJQSatchel.h"

#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/TextCompare.h"

namespace td::satchel {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

size_t skipBlanks(const std::string& text, size_t at)
{
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

// A run of characters up to white space; a token that starts with a quote runs to its
// closing quote, and a backslash carries the next character with it.
std::string GetNextToken(const std::string& line, size_t& at)
{
    at = skipBlanks(line, at);
    const size_t start = at;
    bool quoted = at < line.size() && line[at] == '"';
    if (quoted)
        ++at;
    while (at < line.size()) {
        const char c = line[at];
        if (c == '\\' && at + 1 < line.size()) {
            at += 2;
            continue;
        }
        ++at;
        if (quoted ? c == '"' : isBlank(c)) {
            if (!quoted)
                --at;
            break;
        }
    }
    return line.substr(start, at - start);
}

// A start or end line holds its word and neither a quote nor an equals sign.
bool FindDelimiter(const std::string& line, const char* word)
{
    return line.find(word) != std::string::npos && line.find('"') == std::string::npos &&
           line.find('=') == std::string::npos;
}

std::string ToHex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const char byte : bytes) {
        text += digits[static_cast<unsigned char>(byte) >> 4];
        text += digits[static_cast<unsigned char>(byte) & 15];
    }
    return text;
}

std::string nameOrNull(const std::string& text) { return text.empty() ? "(null)" : text; }

} // namespace

// One line of the text as the reader understands it.
struct CJQSatchel::ParsedLine {
    int blobKind = 0;
    std::u16string name;
    CLSID clsid;
    std::u16string progId;
    VARIANT value;
};

// --- Writing ----------------------------------------------------------------------------

// The indentation, then the text with every LF turned into CR LF. A line longer than the
// reader takes is not written: the writing fails instead, so that no text is ever written
// that does not read back.
HRESULT CJQSatchel::writeLine(IStream* stream, int level, const std::string& text)
{
    std::string out(static_cast<size_t>(level) * 4, ' ');
    size_t lineLength = out.size();
    for (const char c : text) {
        if (c == '\n') {
            if (lineLength > kMaxLine)
                return E_FAIL;
            lineLength = 0;
            out += '\r';
        } else {
            ++lineLength;
        }
        out += c;
    }
    if (lineLength > kMaxLine)
        return E_FAIL;
    return stream->Write(out.data(), static_cast<uint32_t>(out.size()), nullptr);
}

HRESULT CJQSatchel::WriteToStreamHelper(IStream* stream, bool top, int level)
{
    if (!top && !m_value.IsObject())
        return WriteDataValue(stream, level);
    const std::string fields = StringFromCLSID(m_description.clsid) + " " + nameOrNull(WideToAnsi(m_progId)) + " " +
                               nameOrNull(m_name) + "\n";
    HRESULT hr = writeLine(stream, level, (top ? "Begin " : "BeginProperty ") + fields);
    if (FAILED(hr))
        return hr;
    if (m_hasStreamData)
        hr = WriteStreamedData(stream, level + 1);
    else if (m_blobKind == 2)
        hr = writeLine(stream, level + 1, "Blob2\n");
    for (size_t i = 0; SUCCEEDED(hr) && i < m_children.size(); ++i)
        hr = m_children[i]->WriteToStreamHelper(stream, false, level + 1);
    if (FAILED(hr))
        return hr;
    return writeLine(stream, level, top ? "End\n" : "EndProperty\n");
}

HRESULT CJQSatchel::WriteDataValue(IStream* stream, int level)
{
    if ((m_value.vt & VT_ARRAY) || m_value.vt == VT_RECORD)
        return E_NOTIMPL;
    // The reader takes the name as the first token of its line: an empty name, or one with
    // white space in it, would not read back. A string without a name that begins with a
    // line break is what the reader makes of quoted lines after a value that is no string,
    // and goes back as those lines.
    const bool bare = m_name.empty() && m_value.vt == VT_BSTR && m_value.text.starts_with(u"\r\n");
    if (!bare && (m_name.empty() || m_name.find_first_of(" \t\r\n") != std::string::npos))
        return E_INVALIDARG;
    if (m_value.vt == VT_BSTR)
        return WriteStringValue(stream, level);
    VARIANT text;
    if (const HRESULT hr = VariantChangeType(text, m_value, VT_BSTR); FAILED(hr))
        return hr;
    std::string value = WideToAnsi(text.text);
    if (m_value.vt == VT_R4 || m_value.vt == VT_R8 || m_value.vt == VT_CY || m_value.vt == VT_DECIMAL)
        if (const size_t comma = value.find(','); comma != std::string::npos)
            value[comma] = '.';
    const char* comment = m_value.vt != VT_BOOL ? "" : m_value.integer ? "' True" : "' False";
    return writeLine(stream, level, m_name + " = " + value + " " + comment + "\n");
}

// name = "segment", further segments on lines of their own with their quote under the
// first one; a quote or backslash in the text gets a backslash before it. A segment longer
// than a line takes goes on in continuation lines: its line, filled to at least two
// characters short of the longest line read, ends without the closing quote, and the next
// line's quoted text joins it without a break. A string without a name has no "name = ":
// its segments after its leading break stand on lines of their own at the indentation.
HRESULT CJQSatchel::WriteStringValue(IStream* stream, int level)
{
    const std::string text = WideToAnsi(m_value.text);
    const size_t indentation = static_cast<size_t>(level) * 4;
    const std::string lead = m_name.empty() ? std::string() : m_name + " = ";
    const std::string continuation(indentation + lead.size(), ' ');
    // What a line holds after the indentation, the name (or the blanks under it) and the
    // opening quote: at least one escaped character and the closing quote.
    const size_t prefix = indentation + lead.size() + 1;
    if (prefix + 3 > kMaxLine)
        return E_FAIL;
    const size_t room = kMaxLine - prefix - 1;
    std::string out = lead;
    size_t i = m_name.empty() ? 2 : 0;
    for (;;) {
        out += '"';
        size_t used = 0;
        for (; i < text.size() && text[i] != '\r' && text[i] != '\n'; ++i) {
            const bool escaped = text[i] == '"' || text[i] == '\\';
            if (used + (escaped ? 2 : 1) > room) {
                out += '\n' + continuation + '"';
                used = 0;
            }
            if (escaped) {
                out += '\\';
                ++used;
            }
            out += text[i];
            ++used;
        }
        out += "\"\n";
        if (i == text.size())
            break;
        i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        out += continuation;
    }
    return writeLine(stream, level, out);
}

HRESULT CJQSatchel::WriteStreamedData(IStream* stream, int level)
{
    HRESULT hr = writeLine(stream, level, "BeginBlob\n");
    for (size_t at = 0; SUCCEEDED(hr) && at < m_streamData.size(); at += 100)
        hr = writeLine(stream, level + 1, ToHex(m_streamData.substr(at, 100)) + "\n");
    return FAILED(hr) ? hr : writeLine(stream, level, "EndBlob\n");
}

// --- Reading ----------------------------------------------------------------------------

HRESULT CJQSatchel::ReadFromStreamHelper(CBufferedStream& reader, bool top, int depth)
{
    if (depth > kMaxDepth)
        return E_FAIL;
    std::string line;
    HRESULT hr;
    if (top) {
        do {
            if (hr = reader.ReadString(line, kMaxLine); FAILED(hr))
                return hr;
        } while (!FindDelimiter(line, "Begin"));
        ParsedLine start;
        if (hr = ReadDataValue(line, start); FAILED(hr))
            return hr;
        m_description.clsid = start.clsid;
        m_progId = start.progId;
        setName(start.name);
        m_value = VARIANT::Unknown(nullptr);
    }
    // Continuation lines of the last string, appended to it before the next property.
    std::string kept;
    const auto appendKept = [&] {
        if (!kept.empty() && !m_children.empty())
            m_children.back()->m_value.text += AnsiToWide(kept);
        kept.clear();
    };
    for (;;) {
        if (hr = reader.ReadString(line, kMaxLine); FAILED(hr))
            break;
        if (FindDelimiter(line, top ? "End" : "EndProperty"))
            break;
        ParsedLine parsed;
        if (hr = ReadDataValue(line, parsed); FAILED(hr))
            break;
        m_blobKind = parsed.blobKind;
        if (parsed.blobKind == 1) {
            if (hr = ReadStreamedData(reader); FAILED(hr))
                break;
            continue;
        }
        if (parsed.blobKind == 2)
            continue;
        if (parsed.name.empty() && !m_children.empty() && m_children.back()->m_value.vt == VT_BSTR &&
            parsed.value.vt == VT_BSTR) {
            kept += WideToAnsi(parsed.value.text);
            continue;
        }
        appendKept();
        CJQSatchel* child = GetNewPropBag();
        child->setName(parsed.name);
        child->m_value = std::move(parsed.value);
        child->m_description.clsid = parsed.clsid;
        child->m_progId = parsed.progId;
        AddSubObject(child);
        if (!child->m_value.IsObject())
            continue;
        hr = m_readTopLevelOnly ? SkipObjectContents(reader) : child->ReadFromStreamHelper(reader, false, depth + 1);
        if (FAILED(hr))
            break;
    }
    appendKept();
    return FAILED(hr) ? hr : S_OK;
}

HRESULT CJQSatchel::ReadDataValue(const std::string& line, ParsedLine& parsed)
{
    size_t at = skipBlanks(line, 0);
    if (at < line.size() && line[at] == '"') {
        const bool open = m_openString;
        VARIANT segment = ReadStringValue(line, at, false);
        if (!open)
            segment.text.insert(0, u"\r\n");
        parsed.value = std::move(segment);
        return S_OK;
    }
    if (m_openString) {
        // Whatever follows the quote that closes it is passed over.
        parsed.value = ReadStringValue(line, at, true);
        return S_OK;
    }
    const std::string first = GetNextToken(line, at);
    if (EqualsNoCase(first, "BEGIN") || EqualsNoCase(first, "BEGINPROPERTY")) {
        const std::string clsid = GetNextToken(line, at);
        if (clsid.empty())
            return E_FAIL;
        CLSIDFromString(clsid, &parsed.clsid);
        // The ProgID is kept, so that a class that is not registered can still be created
        // through it.
        if (const std::string progId = GetNextToken(line, at); progId != "(null)")
            parsed.progId = AnsiToWide(progId);
        parsed.name = AnsiToWide(GetNextToken(line, at));
        parsed.value = VARIANT::Unknown(nullptr);
        return S_OK;
    }
    if (EqualsNoCase(first, "BEGINBLOB")) {
        parsed.blobKind = 1;
        return S_OK;
    }
    if (EqualsNoCase(first, "BLOB2")) {
        parsed.blobKind = 2;
        return S_OK;
    }
    if (GetNextToken(line, at) != "=" || skipBlanks(line, at) == line.size())
        return E_FAIL;
    // A name the writer would refuse (white space taken in through an escape) is refused
    // here too, so that every bag that reads writes again.
    if (first.find_first_of(" \t\r\n") != std::string::npos)
        return E_FAIL;
    parsed.name = AnsiToWide(first);
    parsed.value = ReadStringValue(line, at, false);
    return S_OK;
}

// A value token or string segment. continuing: the line goes on with a quoted value that
// an earlier line left open.
VARIANT CJQSatchel::ReadStringValue(const std::string& line, size_t& at, bool continuing)
{
    at = skipBlanks(line, at);
    bool quoted = continuing;
    if (at < line.size() && line[at] == '"') {
        quoted = true;
        m_openString = false;
        ++at;
    }
    std::string text;
    while (at < line.size() && line[at] != '"' && line[at] != '\r' && line[at] != '\n') {
        if (line[at] == '\\' && at + 1 < line.size())
            ++at;
        text += line[at++];
    }
    if (quoted) {
        const bool closed = at < line.size() && line[at] == '"';
        // A quoted value whose line ends before its closing quote goes on in the next line
        // when it holds neither "." nor "E" (so a path or a number written by hand without
        // its closing quote ends with its line), or when its line is as long as the writer
        // makes the lines it continues a long value on.
        const size_t length = line.size() - (line.ends_with('\n') ? 1 : 0);
        m_openString = !closed && (text.find_first_of(".E") == std::string::npos || length + 2 >= kMaxLine);
        return VARIANT::Bstr(AnsiToWide(text));
    }
    // A number; whatever follows it (a comment) is passed over.
    const std::string number = text.substr(0, text.find_first_of(" \t"));
    if (number.find_first_of(".E") != std::string::npos)
        return VARIANT::R8(ParseDouble(number).value_or(0));
    return VARIANT::I4(ParseLong32(number));
}

HRESULT CJQSatchel::SkipObjectContents(CBufferedStream& reader)
{
    int depth = 1;
    bool inBlob = false;
    std::string line;
    while (SUCCEEDED(reader.ReadString(line, kMaxLine))) {
        size_t at = 0;
        const std::string first = GetNextToken(line, at);
        if (EqualsNoCase(first, "BEGINBLOB"))
            inBlob = true;
        else if (EqualsNoCase(first, "ENDBLOB"))
            inBlob = false;
        else if (!inBlob && EqualsNoCase(first, "BEGINPROPERTY"))
            ++depth;
        else if (!inBlob && EqualsNoCase(first, "ENDPROPERTY") && --depth == 0)
            return S_OK;
    }
    return E_FAIL;
}

// Hexadecimal lines up to EndBlob into the memory stream. Each line gives the pairs of
// digits (either case) up to its next white space, placed where the line stands: the place
// advances by 100 bytes a line, so a line that gives fewer leaves the later lines' bytes
// where the writer put them. A digit without its pair is passed over. A line of more than
// 100 bytes, or a character that is no digit, fails the read.
HRESULT CJQSatchel::ReadStreamedData(CBufferedStream& reader)
{
    m_hasStreamData = true;
    m_streamData.clear();
    std::string line;
    for (size_t place = 0;; place += 100) {
        if (const HRESULT hr = reader.ReadString(line, kMaxLine); FAILED(hr))
            return hr;
        if (line.find("EndBlob") != std::string::npos)
            break;
        size_t at = skipBlanks(line, 0);
        size_t end = at;
        while (end < line.size() && !isBlank(line[end]))
            ++end;
        if (end - at > 200)
            return E_FAIL;
        std::string bytes;
        for (; at + 1 < end; at += 2) {
            const int high = HexDigitValue(line[at]);
            const int low = HexDigitValue(line[at + 1]);
            if (high < 0 || low < 0)
                return E_FAIL;
            bytes += static_cast<char>(high << 4 | low);
        }
        if (at < end && HexDigitValue(line[at]) < 0)
            return E_FAIL;
        if (bytes.empty())
            continue;
        if (m_streamData.size() < place + bytes.size())
            m_streamData.resize(place + bytes.size());
        m_streamData.replace(place, bytes.size(), bytes);
    }
    m_position = 0;
    return S_OK;
}

} // namespace td::satchel
