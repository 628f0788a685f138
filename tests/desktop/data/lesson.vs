# A lesson from 闻石川 in the Wen house (map 15), played against a host that
# gives the new player some potential and a slow learning speed. The fifth
# button, 请教, lists his skills with his levels; a pick starts the lesson:
# the progress box fills by a step every 0.3 s until the level is gained,
# the box goes, the strip says so and the box asks whether to go on.
# Confirm opens a fresh box at 0 of 0; cancel ends the lesson.
wait 0.1
press 300 600
wait 1.6
release 300 600
wait 0.3
tap 150 380
wait 0.3
expect-text map/npcname 闻石川
expect-text map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fifth 请教
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fifth
wait 0.3
expect-picture ItemList/itemlist_bg.png
shot desktop-lesson-list.png
tap 622 550
wait 0.3
expect-text map/layer_progress/Panel_container/Panel_progressbar/Text_title 请教(0/0)
wait 1.2
expect-text map/layer_progress/Panel_container/Panel_progressbar/Text_title 请教(16/22)
shot desktop-lesson-progress.png
wait 1.35
expect-no-picture ProgressBar/bar_track.png
expect-text map/layer_bottomdialog/Panel_container/Panel_bottomdialog/Text_dialog 你的功夫进步了!
expect-picture InfoBox/infobox_bg.png
shot desktop-lesson-level.png
tap map/layer_infobox/Panel_container/Panel_infobox/Button_confirm
wait 0.35
expect-text map/layer_progress/Panel_container/Panel_progressbar/Text_title 请教(0/0)
wait 1
shot desktop-lesson-again.png
tap map/layer_progress/Panel_container/Panel_progressbar/Button_cancel
wait 0.3
expect-no-picture ProgressBar/bar_track.png
quit
