# The pawnshop of 平安镇 (vorna --start-map 6): the pawnbroker buys. His
# fifth button lists the player's unworn goods, the new game's cloth
# garment, at seven tenths of its price of 8; a pick sells it for 5, and
# with nothing left to sell the button shows nothing.
wait 0.1
press 300 600
wait 1.5
release 300 600
wait 0.3
tap 190 380
wait 0.3
expect-text map/npcname 葛朗台
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fifth
wait 0.3
expect-text map/layer_itemlist/Panel_container/Panel_itemlist/Text_title 金钱：100
expect-picture ItemList/itemlist_bg.png
shot desktop-shop-sell.png
tap 622 550
wait 0.4
expect-no-picture ItemList/itemlist_bg.png
tap 640 300
wait 0.3
expect-no-picture Dialog/dialog_bg.png
tap 190 380
wait 0.3
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fifth
wait 0.3
expect-no-picture ItemList/itemlist_bg.png
expect-no-picture Dialog/dialog_bg.png
shot desktop-shop-sold.png
quit
