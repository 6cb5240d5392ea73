// Compiles nothing of its own: its target makes the precompiled header the targets of its kind
// reuse (cmake/PrecompiledHeaders.cmake).
