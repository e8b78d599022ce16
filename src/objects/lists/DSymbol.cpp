/*
 * Holds one symbol of a project: its descriptive fields and a palette bitmap cut down to what the
 * current terminal can show. A picture from a file, another symbol or a terminal change goes
 * through FitBitmapToTerminal, which reduces its colours, crops it and hands it to SetDIB; SetDIB
 * keeps the size fields, the row stride and the compiled size in step with the picture. Names,
 * colour counts and mask colours are judged by the current terminal's converter, which is looked
 * up again at each use and may be null. EnumerateFields gives the one field order that copying,
 * archiving, text import and export, and comparing share.
 */
#include "objects/lists/DSymbol.h"

#include "compiler/blocks/TOSymbol.h"
#include "platform/BinaryArchive.h"
#include "core/CharFilters.h"
#include "core/ChildSections.h"
#include "core/PrintContext.h"
#include "core/ProjectAccessors.h"
#include "core/ReportCheckResult.h"
#include "core/SizeTracking.h"
#include "core/TerminalChangeFields.h"
#include "core/TextArchive.h"
#include "core/Validation.h"
#include "core/VerifySeam.h"
#include "objects/lists/DSymbolContainer.h"
#include "objects/lists/DibImage.h"
#include "objects/lists/SymbolBitmapLines.h"
#include "platform/CodePage.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "platform/UserPrompt.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"

#include <algorithm>

namespace td {

namespace {

// String table numbers of the line labels in PrintBody, which loads them with LoadResString.
constexpr uint32_t kSizeLabel = 15206;
constexpr uint32_t kColorsLabel = 11759;
constexpr uint32_t kFilenameLabel = 15203;
constexpr uint32_t kCommentLabel = 15205;
constexpr uint32_t kDateCreatedLabel = 15204;
constexpr uint32_t kSourceLabel = 15202;
// Bitmaps move through the archive in pieces of this size.
constexpr size_t kArchivePiece = 32768;

EnumEntry g_sourceEntries[] = {
    {1, "", "None", 11750, 0},      {2, "", "Unknown", 11751, 0},   {3, "", "Prommed", 11752, 0},
    {4, "", "BitmapFile", 11753, 0}, {5, "", "ClipBoard", 11754, 0}, {6, "", "GraphBlock", 11755, 0},
};
// The 6 is written by hand and must follow the number of entries above; the colour table below has
// its 3 in the same way.
EnumArray g_sourceTable(g_sourceEntries, 6);

EnumEntry g_colorEntries[] = {
    {DSymbol::kColors2, "", "2", 11756, 0},
    {DSymbol::kColors16, "", "16", 11757, 0},
    {DSymbol::kColors256, "", "256", 11758, 0},
};
EnumArray g_colorTable(g_colorEntries, 3);

// Null without a current terminal, so callers need a fallback of their own.
TDisplay* currentDisplay()
{
    Terminal* terminal = GetCurrentTerminal();
    return terminal ? terminal->GetDisplay() : nullptr;
}

// Without a display two colours are assumed, which matches the two entries of the fallback in
// terminalPalette.
int32_t displayColorCount()
{
    TDisplay* display = currentDisplay();
    return display ? display->GetColorCount() : 2;
}

// The fallback holds black at index 0 and white at index 1.
std::vector<uint32_t> terminalPalette()
{
    TDisplay* display = currentDisplay();
    return display ? display->GetColorTable() : std::vector<uint32_t>{0x000000, 0xFFFFFF};
}

// Replaces the colour table only. The pixels keep their indices, so they must already refer to the
// terminal's palette or the picture changes its colours.
void copyTerminalPalette(DibBytes& dib)
{
    std::vector<uint32_t> palette = terminalPalette();
    // Cuts the palette to the colours the display shows: 256 entries on a 16-colour display become
    // 16. A shorter palette keeps its length, since the minimum is taken.
    palette.resize(std::min<size_t>(palette.size(), size_t(displayColorCount())));
    DibSetColorTable(dib, palette);
}

// Upper case of the OEM text (the field's own rule).
std::string upperOem(const std::string& text)
{
    DFName field;
    field.SetText(text);
    field.MakeUpperOem();
    return field.Get();
}

} // namespace

TOSymbol* GetTOSymbolForCurrentTerminal()
{
    return GetFamilyConverter<TOSymbol>(DSymbol::kTypeId);
}

// Case matters unless a converter says otherwise, so without a converter the names must match
// exactly.
bool SymbolNamesEqual(const std::string& a, const std::string& b)
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    return converter && converter->IsNameCaseInsensitive() ? EqualsNoCase(a, b) : a == b;
}

