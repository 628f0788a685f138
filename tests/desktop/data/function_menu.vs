# On map 0 with a player who knows an inner-force skill: the main-menu
# button slides the main menu in; its function button dims and opens the
# function menu; inner force, then sitting fills the progress box for a
# while until cancelled. Saving then meets no server (the host's stand-in
# transport gives no response) and shows the network strip until tapped;
# a tap beside the main menu slides it away.
wait 0.1
tap 1230 670
wait 0.3
expect-node map/layer_mainmenu/Panel_container/Panel_mainmenu/Button_function
expect-picture MainMenu/btn_menu.png
shot desktop-mainmenu.png
tap map/layer_mainmenu/Panel_container/Panel_mainmenu/Button_function
wait 0.3
expect-picture MainMenu/btn_menu_dimmed.png
expect-picture ItemList/itemlist_bg.png
shot desktop-function.png
tap 760 525
wait 0.6
expect-no-picture MainMenu/btn_menu_dimmed.png
tap 760 495
wait 2.0
expect-picture ProgressBar/bar_track.png
expect-node map/layer_progress/Panel_container/Panel_progressbar/Text_title
shot desktop-sitting.png
tap map/layer_progress/Panel_container/Panel_progressbar/Button_cancel
wait 0.4
expect-no-picture ProgressBar/bar_track.png
tap map/layer_mainmenu/Panel_container/Panel_mainmenu/Button_function
wait 0.4
tap 760 345
wait 0.5
expect-no-picture Loading/spinner.png
expect-text map/layer_bottomdialog/Panel_container/Panel_bottomdialog/Text_dialog 网络连接失败
shot desktop-save-network.png
tap 640 100
wait 0.4
tap 300 100
wait 0.4
expect-no-picture MainMenu/btn_menu.png
quit
