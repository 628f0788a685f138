/*
 * Keeps the list of layout nodes the screens use and checks a requested node against it. Table
 * owns the entries, each made of a layout name, a path from that layout's root and a widget type.
 * CheckListed turns a starting node and a path into a file and a full path, looks for an entry
 * that agrees in file, path and type, and throws a LayoutError when there is none. A screen that
 * needs a further node, or a listed node as another widget type, must therefore have its own row
 * here first.
 */
#include "ui/LayoutNodes.h"

#include "eng/ui/LayoutError.h"
#include "eng/ui/LayoutParser.h"

// The vector is a local static: it is built on the first call, once even if several threads arrive
// together, and does not depend on the initialisation order of globals in other source files.
// Being const, it takes no rows at run time, so a new node means a new line in the initialiser.
// Containers have rows of their own because a path matches only as a whole: DropDialog.cpp asks
// for both Panel_dialog and the Text_dialog inside it, and each needs its row. The order of the
// rows does not affect the outcome of a check.
const std::vector<eng::ui::LayoutNodeRef>& LayoutNodes::Table() {
    using eng::ui::WidgetType;
    // Filled by the screens: {layout name, path from the layout's root, type}.
    static const std::vector<eng::ui::LayoutNodeRef> table{
        {"Dialog/DialogLayer.csb", "Panel_container", WidgetType::Panel},
        {"Dialog/DialogLayer.csb", "Panel_container/Panel_dialog", WidgetType::Panel},
        {"Dialog/DialogLayer.csb", "Panel_container/Panel_dialog/Text_dialog", WidgetType::Text},
        {"InverseDialog/InverseDialogLayer.csb", "Panel_container", WidgetType::Panel},
        {"InverseDialog/InverseDialogLayer.csb", "Panel_container/Text_dialog", WidgetType::Text},
        {"InverseDialog/InverseDialogLayer.csb", "Panel_container/Button_up", WidgetType::Button},
        {"InverseDialog/InverseDialogLayer.csb", "Panel_container/Button_down", WidgetType::Button},
        {"InverseDialog/InverseDialogLayer.csb", "Panel_container/Button_left", WidgetType::Button},
        {"InverseDialog/InverseDialogLayer.csb", "Panel_container/Button_right", WidgetType::Button},
        {"Game/DancingLayer.csb", "Panel_container", WidgetType::Panel},
        {"Game/DancingLayer.csb", "Panel_container/Button_exit", WidgetType::Button},
        {"Game/DancingLayer.csb", "Panel_container/Button_up", WidgetType::Button},
        {"Game/DancingLayer.csb", "Panel_container/Button_down", WidgetType::Button},
        {"Game/DancingLayer.csb", "Panel_container/Button_left", WidgetType::Button},
        {"Game/DancingLayer.csb", "Panel_container/Button_right", WidgetType::Button},
        {"Game/DancingLayer.csb", "Panel_container/Text_point", WidgetType::Text},
        {"Game/BallLayer.csb", "Panel_container", WidgetType::Panel},
        {"Game/BallLayer.csb", "Panel_container/Button_exit", WidgetType::Button},
        {"Game/BallLayer.csb", "Panel_container/Button_1", WidgetType::Button},
        {"Game/BallLayer.csb", "Panel_container/Image_redball", WidgetType::ImageView},
        {"Game/BallLayer.csb", "Panel_container/Image_5", WidgetType::ImageView},
        {"Game/BallLayer.csb", "Panel_container/Text_point", WidgetType::Text},
        {"InfoBox/InfoBoxLayer.csb", "Panel_container", WidgetType::Panel},
        {"InfoBox/InfoBoxLayer.csb", "Panel_container/Panel_infobox", WidgetType::Panel},
        {"InfoBox/InfoBoxLayer.csb", "Panel_container/Panel_infobox/Text_info", WidgetType::Text},
        {"InfoBox/InfoBoxLayer.csb", "Panel_container/Panel_infobox/Button_up", WidgetType::Button},
        {"InfoBox/InfoBoxLayer.csb", "Panel_container/Panel_infobox/Button_down", WidgetType::Button},
        {"InfoBox/InfoBoxLayer.csb", "Panel_container/Panel_infobox/Button_left", WidgetType::Button},
        {"InfoBox/InfoBoxLayer.csb", "Panel_container/Panel_infobox/Button_right", WidgetType::Button},
        {"InfoBox/InfoBoxLayer.csb", "Panel_container/Panel_infobox/Button_confirm", WidgetType::Button},
        {"InfoBox/InfoBoxLayer.csb", "Panel_container/Panel_infobox/Button_cancel", WidgetType::Button},
        {"ItemList/ItemListLayer.csb", "Panel_container", WidgetType::Panel},
        {"ItemList/ItemListLayer.csb", "Panel_container/Panel_itemlist", WidgetType::Panel},
        {"ItemList/ItemListLayer.csb", "Panel_container/Panel_itemlist/Text_title", WidgetType::Text},
        {"ItemList/ItemListLayer.csb", "Panel_container/Panel_itemlist/ListView_item", WidgetType::ListView},
        {"BottomDialog/BottomDialogLayer.csb", "Panel_container", WidgetType::Panel},
        {"BottomDialog/BottomDialogLayer.csb", "Panel_container/Panel_bottomdialog", WidgetType::Panel},
        {"BottomDialog/BottomDialogLayer.csb", "Panel_container/Panel_bottomdialog/Text_dialog",
         WidgetType::Text},
        {"Loading/LoadingLayer.csb", "Panel_container", WidgetType::Panel},
        {"Loading/LoadingLayer.csb", "Panel_container/Text_title", WidgetType::Text},
        {"Loading/LoadingLayer.csb", "Panel_container/Image_1", WidgetType::ImageView},
        {"TextPanel/TextPanelLayer.csb", "Panel_container", WidgetType::Panel},
        {"TextPanel/TextPanelLayer.csb", "Panel_container/Panel_text", WidgetType::Panel},
        {"TextPanel/TextPanelLayer.csb", "Panel_container/Panel_text/Text_info", WidgetType::Text},
        {"TextPanel/TextPanelLayer.csb", "Panel_container/Panel_text/Image_1", WidgetType::ImageView},
        {"SliderOption/SliderLayer.csb", "Panel_container", WidgetType::Panel},
        {"SliderOption/SliderLayer.csb", "Panel_container/Panel_spine", WidgetType::Panel},
        {"SliderOption/SliderLayer.csb", "Panel_container/Panel_spine/Text_title", WidgetType::Text},
        {"SliderOption/SliderLayer.csb", "Panel_container/Panel_spine/Text_value", WidgetType::Text},
        {"SliderOption/SliderLayer.csb", "Panel_container/Panel_spine/Button_confirm", WidgetType::Button},
        {"ProgressBar/ProgressBarLayer.csb", "Panel_container", WidgetType::Panel},
        {"ProgressBar/ProgressBarLayer.csb", "Panel_container/Panel_progressbar", WidgetType::Panel},
        {"ProgressBar/ProgressBarLayer.csb", "Panel_container/Panel_progressbar/LoadingBar_progress",
         WidgetType::LoadingBar},
        {"ProgressBar/ProgressBarLayer.csb", "Panel_container/Panel_progressbar/Text_title",
         WidgetType::Text},
        {"ProgressBar/ProgressBarLayer.csb", "Panel_container/Panel_progressbar/Button_cancel",
         WidgetType::Button},
        {"Battle/BattleLayer.csb", "Panel_container", WidgetType::Panel},
        {"Battle/BattleLayer.csb", "Panel_container/Image_vs", WidgetType::ImageView},
        {"Battle/BattleLayer.csb", "Panel_container/Text_player", WidgetType::Text},
        {"Battle/BattleLayer.csb", "Panel_container/Text_rival", WidgetType::Text},
        {"Battle/BattleLayer.csb", "Panel_container/LoadingBar_playerhp", WidgetType::LoadingBar},
        {"Battle/BattleLayer.csb", "Panel_container/LoadingBar_vhp", WidgetType::LoadingBar},
        {"Battle/BattleLayer.csb", "Panel_container/LoadingBar_rivalhp", WidgetType::LoadingBar},
        {"Battle/BattleLayer.csb", "Panel_container/LoadingBar_playermp", WidgetType::LoadingBar},
        {"Battle/BattleLayer.csb", "Panel_container/LoadingBar_rivalmp", WidgetType::LoadingBar},
        {"Battle/BattleLayer.csb", "Panel_container/Button_1", WidgetType::Button},
        {"Battle/BattleLayer.csb", "Panel_container/Button_2", WidgetType::Button},
        {"Battle/BattleLayer.csb", "Panel_container/Button_3", WidgetType::Button},
        {"Battle/BattleLayer.csb", "Panel_container/Button_4", WidgetType::Button},
        {"Battle/BattleLayer.csb", "Panel_container/Button_5", WidgetType::Button},
        {"Battle/BattleLayer.csb", "Panel_container/Button_6", WidgetType::Button},
        {"Net/NetMainLayer.csb", "Panel_container", WidgetType::Panel},
        {"Net/NetMainLayer.csb", "Panel_container/Button_exit", WidgetType::Button},
        {"Net/NetMainLayer.csb", "Panel_container/Button_battle", WidgetType::Button},
        {"Net/NetMainLayer.csb", "Panel_container/Button_2", WidgetType::Button},
        {"Net/NetMainLayer.csb", "Panel_container/Image_4", WidgetType::ImageView},
        {"NPCMenu/NPCMenu.csb", "Panel_container", WidgetType::Panel},
        {"NPCMenu/NPCMenu.csb", "Panel_container/Panel_npcmenu", WidgetType::Panel},
        {"NPCMenu/NPCMenu.csb", "Panel_container/Panel_npcmenu/Button_talk", WidgetType::Button},
        {"NPCMenu/NPCMenu.csb", "Panel_container/Panel_npcmenu/Button_view", WidgetType::Button},
        {"NPCMenu/NPCMenu.csb", "Panel_container/Panel_npcmenu/Button_fight", WidgetType::Button},
        {"NPCMenu/NPCMenu.csb", "Panel_container/Panel_npcmenu/Button_spar", WidgetType::Button},
        {"NPCMenu/NPCMenu.csb", "Panel_container/Panel_npcmenu/Button_fifth", WidgetType::Button},
        {"ViewNPC/ViewNPCLayer.csb", "Panel_container", WidgetType::Panel},
        {"ViewNPC/ViewNPCLayer.csb", "Panel_container/Panel_View", WidgetType::Panel},
        {"ViewNPC/ViewNPCLayer.csb", "Panel_container/Panel_View/Text_title", WidgetType::Text},
        {"ViewNPC/ViewNPCLayer.csb", "Panel_container/Panel_View/Text_npcinfo", WidgetType::Text},
        {"ViewNPC/ViewNPCLayer.csb", "Panel_container/Panel_View/Text_script", WidgetType::Text},
        {"ViewNPC/ViewNPCLayer.csb", "Panel_container/Panel_View/Image_3", WidgetType::ImageView},
    };
    // The same object is returned on each call and lives until the program's statics are
    // destroyed. As a const vector it never reallocates, so references to its entries stay good
    // for as long.
    return table;
}

