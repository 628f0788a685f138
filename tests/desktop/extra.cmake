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
# A run of the game itself: vorna with the given options plays
# data/NAME.vs, its shots written for the fixture's checks.
function(program_run name fixture)
  add_test(NAME desktop_script_${name}
    COMMAND vorna --assets ${VORNA_ASSET_DIR} ${ARGN} --script ${dir}/data/${name}.vs
    WORKING_DIRECTORY ${desktop_shots})
  set_tests_properties(desktop_script_${name} PROPERTIES
    ENVIRONMENT "${desktop_env}" FIXTURES_SETUP ${fixture} LABELS desktop)
endfunction()
# A hosted run is "script:test filter:variable naming the script": a test
# of this folder plays the script against a host that opens what it needs.
macro(split_hosted_run run)
  string(REPLACE ":" ";" parts ${run})
  list(GET parts 0 script)
  list(GET parts 1 filter)
  list(GET parts 2 variable)
endmacro()
function(hosted_run run)
  split_hosted_run(${run})
  add_test(NAME desktop_script_${script}
    COMMAND ${target} --gtest_filter=${filter}
    WORKING_DIRECTORY ${desktop_shots})
  set_tests_properties(desktop_script_${script} PROPERTIES
    ENVIRONMENT "${desktop_env};${variable}=${dir}/data/${script}.vs" FIXTURES_SETUP desktop_shots LABELS desktop)
endfunction()
# The same hosted run on the headless back end.
function(headless_run run)
  split_hosted_run(${run})
  add_test(NAME headless_script_${script} COMMAND ${target} --gtest_filter=${filter})
  set_tests_properties(headless_script_${script} PROPERTIES
    ENVIRONMENT "${desktop_env};VORNA_SCRIPT_HEADLESS=1;${variable}=${dir}/data/${script}.vs" LABELS script)
endfunction()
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

# The logo to the title; walking and scrolling on map 0 of a new game, opened
# by the start option; a tap on the town guard of map 0 (the person menu, his
# talk and his portrait); into a room of map 0 through an exit and back out
# through its door; asking a master to take the player (the young master of
# map 24 takes him, the master of the training hall on map 25 sends him
# away); buying at the inn and selling at the pawnshop of 平安镇.
program_run(logo_to_title desktop_shots)
program_run(map_walk desktop_shots --start-map 0)
program_run(npc_menu desktop_shots --start-map 0)
program_run(map_exits desktop_shots --start-map 0)
program_run(beg_accepted desktop_shots --start-map 24)
program_run(beg_refused desktop_shots --start-map 25)
program_run(shop_buy desktop_shots --start-map 3)
program_run(shop_sell desktop_shots --start-map 6)
# A visit errand from the village head of 平安镇, paid by 闻石川, walked
# through the town's exits from map 0.
program_run(visit_errand visit_errand_shots --start-map 0)

