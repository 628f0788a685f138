# A thirsty player on map 0 walks to the well and taps it: a cup of water;
# tapped again once he is full, he cannot drink another drop.
wait 0.1
press 1270 100
wait 1.25
release 1270 100
wait 0.3
tap 474 400
wait 0.3
expect-text map/layer_bottomdialog/Panel_container/Panel_bottomdialog/Text_dialog 你在井边用杯子舀起井水喝
shot desktop-well.png
tap map/layer_bottomdialog/Panel_container/Panel_bottomdialog/Text_dialog
wait 0.5
tap 474 400
wait 0.3
expect-text map/layer_bottomdialog/Panel_container/Panel_bottomdialog/Text_dialog 你已经再也喝不下一滴水了
shot desktop-well-full.png
quit
