# A visit errand on map 0 of a new game (vorna --start-map 0), played as a
# player would. In the village head's house (room 5) the head sends the
# newcomer to one of the first three people of the town; the dice, from
# their starting state, name 小顽童 of the back street (map 9). His words
# mark the visit made; back at the head's the errand becomes claimable,
# and 闻石川 in the Wen house (map 15, off map 16) pays it. Asked again
# he has nothing more to pay.
wait 0.1
press 1270 100
wait 11.5
release 1270 100
wait 0.3
tap 770 300
wait 0.2
tap 770 300
wait 1.2
expect-picture tile/106.png
press 300 600
wait 0.95
release 300 600
wait 0.3
tap 355 380
wait 0.3
expect-text map/npcname 村长
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_talk
wait 0.3
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 请速去拜见小顽童
shot desktop-visit-given.png
tap 640 300
wait 0.3
# Out through the door and west along map 0 to the gate of the back street.
press 1000 600
wait 0.95
release 1000 600
wait 0.3
tap 700 200
wait 0.2
tap 700 200
wait 1.2
press 10 100
wait 7.35
release 10 100
wait 0.3
tap 640 300
wait 0.2
tap 640 300
wait 1.2
expect-picture tile/102.png
press 1270 100
wait 3.32
release 1270 100
wait 0.3
tap 640 380
wait 0.3
expect-text map/npcname 小顽童
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_talk
wait 0.3
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 哦？是村长让你来看我的？难得他老人家还记挂着我，替我谢谢他！
shot desktop-visit-made.png
tap 640 300
wait 0.3
# Back to map 0 and into the head's house again.
press 10 100
wait 3.32
release 10 100
wait 0.3
tap 300 300
wait 0.2
tap 300 300
wait 1.2
press 1270 100
wait 7.35
release 1270 100
wait 0.3
tap 770 300
wait 0.2
tap 770 300
wait 1.2
press 300 600
wait 0.95
release 300 600
wait 0.3
tap 355 380
wait 0.3
expect-text map/npcname 村长
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_talk
wait 0.3
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 你完成了任务，去闻石川处领赏吧！
shot desktop-visit-claimed.png
tap 640 300
wait 0.3
# Out again, by the signpost to 衙门街 (map 16) and into the Wen house.
press 1000 600
wait 0.95
release 1000 600
wait 0.3
tap 700 200
wait 0.2
tap 700 200
wait 1.2
press 10 100
wait 0.63
release 10 100
wait 0.3
tap 640 300
wait 0.2
tap 640 300
wait 1.2
press 1270 100
wait 5.9
release 1270 100
wait 0.3
tap 693 400
wait 0.2
tap 693 400
wait 1.2
press 300 600
wait 1.6
release 300 600
wait 0.3
tap 150 380
wait 0.3
expect-text map/npcname 闻石川
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_talk
wait 0.3
expect-picture Dialog/dialog_bg.png
shot desktop-visit-prize.png
tap 640 300
wait 0.3
tap 150 380
wait 0.3
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_talk
wait 0.3
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 努力吧，干活去吧！
tap 640 300
wait 0.3
expect-no-picture Dialog/dialog_bg.png
quit
