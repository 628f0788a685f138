# The same player starts the game again: the enter button loads the saved
# game from the server and map 0 opens, without the intro or any form. The
# status screen shows the same player: the name, the account and the points
# given at the first run (膂力 15, 悟性 25).
wait 7.5
tap startpage/btn_entergame
wait 1
expect-node map/player
expect-picture bg/0.png
shot desktop-returning-map.png
tap 1230 670
wait 0.3
tap map/layer_mainmenu/Panel_container/Panel_mainmenu/Button_view
wait 1
expect-node map/layer_playerview/Panel_container/PageView_playerview
swipe 900 400 400 400
wait 1
shot desktop-returning-description.png
swipe 900 400 400 400
wait 1
shot desktop-returning-attributes.png
quit
