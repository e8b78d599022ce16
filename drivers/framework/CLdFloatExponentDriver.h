#pragma once
// A driver whose "Float with exponent" values take five places on the terminal instead of
// the framework's width; every other limit stays the framework's.

template <class Base>
class CLdFloatExponentDriver : public Base {
public:
    using Base::Base;

    short GetDatatypeInfo(int datatype, short* kind, short* isSigned, double* min, double* max, double* displayMin,
                          double* displayMax, double* factor, double* offset, short* width,
                          short* decimals) override
    {
        const short found = Base::GetDatatypeInfo(datatype, kind, isSigned, min, max, displayMin, displayMax, factor,
                                                  offset, width, decimals);
        constexpr int kFloatWithExponent = 0x100;
        if (datatype == kFloatWithExponent)
            *width = 5;
        return found;
    }
};
