# Map 0 of a new game (vorna --start-map 0): the player stands at the
# town's west end. A finger held on the ground right of him walks him to
# the middle of the screen, then the map scrolls under him; lifted, he
# stops under the town guard, and a tap on the guard shows his name.
wait 0.1
expect-node map/player
expect-picture bg/0.png
expect-picture tile/9.png
shot desktop-map-start.png
press 1270 100
wait 12.78
release 1270 100
wait 0.5
tap 640 400
wait 0.2
expect-text map/npcname 民团团丁
expect-picture tile/101.png
shot desktop-map-scrolled.png
quit
