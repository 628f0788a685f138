# The cook's barter in the kitchen of 平安镇 (map 11), played against a host
# that puts a piece of pork in the new player's bag. Walked under the cook,
# the player talks to him: his complaint, then his offer, then the same
# offer as a question; confirm takes the pork and gives his old cleaver.
wait 0.1
press 100 600
wait 1
release 100 600
wait 0.3
tap 345 380
wait 0.3
expect-text map/npcname 厨师
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_talk
wait 0.3
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 厨师抹了把汗：今天客人真多，灶上的猪肉都用完了，这可怎么办？
tap 640 300
wait 0.5
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 厨师眼睛一亮：你有猪肉？给我一块，我这把旧菜刀就送给你，换不换？
shot desktop-barter-offer.png
tap 640 300
wait 0.5
expect-picture InfoBox/infobox_bg.png
shot desktop-barter-ask.png
tap map/layer_infobox/Panel_container/Panel_infobox/Button_confirm
wait 0.5
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 厨师接过猪肉，乐呵呵地把菜刀塞给了你。
shot desktop-barter-done.png
tap 640 300
wait 0.3
expect-no-picture Dialog/dialog_bg.png
quit
