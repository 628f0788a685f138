# Map 0 of a new game (vorna --start-map 0): the player walks right under
# the house at column 7, whose exit leads into room 1. A first tap selects
# the exit, a second walks him in; inside he stands mid-room by the door,
# and the door takes him back out where he stood on map 0.
wait 0.1
press 1270 100
wait 2
release 1270 100
wait 0.2
tap 700 400
wait 0.2
shot desktop-exit-selected.png
tap 700 400
wait 0.15
expect-picture bg/0.png
wait 1
expect-node map/player
expect-picture bg/1.png
expect-picture tile/67.png
expect-picture tile/77.png
expect-no-picture tile/16.png
shot desktop-room.png
tap 700 200
wait 0.2
tap 700 200
wait 1
expect-picture bg/0.png
expect-picture tile/16.png
expect-no-picture tile/67.png
shot desktop-back-on-map.png
quit
