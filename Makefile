# The two commands of the README, and CI's build of the release tree. Everything else is CMake's.
BUILD_RUN  := build/release
BUILD_TEST := build/test
JOBS       := $(shell nproc)
# Ninja comes with the packages `deps` installs, so both trees always use the same generator.
CONFIGURE  := cmake -S . -G Ninja
# The release tree, built with the system's compiler (GCC on Debian).
CONFIGURE_RUN := $(CONFIGURE) -B $(BUILD_RUN) -DCMAKE_BUILD_TYPE=Release

.PHONY: run test release deps

deps:
	@scripts/install-deps

# The program with what it loads (its libraries, its data, its pictures) and nothing else: the
# tests and benchmarks are built where they are used.
run: deps
	$(CONFIGURE_RUN)
	cmake --build $(BUILD_RUN) -j $(JOBS) --target pelvant
	$(BUILD_RUN)/bin/pelvant

# CI's check that the release tree builds what the README builds in it, the program and its
# benchmarks, with the compiler `make run` uses. Nothing is started. The tests are built (with
# clang) and run by `make test`.
release: deps
	$(CONFIGURE_RUN)
	cmake --build $(BUILD_RUN) -j $(JOBS) --target pelvant benchmarks

# clang, -O0 -g1: the sanitizers need no optimiser and their reports only line tables. clang
# compiles this tree in about a third of the time GCC takes (GCC builds the release tree), which
# keeps a clean run on two cores short.
# A tree configured with another compiler starts afresh: CMake would drop the options below along
# with the cache it throws away when the compiler changes.
test: deps
	@grep -qs '^CMAKE_CXX_COMPILER:.*clang++$$' $(BUILD_TEST)/CMakeCache.txt \
	  || rm -rf $(BUILD_TEST)/CMakeCache.txt $(BUILD_TEST)/CMakeFiles
	$(CONFIGURE) -B $(BUILD_TEST) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	      -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DPELVANT_SANITIZE=ON -DPELVANT_WERROR=ON
	cmake --build $(BUILD_TEST) -j $(JOBS)
	cd $(BUILD_TEST) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
