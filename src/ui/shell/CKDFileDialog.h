#pragma once
// The program's open and save dialog on the toolkit's own (non-native) file dialog: a
// filter list built one entry at a time, a list of accepted extensions that the chosen
// name must carry, a test that the chosen file can be created, a file type box that follows
// the typed name's extension, a name field that follows the chosen type, a Help button
// and, where asked for, the choice of a text file's encoding.

#include <QFileDialog>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;

namespace td {

class CKDFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // Dialog flags the program passes (the values of the common dialog's flags).
    enum Flag : uint32_t {
        OverwritePrompt = 0x2,
        HideReadOnly = 0x4,
        NoChangeDir = 0x8,
        PathMustExist = 0x800,
        FileMustExist = 0x1000,
    };

    CKDFileDialog(bool open, const std::string& defaultExtension, const std::string& fileName, uint32_t flags,
                  QWidget* parent = nullptr);

    int DoModal() { return exec(); }

    // Appends a filter; with makeDefault it gives the default extension and is selected.
    void AddFilter(const std::string& description, const std::string& pattern, bool makeDefault);
    // An extension with its dot (".hna") that a chosen name may carry.
    void AddAllowedExtension(const std::string& extension);
    void AddFlags(uint32_t flags);
    // The folder the dialog starts in; the working folder when it is empty or missing.
    void SetInitialDir(const std::string& folder);
    // The folder of path (no trailing separator unless it is the root).
    void SetInitialDirFromPath(const std::string& path);
    // The folder of the chosen file, in the same form.
    std::string GetChosenFolder() const;
    // The chosen file's full path.
    std::string GetPathName() const;
    void SetFileName(const std::string& text);
    void SetTitle(const std::string& text);
    void SetTitleFromString(uint32_t id);
    // Selects the filter with this one-based number.
    void SelectFilter(int index);

    // The description and pattern pairs of a filter text in the form the string table holds
    // ("Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||"); "*.*" becomes "*", as a name
    // here needs no dot to be any file.
    static std::vector<std::pair<std::string, std::string>> SplitFilterText(const std::string& text);

    // True when the file exists, the path holds "*" or "?" (a filter, not a name), or a new
    // file of that path can be created (it is created and removed again).
    static bool CanCreateFile(const std::string& path);
    // The selected filter's pattern from its first dot on (".hna" of "*.hna").
    std::string GetSelectedExtension() const;
    // Selects the first filter whose extension equals extension ignoring case (true), else
    // the first filter (false).
    bool SelectFilterByExtension(const std::string& extension);
    std::string GetFileNameText() const;
    // A text that begins with a dot gets "*" in front (".hna" shows "*.hna").
    void SetFileNameText(const std::string& text);

    const std::string& GetDefaultExtension() const { return m_defaultExtension; }

    // Text file encodings of the "Encoding:" choice.
    enum Encoding : int32_t { Oem = 0, Ansi = 1, Unicode = 2 };
    // Adds "Encoding:" below the file list: "OEM", "ANSI" (chosen at first) or "Unicode".
    void AddEncodingChoice();
    // The chosen encoding; ANSI without the choice.
    Encoding GetEncoding() const;

    // The chosen name is checked before the dialog closes.
    void accept() override;

private:
    struct Filter {
        std::string description;
        std::string pattern;
    };

    void OnFileNameChange(const QString& path);
    void OnTypeChange();
    QLineEdit* fileNameEdit() const;
    QComboBox* fileTypeCombo() const;
    QString qtFilter(const Filter& filter) const;
    static std::string extensionOf(const std::string& pattern);

    std::vector<Filter> m_filters;
    std::vector<std::string> m_allowedExtensions;
    std::string m_defaultExtension;
    QComboBox* m_encoding = nullptr;
};

} // namespace td