// A name counts as taken when the terminal has a built-in symbol of that name, or when the
// project's library holds one. Either source may be missing and then takes no name.
bool SymbolExists(const std::string& name)
{
    const BuiltInSymbol* builtIn = nullptr;
    Terminal* terminal = GetCurrentTerminal();
    if (terminal && terminal->FindBuiltInSymbol(name.c_str(), builtIn))
        return true;
    DSymbolContainer* library = GetSymbolContainer();
    return library && library->FindSymbol(name) != nullptr;
}

// ---- fields --------------------------------------------------------------------------------

bool DSymbol::NameField::IsSupported() const
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    return converter && converter->IsFieldSupported(const_cast<NameField&>(*this));
}

// The text is put into a temporary field because the converter's check takes a field; this field's
// own value is not touched.
bool DSymbol::NameField::IsValidText(std::string_view text) const
{
    NameField candidate;
    candidate.SetText(text);
    return IsValueAcceptedBy<TOSymbol>(kTypeId, &TOSymbol::CheckName, static_cast<DString&>(candidate));
}

// Names are brought to upper case as they are read when the converter ignores case. A line that
// the base import refuses leaves before that.
bool DSymbol::NameField::Import(TextArchive& archive, int32_t index)
{
    if (!DFName::Import(archive, index))
        return false;
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    if (converter && converter->IsNameCaseInsensitive())
        MakeUpperOem();
    return true;
}

EnumArray& DSymbol::SourceField::GetEnumArray() const { return g_sourceTable.LoadTexts(); }
int DSymbol::SourceField::GetEnumCount() const { return g_sourceTable.GetCount(); }

// Like the other optional fields here, this one counts as unsupported while there is no converter
// to ask.
bool DSymbol::MaskColorField::IsSupported() const
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    return converter && converter->IsMaskColorSupported();
}

bool DSymbol::MaskColorField::IsInRange(uint32_t candidateValue) const
{
    DFColor candidate;
    candidate.SetValue(candidateValue);
    return IsValueAcceptedBy<TOSymbol>(kTypeId, &TOSymbol::CheckMaskColor, static_cast<DUnsigned&>(candidate));
}

// The copy gets the same owner, because GetDefaultValue reads the owner's colour count; without
// one it would assume two colours.
std::unique_ptr<DDataField> DSymbol::MaskColorField::Clone() const
{
    auto copy = std::make_unique<MaskColorField>(m_owner);
    copy->SetValue(GetValue());
    return copy;
}

// The default is the highest colour index: 1 for two colours, 15 for sixteen. For 256 colours the
// converter names its own highest index, with 15 as the fallback.
uint32_t DSymbol::MaskColorField::GetDefaultValue() const
{
    const int32_t colors = m_owner ? m_owner->nbrOfColors.GetValue() : kColors2;
    if (colors == kColors2)
        return 1;
    if (colors == kColors16)
        return 15;
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    return converter ? uint32_t(converter->GetMaxColorIndex()) : 15;
}

bool DSymbol::NbrOfColorsField::IsSupported() const
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    return converter && converter->IsNbrOfColorsSupported();
}

EnumArray& DSymbol::NbrOfColorsField::GetEnumArray() const { return g_colorTable.LoadTexts(); }
int DSymbol::NbrOfColorsField::GetEnumCount() const { return g_colorTable.GetCount(); }

// The value must be in the table of colour counts and must also pass the converter's check; the
// table is asked first.
bool DSymbol::NbrOfColorsField::IsValueAllowed(int32_t candidateValue) const
{
    NbrOfColorsField candidate;
    candidate.SetValue(candidateValue);
    return DEnumerated::IsValueAllowed(candidateValue)
        && IsValueAcceptedBy<TOSymbol>(kTypeId, &TOSymbol::CheckNbrOfColors, static_cast<DEnumerated&>(candidate));
}

