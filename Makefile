# Entry points: `make test` (sanitized build, every test), `make bench` (optimised
# benchmarks), `make run` (optimised designer, started at once).
JOBS ?= $(shell nproc)

.PHONY: test bench run setup clean

setup:
	@tools/setup.sh

test: setup
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTD_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	@tools/run-tests.sh build/test

bench: setup
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTD_SANITIZE=OFF -DTD_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target benchmarks
	@for b in build/bench/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

# The designer beside its driver folder, its shipped settings and tips, in build/run.
run: setup
	cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DTD_SANITIZE=OFF -DTD_TESTS=OFF
	cmake --build build/run -j $(JOBS)
	build/run/terminal_designer $(ARGS)

clean:
	rm -rf build
