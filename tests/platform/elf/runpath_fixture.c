/* A shared library the run path tests rewrite; its content does not matter. */
int zel_runpath_fixture(void) { return 7; }
