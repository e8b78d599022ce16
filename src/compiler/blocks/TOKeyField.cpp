/*
 * Converts a key field to and from a transfer record, works out its compiled size, checks it and
 * paints its labels. Put and Get narrow the generic object and hand it to Write and Read, which
 * must keep the same field order. Record, size and painting take their number of labels from the
 * terminal's soft keys through labelCount, while CheckAll and SetDefaults go through the whole
 * label arrays. Nothing is kept in the converter between calls.
 */
#include "compiler/blocks/TOKeyField.h"

#include "compiler/blocks/CheckRun.h"
#include "compiler/blocks/KeyLabelPainter.h"
#include "core/TypeRegistrySeam.h"
#include "objects/blocks/DKeyField.h"
#include "objects/lists/CMultiLangText.h"
#include "objects/lists/LanguageProject.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>

namespace td {

int32_t TOKeyField::Put(TransferMessage& message, DBase& object)
{
    auto* keyField = dynamic_cast<DKeyField*>(&object);
    return keyField ? Write(message, *keyField) : 0;
}

int32_t TOKeyField::Get(TransferMessage& message, DBase& object)
{
    auto* keyField = dynamic_cast<DKeyField*>(&object);
    return keyField ? Read(message, *keyField) : 0;
}

int32_t TOKeyField::labelCount()
{
    const TFKey* softKeys = GetTerminal()->GetKeyFieldKeys();
    // Clamping keeps the index inside the label arrays whatever the terminal reports: with ten
    // labels a key count of 12 gives 10, and a negative one gives 0. Without soft keys the answer
    // is 0 too, so the label loops do not run.
    return softKeys ? std::clamp(softKeys->GetKeyCount(), 0, DKeyField::kLabelCount) : 0;
}

int32_t TOKeyField::Write(TransferMessage& message, DKeyField& keyField)
{
    // This is a success with nothing added. Read returns early on the same condition, so the two
    // stay in step.
    if (!GetTerminal()->GetKeyFieldKeys())
        return 1;
    if (!message.AddShort(static_cast<int32_t>(keyField.size.GetValue())))
        return 0;
    const bool showEmpty = keyField.showEmpty.GetValue();
    auto writeLabel = [&](const DMultiLangString& label) {
        const std::string text = label.GetTransferText();
        // An empty label goes out as one space when empty labels are shown. Read takes that space
        // as no text and does not store it.
        return message.AddString(text.empty() && showEmpty ? " " : text);
    };
    const int32_t count = labelCount();
    for (int32_t i = 0; i < count; ++i) {
        if (!writeLabel(keyField.lower[i]) || !writeLabel(keyField.upper[i]))
            return 0;
    }
    return 1;
}

int32_t TOKeyField::Read(TransferMessage& message, DKeyField& keyField)
{
    if (!GetTerminal()->GetKeyFieldKeys())
        return 1;
    // A size beyond what its field holds is not stored (counted as skipped); the labels are
    // read either way, up to the end of the record.
    uint32_t size = 0;
    // An empty size field leaves the current size alone instead of setting it to 0.
    if (message.ReadUnsignedLong(size) && !message.WasFieldEmpty()) {
        if (size > keyField.size.GetMax())
            message.LeaveOut(td::GetTypeDisplayName(DKeyField::kTypeId), 0);
        else
            keyField.size.SetValue(size);
    }
    auto readLabel = [&](DMultiLangString& label) {
        std::string text;
        if (!message.ReadString(text))
            return false;
        if (!text.empty() && text != " ")
            label.SetTransferText(text);
        return true;
    };
    const int32_t count = labelCount();
    for (int32_t i = 0; i < count; ++i) {
        // Lower comes before upper, as in Write. A record that ends here still counts as read, and
        // the labels not reached keep their text.
        if (!readLabel(keyField.lower[i]) || !readLabel(keyField.upper[i]))
            break;
    }
    return 1;
}

int32_t TOKeyField::GetCompiledSize(DBase& object)
{
    auto* keyField = dynamic_cast<DKeyField*>(&object);
    if (!keyField)
        return 0;
    // With six characters per label and three labels filled, the sum is 2 + 3 * (6 + 2) = 26, or
    // 28 with a digital property converter. At five characters the same labels give 23 or 25.
    int32_t size = 2;
    const int32_t count = labelCount();
    for (int32_t i = 0; i < count; ++i) {
        for (const DMultiLangString* label : {static_cast<DMultiLangString*>(&keyField->upper[i]),
                                              static_cast<DMultiLangString*>(&keyField->lower[i])}) {
            if (!label->GetCurrentText().empty())
                size += GetLabelLength() + 2;
        }
    }
    return GetTerminal()->GetTODigitalProperty() ? size + 2 : size;
}

void TOKeyField::PaintLabels(DKeyField& keyField, KeyLabelPainter& painter)
{
    const uint32_t rows = keyField.size.GetValue();
    if (rows < 1)
        return;
    const bool showEmpty = keyField.showEmpty.GetValue();
    LanguageProject* project = GetCurrentLanguageProject();
    const bool unicode = project && project->IsUnicodeTextMode();
    // Each label is tested by itself, so a key with one text gets just that row when empty labels
    // are hidden.
    auto paint = [&](int32_t index, int32_t line, DMultiLangString& label) {
        if (!showEmpty && label.GetValue().GetLength() == 0)
            return;
        if (unicode)
            painter.PaintKeyLabelW(index, line, label.GetWideText());
        else
            painter.PaintKeyLabel(index, line, label.GetCurrentText());
    };
    const int32_t count = labelCount();
    for (int32_t i = 0; i < count; ++i) {
        if (!showEmpty && keyField.lower[i].GetValue().GetLength() == 0 && keyField.upper[i].GetValue().GetLength() == 0)
            continue;
        paint(i, 0, keyField.lower[i]);
        if (rows == 2)
            paint(i, 1, keyField.upper[i]);
    }
}

int32_t TOKeyField::CheckField(DDataField&) { return 0; }
bool TOKeyField::IsFieldSupported(DDataField&) { return true; }

int32_t TOKeyField::CheckAll(DKeyField& keyField, DDataField** failing)
{
    if (failing)
        *failing = nullptr;
    // A code that does not end the walk is dropped, so CheckAll answers 0 when only such codes
    // came up.
    auto fails = [failing](int32_t code, DDataField& field) {
        if (!EndsCheckWalk(code))
            return false;
        if (failing)
            *failing = &field;
        return true;
    };
    if (IsSizeSupported()) {
        if (const int32_t code = CheckSize(keyField.size); fails(code, keyField.size))
            return code;
    }
    for (auto& label : keyField.upper) {
        if (const int32_t code = CheckUpper(label); fails(code, label))
            return code;
    }
    for (auto& label : keyField.lower) {
        if (const int32_t code = CheckLower(label); fails(code, label))
            return code;
    }
    return 0;
}

void TOKeyField::SetDefaults(DKeyField& keyField)
{
    keyField.size.SetValue(1);
    keyField.showEmpty.SetValue(false);
    for (auto& label : keyField.upper)
        label.SetTextString("", false);
    for (auto& label : keyField.lower)
        label.SetTextString("", false);
}

} // namespace td
