# Map 0 of a new game (vorna --start-map 0): walked under the town guard,
# the player taps him. The person menu grows beside him with four buttons
# (a commoner has no fifth); talk drops his common talk, a tap takes it
# away; tapped again, look shows his portrait and rating.
wait 0.1
press 1270 100
wait 12.78
release 1270 100
wait 0.5
tap 640 400
wait 0.3
expect-text map/npcname 民团团丁
expect-picture NPCMenu/npcmenu_bg.png
expect-text map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_talk 交谈
shot desktop-npcmenu.png
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_talk
wait 0.3
expect-no-picture NPCMenu/npcmenu_bg.png
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 民团团丁说道：听说镇外的山里出了强盗，没事还是别乱跑的好。
shot desktop-talk.png
tap 640 300
wait 0.3
expect-no-picture Dialog/dialog_bg.png
tap 640 400
wait 0.3
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_view
wait 0.3
expect-text map/layer_npcview/Panel_container/Panel_View/Text_title 民团团丁
expect-picture ViewNPC/taiji.png
shot desktop-npcview.png
tap 640 360
wait 0.3
expect-no-picture ViewNPC/viewnpc_bg.png
quit
