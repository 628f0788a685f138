# Start-up as a player sees it: the logo fades in while the tile pictures
# load (one a frame), then the title scene takes over.
expect-picture startpage/logo.png
wait 1.5
shot desktop-logo.png
expect-picture startpage/logo.png
wait 4.5
expect-no-picture startpage/logo.png
quit
