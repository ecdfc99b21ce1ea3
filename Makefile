# The two everyday commands: `make run` (the game on the shipped content) and `make test` (every test,
# under the sanitizers). Each target installs what is missing and configures the build it needs.

JOBS ?= $(shell nproc)

.PHONY: run test test-gcc bench deps debug release fuzz clean

deps:
	@scripts/install-deps

debug: deps
	@[ -f build/debug/build.ninja ] || cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

release: deps
	@[ -f build/release/build.ninja ] || cmake --preset release
	cmake --build --preset release -j $(JOBS)

test: debug
	ctest --preset debug -j $(JOBS)

# The same tests built by GCC, which builds the release: GCC's own coroutine faults (docs/conventions.md) show
# only in code it compiled. CI runs both.
test-gcc: deps
	@[ -f build/debug-gcc/build.ninja ] || cmake --preset debug-gcc
	cmake --build --preset debug-gcc -j $(JOBS)
	ctest --preset debug-gcc -j $(JOBS)

run: release
	build/release/src/App/hollowmere --headless $(ARGS)

bench: release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

fuzz:
	@scripts/install-deps
	@[ -f build/fuzz/build.ninja ] || CXX=clang++-16 cmake -S . -B build/fuzz -G Ninja \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHM_BUILD_TESTS=OFF -DHM_BUILD_FUZZ=ON
	cmake --build build/fuzz --target hm_fuzz -j $(JOBS)

clean:
	rm -rf build
