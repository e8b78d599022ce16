/*
 * Turns constant tables into Qt menus and finds entries in them again. A popup table lists the
 * top-level menus, and an item table places each item by its popup's index and a path of submenu
 * titles. LoadMenuResource picks the pair of tables, and build walks them, creating submenus on
 * first use and asking the caller's function for each action. FindMenuItem compares the action's
 * data, so it finds an item only if that function stored the command id there.
 */
#include "ui/shell/MenuResources.h"

#include "platform/StringTable.h"
#include "ui/shell/TextCodec.h"

#include <QAction>
#include <QMenu>

namespace td {

namespace {

// One row of a menu. The popup number is an index into the popup table given to build with this
// item table, so it must be below that table's size.
struct Item {
    int popup;
    const char* path; // submenus and the item's text, "|"-separated; "-" is a separator
    // 0 makes the row a separator, whatever its path says; another value goes to the action maker
    // with the last part of the path.
    uint32_t id;
};

// A top-level menu. Its position is both the number its items use and its place in the returned
// vector, so inserting or moving a row shifts both.
struct Popup {
    const char* title;
    uint32_t titleString; // 0: the title text as it is
};

// The items below use plain numbers for these: 0 File, 1 View, 2 Settings, 3 Help.
constexpr Popup kFramePopups[] = {{"&File", 0}, {"&View", 0}, {"Settin&gs", 0}, {"&Help", 0}};

// Entries of a popup appear in table order. The two driver update rows share the title before the
// bar, so the first creates the submenu and the second joins it. The four Recent File rows have
// the same text and differ by id alone, 57616 to 57619.
constexpr Item kFrameItems[] = {
    {0, "&New\tCtrl+N", 57600}, {0, "&Open...\tCtrl+O", 57601}, {0, "-", 0},
    {0, "&Update terminal drivers|from &Internet...", 30165}, {0, "&Update terminal drivers|from &Disk...", 30166},
    {0, "-", 0}, {0, "Recent File", 57616}, {0, "Recent File", 57617}, {0, "Recent File", 57618},
    {0, "Recent File", 57619}, {0, "-", 0}, {0, "E&xit", 57665},
    {1, "Toolb&ar", 59392}, {1, "&Controller toolbar", 30177}, {1, "&Language toolbar", 30179},
    {1, "Stat&us Bar", 59393}, {1, "-", 0}, {1, "O&ptions|Use &block list", 30149},
    {1, "O&ptions|Use &terminal font", 30182}, {1, "O&ptions|Choose &Unicode font", 30197},
    {2, "&Menu language", 30168}, {2, "&Graphic editor...", 30069},
    {3, "&Help Topics", 57666}, {3, "&Using Help", 57668}, {3, "-", 0},
    {3, "Tip of the Day", 30170}, {3, "-", 0}, {3, "&About", 57664},
};

// The popup constants in the items must match the positions here, from 0 for File to 13 for Help.
// Object stands three times with the same string number, 628, so only the position tells those
// popups apart. Where a string number is set, the literal title beside it is not used.
constexpr Popup kDocumentPopups[] = {
    {"&File", 0},     {"&Edit", 0},           {"&View", 0},  {"F&unctions", 0},   {"&Setup", 0},
    {"&Object", 628}, {"&Layout", 629},       {"&Object", 628}, {"&Object", 628}, {"&Block Manager", 630},
    {"&Draw", 631},   {"&Transfer", 0},       {"&Window", 0}, {"&Help", 0},
};

// Levels are separated by a bar, which leaves the slash free for texts such as "I/O change...".
// The part after a tab stays in the item's text, and Qt shows it in the shortcut column. An id may
// stand in several popups: 30021 and 30067 are in both the text object and the message object
// popup, so the action maker is asked for them twice.
constexpr Item kDocumentItems[] = {
    {kFilePopup, "&New\tCtrl+N", 57600}, {kFilePopup, "&Open...\tCtrl+O", 57601}, {kFilePopup, "&Close", 57602},
    {kFilePopup, "&Save\tCtrl+S", 57603}, {kFilePopup, "Save &As...", 57604}, {kFilePopup, "-", 0},
    {kFilePopup, "Project s&ettings...", 30058}, {kFilePopup, "&Document header...", 30060},
    {kFilePopup, "Project &test", 30064}, {kFilePopup, "Export pro&ject transfer file...", 30285},
    {kFilePopup, "-", 0}, {kFilePopup, "&MELSEC I/O naming...", 30164}, {kFilePopup, "-", 0},
    {kFilePopup, "&Update terminal drivers|from &Internet...", 30165},
    {kFilePopup, "&Update terminal drivers|from &Disk...", 30166}, {kFilePopup, "-", 0},
    {kFilePopup, "&Print...\tCtrl+P", 57607}, {kFilePopup, "Print pre&view", 57609}, {kFilePopup, "P&rint Setup...", 57606},
    {kFilePopup, "-", 0}, {kFilePopup, "Recent File", 57616}, {kFilePopup, "Recent File", 57617},
    {kFilePopup, "Recent File", 57618}, {kFilePopup, "Recent File", 57619}, {kFilePopup, "-", 0},
    {kFilePopup, "E&xit", 57665},

    {kEditPopup, "&Undo\tCtrl+Z", 57643}, {kEditPopup, "-", 0}, {kEditPopup, "Cu&t\tCtrl+X", 57635},
    {kEditPopup, "&Copy\tCtrl+C", 57634}, {kEditPopup, "&Paste\tCtrl+V", 57637}, {kEditPopup, "&Delete\tDel", 57632}, {kEditPopup, "Select &all\tCtrl+A", 30151}, {kEditPopup, "-", 0}, {kEditPopup, "&Find\tCtrl+F", 30255}, {kEditPopup, "-", 0},
    {kEditPopup, "&I/O change...", 30122}, {kEditPopup, "&JDTP station change...", 30184},
    {kEditPopup, "Default c&ontroller|Controller &1", 30175}, {kEditPopup, "Default c&ontroller|Controller &2", 30176},

    {kViewPopup, "Toolb&ar", 59392}, {kViewPopup, "&Controller toolbar", 30177},
    {kViewPopup, "&Language toolbar", 30179}, {kViewPopup, "Stat&us Bar", 59393},
    {kViewPopup, "&Toolbars|&Toolbox", 30068}, {kViewPopup, "&Toolbars|&Align toolbox", 30106},
    {kViewPopup, "&Toolbars|Block &manager toolbox", 30120},
    {kViewPopup, "&Zoom|&In", 30061}, {kViewPopup, "&Zoom|&Out", 30062}, {kViewPopup, "-", 0},
    {kViewPopup, "&Block list\tCtrl+B", 30020}, {kViewPopup, "Bl&ock manager\tCtrl+M", 30107},
    {kViewPopup, "&Symbol manager...\tCtrl+Y", 30055}, {kViewPopup, "&I/O cross reference...", 30121},
    {kViewPopup, "&Name list...", 30157}, {kViewPopup, "-", 0},
    {kViewPopup, "O&ptions|Use &block list", 30149}, {kViewPopup, "O&ptions|Use &terminal font", 30182},
    {kViewPopup, "O&ptions|Show &language index", 30196}, {kViewPopup, "O&ptions|Choose &Unicode font", 30197},
    {kViewPopup, "O&ptions|Show t&erminal", 30125}, {kViewPopup, "O&ptions|T&ool tips", 30152},
    {kViewPopup, "O&ptions|Show bac&kground block", 30147},

    {kFunctionsPopup, "&Function keys...\tCtrl+K", 30013}, {kFunctionsPopup, "&LED...\tCtrl+E", 30014},
    {kFunctionsPopup, "Alarm &groups...", 30078}, {kFunctionsPopup, "&Alarms...", 30015},
    {kFunctionsPopup, "Time &channels...\tCtrl+T", 30016}, {kFunctionsPopup, "&Passwords...", 30079},
    {kFunctionsPopup, "&Message library...", 30094}, {kFunctionsPopup, "Mac&ros...", 30172},
    {kFunctionsPopup, "Data e&xchange...", 30174},
    {kFunctionsPopup, "&I/O configuration|Controller &1", 30300},
    {kFunctionsPopup, "&I/O configuration|Controller &2", 30301}, {kFunctionsPopup, "Data &logger...", 30289},

    {kSetupPopup, "&System signals...", 30004}, {kSetupPopup, "&Index registers...", 30003},
    {kSetupPopup, "&Country settings|&Language and characters...", 30001},
    {kSetupPopup, "&Multi language...|&New language", 30288}, {kSetupPopup, "&Multi language...|&Edit", 30211},
    {kSetupPopup, "&Multi language...|&Setup", 30251}, {kSetupPopup, "&Multi language...|E&xport", 30212},
    {kSetupPopup, "&Multi language...|&Import", 30249},
    {kSetupPopup, "&Multi language...|&Cross reference", 30254},
    {kSetupPopup, "&Multi language...|&Reuse index", 30284}, {kSetupPopup, "-", 0},
    {kSetupPopup, "&Date/Time format...", 30011}, {kSetupPopup, "&Online settings...", 30000},
    {kSetupPopup, "&Terminal options...", 30002}, {kSetupPopup, "&Alarm settings...", 30005},
    {kSetupPopup, "Data&buffer setting...", 30059}, {kSetupPopup, "Dis&k settings...", 30073},
    {kSetupPopup, "Perip&herals...", 30161}, {kSetupPopup, "Mod&em...", 30155},
    {kSetupPopup, "&Network|&Services...", 30180}, {kSetupPopup, "&Network|&Accounts...", 30181},
    {kSetupPopup, "&Network|&TCP/IP connections|Connection &1", 30126},
    {kSetupPopup, "&Network|&TCP/IP connections|Connection &2", 30127},
    {kSetupPopup, "&Recipe settings...", 30173},

    {kGraphicObjectPopup, "Move to &front", 30100}, {kGraphicObjectPopup, "Mo&ve to background", 30101},
    {kGraphicObjectPopup, "&Group\tCtrl+G", 30104}, {kGraphicObjectPopup, "&Ungroup\tCtrl+U", 30105},
    {kGraphicObjectPopup, "-", 0}, {kGraphicObjectPopup, "Lib&rary", 30150}, {kGraphicObjectPopup, "-", 0},
    {kGraphicObjectPopup, "&Pointer", 30027}, {kGraphicObjectPopup, "&Block select", 30028},
    {kGraphicObjectPopup, "&Create symbol", 30029},
    {kGraphicObjectPopup, "L&ine|&Single", 30030}, {kGraphicObjectPopup, "L&ine|&Poly line", 30124},
    {kGraphicObjectPopup, "&Ellipse|&Transparent", 30031}, {kGraphicObjectPopup, "&Ellipse|&Filled", 30065},
    {kGraphicObjectPopup, "Rec&tangle|&Transparent", 30032}, {kGraphicObjectPopup, "Rec&tangle|&Filled", 30066},
    {kGraphicObjectPopup, "&3DRectangle|&Transparent|&Raised", 30082},
    {kGraphicObjectPopup, "&3DRectangle|&Transparent|&Inset", 30076},
    {kGraphicObjectPopup, "&3DRectangle|&Filled|&Raised", 30083},
    {kGraphicObjectPopup, "&3DRectangle|&Filled|&Inset", 30077},
    {kGraphicObjectPopup, "&Arc", 30033}, {kGraphicObjectPopup, "Static s&ymbol", 30034},
    {kGraphicObjectPopup, "Static te&xt", 30035}, {kGraphicObjectPopup, "&Jump", 30057},
    {kGraphicObjectPopup, "&Keyfield", 30084}, {kGraphicObjectPopup, "Touc&h key", 30085},
    {kGraphicObjectPopup, "&Digital...|&Text", 30036}, {kGraphicObjectPopup, "&Digital...|&Symbol", 30037},
    {kGraphicObjectPopup, "&Digital...|&Fill", 30038}, {kGraphicObjectPopup, "&Digital...|&OBC", 30086},
    {kGraphicObjectPopup, "A&nalog...|&Numeric", 30039}, {kGraphicObjectPopup, "A&nalog...|&Bar", 30040},
    {kGraphicObjectPopup, "A&nalog...|&VU-meter", 30041}, {kGraphicObjectPopup, "A&nalog...|&Trend", 30042},
    {kGraphicObjectPopup, "A&nalog...|S&lide", 30043}, {kGraphicObjectPopup, "A&nalog...|S&peedometer", 30044},
    {kGraphicObjectPopup, "A&nalog...|&Multisymbol", 30045},
    {kGraphicObjectPopup, "A&nalog...|Multiple &choice", 30046}, {kGraphicObjectPopup, "A&nalog...|&ASCII", 30047},
    {kGraphicObjectPopup, "A&nalog...|&Diagram", 30070}, {kGraphicObjectPopup, "A&nalog...|&Fill", 30075},
    {kGraphicObjectPopup, "A&nalog...|Numer&ic table", 30148},
    {kGraphicObjectPopup, "Ti&me...|&Analog clock", 30048}, {kGraphicObjectPopup, "Ti&me...|&Digital clock", 30049},
    {kGraphicObjectPopup, "A&larm Banner", 30071}, {kGraphicObjectPopup, "Me&ssage", 30109},
    {kGraphicObjectPopup, "TCP/IP c&ommand prompt", 30185},

    {kLayoutPopup, "Align &left\tCtrl+Left", 30088}, {kLayoutPopup, "Align &right\tCtrl+Right", 30089},
    {kLayoutPopup, "Align &top\tCtrl+Up", 30090}, {kLayoutPopup, "Align &bottom\tCtrl+Down", 30091}, {kLayoutPopup, "&Vertical center", 30092},
    {kLayoutPopup, "&Horizontal center", 30093}, {kLayoutPopup, "-", 0}, {kLayoutPopup, "Same &width", 30095},
    {kLayoutPopup, "Same he&ight", 30096}, {kLayoutPopup, "Sa&me size", 30097}, {kLayoutPopup, "-", 0},
    {kLayoutPopup, "Space evenly v&ertical", 30098}, {kLayoutPopup, "Space evenly h&orizontal", 30099},
    {kLayoutPopup, "Tile vertic&al", 30102}, {kLayoutPopup, "Tile hori&zontal", 30103},
    {kLayoutPopup, "-", 0}, {kLayoutPopup, "&Create series", 30123},
    {kLayoutPopup, "-", 0}, {kLayoutPopup, "Grid &settings...", 30072}, {kLayoutPopup, "&Grid", 30074},

    {kTextObjectPopup, "Analog &numeric...", 30021}, {kTextObjectPopup, "&Bar graph...", 30022},
    {kTextObjectPopup, "&Digital text...", 30067}, {kTextObjectPopup, "&Jump...", 30023},
    {kTextObjectPopup, "&Multiple choice...", 30024}, {kTextObjectPopup, "Date/T&ime...", 30025},
    {kTextObjectPopup, "&Text...", 30026}, {kTextObjectPopup, "M&essage...", 30111},

    {kMessageObjectPopup, "Analog &numeric...", 30021}, {kMessageObjectPopup, "&Digital text...", 30067},

    {kTransferPopup, "&Project...", 30051}, {kTransferPopup, "&Comm settings...", 30054},

    {kBlockManagerPopup, "&Pointer", 30113}, {kBlockManagerPopup, "&Add block", 30108},
    {kBlockManagerPopup, "Add &block jump", 30114}, {kBlockManagerPopup, "Add &local function key block jump", 30115},
    {kBlockManagerPopup, "Add &touch key block jump", 30116}, {kBlockManagerPopup, "-", 0},
    {kBlockManagerPopup, "&Delete", 30118}, {kBlockManagerPopup, "&Open", 30119}, {kBlockManagerPopup, "&Header", 30112},
    {kBlockManagerPopup, "-", 0}, {kBlockManagerPopup, "&Settings...", 30153},

    {kDrawPopup, "&Pointer", 30129}, {kDrawPopup, "Sele&ct", 30130}, {kDrawPopup, "Pe&n", 30131},
    {kDrawPopup, "&Brush", 30144}, {kDrawPopup, "&Line|&Single", 30132}, {kDrawPopup, "&Line|&Poly line", 30145},
    {kDrawPopup, "&Rectangle|&Rectangle", 30133}, {kDrawPopup, "&Rectangle|&Filled rectangle", 30142},
    {kDrawPopup, "&Ellipse|&Ellipse", 30134}, {kDrawPopup, "&Ellipse|&Filled ellipse", 30143},
    {kDrawPopup, "&Arc", 30135}, {kDrawPopup, "Fi&ll", 30141}, {kDrawPopup, "Te&xt", 30146},
    {kDrawPopup, "Color &dropper", 30183}, {kDrawPopup, "-", 0}, {kDrawPopup, "&Mirror", 30136},
    {kDrawPopup, "&Flip", 30137}, {kDrawPopup, "Ro&tate right", 30138}, {kDrawPopup, "In&vert", 30139},
    {kDrawPopup, "Re&size...", 30140},

    // Minimised windows line up along the area's bottom by themselves: no command
    // arranges them.
    {kWindowPopup, "&Cascade", 57650}, {kWindowPopup, "&Tile", 57651},

    {kHelpPopup, "&Help Topics", 57666}, {kHelpPopup, "&Using Help", 57668}, {kHelpPopup, "-", 0},
    {kHelpPopup, "&Controller Help", 30167}, {kHelpPopup, "Tip of the Day", 30170}, {kHelpPopup, "-", 0},
    {kHelpPopup, "&About", 57664},
};

constexpr Popup kBlockDiagramPopups[] = {{"Global", 0}, {"Block", 0}, {"Reference", 0}};

// The numbers refer to the rows above: 0 Global, 1 Block, 2 Reference. One command may read
// differently by popup: 57632 is "&Delete block" in 1 and "&Delete" in 2.
constexpr Item kBlockDiagramItems[] = {
    {0, "Add &block", 30108}, {0, "&Paste", 57637}, {0, "-", 0}, {0, "&Settings...", 30153},
    {1, "&Open", 30119}, {1, "&Header", 30019}, {1, "&Function keys...", 30162}, {1, "&Key fields...", 30163},
    {1, "-", 0}, {1, "Cu&t", 57635}, {1, "&Copy", 57634}, {1, "&Paste", 57637}, {1, "&Delete block", 57632},
    {1, "-", 0}, {1, "&Settings...", 30153},
    {2, "&Open", 30119}, {2, "Cu&t", 57635}, {2, "&Copy", 57634}, {2, "&Paste", 57637}, {2, "&Delete", 57632},
    {2, "-", 0}, {2, "&Settings...", 30153},
};

// Adds the submenu at the end of the popup when none has this title. It therefore sits where its
// first item stands in the table, and later items join it there even if other rows lie between.
// The ampersand counts in the comparison, so two paths that differ only in the mnemonic give two
// submenus.
QMenu* subMenuFor(QMenu& popup, const QString& title)
{
    if (QMenu* found = FindSubMenu(popup, title))
        return found;
    return popup.addMenu(title);
}

// The table sizes are deduced from the arrays, so a longer table needs no count changed. The
// result holds one menu per popup row, in the same order. The menus are Qt children of parent and
// are deleted with it; with a null parent the caller has to delete them.
template <size_t P, size_t I>
std::vector<QMenu*> build(const Popup (&popups)[P], const Item (&items)[I], QWidget* parent,
                          const MakeMenuAction& makeAction)
{
    std::vector<QMenu*> menus;
    // All popups must exist before the item loop, which reaches them by index.
    for (const Popup& popup : popups)
        menus.push_back(new QMenu(popup.titleString ? FromAnsi(LoadResString(popup.titleString)) : popup.title, parent));
    for (const Item& item : items) {
        // For example "&3DRectangle|&Filled|&Raised" gives three parts: the loop below opens two
        // submenus, one inside the other, and the third part is the item's text.
        const QStringList parts = QString(item.path).split('|');
        QMenu* menu = menus[size_t(item.popup)];
        // Stops before the last part, so a path without a bar leaves menu at the popup itself.
        for (int i = 0; i + 1 < parts.size(); ++i)
            menu = subMenuFor(*menu, parts[i]);
        if (item.id == 0)
            menu->addSeparator();
        else
            menu->addAction(makeAction(item.id, parts.back()));
    }
    return menus;
}

} // namespace

// Each call builds a new set of menus and runs the action maker once for each row that is not a
// separator. An unknown resource number gives an empty vector, so the size has to be checked
// before the result is indexed by popup.
std::vector<QMenu*> LoadMenuResource(int resource, QWidget* parent, const MakeMenuAction& makeAction)
{
    if (resource == kFrameMenu)
        return build(kFramePopups, kFrameItems, parent, makeAction);
    if (resource == kDocumentMenu)
        return build(kDocumentPopups, kDocumentItems, parent, makeAction);
    if (resource == kBlockDiagramMenu)
        return build(kBlockDiagramPopups, kBlockDiagramItems, parent, makeAction);
    return {};
}

// Searches depth first in menu order and returns the first hit, or null. An entry that opens a
// submenu is searched but not returned itself. An action without a number in its data reads as 0,
// so a search for id 0 could hit such an item.
QAction* FindMenuItem(const QMenu& popup, uint32_t id)
{
    for (QAction* action : popup.actions()) {
        if (QMenu* sub = action->menu()) {
            // A submenu without the id must not end the search, so null moves on to the next
            // entry.
            if (QAction* found = FindMenuItem(*sub, id))
                return found;
        } else if (!action->isSeparator() && action->data().toUInt() == id) {
            return action;
        }
    }
    return nullptr;
}

// Looks at the direct entries of the popup only, unlike FindMenuItem. The title must match
// exactly, ampersand included: "Settings" does not find "Settin&gs". subMenuFor relies on the null
// result to know that it has to add the submenu.
QMenu* FindSubMenu(const QMenu& popup, const QString& text)
{
    for (QAction* action : popup.actions()) {
        if (action->menu() && action->menu()->title() == text)
            return action->menu();
    }
    return nullptr;
}

// The command id is also the number of its string, of which the part before the first line break
// is kept. A string of the two lines "Saves the file" and "Save" gives "Saves the file"; one
// without a break is returned whole.
QString CommandPrompt(uint32_t id)
{
    return FromAnsi(LoadResString(id)).section('\n', 0, 0);
}

} // namespace td
