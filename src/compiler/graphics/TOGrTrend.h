#pragma once
// The TOGrTrend converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.
//
// Trends (type 60, code "TR"): up to six word signals sampled at an interval and plotted
// against time, with a value scale, a time axis, a grid and, on later models, a named
// sample history with signals that report it full or erase it. The family decides which
// fields a model has, checks and defaults them, writes and reads the record and gives the
// bytes the object and its samples take in the terminal.

#include "compiler/graphics/TOGrObject.h"
#include "core/GrRect.h"

#include <string>
#include <vector>

namespace td {

class DGrTrend;
class Terminal;
struct TrendRecordItem;

// The bytes one page of samples of a signal takes in the terminal (trends and data loggers
// alike): the model's memory overheads plus 1201 for a 16-bit data type, plus 1601 for a
// 32-bit one; 0 for any other type.
int32_t SamplePageSize(Terminal& terminal, uint32_t datatype);

class TOGrTrend : public TOGrObject {
public:
    using TOGrObject::TOGrObject;

    // Write and Read for a trend; 0 for any other object.
    int32_t Put(TransferMessage& message, DBase& object) override;
    int32_t Get(TransferMessage& message, DBase& object) override;
    // (samples / 200, rounded up) x used curves x 1200 + 58.
    int32_t GetCompiledSize(DBase& object) override;
    const char* GetTypeCode() override { return "TR"; }
    // 100 x 50.
    void SetDefaultSize(DBase& object) override;

    // Whether a model has a field; answered per field by the versions.
    virtual bool IsEraseTrendDataIOSupported(DDataField&) { return false; }
    virtual bool IsSampleFullIOSupported(DDataField&) { return false; }
    virtual bool IsSampleFullLimitSupported(DDataField&) { return false; }
    virtual bool IsYMaxValueIOSupported(DDataField&) { return false; }
    virtual bool IsYMinValueIOSupported(DDataField&) { return false; }
    virtual bool IsFrameSupported(DDataField&) { return false; }
    virtual bool IsGridColorSupported(DDataField&) { return false; }
    virtual bool IsGridSupported(DDataField&) { return false; }
    virtual bool IsGainSupported(DDataField&) { return false; }
    virtual bool IsOffsetSupported(DDataField&) { return false; }
    virtual bool IsPlotColorSupported(DDataField&) { return false; }
    virtual bool IsScaleColorSupported(DDataField&) { return false; }
    virtual bool IsBgColorSupported(DDataField&) { return false; }
    virtual bool IsTimeScaleDivSupported(DDataField&) { return true; }
    virtual bool IsTimeScaleTicSupported(DDataField&) { return true; }
    virtual bool IsXTimeRangeSupported(DDataField&) { return true; }
    virtual bool IsXSampleCountSupported(DDataField&) { return true; }
    virtual bool IsXSampleIntSupported(DDataField&) { return true; }
    virtual bool IsValueFormSupported(DDataField&) { return true; }
    virtual bool IsYScaleSupported(DDataField&) { return true; }
    virtual bool IsEnableIOSupported(DDataField&) { return false; }
    virtual bool IsIOSupported(DDataField&) { return true; }
    virtual bool IsNameSupported(DDataField&) { return false; }

