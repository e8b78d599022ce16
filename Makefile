# Entry points: `make test` (sanitized build, every test), `make bench` (optimised
# benchmarks), `make run` (optimised designer, once it exists).
JOBS ?= $(shell nproc)

.PHONY: test bench setup clean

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

clean:
	rm -rf build
