# A text dialog drops onto map 0, a tap sends it away and its report opens
# a choice page; the page's left button closes it.
wait 0.1
expect-node map/layer_dialog
wait 0.2
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 墨邪说道：我借你刀、剑、杖、鞭四样兵器，每样比一场。你得保住一半以上的气血，还要把我打得只剩一半以下，才算过关。
expect-picture Dialog/dialog_bg.png
shot desktop-dialog.png
tap 640 200
wait 0.3
expect-text map/layer_inversedialog/Panel_container/Text_dialog 你眼前一黑，终于支持不住，倒在了地上……
expect-picture InverseDialog/page_bg.png
shot desktop-choice.png
tap map/layer_inversedialog/Panel_container/Button_left
wait 0.1
expect-no-picture InverseDialog/page_bg.png
quit
