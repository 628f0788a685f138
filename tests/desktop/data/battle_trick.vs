# The fight with the town guard on map 0, by a player who knows 冰心决:
# once the guard's opening blow is told, the trick button lists the move
# beside it; picking it tells the move and the guard answers.
wait 0.1
press 1270 100
wait 12.78
release 1270 100
wait 0.5
tap 640 400
wait 0.3
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fight
wait 0.3
expect-picture Battle/battle_bg.png
wait 5
tap map/layer_battle/Panel_container/Button_1
wait 0.3
expect-picture ItemList/itemlist_bg.png
shot desktop-battle-tricks.png
tap 595 343
wait 0.3
expect-no-picture ItemList/itemlist_bg.png
expect-text map/layer_battlebottomdialog/Panel_container/Panel_bottomdialog/Text_dialog 你使出「冰心决」，心如寒冰，周身泛起一层淡淡的寒气，护住了全身！
shot desktop-battle-trick.png
quit
