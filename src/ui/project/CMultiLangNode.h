#pragma once
// A node of the multi-language set-up tree: the user-language root, a language (its
// language table), or one of a language's two children, its character set and its system
// language (a built-in one by name, or a user-defined system language table). A node
// knows its caption and picture, the context menu it offers and what its commands do to
// the project; the tree owns the nodes and shows each in an item.

#include <QString>

#include <cstdint>
#include <string>

class QMenu;
class QTreeWidgetItem;

namespace td {

class CMultilangTreeCtrl;
class DProject;
class DSetupMultiLanguage;
class DTextLibraryTable;

class CMultiLangNode {
public:
    enum Kind : int32_t { kRoot = 1, kLanguage = 2, kSystemLanguage = 3, kCharacterSet = 4 };

    // A new node registered in the tree's node list (the tree owns it); a language node
    // makes its two children at once.
    static CMultiLangNode* Create(CMultilangTreeCtrl& tree, Kind kind, DTextLibraryTable* table,
                                  CMultiLangNode* parent);

    Kind GetKind() const { return m_kind; }
    DTextLibraryTable* GetTable() const { return m_table; }
    CMultiLangNode* GetParent() const { return m_parent; }
    QTreeWidgetItem* GetTreeItem() const { return m_item; }
    void SetTreeItem(QTreeWidgetItem* item) { m_item = item; }

    // 0 root, 1 language, 2 character set, 3 system language.
    int GetImageIndex() const;
    QString GetCaption() const;
    // The language itself, the language of a character set or system language; null for
    // the root.
    CMultiLangNode* GetLanguageNode();
    // The system language child of a language node.
    CMultiLangNode* GetSystemLanguageNode();

    // The root or a language while the project has fewer than ten languages.
    bool CanAddLanguage() const;
    // Runs the multi-language wizard; after Finish the tree is filled again (this node is
    // gone then). True after Finish.
    bool AddLanguage();
    // Deletes the node's table (a language with its user-defined system language, or a
    // user-defined system language) after the user agreed; the language falls back to the
    // first built-in system language. False when nothing was deleted.
    bool Delete();

    // The context menu's entries, each action holding its command.
    void BuildContextMenu(QMenu& menu);
    void AppendSystemLanguageItems(QMenu& menu);

    // The name the label editor starts with (the table's name), empty for a node that
    // cannot be renamed.
    QString BeginRename() const;
    // Takes the edited name; false (the old name stays) for an empty name, an unchanged
    // one, one too long for a table name or one another language has.
    bool EndRename(const QString& text);

private:
    CMultiLangNode(CMultilangTreeCtrl& tree, Kind kind, DTextLibraryTable* table, CMultiLangNode* parent);
    void createChildren();
    static DProject* project();
    static DSetupMultiLanguage* setup();
    // The language's user-defined system language table of its own index; null without.
    DTextLibraryTable* ownSystemTable();

    CMultilangTreeCtrl& m_tree;
    Kind m_kind;
    DTextLibraryTable* m_table;
    CMultiLangNode* m_parent;
    QTreeWidgetItem* m_item = nullptr;
    // The built-in system language's name (system language) or the character set's name.
    std::string m_text;
    // A system language node stands for a user-defined system language.
    bool m_userDefined = false;
};

} // namespace td
