// The unit that compiles PrecompiledQt.h for every other target to reuse.