    // The whole object, field by field; the first failing code with its field.
    virtual int32_t CheckAll(DBase& object, DDataField*& failing);
    // Per-field checks; 1001 where the model does not test the field.
    virtual int32_t CheckEraseTrendDataIO(DDataField& io);
    virtual int32_t CheckSampleFullIO(DDataField& io);
    virtual int32_t CheckSampleFullLimit(DDataField& limit);
    virtual int32_t CheckYMaxValueIO(DDataField& io);
    virtual int32_t CheckYMinValueIO(DDataField& io);
    virtual int32_t CheckGridColor(DDataField& color);
    virtual int32_t CheckGrid(DDataField& grid);
    virtual int32_t CheckFrame(DDataField& frame);
    virtual int32_t CheckGain(DDataField& gain);
    virtual int32_t CheckOffset(DDataField& offset);
    virtual int32_t CheckPlotColor(DDataField& color);
    virtual int32_t CheckScaleColor(DDataField& color);
    virtual int32_t CheckBgColor(DDataField& color);
    virtual int32_t CheckTimeScaleDiv(DDataField& time);
    virtual int32_t CheckTimeScaleTic(DDataField& time);
    // The time check, then 1046 for a zero time.
    virtual int32_t CheckXTimeRange(DDataField& time);
    virtual int32_t CheckXSampleInt(DDataField& time);
    // 1021 for 0, 1004 above the model's most samples.
    virtual int32_t CheckXSampleCount(DDataField& count);
    virtual int32_t CheckValueForm(DDataField& form);
    virtual int32_t CheckYScale(DDataField& scale);
    virtual int32_t CheckEnableIO(DDataField& io);
    // The driver's check (1009), then 1012 unless the signal's type suits a curve.
    virtual int32_t CheckIOField(DDataField& io);
    virtual int32_t CheckName(DDataField& name);
    // Parses "h:m:s": the root refuses hours above 23 and minutes or seconds above 59
    // (1046) and rewrites a valid text as "hh:mm:ss".
    virtual int32_t CheckTime(DDataField& time);

    // Bytes of the samples the terminal keeps; 0 on the oldest models.
    virtual int32_t GetSampleMemorySize(DBase& object);
    // The largest compiled size the model takes.
    virtual uint32_t GetMaxCompiledSize() { return 65535; }
    virtual void SetDefaults(DBase& object);
    // The model's record; 0 at the first field that does not fit.
    virtual int32_t Write(TransferMessage& message, DBase& object);
    // Reads the model's record into the trend; a record with a number its field cannot
    // hold answers 0 and changes nothing.
    virtual int32_t Read(TransferMessage& message, DBase& object);

    // "Left", "Right" and "Both" travel as 1, 2 and 3, everything else as 0; back, any
    // other code gives "None". Decode answers the field's new value.
    static int32_t EncodeYScale(int32_t value);
    static int32_t DecodeYScale(int64_t code, DDataField& field);
    // "Logaritm" travels as 1, "Linear" as 0; back, 1 gives "Logaritm" and every other
    // code "Linear".
    static int32_t EncodeValueForm(int32_t value);
    static int32_t DecodeValueForm(int64_t code, DDataField& field);

