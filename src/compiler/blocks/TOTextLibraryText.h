#pragma once
// The TOTextLibraryText converter family: the single texts inside a table's "TL" run
// (message library texts and language texts), their checks and sizes. The Unicode check
// looks every character up in the project's terminal Unicode font and lists each one
// that is missing.

#include "compiler/TObject.h"

#include <string>

namespace td {

class DDataField;
class DTextLibraryText;
class DTextLibraryTextBase;
class DTextLibraryTextLang;

class TOTextLibraryText : public TObject {
public:
    using TObject::TObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "??"; }

    virtual int32_t CheckAllLang(DTextLibraryTextLang& text, DDataField** field);
    virtual int32_t CheckAll(DTextLibraryText& text, DDataField** field);
    virtual int32_t CheckNo(DDataField& field, DTextLibraryTextBase& text);
    virtual int32_t CheckTextW(DDataField& field, DTextLibraryTextLang& text);
    virtual int32_t CheckText(DDataField& field, DTextLibraryTextLang& text);
    virtual int32_t GetLangTextSize(DTextLibraryTextLang& text);
    virtual int32_t GetTextSize(DTextLibraryText& text);
    virtual void SetLangDefaults(DTextLibraryTextLang& text);
    virtual void SetDefaults(DTextLibraryText& text);
    virtual bool WriteLang(TransferMessage& message, DTextLibraryTextLang& text);
    virtual bool Write(TransferMessage& message, DTextLibraryText& text);
    virtual bool ReadLang(TransferMessage& message, DTextLibraryTextLang& text);
    virtual bool Read(TransferMessage& message, DTextLibraryText& text);
    virtual int32_t GetMaxTextLength();

protected:
    bool IsRecordBuilt() const override { return true; }
    // Reports a failed check of the object the way the table and text checks do.
    int32_t report(int32_t code, DBase& object);
};

class TOTextLibraryText_Q200 : public TOTextLibraryText {
public:
    using TOTextLibraryText::TOTextLibraryText;
    int32_t GetMaxTextLength() override;
};

// Checks of a text's characters and length against a limit: 1043 for a character below
// 32, 1015 for a text longer than maxLength, else 0.
int32_t CheckPlainText(const std::string& text, size_t length, size_t maxLength);

} // namespace td
