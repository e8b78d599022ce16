#pragma once
// The project: everything one terminal application consists of. It carries the
// project-wide settings as fields, owns the terminal model object, the PLC drivers of
// controllers 1, 2 and 8 with their configuration copies, and one instance of every
// project part. Other code reaches the current project through ProjectAccessors.h.
//
// The parts that other subsystems build (settings, lists, text libraries, ...) are
// created through the type registry; a type whose class is not registered in the program
// (a test program built without it) is held as a GenericProjectPart of that type.

#include "core/DBase.h"
#include "core/DDataField.h"
#include "core/fields/DFColor.h"
#include "core/fields/DFFont.h"
#include "core/fields/DFLineWidth.h"
#include "core/fields/DFPattern.h"
#include "driverhost/ProjectTest.h"
#include "objects/lists/LanguageProject.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace td {

class CDriverSelection;
class DColorScheme;
class BlockDiagram;
class BlockReferenceSink;
class PrintLayout;
struct PrintOptions;
struct DRect;
class CPLCDriver;
class CRefIOTable;
class DUnicodeCharacters;
class DDriverConfig;
class IONamingDrvInt;
class DMultiLangString;
class DSetupMultiLanguage;
class DGraphicBlock;
class DTextBlock;
class Terminal;
class TransferMessage;
struct TransferOptions;

// Replaces every colour of the object's fields above the field's highest index by the
// nearest of the 16 basic colours; true when one changed.
bool ReduceObjectColors(DBase& object);

// A driver version (bits 16-23 major, 8-15 minor, 0-7 build) as "major.minor" with two
// minor digits, followed by ".build" when the build is not 0.
std::string FormatDriverVersion(int32_t version);

