# The two commands that do everything on a fresh machine:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test, then the tests again under
#               AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzzing harness for a bounded time
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
ARGS ?=
# Warnings stop the build only in the test targets (and so in CI); a plain build or `make play` reports them.
# The code's own invariant checks (TF_ASSERT) are on there too.
WERROR ?= OFF
ASSERTS ?= OFF
test test-plain test-asan test-fuzz: WERROR = ON
test test-plain test-asan test-fuzz: ASSERTS = ON

.PHONY: play test test-plain test-asan test-fuzz build setup bench bench-table package package-check format clean

setup:
	scripts/setup

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTF_WERROR=$(WERROR) -DTF_ASSERTS=$(ASSERTS)
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/tractorfarm $(ARGS)

test: test-plain test-asan test-fuzz

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Any sanitizer report fails the run; the windowed tests run the sanitized game executable. GCC's vptr
# check misreads the object when a lambda calls through a pointer to member function, and it then warns
# of an uninitialized value it made up itself, so both stay off here.
SANITIZE = -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

test-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTF_WERROR=$(WERROR) -DTF_ASSERTS=$(ASSERTS) \
	  "-DCMAKE_CXX_FLAGS=$(SANITIZE) -Wno-maybe-uninitialized" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g"
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target tf_tests tractorfarm
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# The harnesses in fuzz/, built with clang's libFuzzer from only the game sources they reach.
test-fuzz: setup
	cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++-14 -DTF_WERROR=$(WERROR) -DTF_ASSERTS=$(ASSERTS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/tf_bench

# Measures the figures in bench/README.md on this machine and writes them into its table.
bench-table: build
	scripts/bench-table $(BUILD)

# tractorfarm_<version>_<arch>.deb in the build folder: the game on PATH, its desktop entry, icon, AppStream
# metadata and manual page, with Depends worked out from the binary's libraries.
# It keeps the build folder's warning setting, so after make test it rebuilds nothing.
package: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target tractorfarm
	cd $(BUILD) && cpack

# Unpacks the package into a scratch root, validates its desktop entry and metadata and runs the installed game.
package-check: package
	scripts/check-package $(BUILD)

# Lays out every C++ file of the tree by .clang-format.
format: setup
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
