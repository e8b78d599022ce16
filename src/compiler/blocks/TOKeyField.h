#pragma once
// The TOKeyField converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/TObject.h"

namespace td {

class DDataField;
class DKeyField;
class KeyLabelPainter;
class DMultiLangString;
class DUnsigned;

// The root answers the key labels' questions: which fields a model has, their checks,
// the defaults and the length of a label.
class TOKeyField : public TObject {
public:
    using TObject::TObject;

    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // The fields are checked by the questions below; the generic ones accept.
    int32_t CheckField(DDataField& field) override;
    bool IsFieldSupported(DDataField& field) override;
    // 2, a label's length and 2 for every label with a text, and 2 where objects can
    // have dynamics.
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "KF"; }

    virtual bool IsLowerSupported() { return true; }
    virtual bool IsUpperSupported() { return true; }
    virtual bool IsSizeSupported() { return true; }
    virtual bool IsShowEmptySupported() { return true; }
    // The first failing code of Size and the labels in order, and its field (null when
    // everything passes).
    virtual int32_t CheckAll(DKeyField& keyField, DDataField** failing);
    virtual int32_t CheckLower(DMultiLangString&) { return 0; }
    virtual int32_t CheckUpper(DMultiLangString&) { return 0; }
    virtual int32_t CheckSize(DUnsigned&) { return 0; }
    // One lower label row, empty labels hidden, every label empty.
    virtual void SetDefaults(DKeyField& keyField);
    // Size, then the lower and the upper label of every soft key; nothing on a model
    // without soft keys.
    virtual int32_t Write(TransferMessage& message, DKeyField& keyField);
    // Reads the fields of Write up to the end of the record; a label of one space or none
    // keeps its text. A size beyond its field keeps the size as it was.
    virtual int32_t Read(TransferMessage& message, DKeyField& keyField);
    // The characters of one label row.
    virtual int32_t GetLabelLength() { return 6; }
    // Draws the labels the block shows: lower labels, and upper labels at size 2; empty
    // labels only where they are shown.
    virtual void PaintLabels(DKeyField& keyField, KeyLabelPainter& painter);

protected:
    bool IsRecordBuilt() const override { return true; }

private:
    // The labels the model's soft keys carry, at most the key field's ten.
    int32_t labelCount();
};

class TOKeyField_Q200 : public TOKeyField {
public:
    using TOKeyField::TOKeyField;
    bool IsShowEmptySupported() override { return false; }
};

class TOKeyField_Q100 : public TOKeyField_Q200 {
public:
    using TOKeyField_Q200::TOKeyField_Q200;
    int32_t GetLabelLength() override { return 5; }
};

} // namespace td
