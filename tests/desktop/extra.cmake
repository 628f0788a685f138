# The desktop back end's tests draw through SDL with the dummy video and
# sound drivers (set by the fixture), so they need no display and no sound
# card.
target_link_libraries(${target} PRIVATE vorna_engine_sdl)
# Some tests feed SDL events in as the window would.
target_link_libraries(${target} PRIVATE PkgConfig::VORNA_SDL)
# The game's command line, read without starting SDL.
target_link_libraries(${target} PRIVATE vorna_options)

# The game itself, driven by scripts as a player would, without a display.
set(desktop_env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;XDG_DATA_HOME=${PROJECT_BINARY_DIR}/test-data-home")
set(desktop_shots ${CMAKE_CURRENT_BINARY_DIR}/desktop-shots)
file(MAKE_DIRECTORY ${desktop_shots})
add_test(NAME desktop_script_logo_to_title
  COMMAND vorna --assets ${VORNA_ASSET_DIR} --script ${dir}/data/logo_to_title.vs
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_logo_to_title PROPERTIES
  ENVIRONMENT "${desktop_env}" FIXTURES_SETUP desktop_shots LABELS desktop)
# Pop-ups on map 0, played by a script against a host that opens them.
add_test(NAME desktop_script_dialog_pages
  COMMAND ${target} --gtest_filter=PopupScript.TextDialogThenChoicePageOnMapZero
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_dialog_pages PROPERTIES
  ENVIRONMENT "${desktop_env};VORNA_POPUP_SCRIPT=${dir}/data/dialog_pages.vs" FIXTURES_SETUP desktop_shots LABELS desktop)
add_test(NAME desktop_script_infobox_itemlist
  COMMAND ${target} --gtest_filter=PopupScript.InfoBoxThenItemListOnMapZero
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_infobox_itemlist PROPERTIES
  ENVIRONMENT "${desktop_env};VORNA_POPUP_SCRIPT=${dir}/data/infobox_itemlist.vs" FIXTURES_SETUP desktop_shots LABELS desktop)
add_test(NAME desktop_script_strips_panels
  COMMAND ${target} --gtest_filter=PopupScript.StripsVictorySliderProgressAndOverlayOnMapZero
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_strips_panels PROPERTIES
  ENVIRONMENT "${desktop_env};VORNA_POPUP_SCRIPT=${dir}/data/strips_panels.vs" FIXTURES_SETUP desktop_shots LABELS desktop)
# The main menu and the function menu on map 0: sitting for a while, then
# a save that meets no server.
add_test(NAME desktop_script_function_menu
  COMMAND ${target} --gtest_filter=MenuScript.MainMenuFunctionMenuSittingAndSavingOnMapZero
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_function_menu PROPERTIES
  ENVIRONMENT "${desktop_env};VORNA_MENU_SCRIPT=${dir}/data/function_menu.vs" FIXTURES_SETUP desktop_shots LABELS desktop)
# A new character's registration, role and attribute forms, typed and
# tapped on a host that stands in for the title scene's.
add_test(NAME desktop_script_forms
  COMMAND ${target} --gtest_filter=FormsScript.*
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_forms PROPERTIES
  ENVIRONMENT "${desktop_env};VORNA_FORMS_SCRIPT=${dir}/data/forms.vs" FIXTURES_SETUP desktop_shots LABELS desktop)
# Walking and scrolling on map 0 of a new game, opened by the start option.
add_test(NAME desktop_script_map_walk
  COMMAND vorna --assets ${VORNA_ASSET_DIR} --start-map 0 --script ${dir}/data/map_walk.vs
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_map_walk PROPERTIES
  ENVIRONMENT "${desktop_env}" FIXTURES_SETUP desktop_shots LABELS desktop)
# A tap on the town guard of map 0: the person menu, his talk and his
# portrait, as a player reaches them.
add_test(NAME desktop_script_npc_menu
  COMMAND vorna --assets ${VORNA_ASSET_DIR} --start-map 0 --script ${dir}/data/npc_menu.vs
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_npc_menu PROPERTIES
  ENVIRONMENT "${desktop_env}" FIXTURES_SETUP desktop_shots LABELS desktop)
# Asking a master to take the player: the young master of map 24 takes him,
# the master of the training hall on map 25 sends him away.
foreach(run 24:beg_accepted 25:beg_refused)
  string(REPLACE ":" ";" parts ${run})
  list(GET parts 0 map)
  list(GET parts 1 script)
  add_test(NAME desktop_script_${script}
    COMMAND vorna --assets ${VORNA_ASSET_DIR} --start-map ${map} --script ${dir}/data/${script}.vs
    WORKING_DIRECTORY ${desktop_shots})
  set_tests_properties(desktop_script_${script} PROPERTIES
    ENVIRONMENT "${desktop_env}" FIXTURES_SETUP desktop_shots LABELS desktop)
endforeach()
add_test(NAME desktop_script_beg_screenshots
  COMMAND ${target} --gtest_filter=ScriptedShot.*)
set_tests_properties(desktop_script_beg_screenshots PROPERTIES
  ENVIRONMENT "VORNA_SHOTS=${desktop_shots}/desktop-beg-accepted.png\\;${desktop_shots}/desktop-beg-welcome.png\\;${desktop_shots}/desktop-beg-refused.png"
  FIXTURES_REQUIRED desktop_shots LABELS desktop)
# A hosted run is "script:test filter:variable naming the script".
macro(split_hosted_run run)
  string(REPLACE ":" ";" parts ${run})
  list(GET parts 0 script)
  list(GET parts 1 filter)
  list(GET parts 2 variable)
endmacro()
# Checks the screenshots desktop-PREFIX<name>.png, one per further argument,
# once the runs that set up fixture have written them.
function(check_shots name fixture prefix)
  set(shots ${ARGN})
  list(TRANSFORM shots PREPEND ${desktop_shots}/desktop-${prefix})
  list(TRANSFORM shots APPEND .png)
  string(REPLACE ";" "\\;" shots "${shots}")
  add_test(NAME desktop_script_${name}_screenshots COMMAND ${target} --gtest_filter=ScriptedShot.*)
  set_tests_properties(desktop_script_${name}_screenshots PROPERTIES
    ENVIRONMENT "VORNA_SHOTS=${shots}" FIXTURES_REQUIRED ${fixture} LABELS desktop)
endfunction()
# The training games on map 0, a delivery from the back street to the
# building site, the cook's barter, and the status, inventory and skills
# screens from the main menu and from inside a fight with the guard, each
# played by a script against a host that opens it and gives the new player
# what it asks for.
set(hosted_runs dance:TrainingGameScript.Dance:VORNA_GAME_SCRIPT
                ball:TrainingGameScript.Ball:VORNA_GAME_SCRIPT
                delivery:StoryScript.ADeliveryFromTheBackStreetToTheBuildingSite:VORNA_DELIVERY_SCRIPT
                barter:StoryScript.PorkForTheCooksCleaver:VORNA_BARTER_SCRIPT
                player_screens:MenuScript.StatusInventoryAndSkillsScreensOnMapZero:VORNA_SCREENS_SCRIPT
                battle_screens:BattleScript.TheSkillsAndGoodsScreensInAFightWithTheGuard:VORNA_BATTLE_SCREENS_SCRIPT)
foreach(run ${hosted_runs})
  split_hosted_run(${run})
  add_test(NAME desktop_script_${script}
    COMMAND ${target} --gtest_filter=${filter}
    WORKING_DIRECTORY ${desktop_shots})
  set_tests_properties(desktop_script_${script} PROPERTIES
    ENVIRONMENT "${desktop_env};${variable}=${dir}/data/${script}.vs" FIXTURES_SETUP desktop_shots LABELS desktop)
endforeach()
# A visit errand from the village head of 平安镇, paid by 闻石川, walked
# through the town's exits from map 0.
add_test(NAME desktop_script_visit_errand
  COMMAND vorna --assets ${VORNA_ASSET_DIR} --start-map 0 --script ${dir}/data/visit_errand.vs
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_visit_errand PROPERTIES
  ENVIRONMENT "${desktop_env}" FIXTURES_SETUP visit_errand_shots LABELS desktop)
check_shots(visit_errand visit_errand_shots visit- given made claimed prize)
# The status, inventory and skills screens' shots.
check_shots(player_screens desktop_shots "" status status-description status-attributes inventory
  inventory-option inventory-wielded inventory-drop skills skills-option skills-inuse battle-skills
  battle-skills-inuse battle-inventory)
# Whole fights on map 0, lost and won, started from the person menu.
add_test(NAME desktop_script_battle
  COMMAND ${target} --gtest_filter=BattleScript.AFightWithTheGuardLostToDeath
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_battle PROPERTIES
  ENVIRONMENT "${desktop_env};VORNA_BATTLE_SCRIPT=${dir}/data/battle.vs" FIXTURES_SETUP desktop_shots LABELS desktop)
# The same fight by a player who uses a special move.
add_test(NAME desktop_script_battle_trick
  COMMAND ${target} --gtest_filter=BattleScript.AnIceHeartAgainstTheGuardOnMapZero
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_battle_trick PROPERTIES
  ENVIRONMENT "${desktop_env};VORNA_TRICK_SCRIPT=${dir}/data/battle_trick.vs" FIXTURES_SETUP desktop_shots LABELS desktop)
add_test(NAME desktop_script_battle_won
  COMMAND ${target} --gtest_filter=BattleScript.AFightWithTheGuardWon
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_battle_won PROPERTIES
  ENVIRONMENT "${desktop_env};VORNA_BATTLE_WON_SCRIPT=${dir}/data/battle_won.vs" FIXTURES_SETUP desktop_shots LABELS desktop)
# Into a room of map 0 through an exit and back out through its door.
add_test(NAME desktop_script_map_exits
  COMMAND vorna --assets ${VORNA_ASSET_DIR} --start-map 0 --script ${dir}/data/map_exits.vs
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_map_exits PROPERTIES
  ENVIRONMENT "${desktop_env}" FIXTURES_SETUP desktop_shots LABELS desktop)
# A work place on map 7, the well on map 0 and fishing on map 19, each
# played by a script against a host that gives the player the job, the
# thirst or the rod and basket.
foreach(run CarryingWaterAtTheWorkPlace:work_place DrinkingAtTheWell:well FishingWithRodAndBasket:fishing)
  string(REPLACE ":" ";" parts ${run})
  list(GET parts 0 event)
  list(GET parts 1 script)
  add_test(NAME desktop_script_${script}
    COMMAND ${target} --gtest_filter=MapEventScript.${event}
    WORKING_DIRECTORY ${desktop_shots})
  set_tests_properties(desktop_script_${script} PROPERTIES
    ENVIRONMENT "${desktop_env};VORNA_EVENT_SCRIPT=${dir}/data/${script}.vs" FIXTURES_SETUP desktop_shots LABELS desktop)
  add_test(NAME headless_script_${script} COMMAND ${target} --gtest_filter=MapEventScript.${event})
  set_tests_properties(headless_script_${script} PROPERTIES
    ENVIRONMENT "${desktop_env};VORNA_SCRIPT_HEADLESS=1;VORNA_EVENT_SCRIPT=${dir}/data/${script}.vs" LABELS script)
endforeach()
# The same scripted runs on the headless back end (the program's own runs
# play headless in tests/script).
foreach(run dialog_pages:PopupScript.TextDialogThenChoicePageOnMapZero:VORNA_POPUP_SCRIPT
            infobox_itemlist:PopupScript.InfoBoxThenItemListOnMapZero:VORNA_POPUP_SCRIPT
            strips_panels:PopupScript.StripsVictorySliderProgressAndOverlayOnMapZero:VORNA_POPUP_SCRIPT
            battle:BattleScript.AFightWithTheGuardLostToDeath:VORNA_BATTLE_SCRIPT
            battle_won:BattleScript.AFightWithTheGuardWon:VORNA_BATTLE_WON_SCRIPT
            forms:FormsScript.RegistrationRoleAndAttributePoints:VORNA_FORMS_SCRIPT
            lesson:LessonScript.ALessonFromTheTeacherInTheWenHouse:VORNA_LESSON_SCRIPT
            ${hosted_runs})
  split_hosted_run(${run})
  add_test(NAME headless_script_${script} COMMAND ${target} --gtest_filter=${filter})
  set_tests_properties(headless_script_${script} PROPERTIES
    ENVIRONMENT "${desktop_env};VORNA_SCRIPT_HEADLESS=1;${variable}=${dir}/data/${script}.vs" LABELS script)
endforeach()
# A new player's first run and the next start, as one player on one device,
# against a real vorna-server that the wrapper starts on a free port.
add_test(NAME desktop_script_first_run
  COMMAND sh ${dir}/with-server.sh $<TARGET_FILE:vorna-server> $<TARGET_FILE:vorna> ${VORNA_ASSET_DIR}
    ${desktop_shots}/first-run-home ${dir}/data/first_run.vs ${dir}/data/returning.vs
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_first_run PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" FIXTURES_SETUP first_run_shots LABELS desktop)
check_shots(first_run first_run_shots "" title intro login role points first-map returning-map
  returning-description returning-attributes)
# The screenshot check runs only here, after the scripted runs that write them.
set(area_test_filter "-ScriptedShot.*:PopupScript.*:TrainingGameScript.*:BattleScript.*:MenuScript.*:FormsScript.*:LessonScript.*:StoryScript.*:MapEventScript.*")
add_test(NAME desktop_script_screenshots
  COMMAND ${target} --gtest_filter=ScriptedShot.*)
set_tests_properties(desktop_script_screenshots PROPERTIES
  ENVIRONMENT "VORNA_SHOTS=${desktop_shots}/desktop-logo.png\\;${desktop_shots}/desktop-dialog.png\\;${desktop_shots}/desktop-choice.png\\;${desktop_shots}/desktop-infobox.png\\;${desktop_shots}/desktop-itemlist.png\\;${desktop_shots}/desktop-map-start.png\\;${desktop_shots}/desktop-map-scrolled.png\\;${desktop_shots}/desktop-exit-selected.png\\;${desktop_shots}/desktop-room.png\\;${desktop_shots}/desktop-back-on-map.png\\;${desktop_shots}/desktop-dance.png\\;${desktop_shots}/desktop-ball.png\\;${desktop_shots}/desktop-strip.png\\;${desktop_shots}/desktop-victory.png\\;${desktop_shots}/desktop-slider.png\\;${desktop_shots}/desktop-progress.png\\;${desktop_shots}/desktop-loading.png\\;${desktop_shots}/desktop-network.png\\;${desktop_shots}/desktop-npcmenu.png\\;${desktop_shots}/desktop-talk.png\\;${desktop_shots}/desktop-npcview.png\\;${desktop_shots}/desktop-battle.png\\;${desktop_shots}/desktop-battle-parry.png\\;${desktop_shots}/desktop-battle-tricks.png\\;${desktop_shots}/desktop-battle-trick.png\\;${desktop_shots}/desktop-mainmenu.png\\;${desktop_shots}/desktop-function.png\\;${desktop_shots}/desktop-sitting.png\\;${desktop_shots}/desktop-save-network.png\\;${desktop_shots}/desktop-login.png\\;${desktop_shots}/desktop-selectrole.png\\;${desktop_shots}/desktop-designpoint-slider.png\\;${desktop_shots}/desktop-designpoint.png\\;${desktop_shots}/desktop-shop-buy.png\\;${desktop_shots}/desktop-shop-picked.png\\;${desktop_shots}/desktop-shop-after.png\\;${desktop_shots}/desktop-shop-sell.png\\;${desktop_shots}/desktop-shop-sold.png\\;${desktop_shots}/desktop-lesson-list.png\\;${desktop_shots}/desktop-lesson-progress.png\\;${desktop_shots}/desktop-lesson-level.png\\;${desktop_shots}/desktop-lesson-again.png\\;${desktop_shots}/desktop-death.png\\;${desktop_shots}/desktop-victory-won.png\\;${desktop_shots}/desktop-guard-gone.png\\;${desktop_shots}/desktop-delivery-stones.png\\;${desktop_shots}/desktop-delivery-done.png\\;${desktop_shots}/desktop-delivery-paid.png\\;${desktop_shots}/desktop-barter-offer.png\\;${desktop_shots}/desktop-barter-ask.png\\;${desktop_shots}/desktop-barter-done.png\\;${desktop_shots}/desktop-work-place.png\\;${desktop_shots}/desktop-work-paid.png\\;${desktop_shots}/desktop-well.png\\;${desktop_shots}/desktop-well-full.png\\;${desktop_shots}/desktop-fishing.png\\;${desktop_shots}/desktop-fishing-carp.png"
  FIXTURES_REQUIRED desktop_shots LABELS desktop)
# A failed expectation ends the run with 1 and names the line, the node and
# what was found.
add_test(NAME desktop_script_failure_is_reported
  COMMAND sh -c "out=$(\"$0\" --assets \"$1\" --script \"$2\" 2>&1); rc=$?; echo \"$out\"; [ $rc -eq 1 ] && echo \"$out\" | grep -q 'line 3: expect-text Text_title: no node'"
    $<TARGET_FILE:vorna> ${VORNA_ASSET_DIR} ${dir}/data/wrong_text.vs)
set_tests_properties(desktop_script_failure_is_reported PROPERTIES ENVIRONMENT "${desktop_env}" LABELS desktop)
# Time moves only by the script: two runs draw the very same frames.
add_test(NAME desktop_script_runs_repeat
  COMMAND sh -c "set -e; for run in a b; do mkdir -p \"$3/$run\"; (cd \"$3/$run\" && \"$0\" --assets \"$1\" --script \"$2\"); done; cmp \"$3/a/desktop-logo.png\" \"$3/b/desktop-logo.png\""
    $<TARGET_FILE:vorna> ${VORNA_ASSET_DIR} ${dir}/data/logo_to_title.vs ${desktop_shots}/repeat)
set_tests_properties(desktop_script_runs_repeat PROPERTIES ENVIRONMENT "${desktop_env}" LABELS desktop)
# Played without a display (SDL would fall back to drawing offscreen) the
# game says so and ends, instead of running unseen.
add_test(NAME desktop_play_without_display_says_so
  COMMAND sh -c "out=$(\"$0\" 2>&1); rc=$?; echo \"$out\"; [ $rc -eq 1 ] && [ \"$out\" = 'vorna: no display: use --script' ]"
    $<TARGET_FILE:vorna>)
set_tests_properties(desktop_play_without_display_says_so PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;XDG_DATA_HOME=${PROJECT_BINARY_DIR}/test-data-home"
  TIMEOUT 30 LABELS desktop)
# Started from any folder without --assets, the game finds its assets
# beside itself; a VORNA_FONT naming a missing file falls back to the
# installed font with one line saying so.
set(beside ${desktop_shots}/beside)
file(MAKE_DIRECTORY ${beside})
add_test(NAME desktop_script_assets_beside_the_program
  COMMAND sh -c "out=$(\"$0\" --script \"$1\" 2>&1); rc=$?; echo \"$out\"; [ $rc -eq 0 ] && echo \"$out\" | grep -qx 'vorna: VORNA_FONT names /no/such/font.ttf, which is missing; using the installed font'"
    $<TARGET_FILE:vorna> ${dir}/data/logo_to_title.vs
  WORKING_DIRECTORY ${beside})
set_tests_properties(desktop_script_assets_beside_the_program PROPERTIES
  ENVIRONMENT "${desktop_env};VORNA_FONT=/no/such/font.ttf" LABELS desktop)
# Buying at the inn and selling at the pawnshop of 平安镇, as a player
# reaches the shops, and a lesson from a teacher, played against a host that
# gives the new player something to learn with.
foreach(shop buy:3 sell:6)
  string(REPLACE ":" ";" parts ${shop})
  list(GET parts 0 deal)
  list(GET parts 1 map)
  add_test(NAME desktop_script_shop_${deal}
    COMMAND vorna --assets ${VORNA_ASSET_DIR} --start-map ${map} --script ${dir}/data/shop_${deal}.vs
    WORKING_DIRECTORY ${desktop_shots})
  set_tests_properties(desktop_script_shop_${deal} PROPERTIES
    ENVIRONMENT "${desktop_env}" FIXTURES_SETUP desktop_shots LABELS desktop)
endforeach()
add_test(NAME desktop_script_lesson
  COMMAND ${target} --gtest_filter=LessonScript.*
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_lesson PROPERTIES
  ENVIRONMENT "${desktop_env};VORNA_LESSON_SCRIPT=${dir}/data/lesson.vs" FIXTURES_SETUP desktop_shots LABELS desktop)
