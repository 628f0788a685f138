# On map 19 with the rod in hand and the basket along, the player walks to
# the river bank and taps the water: he casts, waits, a carp bites and goes
# into the basket.
wait 0.1
press 1270 100
wait 1.49
release 1270 100
wait 0.3
tap 547 410
wait 0.3
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 你找了块大石坐下，把鱼钩甩进了水里。
shot desktop-fishing.png
tap 640 300
wait 0.4
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 你静静地等着，眼睛一眨不眨地盯着浮漂……
tap 640 300
wait 0.4
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 浮漂猛地一沉，有鱼上钩了！你急忙一提竿——
tap 640 300
wait 0.4
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 一条金鳞红尾的大鲤鱼被你拉了上来，你赶忙把它装进了鱼篓。
shot desktop-fishing-carp.png
tap 640 300
wait 0.4
expect-no-picture Dialog/dialog_bg.png
quit
