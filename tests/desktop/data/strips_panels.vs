# On map 0: a timed strip rises and goes; the victory panel drops, a tap
# sends it off and opens the force slider; dragging shows 20, confirm opens
# the progress box, refreshed once; cancel shows the loading overlay, whose
# failed reply leaves a strip until tapped.
wait 0.3
expect-text map/layer_bottomdialog/Panel_container/Panel_bottomdialog/Text_dialog 你必须选择你要用的内功心法
shot desktop-strip.png
wait 1.9
expect-node map/layer_textpanel/Panel_container/Panel_text/Text_info
expect-picture TextPanel/win_seal.png
shot desktop-victory.png
tap 640 60
wait 0.5
expect-no-picture TextPanel/win_seal.png
expect-text map/layer_slider/Panel_container/Panel_spine/Text_value 12
swipe 496 300 640 300
expect-text map/layer_slider/Panel_container/Panel_spine/Text_value 20
expect-picture Dialog/dialog_bg.png
shot desktop-slider.png
tap map/layer_slider/Panel_container/Panel_spine/Button_confirm
wait 0.3
expect-text map/layer_progress/Panel_container/Panel_progressbar/Text_title 打坐(20/60)
wait 0.5
expect-text map/layer_progress/Panel_container/Panel_progressbar/Text_title 打坐(45/60)
expect-picture ProgressBar/bar_track.png
shot desktop-progress.png
tap map/layer_progress/Panel_container/Panel_progressbar/Button_cancel
wait 0.5
expect-no-picture ProgressBar/bar_track.png
expect-text map/layer_loading/Panel_container/Text_title 正在登录...
expect-picture Loading/spinner.png
shot desktop-loading.png
wait 1.0
expect-no-picture Loading/spinner.png
expect-text map/layer_bottomdialog/Panel_container/Panel_bottomdialog/Text_dialog 网络连接失败
shot desktop-network.png
tap 640 500
wait 0.3
quit
