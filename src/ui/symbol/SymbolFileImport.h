#pragma once
// The import of picture files as new symbols of the current project: the file dialog
// (several files at once), the choice of colour reduction, a progress window over the
// files, and for each file the naming questions (a name too long, the name of a built-in
// symbol, a name the library has already: overwrite, rename or skip). Where the terminal
// shows long names the file name becomes the long name and a unique short name is made;
// otherwise it becomes the (upper-cased, cleaned) name itself. Each imported symbol is
// added to the library at once and the document marked modified.

#include <QString>

#include <string>

class QWidget;

namespace td {

class CKDView;

class SymbolFileImport {
public:
    // What differs between the places that import.
    struct Settings {
        // The file dialog's filter list.
        QString filter;
        // The view that announces the new symbols to the others (null: none is left out).
        CKDView* sender = nullptr;
    };

    explicit SymbolFileImport(Settings settings) : m_settings(std::move(settings)) {}

    // The file dialog over parent, then the import of every chosen file until one fails
    // or the user cancels. False when the user chose nothing (file or colour dialog
    // cancelled); true after an import, also a failed one ("Could not open file.").
    bool Run(QWidget* parent);
    // One file with the colour reduction (dither: error diffusion); false only when the
    // picture cannot be loaded ("Failed to load symbol"); true also when the user skipped it.
    bool ImportSymbolFile(const std::string& path, bool dither);

    // The filter of the picture formats the symbol import offers.
    static QString GraphicFilesFilter();

private:
    Settings m_settings;
};

} // namespace td
