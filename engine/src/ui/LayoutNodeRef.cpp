/*
 * Checks a table of node references by loading each layout at most once and looking up the paths
 * with findWidget, collecting error texts instead of stopping at the first. An empty result means
 * every reference was found with its expected type.
 */
#include "eng/ui/LayoutNodeRef.h"

#include <map>

#include "eng/ui/LayoutBuilder.h"
#include "eng/ui/LayoutError.h"
#include "eng/ui/LayoutLookup.h"

namespace eng::ui {

std::vector<std::string> checkLayoutNodes(const std::vector<LayoutNodeRef>& table) {
    std::vector<std::string> problems;
    std::map<std::string, Ptr<Widget>> loaded;
    std::map<std::string, std::string> failedLoads;
    for (const auto& ref : table) {
        const std::string layout = ref.layout;
        // A layout that failed to load is reported once, not again for each further reference.
        if (failedLoads.count(layout)) continue;
        if (!loaded.count(layout)) {
            try {
                loaded[layout] = loadLayout(layout);
            } catch (const LayoutError& e) {
                failedLoads[layout] = e.what();
                problems.push_back(e.what());
                continue;
            }
        }
        try {
            findWidget(loaded[layout].get(), ref.path, ref.type);
        } catch (const LayoutError& e) {
            problems.push_back(e.what());
        }
    }
    return problems;
}

}  // namespace eng::ui
