/*
 * Models one entry of the user language tree: the root, a language, or one of the two children of
 * a language for its character set and system language. Nodes belong to the tree control and refer
 * to each other only by parent pointer, so relatives are found through the parent or by a search
 * of the tree's node list. Captions and menus are built from the project's tables and settings on
 * request. Adding, deleting and renaming change the project first and then have the tree brought
 * up to date.
 */
#include "ui/project/CMultiLangNode.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"
#include "setup/DSetupMultiLanguage.h"
#include "ui/project/CMultilangTreeCtrl.h"
#include "ui/project/LanguageMenuItems.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/TextCodec.h"

#include <QAction>
#include <QMenu>

namespace td {

namespace {

constexpr uint32_t kUserLanguage = 941;
constexpr uint32_t kSystemLanguageText = 942;
constexpr uint32_t kUserDefined = 943;
constexpr uint32_t kFontSize = 14504;
constexpr uint32_t kCharacterSetText = 14982;
constexpr uint32_t kNewLanguageText = 972;
constexpr uint32_t kLanguageDeleteText = 933;
constexpr uint32_t kLanguageText = 14981;
constexpr uint32_t kRenameText = 945;
constexpr uint32_t kPropertiesText = 920;
constexpr uint32_t kDeleteQuestion = 21154;
constexpr uint32_t kNameUsed = 866;
constexpr int32_t kMaxLanguages = 10;

QString text(uint32_t id)
{
    return FromAnsi(LoadResString(id));
}

// The action carries its command number as data and has no handler connected here, so whoever
// shows the menu has to read the number from the chosen action.
QAction* addCommand(QMenu& menu, uint32_t textId, uint32_t command)
{
    QAction* action = menu.addAction(text(textId));
    action->setData(command);
    return action;
}

QString deleteText()
{
    return text(kLanguageDeleteText) + text(kLanguageText);
}

} // namespace

CMultiLangNode::CMultiLangNode(CMultilangTreeCtrl& tree, Kind kind, DTextLibraryTable* table, CMultiLangNode* parent)
    : m_tree(tree), m_kind(kind), m_table(table), m_parent(parent)
{
}

// The tree takes ownership, and the pointer returned is only borrowed. A language node gets its
// children at once, after it has itself been added, so that it stands before them in the tree's
// node list.
CMultiLangNode* CMultiLangNode::Create(CMultilangTreeCtrl& tree, Kind kind, DTextLibraryTable* table,
                                       CMultiLangNode* parent)
{
    CMultiLangNode* node = tree.AddNode(std::unique_ptr<CMultiLangNode>(new CMultiLangNode(tree, kind, table, parent)));
    if (kind == kLanguage)
        node->createChildren();
    return node;
}

DProject* CMultiLangNode::project()
{
    return GetCurrentProject();
}

// Null without a project or when the project's settings are of another type; the callers test for
// it and fall back to a default or an empty text.
DSetupMultiLanguage* CMultiLangNode::setup()
{
    DProject* current = project();
    return current ? dynamic_cast<DSetupMultiLanguage*>(current->GetSetupMultiLanguage()) : nullptr;
}

void CMultiLangNode::createChildren()
{
    DProject* current = project();
    if (!current)
        return;
    CMultiLangNode* characterSet = m_tree.AddNode(
        std::unique_ptr<CMultiLangNode>(new CMultiLangNode(m_tree, kCharacterSet, nullptr, this)));
    // This text is stored when the node is made and not read again by GetCaption, so a later
    // change of the character set shows only after the node's text is set anew. The node gets no
    // table of its own, which also makes Delete refuse it.
    characterSet->m_text = current->GetLangTool().GetCharSetDisplayText(m_table);
    CMultiLangNode* system = m_tree.AddNode(
        std::unique_ptr<CMultiLangNode>(new CMultiLangNode(m_tree, kSystemLanguage, nullptr, this)));
    // GetSystemLanguage reports through this flag what its number means: an index into the
    // built-in names, or the number of a user-defined table. Without settings the flag stays true
    // and the number is 0, which gives the first built-in name.
    bool builtIn = true;
    const DSetupMultiLanguage* settings = setup();
    const int32_t number = settings ? settings->GetSystemLanguage(m_table, builtIn) : 0;
    const std::vector<std::string>& names = m_tree.GetSystemLanguageNames();
    if (builtIn) {
        // A number outside the list leaves the text empty.
        if (number >= 0 && size_t(number) < names.size())
            system->m_text = names[size_t(number)];
    } else {
        // Only a user-defined system language gives its node a table, and Delete depends on that:
        // a node showing a built-in language has none and cannot be deleted.
        system->m_userDefined = true;
        system->m_table = current->GetTextTable1200(number);
    }
}

int CMultiLangNode::GetImageIndex() const
{
    switch (m_kind) {
    case kRoot: return 0;
    case kLanguage: return 1;
    case kCharacterSet: return 2;
    case kSystemLanguage: return 3;
    }
    return 0;
}

QString CMultiLangNode::GetCaption() const
{
    switch (m_kind) {
    case kRoot: {
        const DSetupMultiLanguage* settings = setup();
        std::string reg;
        if (settings)
            settings->io.GetText(reg);
        return text(kUserLanguage) + FromAnsi(OemToAnsi(reg));
    }
    case kLanguage:
        // The name is read from the table on each call, so a rename shows without new nodes. A
        // language with index 2 reads "(2) " and its name. The name is stored in OEM characters
        // and converted for display.
        return QString("(%1) ").arg(DSetupMultiLanguage::GetLanguageIndex(m_table)) +
               FromAnsi(OemToAnsi(m_table ? m_table->descr.Get() : std::string()));
    case kSystemLanguage: {
        QString caption = text(kSystemLanguageText) + " :" + (m_userDefined ? text(kUserDefined) : FromAnsi(m_text));
        // The font size belongs to the language and not to the system language, so the parent's
        // table is asked. It is added only for a Unicode table whose settings have a font field.
        const DTextLibraryTable* language = m_parent ? m_parent->m_table : nullptr;
        DSetupMultiLanguage* settings = setup();
        const DSetupMultiLanguage::FontField* font = settings ? settings->GetFontField(language) : nullptr;
        if (language && language->IsUnicode() && font)
            caption += " (" + text(kFontSize) + " " + FromAnsi(font->Get()) + ")";
        return caption;
    }
    case kCharacterSet:
        return text(kCharacterSetText) + " :" + FromAnsi(m_text);
    }
    return {};
}

// Gives the language a node belongs to: itself for a language, the parent for its two children,
// null for the root. Callers that may run on the root must test the result.
CMultiLangNode* CMultiLangNode::GetLanguageNode()
{
    if (m_kind == kLanguage)
        return this;
    return m_kind == kRoot ? nullptr : m_parent;
}

// Gives a result only when called on a language node, as no other kind is the parent of a system
// language node. The search runs over all nodes because a node keeps no list of its children.
CMultiLangNode* CMultiLangNode::GetSystemLanguageNode()
{
    for (const std::unique_ptr<CMultiLangNode>& node : m_tree.GetNodes()) {
        if (node->m_parent == this && node->m_kind == kSystemLanguage)
            return node.get();
    }
    return nullptr;
}

// Looks up the user-defined system language stored under this language's own index, whether or not
// the language uses it at present. A missing language or an index below 0 gives null.
DTextLibraryTable* CMultiLangNode::ownSystemTable()
{
    CMultiLangNode* language = GetLanguageNode();
    DProject* current = project();
    const int32_t index = language ? DSetupMultiLanguage::GetLanguageIndex(language->m_table) : -1;
    return current && index >= 0 ? current->GetTextTable1200(index) : nullptr;
}

bool CMultiLangNode::CanAddLanguage() const
{
    DProject* current = project();
    // With nine tables one more can be added; with ten the menu entry goes away and AddLanguage
    // refuses.
    return (m_kind == kRoot || m_kind == kLanguage) && current && current->GetTextTableCount() < kMaxLanguages;
}

bool CMultiLangNode::AddLanguage()
{
    if (!CanAddLanguage())
        return false;
    // The wizard does the adding; a cancel, or a wizard that is not registered, leaves the tree as
    // it is. Nothing of this node is used after FillTree, and that should stay so, as the tree's
    // nodes may be replaced there.
    std::unique_ptr<QDialog> wizard = CreateRegisteredDialog("MultiLangSheet", m_tree.window());
    if (!wizard || wizard->exec() != QDialog::Accepted)
        return false;
    m_tree.FillTree();
    return true;
}

// Deletes a language together with its own system language, or only the system language when
// called on that node. "No" is the preset answer to the question.
bool CMultiLangNode::Delete()
{
    DProject* current = project();
    if (!m_table || !current)
        return false;
    if (GetUserPrompt().Ask(LoadResString(kDeleteQuestion), {}, UserPrompt::Buttons::YesNo, UserPrompt::Icon::Warning,
                            UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return false;
    // Table and index are taken before anything is removed, since the steps below need both and
    // removing a language can shift the indexes.
    DTextLibraryTable* language = GetLanguageNode()->m_table;
    const int32_t index = DSetupMultiLanguage::GetLanguageIndex(language);
    if (current->GetTextTable1200(index))
        current->RemoveSystemLanguage(index);
    // The language goes back to the first system language, so it does not keep referring to the
    // table just removed. This has to precede RemoveLanguage, because it still uses the language's
    // table.
    current->GetLangTool().SetSystemLanguageByCommand(CLangTool::kFirstSystemLanguageCommand, language);
    if (m_kind == kLanguage)
        current->RemoveLanguage(index);
    SetActiveDocModified(true);
    if (m_kind == kLanguage)
        FollowLanguageChange();
    return true;
}

// A language offers character set and system language as submenus, while the two child nodes show
// the same entries directly, closed off by a separator. Properties comes last on every node and is
// the default action.
void CMultiLangNode::BuildContextMenu(QMenu& menu)
{
    DProject* current = project();
    if (!current)
        return;
    if (CanAddLanguage())
        addCommand(menu, kNewLanguageText, CMultilangTreeCtrl::kNewLanguage);
    CLangTool& tool = current->GetLangTool();
    CMultiLangNode* language = GetLanguageNode();
    if (m_kind == kLanguage && m_table) {
        AppendLanguageMenuItems(*menu.addMenu(text(kCharacterSetText)), tool.BuildCharSetMenu(m_table));
        AppendSystemLanguageItems(*menu.addMenu(text(kSystemLanguageText)));
    } else if (m_kind == kCharacterSet && language) {
        AppendLanguageMenuItems(menu, tool.BuildCharSetMenu(language->m_table));
        menu.addSeparator();
    } else if (m_kind == kSystemLanguage) {
        AppendSystemLanguageItems(menu);
        menu.addSeparator();
    }
    if (m_kind == kLanguage) {
        menu.addAction(deleteText())->setData(CMultilangTreeCtrl::kDeleteLanguage);
        addCommand(menu, kRenameText, CMultilangTreeCtrl::kRename);
    }
    menu.setDefaultAction(addCommand(menu, kPropertiesText, CMultilangTreeCtrl::kProperties));
}

void CMultiLangNode::AppendSystemLanguageItems(QMenu& menu)
{
    DProject* current = project();
    CMultiLangNode* language = GetLanguageNode();
    if (!current || !language)
        return;
    CLangTool& tool = current->GetLangTool();
    AppendLanguageMenuItems(menu, tool.BuildSystemLanguageMenu(language->m_table));
    const bool ownSystem = ownSystemTable() != nullptr;
    const bool unicode = language->m_table && language->m_table->IsUnicode();
    // One separator serves both additions below, and none is added when neither applies, so the
    // menu does not end in a bare line.
    if (ownSystem || unicode)
        menu.addSeparator();
    if (unicode)
        AppendLanguageMenuItems(*menu.addMenu(text(kFontSize)), tool.BuildFontSizeMenu(language->m_table));
    if (ownSystem)
        menu.addAction(deleteText())->setData(CMultilangTreeCtrl::kDeleteSystemLanguage);
}

// An empty result means there is nothing to rename: the node is not a language or has no table.
QString CMultiLangNode::BeginRename() const
{
    if (m_kind != kLanguage || !m_table)
        return {};
    return FromAnsi(OemToAnsi(m_table->descr.Get()));
}

bool CMultiLangNode::EndRename(const QString& edited)
{
    DProject* current = project();
    if (m_kind != kLanguage || !m_table || !current)
        return false;
    // Spaces around the name are cut off, and the text goes back to the OEM form in which names
    // are stored, so the comparisons below set like against like.
    const std::string name = AnsiToOem(ToAnsi(edited.trimmed()));
    if (name.empty())
        return false;
    // A table name has a limit of its own, which the check measures against; a name some
    // language already has (-1) is told apart below, its own name silently.
    if (current->CheckLanguageName(name, 0) < -1)
        return false;
    // An unchanged name ends here without a message and without marking the document modified. The
    // test must precede the check for used names.
    if (name == m_table->descr.Get())
        return false;
    if (m_tree.IsLanguageNameUsed(name, this)) {
        GetUserPrompt().ShowMessage(LoadResString(kNameUsed), {}, UserPrompt::Icon::Warning);
        return false;
    }
    m_table->descr.SetText(name);
    // A language that shows its own user-defined system language names it alike.
    bool builtIn = true;
    const DSetupMultiLanguage* settings = setup();
    const int32_t index = DSetupMultiLanguage::GetLanguageIndex(m_table);
    // The comparison has to stand left of !builtIn, because the call in it sets the flag. Language
    // 3 showing user-defined table 3 renames both; with table 5 or a built-in language only the
    // language itself is renamed.
    if (settings && settings->GetSystemLanguage(m_table, builtIn) == index && !builtIn) {
        if (DTextLibraryTable* system = current->GetTextTable1200(index))
            system->descr.SetText(name);
    }
    // Reached only once the name is stored: the document is marked first, then the tree and the
    // language list take over the new name.
    SetActiveDocModified(true);
    m_tree.UpdateItems();
    RefreshLanguageList();
    return true;
}

} // namespace td