class DProject : public DBase, public LanguageProject {
public:
    static constexpr int32_t kTypeId = 15;

#define TD_PROJECT_FIELD(Name, Type, Keyword)                                                      \
    class Name : public Type {                                                                     \
    public:                                                                                        \
        const char* GetKeyword() const override { return Keyword; }                                \
    };
    TD_PROJECT_FIELD(SupportsLoadableField, DBoolean, "SupportsLoadable")
    TD_PROJECT_FIELD(PLCDriverField, DString, "PLCDriver")
    TD_PROJECT_FIELD(PLCProtocolField, DString, "PLCProtocol")
    TD_PROJECT_FIELD(PLCModelField, DString, "PLCModel")
    TD_PROJECT_FIELD(PatternField, DFPattern, "Pattern")
    TD_PROJECT_FIELD(TextBlockFontSizeField, DUnsigned, "TextBlockFontSize")
    TD_PROJECT_FIELD(GraphBlockZoomField, DUnsigned, "GraphBlockZoom")
    TD_PROJECT_FIELD(DefaultObjectBgColorField, DFColor, "DefaultObjectBgColor")
    TD_PROJECT_FIELD(DefaultObjectFgColorField, DFColor, "DefaultObjectFgColor")
    TD_PROJECT_FIELD(IONamingField, DString, "IONaming")
    TD_PROJECT_FIELD(TerminalField, DString, "Terminal")
    TD_PROJECT_FIELD(CtrlUnitField, DString, "CtrlUnit")
    TD_PROJECT_FIELD(CtrlUnitVersionField, DString, "CtrlUnitVersion")
    TD_PROJECT_FIELD(DistrCompanyField, DString, "DistrCompany")
    TD_PROJECT_FIELD(ProductNameField, DString, "ProductName")
    TD_PROJECT_FIELD(ProductVersionField, DString, "ProductVersion")
    TD_PROJECT_FIELD(ColorSchemeField, DString, "ColorScheme")
    TD_PROJECT_FIELD(ShowTerminalAroundField, DBoolean, "ShowTerminalAround")
    TD_PROJECT_FIELD(UseridField, DString, "Uid")
    TD_PROJECT_FIELD(PasswordField, DString, "Pwd")
    TD_PROJECT_FIELD(TCPIPAddressField, DString, "TCPIPAdress")
    TD_PROJECT_FIELD(TCPIPTransferPortField, DUnsigned, "TCPIPTransferPort")
    TD_PROJECT_FIELD(TCPIPMACCtrlPortField, DUnsigned, "TCPIPMACCtrlPort")
    TD_PROJECT_FIELD(DefaultJDTPStationField, DUnsigned, "DefaultJDTPStation")
    TD_PROJECT_FIELD(UseAlarmStackField, DBoolean, "UseAlarmStack")
    TD_PROJECT_FIELD(PLCDriver2Field, DString, "PLCDriver2")
    TD_PROJECT_FIELD(PLCProtocol2Field, DString, "PLCProtocol2")
    TD_PROJECT_FIELD(PLCModel2Field, DString, "PLCModel2")
    TD_PROJECT_FIELD(IONaming2Field, DString, "IONaming2")
    TD_PROJECT_FIELD(ReUseIndexField, DBoolean, "ReUseIndex")
#undef TD_PROJECT_FIELD
    // A display option of the models whose terminal options have the reverse display.
    class ReverseField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "Reverse"; }
        bool IsSupported() const override;
    };

    // The parts a project owns, in the order they are created.
    enum class Part : size_t {
        Setup,
        Password,
        Blocks,
        Alarms,
        TimeChannels,
        FunctionKeys,
        Leds,
        Symbols,
        AlarmGroups,
        TextLibrary,
        DocHeader,
        PrintSettings,
        BlockDiagramSettings,
        TextStrips,
        IONameList1,
        IONameList2,
        IONameList8,
        Macros,
        RecipeSignals,
        DataExchange,
        DataLoggers,
        Count
    };

    // The type id of a part's class.
    static int32_t GetPartTypeId(Part part);

    // A new project for the model and driver of the user's last choice (see DProject.cpp).
    DProject();
    // A project for a model id and the driver of controller 1; controller 2 gets none.
    DProject(int32_t modelId, const CDriverSelection* driver1);
    // A project to read a project file into: the model of a new project, for which its
    // parts are made until the file names its own, and no driver, since the file binds the
    // drivers it names. Opening no default driver first spares loading it and a question
    // about it when it is not installed.
    static std::unique_ptr<DProject> MakeReadTarget();
    ~DProject() override;
    DProject(const DProject&) = delete;
    DProject& operator=(const DProject&) = delete;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Creates every owned part; true only when each could be built and is valid.
    bool CreateParts(int32_t blockMode);
    // Makes every part anew for the terminal now installed, with the block mode of
    // CreateParts; what the parts held is dropped. A file read gives the parts it lacks
    // the defaults of its own model this way.
    bool RemakeParts();
    // The part of a kind; null before CreateParts.
    DBase* GetPart(Part part) const { return m_parts[static_cast<size_t>(part)].get(); }

    // --- terminal and controller drivers ---------------------------------------------
    Terminal* GetTerminal() const { return m_terminal.get(); }
    // Installs the terminal and returns the old one to the caller (drop it to delete it).
    std::unique_ptr<Terminal> SetTerminal(std::unique_ptr<Terminal> terminal);
    // Driver of controller 1, 2 or 8; null for any other number.
    CPLCDriver* GetPlcDriver(int32_t controller) const;
    // Installs driver n (1, 2, 8) and returns the old one to the caller. A driver for a
    // controller the model lacks is closed at once and the slot stays empty.
    std::unique_ptr<CPLCDriver> SetPlcDriver(std::unique_ptr<CPLCDriver> driver, int32_t controller);
    DDriverConfig* GetDriverConfig(int32_t controller) const;
    // The IO naming of controller 1, 2 or 8; null for any other number.
    IONamingDrvInt* GetControllerIONaming(int32_t controller) const;
    // The terminal's model id (when there is a terminal) and driver n's selection (empty
    // without the driver); true when both exist.
    bool GetDriverSelection(int32_t* modelId, CDriverSelection* selection, int32_t controller) const;
    // The model's name in the edition's catalogue (the model's own name when the catalogue
    // does not offer it; empty without a terminal) and driver
    // n's description: protocol "/" PLC model, a blank and the driver's version; true when
    // the terminal and driver n exist.
    bool GetDriverDescription(std::string* modelName, std::string* text, int32_t controller) const;
    // Creates the terminal of modelId and binds the drivers of the selections; false and
    // nothing changed when the model cannot be created. A driver that cannot be loaded is
    // replaced by the catalogue's first one after a message; without any, the message is
    // followed by a UserException.
    bool SetTerminalAndDrivers(int32_t modelId, const CDriverSelection* selection1,
                               const CDriverSelection* selection2);
    // Opens and installs the driver of one controller; see DProject.cpp.
    bool BindDriver(const CDriverSelection* selection, int32_t controller);
    int32_t GetDefaultDriverIndex() const;
    void SetDefaultDriverIndex(int32_t controller) { m_defaultDriverIndex = controller; }
    // Whether an IO address entry has offered the internal-variables driver's configuration.
    bool HasOfferedInternalConfig() const { return m_internalConfigOffered; }
    void SetOfferedInternalConfig() { m_internalConfigOffered = true; }
    bool IsReceiving() const { return m_receiving; }
    void SetReceiving(bool receiving) { m_receiving = receiving; }
    // The portrait flag the terminal reported in its settings during an upload (0 when
    // it reported none), which the upload compares with the model's orientation.
    int32_t GetUploadedOrientation() const { return m_uploadedOrientation; }
    void SetUploadedOrientation(int32_t portrait) { m_uploadedOrientation = portrait; }

    // --- the download (ProjectDownload.cpp) --------------------------------------------
    // Sends what the options choose to the terminal the message is open on, this project
    // current meanwhile; true when it ended ready (status 36), else the status says why
    // (37 stopped, 38 failed, 39 no reply). Refused, nothing sent, while the message runs
    // a transfer (status 4-35).
    bool Download(TransferMessage& message, const TransferOptions& options);
    // The steps of the download: each true on success; on failure status 38 unless said
    // otherwise.
    // "VQ": the terminal's answer becomes the message's terminal version text; with
    // checkVersion a differing terminal stops after the user's Yes, a mismatching one
    // after a message.
    bool SendVersionQuery(TransferMessage& message, const TransferOptions& options);
    bool SendDesignerInfo(TransferMessage& message);
    bool SendCompleteProjectStart(TransferMessage& message);
    // "SC" with the computer's local time; a terminal that does not acknowledge it leaves
    // the status alone, so the download goes on without the clock.
    bool SendClock(TransferMessage& message);
    bool SendEraseTrends(TransferMessage& message);
    bool SendEraseRecipes(TransferMessage& message);
    bool SendEraseAlarms(TransferMessage& message);
    bool SendEraseSymbols(TransferMessage& message);
    // Writes the EOT frame without waiting; a modem-transfer terminal then sends a frame
    // that is acknowledged.
    bool FinishDownload(TransferMessage& message);
    // The transfer dialog's mode and speed messages, sent after a break of `pulses` pulses.
    bool SendTransferMode(TransferMessage& message, int32_t pulses);
    bool SendRunMode(TransferMessage& message, int32_t pulses);
    bool SendBaudRate(TransferMessage& message, uint32_t baudRate, int32_t pulses);

    // --- the driver exchanges of a download and an upload ----------------------------
    // Stop: sets the message's cancel flag and returns the message.
    TransferMessage* CancelTransfer(TransferMessage* message);
    // mode: 0 never, 1 always, 2 automatic. True when the image of driver n must be sent.
    bool CheckDriver(TransferMessage& message, CPLCDriver* driver, int32_t mode, int32_t controller);
    // slot: 1 driver 1 alone, 0 driver 1 followed by driver 2, 2 driver 2 alone.
    bool SendDriverImage(TransferMessage& message, CPLCDriver* driver, int32_t slot);
    bool SendDriverSettings(TransferMessage& message, int32_t slot);
    bool SendDriverConfig(TransferMessage& message, int32_t controller);
    // One received "DC" frame of an upload.
    bool ReceiveDriverConfig(TransferMessage& message);

    // --- upload and verify (DProjectUpload.cpp) -------------------------------------------
    // Reads the terminal's project into this one. keepLayout (the verify) takes the progress
    // base from this project's size and leaves the objects where they are; otherwise the base
    // is the terminal's project memory and the objects are fitted to the screen. This project
    // changes only after a complete receive and fix-up; true with status 36.
    bool Upload(TransferMessage& message, const TransferOptions& options, bool keepLayout);
    // True when the terminal's project equals this one; differences go to the verification
    // list.
    bool Verify(TransferMessage& message, const TransferOptions& options);
    // The receiving side proper: this project describes the connection, target is filled.
    // False, nothing changed, while the message runs a transfer (status 4-35).
    bool ReceiveProject(TransferMessage& message, const TransferOptions& options, DProject* target,
                        bool totalFromProject);
    // Reads only the text libraries; a failed read leaves this project's library as it was.
    bool ReceiveTextLibraries(TransferMessage& message, const TransferOptions& options);
    // Takes into received what the terminal does not send back (status 34); false when the
    // transfer was stopped meanwhile.
    bool FixUpReceivedProject(TransferMessage& message, const TransferOptions& options, DProject& received);
    // The "KD" and "ML" requests; false with status 38 without an ACK.
    bool RequestProjectUpload(TransferMessage& message);
    bool RequestLibraryUpload(TransferMessage& message);
    // A received "PR" frame: status 5, the progress base and the four information values,
    // which nothing uses.
    bool ReceiveProjectInfo(TransferMessage& message);
    // Reads past a received "DS" frame.
    bool SkipDriverSettings(TransferMessage& message);
    // Moves the function objects received behind a graphic block's objects into the
    // function containers of the objects whose ObjectId they carry.
    void AttachReceivedFunctions(DGraphicBlock& block);
    // The message's counters, reply time-out (4000 ms), direction (idle) and retries (3) as
    // a transfer dialog opens or its settings change.
    void PrepareTransfer(TransferMessage& message);

    // The IO references of what is selected in the active child view of the shell go into
    // table; the view's answer, 0 when no view with a selection is active.
    int32_t RouteToActiveView(CRefIOTable& table);

    // The 16-bit number of the last object with attached functions of a download.
    uint16_t NextFunctionNumber() { return ++m_functionCounter; }
    uint16_t GetFunctionCounter() const { return m_functionCounter; }
    void ResetFunctionCounter() { m_functionCounter = 0; }

    // --- language tables (DProjectLanguages.cpp) ----------------------------------------
    CLangTool& GetLangTool() override { return *m_langTool; }
    // The project's terminal Unicode font.
    DUnicodeCharacters& GetUnicodeCharacters() { return *m_unicodeCharacters; }
    CLangChange& GetLangChange() override { return *m_langChange; }
    DTextLibrary* GetTextLibrary() const override;
    DBase* GetSetupMultiLanguage() const override;
    bool IsMultiLanguageOn() override;
    bool IsUnicodeTextMode() override;
    bool IsReuseIndexOn() const override { return reUseIndex.GetValue(); }
    bool IsConvertingToMultiLanguage() const override { return m_converting; }
    uint32_t GetLanguageIdentity() const override { return m_languageIdentity; }
    // Rebuilds the maps of user, built-in and system language tables from the library;
    // the current language stays while it exists, else the first one becomes current; the
    // settings' Enable follows whether a user language exists.
    void RebuildLanguageTables();
    DTextLibraryTable* GetCurrentTextTable() override;
    DTextLibraryTable* GetTextTable(int32_t index) override;
    DTextLibraryTable* GetTextTable1200(int32_t index);
    DTextLibraryTable* GetTextTable1100(int32_t index);
    DTextLibraryTable* GetFirstSystemTable();
    int32_t GetTextTableCount() override;
    int32_t GetSystemLanguageCount();
    int32_t GetCurrentLanguageIndex() const { return m_currentIndex; }
    int32_t SetCurrentLanguage(int32_t index, bool adjust);
    // Makes the language current that was current when the file was saved (read from its
    // project section), when the file names one that exists; a file without it keeps the
    // first language.
    void RestoreSavedLanguage();
    // A new user language copying copyFrom (else the current language), its name in OEM
    // bytes as every table name; its index, or after a message -6 name too long, -5 empty,
    // -2 ten languages, -1 name used.
    int32_t AddLanguage(const DTextLibraryTable* copyFrom, const std::string& name) override;
    // The checks of a new user language's name (OEM bytes, trimmed first) when the project
    // would have `languages` languages before it: after a message -6 name too long, -5
    // empty, -2 ten languages; -1 (without a message) a user language has the name; else 0.
    int32_t CheckLanguageName(const std::string& name, size_t languages);
    bool RemoveLanguage(int32_t index) override;
    // Removes the text blocks and empties the alarms' mail recipients; the views hear
    // hint 4.
    void ApplyUnicodeRestrictions() override;
    // -4 nothing to copy, -3 no user language of that name, others as AddLanguage.
    int32_t AddSystemLanguage(const DTextLibraryTable* copyFrom, const std::string& name) override;
    void RemoveSystemLanguage(int32_t index) override;
    bool GetLibraryText(int32_t textNo, std::string& text, std::u16string& wtext, bool& isUnicode,
                        int32_t tableIndex = -1) override;
    bool GetSystemLibraryText(int32_t textNo, std::string& text, std::u16string& wtext, bool& isUnicode,
                              int32_t tableIndex = -1) override;
    int32_t GetMaxTextLength(int32_t textNo) override;
    bool SetLangText(int32_t textNo, std::string_view text, int32_t tableIndex = -1) override;
    bool SetLangTextW(int32_t textNo, std::u16string_view text, int32_t tableIndex = -1) override;
    bool SetLibraryText(int32_t textNo, std::string_view text, int32_t tableIndex = -1) override;
    bool SetLibraryTextW(int32_t textNo, std::u16string_view text, int32_t tableIndex = -1) override;
    bool SetSystemLibraryText(int32_t textNo, std::string_view text, int32_t tableIndex = -1) override;
    bool SetSystemLibraryTextW(int32_t textNo, std::u16string_view text, int32_t tableIndex = -1) override;
    int32_t AddLibraryText(std::string_view text, bool reuse) override;
    int32_t AddLibraryTextW(std::u16string_view text, bool reuse) override;
    int32_t CopyLibraryText(int32_t textNo) override;
    uint32_t GetTextRemovals(int32_t textNo) const override;
    void RemoveLibraryText(int32_t textNo);
    void ConvertToMultiLanguage();
    // Removes the texts of the current language that no multi-language text refers to,
    // from every user language; with keepLowest the current table's lowest-numbered text
    // stays. True when a text was removed (only then is the project modified).
    bool RemoveUnusedLibraryTexts(bool keepLowest = false);
    // The same, keeping the texts of the numbers in kept whether used or not.
    bool RemoveUnusedLibraryTexts(const std::set<uint32_t>& kept);
    // The numbers of the current language's texts.
    std::set<uint32_t> LibraryTextNumbers();
    void ReloadLanguageTexts();
    // Appends every multi-language text field of the project to fields, in this order:
    // for each block the texts of its text and graphic objects (a group's leaves in its
    // place) and the key labels of the model's label keys; each alarm's group name and the
    // texts of its objects; the texts of the message libraries; the alarm groups' names;
    // the alarm banners' group names; the time channels' texts. When owners is given it
    // receives, at the same position, the object that owns each field: the text or
    // graphic object (the leaf, not its group), the block's key field, the alarm, the
    // library text, the alarm group, the banner or the time channel.
    void CollectMultiLangFields(std::vector<DMultiLangString*>& fields, std::vector<DBase*>* owners) const;
    // The fields of CollectMultiLangFields without their owners.
    std::vector<DMultiLangString*> CollectMultiLangTexts() const;
    // The multi-language texts of one object of a block or an alarm, in the same walk (a
    // group's leaves in its place).
    static std::vector<DMultiLangString*> CollectObjectTexts(DBase& object);
    // Re-lays the language texts after the texts changed (once per change).
    void AdjustMultiLanguageTexts();

    // --- object protocol --------------------------------------------------------------
    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override;
    bool IsSupportedByTerminal() const override { return true; }
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    int32_t GetSize() const override;
    // The whole-project check (DProjectCheck.cpp): prepares the texts and the control unit,
    // checks every part, then the rules that span parts. Under the project test every rule
    // runs and each failure adds a test point; otherwise the checks that follow a failure
    // are skipped except size, trends, dual drivers and Unicode.
    bool Check(DBase* context) override;
    // The trend objects of all graphic blocks.
    int32_t CountTrends() const;
    // Whether the project's trends and that many more stay within the number the
    // terminal keeps (none set: no limit).
    bool HasRoomForTrends(int32_t added) const;
    // The archive form of the clipboard and the document: fields, then the parts in a
    // fixed order. Loading makes this project current for its duration.
    void Serialize(BinaryArchive& archive) override;
    void ComputeSize() override;
    // The terminal change (DProjectTerminalChange.cpp): every part adapts to the current
    // terminal; with apply false nothing changes and the answer says whether it would.
    bool OnTerminalChange(bool apply) override;
    bool ConvertIOToNewDriver() override;
    // Hands the table the IO fields of setup, blocks, alarms, time channels, function keys,
    // macros, recipe signals, data exchange, data loggers, LEDs, alarm groups, passwords,
    // the driver configurations of controllers 1, 2 and 8 and the IO name lists 1 and 2,
    // in that order; false at the first part that fails (DProjectIOReferences.cpp).
    bool CollectIOReferences(CRefIOTable& table) override;
    // The model change of the project settings: the new terminal and drivers, then every
    // part adapts with the old terminal as the previous one. A Cancel in the progress
    // window puts terminal, drivers and contents back as they were; false then, and when
    // the model cannot be made.
    bool ChangeTerminalModel(int32_t modelId, const CDriverSelection* selection1,
                             const CDriverSelection* selection2);
    // The driver change of controller 1 or 2: the IO of the project follows from the old
    // driver's notation to the new one. False when the driver cannot be opened or a part
    // failed to convert.
    bool ChangePlcDriver(const CDriverSelection& selection, int32_t controller);
    // --- documentation print (ProjectPrint.cpp) -----------------------------------------
    // Draws the terminal's front for the fly-leaf on the area of the page being drawn and
    // gives the screen's rectangle on the page and its scale (device units per display
    // pixel); without a front picture the screen is centred on the area. An empty rectangle
    // without a terminal.
    DRect DrawTerminalFront(PrintLayout& page, const DRect& area, double& scale) const;
    // The documentation body: the fly-leaf (part 0) with the document's title, the
    // contents page, then each chosen section (the IO name lists, blocks, lists, setup, the
    // cross reference, the block diagram, the test list, text strips) in its own part of
    // the layout; a list section only when the list is not empty. The counting pass first
    // rebuilds the cross reference, the block diagram and the test list it prints. False
    // when a section stopped (a refused line, or the page being output is done).
    bool PrintDocumentation(PrintLayout& page, CPageData& layout, const PrintOptions& options,
                            const std::string& title);
    // The fly-leaf: the document's name, the terminal's front and on it the start block.
    bool PrintFlyLeaf(PrintLayout& page, CPageData& part, const std::string& title);
    // The contents, in part 1 of the document's layout: one line per section the body
    // prints, its title, a tab and the page its part starts on.
    bool PrintContents(PrintContext& page, CPageData& document, const PrintOptions& options);
    // Bold prompts and pictures as the project's print settings say.
    void PreparePrint(PrintLayout& page) const;
    // The page header as the print settings place it, on the page being output of a
    // document of pageCount pages.
    void DrawPageHeader(PrintLayout& page, const std::string& title, int32_t pageCount) const;
    // Every part's block jumps into the diagram; true when any part reported one.
    bool AddDiagramReferences(BlockReferenceSink& diagram) override;

    // --- colour scheme (ColorSchemeFile.cpp) -------------------------------------------
    // The scheme the objects' colours follow; null when the project uses none.
    DColorScheme* GetColorScheme() const { return m_colorScheme.get(); }
    // Drops the scheme in use, then loads the scheme file of the OEM name for a terminal
    // with a colour display. False and no scheme for "[Current default]" and a name that
    // would leave the colour folder (ColorScheme emptied), and without a colour terminal or
    // a readable file (ColorScheme keeps the name).
    bool LoadColorScheme(std::string name);
    // The scheme the user chose for the project (OEM name): loaded as LoadColorScheme does,
    // but a scheme that could not be loaded leaves ColorScheme empty, so that the project
    // names no scheme it does not follow. An empty name clears the scheme.
    bool SetColorScheme(const std::string& name);
    // True for "[Current default]" and a name whose scheme file can be read.
    bool ColorSchemeFileExists(const std::string& name) const;
    // Colours above the display's highest index become their nearest basic colour.
    bool ReduceColors();
    bool RefitAllBlocks();
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;

    // Fields.
    SupportsLoadableField supportsLoadable;
    PLCDriverField plcDriver;
    PLCProtocolField plcProtocol;
    PLCModelField plcModel;
    DFFont font;
    PatternField pattern;
    DFLineWidth lineWidth;
    TextBlockFontSizeField textBlockFontSize;
    GraphBlockZoomField graphBlockZoom;
    DefaultObjectBgColorField defaultObjectBgColor;
    DefaultObjectFgColorField defaultObjectFgColor;
    IONamingField ioNaming;
    TerminalField terminalName;
    CtrlUnitField ctrlUnit;
    CtrlUnitVersionField ctrlUnitVersion;
    ReverseField reverse;
    DistrCompanyField distrCompany;
    ProductNameField productName;
    ProductVersionField productVersion;
    ColorSchemeField colorScheme;
    ShowTerminalAroundField showTerminalAround;
    UseridField userId;
    // The TCP/IP transfer password; the transfer dialog leaves it empty unless the user
    // chose to save it in the project.
    PasswordField password;
    TCPIPAddressField tcpipAddress;
    TCPIPTransferPortField tcpipTransferPort;
    TCPIPMACCtrlPortField tcpipMacCtrlPort;
    DefaultJDTPStationField defaultJdtpStation;
    UseAlarmStackField useAlarmStack;
    PLCDriver2Field plcDriver2;
    PLCProtocol2Field plcProtocol2;
    PLCModel2Field plcModel2;
    IONaming2Field ioNaming2;
    ReUseIndexField reUseIndex;
    // The name file of controller 8: kept like the other two, never in project files.
    IONaming2Field ioNaming8;

