# The same player starts the game again: the enter button loads the saved
# game from the server and map 0 opens, without the intro or any form.
wait 7.5
tap startpage/btn_entergame
wait 1
expect-node map/player
expect-picture bg/0.png
shot desktop-returning-map.png
quit