bool DSymbol::LongNameField::IsSupported() const
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    return converter && converter->IsLongNameSupported();
}

// Asks the converter's general field check, not a name check as NameField does. Without a
// converter no text is valid.
bool DSymbol::LongNameField::IsValidText(std::string_view text) const
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    if (!converter)
        return false;
    LongNameField candidate;
    candidate.SetText(text);
    return CheckValidationCode(converter->CheckField(candidate));
}

// ---- construction --------------------------------------------------------------------------

DSymbol::DSymbol()
{
    InitSymbol();
}

// The symbol is put into its initial state first, because Assign needs a finished symbol whose
// picture it can replace.
DSymbol::DSymbol(const DSymbol& other) : DBase(other)
{
    InitSymbol();
    Assign(other);
}

DSymbol::~DSymbol() = default;

void DSymbol::InitSymbol()
{
    // Set before the converter's defaults, so that SetDefaults can still replace it with a mask
    // colour of its own.
    maskColor.SetValue(kNoMaskColor);
    // The model's defaults: a new or pasted symbol gets the colour count its terminal takes.
    if (TOSymbol* converter = GetTOSymbolForCurrentTerminal())
        converter->SetDefaults(*this);
    m_dib.reset();
    m_rowStride = 0;
}

bool DSymbol::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    auto& symbol = static_cast<DSymbol&>(object);
    // The positions matter: the comparison below picks 0, 6, 7 and 10, which are name, xSize,
    // ySize and maskColor. A field inserted before one of them shifts those numbers.
    DDataField* fields[] = {&symbol.name,        &symbol.source,    &symbol.blockNo,     &symbol.xPos,
                            &symbol.yPos,        &symbol.filename,  &symbol.xSize,       &symbol.ySize,
                            &symbol.dateCreated, &symbol.comment,   &symbol.maskColor,   &symbol.category,
                            &symbol.nbrOfColors, &symbol.longName};
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    // In the report-all mode only what the terminal shows counts as a difference.
    if (IsValidateAll())
        ref->inCompare = n == 0 || n == 6 || n == 7 || n == 10;
    return true;
}

// ---- bitmap --------------------------------------------------------------------------------

bool DSymbol::AllocBitmap(int32_t width, int32_t height)
{
    // A size from a file line or a frame is checked here, before anything is allocated.
    if (width <= 0 || height <= 0 || width > GetDisplayWidth() || height > GetDisplayHeight())
        return false;
    // The bitmap has 8 bits per pixel whatever the display's colour count, so a pixel holds a
    // palette index directly.
    HDIB dib = DibCreate(width, height, 8);
    if (!dib)
        return false;
    copyTerminalPalette(*dib);
    // Fills with index 1 on a two-colour display and with 15 on the others, the same indices that
    // serve as default mask colours for 2 and 16 colours.
    DibFill(*dib, displayColorCount() == 2 ? 1 : 15);
    SetDIB(std::move(dib));
    return true;
}

// Takes ownership of the bitmap and brings everything derived from it up to date. Null removes the
// picture and sets the sizes, the stride and the compiled size to 0. The bitmap is not checked or
// reduced here; callers do that first.
void DSymbol::SetDIB(HDIB dib)
{
    m_dib = std::move(dib);
    if (!m_dib) {
        xSize.SetValue(0);
        ySize.SetValue(0);
        m_rowStride = 0;
        SetSizeMember(0);
        return;
    }
    copyTerminalPalette(*m_dib);
    xSize.SetValue(uint32_t(DibWidth(*m_dib)));
    ySize.SetValue(uint32_t(DibHeight(*m_dib)));
    m_rowStride = DibStride(*m_dib);
    // Comes last, because the converter works out the size from this symbol and needs the new
    // picture and dimensions in place.
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    SetSizeMember(converter ? converter->GetCompiledSize(*this) : 0);
}

