# The dance game on map 0: the first arrow points up; once the layer has
# slid in, the up button scores 3 and lifts the figure for a tick. The
# second arrow points right, and the right button scores again; the exit
# button takes the whole game away.
wait 0.3
expect-picture Game/dance_bg.png
expect-picture InfoBox/btn_up_arrow.png
tap map/layer_dancing/Panel_container/Button_up
wait 0.05
expect-text map/layer_dancing/Panel_container/Text_point 点数:3
shot desktop-dance.png
wait 0.4
expect-picture InfoBox/btn_right_arrow.png
tap map/layer_dancing/Panel_container/Button_right
wait 0.05
expect-text map/layer_dancing/Panel_container/Text_point 点数:6
tap map/layer_dancing/Panel_container/Button_exit
wait 0.1
expect-no-picture Game/dance_bg.png
quit
