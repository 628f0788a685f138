# Map 24 of a new game (vorna --start-map 24): the player walks left under
# the young master of the Bagua sect and asks to become his apprentice. He
# takes him at once: his own dialog drops in, then the welcome, then his
# advice in a plain dialog; each tap takes one away.
wait 0.1
press 55 505
wait 1.05
release 55 505
wait 0.3
tap 325 380
wait 0.3
expect-text map/npcname 商宝震
expect-text map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fifth 拜师
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fifth
wait 0.3
expect-text map/layer_begdialog/Panel_container/Panel_dialog/Text_dialog 商宝震拍拍你的肩膀：风骚员外，想学八卦门的功夫？好，我这个少堡主就先带你入门！
shot desktop-beg-accepted.png
tap 640 300
wait 0.5
expect-text map/layer_begdialog/Panel_container/Panel_dialog/Text_dialog 商宝震说道：风骚员外，从今往后你便是本门弟子了，要好好用功，不可堕了本门的威名。
shot desktop-beg-welcome.png
tap 640 300
wait 0.5
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 商宝震又叮嘱道：江湖险恶，行事须光明磊落，切记切记！
tap 640 300
wait 0.3
expect-no-picture Dialog/dialog_bg.png
quit