# Played against a host, on both back ends: the pop-ups on map 0; a new
# character's registration, role and attribute forms on a host standing in
# for the title scene's; a lesson from a teacher; whole fights on map 0, lost
# and won, started from the person menu; the training games; a delivery from
# the back street to the building site; the cook's barter; the status,
# inventory and skills screens from the main menu and from inside a fight
# with the guard; a work place on map 7, the well on map 0 and fishing on
# map 19. Each host gives the new player what the run asks for.
set(hosted_runs dialog_pages:PopupScript.TextDialogThenChoicePageOnMapZero:VORNA_POPUP_SCRIPT
                infobox_itemlist:PopupScript.InfoBoxThenItemListOnMapZero:VORNA_POPUP_SCRIPT
                strips_panels:PopupScript.StripsVictorySliderProgressAndOverlayOnMapZero:VORNA_POPUP_SCRIPT
                forms:FormsScript.RegistrationRoleAndAttributePoints:VORNA_FORMS_SCRIPT
                lesson:LessonScript.ALessonFromTheTeacherInTheWenHouse:VORNA_LESSON_SCRIPT
                battle:BattleScript.AFightWithTheGuardLostToDeath:VORNA_BATTLE_SCRIPT
                battle_won:BattleScript.AFightWithTheGuardWon:VORNA_BATTLE_WON_SCRIPT
                dance:TrainingGameScript.Dance:VORNA_GAME_SCRIPT
                ball:TrainingGameScript.Ball:VORNA_GAME_SCRIPT
                delivery:StoryScript.ADeliveryFromTheBackStreetToTheBuildingSite:VORNA_DELIVERY_SCRIPT
                barter:StoryScript.PorkForTheCooksCleaver:VORNA_BARTER_SCRIPT
                player_screens:MenuScript.StatusInventoryAndSkillsScreensOnMapZero:VORNA_SCREENS_SCRIPT
                battle_screens:BattleScript.TheSkillsAndGoodsScreensInAFightWithTheGuard:VORNA_BATTLE_SCREENS_SCRIPT
                work_place:MapEventScript.CarryingWaterAtTheWorkPlace:VORNA_EVENT_SCRIPT
                well:MapEventScript.DrinkingAtTheWell:VORNA_EVENT_SCRIPT
                fishing:MapEventScript.FishingWithRodAndBasket:VORNA_EVENT_SCRIPT)
foreach(run ${hosted_runs})
  hosted_run(${run})
  headless_run(${run})
endforeach()
# Only on the desktop: the main menu and the function menu on map 0 (sitting
# for a while, then a save that meets no server), and the guard fought with a
# special move.
hosted_run(function_menu:MenuScript.MainMenuFunctionMenuSittingAndSavingOnMapZero:VORNA_MENU_SCRIPT)
hosted_run(battle_trick:BattleScript.AnIceHeartAgainstTheGuardOnMapZero:VORNA_TRICK_SCRIPT)

# A new player's first run and the next start, as one player on one device,
# against a real vorna-server that the wrapper starts on a free port.
add_test(NAME desktop_script_first_run
  COMMAND sh ${dir}/with-server.sh $<TARGET_FILE:vorna-server> $<TARGET_FILE:vorna> ${VORNA_ASSET_DIR}
    ${desktop_shots}/first-run-home ${dir}/data/first_run.vs ${dir}/data/returning.vs
  WORKING_DIRECTORY ${desktop_shots})
set_tests_properties(desktop_script_first_run PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" FIXTURES_SETUP first_run_shots LABELS desktop)

# The scripted and screenshot cases run only through the entries above and
# below, not as plain cases of this folder.
set(area_test_filter "-ScriptedShot.*:PopupScript.*:TrainingGameScript.*:BattleScript.*:MenuScript.*:FormsScript.*:LessonScript.*:StoryScript.*:MapEventScript.*")
# The screenshot checks, after the scripted runs that write them.
check_shots(first_run first_run_shots "" title intro login role points first-map returning-map
  returning-description returning-attributes)
check_shots(visit_errand visit_errand_shots visit- given made claimed prize)
check_shots(beg desktop_shots beg- accepted welcome refused)
check_shots(player_screens desktop_shots "" status status-description status-attributes inventory
  inventory-option inventory-wielded inventory-drop skills skills-option skills-inuse battle-skills
  battle-skills-inuse battle-inventory)
check_shots(map_and_popups desktop_shots "" logo dialog choice infobox itemlist map-start map-scrolled
  exit-selected room back-on-map dance ball strip victory slider progress loading network npcmenu
  talk npcview battle battle-parry battle-tricks battle-trick mainmenu function sitting save-network
  login selectrole designpoint-slider designpoint shop-buy shop-picked shop-after shop-sell
  shop-sold lesson-list lesson-progress lesson-level lesson-again death victory-won guard-gone
  delivery-stones delivery-done delivery-paid barter-offer barter-ask barter-done work-place
  work-paid well well-full fishing fishing-carp)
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
