# The two commands that do everything on a fresh machine:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test, then the tests again under
#               AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzzing harness for a bounded time
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
ARGS ?=
# Warnings stop the build only in the test targets (and so in CI); a plain build or `make play` reports them.
# The code's own invariant checks (TF_ASSERT) are on there too.
WERROR ?= OFF
ASSERTS ?= OFF
# They also compile the tests eight files to a unit, which takes two thirds off the tests' build.
UNITY ?= OFF
test test-plain build-plain test-asan test-fuzz build-sanitized: WERROR = ON
test test-plain build-plain test-asan test-fuzz build-sanitized: ASSERTS = ON
test test-plain build-plain test-asan test-fuzz build-sanitized: UNITY = ON
# A test that runs longer than this (seconds) has hung; the fuzzing tests have their own limit.
TEST_TIMEOUT ?= 900
# Seconds each fuzzing harness runs: ten per core, so the six harnesses take about a minute on any machine,
# at least 10 and at most 60.
FUZZ_TIME ?= $(shell n=$(JOBS); t=$$((n * 10)); echo $$((t < 10 ? 10 : t > 60 ? 60 : t)))

.PHONY: play test test-plain build-plain test-asan test-fuzz build build-sanitized setup bench bench-table package \
  package-check format clean

setup:
	scripts/setup

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTF_WERROR=$(WERROR) -DTF_ASSERTS=$(ASSERTS) \
	  -DTF_UNITY_TESTS=$(UNITY)
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/tractorfarm $(ARGS)

test: test-plain test-asan test-fuzz

# The plain tree as the tests build it (CI builds it as a phase of its own).
build-plain: build

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT)

# The sanitized tree: the game, its tests and the fuzzing harnesses compiled once by clang with
# AddressSanitizer, UndefinedBehaviorSanitizer and (TF_FUZZ) libFuzzer's coverage instrumentation. test-asan
# runs the suite in it (any sanitizer report fails the run; the windowed tests run the sanitized game executable),
# test-fuzz runs each harness for a bounded time. The vptr check stays off: it misreads the object when a
# lambda calls through a pointer to member function. This tree precompiles the common standard headers, which
# takes about a third off its build; the g++ tree does not, as g++ 12 then sees false array-bounds faults in
# string concatenations, and it still catches a source that forgets one of those includes.
SANITIZE = -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

build-sanitized: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTF_FUZZ=ON \
	  -DTF_FUZZ_TIME=$(FUZZ_TIME) -DTF_WERROR=$(WERROR) -DTF_ASSERTS=$(ASSERTS) -DTF_UNITY_TESTS=$(UNITY) \
	  -DTF_PCH=ON \
	  "-DCMAKE_CXX_FLAGS=$(SANITIZE)" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g"
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target tf_tests tractorfarm fuzz_harnesses

test-asan: build-sanitized
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT) -LE fuzz

test-fuzz: build-sanitized
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L fuzz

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
	rm -rf $(BUILD) $(ASAN_BUILD)
