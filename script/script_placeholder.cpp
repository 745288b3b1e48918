// The script engine and the game world live in this folder.
