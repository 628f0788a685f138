# The inn of 平安镇 (vorna --start-map 3): the player walks left under the
# waiter and taps him. The fifth button, 交易, drops the waiter's offer and
# lists his wares with their prices beside the menu; a pick buys one bun
# for 20 of the player's 100 and closes the list; the menu opened again
# shows the money left.
wait 0.1
press 300 600
wait 1.5
release 300 600
wait 0.3
tap 190 380
wait 0.3
expect-text map/npcname 店小二
expect-text map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fifth 交易
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fifth
wait 0.3
expect-text map/layer_dialog/Panel_container/Panel_dialog/Text_dialog 客官想买点什么？请随便挑。
expect-text map/layer_itemlist/Panel_container/Panel_itemlist/Text_title 金钱：100
expect-picture ItemList/itemlist_bg.png
shot desktop-shop-buy.png
tap 622 550
wait 0.02
shot desktop-shop-picked.png
wait 0.4
expect-no-picture ItemList/itemlist_bg.png
tap 640 300
wait 0.3
expect-no-picture Dialog/dialog_bg.png
tap 190 380
wait 0.3
tap map/layer_npcmenu/Panel_container/Panel_npcmenu/Button_fifth
wait 0.3
expect-text map/layer_itemlist/Panel_container/Panel_itemlist/Text_title 金钱：80
shot desktop-shop-after.png
tap 100 650
wait 0.3
expect-no-picture ItemList/itemlist_bg.png
quit