// Works on a reduced copy and stores it only when every step has succeeded, so after false the
// symbol still has its old picture. A null bitmap is a valid input: it clears the picture and
// gives true.
bool DSymbol::FitBitmapToTerminal(const DibBytes* dib)
{
    if (!dib) {
        SetDIB(nullptr);
        return true;
    }
    if (!DibIsWellFormed(*dib))
        return false;
    // Reduced first: the crop takes palette bitmaps only, and a picture of any depth
    // becomes one here.
    HDIB fitted = DibReduceToPalette(*dib, terminalPalette(), uint32_t(displayColorCount()), false);
    if (!fitted)
        return false;
    const int32_t width = DibWidth(*fitted);
    const int32_t height = DibHeight(*fitted);
    if (width > GetDisplayWidth() || height > GetDisplayHeight()) {
        // The crop takes the last column and row, not a width and height, hence the minus 1. A
        // picture 400 wide on a display 320 wide is cut to columns 0 to 319; a side that already
        // fits keeps its full length.
        fitted = DibCrop(*fitted, 0, 0, std::min(width, GetDisplayWidth()) - 1, std::min(height, GetDisplayHeight()) - 1);
        if (!fitted)
            return false;
    }
    SetDIB(std::move(fitted));
    return true;
}

// A file that cannot be read and a compressed bitmap give different results, so that the caller
// can tell them apart.
int32_t DSymbol::LoadFromFile(const std::string& path, bool dither)
{
    HDIB loaded = DibLoadFile(path);
    if (!loaded)
        return kLoadFailed;
    if (DibCompression(*loaded) != 0)
        return kLoadCompressed;
    const int32_t colors = displayColorCount();
    // The dither choice takes effect here; FitBitmapToTerminal reduces without dithering.
    if (colors > 2) {
        loaded = DibReduceToPalette(*loaded, terminalPalette(), uint32_t(colors), dither);
        if (!loaded)
            return kLoadFailed;
    }
    // Set before the fit, so that the new colour count is already in place when SetDIB has the
    // compiled size worked out.
    if (colors == 16)
        nbrOfColors.SetValue(kColors16);
    else if (colors == 256)
        nbrOfColors.SetValue(kColors256);
    if (!FitBitmapToTerminal(loaded.get()))
        return kLoadFailed;
    // The origin is recorded only after the picture has been taken over, so a failed load leaves
    // the old source and file name.
    source.SetValue(kSourceBitmapFile);
    filename.SetText(path);
    return kLoaded;
}

bool DSymbol::SaveToFile(const std::string& path) const
{
    return DibSaveFile(m_dib.get(), path) == kDibSaveDone;
}

// Takes one of the kColors values, not a number of colours; SetNbrOfColors takes the number. When
// the reduction fails, both the picture and the field stay as they were. Without a picture only
// the field changes.
bool DSymbol::SetColorCount(int32_t colors)
{
    if (m_dib) {
        const uint32_t count = colors == kColors2 ? 2 : colors == kColors16 ? 16 : 256;
        HDIB reduced = DibReduceToPalette(*m_dib, terminalPalette(), count, false);
        if (!reduced)
            return false;
        SetDIB(std::move(reduced));
    }
    nbrOfColors.SetValue(colors);
    return true;
}

// A number other than 2 or 256 is treated as 16 colours: 4 becomes kColors16, for example.
void DSymbol::SetNbrOfColors(int32_t colorCount)
{
    const int32_t value = colorCount == 2 ? kColors2 : colorCount == 256 ? kColors256 : kColors16;
    if (m_dib)
        SetColorCount(value);
    else
        nbrOfColors.SetValue(value);
}

// The reverse of SetNbrOfColors, with the same rule: a value that is neither kColors2 nor
// kColors256 reads as 16.
int32_t DSymbol::GetColorCount() const
{
    const int32_t value = const_cast<NbrOfColorsField&>(nbrOfColors).GetValue();
    return value == kColors2 ? 2 : value == kColors256 ? 256 : 16;
}

// Gives -1 when no colour is transparent. That is the case without a mask colour and on every
// two-colour display, even if a mask colour is set.
int32_t DSymbol::GetTransparentColor() const
{
    const uint32_t mask = maskColor.GetValue();
    if (mask == kNoMaskColor || displayColorCount() == 2)
        return -1;
    return int32_t(mask);
}

