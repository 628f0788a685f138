# Map 25 of a new game (vorna --start-map 25): the player walks left under
# the Bagua master of the training hall and asks to become his apprentice.
# With no inner force he is sent away with one plain text, and a tap takes
# it away.
wait 0.1
press 55 505
wait 1.05
release 55 505
wait 0.3
tap 325 380
wait 0.3
expect-text map/npcname 商剑鸣
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fifth
wait 0.3
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 商剑鸣说道：你的内力太浅，练不了本门的功夫。
shot desktop-beg-refused.png
tap 640 300
wait 0.3
expect-no-picture Dialog/dialog_bg.png
quit
