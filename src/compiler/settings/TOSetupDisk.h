#pragma once
// The TOSetupDisk converter family: the disk logging file of the terminal (size of the
// disk area, file extension, field separator), its checks and defaults. The family sends
// nothing itself: the settings record carries the disk settings. The Q300 generation
// limits the size.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DSetupDisk;
class DString;
class DUnsigned;

class TOSetupDisk : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    virtual bool IsSeparatorSupported(DDataField&) { return true; }
    virtual bool IsExtensionSupported(DDataField&) { return true; }
    virtual bool IsSizeSupported(DDataField&) { return true; }
    // Size, extension, separator: the first failing code with its field.
    virtual int32_t CheckAll(DSetupDisk& disk, DDataField** field);
    virtual int32_t CheckSeparator(DUnsigned&) { return 0; }
    virtual int32_t CheckExtension(DString&) { return 0; }
    virtual int32_t CheckSize(DUnsigned&) { return 0; }
    // 128 KB, "SKV", the semicolon (59).
    virtual void SetDefaults(DSetupDisk& disk);
    // Nothing travels: 1 for disk settings, 0 for any other object.
    int32_t WriteFields(TransferMessage& message, DBase& object) override { return WriteDisk(message, object); }
    int32_t ReadFields(TransferMessage& message, DBase& object) override { return ReadDisk(message, object); }
    virtual int32_t WriteDisk(TransferMessage& message, DBase& object);
    virtual int32_t ReadDisk(TransferMessage& message, DBase& object);

protected:
    bool IsRecordBuilt() const override { return true; }
};

// 128 to 2048 KB: 1003 below, 1004 above.
class TOSetupDisk_Q300 : public TOSetupDisk {
public:
    using TOSetupDisk::TOSetupDisk;
    int32_t CheckSize(DUnsigned& size) override;
};

} // namespace td
