# On map 0 with a player who carries goods and knows a few skills: the
# main menu's status button opens the four pages, swiped through and
# closed by a tap beside them; the goods button lists food first, the
# weapons tab the broadsword, wielded through its option and marked; the
# roast legs' drop is asked and cancelled; the skills button lists the
# fists, and the special fist is put into use and marked.
wait 0.1
tap 1230 670
wait 0.3
tap map/layer_mainmenu/Panel_container/Panel_mainmenu/Button_view
wait 0.4
expect-picture PlayerView/page_bg.png
expect-text map/layer_playerview/Panel_container/PageView_playerview/Panel_page/Text_title 状态
shot desktop-status.png
swipe 900 350 300 350
wait 0.6
shot desktop-status-description.png
swipe 900 350 300 350
wait 0.6
shot desktop-status-attributes.png
tap 60 60
wait 0.4
expect-no-picture PlayerView/page_bg.png
tap map/layer_mainmenu/Panel_container/Panel_mainmenu/Button_object
wait 0.4
expect-picture PlayerObject/screen_bg.png
shot desktop-inventory.png
tap map/layer_playerobject/Panel_container/Panel_playerobject/Button_tab2
wait 0.1
expect-no-picture checkbox_checked.png
tap 640 545
wait 0.4
expect-text map/layer_playerobjectoption/Panel_container/Panel_playerobjectoption/Text_info 一把寻常的钢刀，刀身厚重，刃口磨得雪亮。
shot desktop-inventory-option.png
tap map/layer_playerobjectoption/Panel_container/Panel_playerobjectoption/Button_use
wait 0.4
expect-picture checkbox_checked.png
shot desktop-inventory-wielded.png
tap map/layer_playerobject/Panel_container/Panel_playerobject/Button_tab0
wait 0.1
tap 640 545
wait 0.4
tap map/layer_playerobjectoption/Panel_container/Panel_playerobjectoption/Button_drop
wait 0.4
expect-text map/layer_playerobjectdropoption/Panel_container/Panel_playerobjectdropconfirm/Text_info 丢弃该物品,确认吗?
shot desktop-inventory-drop.png
tap map/layer_playerobjectdropoption/Panel_container/Panel_playerobjectdropconfirm/Button_cancel
wait 0.4
tap 60 60
wait 0.4
expect-no-picture PlayerObject/screen_bg.png
tap map/layer_mainmenu/Panel_container/Panel_mainmenu/Button_skill
wait 0.4
expect-picture PlayerObject/screen_bg.png
shot desktop-skills.png
tap 640 495
wait 0.4
expect-text map/layer_playerskilloption/Panel_container/Panel_playerskilloption/Text_info 普普通通 42 / 12
shot desktop-skills-option.png
tap map/layer_playerskilloption/Panel_container/Panel_playerskilloption/Button_loadskill
wait 0.4
expect-picture checkbox_checked.png
shot desktop-skills-inuse.png
tap 60 60
wait 0.4
tap 300 100
wait 0.4
expect-no-picture MainMenu/btn_menu.png
quit