// Without a bitmap the answer is 0, which is also a valid palette index; the two cases look the
// same to the caller.
uint32_t DSymbol::GetPixel(uint32_t x, uint32_t y) const
{
    return m_dib ? DibGetPixel(*m_dib, x, y) : 0;
}

void DSymbol::SetPixel(uint32_t x, uint32_t y, uint32_t color)
{
    if (m_dib)
        DibSetPixel(*m_dib, x, y, color);
}

void DSymbol::Assign(const DSymbol& other)
{
    // Copying a symbol onto itself would replace its own picture while reading from it.
    if (&other == this)
        return;
    CopyBaseFrom(other);
    // The fields go before the picture, because SetDIB then overwrites the copied xSize and ySize
    // with those of the fitted bitmap, which may have been cropped.
    CopyFieldList(*this, other, &DSymbol::EnumerateFields);
    // A picture that cannot be fitted is copied unchanged. SetDIB has not run in that case, so the
    // row stride has to be taken over by hand.
    if (!FitBitmapToTerminal(other.m_dib.get())) {
        m_dib = DibCopy(other.m_dib.get());
        m_rowStride = other.m_rowStride;
    }
    SetSizeMember(other.GetSizeMember());
}

// ---- names ---------------------------------------------------------------------------------

int32_t DSymbol::GetMaxNameLength() const
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    return converter ? converter->GetMaxNameLength(false) : 0;
}

int32_t DSymbol::GetMaxLongNameLength() const
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    return converter && converter->IsLongNameSupported() ? converter->GetMaxNameLength(true) : 0;
}

// The long name wins only if the terminal supports it and it is not empty; otherwise the short
// name is shown.
std::string DSymbol::GetDisplayName() const
{
    if (longName.IsSupported() && !longName.Get().empty())
        return longName.Get();
    return name.Get();
}

int32_t DSymbol::GetDisplayNameLength() const
{
    return longName.IsSupported() ? GetMaxLongNameLength() : GetMaxNameLength();
}

// Each refused character becomes one underscore, so the length stays the same. Different texts can
// give the same result; MakeUniqueName settles that.
std::string DSymbol::SanitizeName(const std::string& text)
{
    std::string result = text;
    for (char& c : result)
        if (!IsSymbolNameChar(static_cast<unsigned char>(c)))
            c = '_';
    return result;
}

// Cleans the proposal and changes it to upper case. It is used as it stands if it has at most 8
// characters and is free; otherwise numbers are tried from 1 upwards until a name is free.
std::string DSymbol::MakeUniqueName(const std::string& proposal) const
{
    const std::string upper = upperOem(SanitizeName(proposal));
    if (upper.size() <= 8 && !SymbolExists(upper))
        return upper;
    for (uint32_t n = 1;; ++n) {
        const std::string digits = std::to_string(n);
        // Leaves room for the underscore and the digits within 8 characters. PUMPSTATION with n =
        // 1 keeps 6 characters and gives PUMPST_1; with n = 10 it keeps 5 and gives PUMPS_10. A
        // count of 7 or more digits keeps nothing of the name.
        const size_t keep = digits.size() < 7 ? 7 - digits.size() : 0;
        const std::string candidate = upper.substr(0, keep) + "_" + digits;
        if (!SymbolExists(candidate))
            return candidate;
    }
}

// ---- object protocol -----------------------------------------------------------------------

void DSymbol::CopyFrom(const DBase& other)
{
    // An object of another type is ignored and leaves this symbol unchanged.
    if (const auto* symbol = dynamic_cast<const DSymbol*>(&other))
        Assign(*symbol);
}