private:
    struct ReadTarget {};
    explicit DProject(ReadTarget);

    static size_t driverSlot(int32_t controller);
    void initFields();
    void clearValidWithoutTerminalOrDriver();
    // Runs step on every text block of the block list, in number order.
    void forEachTextBlock(const std::function<void(DTextBlock&)>& step);
    // The first driver the catalogue lists for the model, after the message that the
    // selection could not be loaded; throws UserException when there is none.
    std::unique_ptr<CPLCDriver> openReplacementDriver(const CDriverSelection& selection, int32_t modelId);
    // The final status of a transfer that did not end ready: 37 (after the EOT frame) on
    // Stop, 39 when the last exchange got no reply, else 38.
    void endUnfinishedTransfer(TransferMessage& message);
    // The user's answer when the orientation the terminal reported differs from the model's:
    // false (status 38) when the upload is to stop.
    bool acceptOrientation(TransferMessage& message);
    uint32_t projectMemorySize() const;
    // Version query, designer information and request, then every frame to the EOT: into
    // target, or with target null the "TL" frames alone into library. False with the
    // final status (37, 38 or 39) when the EOT did not come.
    bool receiveFrames(TransferMessage& message, const TransferOptions& options, DProject* target,
                       DTextLibrary* library, uint32_t totalBytes);
    // One received frame handed to the part its type names.
    void receiveFrame(TransferMessage& message, int32_t type, bool loadable);
    // The upload's driver query: driver 1 and 2 become those the terminal reports.
    void adoptTerminalDrivers(TransferMessage& message);
    void fixUpSymbols(DProject& received) const;
    void fixUpSetup(DProject& received) const;
    // The download's walk from the version query to the end frame; false when a step
    // ended it.
    bool downloadSteps(TransferMessage& message, const TransferOptions& options);
    bool sendImageBytes(TransferMessage& message, const std::string& image, uint32_t address, uint16_t& crc,
                        uint32_t& sent, uint32_t total);

    std::unique_ptr<Terminal> m_terminal;
    // The sections the documentation body prints, in its order (ProjectPrint.cpp).
    struct PrintedSection {
        std::string title;
        std::function<bool(PrintContext&, CPageData&)> print;
    };
    std::vector<PrintedSection> printedSections(const PrintOptions& options);
    void collectPrintLists(const PrintOptions& options, PrintLayout& page);
    // The diagram of the project's blocks and jumps, its metrics measured on the page.
    std::unique_ptr<BlockDiagram> buildBlockDiagram(PrintLayout& page);
    void drawStartBlock(PrintLayout& page, const DRect& screen);
    // The text block's screen as the terminal shows it: the cells of its screen size (the
    // display's text grid when it has none) in the display's pixels, the glyphs of the
    // editing character set's code page, the block's colours on the display.
    std::vector<uint8_t> textScreenPicture(DTextBlock& block);

    std::unique_ptr<DColorScheme> m_colorScheme;
    // What the last counting pass of a print collected: the cross reference, the block
    // diagram and the test list.
    std::unique_ptr<CRefIOTable> m_printXRef;
    std::unique_ptr<BlockDiagram> m_printDiagram;
    std::unique_ptr<CTestPointArray> m_printTestList;
    std::array<std::unique_ptr<CPLCDriver>, 3> m_drivers;
    std::array<std::unique_ptr<DDriverConfig>, 3> m_driverConfigs;
    std::array<std::unique_ptr<IONamingDrvInt>, 3> m_ioNamings;
    std::array<std::unique_ptr<DBase>, static_cast<size_t>(Part::Count)> m_parts;
    int32_t m_blockMode = 0;  // as CreateParts was given it
    // The language objects and the maps of the language tables (the library owns them).
    DSetupMultiLanguage* setupMultiLanguage() const;
    // Copying and comparing see the texts as they are held, not through the languages.
    void switchOffMultiLanguage() const;
    void ensureLanguageTables();
    bool languageTablesMatchLibrary() const;
    // The lowest free text number from 1 of the current table (0 means no reference).
    int32_t nextFreeTextNumber();
    int32_t addLibraryText(std::string_view text, std::u16string_view wtext, bool reuse, bool wideSource);
    // Stores both forms of a text under its number in one user language table.
    bool setLibraryText(int32_t textNo, std::string_view text, std::u16string_view wtext, int32_t tableIndex,
                        bool addMissing);
    // Stores both forms of a text under its number in the table, replacing the entry there
    // or, when addMissing, adding one; false when nothing was stored.
    bool storeText(DTextLibraryTable* table, int32_t textNo, std::string_view text, std::u16string_view wtext,
                   bool addMissing);
    // -6, -5, -2 or 0 after the checks every new language name passes (languages: how
    // many the group holds).
    int32_t checkLanguageName(const std::string& name, size_t languages);
    // A language table copying source, added to the library; null when it cannot be.
    DTextLibraryTable* addLanguageTable(const DTextLibraryTable* source, uint32_t number, const std::string& name);
    std::unique_ptr<CLangTool> m_langTool;
    std::unique_ptr<DUnicodeCharacters> m_unicodeCharacters;
    std::unique_ptr<CLangChange> m_langChange;
    std::map<int32_t, DTextLibraryTable*> m_userTables;
    std::map<int32_t, DTextLibraryTable*> m_builtInTables;
    std::map<int32_t, DTextLibraryTable*> m_systemTables;
    bool m_tablesBuilt = false;
    int32_t m_currentIndex = -1;
    // The current language the project file named; -1 when it named none.
    int32_t m_savedLanguage = -1;
    DTextLibraryTable* m_currentTable = nullptr;
    DTextLibraryTable* m_secondTable = nullptr;
    int32_t m_lastTextAdded = 0;
    // How often each text number's text was removed (GetTextRemovals).
    std::map<int32_t, uint32_t> m_textRemovals;
    bool m_converting = false;
    uint32_t m_languageIdentity = 0;
    int32_t m_defaultDriverIndex = 1;
    bool m_receiving = false;
    int32_t m_uploadedOrientation = 0;
    bool m_internalConfigOffered = false;
    uint16_t m_functionCounter = 0;
    // What ReceiveDriverConfig keeps from one frame of a message to the next.
    int32_t m_receivedController = 1;
    std::string m_receivedConfig;
};

} // namespace td
