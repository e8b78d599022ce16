#pragma once
// The TOGrTrend converter family: the root and one version class per terminal
// generation or firmware that changed its record, each deriving from the version
// it continues.

#include "compiler/graphics/TOGrObject.h"

namespace td {

class TOGrTrend : public TOGrObject {
public:
    using TOGrObject::TOGrObject;
    // The number of curves a trend of the model draws.
    virtual int32_t GetCurveCount() { return 2; }
    // The most trends a project may hold; 0 for no limit.
    virtual int32_t GetMaxTrendsPerProject() { return 0; }
};

class TOGrTrend_90_11 : public TOGrTrend {
public:
    using TOGrTrend::TOGrTrend;
};

class TOGrTrend_Q700 : public TOGrTrend_90_11 {
public:
    using TOGrTrend_90_11::TOGrTrend_90_11;
};

class TOGrTrend_Q300 : public TOGrTrend_Q700 {
public:
    using TOGrTrend_Q700::TOGrTrend_Q700;
    int32_t GetMaxTrendsPerProject() override { return 10; }
};

class TOGrTrend_Q700_200 : public TOGrTrend_Q700 {
public:
    using TOGrTrend_Q700::TOGrTrend_Q700;
    int32_t GetCurveCount() override { return 6; }
};

class TOGrTrend_Q600 : public TOGrTrend_Q300 {
public:
    using TOGrTrend_Q300::TOGrTrend_Q300;
};

class TOGrTrend_Q700_400 : public TOGrTrend_Q700_200 {
public:
    using TOGrTrend_Q700_200::TOGrTrend_Q700_200;
};

class TOGrTrend_Q700_500 : public TOGrTrend_Q700_400 {
public:
    using TOGrTrend_Q700_400::TOGrTrend_Q700_400;
};

class TOGrTrend_Q700_600 : public TOGrTrend_Q700_500 {
public:
    using TOGrTrend_Q700_500::TOGrTrend_Q700_500;
};

class TOGrTrend_WithDataType : public TOGrTrend_Q700_600 {
public:
    using TOGrTrend_Q700_600::TOGrTrend_Q700_600;
};

class TOGrTrend_TAVIRO41_420 : public TOGrTrend_WithDataType {
public:
    using TOGrTrend_WithDataType::TOGrTrend_WithDataType;
};

} // namespace td