// The layout is the base part, the fields, a byte count and then the bitmap's bytes. Reading must
// follow the same order as storing.
void DSymbol::Serialize(BinaryArchive& archive)
{
    DBase::Serialize(archive);
    SerializeFieldList(archive, *this, &DSymbol::EnumerateFields);
    if (archive.IsStoring()) {
        // Header, palette and pixels lie one after the other in a single block, so their sizes add
        // up to the bytes to store. A count of 0 stands for no bitmap.
        const uint32_t count = m_dib ? uint32_t(DibHeaderSize(*m_dib) + DibPaletteSize(*m_dib) + DibImageSize(*m_dib)) : 0;
        archive.WriteUInt32(count);
        for (size_t done = 0; done < count; done += kArchivePiece)
            archive.WriteBytes(m_dib->data() + done, std::min<size_t>(kArchivePiece, count - done));
        return;
    }
    const uint32_t count = archive.ReadUInt32();
    if (count == 0) {
        SetDIB(nullptr);
        return;
    }
    // A count beyond the archive, or bytes whose header disagrees with them, are refused
    // before anything is allocated or replaced.
    if (count > archive.GetRemaining())
        throw ArchiveException(ArchiveException::EndOfFile, "the bitmap is longer than the archive");
    auto dib = std::make_unique<DibBytes>(count);
    for (size_t done = 0; done < count; done += kArchivePiece)
        archive.ReadBytes(dib->data() + done, std::min<size_t>(kArchivePiece, count - done));
    // The header is checked against the bytes before width and height are read from it. The old
    // picture is still in place when this throws, but the fields have already been read.
    if (!DibIsWellFormed(*dib) || DibWidth(*dib) <= 0 || DibHeight(*dib) <= 0)
        throw ArchiveException(ArchiveException::BadSchema, "the bitmap's header does not match its bytes");
    // The dimensions of the bitmap itself replace the xSize and ySize read with the fields.
    SetDIB(std::move(dib));
}

bool DSymbol::ExportFields(TextArchive& archive) const
{
    const bool fields = DBase::ExportFields(archive) && ExportFieldList(archive, *this, &DSymbol::EnumerateFields);
    if (!m_dib)
        return fields;
    // A 256-colour display gets the picture as chunk lines, the others as scan lines; ImportField
    // recognises both by the kind of line.
    return displayColorCount() == 256 ? WriteSymbolChunks(archive, *m_dib) : WriteSymbolScanLines(archive, *m_dib, displayColorCount());
}

bool DSymbol::ImportField(TextArchive& archive)
{
    const SymbolLineKind kind = GetSymbolLineKind(archive);
    if (kind == SymbolLineKind::None)
        return ImportFieldList(archive, *this, &DSymbol::EnumerateFields) || DBase::ImportField(archive);
    // The bitmap is created when the first picture line arrives, with the sizes read so far, so
    // the xSize and ySize lines must come before it. The result is null when AllocBitmap refuses
    // the size. Limiting the values to INT32_MAX keeps a huge size from turning negative in the
    // conversion.
    auto bitmap = [this]() -> DibBytes* {
        if (!m_dib)
            AllocBitmap(int32_t(std::min<uint32_t>(xSize.GetValue(), INT32_MAX)),
                        int32_t(std::min<uint32_t>(ySize.GetValue(), INT32_MAX)));
        return m_dib.get();
    };
    if (kind == SymbolLineKind::ScanLine)
        return ReadSymbolScanLine(archive, bitmap, displayColorCount());
    return ReadSymbolChunkLine(archive, bitmap);
}

// Each class answers for its own level and passes a higher one to its base, reduced by one; null
// ends the walk.
FieldEnumerator DSymbol::GetFieldEnumerator(int32_t level) const
{
    if (IsOwnFieldLevel(level))
        return &DSymbol::EnumerateFields;
    if (IsBelowFieldLevels(level))
        return nullptr;
    return DBase::GetFieldEnumerator(level - 1);
}

bool DSymbol::IsSupportedByTerminal() const
{
    return GetTOSymbolForCurrentTerminal() != nullptr;
}

// Without a converter the check fails, since nothing can say what the terminal accepts.
bool DSymbol::Check(DBase*)
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    if (!converter)
        return false;
    return ReportCheckResult(*this, CheckValidationCode(converter->CheckAll(*this, nullptr)));
}

