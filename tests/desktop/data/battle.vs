# A fight with the town guard on map 0: walked under him, the player taps
# him and the person menu's fight button. The battle screen slides in over
# the map and the guard, quicker, strikes first; the strip tells each blow
# and the bars fall when it is told. The attack button answers only once
# the guard's texts are told; the fight goes on until the player falls and
# the screen closes. The death is saved, its eleven pages follow one
# another by any tap, and the last ends the game.
wait 0.1
press 1270 100
wait 12.78
release 1270 100
wait 0.5
tap 640 400
wait 0.3
expect-text map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fight 战斗
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fight
wait 0.3
expect-picture Battle/battle_bg.png
expect-picture Battle/image_vs.png
expect-text map/layer_battle/Panel_container/Text_rival 民团团丁
expect-text map/layer_battlebottomdialog/Panel_container/Panel_bottomdialog/Text_dialog 民团团丁双手举起钢刀，当头劈向你的小腹。
shot desktop-battle.png
wait 5
tap map/layer_battle/Panel_container/Button_3
wait 0.9
expect-text map/layer_battlebottomdialog/Panel_container/Panel_bottomdialog/Text_dialog 民团团丁举起兵刃一格，「当」的一声架开了这一招。
shot desktop-battle-parry.png
wait 5
expect-no-picture Battle/battle_bg.png
expect-text map/layer_inversedialog/Panel_container/Text_dialog 你眼前一黑，终于支持不住，倒在了地上……
shot desktop-death.png
tap 400 300
wait 0.3
tap 400 300
wait 0.3
tap 400 300
wait 0.3
tap 400 300
wait 0.3
tap 400 300
wait 0.3
tap 400 300
wait 0.3
tap 400 300
wait 0.3
tap 400 300
wait 0.3
tap 400 300
wait 0.3
tap 400 300
wait 0.3
tap 400 300
quit
