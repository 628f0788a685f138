# A new player's first run against the real game server: the title, the
# intro, the registration typed in (a Chinese name), the third look, the
# points moved from 臂力 to 悟性, the first save, and map 0.
wait 7.5
expect-picture startpage/bg_cover.png
expect-picture startpage/btn_entergame.png
shot desktop-title.png
tap startpage/btn_entergame
wait 12
expect-node startpage/layer_startinfo
shot desktop-intro.png
wait 13
expect-node startpage/layer_login
tap startpage/layer_login/Panel_container/TextField_1
type xiake01
tap startpage/layer_login/Panel_container/TextField_2
type secret-pw
tap startpage/layer_login/Panel_container/TextField_3
type 小虾
wait 1
shot desktop-login.png
tap startpage/layer_login/Panel_container/Button_create
wait 1
expect-node startpage/layer_selectrole
swipe 900 400 400 400
wait 1
swipe 900 400 400 400
wait 1
shot desktop-role.png
tap startpage/layer_selectrole/Panel_container/Button_confirm
wait 0.5
expect-text startpage/layer_designpoint/Panel_container/Text_title 剩余点数:0
tap startpage/layer_designpoint/Panel_container/Button_1
wait 0.5
swipe 820 300 640 300
expect-text startpage/layer_slider/Panel_container/Panel_spine/Text_value 15
tap startpage/layer_slider/Panel_container/Panel_spine/Button_confirm
wait 0.5
expect-text startpage/layer_designpoint/Panel_container/Text_title 剩余点数:5
tap startpage/layer_designpoint/Panel_container/Button_4
wait 0.5
swipe 700 300 820 300
expect-text startpage/layer_slider/Panel_container/Panel_spine/Text_value 25
tap startpage/layer_slider/Panel_container/Panel_spine/Button_confirm
wait 0.5
expect-text startpage/layer_designpoint/Panel_container/Text_title 剩余点数:0
expect-text startpage/layer_designpoint/Panel_container/Button_4 悟性:25
shot desktop-points.png
tap startpage/layer_designpoint/Panel_container/Button_confirm
wait 1
expect-node map/player
expect-picture bg/0.png
shot desktop-first-map.png
quit
