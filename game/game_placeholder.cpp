// The game's forms live in this folder; start-up builds them.
