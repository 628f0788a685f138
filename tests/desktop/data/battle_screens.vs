# The fight with the town guard on map 0, by a player who knows a special
# fist and carries a broadsword: once the guard's opening blow is told, the
# battle's skills button opens the skills screen over the fight, where the
# fist is put into use; the goods button opens the inventory, where the
# sword is wielded. Neither uses up the turn: the attack button then
# strikes.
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
tap map/layer_battle/Panel_container/Button_5
wait 0.4
expect-picture PlayerObject/screen_bg.png
shot desktop-battle-skills.png
tap 640 495
wait 0.4
tap map/layer_playerskilloption/Panel_container/Panel_playerskilloption/Button_loadskill
wait 0.4
expect-picture checkbox_checked.png
shot desktop-battle-skills-inuse.png
tap 60 60
wait 0.4
expect-no-picture PlayerObject/screen_bg.png
tap map/layer_battle/Panel_container/Button_4
wait 0.4
tap map/layer_playerobject/Panel_container/Panel_playerobject/Button_tab2
wait 0.1
tap 640 545
wait 0.4
tap map/layer_playerobjectoption/Panel_container/Panel_playerobjectoption/Button_use
wait 0.4
expect-picture checkbox_checked.png
shot desktop-battle-inventory.png
tap 60 60
wait 0.4
expect-no-picture PlayerObject/screen_bg.png
tap map/layer_battle/Panel_container/Button_3
wait 0.9
expect-picture Battle/battle_bg.png
quit
