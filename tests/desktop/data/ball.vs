# The ball game on map 0: the first kick sets the red marker swinging, one
# unit every 0.01 s; kicked again a tick later it stops one unit left of
# the centre, which kicks the ball for 15 points. Half a second into its
# flight the exit button takes the whole game away.
wait 0.3
expect-picture Game/ball_bg.png
expect-picture Game/redball.png
tap map/layer_shot/Panel_container/Button_1
wait 0.01
tap map/layer_shot/Panel_container/Button_1
wait 0.5
expect-text map/layer_shot/Panel_container/Text_point 点数:15
shot desktop-ball.png
tap map/layer_shot/Panel_container/Button_exit
wait 0.1
expect-no-picture Game/ball_bg.png
quit
