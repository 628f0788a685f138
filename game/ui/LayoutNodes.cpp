#include "ui/LayoutNodes.h"

#include "eng/ui/LayoutError.h"
#include "eng/ui/LayoutParser.h"

const std::vector<eng::ui::LayoutNodeRef>& LayoutNodes::Table() {
    // Filled by the screens: {layout name, path from the layout's root, type}.
    static const std::vector<eng::ui::LayoutNodeRef> table{};
    return table;
}

void LayoutNodes::CheckListed(const eng::Node* from, const std::string& path, eng::ui::WidgetType type) {
    const eng::ui::LayoutPlace place = eng::ui::layoutPlaceOf(from, path);
    for (const auto& ref : Table())
        if (ref.type == type && place.path == ref.path &&
            place.file == eng::ui::resolveLayoutFile(ref.layout))
            return;
    throw eng::ui::LayoutError(place.file + ": node \"" + place.path + "\" (" +
                               eng::ui::widgetTypeName(type) + ") is not listed in the layout node table");
}
