zandrel_fuzz_target(level LIBS zandrel_game)
