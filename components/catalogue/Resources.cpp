/*
 * Registered tables are searched in turn by number, while bitmaps bypass them and come from a Qt
 * resource path built from the number.
 */
#include "Resources.h"

namespace td::catalogue {

namespace {

struct Tables {
    std::vector<std::span<const ToolBarResource>> toolBars;
    std::vector<std::span<const StringResource>> strings;
};

Tables& tables()
{
    // Built on first use, so tables may be added during static initialisation in any order.
    static Tables all;
    return all;
}

} // namespace

void AddResourceTables(std::span<const ToolBarResource> toolBars, std::span<const StringResource> strings)
{
    // The spans own nothing: the arrays behind them must outlive later lookups and the pointers
    // those return.
    tables().toolBars.push_back(toolBars);
    tables().strings.push_back(strings);
}

QImage LoadBitmapResource(uint32_t id)
{
    return QImage(QStringLiteral(":/catalogue/bitmaps/%1.png").arg(id));
}

const ToolBarResource* FindToolBarResource(uint32_t id)
{
    for (const auto& table : tables().toolBars) {
        for (const ToolBarResource& resource : table) {
            if (resource.id == id)
                return &resource;
        }
    }
    return nullptr;
}

QString LoadStringResource(uint32_t id)
{
    for (const auto& table : tables().strings) {
        for (const StringResource& resource : table) {
            // For a number in two tables, the one added first wins.
            if (resource.id == id)
                return QString::fromUtf8(resource.text);
        }
    }
    return {};
}

} // namespace td::catalogue
