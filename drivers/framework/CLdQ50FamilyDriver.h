#pragma once
// A driver of the terminal family "Q50 v1.0" besides the framework's names: it serves that
// name too, gives the family's image (type 1112) for it and, when the driver names a version
// of the family's image, reports that version while "Q50 v1.0" was the last name asked.

#include "LdProtocolTable.h"

template <class Base>
class CLdQ50FamilyDriver : public Base {
public:
    using Base::Base;

    short GetDriverSupportsTerminal(const char* terminal) override { return LdSupportsQ50FamilyTerminal(terminal); }

    int GetDriverBinarySizeForTerminal(const char* terminal) override
    {
        if (!LdIsQ50Terminal(terminal))
            return Base::GetDriverBinarySizeForTerminal(terminal);
        const LdResource* image = LdFindImage(this->SelectedProtocolIndex(), kLdImageQ50);
        return image ? static_cast<int>(image->bytes.size()) : 0;
    }

    short GetDriverBinaryForTerminal(const char* terminal, void* dst, int offset, int len) override
    {
        if (!LdIsQ50Terminal(terminal))
            return Base::GetDriverBinaryForTerminal(terminal, dst, offset, len);
        const LdResource* image = LdFindImage(this->SelectedProtocolIndex(), kLdImageQ50);
        return image ? LdCopyImage(image->bytes, dst, offset, len) : 0;
    }

    short GetDriverInfo(char* name, short len, int* version, int* driverId) override
    {
        if (!Base::GetDriverInfo(name, len, version, driverId))
            return 0;
        if (LdQ50LastAsked() && Q50ImageVersion() != kImageVersionFromImage)
            *version = Q50ImageVersion();
        return 1;
    }

protected:
    static constexpr int kImageVersionFromImage = 0;

    // major << 16 | minor << 8 | build of the family's image; by default the version read
    // from the single image stays.
    virtual int Q50ImageVersion() const { return kImageVersionFromImage; }
};