// Returns quietly for a listed node and throws otherwise, so a mistyped path or a wrong type shows
// up at the check and not later in the screen. The type counts as much as the path:
// "Panel_container/Panel_dialog/Text_dialog" of the dialog layout passes as Text but throws as
// Panel. The layout counts too: "Panel_container/Text_dialog" is listed for the inverse dialog
// layout, but not for the plain dialog layout, where the text sits one panel deeper.
void LayoutNodes::CheckListed(const eng::Node* from, const std::string& path, eng::ui::WidgetType type) {
    // The rows hold paths from a layout's root, while the path argument is relative to the node
    // given in from. Both are therefore turned into a place, a file with a path inside it, before
    // anything is compared; the raw argument could not be matched against the table when from lies
    // deeper in the layout.
    const eng::ui::LayoutPlace place = eng::ui::layoutPlaceOf(from, path);
    // Ends at the first row that agrees in all three parts, so a duplicate row would change
    // nothing. The file has to be part of the test because many layouts share a path and type,
    // such as "Panel_container" as a Panel. It is tested last, so resolveLayoutFile runs only for
    // rows whose type and path already match. The row's layout name is resolved first because
    // place.file is compared as a resolved file, not as the name written in the table.
    for (const auto& ref : Table())
        if (ref.type == type && place.path == ref.path &&
            place.file == eng::ui::resolveLayoutFile(ref.layout))
            return;
    // Reached only when no row matched. The message gives the full path from place and not the
    // caller's argument, so it can be copied into a new row as it stands. The file shown is the
    // one the new row's layout name must resolve to, and the type in brackets is the one that was
    // asked for.
    throw eng::ui::LayoutError(place.file + ": node \"" + place.path + "\" (" +
                               eng::ui::widgetTypeName(type) + ") is not listed in the layout node table");
}
