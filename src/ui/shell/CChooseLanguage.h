#pragma once
// The choice of the menu language: the program's own texts ("EXE") and every language
// file "lang*.lng" beside the program whose version matches the program's. On OK the
// chosen texts are used at once, the choice is kept in "General"/"Language_DLL" and the
// help file follows the language.

#include <QDialog>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QListWidget;

namespace td {

class LanguageFile;

class CChooseLanguage : public QDialog {
    Q_OBJECT
public:
    explicit CChooseLanguage(QWidget* parent = nullptr);
    ~CChooseLanguage() override;

    QListWidget* LanguageList() const { return m_list; }
    void accept() override;

private:
    void fillList();

    QListWidget* m_list;
    std::map<std::string, std::string> m_nameOfFile;
    std::map<std::string, std::string> m_fileOfName;
};

} // namespace td