    // The root's curve area inside the rectangle, in the oldest generation's font; the
    // later generations lay their area out in the renderer and answer 1 setting nothing.
    virtual int32_t GetCurveArea(DBase& object, GrRect& area);
    // The oldest generation's preview: axes, value scale and time axis about the curve
    // area. The labels are in font 0, which the trend then keeps as its font.
    void Paint(DBase& object) override;
    // Keeps the rectangle on the display and grows it until the curve area is not empty
    // (or it fills the display), then stores it.
    virtual void FitRect(DBase& object, const GrRect& rect);
    // The longest Name, TimeScaleDiv and TimeScaleTic text.
    virtual int32_t GetMaxTextLength() { return 8; }
    // Whether the property sheet uses its older page layout.
    virtual bool UsesClassicDialog() { return true; }
    virtual bool HasOldFieldLayout() { return true; }
    // The most trends a project may hold; 0 for no limit.
    virtual int32_t GetMaxTrendsPerProject() { return 0; }
    // The number of curves a trend of the model draws.
    virtual int32_t GetCurveCount() { return 2; }
    // Whether a curve signal may have the data type: signed and BCD 16-bit.
    virtual bool IsCurveDatatypeAllowed(uint32_t datatype);

protected:
    bool IsRecordBuilt() const override { return true; }
    // The fields of the model's record in order, pointing into the trend.
    virtual void GetRecordItems(DGrTrend& trend, std::vector<TrendRecordItem>& items);
    // Whether a reader starts from the defaults and keeps them for empty fields.
    virtual bool ReadsOverDefaults() { return false; }
    // The rule of names from the second version on: "DATABUFF" 1005, more than 8
    // characters 1015, anything but letters, digits and '_' 1043.
    static int32_t NameRules(const std::string& name);
    // The most samples CheckXSampleCount takes.
    virtual uint32_t GetMaxSampleCount() { return 4800; }
};

class TOGrTrend_90_11 : public TOGrTrend {
public:
    using TOGrTrend::TOGrTrend;
    int32_t GetCompiledSize(DBase&) override { return 70; }
    bool IsEnableIOSupported(DDataField&) override { return true; }
    bool IsNameSupported(DDataField&) override { return true; }
    int32_t CheckEnableIO(DDataField& io) override;
    int32_t CheckName(DDataField& name) override;

protected:
    // The root's record with the enable signal and the name appended.
    void GetRecordItems(DGrTrend& trend, std::vector<TrendRecordItem>& items) override;
};

class TOGrTrend_Q700 : public TOGrTrend_90_11 {
public:
    using TOGrTrend_90_11::TOGrTrend_90_11;
    // The attributes that differ from a new trend, the overheads and the samples.
    int32_t GetCompiledSize(DBase& object) override;
    bool IsFrameSupported(DDataField&) override { return true; }
    bool IsGridColorSupported(DDataField&) override;
    bool IsGridSupported(DDataField&) override { return true; }
    bool IsGainSupported(DDataField&) override { return true; }
    bool IsOffsetSupported(DDataField&) override { return true; }
    bool IsPlotColorSupported(DDataField&) override;
    bool IsScaleColorSupported(DDataField&) override;
    bool IsBgColorSupported(DDataField&) override;
    bool IsValueFormSupported(DDataField&) override { return false; }
    int32_t CheckGridColor(DDataField& color) override;
    int32_t CheckGrid(DDataField&) override { return 0; }
    int32_t CheckFrame(DDataField& frame) override;
    int32_t CheckGain(DDataField& gain) override;
    int32_t CheckOffset(DDataField& offset) override;
    int32_t CheckPlotColor(DDataField& color) override;
    int32_t CheckScaleColor(DDataField& color) override;
    int32_t CheckBgColor(DDataField& color) override;
    int32_t CheckValueForm(DDataField&) override;
    // An empty name 1040, the name rules, then 1058 for a name another trend or a data
    // logger of the project carries.
    int32_t CheckName(DDataField& name) override;
    // Hours above 99 become 99, minutes and seconds above 59 become 59; 1046 only for a
    // text that does not parse.
    int32_t CheckTime(DDataField& time) override;
    // (samples / 100 + 1) x used curves x 644; 0 where the model keeps no sample count.
    int32_t GetSampleMemorySize(DBase& object) override;
    void SetDefaults(DBase& object) override;
    int32_t GetCurveArea(DBase&, GrRect&) override { return 1; }
    // The first colour models' preview: frame, curve area, scales, time axis, grid and two
    // sample curves.
    void Paint(DBase& object) override;
    // Grows the rectangle by what the curve area lacks, stopping at the display's edges.
    void FitRect(DBase& object, const GrRect& rect) override;
    bool UsesClassicDialog() override { return false; }
    bool HasOldFieldLayout() override { return false; }

