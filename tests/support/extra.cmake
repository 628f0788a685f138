# The kit's own sources need the engine, game and GoogleTest headers too.
target_link_libraries(vorna_testkit PRIVATE vorna_game vorna_engine GTest::gtest)
