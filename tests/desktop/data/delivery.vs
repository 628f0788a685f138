# A delivery in 平安镇, played against a host that opens the back street
# (map 9) with the player, of some experience, under the stone foreman.
# He hands over a stone; the player walks on through the exit to the
# yamen street (map 16) and along it to the building site's foreman, who
# takes the stone and, once his thanks are tapped away, pays 40
# experience and 20 potential.
wait 0.1
tap 640 380
wait 0.3
expect-text map/npcname 石料管事
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_talk
wait 0.3
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 好，这块石料你拿好，送到工地管事那里，他会给你工钱。
shot desktop-delivery-stones.png
tap 640 300
wait 0.3
expect-no-picture Dialog/dialog_bg.png
press 1270 100
wait 1.2
release 1270 100
wait 0.3
tap 986 400
wait 0.3
tap 986 400
wait 1.5
press 1270 100
wait 12.65
release 1270 100
wait 0.3
tap 640 380
wait 0.3
expect-text map/npcname 工地管事
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_talk
wait 0.3
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 辛苦了！石料我收下了，这是你的工钱。
shot desktop-delivery-done.png
tap 640 300
wait 0.5
expect-picture Dialog/dialog_bg.png
shot desktop-delivery-paid.png
tap 640 300
wait 0.3
expect-no-picture Dialog/dialog_bg.png
quit
