# An info box unfolds over map 0 and its confirm opens the travel list; a
# swipe scrolls the list to its last town, which is picked.
wait 0.3
expect-text map/layer_infobox/Panel_container/Panel_infobox/Text_info 要施展轻功前往别处吗？
expect-picture InfoBox/infobox_bg.png
shot desktop-infobox.png
tap map/layer_infobox/Panel_container/Panel_infobox/Button_confirm
wait 0.5
expect-no-picture InfoBox/infobox_bg.png
expect-picture ItemList/itemlist_bg.png
swipe 480 270 480 550
wait 0.1
tap 480 290
expect-picture NPCMenu/btn_npcmenu_pressed.png
shot desktop-itemlist.png
wait 0.3
expect-no-picture ItemList/itemlist_bg.png
quit
