# Empties the folder given as -Dfolder=..., so every fuzz run starts from the seed corpus alone.
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}")
