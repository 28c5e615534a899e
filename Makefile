# Quick start: `make run` builds and starts the game; `make test` builds and runs every test.
# Both install the missing Debian packages first (tools/setup.sh).
JOBS    ?= $(shell nproc)
RELEASE := build/release
ASAN    := build/asan
# Warnings fail the build under CI (CI=true); set WERROR=ON to get the same locally.
WERROR  ?= $(if $(CI),ON,OFF)
TSAN    := build/tsan
# The test programs whose code runs on more than one thread (ctest label "threads").
TSAN_TESTS := test_engine_tasks test_engine_core test_engine_host test_engine_audio test_framework

.PHONY: all setup build run test test-release test-asan test-tsan bench clean

all: build

setup:
	@bash tools/setup.sh

$(RELEASE)/CMakeCache.txt:
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DRUSKEL_WERROR=$(WERROR)

$(ASAN)/CMakeCache.txt:
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUSKEL_SANITIZE=ON -DRUSKEL_BENCH=OFF -DRUSKEL_WERROR=$(WERROR)

$(TSAN)/CMakeCache.txt:
	cmake -S . -B $(TSAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUSKEL_TSAN=ON -DRUSKEL_BENCH=OFF -DRUSKEL_WERROR=$(WERROR)

build: setup $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS)

run: build
	$(RELEASE)/bin/ruskel

# Release tests, then the whole suite again under AddressSanitizer + UndefinedBehaviorSanitizer,
# then the threaded test programs under ThreadSanitizer.
# Xvfb is started here so the window tests have a display.
test: setup
	@$(MAKE) --no-print-directory test-release
	@$(MAKE) --no-print-directory test-asan
	@$(MAKE) --no-print-directory test-tsan

# Every test, the programs that open real windows (ctest label "window") last and on their own: they
# share the one X display and the machine with nothing else then. A window test that fails is run once
# more (the failure stays in the output); every other test must pass at its first run.
CTEST_ALL := ctest -j $(JOBS) -LE window --output-on-failure && \
  ctest -j $(JOBS) -L window --repeat until-pass:2 --output-on-failure

test-release: $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS)
	cd $(RELEASE) && xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '$(CTEST_ALL)'

test-asan: $(ASAN)/CMakeCache.txt
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '$(CTEST_ALL)'

# Only the threaded programs are built and run (ctest -L threads); reports from third-party code are
# suppressed in cmake/tsan.supp, each line saying why.
test-tsan: $(TSAN)/CMakeCache.txt
	cmake --build $(TSAN) -j $(JOBS) --target $(TSAN_TESTS)
	cd $(TSAN) && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/cmake/tsan.supp" \
	  ctest -j $(JOBS) -L threads --output-on-failure

bench: build
	@for b in $(RELEASE)/bin/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