bool DSymbol::IsEqualTo(const DBase& other) const
{
    const auto* symbol = dynamic_cast<const DSymbol*>(&other);
    if (!symbol)
        return false;
    // Equal fields are not enough: the row strides must match too. In normal mode a difference
    // here ends the comparison before the pictures are compared; in validate-all mode it goes on,
    // so that a differing bitmap is also reported.
    bool result = CompareFieldList(*this, other, &DSymbol::EnumerateFields) && m_rowStride == symbol->m_rowStride;
    if (!result && !IsValidateAll())
        return AddVerifyPointIfFailed(*this, result, std::string());
    // Two symbols without a bitmap are equal in their pictures.
    const bool bitmapsEqual = (!m_dib && !symbol->m_dib) || DibEqual(m_dib.get(), symbol->m_dib.get());
    if (!bitmapsEqual && IsValidateAll()) {
        // Named as the field differences are, so that the list says which symbol it is.
        std::string typeName;
        GetTypeDisplayName(typeName);
        AddVerifyPoint("Bitmap differs", typeName, this);
    }
    return AddVerifyPointIfFailed(*this, result && bitmapsEqual, std::string());
}

// With apply false the picture and the names are left alone here, and only the field list is
// asked.
bool DSymbol::OnTerminalChange(bool apply)
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    if (apply) {
        if (m_dib) {
            // The old picture is held aside while the fitted one is made, and is put back if the
            // fit fails, so a terminal change does not lose it.
            HDIB own = std::move(m_dib);
            if (!FitBitmapToTerminal(own.get()))
                m_dib = std::move(own);
        }
        if (converter) {
            // A negative limit is treated as 0, because the conversion to an unsigned size would
            // turn it into a huge one. With a limit of 8, a name of 11 characters loses its last
            // 3.
            const size_t limit = size_t(std::max(converter->GetMaxNameLength(false), 0));
            if (name.Get().size() > limit)
                name.SetText(name.Get().substr(0, limit));
            // Where case does not count, the name takes the case of the terminal's built-in names;
            // otherwise it keeps its own.
            if (converter->IsNameCaseInsensitive()) {
                if (converter->IsBuiltInNameUpperCase())
                    name.MakeUpperOem();
                else
                    name.MakeLowerOem();
            }
        }
    }
    const bool result = TerminalChangeFields(apply, *this, &DSymbol::EnumerateFields);
    // Runs after the fields have adapted, so an empty long name receives the short name as already
    // cut and changed in case.
    if (apply && longName.IsSupported() && longName.Get().empty() && !name.Get().empty())
        longName.SetText(name.Get());
    return result;
}

// The size is computed only while symbol sizing is on; otherwise the stored size stays.
void DSymbol::ComputeSize()
{
    if (IsSymbolSizing())
        DBase::ComputeSize();
}

void DSymbol::GetTypeDisplayName(std::string& text) const
{
    DBase::GetTypeDisplayName(text);
    text += " " + name.Get();
}

// Kept together on both passes: a symbol's picture and its lines on one page.
bool DSymbol::PrintKeepsTogether(PrintContext&, const PrintRange&)
{
    return true;
}

// Prints the picture, if there is one, then the name and the labelled lines. The first failure
// ends the printing and gives false.
bool DSymbol::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (m_dib && !page.PrintBitmap(*m_dib, DibWidth(*m_dib), DibHeight(*m_dib)))
        return false;
    // The name is kept in the OEM character set and is converted for the page.
    if (!page.PrintHeading(OemToAnsi(name.Get())))
        return false;
    std::string colors;
    nbrOfColors.GetText(colors);
    std::string sourceText;
    source.GetText(sourceText);
    const std::pair<uint32_t, std::string> lines[] = {
        {kSizeLabel, FormatC("%u, %u", xSize.GetValue(), ySize.GetValue())},
        {kColorsLabel, colors},
        {kFilenameLabel, FileTitle(filename.Get())},
        {kCommentLabel, comment.Get()},
        {kDateCreatedLabel, dateCreated.Get()},
        {kSourceLabel, sourceText},
    };
    for (const auto& [label, value] : lines) {
        // The colour count is joined to its label and the value column stays empty; the other
        // lines pass label and value separately.
        const std::string text = label == kColorsLabel ? LoadResString(label) + " " + value : LoadResString(label);
        if (!page.PrintLabelValueMode(text, label == kColorsLabel ? std::string() : value, PrintContext::kLineMode))
            return false;
    }
    return true;
}

} // namespace td
