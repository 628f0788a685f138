# A new character's three forms: the registration form typed in ASCII and
# Chinese, the role choice swiped to its third look, and the attribute
# points moved from 臂力 to 悟性 with the slider.
wait 0.5
tap title/layer_login/Panel_container/TextField_1
type xiake01
tap title/layer_login/Panel_container/TextField_2
type 秘密mima
tap title/layer_login/Panel_container/TextField_3
type 张三丰
expect-text title/layer_login/Panel_container/TextField_1 xiake01
expect-text title/layer_login/Panel_container/TextField_3 张三
expect-picture Login/emblem.png
shot desktop-login.png
tap title/layer_login/Panel_container/Button_create
wait 0.2
expect-picture SelectRole/role_stage.png
swipe 900 390 400 390
wait 0.2
swipe 900 390 400 390
wait 0.2
shot desktop-selectrole.png
tap title/layer_selectrole/Panel_container/Button_confirm
wait 0.2
expect-text title/layer_designpoint/Panel_container/Text_title 剩余点数:0
tap title/layer_designpoint/Panel_container/Button_1
wait 0.3
expect-text title/layer_slider/Panel_container/Panel_spine/Text_title 臂力
swipe 820 300 460 300
expect-text title/layer_slider/Panel_container/Panel_spine/Text_value 10
tap title/layer_slider/Panel_container/Panel_spine/Button_confirm
wait 0.3
expect-text title/layer_designpoint/Panel_container/Text_title 剩余点数:10
expect-text title/layer_designpoint/Panel_container/Button_1 臂力:10
tap title/layer_designpoint/Panel_container/Button_4
wait 0.3
swipe 640 300 820 300
expect-text title/layer_slider/Panel_container/Panel_spine/Text_value 30
shot desktop-designpoint-slider.png
tap title/layer_slider/Panel_container/Panel_spine/Button_confirm
wait 0.3
expect-text title/layer_designpoint/Panel_container/Text_title 剩余点数:0
expect-text title/layer_designpoint/Panel_container/Button_4 悟性:30
shot desktop-designpoint.png
tap title/layer_designpoint/Panel_container/Button_confirm
wait 0.1
quit
