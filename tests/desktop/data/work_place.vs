# Carrying water for the old woman on map 7: the job given, the player taps
# the water barrels he stands under. Four texts of the work and the old
# woman's thanks follow one another, each tapped away; then the reward.
wait 0.3
tap 699 440
wait 0.3
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 你挑起水桶，来到井边。
shot desktop-work-place.png
tap 640 300
wait 0.4
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 你一桶一桶地把水摇上来，倒进桶里。
tap 640 300
wait 0.4
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 一担水挑回去，肩膀被扁担压得生疼。
tap 640 300
wait 0.4
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 来回挑了十几趟，水缸终于满了。
tap 640 300
wait 0.4
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 老婆婆走过来看了看，满意地说：好孩子，真能干！这些是给你的。
tap 640 300
wait 0.4
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 你被奖励了：20点实战经验 10点潜能 50金钱
shot desktop-work-paid.png
tap 640 300
wait 0.4
expect-no-picture Dialog/dialog_bg.png
quit
