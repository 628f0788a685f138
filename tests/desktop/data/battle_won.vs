# A trained player fights the town guard on map 0 and wins: the guard falls,
# the screen closes and the victory panel drops with the money and the
# goods won; a tap hands them over and the guard vanishes from the map.
wait 0.1
press 1270 100
wait 12.78
release 1270 100
wait 0.5
tap 640 400
wait 0.3
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fight
wait 6
expect-picture Battle/battle_bg.png
tap 545 226
wait 6
expect-picture Battle/battle_bg.png
tap 545 226
wait 6
expect-picture Battle/battle_bg.png
tap 545 226
wait 6
expect-no-picture Battle/battle_bg.png
expect-node map/layer_textpanel/Panel_container/Panel_text/Text_info
shot desktop-victory-won.png
tap 640 60
wait 2
shot desktop-guard-gone.png
quit