    // The curve area of the rectangle as the model's renderer lays it out, and the label
    // font it chose.
    virtual GrRect LayoutCurveArea(DGrTrend& trend, const GrRect& rect, uint32_t& font);

protected:
    void GetRecordItems(DGrTrend& trend, std::vector<TrendRecordItem>& items) override;
    bool ReadsOverDefaults() override { return true; }
};

// A version no model of the catalogue creates: it offers, writes, reads, draws and fits
// the trend as the Q700 does.
class TOGrTrend_Q710 : public TOGrTrend_Q700 {
public:
    using TOGrTrend_Q700::TOGrTrend_Q700;
};

class TOGrTrend_Q300 : public TOGrTrend_Q700 {
public:
    using TOGrTrend_Q700::TOGrTrend_Q700;
    bool IsGridSupported(DDataField&) override { return false; }
    bool IsXSampleCountSupported(DDataField&) override { return false; }
    bool IsEnableIOSupported(DDataField&) override { return false; }
    bool IsNameSupported(DDataField&) override { return false; }
    // The Q700 defaults without a frame.
    void SetDefaults(DBase& object) override;
    int32_t GetMaxTrendsPerProject() override { return 10; }
    GrRect LayoutCurveArea(DGrTrend& trend, const GrRect& rect, uint32_t& font) override;
    // The two-colour set's trend: frame, axes, value scales and time axis.
    void Paint(DBase& object) override;

protected:
    // The Q700 record without the sample count, then the object id.
    void GetRecordItems(DGrTrend& trend, std::vector<TrendRecordItem>& items) override;
};

class TOGrTrend_Q700_200 : public TOGrTrend_Q700 {
public:
    using TOGrTrend_Q700::TOGrTrend_Q700;
    bool IsYMaxValueIOSupported(DDataField&) override { return true; }
    bool IsYMinValueIOSupported(DDataField&) override { return true; }
    bool IsSampleFullLimitSupported(DDataField&) override { return true; }
    bool IsSampleFullIOSupported(DDataField&) override { return true; }
    int32_t CheckSampleFullIO(DDataField& io) override;
    int32_t CheckSampleFullLimit(DDataField&) override { return 0; }
    // The driver's check, then 1054 for a 32-bit signal and 1012 for one that is no
    // 16-bit word.
    int32_t CheckYMaxValueIO(DDataField& io) override;
    int32_t CheckYMinValueIO(DDataField& io) override;
    // Per used curve, pages of 200 samples plus one, each the memory overheads plus 1201
    // bytes for a 16-bit signal or 1601 for a 32-bit one.
    int32_t GetSampleMemorySize(DBase& object) override;
    uint32_t GetMaxCompiledSize() override { return 0xffffffffu; }
    int32_t GetCurveCount() override { return 6; }
    GrRect LayoutCurveArea(DGrTrend& trend, const GrRect& rect, uint32_t& font) override;
    // The colour set's trend: frame, well, scales, time and date labels, grid and six
    // sample curves in the pen colours, the frame kept clear of a touch model's buttons.
    void Paint(DBase& object) override;

protected:
    // The Q700 record with curves 3 to 6, the sample memory signals and the object id.
    void GetRecordItems(DGrTrend& trend, std::vector<TrendRecordItem>& items) override;
};

class TOGrTrend_Q600 : public TOGrTrend_Q300 {
public:
    using TOGrTrend_Q300::TOGrTrend_Q300;
    bool IsEraseTrendDataIOSupported(DDataField&) override { return true; }
    bool IsSampleFullIOSupported(DDataField&) override { return true; }
    bool IsSampleFullLimitSupported(DDataField&) override { return true; }
    bool IsYMaxValueIOSupported(DDataField&) override { return true; }
    bool IsYMinValueIOSupported(DDataField&) override { return true; }
    bool IsXSampleCountSupported(DDataField&) override { return true; }
    bool IsEnableIOSupported(DDataField&) override { return true; }
    bool IsNameSupported(DDataField&) override { return true; }

protected:
    // The Q300 record with the name, the sample count and the signals before the object id.
    void GetRecordItems(DGrTrend& trend, std::vector<TrendRecordItem>& items) override;
};

class TOGrTrend_Q700_400 : public TOGrTrend_Q700_200 {
public:
    using TOGrTrend_Q700_200::TOGrTrend_Q700_200;
    bool IsEraseTrendDataIOSupported(DDataField&) override { return true; }
};

class TOGrTrend_Q700_500 : public TOGrTrend_Q700_400 {
public:
    using TOGrTrend_Q700_400::TOGrTrend_Q700_400;
    // The Q700 defaults with curve 4 in colour 10 and curve 5 in colour 0.
    void SetDefaults(DBase& object) override;

protected:
    uint32_t GetMaxSampleCount() override { return 13000; }
};

class TOGrTrend_Q700_600 : public TOGrTrend_Q700_500 {
public:
    using TOGrTrend_Q700_500::TOGrTrend_Q700_500;

protected:
    uint32_t GetMaxSampleCount() override { return 65534; }
};

class TOGrTrend_WithDataType : public TOGrTrend_Q700_600 {
public:
    using TOGrTrend_Q700_600::TOGrTrend_Q700_600;
    // Every type but the hexadecimal ones.
    bool IsCurveDatatypeAllowed(uint32_t datatype) override;
};

class TOGrTrend_TAVIRO41_420 : public TOGrTrend_WithDataType {
public:
    using TOGrTrend_WithDataType::TOGrTrend_WithDataType;
    // Curves 3 to 6 in colour 7.
    void SetDefaults(DBase& object) override;
};

} // namespace td
