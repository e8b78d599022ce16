#pragma once
// Catalogue files for the tests: byte builders for the fixtures in tests/data/catalogue,
// reading numbers out of a file's bytes, and answering a modal dialog or message box.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace td::test {

// Little-endian bytes, as catalogue files hold them.
class FileBytes {
public:
    FileBytes& U16(uint32_t value)
    {
        bytes.push_back(uint8_t(value));
        bytes.push_back(uint8_t(value >> 8));
        return *this;
    }
    FileBytes& U32(uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
    // A string with a one-byte length (below 255 characters).
    FileBytes& Text(const std::string& text)
    {
        bytes.push_back(uint8_t(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    FileBytes& Raw(const std::string& text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    FileBytes& Append(const std::vector<uint8_t>& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }

    std::vector<uint8_t> bytes;
};

inline uint32_t U32At(const std::vector<uint8_t>& bytes, size_t offset)
{
    return uint32_t(bytes.at(offset)) | uint32_t(bytes.at(offset + 1)) << 8 | uint32_t(bytes.at(offset + 2)) << 16
        | uint32_t(bytes.at(offset + 3)) << 24;
}

// The older whole-archive catalogue: a byte count, then the item list of two items,
// "Pump" with a text entry "hello" and "Valve" without entries, neither with images.
inline std::vector<uint8_t> WholeArchiveCatalogue()
{
    FileBytes list;
    list.U16(2);
    list.U16(0xFFFF).U16(0).U16(12).Raw("CCatalogueOb");
    list.U16(1).U32(1).U16(1).Text("").U16(1).U32(6).Raw(std::string("hello\0", 6));
    list.Text("Pump").U16(0).U16(0);
    list.U16(0x8001);
    list.U16(0).U16(0).U16(0).Text("Valve").U16(0).U16(0);
    return FileBytes().U32(uint32_t(list.bytes.size())).Append(list.bytes).bytes;
}

// A catalogue of the current format but version 00 00 00 02, with an empty table.
inline std::vector<uint8_t> WrongVersionCatalogue()
{
    return FileBytes().Raw("HCAT").U32(0x02000000).U32(12).U32(0).bytes;
}

// Runs act; the modal widget of type T that comes up meanwhile is handed to answer, which
// must close it. Returns whether one came up.
template <class T>
bool AnswerModal(const std::function<void()>& act, const std::function<void(T&)>& answer)
{
    bool answered = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll.stop();
            answered = true;
            answer(*modal);
        }
    });
    poll.start();
    act();
    return answered;
}

} // namespace td::test
