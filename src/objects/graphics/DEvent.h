#pragma once
// DEvent: an event of an input object: when the value the operator enters meets the
// condition, the terminal writes a value to a bit or word signal or runs a macro. Its
// texts are keywords of three tables (event kinds, conditions, actions); a text outside
// its table is kept and shown as it is.

#include "core/fields/DIOValue.h"
#include "objects/graphics/DFunc.h"
#include "objects/graphics/FuncLeaf.h"

#include <string>

namespace td {

class DEvent : public FuncLeaf<DEvent, DFunc> {
public:
    static constexpr int32_t kTypeId = 136;

    // The three tables of keywords and display texts.
    enum class Table { Kind, Condition, Action };

    TD_FUNC_FIELD(EventNameField, DString, "EventName")
    TD_FUNC_FIELD(ConditionValueField, DString, "ConditionValue")
    TD_FUNC_FIELD(ActionField, DString, "Action")
    TD_FUNC_FIELD(IOField, DIOValueAnaProp, "IO")
    TD_FUNC_FIELD(ParameterField, DString, "Parameter")
    TD_FUNC_FIELD(Parameter2Field, DString, "Parameter2")

    // EventName, ConditionValue, Action, then IO for the two signal actions or Parameter for
    // any other, then Parameter2: the field that is not listed keeps its value in memory but
    // is neither copied, compared nor stored.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    bool IsIOAction() const;
    bool IsRunMacro() const;
    void SetRunMacro();
    // The failing code of the check (0 when it passes) and its field (null when it passes).
    int32_t GetCheckCode(DDataField** failing) const;

    // The display text of entry n of a table; false past its end.
    static bool GetTableText(Table table, int32_t n, std::string& text);
    // The display text of a keyword (compared byte for byte); the keyword itself and false
    // when the table has none.
    static bool GetDisplayTextOfKeyword(Table table, const std::string& keyword, std::string& text);
    // The keyword of a display text; false, and keyword unchanged, when there is none.
    static bool GetKeywordOfDisplayText(Table table, const std::string& text, std::string& keyword);
    // Splits a condition text into the display text of its first character and the rest;
    // without a condition character the display text is empty and the rest is everything.
    static void SplitCondition(const std::string& conditionValue, std::string& display, std::string& rest);

    bool CollectIOReferences(CRefIOTable& table) override;
    // The block jumps of the macro a run-macro event runs, from the event's block.
    bool AddDiagramReferences(BlockReferenceSink& diagram) override;
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    EventNameField eventName;
    ConditionValueField conditionValue;
    ActionField action;
    IOField io;
    ParameterField parameter;
    Parameter2Field parameter2;
};

} // namespace td
